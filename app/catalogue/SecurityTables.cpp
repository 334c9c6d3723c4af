/*
 * Builds the static catalogue behind the Security menu's authentication-mode, 802.1X and RADIUS
 * screens. Data flows one way. OptionEntry arrays pair integer values with labels and feed
 * NxOptionList objects. Their addresses sit in VarDescriptor rows, which give each item's OID,
 * label, syntax and access. GenericScreenSpec objects then tie a title, a descriptor array, a view
 * kind and optional key count, formats and sizes together. There are no functions, and only the
 * screen specs and PortStatisticsTable have external linkage; they get it because this file
 * includes the header that declares them extern, since a namespace-scope const object would
 * otherwise be internal to this file.
 */
#include "app/catalogue/SecurityTables.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

// Security: authentication mode, 802.1X and RADIUS. The other submenus are in
// SecurityTables2.cpp.

namespace {

// Each option table pairs a value with the label for it and closes with an empty entry, as every
// option table here does, so new values go before that entry. This one serves the User
// Authentication Protocol item of kAuthenticationModeSettings.
constexpr OptionEntry kAuthProtocol[] = {{1, "radiusEap"}, {2, "local"}, {}};
// Options for the Device Authentication Mode item, the second of the two writable items in
// kAuthenticationModeSettings.
constexpr OptionEntry kAuthMode[] = {{1, "portBased"}, {2, "macBased"}, {}};
// IEEE8021-PAE-MIB enumerations.
constexpr OptionEntry kPaeState[] = {{1, "initialize"},
                                     {2, "disconnected"},
                                     {3, "connecting"},
                                     {4, "authenticating"},
                                     {5, "authenticated"},
                                     {6, "aborting"},
                                     {7, "held"},
                                     {8, "forceAuth"},
                                     {9, "forceUnauth"},
                                     {10, "restart"},
                                     {}};
// Eight backend states numbered 1 to 8. Through BackendStateOptions the same table labels the
// Backend State column of both kDot1xPortConfiguration and kMacStateTable, so an edit here shows
// on both screens.
constexpr OptionEntry kBackendState[] = {{1, "request"},    {2, "response"}, {3, "success"},
                                         {4, "fail"},       {5, "timeout"},  {6, "idle"},
                                         {7, "initialize"}, {8, "ignore"},   {}};
// Numbering starts at 0, not 1: a value of 0 is labelled "both" and 1 is labelled "in". Both the
// administrative and the operational controlled-directions columns of kDot1xPortConfiguration use
// it.
constexpr OptionEntry kControlledDirections[] = {{0, "both"}, {1, "in"}, {}};
// Labels the Port Status column of kDot1xPortConfiguration and the status column of
// kMacStateTable.
constexpr OptionEntry kControlledPortStatus[] = {{1, "authorized"}, {2, "unauthorized"}, {}};
// The three choices are ordered with "auto" in the middle: 1 forces the port unauthorized, 2
// leaves it automatic and 3 forces it authorized.
constexpr OptionEntry kControlledPortControl[] = {
    {1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {}};
// Shared by the Authentic Method column of the port session table and the matching column of the
// MAC session table.
constexpr OptionEntry kSessionAuthenticMethod[] = {{1, "remoteAuthServer"}, {2, "localAuthServer"}, {}};
// Values run 1 to 7 and then jump to 999 for a session that has not ended yet, so the table cannot
// be treated as contiguous. Both session-statistics tables use it.
constexpr OptionEntry kSessionTerminateCause[] = {{1, "supplicantLogoff"},
                                                  {2, "portFailure"},
                                                  {3, "supplicantRestart"},
                                                  {4, "reauthFailed"},
                                                  {5, "authControlForceUnauth"},
                                                  {6, "portReInit"},
                                                  {7, "portAdminDisabled"},
                                                  {999, "notTerminatedYet"},
                                                  {}};
// Options for the one writable column of kPort8021xCapability.
constexpr OptionEntry kPortCapability[] = {{1, "authenticator"}, {2, "none"}, {}};
// Labels the action column of kMacPaePortControl: 1 means no action, while 2 and 3 name the two
// actions a port can be asked to take.
constexpr OptionEntry kMacPortAction[] = {{1, "none"}, {2, "initialize"}, {3, "reauthenticate"}, {}};
// INET-ADDRESS-MIB InetAddressType.

const NxOptionList AuthProtocolOptions(kAuthProtocol, OptIntegerValues);
// Each NxOptionList wraps one OptionEntry table with OptIntegerValues. They sit in the anonymous
// namespace, so nothing outside this file can name them. The descriptors below store their
// addresses, which stay valid because namespace-scope objects live for the whole run of the
// program.
const NxOptionList AuthModeOptions(kAuthMode, OptIntegerValues);
// PaeStateOptions and the BackendStateOptions on the next line each serve two tables: the per-port
// configuration table and the MAC-keyed state table.
const NxOptionList PaeStateOptions(kPaeState, OptIntegerValues);
const NxOptionList BackendStateOptions(kBackendState, OptIntegerValues);
// A single list serves both controlled-directions columns, so their labels cannot drift apart.
const NxOptionList ControlledDirectionsOptions(kControlledDirections, OptIntegerValues);
const NxOptionList ControlledPortStatusOptions(kControlledPortStatus, OptIntegerValues);
const NxOptionList ControlledPortControlOptions(kControlledPortControl, OptIntegerValues);
// This list and the terminate-cause list on the next line are shared by the port and MAC session
// tables.
const NxOptionList SessionAuthenticMethodOptions(kSessionAuthenticMethod, OptIntegerValues);
const NxOptionList SessionTerminateCauseOptions(kSessionTerminateCause, OptIntegerValues);
const NxOptionList PortCapabilityOptions(kPortCapability, OptIntegerValues);
const NxOptionList MacPortActionOptions(kMacPortAction, OptIntegerValues);

// Each VarDescriptor row gives OID, label, syntax, access and, for enumerated items, a pointer to
// an option list. This table has no key rows, which matches the SVT_SV kind of
// AuthenticationModeSettingsScreen. Both items are writable and both carry option lists.
constexpr VarDescriptor kAuthenticationModeSettings[] = {
    {"1.3.6.1.4.1.32473.12.3.1.1", "User Authentication Protocol", SynInteger, AccReadWrite,
     &AuthProtocolOptions},
    {"1.3.6.1.4.1.32473.12.3.1.2", "Device Authentication Mode", SynInteger, AccReadWrite, &AuthModeOptions},
    {},
};

// ---- 802.1X ----

constexpr VarDescriptor kDot1xConfiguration[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Authentication Control", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Item 0 is an enabled/disabled switch and item 1 is a plain integer.
// kPaeAuthenticatorControlFormats reaches item 1 by its zero-based position, so inserting a row
// ahead of it would move that format onto a different item.
constexpr VarDescriptor kPaeAuthenticatorControl[] = {
    {"1.3.6.1.4.1.32473.12.3.10.1", "System Forward EAPOL PDU", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.3.10.2", "System Max User", SynInteger, AccReadWrite},
    {},
};

// The first row is the port key: it is not accessible and its OID string is a single space.
// KeyCount 1 in PaeAuthenticatorConfigScreen covers that one leading key row, and format entry 2
// points at Max Users.
constexpr VarDescriptor kPaeAuthenticatorConfig[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.3.10.3.1.1", "Forward EAPOL PDU", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.3.10.3.1.2", "Max Users", SynInteger, AccReadWrite},
    {},
};

// The key row's OID is the port-number column of the IEEE PAE port table, and kPortStatistics and
// kPortDiagnostics reuse this same OID for their key rows. Initialize and Reauthenticate are
// writable TruthValue items, while version and capabilities are read-only.
constexpr VarDescriptor kDot1xPortTable[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", SynGauge, AccReadOnly},
    // BITS { dot1xPaePortAuthCapable(0), dot1xPaePortSuppCapable(1) }
    {"1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", SynOctetString, AccReadOnly},
    {"1.0.8802.1.1.1.1.1.2.1.4", "Initialize", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", SynInteger, AccReadWrite, &TruthValueOptions},
    {},
};

// Column order matters here: positions 7 to 12 (Quiet Period through ReAuthenticate Period) are
// the items kDot1xPortConfigurationFormats targets by index. Positions 1 and 2 reuse the PAE and
// backend state lists that kMacStateTable also uses.
constexpr VarDescriptor kDot1xPortConfiguration[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State", SynInteger, AccReadOnly, &PaeStateOptions},
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend State", SynInteger, AccReadOnly, &BackendStateOptions},
    {"1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions", SynInteger, AccReadWrite,
     &ControlledDirectionsOptions},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions", SynInteger, AccReadOnly,
     &ControlledDirectionsOptions},
    {"1.0.8802.1.1.1.1.2.1.1.5", "Port Status", SynInteger, AccReadOnly, &ControlledPortStatusOptions},
    {"1.0.8802.1.1.1.1.2.1.1.6", "Port Control", SynInteger, AccReadWrite, &ControlledPortControlOptions},
    {"1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", SynGauge, AccReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.8", "TX Period", SynGauge, AccReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.9", "Supp Timeout", SynGauge, AccReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", SynGauge, AccReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.11", "Max Request", SynGauge, AccReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.12", "ReAuthenticate Period", SynGauge, AccReadWrite},
    {"1.0.8802.1.1.1.1.2.1.1.13", "ReAuthenticate Enabled", SynInteger, AccReadWrite, &TruthValueOptions},
    {},
};

// Both rows sit under the private branch, not the IEEE one. The port number is the key row counted
// by KeyCount 1, and only the capability column can be written.
constexpr VarDescriptor kPort8021xCapability[] = {
    {"1.3.6.1.4.1.32473.12.3.8.1.1.1", "Authentication Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.3.8.1.1.2", "Authentication Port Capabilities", SynInteger, AccReadWrite,
     &PortCapabilityOptions},
    {},
};

// The key row borrows the port-table OID from kDot1xPortTable, while the counters come from the
// statistics branch. Every value column is read-only. The last two columns use gauge and
// MAC-address syntax rather than counters.
constexpr VarDescriptor kPortStatistics[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Response/IP Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Request/ID Frames TX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames TX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", SynGauge, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", SynMacAddress, AccReadOnly},
    {},
};

// Nineteen rows: the shared port key followed by eighteen read-only counters numbered 1 to 18
// under the diagnostics branch.
constexpr VarDescriptor kPortDiagnostics[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.2", "Eap Logoffs While Connecting", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.4", "Auth Success While Authenticating", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.5", "Auth Timeouts While Authenticating", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.6", "Auth Fail While Authenticating", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.7", "Auth Reauths While Authenticating", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.8", "Auth Eap Starts While Authenticating", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.9", "Auth Eap Logoff While Authenticating", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.10", "Auth Reauths While Authenticated", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.11", "Auth Eap Starts While Authenticated", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.12", "Auth Eap Logoff While Authenticated", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.16", "Backend NonNak Responses From Supplicant", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.17", "Backend Auth Successes", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.3.1.18", "Backend Auth Fails", SynCounter, AccReadOnly},
    {},
};

// The key row again has a single-space OID string. The two octet columns use 64-bit counters while
// the frame counts use 32-bit ones; session time is in TimeTicks, and method and cause use the
// shared session option lists.
constexpr VarDescriptor kPortSessionStatistics[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.1.1.2.4.1.1", "Octets RX", SynCounter64, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.4.1.2", "Octets TX", SynCounter64, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.4.1.3", "Frames RX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.4.1.4", "Frames TX", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.4.1.5", "ID", SynDisplayString, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.4.1.6", "Authentic Method", SynInteger, AccReadOnly, &SessionAuthenticMethodOptions},
    {"1.0.8802.1.1.1.1.2.4.1.7", "Time", SynTimeTicks, AccReadOnly},
    {"1.0.8802.1.1.1.1.2.4.1.8", "Terminate Cause", SynInteger, AccReadOnly, &SessionTerminateCauseOptions},
    {"1.0.8802.1.1.1.1.2.4.1.9", "User Name", SynDisplayString, AccReadOnly},
    {},
};

// The MAC-based tables are indexed by the supplicant's MAC address and then
// its port; the address column is readable, the port is only in the index.
constexpr VarDescriptor kMacStateTable[] = {
    {"1.3.6.1.4.1.32473.12.3.6.1.1.1", "PAE MAC Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.2", "PAE Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.3", "PAE State", SynInteger, AccReadOnly, &PaeStateOptions},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.4", "Backend  State", SynInteger, AccReadOnly, &BackendStateOptions},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.5", "Control Led Port Status", SynInteger, AccReadOnly,
     &ControlledPortStatusOptions},
    {},
};

// This table is keyed by the port alone, with KeyCount 1 on its screen. The MAC address is an
// ordinary writable column here, not part of the key, unlike the state and session tables on
// either side.
constexpr VarDescriptor kMacPaePortControl[] = {
    {"1.3.6.1.4.1.32473.12.3.9.1.1.1", "Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.3.9.1.1.2", "MAC Address", SynMacAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.3.9.1.1.3", "Port Initialize Or Reauthenticate Status", SynInteger, AccReadWrite,
     &MacPortActionOptions},
    {},
};

// The two key rows reuse the exact OIDs of kMacStateTable's key rows, while the value columns sit
// under another branch. MacSessionStatisticsScreen's KeyCount of 2 covers both the MAC and port
// rows.
constexpr VarDescriptor kMacSessionStatistics[] = {
    {"1.3.6.1.4.1.32473.12.3.6.1.1.1", "PAE MAC Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.3.6.1.1.2", "PAE Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.3", "Session Frames RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.4", "Session Frames TX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.5", "Session ID", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.6", "Session Authentic Method", SynInteger, AccReadOnly,
     &SessionAuthenticMethodOptions},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.7", "Session Time", SynTimeTicks, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.8", "Session Terminate Cause", SynInteger, AccReadOnly,
     &SessionTerminateCauseOptions},
    {"1.3.6.1.4.1.32473.12.3.6.4.1.9", "Session User Name", SynDisplayString, AccReadOnly},
    {},
};

// The leading number matches a zero-based position in kPaeAuthenticatorControl: 1 is System Max
// User, position 0 being the enabled/disabled switch, which needs no format.
constexpr ItemFormat kPaeAuthenticatorControlFormats[] = {{1, "%i{n1x1536l4}"}};
// Position 2 in kPaeAuthenticatorConfig is Max Users: 0 is the port key and 1 is the Forward EAPOL
// PDU switch.
constexpr ItemFormat kPaeAuthenticatorConfigFormats[] = {{2, "%i{n1x128l3}"}};
// Positions 7 to 12 of kDot1xPortConfiguration are the six timer and count columns from Quiet
// Period to ReAuthenticate Period. Quiet Period (7) and Max Request (11) get format strings that
// differ from those of the other four.
constexpr ItemFormat kDot1xPortConfigurationFormats[] = {
    {7, "%i{n0x65535l5}"},  {8, "%i{n1x65535l5}"}, {9, "%i{n1x65535l5}"},
    {10, "%i{n1x65535l5}"}, {11, "%i{n1x10l2}"},   {12, "%i{n1x65535l5}"},
};

// ---- RADIUS ----

constexpr VarDescriptor kRadiusForceDown[] = {
    {"1.3.6.1.4.1.32473.12.3.7.1", "Force Down Port Number", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.3.7.2", "Force Down Mac Address", SynMacAddress, AccReadWrite},
    {},
};

// Index is the only key row. Address is an octet string whose layout follows the Address Type
// column, as in the INET-ADDRESS-MIB convention. Status carries RowStatus labels, but
// RadiusServerTableScreen sets no add or delete status item for it.
constexpr VarDescriptor kRadiusServerTable[] = {
    {"1.3.6.1.4.1.32473.12.3.2.4.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.4", "Account Port Number", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.5", "Port Number", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.6", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.7", "Time out", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.8", "Retransmit", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.9", "Address Type", SynInteger, AccReadWrite, &InetAddressTypeOptions},
    {"1.3.6.1.4.1.32473.12.3.2.4.1.10", "Address", SynOctetString, AccReadWrite},
    {},
};

// RADIUS-AUTH-CLIENT-MIB radiusAuthClient.
constexpr VarDescriptor kRadiusAuthInformation[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.1", "Unknown Address Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.2", "Authentication Client Identifier", SynDisplayString, AccReadOnly},
    {},
};

// This is the standard RADIUS authentication client server table, and every column is read-only.
// Pending Requests is a gauge because it can fall, while the other packet columns are counters
// that only rise.
constexpr VarDescriptor kRadiusAuthServerTable[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.2", "Address", SynIpAddress, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.3", "Authentication Port Number", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.4", "Round Trip Time", SynTimeTicks, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.5", "Access-Requests Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.6", "Access-Retransmissions Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.7", "Access-Accepts Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.8", "Access-Rejects Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.9", "Access-Challenges Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.10", "Malformed Access Responses Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.11", "Bad Authenticators Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.12", "Pending Requests Packets", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.13", "Timeout Numbers", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.14", "Unknown Types Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.15", "Packets Dropped", SynCounter, AccReadOnly},
    {},
};

// Three scalar enabled/disabled switches under a separate private branch; AccountingControlScreen
// shows them as an SVT_SV screen.
constexpr VarDescriptor kAccountingControl[] = {
    {"1.3.6.1.4.1.32473.12.55.1.1", "Shell State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.55.1.2", "System State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.55.1.3", "Network State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

// RADIUS-ACC-CLIENT-MIB radiusAccClient.
constexpr VarDescriptor kRadiusAccInformation[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.1", "Unknown Address Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.2", "Accouting Client Identifier", SynDisplayString, AccReadOnly},
    {},
};

// This mirrors kRadiusAuthServerTable for accounting and has thirteen columns. It has one
// Responses column where the authentication table splits accepts, rejects and challenges, and
// again only Pending Requests is a gauge.
constexpr VarDescriptor kRadiusAccServerTable[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.2", "Address", SynIpAddress, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.3", "Accouting Port Number", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.4", "Round Trip Time", SynTimeTicks, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.5", "Requests Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.6", "Retransmissions Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.7", "Responses Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.8", "Malformed Responses Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.9", "Bad Authenticators Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.10", "Pending Requests Packets", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.11", "Timeout Numbers", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.12", "Unknown Types Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.13", "Packets Dropped", SynCounter, AccReadOnly},
    {},
};

// In this file only RadiusServerTableScreen uses this size. SecurityTables2.cpp defines its own
// kHeight450 inside its own anonymous namespace, so the two definitions never collide at link
// time.
constexpr ScreenSize kHeight450{450, true, false};

} // namespace

// Designated initialisers must follow the member order of GenericScreenSpec. Members left out keep
// their defaults, which is why most screens below name only a few. This screen sets its item width
// and height inline rather than through a shared constant.
const GenericScreenSpec AuthenticationModeSettingsScreen{
    .Title = "Authentication Mode Setting: ",
    .Descriptors = kAuthenticationModeSettings,
    .Kind = SVT_SV,
    .ItemWidth = {142, true, false},
    .Height = {10, true, true},
};

// A scalar screen with a single descriptor, the system authentication control switch.
const GenericScreenSpec Dot1xConfigurationScreen{
    .Title = "Configuration: ",
    .Descriptors = kDot1xConfiguration,
    .Kind = SVT_SV,
};

// ItemFormats attaches kPaeAuthenticatorControlFormats, which formats only position 1 of the
// descriptor array.
const GenericScreenSpec PaeAuthenticatorControlScreen{
    .Title = "PAE Authenticator Control: ",
    .Descriptors = kPaeAuthenticatorControl,
    .Kind = SVT_SV,
    .ItemFormats = kPaeAuthenticatorControlFormats,
};

// A keyed screen: KeyCount 1 matches the single blank-OID port row that leads
// kPaeAuthenticatorConfig.
const GenericScreenSpec PaeAuthenticatorConfigScreen{
    .Title = "PAE Authenticator Config Table: ",
    .Descriptors = kPaeAuthenticatorConfig,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .ItemFormats = kPaeAuthenticatorConfigFormats,
};

// KeyCount 1 covers the port-number row at the head of kDot1xPortTable.
const GenericScreenSpec Dot1xPortTableScreen{
    .Title = "Port Table: ",
    .Descriptors = kDot1xPortTable,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// This screen pairs the fifteen-row port configuration table with the six position-based formats
// of kDot1xPortConfigurationFormats.
const GenericScreenSpec Dot1xPortConfigurationScreen{
    .Title = "Port Configuration: ",
    .Descriptors = kDot1xPortConfiguration,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .ItemFormats = kDot1xPortConfigurationFormats,
};

// KeyCount 1 covers the non-accessible port row of kPort8021xCapability.
const GenericScreenSpec Port8021xCapabilityScreen{
    .Title = "Port 802.1X Capability : ",
    .Descriptors = kPort8021xCapability,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// The span covers the whole array, so its size is 14: thirteen descriptors plus the closing empty
// entry.
const std::span<const VarDescriptor> PortStatisticsTable(kPortStatistics);

// Shows the same array that PortStatisticsTable spans, as an MVT_FMV screen keyed by the port row.
const GenericScreenSpec PortStatisticsScreen{
    .Title = "Port Statistics: ",
    .Descriptors = kPortStatistics,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// KeyCount 1 covers the shared port key that heads the nineteen diagnostic rows.
const GenericScreenSpec PortDiagnosticsScreen{
    .Title = "Port Diagnostics: ",
    .Descriptors = kPortDiagnostics,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// KeyCount 1 covers the blank-OID port row of kPortSessionStatistics.
const GenericScreenSpec PortSessionStatisticsScreen{
    .Title = "Port Session Statistics: ",
    .Descriptors = kPortSessionStatistics,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// KeyCount 2 covers both leading non-accessible rows, the MAC address and the port number.
const GenericScreenSpec MacStateTableScreen{
    .Title = "State Table: ",
    .Descriptors = kMacStateTable,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// KeyCount 1: only the port row is a key here, so the MAC address stays an editable column.
const GenericScreenSpec MacPaePortControlScreen{
    .Title = "MAC_Based PAE Port Control : ",
    .Descriptors = kMacPaePortControl,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// KeyCount 2 covers the MAC and port rows that this table shares by OID with kMacStateTable.
const GenericScreenSpec MacSessionStatisticsScreen{
    .Title = "MAC Session Statistics: ",
    .Descriptors = kMacSessionStatistics,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// A scalar screen with two writable items, a port number and a MAC address.
const GenericScreenSpec RadiusForceDownScreen{
    .Title = "RADIUS Force Down Command: ",
    .Descriptors = kRadiusForceDown,
    .Kind = SVT_SV,
};

// The only screen in this file with an explicit height, taken from kHeight450.
const GenericScreenSpec RadiusServerTableScreen{
    .Title = "RADIUS Server Table: ",
    .Descriptors = kRadiusServerTable,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kHeight450,
};

// A scalar screen with two read-only items from the standard authentication client group.
const GenericScreenSpec RadiusAuthInformationScreen{
    .Title = "Authentication Information: ",
    .Descriptors = kRadiusAuthInformation,
    .Kind = SVT_SV,
};

// KeyCount 1 covers the Index row of the standard authentication server table.
const GenericScreenSpec RadiusAuthServerTableScreen{
    .Title = "Authentication Table: ",
    .Descriptors = kRadiusAuthServerTable,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// A scalar screen of three enabled/disabled switches.
const GenericScreenSpec AccountingControlScreen{
    .Title = "Accounting Control :",
    .Descriptors = kAccountingControl,
    .Kind = SVT_SV,
};

// A scalar screen of two read-only items from the standard accounting client group.
const GenericScreenSpec RadiusAccInformationScreen{
    .Title = "Basic Information: ",
    .Descriptors = kRadiusAccInformation,
    .Kind = SVT_SV,
};

// KeyCount 1 covers the Index row of the accounting server table.
const GenericScreenSpec RadiusAccServerTableScreen{
    .Title = "Server Table: ",
    .Descriptors = kRadiusAccServerTable,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};
