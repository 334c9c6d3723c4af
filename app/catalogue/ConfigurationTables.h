#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

#include <span>

// Generic screens of the menu "Configuration", in menu order.

// Device Management.
extern const GenericScreenSpec DeviceInformationScreen;
extern const GenericScreenSpec AlarmControlScreen;

// Equipment Management.
extern const GenericScreenSpec UnitInformationScreen;
extern const GenericScreenSpec UnitTableScreen;
extern const GenericScreenSpec PowerTableScreen;
extern const GenericScreenSpec FanTableScreen;
extern const GenericScreenSpec TemperatureTableScreen;
extern const GenericScreenSpec ExternalAlarmTableScreen;

// Agent Management.
extern const GenericScreenSpec SerialNumberScreen;

// Agent Management > Basic Configuration (editor).
extern const std::span<const VarDescriptor> BasicConfigurationTable;
extern const GenericScreenSpec BasicConfigurationScreen;

extern const GenericScreenSpec BasicInformationScreen;
extern const GenericScreenSpec MibCapabilitiesScreen;
extern const GenericScreenSpec AgentArpInformationScreen;
extern const GenericScreenSpec AgentArpTableScreen;
extern const GenericScreenSpec CpuUtilizationScreen;
extern const GenericScreenSpec DramUtilizationScreen;
extern const GenericScreenSpec FlashUtilizationScreen;
extern const GenericScreenSpec PortUtilizationScreen;
extern const GenericScreenSpec IpProtocolConfigurationScreen;
extern const GenericScreenSpec ArpClearAllStateScreen;
extern const GenericScreenSpec FdbClearAllStateScreen;

// Agent Management > Trap Manager Table: "Add" enables a manager row and
// "Delete" disables it; the rows themselves always exist.
extern const std::span<const VarDescriptor> TrapManagerTable;
extern const GenericScreenSpec TrapManagerScreen;

extern const GenericScreenSpec SeverityControlScreen;
extern const GenericScreenSpec ImageGeneralInformationScreen; // unit:image identifiers
extern const GenericScreenSpec MultipleImageControlScreen;    // unit:image identifiers
extern const GenericScreenSpec MultipleConfigGeneralInformationScreen;
extern const GenericScreenSpec MultipleConfigInformationScreen;
extern const GenericScreenSpec DeleteAllTrustedHostScreen;
extern const GenericScreenSpec PingMaxConcurrentRequestsScreen;
extern const GenericScreenSpec PingResultsScreen;
extern const GenericScreenSpec SnmpTrapStateScreen;

// System Log.
extern const GenericScreenSpec SystemLogStateScreen;
extern const GenericScreenSpec ClearLogScreen;
extern const GenericScreenSpec ClearDangerousLogScreen;

// Time Management.
extern const GenericScreenSpec CurrentTimeScreen;
extern const GenericScreenSpec SystemTimeScreen;
extern const GenericScreenSpec NetworkTimeScreen;

// IF-MIB.
extern const GenericScreenSpec IfXTableScreen;

// File System.
extern const GenericScreenSpec MediaInformationScreen;
extern const GenericScreenSpec DirectoryPathScreen;
extern const GenericScreenSpec DirectoryInformationScreen;
extern const GenericScreenSpec FileRenameScreen;
extern const GenericScreenSpec FileDeleteScreen;

// History Counter.
extern const GenericScreenSpec HistoryCounterPacketScreen;
extern const GenericScreenSpec HistoryCounterErrorScreen;
extern const GenericScreenSpec HistoryUtilizationScreen;

// DDM Management. "DDM Control" is an editor over a walked list.
extern const GenericScreenSpec DdmControlScreen;
extern const GenericScreenSpec DdmStatusScreen;
extern const GenericScreenSpec DdmThresholdScreen; // thresholds edited without their last three digits
extern const GenericScreenSpec DdmPortManagementScreen;

extern const GenericScreenSpec CableDiagnosisScreen;
extern const GenericScreenSpec DeviceResetScreen;
extern const GenericScreenSpec DeviceRebootScreen;
