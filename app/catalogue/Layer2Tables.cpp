/*
 * Builds the Layer 2 screens from Packet Storm to BPDU Tunnel as GenericScreenSpec values. Each
 * spec pairs a title with a VarDescriptor array, where each entry holds an OID, a label, a syntax,
 * an access level and an optional option list; the option lists map enumerated integers to names.
 * Positions in a descriptor array count from 0. AddStatusItem, DeleteStatusItem, ItemFormats and
 * the loopback item constants all refer to those positions, so inserting or removing an entry
 * shifts every one of them. On each keyed screen here, KeyCount equals the number of leading
 * not-accessible index entries. The only runtime logic is the local loopback hook:
 * AdjustLocalLoopbackConfig connects the State combo to LocalLoopbackStateChanged, which greys out
 * Method and Mode while the state is off.
 */
#include "app/catalogue/Layer2Tables.h"

#include "app/NewRequest2EditsForOAM.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/EditsPanel.h"
#include "views/SNMPEditorPanel.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// The switch's own on/off enumerations: its state objects use the first,
// the access-list option objects the second.
constexpr OptionEntry kEnableDisable[] = {{1, "enable"}, {2, "disable"}, {}};
// Here this list serves only the CPU filter IP and IPv6 mask items: IGMP Option, TCP Flag Bit,
// Protocol ID Option, Class and Flowlabel. Every other on/off item in the file uses
// EnabledDisabledOptions. Every NxOptionList in this file is built with OptIntegerValues from a
// constexpr entry array that closes with an empty entry.
const NxOptionList EnableDisableOptions(kEnableDisable, OptIntegerValues);

// ---- Packet Storm Management ------------------------------------------------

constexpr OptionEntry kStormTrap[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {}};
// Used only by item 5, Storm Control Action Status, of the per-port storm table (items: 0 port, 1
// threshold, 2 to 4 broadcast, multicast and unicast, 5 action).
constexpr OptionEntry kStormAction[] = {{1, "shutdown"}, {2, "drop"}, {}};
// Feeds the single scalar Storm Trap Control; the per-port switches use EnabledDisabledOptions
// instead.
const NxOptionList StormTrapOptions(kStormTrap, OptIntegerValues);
const NxOptionList StormActionOptions(kStormAction, OptIntegerValues);

// One writable scalar with no index entry, so its screen takes no KeyCount.
constexpr VarDescriptor kPacketStormControl[] = {
    {"1.3.6.1.4.1.32473.12.25.1.2", "Storm Trap Control", SynInteger, AccReadWrite, &StormTrapOptions},
    {},
};

// Item 0 is the not-accessible port key that matches KeyCount 1. Broadcast, multicast and unicast
// are three separate switches (items 2 to 4), and Shutdown Forever (item 8) is a fourth.
constexpr VarDescriptor kPacketStormControlTable[] = {
    {"1.3.6.1.4.1.32473.12.25.3.1.1.1", "Storm Control Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.2", "Storm Control Threshold", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.3", "Storm Control Broadcast Status", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.4", "Storm Control Multicast Status", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.5", "Storm Control Unicast Status", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.6", "Storm Control Action Status", SynInteger, AccReadWrite,
     &StormActionOptions},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.7", "Storm Control Count Down", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.8", "Storm Control Time Interval", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.25.3.1.1.9", "Storm Control Shutdown Forever", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// ---- ACL ---------------------------------------------------------------------

constexpr OptionEntry kMeterMode[] = {{1, "trTcm"}, {2, "srTcm"}, {}};
// One action list serves six columns: the conform, exceed and violate State columns of both meter
// modes.
constexpr OptionEntry kMeterAction[] = {{1, "permit"}, {2, "replace-dscp"}, {3, "drop"}, {}};
// Meter Mode (item 2) picks trTcm or srTcm. The table carries columns for both: items 3 to 15 are
// named Tr TCM and items 16 to 27 Sr TCM.
const NxOptionList MeterModeOptions(kMeterMode, OptIntegerValues);
// Each Replace DSCP column sits right after the State column that uses this list.
const NxOptionList MeterActionOptions(kMeterAction, OptIntegerValues);

// Both items are read-only counts, so this screen only displays. It shares the 12.9.1 arc with the
// CPU Interface Filtering State at 12.9.1.1.
constexpr VarDescriptor kAclGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.9.1.2", "ACL Total Used Rule Entries", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.1.3", "ACL Total Unused Rule Entries", SynInteger, AccReadOnly},
    {},
};

// The only item is writable and takes its names from NoneStartOptions. The CPU filter section has
// its own copy at 12.9.4.5.
constexpr VarDescriptor kAclDeleteAllMask[] = {
    {"1.3.6.1.4.1.32473.12.9.2.5", "Delete All State", SynInteger, AccReadWrite, &NoneStartOptions},
    {},
};

// A single read-only count of meter entries in use.
constexpr VarDescriptor kAclFlowMeterInformation[] = {
    {"1.3.6.1.4.1.32473.12.9.6.2", "Acl Metering Num Of Entry In Use", SynInteger, AccReadOnly},
    {},
};

