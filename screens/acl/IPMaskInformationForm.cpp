/*
 * Describes the IP mask table's columns, option lists, editor rows and the spec that TAclMaskForm
 * runs the screen from, and adds only the create checks and the choice of columns to send.
 * AddChecks stops at the first bad field and tests ID, name and status only after every format
 * passes. AddColumns turns the combo choices and empty edits into a set of columns to leave out
 * and hands that set to WritableBut. Both read the editor through Value, Text and Empty, so in one
 * Add they see the same choices.
 */
#include "screens/acl/IPMaskInformationForm.h"

#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Items of the IP mask rows; the instance of every column is the ID.
enum IpMaskColumn {
    // Values follow the rows of kSwAclIpEntry one for one (ColId is row 0, ColName row 22), so a
    // new column needs its item at the same place in both; skipRange in AddColumns also relies on
    // ColIcmp through ColProtoIdMask staying contiguous.
    ColId,
    ColUseVlan,
    ColAddrState,
    ColSrcIp,
    ColDstIp,
    ColUseDscp,
    ColProtoType,
    ColIcmp,
    ColIgmp,
    ColTcpOption,
    ColUdpOption,
    ColSrcPort,
    ColDstPort,
    ColFlagBit,
    ColFlagMask,
    ColProtoIdOption,
    ColProtoId,
    ColProtoIdMask,
    ColStatus,
    ColOwner,
    ColSrcMac,
    ColUnused,
    ColName
};

using Form = TIPMaskInformationForm;

// Every option table ends with an empty entry. AddColumns compares the TCP and UDP options against
// these same AclMask values, which is why NamesSrc and NamesDst serve the options as well as the
// address state.
constexpr OptionEntry kAddrMaskState[] = {{AclMask::Other, "other"},
                                          {AclMask::Dst, "dst-ip-addr"},
                                          {AclMask::Src, "src-ip-addr"},
                                          {AclMask::DstSrc, "dst-src-ip-addr"},
                                          {}};
constexpr OptionEntry kProtoType[] = {{Form::ProtoNone, "none"},
                                      {Form::ProtoIcmp, "icmp"},
                                      {Form::ProtoIgmp, "igmp"},
                                      {Form::ProtoTcp, "tcp"},
                                      {Form::ProtoUdp, "udp"},
                                      {Form::ProtoId, "protocolId"},
                                      {}};
constexpr OptionEntry kIcmpOption[] = {
    {Form::IcmpNone, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {}};
const NxOptionList AddrMaskStateOptions(kAddrMaskState, OptIntegerValues);
const NxOptionList ProtoTypeOptions(kProtoType, OptIntegerValues);
const NxOptionList IcmpOptions(kIcmpOption, OptIntegerValues);

// Row 0 has no OID and no access because the profile ID travels as the row instance. Owner, Source
// MAC and Unused Rule Entries are read-only, matching kReadOnly.
constexpr VarDescriptor kSwAclIpEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.2", "Use VLAN", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.3", "Address Mask State", SynInteger, AccReadWrite, &AddrMaskStateOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.4", "Source IP Address Mask", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.5", "Destination IP Address Mask", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.6", "Use DSCP", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.7", "Use Protocol Type", SynInteger, AccReadWrite, &ProtoTypeOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.8", "ICMP Option", SynInteger, AccReadWrite, &IcmpOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.9", "IGMP Option", SynInteger, AccReadWrite,
     &AclMask::EnableDisableOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.10", "TCP Option", SynInteger, AccReadWrite, &AclMask::PortOptionOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.11", "UDP Option", SynInteger, AccReadWrite, &AclMask::PortOptionOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.12", "TCP or UDP Source Port Mask", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.13", "TCP or UDP Destination Port Mask", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.14", "TCP Flag Bit", SynInteger, AccReadWrite,
     &AclMask::EnableDisableOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.15", "TCP Flag Bit Mask", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.16", "Protocol ID Option", SynInteger, AccReadWrite,
     &AclMask::EnableDisableOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.17", "Protocol ID", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.18", "Protocol ID Mask", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.19", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.20", "Owner", SynInteger, AccReadOnly, &AclMask::OwnerOptions},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.21", "Source MAC Address Mask", SynMacAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.22", "Unused Rule Entries", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.2.2.1.23", "Profile Name", SynDisplayString, AccReadWrite},
    {},
};

