/*
 * Describes the CFM screens as data: each VarDescriptor array lists the columns of one MIB scalar
 * group or table row, and each GenericScreenSpec ties one array to a title, a screen kind, its key
 * count and, where rows can be created, the position of its row-status column. The option tables
 * give names to the MIB's integer enumerations. They are wrapped once in NxOptionList objects that
 * the descriptors point to. In every table, KeyCount equals the number of leading non-accessible
 * columns. Blank-OID columns name keys of other tables here, such as MD Index and MA Index. The
 * arrays and option lists stay private, and only the screen specs are exported.
 */
#include "app/catalogue/Layer2PortTables.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

// CFM Management: the switch's CFM state per device and port, and the
// connectivity fault management tables of IEEE8021-CFM-MIB.

namespace {

// Dot1agCfmMpDirection.
constexpr OptionEntry kMpDirection[] = {{1, "down"}, {2, "up"}, {}};
// Dot1agCfmMaintDomainNameType.
constexpr OptionEntry kMdFormat[] = {
    {1, "none"}, {2, "dnsLikeName"}, {3, "macAddressAndUint"}, {4, "charString"}, {}};
// Dot1agCfmMhfCreation.
constexpr OptionEntry kMhfCreation[] = {
    {1, "defMHFnone"}, {2, "defMHFdefault"}, {3, "defMHFexplicit"}, {4, "defMHFdefer"}, {}};
// Dot1agCfmMaintAssocNameType.
constexpr OptionEntry kMaFormat[] = {
    {1, "primaryVid"}, {2, "charString"}, {3, "unsignedInt16"}, {4, "rfc2865VpnId"}, {}};
// Dot1agCfmCcmInterval.
constexpr OptionEntry kCcmInterval[] = {{0, "intervalInvalid"}, {1, "interval300Hz"}, {2, "interval10ms"},
                                        {3, "interval100ms"},   {4, "interval1s"},    {5, "interval10s"},
                                        {6, "interval1min"},    {7, "interval10min"}, {}};
// Dot1agCfmFngState.
constexpr OptionEntry kFngState[] = {{1, "fngReset"},          {2, "fngDefect"},
                                     {3, "fngReportDefect"},   {4, "fngDefectReported"},
                                     {5, "fngDefectClearing"}, {}};
// Dot1agCfmLowestAlarmPri.
constexpr OptionEntry kLowestAlarmPri[] = {
    {1, "allDef"}, {2, "macRemErrXcon"}, {3, "remErrXcon"}, {4, "errXcon"}, {5, "xcon"}, {6, "noXcon"}, {}};
// Dot1agCfmHighestDefectPri.
constexpr OptionEntry kHighestDefectPri[] = {{0, "none"},
                                             {1, "defRDICCM"},
                                             {2, "defMACstatus"},
                                             {3, "defRemoteCCM"},
                                             {4, "defErrorCCM"},
                                             {5, "defXconCCM"},
                                             {}};
// Dot1agCfmRelayActionFieldValue.
constexpr OptionEntry kRelayAction[] = {{1, "rlyHit"}, {2, "rlyFdb"}, {3, "rlyMpdb"}, {}};
// LldpChassisIdSubtype.
constexpr OptionEntry kChassisIdSubtype[] = {
    {1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"}, {4, "macAddress"},
    {5, "networkAddress"},   {6, "interfaceName"},  {7, "local"},         {}};
// LldpPortIdSubtype.
// Dot1agCfmIngressActionFieldValue.
constexpr OptionEntry kIngressAction[] = {{0, "ingNoTlv"},   {1, "ingOk"},  {2, "ingDown"},
                                          {3, "ingBlocked"}, {4, "ingVid"}, {}};
// Dot1agCfmEgressActionFieldValue.
constexpr OptionEntry kEgressAction[] = {{0, "egrNoTlv"},   {1, "egrOK"},  {2, "egrDown"},
                                         {3, "egrBlocked"}, {4, "egrVid"}, {}};
// Dot1agCfmRemoteMepState.
constexpr OptionEntry kRemoteMepState[] = {
    {1, "rMepIdle"}, {2, "rMepStart"}, {3, "rMepFailed"}, {4, "rMepOk"}, {}};
// Dot1agCfmPortStatus.
constexpr OptionEntry kPortStatusTlv[] = {{0, "psNoPortStateTLV"}, {1, "psBlocked"}, {2, "psUp"}, {}};
// Dot1agCfmInterfaceStatus.
constexpr OptionEntry kInterfaceStatusTlv[] = {{0, "isNoInterfaceStatusTLV"},
                                               {1, "isUp"},
                                               {2, "isDown"},
                                               {3, "isTesting"},
                                               {4, "isUnknown"},
                                               {5, "isDormant"},
                                               {6, "isNotPresent"},
                                               {7, "isLowerLayerDown"},
                                               {}};

// Descriptors below keep the address of these list objects, so each list must be declared before
// the first array that names it. In kCcmInterval, kHighestDefectPri, kIngressAction,
// kEgressAction, kPortStatusTlv and kInterfaceStatusTlv the numbering starts at 0, so 0 is a named
// value there, not an absent one.
const NxOptionList MpDirectionOptions(kMpDirection, OptIntegerValues);
const NxOptionList MdFormatOptions(kMdFormat, OptIntegerValues);
const NxOptionList MhfCreationOptions(kMhfCreation, OptIntegerValues);
const NxOptionList MaFormatOptions(kMaFormat, OptIntegerValues);
const NxOptionList CcmIntervalOptions(kCcmInterval, OptIntegerValues);
const NxOptionList FngStateOptions(kFngState, OptIntegerValues);
const NxOptionList LowestAlarmPriOptions(kLowestAlarmPri, OptIntegerValues);
const NxOptionList HighestDefectPriOptions(kHighestDefectPri, OptIntegerValues);
const NxOptionList RelayActionOptions(kRelayAction, OptIntegerValues);
const NxOptionList ChassisIdSubtypeOptions(kChassisIdSubtype, OptIntegerValues);
const NxOptionList IngressActionOptions(kIngressAction, OptIntegerValues);
const NxOptionList EgressActionOptions(kEgressAction, OptIntegerValues);
const NxOptionList RemoteMepStateOptions(kRemoteMepState, OptIntegerValues);
const NxOptionList PortStatusTlvOptions(kPortStatusTlv, OptIntegerValues);
const NxOptionList InterfaceStatusTlvOptions(kInterfaceStatusTlv, OptIntegerValues);

// A scalar group holding one read-write switch for CFM on the whole device, chosen from the shared
// enabled/disabled list.
constexpr VarDescriptor kCfmState[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.21.1", "CFM State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Rows keyed by the hidden port index, which matches KeyCount 1 on CfmPortScreen; only the
// per-port state is writable.
constexpr VarDescriptor kCfmPort[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.21.2.1.1", "CFM Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.21.2.1.2", "CFM Port State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Four index columns come first: interface, VLAN or none, MD level and direction, hence KeyCount
// 4. The Direction key still shows its values through kMpDirection. The remaining columns are all
// read-only.
constexpr VarDescriptor kCfmStack[] = {
    {"1.3.111.2.802.1.1.8.1.1.1.1.1", "IFIndex", SynInteger, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.1.1.1.2", "VLAN ID Or None", SynInteger, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.1.1.1.3", "MD Level", SynInteger, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.1.1.1.4", "Direction", SynInteger, AccNotAccess, &MpDirectionOptions},
    {"1.3.111.2.802.1.1.8.1.1.1.1.5", "MD Index", SynGauge, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.1.1.1.6", "MA Index", SynGauge, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.1.1.1.7", "MEO ID", SynGauge, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.1.1.1.8", "MAC Address", SynMacAddress, AccReadOnly},
    {},
};

// Keyed by component and VID. Counting from zero, the row status sits at position 3, which is the
// value CfmVlanScreen gives for both add and delete.
constexpr VarDescriptor kCfmVlan[] = {
    {"1.3.111.2.802.1.1.8.1.3.1.1.1", "VLAN Component ID", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.3.1.1.2", "VLAN VID", SynInteger, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.3.1.1.3", "VLAN Primary VID", SynInteger, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.3.1.1.4", "VLAN Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// A single read-only gauge beside the MD table, whose key Index is also a gauge.
constexpr VarDescriptor kCfmMdNextIndex[] = {
    {"1.3.111.2.802.1.1.8.1.5.1", "MD Table Next Index", SynGauge, AccReadOnly},
    {},
};

constexpr VarDescriptor kCfmMd[] = {
    {"1.3.111.2.802.1.1.8.1.5.2.1.1", "Index", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.5.2.1.2", "Format", SynInteger, AccReadWrite, &MdFormatOptions},
    {"1.3.111.2.802.1.1.8.1.5.2.1.3", "Name", SynOctetString, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.5.2.1.4", "MD Level", SynInteger, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.5.2.1.5", "MHF Creation", SynInteger, AccReadWrite, &MhfCreationOptions},
    {"1.3.111.2.802.1.1.8.1.5.2.1.8", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// The first column has a blank OID and names the MD table's index. Each MA row is therefore keyed
// by MD index and then MA index, giving KeyCount 2. With that blank column counted, Net Row Status
// lands at position 5.
constexpr VarDescriptor kCfmMaNet[] = {
    {" ", "dot1agCfmMdIndex", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.6.1.1.1", "Index", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.6.1.1.2", "Net Format", SynInteger, AccReadWrite, &MaFormatOptions},
    {"1.3.111.2.802.1.1.8.1.6.1.1.3", "Net Name", SynOctetString, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.6.1.1.4", "Net Ccm Interval", SynInteger, AccReadWrite, &CcmIntervalOptions},
    {"1.3.111.2.802.1.1.8.1.6.1.1.5", "Net Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Three keys come first: Component ID, then the blank-OID MD and MA indexes. Row Status follows
// Primary VLAN ID (3), MHF Creation (4) and Number Of VIDs (5), so it is position 6.
constexpr VarDescriptor kCfmMaComponent[] = {
    {"1.3.111.2.802.1.1.8.1.6.2.1.1", "Component ID", SynGauge, AccNotAccess},
    {" ", "MD Index", SynGauge, AccNotAccess},
    {" ", "MA Index", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.6.2.1.2", "Primary VLAN ID", SynInteger, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.6.2.1.3", "MHF Creation", SynInteger, AccReadWrite, &MhfCreationOptions},
    {"1.3.111.2.802.1.1.8.1.6.2.1.5", "Number Of VIDs(Only Support one VLAN)", SynGauge, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.6.2.1.6", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// The MEP identifier is the row's third index: without it as a key the rows
// of one association could neither be told apart nor created.
constexpr VarDescriptor kCfmMaMepList[] = {
    {" ", "MD Index", SynGauge, AccNotAccess},
    {" ", "MA Index", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.6.3.1.1", "dot1agCfmMa MEP List Identifier", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.6.3.1.2", "dot1agCfmMa MEP List Row Status", SynInteger, AccReadWrite,
     &RowStatusOptions},
    {},
};

// MEP rows are keyed by MD index, MA index (both blank-OID) and Identifier. AddStatusItem counts
// array positions, not OID suffixes: the columns skip several suffixes, so Row Status, with suffix
// .45, is entry 40 here. Adding or removing any column before it means changing both 40s in
// CfmMepScreen.
constexpr VarDescriptor kCfmMep[] = {
    {" ", "MD Index", SynGauge, AccNotAccess},
    {" ", "MA Index", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.7.1.1.1", "Identifier", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.7.1.1.2", "IF Index", SynInteger, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.3", "Direction", SynInteger, AccReadWrite, &MpDirectionOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.4", "Primary VID", SynGauge, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.5", "Active", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.6", "FNG State", SynInteger, AccReadOnly, &FngStateOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.7", "CCI Enabled", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.8", "CCM & LTM Priority", SynGauge, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.9", "MAC Address", SynMacAddress, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.10", "Lowest Priority Defect", SynInteger, AccReadWrite,
     &LowestAlarmPriOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.11", "FNG Alarm Time", SynInteger, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.12", "FNG Reset Time", SynInteger, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.13", "Highest Priority Defect", SynInteger, AccReadOnly,
     &HighestDefectPriOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.17", "CCM Sequence Errors", SynCounter, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.18", "CCI Sent CCMs", SynCounter, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.19", "Next Loopback Message Transmit ID", SynGauge, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.20", "In-order Loopback Replies received", SynCounter, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.21", "Out-of-order Loopback Replies received", SynCounter, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.23", "Next Sequence Number of Linktrace Message", SynGauge, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.24", "Unexpect Linktrace Message received", SynCounter, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.25", "Loopback Replies transmitted", SynCounter, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.26", "Transmit LBM Status", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.27", "Transmit LBM Dest MAC Address", SynMacAddress, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.28", "Transmit LBM Dest MEP ID", SynGauge, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.29", "Transmit LBM Dest Is MEP ID", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.30", "Transmit LBM Messages", SynInteger, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.31", "Transmit LBM Data TLV", SynOctetString, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.32", "Transmit LBM VLAN Priority", SynInteger, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.34", "Transmit LBM Result OK", SynInteger, AccReadOnly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.35", "Transmit LBM Seq Number", SynGauge, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.36", "Transmit LTM Status", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.37", "Transmit LTM Flags", SynBitString, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.38", "Transmit LTM Target MAC Address", SynMacAddress, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.39", "Transmit LTM Target MEP ID", SynGauge, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.40", "Transmit LTM Target Is MEP ID", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.41", "Transmit LTM TTL", SynGauge, AccReadWrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.42", "Transmit LTM Result", SynInteger, AccReadOnly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.43", "Transmit LTM Sequence Number", SynGauge, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.45", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Replies hang under one MEP, so its three blank-OID keys come first, followed by Sequence Number
// and Receive Order, five keys in all. Every other column is read-only, and no row-status item is
// set for this table.
constexpr VarDescriptor kCfmLinktraceReply[] = {
    {" ", "MD Index", SynGauge, AccNotAccess},
    {" ", "MA Index", SynGauge, AccNotAccess},
    {" ", "MEP Identifier", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.7.2.1.1", "Sequence Number", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.7.2.1.2", "Receive Order", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.7.2.1.3", "TTL", SynGauge, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.4", "Forwarded", SynInteger, AccReadOnly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.5", "Terminal MEP", SynInteger, AccReadOnly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.6", "Last Egress Identifier", SynOctetString, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.7", "Next Egress Identifier", SynOctetString, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.8", "Relay", SynInteger, AccReadOnly, &RelayActionOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.9", "Chassis ID Subtype", SynInteger, AccReadOnly,
     &ChassisIdSubtypeOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.10", "Chassis ID", SynOctetString, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.11", "Management Address Domain", SynObjectId, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.12", "Management Address", SynOctetString, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.13", "Ingress", SynInteger, AccReadOnly, &IngressActionOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.14", "Ingress MAC", SynMacAddress, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.15", "Ingress Port ID Subtype", SynInteger, AccReadOnly,
     &PortIdSubtypeOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.16", "Ingress Port ID", SynOctetString, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.17", "Egress", SynInteger, AccReadOnly, &EgressActionOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.18", "Egress MAC", SynMacAddress, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.19", "Egress Port ID Subtype", SynInteger, AccReadOnly,
     &PortIdSubtypeOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.20", "Egress Port ID", SynOctetString, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.21", "Organization Specific TLV", SynOctetString, AccReadOnly},
    {},
};

// Keyed by the three MEP keys plus the remote MEP identifier, four in all. Every other column is
// read-only. The chassis ID subtype uses the same LLDP list as the linktrace table.
constexpr VarDescriptor kCfmMepDatabase[] = {
    {" ", "MD Index", SynGauge, AccNotAccess},
    {" ", "MA Index", SynGauge, AccNotAccess},
    {" ", "MEP Identifier", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.7.3.1.1", "Remote Mep Identifier", SynGauge, AccNotAccess},
    {"1.3.111.2.802.1.1.8.1.7.3.1.2", "Remote Mep State", SynInteger, AccReadOnly, &RemoteMepStateOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.3", "Remote Mep Failed Ok Time", SynTimeTicks, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.3.1.4", "MAC Address", SynMacAddress, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.3.1.5", "RDI", SynInteger, AccReadOnly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.6", "Port Status TLV", SynInteger, AccReadOnly, &PortStatusTlvOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.7", "Interface Status TLV", SynInteger, AccReadOnly,
     &InterfaceStatusTlvOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.8", "Chassis ID Subtype", SynInteger, AccReadOnly,
     &ChassisIdSubtypeOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.9", "Chassis ID", SynOctetString, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.3.1.10", "Management Address Domain", SynObjectId, AccReadOnly},
    {"1.3.111.2.802.1.1.8.1.7.3.1.11", "Management Address", SynOctetString, AccReadOnly},
    {},
};

} // namespace

// The only CFM screen that sets ItemWidth and Height; the others leave both fields unset.
const GenericScreenSpec CfmStateScreen{
    .Title = "CFM State: ",
    .Descriptors = kCfmState,
    .Kind = SVT_SV,
    .ItemWidth = {142, true, false},
    .Height = {10, true, true},
};

// KeyCount 1 covers the hidden port index. The table has no row-status column, so no add or delete
// status is given.
const GenericScreenSpec CfmPortScreen{
    .Title = "CFM Port Table: ",
    .Descriptors = kCfmPort,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// KeyCount 4 matches the four index columns of kCfmStack. No status items are set because the
// table has no row-status column.
const GenericScreenSpec CfmStackScreen{
    .Title = "CFM Stack Table: ",
    .Descriptors = kCfmStack,
    .Kind = MVT_UMV,
    .KeyCount = 4,
};

// Adding writes createAndGo, and deleting writes destroy, to descriptor position 3, the VLAN Row
// Status.
const GenericScreenSpec CfmVlanScreen{
    .Title = "CFM VLAN Table: ",
    .Descriptors = kCfmVlan,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 3,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 3,
    .DeleteStatusText = "destroy",
};

// A scalar screen like CfmStateScreen, showing the read-only next-index value.
const GenericScreenSpec CfmMdNextIndexScreen{
    .Title = "CFM MD Table Next Index: ",
    .Descriptors = kCfmMdNextIndex,
    .Kind = SVT_SV,
};

// Position 5 of kCfmMd is Row Status, and KeyCount 1 leaves Index as the only key.
const GenericScreenSpec CfmMdScreen{
    .Title = "CFM MD Table: ",
    .Descriptors = kCfmMd,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 5,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 5,
    .DeleteStatusText = "destroy",
};

// KeyCount 2 covers the blank-OID MD index and the MA Index. Position 5 is Net Row Status.
const GenericScreenSpec CfmMaNetScreen{
    .Title = "CFM MA Net Table: ",
    .Descriptors = kCfmMaNet,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 5,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 5,
    .DeleteStatusText = "destroy",
};

// Three keys (Component ID, MD Index, MA Index); position 6 is Row Status.
const GenericScreenSpec CfmMaComponentScreen{
    .Title = "CFM MA Component Table: ",
    .Descriptors = kCfmMaComponent,
    .Kind = MVT_UMV,
    .KeyCount = 3,
    .AddStatusItem = 6,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 6,
    .DeleteStatusText = "destroy",
};

// Three keys, the last being the MEP identifier. Position 3 is the row status written on add and
// delete.
const GenericScreenSpec CfmMaMepListScreen{
    .Title = "CFM MA MEP List Table: ",
    .Descriptors = kCfmMaMepList,
    .Kind = MVT_UMV,
    .KeyCount = 3,
    .AddStatusItem = 3,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 3,
    .DeleteStatusText = "destroy",
};

// Position 40 is kCfmMep's Row Status and must follow any change to that array's column order.
const GenericScreenSpec CfmMepScreen{
    .Title = "CFM MEP Table: ",
    .Descriptors = kCfmMep,
    .Kind = MVT_UMV,
    .KeyCount = 3,
    .AddStatusItem = 40,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 40,
    .DeleteStatusText = "destroy",
};

// A read-only table with five keys and no status items.
const GenericScreenSpec CfmLinktraceReplyScreen{
    .Title = "CFM Linktrace Replies Table: ",
    .Descriptors = kCfmLinktraceReply,
    .Kind = MVT_UMV,
    .KeyCount = 5,
};

// A read-only table with four keys and no status items.
const GenericScreenSpec CfmMepDatabaseScreen{
    .Title = "CFM MEP Database Table: ",
    .Descriptors = kCfmMepDatabase,
    .Kind = MVT_UMV,
    .KeyCount = 4,
};
