/*
 * Describes the IP rule table, its editor and the field checks TAclRuleForm applies, and ties the
 * protocol choice to the fields it governs. Each row is keyed by profile ID and access ID. The
 * base form does the listing, editing and sending from kSpec. This file adds only ProtocolRule,
 * which runs both when the protocol combo changes and through ApplyScreenRules, with
 * kProtocolFields naming the combo and its fields.
 */
#include "screens/acl/IPRuleForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <QComboBox>

namespace {

// Items of the IP rule rows; the instance of every column is the profile
// and access ID.
enum IpRuleColumn {
    // Values follow kSwAclIpRuleEntry row for row (ColProfile is row 0, ColVid row 27); keep the
    // two in step when adding a column.
    ColProfile,
    ColAccess,
    ColVlan,
    ColSrcIp,
    ColDstIp,
    ColDscp,
    ColProtocol,
    ColType,
    ColCode,
    ColSrcPort,
    ColDstPort,
    ColFlagBits,
    ColProtoId,
    ColUserMask,
    ColEnablePriority,
    ColPriority,
    ColReplacePriority,
    ColReplaceDscp,
    ColDscpValue,
    ColPermit,
    ColPort,
    ColStatus,
    ColRxRate,
    ColSrcMac,
    ColReplaceTos,
    ColTosValue,
    ColVlanBased,
    ColVid
};

using Form = TIPRuleForm;

// Same labels as the IP mask's protocol type; the empty entry ends the list.
constexpr OptionEntry kProtocol[] = {{Form::ProtoNone, "none"},
                                     {Form::ProtoIcmp, "icmp"},
                                     {Form::ProtoIgmp, "igmp"},
                                     {Form::ProtoTcp, "tcp"},
                                     {Form::ProtoUdp, "udp"},
                                     {Form::ProtoId, "protocolId"},
                                     {}};
const NxOptionList ProtocolOptions(kProtocol, OptIntegerValues);

// The prefix is joined to each suffix by string-literal concatenation. It is undefined right after
// the table so the name goes no further.
#define IPRULE "1.3.6.1.4.1.32473.12.9.3.2.1."
// The two key rows have no OID and no access; profile and access ID travel as the instance, which
// is why KeyCount is 2.
constexpr VarDescriptor kSwAclIpRuleEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {IPRULE "3", "VLAN", SynDisplayString, AccReadWrite},
    {IPRULE "4", "Source IP Address", SynIpAddress, AccReadWrite},
    {IPRULE "5", "Destination IP Address", SynIpAddress, AccReadWrite},
    {IPRULE "6", "Dscp", SynInteger, AccReadWrite},
    {IPRULE "7", "Protocol", SynInteger, AccReadWrite, &ProtocolOptions},
    {IPRULE "8", "Type", SynInteger, AccReadWrite},
    {IPRULE "9", "Code", SynInteger, AccReadWrite},
    {IPRULE "10", "Source Port", SynInteger, AccReadWrite},
    {IPRULE "11", "Destination Port", SynInteger, AccReadWrite},
    {IPRULE "12", "Flag Bits", SynInteger, AccReadWrite},
    {IPRULE "13", "Protocol ID", SynInteger, AccReadWrite},
    {IPRULE "14", "User Mask", SynOctetString, AccReadWrite},
    {IPRULE "15", "Enable Priority", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {IPRULE "16", "Priority", SynInteger, AccReadWrite},
    {IPRULE "17", "Replace Priority", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {IPRULE "18", "Enable Replace Dscp", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {IPRULE "19", "Replace Dscp", SynInteger, AccReadWrite},
    {IPRULE "20", "Permit", SynInteger, AccReadWrite, &AclRule::PermitOptions},
    {IPRULE "21", "Port", SynBitList, AccReadWrite},
    {IPRULE "22", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {IPRULE "24", "RX Rate", SynInteger, AccReadWrite},
    {IPRULE "25", "Source MAC Address", SynMacAddress, AccReadOnly},
    {IPRULE "26", "Enable Replace Tos", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {IPRULE "27", "Replace Tos Value", SynInteger, AccReadWrite},
    {IPRULE "28", "VLAN_Based VID", SynInteger, AccReadWrite},
    {IPRULE "29", "Rule VID", SynInteger, AccReadWrite},
    {},
};
#undef IPRULE

// Items kept out of the tick-box rows: the two keys, the read-only source MAC, and the port list
// that kSpec also names as PortItem.
constexpr EditorRow kEditor[] = {
    {.Item = ColProfile, .Label = "Profile ID (1-12)", .Format = "%i{n1x12l2}", .Name = "IPRuleEdit"},
    {.Item = ColAccess, .Label = "Access ID (1-128)", .Format = "%i{n1x128l3}", .Name = "AccessIDEdit"},
    {.Item = ColSrcMac, .Label = "Source MAC Address", .Name = "SrcMacAddressEdit"},
    {.Item = ColPort, .Label = "Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

constexpr int kAction = AclRule::kActionGroup;
// Each match row pairs a tick box, named by CheckName, with the control that holds the field's
// value.
constexpr CheckedRow kMatchRows[] = {
    {.Item = ColSrcIp,
     .Check = "Source IP Address",
     .CheckName = "cbxSourceIP",
     .Format = "%s{l16}",
     .Name = "SourceIPEdit"},
    {.Item = ColDstIp,
     .Check = "Destination IP address",
     .CheckName = "cbxDestIP",
     .Format = "%s{l16}",
     .Name = "DestIPEdit"},
    {.Item = ColDscp, .Check = "DSCP", .CheckName = "cbxDscp", .Format = "%i{n0x63l2}", .Name = "DSCPEdit"},
    {.Item = ColProtocol,
     .Check = "Rule Protocol",
     .CheckName = "cbxProtocol",
     .Kind = EditorKind::Combo,
     .Name = "ProtocolComboBox"},
    {.Item = ColType, .Check = "Type", .CheckName = "cbxType", .Format = "%i{n0x255}", .Name = "TypeEdit"},
    {.Item = ColCode, .Check = "Code", .CheckName = "cbxCode", .Format = "%i{n0x255}", .Name = "CodeEdit"},
    {.Item = ColSrcPort,
     .Check = "Source Port",
     .CheckName = "cbxSourcePort",
     .Format = "%i{n0x65535l5}",
     .Name = "SourcePortEdit"},
    {.Item = ColDstPort,
     .Check = "Destination Port",
     .CheckName = "cbxDestPort",
     .Format = "%i{n0x65535l5}",
     .Name = "DestPortEdit"},
    {.Item = ColFlagBits,
     .Check = "Flag Bits",
     .CheckName = "cbxFBs",
     .Format = "%i{n0x63l2}",
     .Name = "FlagEdit"},
    {.Item = ColProtoId,
     .Check = "Protocol ID",
     .CheckName = "cbxProtocolID",
     .Format = "%i{n0x255l3}",
     .Name = "ProtocolIDEdit"},
    {.Item = ColUserMask,
     .Check = "User Mask",
     .CheckName = "cbxUserMask",
     .Format = "%h{l8f}",
     .Name = "UserMaskEdit"},
};
// Rows that WithActions places after the action rows. The VLAN name and VID rows carry Radio, and
// kSpec names them as VlanNameItem and VidItem, with VlanBasedItem for the row above them.
constexpr CheckedRow kLastRows[] = {
    {.Item = ColPermit,
     .Check = "Permit",
     .CheckName = "cbxPermit",
     .Kind = EditorKind::Combo,
     .Name = "PermitComboBox"},
    {.Item = ColStatus,
     .Check = "Row Status",
     .CheckName = "cbxRow",
     .Kind = EditorKind::Combo,
     .Name = "RowComboBox"},
    {.Item = ColVlanBased,
     .Check = "VLAN Based VID",
     .CheckName = "VLANBaseChkBox",
     .Format = "%i{n1x4094l4}",
     .Name = "VLANBasedVIDEdit"},
    {.Item = ColVlan,
     .Check = "VLAN Name",
     .CheckName = "cbxVlan",
     .Format = "%s{l32}",
     .Name = "RuleVLANNameEdit",
     .Radio = true},
    {.Item = ColVid,
     .Check = "VLAN VID",
     .CheckName = "cbxVlan1",
     .Format = "%i{n1x4094l4}",
     .Name = "RuleVIDEdit",
     .Radio = true},
};
// Combines the match rows, the action items with their formats, and the last rows into the single
// checked list that kSpec.Checked takes.
constexpr auto kChecked = AclRule::WithActions(kMatchRows,
                                               {.EnablePriority = ColEnablePriority,
                                                .Priority = ColPriority,
                                                .ReplacePriority = ColReplacePriority,
                                                .ReplaceDscp = ColReplaceDscp,
                                                .DscpValue = ColDscpValue,
                                                .ReplaceTos = ColReplaceTos,
                                                .TosValue = ColTosValue,
                                                .RxRate = ColRxRate,
                                                .PriorityFormat = "%i{n0x7l1}",
                                                .DscpValueFormat = "%i{n0x63l2}",
                                                .TosValueFormat = "%i{n0x7l1}",
                                                .RxRateFormat = "%i{n0x15624l5}"},
                                               kLastRows);

// ColSrcMac is read-only in the table and is only shown.
constexpr int kShownOnly[] = {ColSrcMac};
constexpr ItemValue kDefaults[] = {{ColProtocol, Form::ProtoNone},
                                   {ColEnablePriority, OnOffState::Disabled},
                                   {ColReplacePriority, OnOffState::Disabled},
                                   {ColReplaceDscp, OnOffState::Disabled},
                                   {ColReplaceTos, OnOffState::Disabled}};
// Each entry gives an item, a rule, two bounds and a message: the digit count for Hex, the minimum
// and maximum for Range, and zeros for IPv4. The bounds match their messages, for example RX Rate
// 0 to 15624.
constexpr FieldCheck kChecks[] = {
    {ColSrcIp, FieldRule::IPv4, 0, 0, "Invalid Source IP Address"},
    {ColDstIp, FieldRule::IPv4, 0, 0, "Invalid Destination IP Address"},
    {ColUserMask, FieldRule::Hex, 8, 0, "User Mask must be 8 hex digits"},
    {ColRxRate, FieldRule::Range, 0, 15624, "RX Rate should between 0-15624"},
    {ColVid, FieldRule::Range, 1, 4094, "VLAN VID should between 1-4094"},
    {ColVlanBased, FieldRule::Range, 1, 4094, "VLAN Based VID should between 1-4094"},
};

// ProfileEmptyText and AccessEmptyText cover an empty key; DuplicateText covers a profile and
// access pair that is already listed.
constexpr AclRuleSpec kSpec{
    .Table = {.Caption = "IP Rule",
              .Table = kSwAclIpRuleEntry,
              .Kind = MVT_UMV,
              .KeyCount = 2,
              .ListName = "lvIpRule",
              .CountName = "lblCount",
              .Editor = kEditor,
              .StatusItem = ColStatus,
              .ShownOnly = kShownOnly,
              .Status = StatusPlace::StatusBar,
              .Width = 980,
              .Height = 820},
    .Checked = kChecked,
    .PermitItem = ColPermit,
    .PortItem = ColPort,
    .VlanNameItem = ColVlan,
    .VidItem = ColVid,
    .VlanBasedItem = ColVlanBased,
    .Actions = {.EnablePriority = ColEnablePriority,
                .Priority = ColPriority,
                .ReplaceDscp = ColReplaceDscp,
                .DscpValue = ColDscpValue,
                .ReplaceTos = ColReplaceTos,
                .TosValue = ColTosValue},
    .Defaults = kDefaults,
    .Checks = kChecks,
    .ProfileEmptyText = "Mask ID must be set!",
    .AccessEmptyText = "Access ID must be set!",
    .DuplicateText =
        "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."};

// Aggregate initialization is positional, so the order must follow TAclRuleForm::ProtocolFields:
// the protocol combo first, then the fields the protocol switches.
constexpr TAclRuleForm::ProtocolFields kProtocolFields{ColProtocol, ColType,     ColCode,    ColSrcPort,
                                                       ColDstPort,  ColFlagBits, ColProtoId, ColUserMask};

} // namespace

// The qobject_cast relies on ColProtocol being a Combo row. Every index change reruns
// ProtocolRule, so the fields follow the protocol as it is picked.
TIPRuleForm::TIPRuleForm(QWidget* parent, int portCount) : TAclRuleForm(parent, portCount, kSpec) {
    connect(qobject_cast<QComboBox*>(ValueControls[ColProtocol]), &QComboBox::currentIndexChanged, this,
            [this] { ProtocolRule(kProtocolFields); });
    Open();
}

// Runs the same rule as the combo connection, so updates that come without a combo change switch
// the same fields.
void TIPRuleForm::ApplyScreenRules() {
    ProtocolRule(kProtocolFields);
}
