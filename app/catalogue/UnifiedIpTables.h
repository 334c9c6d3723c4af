#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

// Generic screens of the menu "Unified IP": one commander manages its member
// switches through the commander's address; candidates are switches that may
// join.

extern const GenericScreenSpec UnifiedIpControlScreen;
extern const GenericScreenSpec UnifiedIpMyInformationScreen;
// A member is added by naming the candidate it comes from and its password.
extern const GenericScreenSpec UnifiedIpMemberSwitchScreen;
extern const GenericScreenSpec UnifiedIpCandidateSwitchScreen;
extern const GenericScreenSpec UnifiedIpGroupInformationScreen;
extern const GenericScreenSpec UnifiedIpNeighborSwitchScreen;
extern const GenericScreenSpec UnifiedIpMsTrapMessageScreen;
