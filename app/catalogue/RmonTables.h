#pragma once
#include "views/GenericScreen.h"

// Generic screens of the menu "RMON".

// Probe Config > Net Configuration: the probe's address and mask per
// interface (RMON2 netConfigTable). The rows carry no index item.
extern const GenericScreenSpec NetConfigurationScreen;
// Probe Config > Net Default Gateway (editor).
extern const GenericScreenSpec NetDefaultGatewayScreen;
