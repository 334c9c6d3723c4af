#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

#include <span>

// Generic screens of the menu "SNMP V3".

// SNMP Target MIB > Target Address Table: rows created with createAndGo and
// removed with destroy.
extern const std::span<const VarDescriptor> TargetAddressTable;
extern const GenericScreenSpec TargetAddressScreen;