// Items 0 and 1 are the two not-accessible keys, which is why the screen sets KeyCount 2. Counting
// from Meter Profile ID as 0, Meter Row Status lands at item 28, the Add/Delete status target. A
// new column inserted before it moves that index.
constexpr VarDescriptor kAclFlowMeterTable[] = {
    {"1.3.6.1.4.1.32473.12.9.6.1.1.1", "Meter Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.2", "Meter Access ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.7", "Meter Mode", SynInteger, AccReadWrite, &MeterModeOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.8", "Meter Tr TCM CIR", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.9", "Meter Tr TCM CBS", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.10", "Meter Tr TCM PIR", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.11", "Meter Tr TCM PBS", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.13", "Meter Tr TCM Conform State", SynInteger, AccReadWrite,
     &MeterActionOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.14", "Meter Tr TCM Conform Replace DSCP", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.15", "Meter Tr TCM Conform Counter State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.16", "Meter Tr TCM Exceed State", SynInteger, AccReadWrite,
     &MeterActionOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.17", "Meter Tr TCM Exceed Replace DSCP", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.18", "Meter Tr TCM Exceed Counter State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.19", "Meter Tr TCM Violate State", SynInteger, AccReadWrite,
     &MeterActionOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.20", "Meter Tr TCM Violate Replace DSCP", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.21", "Meter Tr TCM Violate Counter State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.22", "Meter Sr TCM CIR", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.23", "Meter Sr TCM CBS", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.24", "Meter Sr TCM EBS", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.26", "Meter Sr TCM Conform State", SynInteger, AccReadWrite,
     &MeterActionOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.27", "Meter Sr TCM Conform Replace DSCP", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.28", "Meter Sr TCM Conform Counter State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.29", "Meter Sr TCM Exceed State", SynInteger, AccReadWrite,
     &MeterActionOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.30", "Meter Sr TCM Exceed Replace DSCP", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.31", "Meter Sr TCM Exceed Counter State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.32", "Meter Sr TCM Violate State", SynInteger, AccReadWrite,
     &MeterActionOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.33", "Meter Sr TCM Violate Replace DSCP", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.34", "Meter Sr TCM Violate Counter State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.6.1.1.35", "Meter Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// ---- CPU Interface Filtering ---------------------------------------------------

constexpr OptionEntry kMacMaskState[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {}};
// Same shape as the MAC list above, for item 2 of the IP mask table.
constexpr OptionEntry kIpMaskState[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {}};
// Used for item 3, Mask State, of the IPv6 mask table.
constexpr OptionEntry kIpv6MaskState[] = {
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {4, "dst-src-ipv6-addr"}, {}};
// Used by item 6, Use Protocol Type, of the IP mask table.
constexpr OptionEntry kProtocolType[] = {{1, "none"}, {2, "icmp"},       {3, "igmp"}, {4, "tcp"},
                                         {5, "udp"},  {6, "protocolId"}, {}};
// Used by item 7, ICMP Option, of the IP mask table.
constexpr OptionEntry kIcmpOption[] = {{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {}};
// Shared by items 9 and 10, TCP Option and UDP Option. It is the only list in this section used
// twice; each of the others here serves one item.
constexpr OptionEntry kPortOption[] = {
    {1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {}};
// Each list below wraps the entry array of the same stem defined just above.
const NxOptionList MacMaskStateOptions(kMacMaskState, OptIntegerValues);
const NxOptionList IpMaskStateOptions(kIpMaskState, OptIntegerValues);
const NxOptionList Ipv6MaskStateOptions(kIpv6MaskState, OptIntegerValues);
const NxOptionList ProtocolTypeOptions(kProtocolType, OptIntegerValues);
const NxOptionList IcmpOptionOptions(kIcmpOption, OptIntegerValues);
const NxOptionList PortOptionOptions(kPortOption, OptIntegerValues);

// A single writable state, kept in the same 12.9.1 group as the ACL rule counters.
constexpr VarDescriptor kCpuFilterGlobalSettings[] = {
    {"1.3.6.1.4.1.32473.12.9.1.1", "CPU Interface Filtering State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

constexpr VarDescriptor kCpuAclDeleteAllMask[] = {
    {"1.3.6.1.4.1.32473.12.9.4.5", "Delete All State", SynInteger, AccReadWrite, &NoneStartOptions},
    {},
};

// Positions: 0 profile key, 1 VLAN, 2 mask state, 3 and 4 the source and destination MAC masks
// (both formatted below), 5 and 6 the 802.1p and Ethernet type switches, and 7 Row Status, which
// the screen uses for Add and Delete.
constexpr VarDescriptor kCpuFilterEthernetMask[] = {
    {"1.3.6.1.4.1.32473.12.9.4.1.1.1", "CPU ACL Ethernet Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.2", "CPU ACL Ethernet Use VLAN", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.3", "CPU ACL Ethernet MAC Address Mask State", SynInteger, AccReadWrite,
     &MacMaskStateOptions},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.4", "CPU ACL Ethernet Source MAC Address Mask", SynMacAddress,
     AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.5", "CPU ACL Ethernet Destination MAC Address Mask", SynMacAddress,
     AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.6", "CPU ACL Ethernet Use 802.1p", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.7", "CPU ACL Ethernet Use Ethernet Type", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.4.1.1.8", "CPU ACL Ethernet Row Status", SynInteger, AccReadWrite,
     &RowStatusOptions},
    {},
};

// Nineteen entries, 0 to 18. Item 18 Row Status is the Add/Delete target. Items 3, 4, 11, 12, 14,
// 16 and 17 receive format entries. The four option columns 7 to 10 each take a different list.
constexpr VarDescriptor kCpuFilterIpMask[] = {
    {"1.3.6.1.4.1.32473.12.9.4.2.1.1", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.2", "Use VLAN", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.3", "IP Address Mask State", SynInteger, AccReadWrite,
     &IpMaskStateOptions},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.4", "IP Address Mask Source", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.5", "IP Address Mask Destination", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.6", "Use DSCP", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.7", "Use Protocol Type", SynInteger, AccReadWrite, &ProtocolTypeOptions},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.8", "ICMP Option", SynInteger, AccReadWrite, &IcmpOptionOptions},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.9", "IGMP Option", SynInteger, AccReadWrite, &EnableDisableOptions},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.10", "TCP Option", SynInteger, AccReadWrite, &PortOptionOptions},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.11", "UDP Option", SynInteger, AccReadWrite, &PortOptionOptions},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.12", "TCP or UDP Srouce Port Mask", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.13", "TCP or UDP Destination Port Mask", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.14", "TCP Flag Bit", SynInteger, AccReadWrite, &EnableDisableOptions},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.15", "TCP Flag Bit Mask", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.16", "Protocol ID Option", SynInteger, AccReadWrite,
     &EnableDisableOptions},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.17", "Protocol ID Mask", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.18", "User Mask", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.2.1.19", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Five octet-string offset masks at items 1 to 5, each labelled with the 16-position range it
// covers. Row Status at item 6 is the Add/Delete target.
constexpr VarDescriptor kCpuFilterPacketContentMask[] = {
    {"1.3.6.1.4.1.32473.12.9.4.3.1.1", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.2", "Packet Content Offset Mask[0-15]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.3", "Packet Content Offset Mask[16-31]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.4", "Packet Content Offset Mask[32-47]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.5", "Packet Content Offset Mask[48-63]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.6", "Packet Content Offset Mask[64-79]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.3.1.7", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Class and Flowlabel use EnableDisableOptions. The source and destination IPv6 masks are items 4
// and 5, and Row Status is item 6.
constexpr VarDescriptor kCpuFilterIpv6Mask[] = {
    {"1.3.6.1.4.1.32473.12.9.4.4.1.1", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.2", "Class", SynInteger, AccReadWrite, &EnableDisableOptions},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.3", "Flowlabel", SynInteger, AccReadWrite, &EnableDisableOptions},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.4", "Mask State", SynInteger, AccReadWrite, &Ipv6MaskStateOptions},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.5", "Source IPv6 Mask", SynIpv6Address, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.6", "Destination IPv6 Mask", SynIpv6Address, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.4.4.1.7", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Each pair is (descriptor position, format string); the screen takes the strings as they stand.
// Positions: 0 profile ID, 3 source MAC mask, 4 destination MAC mask.
constexpr ItemFormat kCpuFilterEthernetMaskFormats[] = {{0, "%i{n1x5l1}"}, {3, "%s{l12}"}, {4, "%s{l12}"}};
// Positions: 0 profile ID, 3 and 4 source and destination IP masks, 11 and 12 TCP/UDP source and
// destination port masks, 14 TCP flag bit mask, 16 protocol ID mask, 17 user mask.
constexpr ItemFormat kCpuFilterIpMaskFormats[] = {{0, "%i{n1x5l1}"},    {3, "%s{l16}"}, {4, "%s{l16}"},
                                                  {11, "%s{l4}"},       {12, "%s{l4}"}, {14, "%i{n0x63l2}"},
                                                  {16, "%i{n0x255l3}"}, {17, "%s{l8}"}};
// Position 0 is the profile ID. Positions 1 to 5, the five offset masks, share one format string.
constexpr ItemFormat kCpuFilterPacketContentMaskFormats[] = {
    {0, "%i{n1x5l1}"}, {1, "%s{l32}"}, {2, "%s{l32}"}, {3, "%s{l32}"}, {4, "%s{l32}"}, {5, "%s{l32}"}};
// Position 0 is the profile ID, and 4 and 5 are the source and destination IPv6 masks. Position 0
// gets the same format on all four CPU mask screens.
constexpr ItemFormat kCpuFilterIpv6MaskFormats[] = {{0, "%i{n1x5l1}"}, {4, "%s{l32}"}, {5, "%s{l32}"}};

// ---- Time Range ----------------------------------------------------------------

constexpr VarDescriptor kTimeRangeAcl[] = {
    {"1.3.6.1.4.1.32473.12.50.3.2.1.1", "TimeRange ACL Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.50.3.2.1.2", "TimeRange ACL Access ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.50.3.2.1.3", "TimeRange ACL Time Range Name", SynDisplayString, AccReadWrite},
    {},
};

// Same layout as the ACL time-range table above. The profile and access IDs are the two
// not-accessible keys that match KeyCount 2, and only the name is writable.
constexpr VarDescriptor kTimeRangeCpuAcl[] = {
    {"1.3.6.1.4.1.32473.12.50.3.3.1.1", "Time Range CPU ACL Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.50.3.3.1.2", "Time Range CPU ACL Access ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.50.3.3.1.3", "Time Range CPU ACL Time Range Name", SynDisplayString, AccReadWrite},
    {},
};

// ---- 802.3 ad ------------------------------------------------------------------
// The switch serves the aggregation MIB with an arc 802 after 840; it is
// addressed as it answers.

constexpr VarDescriptor kAggregator[] = {
    {"1.2.840.802.10006.300.43.1.1.1.1.1", "Index", SynInteger, AccNotAccess},
    {"1.2.840.802.10006.300.43.1.1.1.1.2", "MAC Address", SynMacAddress, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.1.1.1.3", "Actor System Priority", SynInteger, AccReadWrite},
    {"1.2.840.802.10006.300.43.1.1.1.1.4", "Actor System ID", SynMacAddress, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.1.1.1.5", "Aggregate Or Individual", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {"1.2.840.802.10006.300.43.1.1.1.1.6", "Actor Admin value Key", SynInteger, AccReadWrite},
    {"1.2.840.802.10006.300.43.1.1.1.1.7", "Actor Operational Value Key", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.1.1.1.8", "Partner System ID", SynMacAddress, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.1.1.1.9", "Partner System Priority", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.1.1.1.10", "Partner Operational Value Key", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.1.1.1.11", "Collector Max Delay", SynInteger, AccReadWrite},
    {},
};

// Item 0 reuses the OID of the Index column of kAggregator, so both aggregator screens key on the
// same index. Only the read-only port bit list comes from the second table at 1.1.2.1.1.
constexpr VarDescriptor kAggregatorPortList[] = {
    {"1.2.840.802.10006.300.43.1.1.1.1.1", "Index", SynInteger, AccNotAccess},
    {"1.2.840.802.10006.300.43.1.1.2.1.1", "Ports", SynBitList, AccReadOnly},
    {},
};

// ---- 802.3 OAM (DOT3-OAM-MIB) ----------------------------------------------------

constexpr OptionEntry kOamOperStatus[] = {{1, "disabled"},
                                          {2, "linkFault"},
                                          {3, "passiveWait"},
                                          {4, "activeSendLocal"},
                                          {5, "sendLocalAndRemote"},
                                          {6, "sendLocalAndRemoteOk"},
                                          {7, "oamPeeringLocallyRejected"},
                                          {8, "oamPeeringRemotelyRejected"},
                                          {9, "operational"},
                                          {10, "nonOperHalfDuplex"},
                                          {}};
// Local OAM mode, writable as item 3 of kDot3Oam.
constexpr OptionEntry kOamMode[] = {{1, "passive"}, {2, "active"}, {}};
// The peer list adds unknown; the peer Mode column using it is read-only.
constexpr OptionEntry kOamPeerMode[] = {{1, "passive"}, {2, "active"}, {3, "unknown"}, {}};
// Drives the writable Loopback Status column of kDot3OamLoopback.
constexpr OptionEntry kOamLoopbackStatus[] = {{1, "noLoopback"},
                                              {2, "initiatingLoopback"},
                                              {3, "remoteLoopback"},
                                              {4, "terminatingLoopback"},
                                              {5, "localLoopback"},
                                              {6, "unknown"},
                                              {}};
// Used by the writable Loopback Ignore RX column.
constexpr OptionEntry kOamLoopbackIgnoreRx[] = {{1, "ignore"}, {2, "process"}, {}};
// Read-only event log Location column.
constexpr OptionEntry kOamEventLocation[] = {{1, "local"}, {2, "remote"}, {}};
// These lists are used only by the DOT3-OAM-MIB tables below.
const NxOptionList OamOperStatusOptions(kOamOperStatus, OptIntegerValues);
const NxOptionList OamModeOptions(kOamMode, OptIntegerValues);
const NxOptionList OamPeerModeOptions(kOamPeerMode, OptIntegerValues);
const NxOptionList OamLoopbackStatusOptions(kOamLoopbackStatus, OptIntegerValues);
const NxOptionList OamLoopbackIgnoreRxOptions(kOamLoopbackIgnoreRx, OptIntegerValues);
const NxOptionList OamEventLocationOptions(kOamEventLocation, OptIntegerValues);

// The IF Index entry carries a blank OID and is not accessible. It is the one key that KeyCount 1
// counts; the peer, loopback, statistics, event tables and kLocalLoopbackResult follow the same
// pattern.
constexpr VarDescriptor kDot3Oam[] = {
    {" ", "IF Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.158.1.1.1.1", "Admin State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.158.1.1.1.2", "Operation Status", SynInteger, AccReadOnly, &OamOperStatusOptions},
    {"1.3.6.1.2.1.158.1.1.1.3", "Mode", SynInteger, AccReadWrite, &OamModeOptions},
    {"1.3.6.1.2.1.158.1.1.1.4", "Max OAM PDU Size", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.158.1.1.1.5", "PDU Revision", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.158.1.1.1.6", "Functions Supported", SynOctetString, AccReadOnly},
    {},
};

// Every column is read-only, yet its screen shares the OAM CreateBinding with the main OAM table.
constexpr VarDescriptor kDot3OamPeer[] = {
    {" ", "IF Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.158.1.2.1.1", "MAC Address", SynMacAddress, AccReadOnly},
    {"1.3.6.1.2.1.158.1.2.1.2", "Vendor OUI", SynOctetString, AccReadOnly},
    {"1.3.6.1.2.1.158.1.2.1.4", "Mode", SynInteger, AccReadOnly, &OamPeerModeOptions},
    {"1.3.6.1.2.1.158.1.2.1.5", "Max OAM PDU Size", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.158.1.2.1.6", "PDU Revision", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.158.1.2.1.7", "Functions Supported", SynOctetString, AccReadOnly},
    {},
};

// Both columns are writable, so this is the table through which loopback is driven.
constexpr VarDescriptor kDot3OamLoopback[] = {
    {" ", "IF Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.158.1.3.1.1", "Loopback Status", SynInteger, AccReadWrite, &OamLoopbackStatusOptions},
    {"1.3.6.1.2.1.158.1.3.1.2", "Loopback Ignore RX", SynInteger, AccReadWrite, &OamLoopbackIgnoreRxOptions},
    {},
};

// Seventeen read-only counters, 1 to 17, follow the index.
constexpr VarDescriptor kDot3OamStatistics[] = {
    {" ", "IF Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.158.1.4.1.1", "Information TX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.2", "Information RX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.3", "Unique Event Notification TX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.4", "Unique Event Notification RX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.5", "Duplicate Event Notification TX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.6", "Duplicate Event Notification RX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.7", "Loopback Control TX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.8", "Loopback Control RX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.9", "Variable Request TX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.10", "Variable Request RX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.11", "Variable Response TX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.12", "Variable Response RX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.13", "Organization Specific TX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.14", "Organization Specific RX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.15", "Unsupported Codes TX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.16", "Unsupported Codes RX", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.158.1.4.1.17", "Frames Lost Due To OAM", SynCounter, AccReadOnly},
    {},
};

// Six switches use TruthValueOptions: the four Notification Enable columns (5, 8, 11, 14), plus
// Dying Gasp (15) and Critical Event (16). Item 12 counts in 100 ms units, as its label says.
// Items 2, 6, 9, 12 and 13 receive formats below.
constexpr VarDescriptor kDot3OamEventConfig[] = {
    {" ", "IF Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.158.1.5.1.1", "Error Symbol Period Window High", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.2", "Error Symbol Period Window Low", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.3", "Error Symbol Period Threshold High", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.4", "Error Symbol Period Threshold Low", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.5", "Error Symbol Period Event Notification Enable", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.6", "Error Frame Period Window", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.7", "Error Frame Period Threshold", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.8", "Error Frame Period Event Notification Enable", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.9", "Error Frame Window", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.10", "Error Frame Threshold", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.11", "Error Frame Event Notification Enable", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.12", "Error Frame Secs Summary Window(unit:100ms)", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.13", "Error Frame Secs Summary Threshold", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.158.1.5.1.14", "Error Frame Secs Event Notification Enable", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.15", "Dying Gasp Enable", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.16", "Critical Event Enable", SynInteger, AccReadWrite, &TruthValueOptions},
    {},
};

// Positions: 2 Error Symbol Period Window Low, 6 Error Frame Period Window, 9 Error Frame Window,
// 12 Error Frame Secs Summary Window, 13 Error Frame Secs Summary Threshold. Positions 2 and 9
// share one string; Window High (1) gets none.
constexpr ItemFormat kDot3OamEventConfigFormats[] = {
    {2, "%i{n1000x60000l5}"}, {6, "%i{n148810x100000000l9}"}, {9, "%i{n1000x60000l5}"},
    {12, "%i{n100x9000l4}"},  {13, "%i{n1x900l3}"},
};

// IF Index and Event Log Index are both not accessible, which gives KeyCount 2. Every other column
// is read-only.
constexpr VarDescriptor kDot3OamEventLog[] = {
    {" ", "IF Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.158.1.6.1.1", "Event Log Index", SynGauge, AccNotAccess},
    {"1.3.6.1.2.1.158.1.6.1.2", "Event Log Timestamp", SynTimeTicks, AccReadOnly},
    {"1.3.6.1.2.1.158.1.6.1.3", "Event Log OUI", SynOctetString, AccReadOnly},
    {"1.3.6.1.2.1.158.1.6.1.4", "Event Log Type", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.158.1.6.1.5", "Event Log Location", SynInteger, AccReadOnly, &OamEventLocationOptions},
    {"1.3.6.1.2.1.158.1.6.1.6", "Event Log Window High", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.158.1.6.1.7", "Event Log Window Low", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.158.1.6.1.8", "Event Log  Threshold High", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.158.1.6.1.9", "Event Log Threshold Low", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.158.1.6.1.12", "Event Log Event Total", SynGauge, AccReadOnly},
    {},
};

// ---- Loop Detection Management -------------------------------------------------

constexpr OptionEntry kLoopDetectionMode[] = {{1, "port-based"}, {2, "vlan-based"}, {}};
// Trap choice for the writable Trap Mode scalar (item 4 of the control group).
constexpr OptionEntry kLoopTrapMode[] = {
    {1, "none"}, {2, "loop-detected"}, {3, "loop-cleared"}, {4, "both"}, {}};
// Read-only per-port loop status.
constexpr OptionEntry kLoopStatus[] = {{1, "normal"}, {2, "loop"}, {3, "error"}, {4, "none"}, {}};
const NxOptionList LoopDetectionModeOptions(kLoopDetectionMode, OptIntegerValues);
const NxOptionList LoopTrapModeOptions(kLoopTrapMode, OptIntegerValues);
const NxOptionList LoopStatusOptions(kLoopStatus, OptIntegerValues);

// Five writable scalars with no index entry. Interval (item 1) and Recover Time (item 2) get
// formats.
constexpr VarDescriptor kLoopDetectionControl[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.18.1.1", "Admin State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.18.1.2", "Interval", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.18.1.3", "Recover Time", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.18.1.4", "Detection Mode", SynInteger, AccReadWrite,
     &LoopDetectionModeOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.18.1.5", "Trap Mode", SynInteger, AccReadWrite, &LoopTrapModeOptions},
    {},
};

// Interval and Recover Time take the identical format string.
constexpr ItemFormat kLoopDetectionControlFormats[] = {{1, "%i{n1x32767l5}"}, {2, "%i{n1x32767l5}"}};

// Only Port State is writable; the loop VLAN and loop status are reported by the switch.
constexpr VarDescriptor kLoopDetectionPort[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.18.2.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.18.2.1.1.2", "Port State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.18.2.1.1.3", "Port Loop VLAN", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.18.2.1.1.4", "Port Loop Status", SynInteger, AccReadOnly,
     &LoopStatusOptions},
    {},
};

// ---- Local Loopback Management ---------------------------------------------------

constexpr OptionEntry kLoopbackMethod[] = {{1, "internal"}, {2, "external"}, {}};
// Mode list for item 2 of the config table.
constexpr OptionEntry kLoopbackMode[] = {{1, "mac"}, {2, "phy"}, {}};
// Read-only status of the result table.
constexpr OptionEntry kLoopbackResult[] = {{1, "none"}, {2, "testing"}, {3, "pass"}, {4, "fail"}, {}};
const NxOptionList LoopbackMethodOptions(kLoopbackMethod, OptIntegerValues);
const NxOptionList LoopbackModeOptions(kLoopbackMode, OptIntegerValues);
const NxOptionList LoopbackResultOptions(kLoopbackResult, OptIntegerValues);

// These must match the positions in kLocalLoopbackConfig (0 Port, 1 Method, 2 Mode, 3 State).
// Reordering that array without updating them makes the hook grey out the wrong controls.
constexpr int kLoopbackMethodItem = 1;
constexpr int kLoopbackModeItem = 2;
constexpr int kLoopbackStateItem = 3;

// The Adjust hook of this screen ties State (item 3) to Method and Mode (items 1 and 2).
constexpr VarDescriptor kLocalLoopbackConfig[] = {
    {"1.3.6.1.4.1.32473.12.67.3.1.1.1", "Local Loopback Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.67.3.1.1.2", "Local Loopback Method", SynInteger, AccReadWrite,
     &LoopbackMethodOptions},
    {"1.3.6.1.4.1.32473.12.67.3.1.1.3", "Local Loopback Mode", SynInteger, AccReadWrite,
     &LoopbackModeOptions},
    {"1.3.6.1.4.1.32473.12.67.3.1.1.4", "Local Loopback State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// The index has a blank OID here, unlike the config table. The result has four TX/RX counter pairs
// for the sizes in their labels, and one status read through LoopbackResultOptions.
constexpr VarDescriptor kLocalLoopbackResult[] = {
    {" ", "Local Loopback Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.67.3.2.1.1", "Local Loopback 64 TX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.67.3.2.1.2", "Local Loopback 64 RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.67.3.2.1.3", "Local Loopback 512 TX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.67.3.2.1.4", "Local Loopback 512 RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.67.3.2.1.5", "Local Loopback 1024 TX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.67.3.2.1.6", "Local Loopback 1024 RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.67.3.2.1.7", "Local Loopback 1536 TX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.67.3.2.1.8", "Local Loopback 1536 RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.67.3.2.1.9", "Local Loopback Status", SynInteger, AccReadOnly,
     &LoopbackResultOptions},
    {},
};

// Installed as the Adjust hook of LocalLoopbackConfigScreen; the form argument is not used. It
// finds the State control on the panel's edits and connects its combo index changes to
// LocalLoopbackStateChanged. It silently does nothing if any piece is missing.
void AdjustLocalLoopbackConfig(TConfigForm*, TSNMPEditorPanel* panel) {
    // A null panel is tolerated and ends the hook.
    TEditsPanel* edits = panel ? panel->Edits : nullptr;
    // Item 3 must exist. With three items (positions 0 to 2), size 3 is at most kLoopbackStateItem
    // and the hook returns.
    if (!edits || int(edits->Items.size()) <= kLoopbackStateItem)
        return;
    // qobject_cast yields null for any control that is not a QComboBox, and then nothing is
    // connected.
    auto* state = qobject_cast<QComboBox*>(edits->Items[kLoopbackStateItem].Control);
    if (!state)
        return;
    // Passing edits as the context object makes Qt drop the connection when edits is destroyed, so
    // the captured pointer is not called after that. Only later changes arrive here; the value
    // shown when the screen opens is not applied.
    QObject::connect(state, &QComboBox::currentIndexChanged, edits,
                     [edits](int selected) { LocalLoopbackStateChanged(edits, selected); });
}

// ---- BPDU Tunnel Management --------------------------------------------------------

constexpr OptionEntry kBpduTunnelPortType[] = {{1, "none"}, {2, "uni"}, {3, "nni"}, {}};
// Used by the writable Port Type column of the BPDU tunnel table.
const NxOptionList BpduTunnelPortTypeOptions(kBpduTunnelPortType, OptIntegerValues);

// A single writable state with no index.
constexpr VarDescriptor kBpduTunnelControl[] = {
    {"1.3.6.1.4.1.32473.12.60.1.1", "BPDU Tunnel State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

// Two read-only MAC addresses that the switch reports.
constexpr VarDescriptor kBpduTunnelInformation[] = {
    {"1.3.6.1.4.1.32473.12.60.2.1", "BPDU Tunnel STP Multicast Address", SynMacAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.60.2.2", "BPDU Tunnel GVRP Multicast Address", SynMacAddress, AccReadOnly},
    {},
};

// Item 0 is the not-accessible port key; type, STP and GVRP states are writable.
constexpr VarDescriptor kBpduTunnelTable[] = {
    {"1.3.6.1.4.1.32473.12.60.3.1.1.1", "BPDU Tunnel Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.60.3.1.1.2", "BPDU Tunnel Port Type", SynInteger, AccReadWrite,
     &BpduTunnelPortTypeOptions},
    {"1.3.6.1.4.1.32473.12.60.3.1.1.3", "BPDU Tunnel STP State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.60.3.1.1.4", "BPDU Tunnel GVRP State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

constexpr ScreenSize kTall{450, true, false};

} // namespace

// Takes the State combo's index, not an option value. Index 1, the second entry of the state's
// option list, counts as off. For example, selected 1 disables the Method and Mode controls and
// clears and disables their check boxes. Selected 0 re-enables both controls and check boxes but
// does not re-check them.
void LocalLoopbackStateChanged(TEditsPanel* edits, int selected) {
    // Needs items 1 and 2, so fewer than three items returns early. The check repeats here because
    // the function is reachable on its own, not only through the hook.
    if (!edits || int(edits->Items.size()) <= kLoopbackModeItem)
        return;
    // Method and mode mean nothing to a port whose loopback is off.
    const bool off = selected == 1;
    // Only Method and Mode are touched; the port key and State itself are left alone.
    for (int i : {kLoopbackMethodItem, kLoopbackModeItem}) {
        UISnmpVar& ui = edits->Items[size_t(i)];
        // The value control follows the state: editable when not off, greyed out when off.
        ui.Control->setEnabled(!off);
        // Unchecking comes before the box is disabled, so no greyed-out item stays selected.
        if (off)
            ui.CheckBox->setChecked(false);
        // When the state turns back on, the box becomes clickable again but stays unchecked.
        ui.CheckBox->setEnabled(!off);
    }
    // Runs once, after both items are updated, so the panel sees the final check states.
    edits->CheckBoxClick();
}

// Kind SVT_SV, as for every screen here whose descriptor array has no index entry; none of them
// set KeyCount.
const GenericScreenSpec PacketStormControlScreen{
    .Title = "Packet Storm Control:",
    .Descriptors = kPacketStormControl,
    .Kind = SVT_SV,
};

// Keyed on the port index (KeyCount 1) and drawn at the shared kTall height.
const GenericScreenSpec PacketStormControlTableScreen{
    .Title = "Packet Storm Control Table: ",
    .Descriptors = kPacketStormControlTable,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Display of the two rule counters; its title repeats the CPU filter global screen's title.
const GenericScreenSpec AclGlobalSettingsScreen{
    .Title = "Global Settings: ",
    .Descriptors = kAclGlobalSettings,
    .Kind = SVT_SV,
};

// Shows only the Delete All State item.
const GenericScreenSpec AclDeleteAllMaskScreen{
    .Title = "ACL Delete All Mask : ",
    .Descriptors = kAclDeleteAllMask,
    .Kind = SVT_SV,
};

// Shows the one meter-in-use count.
const GenericScreenSpec AclFlowMeterInformationScreen{
    .Title = "ACL Flow Meter Information: ",
    .Descriptors = kAclFlowMeterInformation,
    .Kind = SVT_SV,
};

// Both Add and Delete point at item 28, Meter Row Status, with the texts createAndGo and destroy.
// KeyCount 2 covers the profile and access IDs. This long table does not set Height.
const GenericScreenSpec AclFlowMeterTableScreen{
    .Title = "ACL Flow Meter Table: ",
    .Descriptors = kAclFlowMeterTable,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 28,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 28,
    .DeleteStatusText = "destroy",
};

// Same title as the ACL global screen, over the CPU filtering state.
const GenericScreenSpec CpuFilterGlobalSettingsScreen{
    .Title = "Global Settings: ",
    .Descriptors = kCpuFilterGlobalSettings,
    .Kind = SVT_SV,
};

// Counterpart of the ACL delete-all screen for CPU masks.
const GenericScreenSpec CpuAclDeleteAllMaskScreen{
    .Title = "CPU ACL Delete All Mask : ",
    .Descriptors = kCpuAclDeleteAllMask,
    .Kind = SVT_SV,
};

// Add and Delete use item 7, Row Status. The edit button is set to HiddenNoDoubleClick, as on all
// four CPU mask screens. Formats come from kCpuFilterEthernetMaskFormats.
const GenericScreenSpec CpuFilterEthernetMaskScreen{
    .Title = "Ethernet Mask (CPU Interface Filtering): ",
    .Descriptors = kCpuFilterEthernetMask,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 7,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 7,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
    .ItemFormats = kCpuFilterEthernetMaskFormats,
    .Height = kTall,
};

// Add and Delete target item 18, the last entry before the closing empty entry.
const GenericScreenSpec CpuFilterIpMaskScreen{
    .Title = "IP Mask (CPU Interface Filtering): ",
    .Descriptors = kCpuFilterIpMask,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 18,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 18,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
    .ItemFormats = kCpuFilterIpMaskFormats,
    .Height = kTall,
};

// Row Status is item 6, after the five offset masks.
const GenericScreenSpec CpuFilterPacketContentMaskScreen{
    .Title = "Packet Content Mask (CPU Interface Filtering): ",
    .Descriptors = kCpuFilterPacketContentMask,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 6,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 6,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
    .ItemFormats = kCpuFilterPacketContentMaskFormats,
    .Height = kTall,
};

// Row Status is also item 6 here, after the two IPv6 masks.
const GenericScreenSpec CpuFilterIpv6MaskScreen{
    .Title = "IPv6 Mask (CPU Interface Filtering): ",
    .Descriptors = kCpuFilterIpv6Mask,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 6,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 6,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
    .ItemFormats = kCpuFilterIpv6MaskFormats,
    .Height = kTall,
};

// KeyCount 2 matches the profile and access ID keys; only the range name is writable.
const GenericScreenSpec TimeRangeAclTableScreen{
    .Title = "Time Range ACL Table: ",
    .Descriptors = kTimeRangeAcl,
    .Kind = MVT_UMV,
    .KeyCount = 2,
};

// Same shape as the ACL time-range screen, over the CPU ACL table.
const GenericScreenSpec TimeRangeCpuAclTableScreen{
    .Title = "Time Range CPU ACL Table: ",
    .Descriptors = kTimeRangeCpuAcl,
    .Kind = MVT_UMV,
    .KeyCount = 2,
};

// Kind MVT_FMV, as on the port list, peer, statistics and event log screens.
const GenericScreenSpec AggregatorTableScreen{
    .Title = "Aggregator Table: ",
    .Descriptors = kAggregator,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// Shares the aggregator index key and draws at kTall.
const GenericScreenSpec AggregatorPortListScreen{
    .Title = "Aggregator Port List: ",
    .Descriptors = kAggregatorPortList,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Uses NewRequest2EditsForOAM::Create as its CreateBinding; only this screen and the peer screen
// set one.
const GenericScreenSpec Dot3OamTableScreen{
    .Title = "Dot3 OAM Table: ",
    .Descriptors = kDot3Oam,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .CreateBinding = &NewRequest2EditsForOAM::Create,
    .Height = kTall,
};

// The peer table binds through the same OAM factory, although all its columns are read-only.
const GenericScreenSpec Dot3OamPeerTableScreen{
    .Title = "Dot3 OAM Peer Table: ",
    .Descriptors = kDot3OamPeer,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .CreateBinding = &NewRequest2EditsForOAM::Create,
    .Height = kTall,
};

// No CreateBinding, unlike the two screens above.
const GenericScreenSpec Dot3OamLoopbackTableScreen{
    .Title = "Dot3 OAM Loopback Table: ",
    .Descriptors = kDot3OamLoopback,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Lists the 17 read-only counters per interface.
const GenericScreenSpec Dot3OamStatisticsTableScreen{
    .Title = "Dot3 OAM Statistics Table: ",
    .Descriptors = kDot3OamStatistics,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kTall,
};

// A span over kDot3OamEventConfig, holding 18 entries counting the closing empty one. It is
// visible outside this file's anonymous namespace.
const std::span<const VarDescriptor> Dot3OamEventConfigTable(kDot3OamEventConfig);

// The only OAM screen with ItemFormats, which come from kDot3OamEventConfigFormats.
const GenericScreenSpec Dot3OamEventConfigScreen{
    .Title = "Dot3 OAM Event Configuration Table: ",
    .Descriptors = kDot3OamEventConfig,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .ItemFormats = kDot3OamEventConfigFormats,
    .Height = kTall,
};

// KeyCount 2: interface and event log index.
const GenericScreenSpec Dot3OamEventLogTableScreen{
    .Title = "Dot3 OAM Event Log Table: ",
    .Descriptors = kDot3OamEventLog,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .Height = kTall,
};

// Applies the Interval and Recover Time formats to the scalar group.
const GenericScreenSpec LoopDetectionControlScreen{
    .Title = "Loop Detection Control: ",
    .Descriptors = kLoopDetectionControl,
    .Kind = SVT_SV,
    .ItemFormats = kLoopDetectionControlFormats,
};

// Per-port loop detection keyed on the port index.
const GenericScreenSpec LoopDetectionPortScreen{
    .Title = "Loop Detection Port Management : ",
    .Descriptors = kLoopDetectionPort,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// The Adjust hook connects State to the Method/Mode greying done in LocalLoopbackStateChanged.
const GenericScreenSpec LocalLoopbackConfigScreen{
    .Title = "Local Loopback Configure Table: ",
    .Descriptors = kLocalLoopbackConfig,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
    .Adjust = &AdjustLocalLoopbackConfig,
};

// Read-only results keyed on the port, with no Adjust hook.
const GenericScreenSpec LocalLoopbackResultScreen{
    .Title = "Local Loopback Result Table: ",
    .Descriptors = kLocalLoopbackResult,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Shows the single tunnel state.
const GenericScreenSpec BpduTunnelControlScreen{
    .Title = "BPDU Tunnel Control: ",
    .Descriptors = kBpduTunnelControl,
    .Kind = SVT_SV,
};

// Shows the two read-only tunnel multicast addresses.
const GenericScreenSpec BpduTunnelInformationScreen{
    .Title = "BPDU Tunnel Information: ",
    .Descriptors = kBpduTunnelInformation,
    .Kind = SVT_SV,
};

// Per-port tunnel settings keyed on the port index, drawn at kTall.
const GenericScreenSpec BpduTunnelTableScreen{
    .Title = "BPDU Tunnel Table: ",
    .Descriptors = kBpduTunnelTable,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};
