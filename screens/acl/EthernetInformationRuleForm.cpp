/*
 * Describes the switch's Ethernet access rule table for TAclRuleForm, which lists, adds, edits and
 * deletes its rows. The checked rows are joined at compile time from three parts. The match rows
 * cover the MACs, 802.1p and Ethernet type. The action rows are built by AclRule::WithActions from
 * the priority, DSCP, ToS and RX rate columns. The closing rows are permit, row status, VLAN-based
 * VID and VLAN name or ID. Unlike the CPU rule screens, the mask and access IDs have formats and
 * messages of their own, and a permit message is given.
 */
#include "screens/acl/EthernetInformationRuleForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Items of the Ethernet rule rows; the instance of every column is the
// profile and access ID.
enum EtherRuleColumn {
    // The enumerators follow kSwAclEtherRuleEntry row for row, but the table has no OID suffix 16.
    // Up to ColStatus, the position is one less than the suffix (row 14, suffix 15). From
    // ColRxRate on it is two less: ColRxRate is row 15 with suffix 17, and ColVid is row 19 with
    // suffix 21.
    ColProfile,
    ColAccess,
    ColVlan,
    ColSrcMac,
    ColDstMac,
    Col8021p,
    ColEtherType,
    ColEnablePriority,
    ColPriority,
    ColReplacePriority,
    ColReplaceDscp,
    ColDscpValue,
    ColPermit,
    ColPort,
    ColStatus,
    ColRxRate,
    ColReplaceTos,
    ColTosValue,
    ColVlanBased,
    ColVid
};

