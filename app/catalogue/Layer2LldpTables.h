#pragma once
#include "views/GenericScreen.h"

// Generic screens of "Layer 2 > LLDP" (LLDP-MIB and its 802.1 and 802.3
// extensions). The remote tables are indexed by the neighbour's time mark,
// the local port it was heard on and the agent's neighbour index.

// Configuration
extern const GenericScreenSpec LldpBasicConfigurationScreen;
extern const GenericScreenSpec LldpAddressConfigurationScreen;

// LLDP Statistics
extern const GenericScreenSpec LldpStatisticsInformationScreen;
extern const GenericScreenSpec LldpTxPortTableScreen;
extern const GenericScreenSpec LldpRxPortTableScreen;

// Local System Data
extern const GenericScreenSpec LldpLocalPortTableScreen;
extern const GenericScreenSpec LldpLocalManAddrTableScreen;

// Remote System Data
extern const GenericScreenSpec LldpRemoteManAddrTableScreen;
extern const GenericScreenSpec LldpRemoteUnknownTlvTableScreen;
extern const GenericScreenSpec LldpRemoteOrgInfoTableScreen;

// LLDP-Dot1
extern const GenericScreenSpec LldpDot1PortVlanTableScreen;
extern const GenericScreenSpec LldpDot1LocalDataTableScreen;
extern const GenericScreenSpec LldpDot1LocalVlanNameTableScreen;
extern const GenericScreenSpec LldpDot1LocalProtoVlanTableScreen;
extern const GenericScreenSpec LldpDot1LocalProtocolTableScreen;
extern const GenericScreenSpec LldpDot1RemoteDataTableScreen;
extern const GenericScreenSpec LldpDot1RemoteVlanNameTableScreen;
extern const GenericScreenSpec LldpDot1RemoteProtoVlanTableScreen;
extern const GenericScreenSpec LldpDot1RemoteProtocolTableScreen;

// LLDP-Dot3
extern const GenericScreenSpec LldpDot3LocalPortTableScreen;
extern const GenericScreenSpec LldpDot3LocalPowerTableScreen;
extern const GenericScreenSpec LldpDot3LocalMaxFrameSizeTableScreen;
extern const GenericScreenSpec LldpDot3RemotePortTableScreen;
extern const GenericScreenSpec LldpDot3RemotePowerTableScreen;
extern const GenericScreenSpec LldpDot3RemoteLinkAggTableScreen;
extern const GenericScreenSpec LldpDot3RemoteMaxFrameSizeTableScreen;
