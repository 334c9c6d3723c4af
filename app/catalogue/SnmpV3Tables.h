#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

#include <span>

// Generic screens of the menu "SNMP V3". The tables with "Add" and "Delete"
// create rows with createAndGo and remove them with destroy.

// SNMP Engine: the agent's engine ID, boots, time and message size (read-only).
extern const GenericScreenSpec SnmpEngineScreen;
// Message Processing And Dispatching: the dispatcher's error counters.
extern const GenericScreenSpec MessageProcessingScreen;

// SNMP Target MIB > General Information: the spin lock and context counters.
extern const GenericScreenSpec TargetGeneralInformationScreen;
// SNMP Target MIB > Target Address Table.
extern const std::span<const VarDescriptor> TargetAddressTable;
extern const GenericScreenSpec TargetAddressScreen;
// SNMP Target MIB > Target Parameters.
extern const GenericScreenSpec TargetParametersScreen;

// User-based Security Model > Statistics and User Table.
extern const GenericScreenSpec UsmStatisticsScreen;
extern const GenericScreenSpec UsmUserScreen;

// View-based Access Control Model: groups, access rights and views.
extern const GenericScreenSpec VacmSecurityGroupScreen;
extern const GenericScreenSpec VacmAccessScreen;
extern const GenericScreenSpec VacmViewTreeFamilyScreen;

// Notifications: notify entries, the filter profile of each target's
// parameters, and the filters of each profile.
extern const GenericScreenSpec NotifyScreen;
extern const GenericScreenSpec NotifyFilterProfileScreen;
extern const GenericScreenSpec NotifyFilterEntryScreen;

// Community: the community table, and the transport mask and maximum message
// size that extend each target address.
extern const GenericScreenSpec CommunityStringScreen;
extern const GenericScreenSpec CommunityTargetAddressScreen;
