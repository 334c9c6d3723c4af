/*
 * Builds the second half of the Security menu catalogue in the same one-way pipeline as
 * SecurityTables.cpp. Local OptionEntry tables become NxOptionList objects, and VarDescriptor
 * arrays point at these or at shared lists from CommonOptions.h. GenericScreenSpec objects,
 * declared extern in SecurityTables.h, then bind each array to a title, a view kind and a key
 * count. Three keyed specs also name their RowStatus column by zero-based position along with the
 * labels used to add and delete rows. The web user spec masks its password column through
 * MaskSecretItem from SecretItems.h.
 */
#include "app/catalogue/SecurityTables.h"

#include "app/catalogue/SecretItems.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

// Security: AAC, SSH, bulwark engine, IP-MAC binding, MAC-based access (MBA),
// web-based access (WAC and XWAC).

namespace {

// The bulwark and IP-MAC binding groups number their states with "other" first.
// The MAC-based access group numbers its states the other way round.
constexpr OptionEntry kDisabledEnabled[] = {{1, "disabled"}, {2, "enabled"}, {}};
// Labels the SSH Session Key Rekeying item: 1 turns rekeying off, and 2 to 4 pick a fixed
// interval.
constexpr OptionEntry kSshRekeying[] = {
    {1, "never"}, {2, "ten-min"}, {3, "thirty-min"}, {4, "sixty-min"}, {}};
// Labels the read-only Snoop Status column of kDhcpSnoopTable.
constexpr OptionEntry kSnoopStatus[] = {{1, "inactive"}, {2, "active"}, {}};
// Labels the read-only Status column of kMbaPortInformation.
constexpr OptionEntry kMbaMacStatus[] = {{1, "authorized"}, {2, "unauthorized"}, {}};
// Labels the writable Port Mode column of kMbaPortManagement.
constexpr OptionEntry kMbaPortMode[] = {{1, "port-based"}, {2, "host-based"}, {}};
// Labels the Method item of kWebControl.
constexpr OptionEntry kWebMethod[] = {{1, "local"}, {2, "radius"}, {}};
// Labels the read-only Auth Status column of kWebAuthPort; three states, with 2 for a check still
// in progress.
constexpr OptionEntry kWebAuthStatus[] = {
    {1, "authenticated"}, {2, "authenticating"}, {3, "unauthenticated"}, {}};
// Labels the Redirect Destination item of kXwacControl.
constexpr OptionEntry kRedirectDestination[] = {{1, "quarantine-server"}, {2, "login-page"}, {}};
constexpr OptionEntry kHttpProtocol[] = {{1, "http"}, {2, "https"}, {}};
// Five RADIUS protocol choices for the RADIUS Protocol item of kXwacControl.
constexpr OptionEntry kRadiusProtocol[] = {{1, "pap"},       {2, "chap"},    {3, "ms-chap"},
                                           {4, "ms-chapv2"}, {5, "eap-md5"}, {}};
// Labels Host Auth Status in kXwacHost, which is one of that table's key rows rather than a
// readable column.
constexpr OptionEntry kHostAuthStatus[] = {{1, "authenticated"}, {2, "authenticating"}, {3, "blocked"}, {}};

// Built here, in the anonymous namespace, for the MBA Port State column alone; the rest of this
// file uses the shared EnabledDisabledOptions or OtherDisabledEnabledOptions.
const NxOptionList DisabledEnabledOptions(kDisabledEnabled, OptIntegerValues);
const NxOptionList SshRekeyingOptions(kSshRekeying, OptIntegerValues);
const NxOptionList SnoopStatusOptions(kSnoopStatus, OptIntegerValues);
const NxOptionList MbaMacStatusOptions(kMbaMacStatus, OptIntegerValues);
const NxOptionList MbaPortModeOptions(kMbaPortMode, OptIntegerValues);
const NxOptionList WebMethodOptions(kWebMethod, OptIntegerValues);
const NxOptionList WebAuthStatusOptions(kWebAuthStatus, OptIntegerValues);
const NxOptionList RedirectDestinationOptions(kRedirectDestination, OptIntegerValues);
const NxOptionList HttpProtocolOptions(kHttpProtocol, OptIntegerValues);
const NxOptionList RadiusProtocolOptions(kRadiusProtocol, OptIntegerValues);
const NxOptionList HostAuthStatusOptions(kHostAuthStatus, OptIntegerValues);

// ---- AAC ----

constexpr VarDescriptor kAacControl[] = {
    {"1.3.6.1.4.1.32473.12.5.1.1", "AAC Authen Admin State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Four read-only limits under one branch, followed by two writable settings under another. The
// bracketed ranges are only label text, since AacInformationScreen attaches no item formats.
constexpr VarDescriptor kAacInformation[] = {
    {"1.3.6.1.4.1.32473.12.5.2.1", "AAC Max Method List", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.5.2.2", "AAC Max Enable Method List", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.5.2.3", "AAC Max ServerGroup", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.5.2.4", "AAC Max Server", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.5.8.1", "AAC Response Timeout[0..255]", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.8.2", "AAC Attempt[1..255]", SynInteger, AccReadWrite},
    {},
};

// The method list each kind of access uses, by name.
constexpr VarDescriptor kAacLoginInformation[] = {
    {"1.3.6.1.4.1.32473.12.5.7.1.1", "AP Console Login Method", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.2.1", "AP Console Enable Method", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.1.2", "AP Telnet Login Method", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.2.2", "AP Telnet Enable Method", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.1.3", "AP SSH Login Method", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.2.3", "AP SSH Enable Method", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.1.4", "AP Http Login Method", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.7.2.4", "AP Http Enable Method", SynDisplayString, AccReadWrite},
    {},
};

// ---- SSH ----

constexpr VarDescriptor kSshManagement[] = {
    {"1.3.6.1.4.1.32473.12.6.1.1", "SSH Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.6.1.2", "SSH Administration", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.1.3", "SSH Max Authentication Fail Attempts", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.6.1.4", "SSH Session Key Rekeying", SynInteger, AccReadWrite, &SshRekeyingOptions},
    {"1.3.6.1.4.1.32473.12.6.1.5", "SSH Max Session", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.6.1.6", "SSH Connection Timeout", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.6.1.7", "SSH Listened Port", SynInteger, AccReadWrite},
    {},
};

// A single writable switch, shown on its own scalar screen.
constexpr VarDescriptor kSshDiffieHellman[] = {
    {"1.3.6.1.4.1.32473.12.6.3.4", "SSH Key Expand Administration", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Ten cipher switches sit under one branch. The SHA and MD5 rows reuse the OIDs of
// kSshHmacAlgorithm, and the RSA and DSA rows reuse those of kSshPublicKeyAlgorithm, so those four
// settings appear on two screens each.
constexpr VarDescriptor kSshEncryptionAlgorithm[] = {
    {"1.3.6.1.4.1.32473.12.6.3.1.1", "3DES state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.1.2", "Blowfish state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.1.3", "AES128 state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.1.4", "AES192 state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.1.5", "AES256 state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.1.6", "Arcfour state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.1.7", "Cast128 state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.1.8", "Twofish128 state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.1.9", "Twofish192 state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.1.10", "Twofish256 state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.3.1", "SHA state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.3.2", "MD5 state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.5.1", "RSA state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.5.2", "DSA state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

// Three switches for the SSH login methods, one per method, all enabled/disabled.
constexpr VarDescriptor kSshAuthenticationMethod[] = {
    {"1.3.6.1.4.1.32473.12.6.3.2.1", "Password Authentication Administration", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.2.2", "Public Key Authentication Administration", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.2.3", "Host Key Authentication Administration", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Same OIDs as the SHA and MD5 rows of kSshEncryptionAlgorithm, here with different labels.
constexpr VarDescriptor kSshHmacAlgorithm[] = {
    {"1.3.6.1.4.1.32473.12.6.3.3.1", "HMAC-SHA1 Administration", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.3.2", "HMAC-MD5 Administration", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Identical to the last two rows of kSshEncryptionAlgorithm, OIDs and labels alike.
constexpr VarDescriptor kSshPublicKeyAlgorithm[] = {
    {"1.3.6.1.4.1.32473.12.6.3.5.1", "RSA state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.6.3.5.2", "DSA state", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

// ---- Bulwark engine ----

constexpr VarDescriptor kBulwarkGlobalManagement[] = {
    {"1.3.6.1.4.1.32473.12.19.1.1", "Bulwark Admin State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// A single plain integer with no option list or format attached.
constexpr VarDescriptor kArpStormControl[] = {
    {"1.3.6.1.4.1.32473.12.19.3.1", "ARP Storm Threshold", SynInteger, AccReadWrite},
    {},
};

// ---- IP-MAC binding ----

constexpr VarDescriptor kIpMacBindingControl[] = {
    {"1.3.6.1.4.1.32473.12.23.1.1", "Trap Log State", SynInteger, AccReadWrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.23.1.2", "ACL Mode State", SynInteger, AccReadWrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.23.1.4", "DHCP Snoop State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.23.1.5", "DHCP Snoop Entry Clear All State", SynInteger, AccReadWrite,
     &OtherStartOptions},
    {"1.3.6.1.4.1.32473.12.23.3.1", "All Ports State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// Index is the port key. Clear DHCP Snoop Action uses the same OtherStartOptions as the global
// clear-all item of kIpMacBindingControl, and IpMacPortInformationScreen gives this table the
// local kHeight450.
constexpr VarDescriptor kIpMacPortInformation[] = {
    {"1.3.6.1.4.1.32473.12.23.3.2.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.2", "State", SynInteger, AccReadWrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.3", "Zero IP State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.4", "Forward DHCP Pkt State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.5", "DHCP Snoop Max Entry", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.23.3.2.1.6", "Clear DHCP Snoop Action", SynInteger, AccReadWrite,
     &OtherStartOptions},
    {},
};

// Keyed by an IP address rather than an integer. Snoop Ports uses bit-list syntax, and every value
// column is read-only.
constexpr VarDescriptor kDhcpSnoopTable[] = {
    {"1.3.6.1.4.1.32473.12.23.4.3.1.1", "IP Index", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.23.4.3.1.2", "Snoop MAC", SynMacAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.23.4.3.1.3", "Lease Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.23.4.3.1.4", "Snoop Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.23.4.3.1.5", "Snoop Status", SynInteger, AccReadOnly, &SnoopStatusOptions},
    {},
};

// ---- MAC-based access ----

constexpr VarDescriptor kMbaClearAllAction[] = {
    {"1.3.6.1.4.1.32473.12.35.1.8", "MBA Clear All Action", SynInteger, AccReadWrite, &NoneStartOptions},
    {},
};

// The key is port then MAC address, covered by KeyCount 2 on its screen. Only Clear MAC Action is
// writable, and it uses NoneStartOptions.
constexpr VarDescriptor kMbaPortInformation[] = {
    {"1.3.6.1.4.1.32473.12.35.2.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.2", "MAC Index", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.3", "Status", SynInteger, AccReadOnly, &MbaMacStatusOptions},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.4", "Assign VLAN Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.35.2.1.1.5", "Clear MAC Action", SynInteger, AccReadWrite, &NoneStartOptions},
    {},
};

// Port Index is the only key. Port State uses the local DisabledEnabledOptions, and Clear Port
// Action uses NoneStartOptions like the other MBA clear actions.
constexpr VarDescriptor kMbaPortManagement[] = {
    {"1.3.6.1.4.1.32473.12.35.3.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.2", "Port State", SynInteger, AccReadWrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.3", "Port Mode", SynInteger, AccReadWrite, &MbaPortModeOptions},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.4", "Aging Time", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.5", "Hold Time", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.35.3.1.1.6", "Clear Port Action", SynInteger, AccReadWrite, &NoneStartOptions},
    {},
};

// Keyed by MAC address alone. Position 2, Database Status, is the RowStatus column that
// MbaDatabaseScreen names as both its add and its delete status item.
constexpr VarDescriptor kMbaDatabase[] = {
    {"1.3.6.1.4.1.32473.12.35.4.1.1.1", "Database MAC Index", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.35.4.1.1.2", "Database VLAN Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.35.4.1.1.3", "Database Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// ---- Web-based access ----

constexpr VarDescriptor kWebControl[] = {
    {"1.3.6.1.4.1.32473.12.27.1.1", "Admin State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.27.1.2", "Method", SynInteger, AccReadWrite, &WebMethodOptions},
    {"1.3.6.1.4.1.32473.12.27.1.3", "VLAN Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.27.1.4", "All Port State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.27.1.5", "Default Redirect Path", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.27.1.6", "Logout timer", SynInteger, AccReadWrite},
    {},
};

// Only Port State is writable; user name, auth status and assigned VLAN are read-only.
constexpr VarDescriptor kWebAuthPort[] = {
    {"1.3.6.1.4.1.32473.12.27.3.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.27.3.1.1.2", "Port State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.27.3.1.1.3", "User Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.27.3.1.1.4", "Auth Status", SynInteger, AccReadOnly, &WebAuthStatusOptions},
    {"1.3.6.1.4.1.32473.12.27.3.1.1.5", "Assigned VLAN ID", SynInteger, AccReadOnly},
    {},
};

// Keyed by a user-name string. Position 1 holds the password targeted by MaskSecretItem<1>, and
// position 3 holds the status used by add and delete, so reordering rows would point both at the
// wrong columns.
constexpr VarDescriptor kWebAuthUser[] = {
    {"1.3.6.1.4.1.32473.12.27.3.2.1.1", "User Name Index", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.27.3.2.1.2", "User PassWord", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.27.3.2.1.3", "User VLAN Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.27.3.2.1.4", "User Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Thirteen scalar XWAC settings, mixing switches, times, an IP address, a URL string and two
// option-labelled protocol choices.
constexpr VarDescriptor kXwacControl[] = {
    {"1.3.6.1.4.1.32473.12.39.1.1", "State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.39.1.2", "Redirect State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.39.1.3", "Forcible Logout State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.39.1.4", "UDP Filtering State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.39.1.5", "Quarantine Server Monitor State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.39.1.6", "Quarantine Server Error Time Out", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.39.1.7", "Redirect Destination", SynInteger, AccReadWrite,
     &RedirectDestinationOptions},
    {"1.3.6.1.4.1.32473.12.39.1.8", "Redirect Delay Time", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.39.1.9", "Virtual IP Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.39.1.10", "Quarantine Server URL", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.39.1.11", "Switch HTTP Port Number", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.39.1.12", "Switch HTTP Protocol", SynInteger, AccReadWrite, &HttpProtocolOptions},
    {"1.3.6.1.4.1.32473.12.39.1.13", "RADIUS Protocol", SynInteger, AccReadWrite, &RadiusProtocolOptions},
    {},
};

// Keyed by IP address and mask, both not accessible. Position 2, the status column, is the add and
// delete item of XwacUpdateServerScreen.
constexpr VarDescriptor kXwacUpdateServer[] = {
    {"1.3.6.1.4.1.32473.12.39.1.14.1.1", "Update Server IP Address", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.39.1.14.1.2", "Update Server Mask", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.39.1.14.1.3", "Update Server Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Port Index is the only key, followed by one switch and four plain integer settings.
constexpr VarDescriptor kXwacPort[] = {
    {"1.3.6.1.4.1.32473.12.39.3.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.39.3.1.1.2", "Port State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.39.3.1.1.3", "Port Max Auth Host", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.39.3.1.1.4", "Port Ageing Time", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.39.3.1.1.5", "Port Idle Time", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.39.3.1.1.6", "Port Block Time", SynInteger, AccReadWrite},
    {},
};

// The three leading not-accessible rows form the key counted by KeyCount 3, so Host Auth Status
// belongs to the index even though it carries HostAuthStatusOptions. Host Status is the only
// writable column.
constexpr VarDescriptor kXwacHost[] = {
    {"1.3.6.1.4.1.32473.12.39.4.1.1.1", "Host Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.39.4.1.1.2", "Host Auth Status", SynInteger, AccNotAccess, &HostAuthStatusOptions},
    {"1.3.6.1.4.1.32473.12.39.4.1.1.3", "Host MAC Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.39.4.1.1.4", "Host VLAN ID", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.39.4.1.1.5", "Host Remain Age Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.39.4.1.1.6", "Host Idle Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.39.4.1.1.7", "Host Block Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.39.4.1.1.8", "Host Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// A separate copy of the height used in SecurityTables.cpp; each file keeps its own in an
// anonymous namespace.
constexpr ScreenSize kHeight450{450, true, false};

} // namespace

// A scalar screen holding only the AAC admin switch.
const GenericScreenSpec AacControlScreen{
    .Title = "AAC Control: ",
    .Descriptors = kAacControl,
    .Kind = SVT_SV,
};

// Mixes read-only limits and writable settings on one scalar screen.
const GenericScreenSpec AacInformationScreen{
    .Title = "AAC Information : ",
    .Descriptors = kAacInformation,
    .Kind = SVT_SV,
};

// A scalar screen of eight writable method-list names, login and enable for each access path.
const GenericScreenSpec AacLoginInformationScreen{
    .Title = "Login Information: ",
    .Descriptors = kAacLoginInformation,
    .Kind = SVT_SV,
};

// A scalar screen of seven SSH items, including the read-only version string.
const GenericScreenSpec SshManagementScreen{
    .Title = "SSH Management : ",
    .Descriptors = kSshManagement,
    .Kind = SVT_SV,
};

// A scalar screen with the single key-expand switch.
const GenericScreenSpec SshDiffieHellmanScreen{
    .Title = "Diffie Hellman Algorithm Control: ",
    .Descriptors = kSshDiffieHellman,
    .Kind = SVT_SV,
};

// Fourteen switches, four of which are also reachable through the HMAC and public-key screens.
const GenericScreenSpec SshEncryptionAlgorithmScreen{
    .Title = "Encryption Algorithm : ",
    .Descriptors = kSshEncryptionAlgorithm,
    .Kind = SVT_SV,
};

// A scalar screen of three authentication-method switches.
const GenericScreenSpec SshAuthenticationMethodScreen{
    .Title = "Authentication Method : ",
    .Descriptors = kSshAuthenticationMethod,
    .Kind = SVT_SV,
};

// The only SSH screen that sets an explicit height.
const GenericScreenSpec SshHmacAlgorithmScreen{
    .Title = "HMAC Algorithm Control: ",
    .Descriptors = kSshHmacAlgorithm,
    .Kind = SVT_SV,
    .Height = {15, true, true},
};

// A scalar screen with the two public-key algorithm switches.
const GenericScreenSpec SshPublicKeyAlgorithmScreen{
    .Title = "Public Key Algorithm Control: ",
    .Descriptors = kSshPublicKeyAlgorithm,
    .Kind = SVT_SV,
};

// Its one item uses OtherDisabledEnabledOptions, as the IP-MAC binding items do.
const GenericScreenSpec BulwarkGlobalManagementScreen{
    .Title = "Global Management: ",
    .Descriptors = kBulwarkGlobalManagement,
    .Kind = SVT_SV,
};

// A scalar screen with the single ARP storm threshold.
const GenericScreenSpec ArpStormControlScreen{
    .Title = "ARP Storm Control: ",
    .Descriptors = kArpStormControl,
    .Kind = SVT_SV,
};

// A scalar screen of five global IP-MAC binding items.
const GenericScreenSpec IpMacBindingControlScreen{
    .Title = "Binding Control: ",
    .Descriptors = kIpMacBindingControl,
    .Kind = SVT_SV,
};

// KeyCount 1 covers the Index row, and the height comes from the local kHeight450.
const GenericScreenSpec IpMacPortInformationScreen{
    .Title = "Port Information: ",
    .Descriptors = kIpMacPortInformation,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kHeight450,
};

// The only spec in this file that sets Width. Height must precede it because designated
// initialisers follow member order.
const GenericScreenSpec DhcpSnoopTableScreen{
    .Title = "DHCP Snoop Table: ",
    .Descriptors = kDhcpSnoopTable,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kHeight450,
    .Width = {100, true, true},
};

// A scalar screen with a single action item using NoneStartOptions.
const GenericScreenSpec MbaClearAllActionScreen{
    .Title = "MBA Clear All Action: ",
    .Descriptors = kMbaClearAllAction,
    .Kind = SVT_SV,
};

// KeyCount 2 covers both the port and the MAC key rows.
const GenericScreenSpec MbaPortInformationScreen{
    .Title = "Port Information Table: ",
    .Descriptors = kMbaPortInformation,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// KeyCount 1 covers the Port Index row.
const GenericScreenSpec MbaPortManagementScreen{
    .Title = "Port Management Table: ",
    .Descriptors = kMbaPortManagement,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// Add and delete both target position 2, Database Status, pairing it with the RowStatus labels
// createAndGo and destroy. This spec, like XwacUpdateServerScreen, sets Edit to
// HiddenNoDoubleClick.
const GenericScreenSpec MbaDatabaseScreen{
    .Title = "Database Table: ",
    .Descriptors = kMbaDatabase,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
};

// A scalar screen of six web-control items.
const GenericScreenSpec WebControlScreen{
    .Title = "Web Control: ",
    .Descriptors = kWebControl,
    .Kind = SVT_SV,
};

// KeyCount 1 covers the Port Index row.
const GenericScreenSpec WebAuthPortScreen{
    .Title = "Web Auth Port Table: ",
    .Descriptors = kWebAuthPort,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// Add and delete target position 3, User Status, and Adjust applies MaskSecretItem<1> to the
// password at position 1. Edit is left at its default, unlike the other two add/delete screens.
const GenericScreenSpec WebAuthUserScreen{
    .Title = "Web Auth User Table: ",
    .Descriptors = kWebAuthUser,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .AddStatusItem = 3,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 3,
    .DeleteStatusText = "destroy",
    .Adjust = MaskSecretItem<1>,
};

// A scalar screen of thirteen XWAC items.
const GenericScreenSpec XwacControlScreen{
    .Title = "XWAC Control: ",
    .Descriptors = kXwacControl,
    .Kind = SVT_SV,
};

// KeyCount 2 covers the address and mask rows, and position 2 is the status column used for both
// add and delete.
const GenericScreenSpec XwacUpdateServerScreen{
    .Title = "XWAC Update Server Table: ",
    .Descriptors = kXwacUpdateServer,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
};

// KeyCount 1 covers the Port Index row.
const GenericScreenSpec XwacPortScreen{
    .Title = "XWAC Port Table: ",
    .Descriptors = kXwacPort,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// KeyCount 3 covers port, auth status and MAC address, the three leading not-accessible rows of
// kXwacHost.
const GenericScreenSpec XwacHostScreen{
    .Title = "XWAC Host Table: ",
    .Descriptors = kXwacHost,
    .Kind = MVT_UMV,
    .KeyCount = 3,
};
