#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

#include <span>

// Generic screens of the menu "Configuration".

// Agent Management > Basic Configuration (editor).
extern const std::span<const VarDescriptor> BasicConfigurationTable;
extern const GenericScreenSpec BasicConfigurationScreen;

// Agent Management > Trap Manager Table: "Add" enables a manager row and
// "Delete" disables it; the rows themselves always exist.
extern const std::span<const VarDescriptor> TrapManagerTable;
extern const GenericScreenSpec TrapManagerScreen;
