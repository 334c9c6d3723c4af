/*
 * Describes the IPv6 rule table to TAclRuleForm and leaves the work to it. The descriptor table
 * gives each column's OID, syntax and access. The editor, check-box and action rows say which
 * control edits which column. kDefaults and kChecks give the starting values and the field rules.
 * All of it meets in kSpec, which the constructor hands to the base before Open reads the table.
 * The one rule specific to this screen, the exclusion among class, flow label and the two
 * addresses, comes from ScreenChecks.
 */
#include "screens/acl/Ipv6RuleForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Items of the IPv6 rule rows; the instance of every column is the profile
// and access ID.
enum Ipv6RuleColumn {
    // Each enumerator is the index of the descriptor row with the same meaning, so this order must
    // follow kSwAclIpv6RuleEntry exactly. A column added to one and not the other would shift
    // every later item onto the wrong OID.
    ColProfile,
    ColAccess,
    ColClass,
    ColFlowLabel,
    ColSrcIp,
    ColDstIp,
    ColEnablePriority,
    ColPriority,
    ColReplacePriority,
    ColPermit,
    ColPort,
    ColStatus,
    // No column uses OID suffix 13. Up to ColStatus the index trails the suffix by one (ColClass
    // is 2 for suffix 3); from here on it trails by two (ColRxRate is 12 for suffix 14, ColDstPort
    // is 20 for 22).
    ColRxRate,
    ColReplaceDscp,
    ColDscpValue,
    ColReplaceTos,
    ColTosValue,
    ColVlanBased,
    ColProtocol,
    ColSrcPort,
    ColDstPort
};

// The values 1 to 3 follow the same numbering as ProtoNone, ProtoTcp and ProtoUdp in the IPv6 mask
// form.
constexpr OptionEntry kProtocol[] = {{1, "none"}, {2, "tcp"}, {3, "udp"}, {}};
const NxOptionList ProtocolOptions(kProtocol, OptIntegerValues);

