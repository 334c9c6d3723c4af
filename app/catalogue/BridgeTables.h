#pragma once
#include "views/GenericScreen.h"

// Generic screens of the menu "Bridge".

// 802.1d > Information: port count, learned-entry discards and the aging
// time of the forwarding database (editor).
extern const GenericScreenSpec Dot1dInformationScreen;

// Spanning Tree > Configuration Identification: the MST region's name and
// revision level (editor).
extern const GenericScreenSpec MstpConfigIdentificationScreen;

// Spanning Tree > Instance Information: one row per spanning-tree instance
// with its VLAN map in eight slices of 64 VLANs; instances are created with
// createAndGo and removed with destroy.
extern const GenericScreenSpec MstpInstanceInformationScreen;

// Spanning Tree > Port MSTP Information: per port and instance.
extern const GenericScreenSpec MstpPortInformationScreen;

// Spanning Tree > STP Port Table (hidden): the standard port table.
extern const GenericScreenSpec StpPortTableScreen;