// Every item that has an option list in kSwAclIpEntry is a Combo row here; the rest are edits,
// ColSrcMac and ColUnused included, even though kReadOnly marks them.
constexpr EditorRow kEditor[] = {
    {.Item = ColId, .Label = "Profile ID (1-12)", .Format = "%i{n1x12l2}", .Name = "IPIDEdit"},
    {.Item = ColName, .Label = "Profile Name", .Name = "NameEdit"},
    {.Item = ColUseVlan, .Label = "Use VLAN", .Kind = EditorKind::Combo, .Name = "VlanComboBox"},
    {.Item = ColUseDscp, .Label = "Use DSCP", .Kind = EditorKind::Combo, .Name = "UseDSCPComBo"},
    {.Item = ColAddrState,
     .Label = "Address Mask State",
     .Kind = EditorKind::Combo,
     .Name = "IpAddMaskStateComboBox"},
    {.Item = ColSrcIp, .Label = "Source IP Mask", .Name = "IpAddMaskSrcEdit"},
    {.Item = ColDstIp, .Label = "Destination IP Mask", .Name = "IpAddMaskDstEdit"},
    {.Item = ColProtoType,
     .Label = "Use Protocol Type",
     .Kind = EditorKind::Combo,
     .Name = "UseProTypeComBo"},
    {.Item = ColIcmp, .Label = "ICMP Option", .Kind = EditorKind::Combo, .Name = "IcmpComboBox"},
    {.Item = ColIgmp, .Label = "IGMP Option", .Kind = EditorKind::Combo, .Name = "IgmpComboBox"},
    {.Item = ColTcpOption, .Label = "TCP Option", .Kind = EditorKind::Combo, .Name = "TCPOptionComBo"},
    {.Item = ColUdpOption, .Label = "UDP Option", .Kind = EditorKind::Combo, .Name = "UDPOptionComBo"},
    {.Item = ColSrcPort, .Label = "Source Port Mask (hex)", .Name = "TCPUDPSrcMaskEdit"},
    {.Item = ColDstPort, .Label = "Destination Port Mask (hex)", .Name = "TCPUDPDstPortMaskEdit"},
    {.Item = ColFlagBit, .Label = "TCP Flag Bit", .Kind = EditorKind::Combo, .Name = "TCPFlagBitOptionComBo"},
    {.Item = ColFlagMask, .Label = "TCP Flag Bit Mask (0-63)", .Format = "%i", .Name = "TCPFlagBitMaskEdit"},
    {.Item = ColProtoIdOption,
     .Label = "Protocol ID Option",
     .Kind = EditorKind::Combo,
     .Name = "ProOptionComBo"},
    {.Item = ColProtoId, .Label = "Protocol ID (0-255)", .Format = "%i", .Name = "ProtoIDEdit"},
    {.Item = ColProtoIdMask, .Label = "Protocol ID Mask (hex)", .Name = "ProIDMaskEdit"},
    {.Item = ColStatus, .Label = "Row Status", .Kind = EditorKind::Combo, .Name = "RowStatusComBo"},
    {.Item = ColOwner, .Label = "Owner", .Kind = EditorKind::Combo, .Name = "OwnerComboBox"},
    {.Item = ColSrcMac, .Label = "Source MAC Mask", .Name = "SrcMacAddrMaskEdit"},
    {.Item = ColUnused, .Label = "Unused Rule Entries", .Format = "%i", .Name = "EntriesEdit"},
};

// The columns Add may send, from which AddColumns removes. ColId is absent because it is the
// instance, and the three read-only columns are absent as well.
constexpr int kWritable[] = {ColUseVlan,   ColAddrState,   ColSrcIp,   ColDstIp,     ColUseDscp,
                             ColProtoType, ColIcmp,        ColIgmp,    ColTcpOption, ColUdpOption,
                             ColSrcPort,   ColDstPort,     ColFlagBit, ColFlagMask,  ColProtoIdOption,
                             ColProtoId,   ColProtoIdMask, ColStatus,  ColName};
constexpr int kReadOnly[] = {ColOwner, ColSrcMac, ColUnused};
// With these defaults (state Other, TCP and UDP options Other, protocol none), AddColumns leaves
// out everything except ColUseVlan, ColUseDscp, ColStatus and ColName. Status starts at
// createAndGo, the only status AddChecks accepts.
constexpr ItemValue kDefaults[] = {{ColUseVlan, OnOffState::Enabled},   {ColAddrState, AclMask::Other},
                                   {ColUseDscp, OnOffState::Disabled},  {ColProtoType, Form::ProtoNone},
                                   {ColIcmp, Form::IcmpNone},           {ColIgmp, AclMask::Disable},
                                   {ColTcpOption, AclMask::Other},      {ColUdpOption, AclMask::Other},
                                   {ColFlagBit, AclMask::Disable},      {ColProtoIdOption, AclMask::Disable},
                                   {ColStatus, RowStatus::CreateAndGo}, {ColOwner, AclMask::OwnerAcl}};

