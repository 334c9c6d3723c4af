#pragma once
#include "views/GenericScreen.h"

// Generic screens of the menu "VLAN".

// 802.1p > Priority Information: the port's default priority and traffic
// classes, priority regeneration, priority to traffic class, and outbound
// access priorities (P-BRIDGE-MIB, rows keyed by the bridge port).
extern const GenericScreenSpec DefaultUserPrioritiesScreen;
extern const GenericScreenSpec RegeneratedUserPrioritiesScreen;
extern const GenericScreenSpec UserPrioritiesToTrafficClassScreen;
extern const GenericScreenSpec PortOutboundAccessPrioritiesScreen;

// 802.1p > High Capacity: 64-bit frame counters and the overflow counts of
// the 32-bit ones, per bridge port.
extern const GenericScreenSpec HighCapacityPortScreen;
extern const GenericScreenSpec HighCapacityPortOverflowScreen;

// 802.1Q > Forwarding/Filtering: learned addresses, the filtering databases
// and the multicast groups per VLAN (read-only).
extern const GenericScreenSpec UnicastForwardingInformationScreen;
extern const GenericScreenSpec FilteringDatabaseScreen;
extern const GenericScreenSpec FilteringInformationScreen;

// Protocol VLAN: which VLAN a port gives frames of a protocol group, and
// their priority.
extern const GenericScreenSpec ProtocolVlanPortScreen;
extern const GenericScreenSpec ProtocolVlanPortGroupPriorityScreen;

// QinQ: the global state and inner TPID, per-port roles and TPIDs, rules,
// VLAN translation and profiles. TPIDs are four hex digits.
extern const GenericScreenSpec QinQControlStateScreen;
extern const GenericScreenSpec QinQPortTableScreen;
extern const GenericScreenSpec QinQRuleTableScreen;
extern const GenericScreenSpec QinQVlanTranslateTableScreen;
extern const GenericScreenSpec QinQProfileTableScreen;

// VLAN membership per port, PVID auto assignment, VLAN advertisement.
extern const GenericScreenSpec VlanPortInformationScreen;
extern const GenericScreenSpec PvidAutoAssignmentScreen;
extern const GenericScreenSpec VlanStaticManagementScreen;

// Subnet VLAN Management: VLANs by IPv4 subnet (mask checked) and by IPv6
// prefix (32 hex digits), and which classification wins on each port.
extern const GenericScreenSpec SubnetVlanTableScreen;
extern const GenericScreenSpec SubnetVlanIpv6TableScreen;
extern const GenericScreenSpec VlanPrecedenceTableScreen;

// VLAN Counter: counters by VLAN, port, frame type and unit; clearing them.
extern const GenericScreenSpec VlanCounterTableScreen;
extern const GenericScreenSpec VlanCounterClearTableScreen;

// MAC-based VLAN: VLANs by source address.
extern const GenericScreenSpec MacBasedVlanScreen;
extern const GenericScreenSpec MacBasedVlanControlOptionScreen;