#define ETHRULE "1.3.6.1.4.1.32473.12.9.3.1.1."
// The two key rows have no OID. The Ethernet type is an octet string typed as hex. Permit uses
// AclRule::PermitOptions rather than the CPU permit list. The four action switches use
// enabled/disabled choices.
constexpr VarDescriptor kSwAclEtherRuleEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {ETHRULE "3", "Rule VLAN", SynDisplayString, AccReadWrite},
    {ETHRULE "4", "Rule Source MAC Address", SynMacAddress, AccReadWrite},
    {ETHRULE "5", "Rule Destination MAC Address", SynMacAddress, AccReadWrite},
    {ETHRULE "6", "Rule 802.1p", SynInteger, AccReadWrite},
    {ETHRULE "7", "Rule Ethernet Type", SynOctetString, AccReadWrite},
    {ETHRULE "8", "Rule Enable Priority", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {ETHRULE "9", "Rule Priority", SynInteger, AccReadWrite},
    {ETHRULE "10", "Rule Replace Priority", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {ETHRULE "11", "Replace DSCP State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {ETHRULE "12", "Replace DSCP Value", SynInteger, AccReadWrite},
    {ETHRULE "13", "Permit Rule", SynInteger, AccReadWrite, &AclRule::PermitOptions},
    {ETHRULE "14", "Rule Port", SynBitList, AccReadWrite},
    {ETHRULE "15", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {ETHRULE "17", "Rule RX Rate", SynInteger, AccReadWrite},
    {ETHRULE "18", "Enable Replace Tos", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {ETHRULE "19", "Replace Tos Value", SynInteger, AccReadWrite},
    {ETHRULE "20", "VLAN_Based VID", SynInteger, AccReadWrite},
    {ETHRULE "21", "Rule VID", SynInteger, AccReadWrite},
    {},
};
#undef ETHRULE

// The profile key is labelled Mask ID here, and both IDs have their own formats instead of
// CpuRule's.
constexpr EditorRow kEditor[] = {
    {.Item = ColProfile, .Label = "Mask ID (1-12)", .Format = "%i{n1x12l2}", .Name = "MaskIDEdit"},
    {.Item = ColAccess, .Label = "Access ID (1-128)", .Format = "%i{n1x128l3}", .Name = "AccessEdit"},
    {.Item = ColPort, .Label = "Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

constexpr int kAction = AclRule::kActionGroup;
// These are the match fields, each with a check box. MACs are typed as hex, as is the Ethernet
// type.
constexpr CheckedRow kMatchRows[] = {
    {.Item = ColSrcMac,
     .Check = "Source MAC Address Rule",
     .CheckName = "cbxSource",
     .Format = "%h{l12}",
     .Name = "SourceMACEdit"},
    {.Item = ColDstMac,
     .Check = "Destination MAC Address Rule",
     .CheckName = "cbxDestination",
     .Format = "%h{l12}",
     .Name = "DestMACEdit"},
    {.Item = Col8021p,
     .Check = "802.1p",
     .CheckName = "cbxIEEE802dot1P",
     .Format = "%i{n0x7}",
     .Name = "IEEE8021pEdit"},
    {.Item = ColEtherType,
     .Check = "Ethernet Type Rule",
     .CheckName = "cbxEtherType",
     .Format = "%h{l4}",
     .Name = "EthTypeEdit"},
};
// These rows follow the action rows. VLAN name and VLAN ID are the Radio pair. VLAN-based VID has
// its own check box and is not part of that pair.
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
     .Name = "VlanRuleEdit",
     .Radio = true},
    {.Item = ColVid,
     .Check = "VLAN ID",
     .CheckName = "cbxVlan1",
     .Format = "%i{n1x4094l4}",
     .Name = "RuleVIDEdit",
     .Radio = true},
};
// WithActions is constexpr, so kChecked is built at compile time from the match rows, the action
// rows made from these columns, formats and check labels, and kLastRows.
constexpr auto kChecked = AclRule::WithActions(kMatchRows,
                                               {.EnablePriority = ColEnablePriority,
                                                .Priority = ColPriority,
                                                .ReplacePriority = ColReplacePriority,
                                                .ReplaceDscp = ColReplaceDscp,
                                                .DscpValue = ColDscpValue,
                                                .ReplaceTos = ColReplaceTos,
                                                .TosValue = ColTosValue,
                                                .RxRate = ColRxRate,
                                                .PriorityFormat = "%i{n0x7}",
                                                .DscpValueFormat = "%i{n0x63}",
                                                .TosValueFormat = "%i{n0x7}",
                                                .RxRateFormat = "%i{n0x15624}",
                                                .ReplaceDscpCheck = "Replace DSCP State",
                                                .DscpValueCheck = "Replace DSCP Value"},
                                               kLastRows);

// A new rule starts with all four action switches disabled: enable priority, replace priority,
// replace DSCP and replace ToS.
constexpr ItemValue kDefaults[] = {{ColEnablePriority, OnOffState::Disabled},
                                   {ColReplacePriority, OnOffState::Disabled},
                                   {ColReplaceDscp, OnOffState::Disabled},
                                   {ColReplaceTos, OnOffState::Disabled}};
// For Range the numbers are bounds: 802.1p and priority 0 to 7, RX rate 0 to 15624, DSCP value 0
// to 63, and both VIDs 1 to 4094. For Hex, 4 is the Ethernet type's digit count. The MAC rule
// takes no numbers, and its message asks for 12 hex digits.
constexpr FieldCheck kChecks[] = {
    {ColSrcMac, FieldRule::Mac, 0, 0, "Invalid Source MAC Address: type 12 hex digits"},
    {ColDstMac, FieldRule::Mac, 0, 0, "Invalid Destination MAC Address: type 12 hex digits"},
    {Col8021p, FieldRule::Range, 0, 7, "802.1p should between 0-7"},
    {ColEtherType, FieldRule::Hex, 4, 0, "Invalid Ethernet Type"},
    {ColPriority, FieldRule::Range, 0, 7, "Priority value should between 0-7"},
    {ColRxRate, FieldRule::Range, 0, 15624, "RX Rate should between 0-15624"},
    {ColDscpValue, FieldRule::Range, 0, 63, "Replace DSCP Value should between 0-63"},
    {ColVid, FieldRule::Range, 1, 4094, "VLAN ID should between 1-4094"},
    {ColVlanBased, FieldRule::Range, 1, 4094, "VLAN Based VID should between 1-4094"},
};

// No Buttons are named, unlike the CPU rule screens. VlanBasedItem adds the VLAN-based VID to the
// two Radio VLAN items. Actions names six action columns for the base. Each message for a missing
// key, a duplicate key or an unchecked permit is given here.
constexpr AclRuleSpec kSpec{
    .Table = {.Caption = "Ethernet Information Rule",
              .Table = kSwAclEtherRuleEntry,
              .Kind = MVT_UMV,
              .KeyCount = 2,
              .ListName = "lvEtherRule",
              .CountName = "lblCount",
              .Editor = kEditor,
              .StatusItem = ColStatus,
              .Status = StatusPlace::StatusBar,
              .Width = 980,
              .Height = 780},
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
        "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
    .PermitText = "'Permit' option must be checked."};

} // namespace

// The base builds the form from kSpec, then Open() reads the table.
TEthernetInformationRuleForm::TEthernetInformationRuleForm(QWidget* parent, int portCount)
    : TAclRuleForm(parent, portCount, kSpec) {
    Open();
}