// The macro relies on string-literal concatenation, so V6RULE "3" is one literal: the prefix
// followed by 3. The #undef after the table keeps the short name out of any other code.
#define V6RULE "1.3.6.1.4.1.32473.12.9.3.4.1."
// The first two rows have no OID and are not accessible. They are the profile and access IDs that
// form each row's instance, which is why kSpec sets KeyCount to 2.
constexpr VarDescriptor kSwAclIpv6RuleEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {V6RULE "3", "Class", SynInteger, AccReadWrite},
    {V6RULE "4", "Flowlabel", SynOctetString, AccReadWrite},
    {V6RULE "5", "Source IPv6 Address", SynIpv6Address, AccReadWrite},
    {V6RULE "6", "Destination IPv6 Address", SynIpv6Address, AccReadWrite},
    {V6RULE "7", "Enable Priority", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {V6RULE "8", "Rule Priority", SynInteger, AccReadWrite},
    {V6RULE "9", "Rule Replace Priority", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {V6RULE "10", "Permit", SynInteger, AccReadWrite, &AclRule::PermitOptions},
    {V6RULE "11", "Port", SynBitList, AccReadWrite},
    {V6RULE "12", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {V6RULE "14", "RX Rate", SynInteger, AccReadWrite},
    {V6RULE "15", "Enable Replace DSCP", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {V6RULE "16", "Replace DSCP", SynInteger, AccReadWrite},
    {V6RULE "17", "Enable Replace Tos", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {V6RULE "18", "Replace Tos Value", SynInteger, AccReadWrite},
    {V6RULE "19", "VLAN_Based VID", SynInteger, AccReadWrite},
    {V6RULE "20", "Rule Protocol", SynInteger, AccReadWrite, &ProtocolOptions},
    {V6RULE "21", "Source Port", SynInteger, AccReadWrite},
    {V6RULE "22", "Destination Port", SynInteger, AccReadWrite},
    {},
};
#undef V6RULE

// These editor rows have no check box: the two key IDs and the port list, whose column kSpec also
// names as PortItem.
constexpr EditorRow kEditor[] = {
    {.Item = ColProfile, .Label = "Profile ID (1-12)", .Format = "%i{n1x12l2}", .Name = "edtRuleID"},
    {.Item = ColAccess, .Label = "Access ID (1-128)", .Format = "%i{n1x128l3}", .Name = "edtRuleAccessID"},
    {.Item = ColPort, .Label = "Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

constexpr int kAction = AclRule::kActionGroup;
// Each match field is paired with its own check box. The two address rows take hex text, which
// kChecks holds to 32 digits, and the flow label to 8.
constexpr CheckedRow kMatchRows[] = {
    {.Item = ColClass,
     .Check = "Class",
     .CheckName = "cbxRuleClass",
     .Format = "%i{n0x255l3}",
     .Name = "edtRuleClass"},
    {.Item = ColFlowLabel,
     .Check = "Flowlabel (hex)",
     .CheckName = "cbxRuleFlowlabel",
     .Format = "%h{l8f}",
     .Name = "edtRuleFlowlabel"},
    {.Item = ColSrcIp,
     .Check = "Source IPv6 Address",
     .CheckName = "cbxRuleSrcIpv6addr",
     .Format = "%h{l32f}",
     .Name = "edtRuleSrcIpv6addr"},
    {.Item = ColDstIp,
     .Check = "Destination IPv6 Address",
     .CheckName = "cbxRuleDstIpv6addr",
     .Format = "%h{l32f}",
     .Name = "edtRuleDstIpv6addr"},
    {.Item = ColProtocol,
     .Check = "Rule Protocol",
     .CheckName = "cbxRuleProtocol",
     .Kind = EditorKind::Combo,
     .Name = "cmbRuleProtocol"},
    {.Item = ColSrcPort,
     .Check = "Source Port",
     .CheckName = "cbxRuleSrcPort",
     .Format = "%i{n0x65535l5}",
     .Name = "edtRuleSrcPort"},
    {.Item = ColDstPort,
     .Check = "Destination Port",
     .CheckName = "cbxRuleDstPort",
     .Format = "%i{n0x65535l5}",
     .Name = "edtRuleDstPort"},
};
// These rows are passed to WithActions after the action columns: permit, row status and the
// VLAN-based VID.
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
};
// Joins the match rows, the action columns named here with their formats, and kLastRows into the
// checked-row set. Each action names a column of this file's enum, so the mapping must change
// whenever the enum does.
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
                                                .RxRateFormat = "%i{n0x156249l6}"},
                                               kLastRows);

// The four enable/replace switches start at Disabled.
constexpr ItemValue kDefaults[] = {{ColEnablePriority, OnOffState::Disabled},
                                   {ColReplacePriority, OnOffState::Disabled},
                                   {ColReplaceDscp, OnOffState::Disabled},
                                   {ColReplaceTos, OnOffState::Disabled}};
// Hex rows give the required digit count in their third field. Range rows give the bounds in the
// third and fourth fields, as the messages show: a VLAN-based VID of 0 fails, while 1 and 4094
// pass. The text is what is shown when the field fails.
constexpr FieldCheck kChecks[] = {
    {ColFlowLabel, FieldRule::Hex, 8, 0, "Invalid data!"},
    {ColSrcIp, FieldRule::Hex, 32, 0, "Invalid Source Ipv6 Address value: type 32 hex digits"},
    {ColDstIp, FieldRule::Hex, 32, 0, "Invalid Destination Ipv6 Address value: type 32 hex digits"},
    {ColClass, FieldRule::Range, 0, 255, "Class should between 0-255"},
    {ColRxRate, FieldRule::Range, 0, 156249, "Rx Rate should between 0-156249"},
    {ColVlanBased, FieldRule::Range, 1, 4094, "VLAN Based VID should between 1-4094"},
};

// Gathers everything the base form needs: the table and editor layout, row status shown in the
// status bar, and the permit, port and VLAN-based columns. It also holds the action columns,
// defaults and checks, plus the messages for a missing profile or access ID, an empty ticked field
// and a duplicate ID pair.
constexpr AclRuleSpec kSpec{
    .Table = {.Caption = "Ipv6 Rule Form",
              .Table = kSwAclIpv6RuleEntry,
              .Kind = MVT_UMV,
              .KeyCount = 2,
              .ListName = "lvIpv6Rule",
              .CountName = "lblCount",
              .Editor = kEditor,
              .StatusItem = ColStatus,
              .Status = StatusPlace::StatusBar,
              .Width = 980,
              .Height = 780},
    .Checked = kChecked,
    .PermitItem = ColPermit,
    .PortItem = ColPort,
    .VlanBasedItem = ColVlanBased,
    .Actions = {.EnablePriority = ColEnablePriority,
                .Priority = ColPriority,
                .ReplaceDscp = ColReplaceDscp,
                .DscpValue = ColDscpValue,
                .ReplaceTos = ColReplaceTos,
                .TosValue = ColTosValue},
    .Defaults = kDefaults,
    .Checks = kChecks,
    .ProfileEmptyText = "Rule ID must be set.",
    .AccessEmptyText = "Rule Access ID must be set.",
    .EmptyText = "Some checked field is empty",
    .DuplicateText =
        "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them."};

} // namespace

// kSpec has static storage, so it outlives the form however the base keeps it. Open reads the
// table at once.
TIpv6RuleForm::TIpv6RuleForm(QWidget* parent, int portCount) : TAclRuleForm(parent, portCount, kSpec) {
    Open();
}

// Hands the four columns that limit one another to Ipv6ExclusionChecks and returns its result as
// this screen's extra check.
bool TIpv6RuleForm::ScreenChecks() {
    return Ipv6ExclusionChecks(ColClass, ColFlowLabel, ColSrcIp, ColDstIp);
}