// KeyCount 1 makes the ID alone the instance; IdTakenText and NameTakenText go with the ID and
// name refusals of IdFree and NameFree.
constexpr AclMaskSpec kSpec{
    .Table = {.Caption = "IP Mask Information Form",
              .Table = kSwAclIpEntry,
              .Kind = MVT_UMV,
              .KeyCount = 1,
              .ListName = "lvIpMask",
              .CountName = "lblCount",
              .Editor = kEditor,
              .StatusItem = ColStatus,
              .AddColumns = kWritable,
              .Status = StatusPlace::StatusBar,
              .Width = 900,
              .Height = 700},
    .IdItem = ColId,
    .NameItem = ColName,
    .ReadOnly = kReadOnly,
    .Defaults = kDefaults,
    .IdTakenText = "There is already a record with the same IP Mask ID. Please modified it.",
    .NameTakenText = "There is already a record with the same Name Please modified it."};

constexpr const char* kBadAddress = "Please input a valid ip";
constexpr const char* kBadMask = "Invalid Mask!";
constexpr const char* kBadValue = "Please input a valid value";

// True for Dst and DstSrc, the choices that name the destination, whether the value is an address
// state or a TCP or UDP option; NamesSrc below does the same for Src and DstSrc.
bool NamesDst(int32_t option) {
    return option == AclMask::Dst || option == AclMask::DstSrc;
}
bool NamesSrc(int32_t option) {
    return option == AclMask::Src || option == AclMask::DstSrc;
}

} // namespace

// Open comes after the base has taken kSpec, so the table it reads and the editor it fills are the
// ones described above.
TIPMaskInformationForm::TIPMaskInformationForm(QWidget* parent, int portCount)
    : TAclMaskForm(parent, portCount, kSpec) {
    Open();
}

// Each failing check refuses on its own edit and stops Add. IdFree, NameFree and
// StatusIsCreateAndGo come last and short-circuit in that order, so a taken ID is reported before
// a taken name.
bool TIPMaskInformationForm::AddChecks() {
    if (Empty(ColId)) {
        Refuse(Edit(ColId), "IP Mask ID must be set.");
        return false;
    }
    if (Empty(ColName)) {
        Refuse(Edit(ColName), "IP Mask Name must be set.");
        return false;
    }
    // A mask is checked only when the state uses it and its edit is filled. For example, state Dst
    // checks only the destination edit; an empty one passes here and AddColumns leaves it out.
    const int32_t state = Value(ColAddrState);
    for (int item : {ColSrcIp, ColDstIp}) {
        const bool used = item == ColSrcIp ? NamesSrc(state) : NamesDst(state);
        if (used && !Empty(item) && !CheckAddressText(Text(item))) {
            Refuse(Edit(item), kBadAddress);
            return false;
        }
    }
    const int32_t proto = Value(ColProtoType);
    // The protocol ID mask must hold 8 hex digits only while Protocol ID Option is enabled. The ID
    // itself, if filled, must lie in 0 to 255 whichever way the option is set.
    if (proto == ProtoId) {
        if (Value(ColProtoIdOption) == AclMask::Enable && !Empty(ColProtoIdMask) &&
            !HexDigits(ColProtoIdMask, 8, kBadMask))
            return false;
        if (!Empty(ColProtoId) && !IntegerIn(ColProtoId, 0, 255, kBadValue))
            return false;
    }
    // A port mask is checked when either the TCP or the UDP option names its side. For example,
    // TCP option Src and UDP option Dst check both masks for 4 hex digits.
    if (proto == ProtoTcp || proto == ProtoUdp) {
        const int32_t tcp = Value(ColTcpOption), udp = Value(ColUdpOption);
        if ((NamesDst(tcp) || NamesDst(udp)) && !Empty(ColDstPort) && !HexDigits(ColDstPort, 4, kBadMask))
            return false;
        if ((NamesSrc(tcp) || NamesSrc(udp)) && !Empty(ColSrcPort) && !HexDigits(ColSrcPort, 4, kBadMask))
            return false;
    }
    if (proto == ProtoTcp && Value(ColFlagBit) == AclMask::Enable && !Empty(ColFlagMask) &&
        !IntegerIn(ColFlagMask, 0, 63, kBadValue))
        return false;
    return IdFree() && NameFree() && StatusIsCreateAndGo();
}

