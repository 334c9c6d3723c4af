/*
 * Declares, as constant data, the LLDP management screens. Each GenericScreenSpec at the end pairs
 * a title and a screen kind with a VarDescriptor array listing the SNMP variables shown, with
 * their syntax, access and, for enumerated integers, an NxOptionList of display texts. Descriptor
 * and option arrays end with an empty entry. Descriptors whose OID is a single space are index
 * parts that have no OID of their own in this file. KeyCount counts the leading key descriptors of
 * a table, and two screens add ItemFormat entries addressed by descriptor position.
 */
#include "app/catalogue/Layer2LldpTables.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "snmp/VarDescriptor.h"

namespace {

// AddressFamilyNumbers (IANA), the management address subtypes.
constexpr OptionEntry kAddressFamily[] = {{0, "other"},
                                          {1, "ipV4"},
                                          {2, "ipV6"},
                                          {3, "nsap"},
                                          {4, "hdlc"},
                                          {5, "bbn1822"},
                                          {6, "all802"},
                                          {7, "e163"},
                                          {8, "e164"},
                                          {9, "f69"},
                                          {10, "x121"},
                                          {11, "ipx"},
                                          {12, "appleTalk"},
                                          {13, "decnetIV"},
                                          {14, "banyanVines"},
                                          {15, "e164withNsap"},
                                          {16, "dns"},
                                          {17, "distinguishedName"},
                                          {18, "asNumber"},
                                          {19, "xtpOverIpv4"},
                                          {20, "xtpOverIpv6"},
                                          {21, "xtpNativeModeXTP"},
                                          {22, "fibreChannelWWPN"},
                                          {23, "fibreChannelWWNN"},
                                          {24, "gwid"},
                                          {25, "afi"},
                                          {65535, "reserved"},
                                          {}};
// Interface subtype values of a management address, shared by the local and remote management
// address tables; like the other option tables it ends with an empty entry.
constexpr OptionEntry kManAddrIfSubtype[] = {{1, "unknown"}, {2, "ifIndex"}, {3, "systemPortNumber"}, {}};
// Port class values used by the Power Port Class column of both the local and the remote Dot3
// power tables.
constexpr OptionEntry kPowerPortClass[] = {{1, "pClassPSE"}, {2, "pClassPD"}, {}};
// These lists wrap the tables above with OptIntegerValues. The constexpr descriptors below hold
// their addresses, which is valid because both the lists and the descriptors have static storage
// and live for the whole program.
const NxOptionList AddressFamilyOptions(kAddressFamily, OptIntegerValues);
// Shared by kLocalManAddr and kRemoteManAddr for their If Subtype columns.
const NxOptionList ManAddrIfSubtypeOptions(kManAddrIfSubtype, OptIntegerValues);
// Shared by kDot3LocalPower and kDot3RemotePower for their Power Port Class columns.
const NxOptionList PowerPortClassOptions(kPowerPortClass, OptIntegerValues);

// ---- Configuration ---------------------------------------------------------------

constexpr VarDescriptor kBasicConfiguration[] = {
    {"1.0.8802.1.1.2.1.1.1", "Message TX Interval", SynInteger, AccReadWrite},
    {"1.0.8802.1.1.2.1.1.2", "Message TX Hold Multiplier", SynInteger, AccReadWrite},
    {"1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", SynInteger, AccReadWrite},
    {"1.0.8802.1.1.2.1.1.4", "TX Delay", SynInteger, AccReadWrite},
    {"1.0.8802.1.1.2.1.1.5", "Notification Interval", SynInteger, AccReadWrite},
    {},
};

// The first number of each entry is a position in kBasicConfiguration. Entries 0 to 4 cover
// Message TX Interval through Notification Interval in order, so inserting or reordering a
// descriptor means moving these indexes with it. The format strings are used as they stand.
constexpr ItemFormat kBasicConfigurationFormats[] = {
    {0, "%i{n5x32768l5}"}, {1, "%i{n2x10l2}"}, {2, "%i{n1x10l2}"}, {3, "%i{n1x8192l4}"}, {4, "%i{n5x3600l4}"},
};

// The subtype key is typed as a number, so it has no option texts here.
constexpr VarDescriptor kAddressConfiguration[] = {
    {" ", "Management Address Subtype", SynInteger, AccNotAccess},
    {" ", "Management Address", SynOctetString, AccNotAccess},
    {"1.0.8802.1.1.2.1.1.7.1.1", "Config Management Address Ports TX Enable", SynBitList, AccReadWrite},
    {},
};

// Only position 0, the Management Address Subtype key, has a format; the address key and the
// read-write port list are shown without one.
constexpr ItemFormat kAddressConfigurationFormats[] = {{0, "%i{n0x512l3}"}};

// ---- LLDP Statistics ---------------------------------------------------------------

constexpr VarDescriptor kStatisticsInformation[] = {
    {"1.0.8802.1.1.2.1.2.1", "Statistics Remote Tables Last Change Time", SynTimeTicks, AccReadOnly},
    {"1.0.8802.1.1.2.1.2.2", "Statistics Remote Tables Inserts", SynGauge, AccReadOnly},
    {"1.0.8802.1.1.2.1.2.3", "Statistics Remote Tables Deletes", SynGauge, AccReadOnly},
    {"1.0.8802.1.1.2.1.2.4", "Statistics Remote Tables Drops", SynGauge, AccReadOnly},
    {"1.0.8802.1.1.2.1.2.5", "Statistics Remote Tables Ageouts", SynGauge, AccReadOnly},
    {},
};

// The port number at position 0 is the single key, matching KeyCount 1 in LldpTxPortTableScreen.
// The one data column is typed as a Counter.
constexpr VarDescriptor kTxPort[] = {
    {"1.0.8802.1.1.2.1.2.6.1.1", "Statistics TX Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.2.6.1.2", "Statistics TX Port Total Frames", SynCounter, AccReadOnly},
    {},
};

// Keyed by port number like the TX table. Six data columns follow: five are Counters, while the
// ageouts total is typed as a Gauge.
constexpr VarDescriptor kRxPort[] = {
    {"1.0.8802.1.1.2.1.2.7.1.1", "Statistics RX Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.2.7.1.2", "Statistics RX Port Frames Discarded Total", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.2.1.2.7.1.3", "Statistics RX Port Frames Errors", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.2.1.2.7.1.4", "Statistics RX Port Frames Total", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.2.1.2.7.1.5", "Statistics RX Port TLVs Discarded Total", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.2.1.2.7.1.6", "Statistics RX Port TLVs Unrecognized Total", SynCounter, AccReadOnly},
    {"1.0.8802.1.1.2.1.2.7.1.7", "Statistics RX Port Ageouts Total", SynGauge, AccReadOnly},
    {},
};

// ---- Local System Data -------------------------------------------------------------

constexpr VarDescriptor kLocalPort[] = {
    {"1.0.8802.1.1.2.1.3.7.1.1", "Local Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.3.7.1.2", "Local Port ID Subtype", SynInteger, AccReadOnly, &PortIdSubtypeOptions},
    {"1.0.8802.1.1.2.1.3.7.1.3", "Local Port ID", SynOctetString, AccReadOnly},
    {"1.0.8802.1.1.2.1.3.7.1.4", "Local Port Description", SynDisplayString, AccReadOnly},
    {},
};

// Both key columns, subtype and address, have their own OIDs and are not accessible, so KeyCount 2
// in LldpLocalManAddrTableScreen covers exactly them. Unlike the numeric subtype key of
// kAddressConfiguration, this subtype key takes its display texts from AddressFamilyOptions.
constexpr VarDescriptor kLocalManAddr[] = {
    {"1.0.8802.1.1.2.1.3.8.1.1", "Local Management Address Subtype", SynInteger, AccNotAccess,
     &AddressFamilyOptions},
    {"1.0.8802.1.1.2.1.3.8.1.2", "Local Management Address", SynOctetString, AccNotAccess},
    {"1.0.8802.1.1.2.1.3.8.1.3", "Local Management Address Length", SynInteger, AccReadOnly},
    {"1.0.8802.1.1.2.1.3.8.1.4", "Local Management Address If Subtype", SynInteger, AccReadOnly,
     &ManAddrIfSubtypeOptions},
    {"1.0.8802.1.1.2.1.3.8.1.5", "Local Management Address If ID", SynInteger, AccReadOnly},
    {"1.0.8802.1.1.2.1.3.8.1.6", "Local Management Address OID", SynObjectId, AccReadOnly},
    {},
};

// ---- Remote System Data ------------------------------------------------------------

constexpr VarDescriptor kRemoteManAddr[] = {
    {" ", "Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "Local Port Number", SynInteger, AccNotAccess},
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.4.2.1.1", "Remote Management Address Subtype", SynInteger, AccNotAccess,
     &AddressFamilyOptions},
    {"1.0.8802.1.1.2.1.4.2.1.2", "Remote Management Address", SynOctetString, AccNotAccess},
    {"1.0.8802.1.1.2.1.4.2.1.3", "Remote Management Address If Subtype", SynInteger, AccReadOnly,
     &ManAddrIfSubtypeOptions},
    {"1.0.8802.1.1.2.1.4.2.1.4", "Remote Management Address If ID", SynInteger, AccReadOnly},
    {"1.0.8802.1.1.2.1.4.2.1.5", "Remote Management Address OID", SynObjectId, AccReadOnly},
    {},
};

// Four leading not-accessible descriptors form the key: the three remote index parts, then the TLV
// type. Only the TLV information is readable, as an OctetString.
constexpr VarDescriptor kRemoteUnknownTlv[] = {
    {" ", "Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "Local Port Number", SynInteger, AccNotAccess},
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.4.3.1.1", "Remote Unknown TLV Type", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.4.3.1.2", "Remote Unknown TLV Information", SynOctetString, AccReadOnly},
    {},
};

// The information index is the sixth index part of the table but not one of
// the screen's five keys: it is never requested and stays empty.
constexpr VarDescriptor kRemoteOrgInfo[] = {
    {" ", "Remote TimeMark", SynTimeTicks, AccNotAccess},
    {" ", "Remote Local Port Number", SynInteger, AccNotAccess},
    {" ", "Remote Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.4.4.1.1", "Remote Organization Information OUI", SynOctetString, AccNotAccess},
    {"1.0.8802.1.1.2.1.4.4.1.2", "Remote Organization Information Subtype", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.4.4.1.3", "Remote Organization Information Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.4.4.1.4", "Remote Organization Information", SynOctetString, AccReadOnly},
    {},
};

// ---- LLDP-Dot1 (LLDP-EXT-DOT1-MIB) -------------------------------------------------

constexpr VarDescriptor kDot1PortVlan[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.1.1.1.1", "Port VLAN TX Enabled", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {},
};

// Local Dot1 tables are keyed by a port number that has no OID in this file, which the
// single-space OID marks.
constexpr VarDescriptor kDot1LocalData[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.1.1.1", "Port VLAN ID", SynInteger, AccReadOnly},
    {},
};

// Port number and VLAN ID together identify a row, so KeyCount is 2. For example, port 4 carrying
// VLANs 10 and 20 is two separate key pairs, (4,10) and (4,20).
constexpr VarDescriptor kDot1LocalVlanName[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.1", "VLAN ID", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.2", "VLAN Name", SynDisplayString, AccReadOnly},
    {},
};

// Key is port plus protocol VLAN ID. The Supported and Enabled flags both display through
// TruthValueOptions.
constexpr VarDescriptor kDot1LocalProtoVlan[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.1", "Protocol VLAN ID", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.2", "Protocol VLAN Supported", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.3", "Protocol VLAN Enabled", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {},
};

// Port and protocol index form the key. Protocol ID is an OctetString shown without option texts.
constexpr VarDescriptor kDot1LocalProtocol[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.1", "Protocol Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.2", "Protocol ID", SynOctetString, AccReadOnly},
    {},
};

// Remote Dot1 tables begin with the same three index parts as the remote LLDP tables: time mark,
// local port number and remote index. Here those three are the whole key.
constexpr VarDescriptor kDot1RemoteData[] = {
    {" ", "Remote Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "Remote Local Port Number", SynInteger, AccNotAccess},
    {" ", "Remote Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.1.1.1", "Remote Port VLAN ID", SynInteger, AccReadOnly},
    {},
};

// The VLAN ID adds a fourth key after the three remote index parts, giving KeyCount 4 in the
// matching screen spec.
constexpr VarDescriptor kDot1RemoteVlanName[] = {
    {" ", "Remote Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "Remote Local Port Number", SynInteger, AccNotAccess},
    {" ", "Remote Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.1", "Remote VLAN ID", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.2", "Remote VLAN Name", SynDisplayString, AccReadOnly},
    {},
};

// Same columns as kDot1LocalProtoVlan. The three remote index parts sit in front of the protocol
// VLAN ID, so there are four keys instead of two.
constexpr VarDescriptor kDot1RemoteProtoVlan[] = {
    {" ", "Remote Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "Remote Local Port Number", SynInteger, AccNotAccess},
    {" ", "Remote Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.1", "Remote Protocol VLAN ID", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.2", "Remote Protocol VLAN Supported", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.3", "Remote Protocol VLAN Enabled", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {},
};

// Same columns as kDot1LocalProtocol behind the three remote index parts. The protocol index
// becomes the fourth key.
constexpr VarDescriptor kDot1RemoteProtocol[] = {
    {" ", "Remote Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "Remote Local Port Number", SynInteger, AccNotAccess},
    {" ", "Remote Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.1", "Remote Protocol Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.2", "Remote Protocol ID", SynOctetString, AccReadOnly},
    {},
};

// ---- LLDP-Dot3 (LLDP-EXT-DOT3-MIB) -------------------------------------------------

constexpr VarDescriptor kDot3LocalPort[] = {
    {" ", "Local Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.1", "Port Auto-negotiation Supported", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.2", "Port Auto-negotiation Enabled", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.3", "Port Auto-negotiation Advertised Capability", SynOctetString,
     AccReadOnly},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.4", "Port Operational MAU Type", SynInteger, AccReadOnly},
    {},
};

// Keyed only by the local port. The class column reads texts from PowerPortClassOptions, and the
// MDI and pair flags use TruthValueOptions. Power Pairs and Power Class stay plain numbers.
constexpr VarDescriptor kDot3LocalPower[] = {
    {" ", "Loccal Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.1", "Power Port Class", SynInteger, AccReadOnly,
     &PowerPortClassOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.2", "Power MDI Supported", SynInteger, AccReadOnly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.3", "Power MDI Enabled", SynInteger, AccReadOnly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.4", "Power Pair Controlable", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.5", "Power Pairs", SynInteger, AccReadOnly},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.6", "Power Class", SynInteger, AccReadOnly},
    {},
};

// One port key and a single readable integer column.
constexpr VarDescriptor kDot3LocalMaxFrameSize[] = {
    {" ", "LLDP Local Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.4623.1.2.4.1.1", "MaxFrameSize", SynInteger, AccReadOnly},
    {},
};

// The same four data columns as kDot3LocalPort, placed under the remote OID branch and keyed by
// the three remote index parts instead of a port number.
constexpr VarDescriptor kDot3RemotePort[] = {
    {" ", "Remote TimeMark", SynTimeTicks, AccNotAccess},
    {" ", "Remote Local Port Number", SynInteger, AccNotAccess},
    {" ", "Remote Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.1", "Port Auto-negotiation Supported", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.2", "Port Auto-negotiation Enabled", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.3", "Port Auto-negotiation Advertised Capability", SynOctetString,
     AccReadOnly},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.4", "Port Operational MAU Type", SynInteger, AccReadOnly},
    {},
};

// After the keys, the data columns match kDot3LocalPower one for one, including which option lists
// they use. Only the key part and the OID branch differ.
constexpr VarDescriptor kDot3RemotePower[] = {
    {" ", "Remote Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "Remote Local Port Number", SynInteger, AccNotAccess},
    {" ", "Remote Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.1", "Power Port Class", SynInteger, AccReadOnly,
     &PowerPortClassOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.2", "Power MDI Supported", SynInteger, AccReadOnly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.3", "Power MDI Enabled", SynInteger, AccReadOnly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.4", "Power Pair Controlable", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.5", "Power Pairs", SynInteger, AccReadOnly},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.6", "Power Class", SynInteger, AccReadOnly},
    {},
};

// Link aggregation status is an OctetString with no option texts, and the aggregated port ID is a
// plain integer.
constexpr VarDescriptor kDot3RemoteLinkAgg[] = {
    {" ", "Remote Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "Remote Local Port Number", SynInteger, AccNotAccess},
    {" ", "Remote Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.1", "Link Aggregation Status", SynOctetString, AccReadOnly},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.2", "Link Aggregation Port ID", SynInteger, AccReadOnly},
    {},
};

// Three remote keys followed by one readable integer column.
constexpr VarDescriptor kDot3RemoteMaxFrameSize[] = {
    {" ", "Remote Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "Remote Local Port Number", SynInteger, AccNotAccess},
    {" ", "Remote Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.4623.1.3.4.1.1", "Remote Max Frame Size", SynInteger, AccReadOnly},
    {},
};

} // namespace

// Scalar screen with no KeyCount. Its five read-write descriptors are formatted through
// kBasicConfigurationFormats by position.
const GenericScreenSpec LldpBasicConfigurationScreen{
    .Title = "LLDP Basic Configuration: ",
    .Descriptors = kBasicConfiguration,
    .Kind = SVT_SV,
    .ItemFormats = kBasicConfigurationFormats,
};

// This screen and the port VLAN screen are the two that use the MVT_UMV kind; each of their tables
// holds a read-write column. KeyCount 2 covers the subtype and address keys.
const GenericScreenSpec LldpAddressConfigurationScreen{
    .Title = "Address Configuration: ",
    .Descriptors = kAddressConfiguration,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .ItemFormats = kAddressConfigurationFormats,
};

// Scalar screen with read-only Gauge and TimeTicks values and no item formats.
const GenericScreenSpec LldpStatisticsInformationScreen{
    .Title = "Statistics Information  : ",
    .Descriptors = kStatisticsInformation,
    .Kind = SVT_SV,
};

// KeyCount 1 selects the port number descriptor at position 0 as the key.
const GenericScreenSpec LldpTxPortTableScreen{
    .Title = "TX Port Table:  : ",
    .Descriptors = kTxPort,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// Same layout as the TX port screen: one port key, then read-only totals.
const GenericScreenSpec LldpRxPortTableScreen{
    .Title = "RX Port Table  : ",
    .Descriptors = kRxPort,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// Keyed by port number. The ID subtype column displays texts from PortIdSubtypeOptions.
const GenericScreenSpec LldpLocalPortTableScreen{
    .Title = "Port Table : ",
    .Descriptors = kLocalPort,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// A row key is an address subtype plus the address octets. For example, subtype value 1 is
// displayed as ipV4 through AddressFamilyOptions.
const GenericScreenSpec LldpLocalManAddrTableScreen{
    .Title = "Management Address Table : ",
    .Descriptors = kLocalManAddr,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// KeyCount 5 spans all five leading descriptors: time mark, local port, index, address subtype and
// address. The If Subtype, If ID and OID columns follow as data.
const GenericScreenSpec LldpRemoteManAddrTableScreen{
    .Title = "Management Address Table : ",
    .Descriptors = kRemoteManAddr,
    .Kind = MVT_FMV,
    .KeyCount = 5,
};

// KeyCount 4 ends at the TLV type, leaving the information column as the only data.
const GenericScreenSpec LldpRemoteUnknownTlvTableScreen{
    .Title = "Remote Unkown TLV Table : ",
    .Descriptors = kRemoteUnknownTlv,
    .Kind = MVT_FMV,
    .KeyCount = 4,
};

// With KeyCount 5, the keys are the three remote index parts, the OUI and the subtype. Descriptor
// position 5 falls between the keys and the readable data at position 6.
const GenericScreenSpec LldpRemoteOrgInfoTableScreen{
    .Title = "Remote Organization Information : ",
    .Descriptors = kRemoteOrgInfo,
    .Kind = MVT_FMV,
    .KeyCount = 5,
};

// Its single key is the port. It shares the MVT_UMV kind with the address configuration screen,
// and its table holds the read-write Port VLAN TX Enabled column.
const GenericScreenSpec LldpDot1PortVlanTableScreen{
    .Title = "Port VLAN Table: ",
    .Descriptors = kDot1PortVlan,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// One port key and a single VLAN ID column.
const GenericScreenSpec LldpDot1LocalDataTableScreen{
    .Title = "Local Data Table:  : ",
    .Descriptors = kDot1LocalData,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// Port number and VLAN ID are the two keys.
const GenericScreenSpec LldpDot1LocalVlanNameTableScreen{
    .Title = "Local VLAN Name Table : ",
    .Descriptors = kDot1LocalVlanName,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// Port number and protocol VLAN ID are the two keys.
const GenericScreenSpec LldpDot1LocalProtoVlanTableScreen{
    .Title = "Local Protocol VLAN Table : ",
    .Descriptors = kDot1LocalProtoVlan,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// Port number and protocol index are the two keys.
const GenericScreenSpec LldpDot1LocalProtocolTableScreen{
    .Title = "Local Protocol Table : ",
    .Descriptors = kDot1LocalProtocol,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// KeyCount 3 means the three remote index parts alone identify a row.
const GenericScreenSpec LldpDot1RemoteDataTableScreen{
    .Title = "Remote Data Table: : ",
    .Descriptors = kDot1RemoteData,
    .Kind = MVT_FMV,
    .KeyCount = 3,
};

// The three remote index parts plus the VLAN ID make four keys.
const GenericScreenSpec LldpDot1RemoteVlanNameTableScreen{
    .Title = "Remote VLAN Name Table: : ",
    .Descriptors = kDot1RemoteVlanName,
    .Kind = MVT_FMV,
    .KeyCount = 4,
};

// The three remote index parts plus the protocol VLAN ID make four keys.
const GenericScreenSpec LldpDot1RemoteProtoVlanTableScreen{
    .Title = "Remote Protocol VLAN Table: : ",
    .Descriptors = kDot1RemoteProtoVlan,
    .Kind = MVT_FMV,
    .KeyCount = 4,
};

// The three remote index parts plus the protocol index make four keys.
const GenericScreenSpec LldpDot1RemoteProtocolTableScreen{
    .Title = "Remote Protocol Table: : ",
    .Descriptors = kDot1RemoteProtocol,
    .Kind = MVT_FMV,
    .KeyCount = 4,
};

// Keyed by the local port alone.
const GenericScreenSpec LldpDot3LocalPortTableScreen{
    .Title = "Local Port Table : ",
    .Descriptors = kDot3LocalPort,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// Keyed by the local port alone. The option-backed columns show texts rather than numbers.
const GenericScreenSpec LldpDot3LocalPowerTableScreen{
    .Title = "Local Power Table : ",
    .Descriptors = kDot3LocalPower,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// Keyed by the local port alone.
const GenericScreenSpec LldpDot3LocalMaxFrameSizeTableScreen{
    .Title = "Local Max Frame Size Table : ",
    .Descriptors = kDot3LocalMaxFrameSize,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// The three remote index parts are the key.
const GenericScreenSpec LldpDot3RemotePortTableScreen{
    .Title = "Remote Port Table : ",
    .Descriptors = kDot3RemotePort,
    .Kind = MVT_FMV,
    .KeyCount = 3,
};

// The three remote index parts are the key, the same as in the remote port screen.
const GenericScreenSpec LldpDot3RemotePowerTableScreen{
    .Title = "Remote Power Table : ",
    .Descriptors = kDot3RemotePower,
    .Kind = MVT_FMV,
    .KeyCount = 3,
};

// The three remote index parts are the key.
const GenericScreenSpec LldpDot3RemoteLinkAggTableScreen{
    .Title = "Remote Link Aggregation Table : ",
    .Descriptors = kDot3RemoteLinkAgg,
    .Kind = MVT_FMV,
    .KeyCount = 3,
};

// The three remote index parts are the key, followed by one readable column.
const GenericScreenSpec LldpDot3RemoteMaxFrameSizeTableScreen{
    .Title = "Remote Max Frame Size Table : ",
    .Descriptors = kDot3RemoteMaxFrameSize,
    .Kind = MVT_FMV,
    .KeyCount = 3,
};
