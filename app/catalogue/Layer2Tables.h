#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

#include <span>

// Generic screens of the menu "Layer 2".

// 802.3 OAM > Dot3 OAM Event Configuration Table: event windows and
// thresholds per port, each window within the range the switch accepts.
extern const std::span<const VarDescriptor> Dot3OamEventConfigTable;
extern const GenericScreenSpec Dot3OamEventConfigScreen;
