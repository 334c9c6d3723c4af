#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

class QLineEdit;

// Generic screens of the menu "Layer 3".

// IP Management: the state of all IP interfaces at once, and the IPv6
// neighbour-solicitation retransmit timer per interface.
extern const GenericScreenSpec AllInterfaceStateScreen;
extern const GenericScreenSpec Ipv6ControlScreen;
// IPv6 Static Route Management > IPv6 Neighbor Cache Delete Action.
extern const GenericScreenSpec Ipv6NeighborCacheDeleteActionScreen;

// DHCP Management: the relay's settings and its option 60 and 61 tables.
extern const GenericScreenSpec DhcpBasicConfigurationScreen;
extern const GenericScreenSpec RelayOption60DefaultScreen;
extern const GenericScreenSpec RelayOption60Screen;
// The client ID (a key) is checked as a MAC address while the client type
// chosen in the same dialog is "mac", and taken as free text otherwise.
extern const GenericScreenSpec RelayOption61Screen;

// DHCP Server Screening > Port Table and the NetBIOS filters, per port.
extern const GenericScreenSpec DhcpScreeningPortScreen;
extern const GenericScreenSpec NetBiosScreen;
extern const GenericScreenSpec ExtensiveNetBiosScreen;

// The MAC-address check of a "%s{Z}" edit ("01-02-03-04-05-06" or
// "01.02.03.04.05.06"); a refusal is reported as the built-in MAC check
// reports it.
bool CheckMacAddressEdit(QLineEdit* edit);
