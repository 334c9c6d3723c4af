#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

#include <span>

// Generic screens of the menu "Security".

// 802.1X > Port-based Authentication > Port Statistics (read-only).
extern const std::span<const VarDescriptor> PortStatisticsTable;
extern const GenericScreenSpec PortStatisticsScreen;
