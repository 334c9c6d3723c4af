/*
 * Describes the switch's CPU filter IP rule table as data and hands it to TAclRuleForm, which
 * lists, adds, edits and deletes its rows. The column enum indexes everything else: the descriptor
 * table, the editor rows, the checked rows, the defaults, the field checks and the protocol field
 * set. The screen's only behaviour of its own is the protocol rule. The protocol combo box decides
 * which protocol fields can be used, and ProtocolRule runs both when the user picks another
 * protocol and whenever the base calls ApplyScreenRules.
 */
#include "screens/acl/CPUFilterIPRuleForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <QComboBox>

namespace {

// Items of the CPU filter IP rule rows; the instance of every column is
// the profile and access ID.
enum CpuIpRuleColumn {
    // The enumerators follow kSwCpuAclIpRuleEntry row for row, so ColProfile is row 0 and ColVid
    // is row 17, whose OID ends in 18. A column added to one list must go into the other at the
    // same place.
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
    ColPermit,
    ColStatus,
    ColPort,
    ColVid
};

using Form = TCPUFilterIPRuleForm;

// These are the choices of the protocol combo box; the list ends with an empty entry, as the
// descriptor table does.
constexpr OptionEntry kProtocol[] = {{Form::ProtoNone, "none"},
                                     {Form::ProtoIcmp, "icmp"},
                                     {Form::ProtoIgmp, "igmp"},
                                     {Form::ProtoTcp, "tcp"},
                                     {Form::ProtoUdp, "udp"},
                                     {Form::ProtoId, "protocolId"},
                                     {}};
// The values are the Form::Proto constants taken as integers; the Protocol descriptor points to
// this list.
const NxOptionList ProtocolOptions(kProtocol, OptIntegerValues);

#define CPUIP "1.3.6.1.4.1.32473.12.9.5.2.1."
// The first two rows have no OID and are not accessible. They are the two key columns (KeyCount
// 2), the profile and access ID that make up each row's instance. Protocol is read-only, so it is
// shown but not written. Permit and Row Status take their choices from shared option lists.
constexpr VarDescriptor kSwCpuAclIpRuleEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {CPUIP "3", "VLAN", SynDisplayString, AccReadWrite},
    {CPUIP "4", "Source IP Address", SynIpAddress, AccReadWrite},
    {CPUIP "5", "Destination IP address", SynIpAddress, AccReadWrite},
    {CPUIP "6", "DSCP", SynInteger, AccReadWrite},
    {CPUIP "7", "Protocol", SynInteger, AccReadOnly, &ProtocolOptions},
    {CPUIP "8", "Type", SynInteger, AccReadWrite},
    {CPUIP "9", "Code", SynInteger, AccReadWrite},
    {CPUIP "10", "Source Port", SynInteger, AccReadWrite},
    {CPUIP "11", "Destination Port", SynInteger, AccReadWrite},
    {CPUIP "12", "Flag Bits", SynInteger, AccReadWrite},
    {CPUIP "13", "Protocol ID", SynInteger, AccReadWrite},
    {CPUIP "14", "User Mask", SynOctetString, AccReadWrite},
    {CPUIP "15", "Permit", SynInteger, AccReadWrite, &AclRule::CpuPermitOptions},
    {CPUIP "16", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {CPUIP "17", "Port", SynBitList, AccReadWrite},
    {CPUIP "18", "VLAN ID", SynInteger, AccReadWrite},
    {},
};
#undef CPUIP

// These editor rows have no check box. The two key IDs share CpuRule's profile format, Protocol is
// a combo box filled from ProtocolOptions, and Ports is the port-list panel.
constexpr EditorRow kEditor[] = {
    {.Item = ColProfile,
     .Label = "Profile ID (1-200)",
     .Format = CpuRule::kProfileFormat,
     .Name = "ProfileIDEdit"},
    {.Item = ColAccess,
     .Label = "Access ID (1-200)",
     .Format = CpuRule::kProfileFormat,
     .Name = "AccessEdit"},
    {.Item = ColProtocol, .Label = "Protocol", .Kind = EditorKind::Combo, .Name = "ProtocolComboBox"},
    {.Item = ColPort, .Label = "Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

// Each optional field pairs a check box with its control, and each has its own name. VLAN name and
// VLAN ID are the only two rows marked Radio, because a rule carries one or the other.
constexpr CheckedRow kChecked[] = {
    {.Item = ColSrcIp,
     .Check = "Rule Source IP Address",
     .CheckName = "cbxSource",
     .Format = "%s{l16}",
     .Name = "SourceIPEdit"},
    {.Item = ColDstIp,
     .Check = "Rule Destination IP Address",
     .CheckName = "cbxDestination",
     .Format = "%s{l16}",
     .Name = "DestIPEdit"},
    {.Item = ColDscp, .Check = "DSCP", .CheckName = "cbxDSCP", .Format = "%i{n0x63}", .Name = "DSCPEdit"},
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
    {.Item = ColVlan,
     .Check = "VLAN Name",
     .CheckName = "cbxVlan",
     .Format = "%s{l32}",
     .Name = "VlanRuleEdit",
     .Radio = true},
    {.Item = ColVid,
     .Check = "VLAN ID",
     .CheckName = "RuleVIDcbx",
     .Format = "%i{n1x4094l4}",
     .Name = "RuleVIDEdit",
     .Radio = true},
};

// A new rule's protocol combo box starts at none.
constexpr ItemValue kDefaults[] = {{ColProtocol, Form::ProtoNone}};
// How the two numbers are read depends on the rule. For Hex, 8 is the digit count the user mask
// must have and the second number is unused. For Range, 1 and 4094 are the VLAN ID bounds. IPv4
// uses neither.
constexpr FieldCheck kChecks[] = {
    {ColSrcIp, FieldRule::IPv4, 0, 0, "Invalid Source IP Address"},
    {ColDstIp, FieldRule::IPv4, 0, 0, "Invalid Destination IP Address"},
    {ColUserMask, FieldRule::Hex, 8, 0, "User Mask must be 8 hex digits"},
    {ColVid, FieldRule::Range, 1, 4094, CpuRule::kVidText},
};

// KeyCount 2 makes profile plus access ID the key, which DuplicateText refers to. VlanNameItem and
// VidItem name the two Radio rows. PermitItem and PortItem point at the permit combo and the port
// list. Defaults and Checks hand over the tables above.
constexpr AclRuleSpec kSpec{.Table = {.Caption = "Ethernet Information Rule",
                                      .Table = kSwCpuAclIpRuleEntry,
                                      .Kind = MVT_UMV,
                                      .KeyCount = 2,
                                      .ListName = "lvCpuIpRule",
                                      .CountName = "lblCount",
                                      .Editor = kEditor,
                                      .StatusItem = ColStatus,
                                      .Status = StatusPlace::StatusBar,
                                      .Buttons = CpuRule::kButtons,
                                      .Width = 940,
                                      .Height = 760},
                            .Checked = kChecked,
                            .PermitItem = ColPermit,
                            .PortItem = ColPort,
                            .VlanNameItem = ColVlan,
                            .VidItem = ColVid,
                            .Defaults = kDefaults,
                            .Checks = kChecks,
                            .ProfileEmptyText = CpuRule::kProfileEmptyText,
                            .AccessEmptyText = CpuRule::kAccessEmptyText,
                            .EmptyText = CpuRule::kEmptyText,
                            .DuplicateText = CpuRule::kDuplicateText};

// The protocol column comes first, followed by the seven fields that ProtocolRule may switch on or
// off depending on the chosen protocol. The signal handler and ApplyScreenRules share this one
// set.
constexpr TAclRuleForm::ProtocolFields kProtocolFields{ColProtocol, ColType,     ColCode,    ColSrcPort,
                                                       ColDstPort,  ColFlagBits, ColProtoId, ColUserMask};

} // namespace

// The base builds the controls from kSpec. Open() runs last, after the protocol handler is
// connected, so the table is read while the form is being constructed.
TCPUFilterIPRuleForm::TCPUFilterIPRuleForm(QWidget* parent, int portCount)
    : TAclRuleForm(parent, portCount, kSpec) {
    // ValueControls[ColProtocol] is the control made for the Combo editor row. Every change of its
    // index runs ProtocolRule again with the same field set.
    connect(qobject_cast<QComboBox*>(ValueControls[ColProtocol]), &QComboBox::currentIndexChanged, this,
            [this] { ProtocolRule(kProtocolFields); });
    Open();
}

// This applies the same protocol rule whenever the base asks for screen rules, not only when the
// selection changes.
void TCPUFilterIPRuleForm::ApplyScreenRules() {
    ProtocolRule(kProtocolFields);
}