// The columns leave out, in this order, what the choices make meaningless;
// a later step takes a port mask back where a TCP or UDP option names it.
std::vector<int> TIPMaskInformationForm::AddColumns() {
    // out collects the columns to leave out. Because it is a set, a column skipped by several
    // steps is held once and a single erase brings it back.
    std::set<int> out;
    auto skip = [&out](std::initializer_list<int> items) { out.insert(items); };
    auto skipRange = [&out](int first, int last) {
        for (int item = first; item <= last; ++item)
            out.insert(item);
    };
    const int32_t state = Value(ColAddrState);
    const int32_t tcp = Value(ColTcpOption), udp = Value(ColUdpOption);
    const int32_t proto = Value(ColProtoType);

    // Other leaves out the state itself along with both masks; DstSrc leaves nothing out here.
    if (state == AclMask::Other)
        skip({ColAddrState, ColSrcIp, ColDstIp});
    else if (state == AclMask::Dst)
        skip({ColSrcIp});
    else if (state == AclMask::Src)
        skip({ColDstIp});
    if (Value(ColIcmp) == IcmpNone)
        skip({ColIcmp});
    // Worked case: protocol TCP, TCP option Dst, UDP option Other. The UDP step puts both port
    // masks in out, then the loop below sees tcp Dst and erases ColDstPort, so only the
    // destination mask returns. The loop has to follow both skips, or the UDP step would undo it.
    if (tcp == AclMask::Other)
        skip({ColTcpOption, ColSrcPort, ColDstPort});
    if (udp == AclMask::Other)
        skip({ColUdpOption, ColSrcPort, ColDstPort});
    // Either option can bring a port mask back; the TCP and UDP cases of the switch below skip
    // option columns but never the port masks.
    for (int32_t option : {tcp, udp}) {
        if (NamesDst(option))
            out.erase(ColDstPort);
        if (NamesSrc(option))
            out.erase(ColSrcPort);
    }
    // A disabled flag bit drops its mask; a disabled protocol ID option drops both the ID and its
    // mask.
    if (Value(ColFlagBit) == AclMask::Disable)
        skip({ColFlagMask});
    if (Value(ColProtoIdOption) == AclMask::Disable)
        skip({ColProtoId, ColProtoIdMask});

    // Each protocol removes what belongs to the others, with skipRange walking the enum order. For
    // example, ProtoIcmp removes ColTcpOption through ColProtoIdMask: both options, both port
    // masks, the flag columns and the protocol ID columns. A value outside these cases removes
    // nothing here.
    switch (proto) {
    case ProtoNone:
        skip({ColProtoType});
        skipRange(ColIcmp, ColProtoIdMask);
        break;
    case ProtoIcmp:
        skip({ColIgmp});
        skipRange(ColTcpOption, ColProtoIdMask);
        break;
    case ProtoIgmp:
        skip({ColIcmp});
        skipRange(ColTcpOption, ColProtoIdMask);
        break;
    case ProtoTcp:
        skip({ColIcmp, ColIgmp, ColUdpOption, ColProtoIdOption, ColProtoId, ColProtoIdMask});
        if (tcp == AclMask::Other)
            skip({ColTcpOption});
        break;
    case ProtoUdp:
        skip({ColIcmp, ColIgmp, ColTcpOption, ColFlagBit, ColFlagMask, ColProtoIdOption, ColProtoId,
              ColProtoIdMask});
        if (udp == AclMask::Other)
            skip({ColUdpOption});
        break;
    // Of ColIcmp through ColProtoIdMask, only the three protocol ID columns stay.
    case ProtoId:
        skipRange(ColIcmp, ColFlagMask);
        if (Value(ColProtoIdOption) == AclMask::Disable)
            skip({ColProtoIdMask});
        break;
    }

    // An empty edit is left out, never sent empty.
    for (int item : {ColFlagMask, ColSrcIp, ColDstIp, ColSrcPort, ColDstPort, ColProtoId, ColProtoIdMask})
        if (Empty(item))
            out.insert(item);
    // The empty-edit step runs after every erase, so an empty port mask cannot come back.
    // WritableBut receives the finished set.
    return WritableBut(out);
}
