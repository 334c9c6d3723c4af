/*
 * Describes the CPU filter IPv6 rule table for TAclRuleForm, which lists, adds, edits and deletes
 * its rows. Besides the table-driven checks in kChecks, ScreenChecks passes the four match columns
 * to the base's Ipv6ExclusionChecks and returns whatever it answers.
 */
#include "screens/acl/CPUFilterIPV6RuleForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Items of the CPU filter IPv6 rule rows; the instance of every column is
// the profile and access ID.
enum CpuIpv6RuleColumn {
    // The enumerators follow kSwCpuAclIpv6RuleEntry row for row, so ColPort is row 8 with OID
    // suffix 9.
    ColProfile,
    ColAccess,
    ColClass,
    ColFlowLabel,
    ColSrcIp,
    ColDstIp,
    ColPermit,
    ColStatus,
    ColPort
};

#define CPUV6 "1.3.6.1.4.1.32473.12.9.5.4.1."
// The first two rows are the key, profile and access ID, with no OID of their own. The two
// addresses use the IPv6 address syntax, while the flow label is an octet string.
constexpr VarDescriptor kSwCpuAclIpv6RuleEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {CPUV6 "3", "Class", SynInteger, AccReadWrite},
    {CPUV6 "4", "Flowlabel", SynOctetString, AccReadWrite},
    {CPUV6 "5", "Source IPv6 Address", SynIpv6Address, AccReadWrite},
    {CPUV6 "6", "Destination IPv6 Address", SynIpv6Address, AccReadWrite},
    {CPUV6 "7", "Permit", SynInteger, AccReadWrite, &AclRule::CpuPermitOptions},
    {CPUV6 "8", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {CPUV6 "9", "Port", SynBitList, AccReadWrite},
    {},
};
#undef CPUV6

// Only the two key IDs and the port panel are plain rows; every match field below has its own
// check box.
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

// Addresses and the flow label are typed as hex. 32 digits make 16 octets, which is one IPv6
// address, and the flow label takes 8 digits. No row here is marked Radio.
constexpr CheckedRow kChecked[] = {
    {.Item = ColClass,
     .Check = "Class",
     .CheckName = "cbxClass",
     .Format = "%i{n0x255}",
     .Name = "ClassEdit"},
    {.Item = ColFlowLabel,
     .Check = "Flowlabel (hex)",
     .CheckName = "cbxFlowLabel",
     .Format = "%h{l8f}",
     .Name = "FlowLabelEdit"},
    {.Item = ColSrcIp,
     .Check = "Source IPv6 Address",
     .CheckName = "cbxSource",
     .Format = "%h{l32f}",
     .Name = "SourceIPV6Edit"},
    {.Item = ColDstIp,
     .Check = "Destination IPv6 Address",
     .CheckName = "cbxDestination",
     .Format = "%h{l32f}",
     .Name = "DestIPV6Edit"},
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
};

// For Range the two numbers are the bounds, 0 and 255 for the class. For Hex the first number is
// the digit count, 8 for the flow label and 32 for each address, and the second is unused.
constexpr FieldCheck kChecks[] = {
    {ColClass, FieldRule::Range, 0, 255, "Class should between 0-255"},
    {ColFlowLabel, FieldRule::Hex, 8, 0, "Invalid data!"},
    {ColSrcIp, FieldRule::Hex, 32, 0, "Invalid Source Ipv6 Address value: type 32 hex digits"},
    {ColDstIp, FieldRule::Hex, 32, 0, "Invalid Destination Ipv6 Address value: type 32 hex digits"},
};

// Profile and access ID form the two-part key. Unlike the IP rule screen, this spec sets no
// Defaults and no VLAN items.
constexpr AclRuleSpec kSpec{.Table = {.Caption = "Ethernet Information Rule",
                                      .Table = kSwCpuAclIpv6RuleEntry,
                                      .Kind = MVT_UMV,
                                      .KeyCount = 2,
                                      .ListName = "lvCpuIpv6Rule",
                                      .CountName = "lblCount",
                                      .Editor = kEditor,
                                      .StatusItem = ColStatus,
                                      .Status = StatusPlace::StatusBar,
                                      .Buttons = CpuRule::kButtons,
                                      .Width = 900,
                                      .Height = 680},
                            .Checked = kChecked,
                            .PermitItem = ColPermit,
                            .PortItem = ColPort,
                            .Checks = kChecks,
                            .ProfileEmptyText = CpuRule::kProfileEmptyText,
                            .AccessEmptyText = CpuRule::kAccessEmptyText,
                            .EmptyText = CpuRule::kEmptyText,
                            .DuplicateText = CpuRule::kDuplicateText};

} // namespace

// Nothing needs wiring here, so Open() reads the table as soon as the base has built the form from
// kSpec.
TCPUFilterIPV6RuleForm::TCPUFilterIPV6RuleForm(QWidget* parent, int portCount)
    : TAclRuleForm(parent, portCount, kSpec) {
    Open();
}

// The class, flow label, source and destination columns go to the base in this order, and its
// verdict is returned unchanged.
bool TCPUFilterIPV6RuleForm::ScreenChecks() {
    return Ipv6ExclusionChecks(ColClass, ColFlowLabel, ColSrcIp, ColDstIp);
}
