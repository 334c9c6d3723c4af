#pragma once
#include "views/GenericScreen.h"

class TConfigForm;
class TSNMPEditorPanel;

// Generic screens of the menu "Layer 2", from "CFM Management" to
// "RSPAN Management".

// CFM Management: the switch's own CFM switches and the IEEE 802.1ag tables.
extern const GenericScreenSpec CfmStateScreen;
extern const GenericScreenSpec CfmPortScreen;
extern const GenericScreenSpec CfmStackScreen;
extern const GenericScreenSpec CfmVlanScreen;
extern const GenericScreenSpec CfmMdNextIndexScreen;
extern const GenericScreenSpec CfmMdScreen;
extern const GenericScreenSpec CfmMaNetScreen;
extern const GenericScreenSpec CfmMaComponentScreen;
extern const GenericScreenSpec CfmMaMepListScreen;
extern const GenericScreenSpec CfmMepScreen;
extern const GenericScreenSpec CfmLinktraceReplyScreen;
extern const GenericScreenSpec CfmMepDatabaseScreen;

// Port Management.
extern const GenericScreenSpec JumboFrameControlScreen;
extern const GenericScreenSpec PortInformationTableScreen;
extern const GenericScreenSpec PortControlTableScreen;
extern const GenericScreenSpec PortCounterControlScreen;
extern const GenericScreenSpec PortErrorScreen;
extern const GenericScreenSpec TrunkBasicInformationScreen;
extern const GenericScreenSpec LacpPortScreen;

// Port Management > Port Security Management.
extern const GenericScreenSpec PortSecurityControlScreen;
extern const GenericScreenSpec PortSecurityPortScreen;
extern const GenericScreenSpec PortSecurityVlanScreen;
extern const GenericScreenSpec PortSecurityVlanOnPortScreen;
extern const GenericScreenSpec PortSecurityVlanOnPortClearScreen;
extern const GenericScreenSpec PortSecurityDeleteScreen;

// The note under the buttons of the port security VLAN table: its limit
// column takes -1 for "no limit", which the column itself cannot say.
void ShowNoLimitNote(TConfigForm* form, TSNMPEditorPanel* panel);

// QoS Management and its SRED submenu.
extern const GenericScreenSpec QosManagementScreen;
extern const GenericScreenSpec BandwidthControlScreen;
extern const GenericScreenSpec QosSchedulingScreen;
extern const GenericScreenSpec DefaultPriorityScreen;
extern const GenericScreenSpec SredStateScreen;
extern const GenericScreenSpec SredControlScreen;
extern const GenericScreenSpec SredDropCounterScreen;
extern const GenericScreenSpec SredColorMapScreen;
extern const GenericScreenSpec SredTrustedPortScreen;

// RSPAN Management.
extern const GenericScreenSpec RspanControlScreen;
