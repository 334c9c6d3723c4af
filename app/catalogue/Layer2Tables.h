#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

#include <span>

// Generic screens of the menu "Layer 2", from "Packet Storm Management" to
// "BPDU Tunnel Management" (the LLDP screens are in Layer2LldpTables.h).

// Packet Storm Management
extern const GenericScreenSpec PacketStormControlScreen;
extern const GenericScreenSpec PacketStormControlTableScreen;

// ACL
extern const GenericScreenSpec AclGlobalSettingsScreen;
extern const GenericScreenSpec AclDeleteAllMaskScreen;
extern const GenericScreenSpec AclFlowMeterInformationScreen;
extern const GenericScreenSpec AclFlowMeterTableScreen;

// CPU Interface Filtering
extern const GenericScreenSpec CpuFilterGlobalSettingsScreen;
extern const GenericScreenSpec CpuAclDeleteAllMaskScreen;
extern const GenericScreenSpec CpuFilterEthernetMaskScreen;
extern const GenericScreenSpec CpuFilterIpMaskScreen;
extern const GenericScreenSpec CpuFilterPacketContentMaskScreen;
extern const GenericScreenSpec CpuFilterIpv6MaskScreen;

// Time Range
extern const GenericScreenSpec TimeRangeAclTableScreen;
extern const GenericScreenSpec TimeRangeCpuAclTableScreen;

// 802.3 ad
extern const GenericScreenSpec AggregatorTableScreen;
extern const GenericScreenSpec AggregatorPortListScreen;

// 802.3 OAM
extern const GenericScreenSpec Dot3OamTableScreen;
extern const GenericScreenSpec Dot3OamPeerTableScreen;
extern const GenericScreenSpec Dot3OamLoopbackTableScreen;
extern const GenericScreenSpec Dot3OamStatisticsTableScreen;
// Event windows and thresholds per port, each window within the range the
// switch accepts.
extern const std::span<const VarDescriptor> Dot3OamEventConfigTable;
extern const GenericScreenSpec Dot3OamEventConfigScreen;
extern const GenericScreenSpec Dot3OamEventLogTableScreen;

// Loop Detection Management
extern const GenericScreenSpec LoopDetectionControlScreen;
extern const GenericScreenSpec LoopDetectionPortScreen;

// Local Loopback Management. In the configure table's edit area, choosing
// "disabled" as the loopback state takes the method and the mode out of the
// write (see LocalLoopbackStateChanged).
extern const GenericScreenSpec LocalLoopbackConfigScreen;
extern const GenericScreenSpec LocalLoopbackResultScreen;

// BPDU Tunnel Management
extern const GenericScreenSpec BpduTunnelControlScreen;
extern const GenericScreenSpec BpduTunnelInformationScreen;
extern const GenericScreenSpec BpduTunnelTableScreen;

class TEditsPanel;

// The state change handler of the local loopback configure table: with the
// state's second entry ("disabled") selected, the method and mode controls
// and their check boxes are disabled and the boxes unticked; any other
// selection enables them again and leaves the ticks as they are.
void LocalLoopbackStateChanged(TEditsPanel* edits, int selected);
