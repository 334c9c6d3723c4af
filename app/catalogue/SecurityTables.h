/*
 * Declares extern every Security-menu screen spec and one descriptor span, grouped by submenu, so
 * that other code can reach objects defined in SecurityTables.cpp and SecurityTables2.cpp. Both
 * defining files include this header; without these extern declarations in view, their
 * namespace-scope const definitions would have internal linkage and nothing elsewhere could link
 * to them.
 */
#pragma once
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

#include <span>

// Generic screens of the menu "Security".

// Authentication Mode Settings (editor).
extern const GenericScreenSpec AuthenticationModeSettingsScreen;

// 802.1X.
extern const GenericScreenSpec Dot1xConfigurationScreen; // system authentication control
// The two PAE authenticator screens are the ones here that carry item formats, along with
// Dot1xPortConfigurationScreen.
extern const GenericScreenSpec PaeAuthenticatorControlScreen;
extern const GenericScreenSpec PaeAuthenticatorConfigScreen;
extern const GenericScreenSpec Dot1xPortTableScreen;
extern const GenericScreenSpec Dot1xPortConfigurationScreen;
extern const GenericScreenSpec Port8021xCapabilityScreen;
// Port-based Authentication > Port Statistics (read-only).
extern const std::span<const VarDescriptor> PortStatisticsTable;
// Shows the same descriptor array that PortStatisticsTable spans.
extern const GenericScreenSpec PortStatisticsScreen;
extern const GenericScreenSpec PortDiagnosticsScreen;
extern const GenericScreenSpec PortSessionStatisticsScreen;
// MAC-based Authentication: rows keyed by the supplicant's MAC address and port.
extern const GenericScreenSpec MacStateTableScreen;
// Keyed by port alone (KeyCount 1); the MAC address is an editable column here.
extern const GenericScreenSpec MacPaePortControlScreen;
extern const GenericScreenSpec MacSessionStatisticsScreen;

// RADIUS Management.
extern const GenericScreenSpec RadiusForceDownScreen;
// Its descriptors include a RowStatus column, but the spec sets no add or delete status items.
extern const GenericScreenSpec RadiusServerTableScreen;
extern const GenericScreenSpec RadiusAuthInformationScreen;
extern const GenericScreenSpec RadiusAuthServerTableScreen;
extern const GenericScreenSpec AccountingControlScreen;
extern const GenericScreenSpec RadiusAccInformationScreen;
extern const GenericScreenSpec RadiusAccServerTableScreen;

// AAC.
extern const GenericScreenSpec AacControlScreen;
// This and every declaration below are defined in SecurityTables2.cpp.
extern const GenericScreenSpec AacInformationScreen;
extern const GenericScreenSpec AacLoginInformationScreen;

// SSH.
extern const GenericScreenSpec SshManagementScreen;
extern const GenericScreenSpec SshDiffieHellmanScreen;
extern const GenericScreenSpec SshEncryptionAlgorithmScreen;
extern const GenericScreenSpec SshAuthenticationMethodScreen;
extern const GenericScreenSpec SshHmacAlgorithmScreen;
extern const GenericScreenSpec SshPublicKeyAlgorithmScreen;

// Bulwark_Engine.
extern const GenericScreenSpec BulwarkGlobalManagementScreen;
extern const GenericScreenSpec ArpStormControlScreen;

// IP-MAC Bind.
extern const GenericScreenSpec IpMacBindingControlScreen;
extern const GenericScreenSpec IpMacPortInformationScreen;
extern const GenericScreenSpec DhcpSnoopTableScreen;

// MBA Management.
extern const GenericScreenSpec MbaClearAllActionScreen;
extern const GenericScreenSpec MbaPortInformationScreen;
extern const GenericScreenSpec MbaPortManagementScreen;
// MbaDatabaseScreen, WebAuthUserScreen and XwacUpdateServerScreen are the specs that set add and
// delete status items.
extern const GenericScreenSpec MbaDatabaseScreen;

// WAC Management.
extern const GenericScreenSpec WebControlScreen;
extern const GenericScreenSpec WebAuthPortScreen;
extern const GenericScreenSpec WebAuthUserScreen;

// XWAC Management.
extern const GenericScreenSpec XwacControlScreen;
extern const GenericScreenSpec XwacUpdateServerScreen;
extern const GenericScreenSpec XwacPortScreen;
// Keyed by three leading columns: port, auth status and MAC address.
extern const GenericScreenSpec XwacHostScreen;
