#pragma once
#include "views/GenericScreen.h"

// Generic screens of the menu "Layer 2", multicast part: the multicast filter
// mode per VLAN, multicast VLAN control, multicast filter profiles (IPv4 and
// IPv6) and the generic screens of IGMP and MLD snooping.

extern const GenericScreenSpec MulticastFilterModeVlanScreen;
extern const GenericScreenSpec MulticastVlanControlScreen;

// Multicast Filter Management.
extern const GenericScreenSpec MulticastFilterProfileScreen;
extern const GenericScreenSpec MulticastFilterProfileAddressScreen;
extern const GenericScreenSpec MulticastFilterPortGroupScreen;
extern const GenericScreenSpec MulticastFilterPortAccessScreen;
extern const GenericScreenSpec MulticastFilterPortMaxGroupScreen;
extern const GenericScreenSpec MulticastFilterVlanGroupScreen;
extern const GenericScreenSpec MulticastFilterVlanAccessScreen;
extern const GenericScreenSpec MulticastFilterVlanMaxGroupScreen;
extern const GenericScreenSpec MulticastFilterIpv6ProfileInfoScreen;
extern const GenericScreenSpec MulticastFilterIpv6ProfileControlScreen;
extern const GenericScreenSpec MulticastFilterIpv6PortGroupScreen;
extern const GenericScreenSpec MulticastFilterIpv6PortAccessScreen;
extern const GenericScreenSpec MulticastFilterIpv6PortMaxGroupScreen;
extern const GenericScreenSpec MulticastFilterIpv6VlanGroupScreen;
extern const GenericScreenSpec MulticastFilterIpv6VlanAccessScreen;
extern const GenericScreenSpec MulticastFilterIpv6VlanMaxGroupScreen;
extern const GenericScreenSpec LimitedMulticastFilterPortScreen;

// IGMP Snooping Management.
extern const GenericScreenSpec IgmpSnoopingManagementScreen;
extern const GenericScreenSpec IgmpSnoopingVlanCounterScreen;
extern const GenericScreenSpec IgmpSnoopingPortCounterScreen;
extern const GenericScreenSpec IgmpSnoopingControlScreen;
extern const GenericScreenSpec IgmpSnoopingDynamicRouterScreen;
extern const GenericScreenSpec IgmpSnoopingVlanRateLimitScreen;
extern const GenericScreenSpec IgmpSnoopingPortRateLimitScreen;
extern const GenericScreenSpec IgmpMulticastVlanGroupProfileScreen;
extern const GenericScreenSpec IgmpMulticastVlanGroupProfileAddressScreen;

// MLD Snooping Management.
extern const GenericScreenSpec MldSnoopingManagementScreen;
extern const GenericScreenSpec MldSnoopingVlanCounterScreen;
extern const GenericScreenSpec MldSnoopingPortCounterScreen;
extern const GenericScreenSpec MldSnoopingControlScreen;
extern const GenericScreenSpec MldSnoopingDynamicRouterScreen;
extern const GenericScreenSpec MldSnoopingVlanRateLimitScreen;
extern const GenericScreenSpec MldSnoopingPortRateLimitScreen;
extern const GenericScreenSpec MldMulticastVlanGroupProfileScreen;
extern const GenericScreenSpec MldMulticastVlanGroupProfileAddressScreen;

// The width of the value controls in the Add and Edit dialogs of the
// multicast filter mode table: wide enough for its longest mode name.
constexpr int kFilterModeItemWidth = 180;
