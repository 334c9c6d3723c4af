/*
 * Describes the CPU filter Ethernet rule table and hands it to TAclRuleForm as one constant spec.
 * The spec holds the column list with its object identifiers, the editor rows for the two IDs and
 * the port list, the optional check-box rows, and the field checks. The constructor passes that
 * spec to the base and calls Open, which does the first clear and the first read. Adding, editing
 * and deleting, the VLAN radio choice and the permit rule all come from the base class, driven by
 * the item numbers in the spec.
 */
#include "screens/acl/CPUFilterEthernetRuleForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Items of the CPU filter Ethernet rule rows; the instance of every column
// is the profile and access ID.
enum CpuEtherRuleColumn {
    // The enumerator values are item indexes into kSwCpuAclEtherRuleEntry, so their order must
    // match the descriptor rows exactly. ColProfile and ColAccess are 0 and 1, as AclRuleSpec
    // requires.
    ColProfile,
    ColAccess,
    ColVlan,
    ColSrcMac,
    ColDstMac,
    Col8021p,
    ColEtherType,
    ColPermit,
    ColStatus,
    ColPort,
    // ColVid is 10, the last descriptor row before the empty one.
    ColVid
};

// The prefix is joined to each column's number by string literal concatenation and is undefined
// after the table.
#define CPUETH "1.3.6.1.4.1.32473.12.9.5.1.1."
// The two key rows have a blank identifier and no access. Permit uses the two-entry CPU option
// list, so mirror cannot be chosen here.
constexpr VarDescriptor kSwCpuAclEtherRuleEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {CPUETH "3", "VLAN", SynDisplayString, AccReadWrite},
    {CPUETH "4", "Rule Source MAC Address", SynMacAddress, AccReadWrite},
    {CPUETH "5", "Rule Destination MAC Address", SynMacAddress, AccReadWrite},
    {CPUETH "6", "802.1p", SynInteger, AccReadWrite},
    {CPUETH "7", "Ethernet Type", SynOctetString, AccReadWrite},
    {CPUETH "8", "Permit", SynInteger, AccReadWrite, &AclRule::CpuPermitOptions},
    {CPUETH "9", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {CPUETH "10", "Port", SynBitList, AccReadWrite},
    {CPUETH "11", "VLAN ID", SynInteger, AccReadWrite},
    {},
};
#undef CPUETH

// Only the IDs and the port list are plain editor rows; every other column comes through kChecked,
// which gives it a check box.
constexpr EditorRow kEditor[] = {
    {.Item = ColProfile,
     .Label = "Profile ID (1-200)",
     .Format = CpuRule::kProfileFormat,
     .Name = "ProfileIDEdit"},
    {.Item = ColAccess,
     .Label = "Access ID (1-200)",
     .Format = CpuRule::kProfileFormat,
     .Name = "AccessEdit"},
    {.Item = ColPort, .Label = "Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

// Rows are added in this order, not item order: VLAN name and VLAN ID come last as the radio pair.
// No row carries the action group mark, since AclRule's action rows are not used.
constexpr CheckedRow kChecked[] = {
    {.Item = ColSrcMac,
     .Check = "Rule Source MAC Address",
     .CheckName = "cbxSource",
     .Format = "%h{l12}",
     .Name = "SourceMACEdit"},
    {.Item = ColDstMac,
     .Check = "Rule Destination MAC Address",
     .CheckName = "cbxDestination",
     .Format = "%h{l12}",
     .Name = "DestMACEdit"},
    {.Item = Col8021p,
     .Check = "802.1p",
     .CheckName = "cbxIEEE802dot1P",
     .Format = "%i{n0x7}",
     .Name = "IEEE8021pEdit"},
    {.Item = ColEtherType,
     .Check = "Ethernet Type",
     .CheckName = "cbxEtherType",
     .Format = "%h{l4}",
     .Name = "EthTypeEdit"},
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

// For the Hex rule, Low is the digit count (4 for the Ethernet type) and High is unused. For Range
// both bounds count, so 802.1p accepts 7 and rejects 8.
constexpr FieldCheck kChecks[] = {
    {ColSrcMac, FieldRule::Mac, 0, 0, "Invalid Source MAC Address: type 12 hex digits"},
    {ColDstMac, FieldRule::Mac, 0, 0, "Invalid Destination MAC Address: type 12 hex digits"},
    {Col8021p, FieldRule::Range, 0, 7, "802.1p should between 0-7"},
    {ColEtherType, FieldRule::Hex, 4, 0, "Invalid Ethernet Type"},
    {ColVid, FieldRule::Range, 1, 4094, CpuRule::kVidText},
};

// PortBits 32 matches the table's 4-octet port list, so the selector has 32 boxes instead of 64.
// Actions and VlanBasedItem stay at -1, meaning none.
constexpr AclRuleSpec kSpec{.Table = {.Caption = "Ethernet Information Rule",
                                      .Table = kSwCpuAclEtherRuleEntry,
                                      .Kind = MVT_UMV,
                                      .KeyCount = 2,
                                      .ListName = "lvCpuEtherRule",
                                      .CountName = "lblCount",
                                      .Editor = kEditor,
                                      .StatusItem = ColStatus,
                                      .Status = StatusPlace::StatusBar,
                                      .Buttons = CpuRule::kButtons,
                                      .Width = 900,
                                      .Height = 700},
                            .Checked = kChecked,
                            .PortBits = 32,
                            .PermitItem = ColPermit,
                            .PortItem = ColPort,
                            .VlanNameItem = ColVlan,
                            .VidItem = ColVid,
                            .Checks = kChecks,
                            .ProfileEmptyText = CpuRule::kProfileEmptyText,
                            .AccessEmptyText = CpuRule::kAccessEmptyText,
                            .EmptyText = CpuRule::kEmptyText,
                            .DuplicateText = CpuRule::kDuplicateText};

} // namespace

// Open comes last, after the base has built every control from kSpec, as its first clear and read
// need them.
TCPUFilterEthernetRuleForm::TCPUFilterEthernetRuleForm(QWidget* parent, int portCount)
    : TAclRuleForm(parent, portCount, kSpec) {
    Open();
}
