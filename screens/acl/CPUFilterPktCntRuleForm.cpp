/*
 * Describes the CPU filter packet-content rule table for TAclRuleForm and adds no behaviour of its
 * own; the constructor only opens the form. A rule can match five 16-octet windows of the frame,
 * each typed as 32 hex digits and checked for that length. It also carries the ports and a permit
 * choice, and profile plus access ID form the key. The port list is sized at 32 bits.
 */
#include "screens/acl/CPUFilterPktCntRuleForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Items of the CPU filter packet-content rule rows; the instance of every
// column is the profile and access ID.
enum CpuPktRuleColumn {
    // The enumerators follow kSwCpuAclPktContRuleEntry row for row: ColOffset0 is row 2 with OID
    // suffix 3, and ColPort is row 9 with suffix 10.
    ColProfile,
    ColAccess,
    ColOffset0,
    ColOffset16,
    ColOffset32,
    ColOffset48,
    ColOffset64,
    ColPermit,
    ColStatus,
    ColPort
};

#define CPUPKT "1.3.6.1.4.1.32473.12.9.5.3.1."
// Each offset column is an octet string holding one window. The first covers octets 0 to 15 and
// the last covers 64 to 79, so the five together cover the first 80 octets.
constexpr VarDescriptor kSwCpuAclPktContRuleEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {CPUPKT "3", "Payload Offset [0-15]", SynOctetString, AccReadWrite},
    {CPUPKT "4", "Payload Offset [16-31]", SynOctetString, AccReadWrite},
    {CPUPKT "5", "Payload Offset [32-47]", SynOctetString, AccReadWrite},
    {CPUPKT "6", "Payload Offset [48-63]", SynOctetString, AccReadWrite},
    {CPUPKT "7", "Payload Offset [64-79]", SynOctetString, AccReadWrite},
    {CPUPKT "8", "Permit", SynInteger, AccReadWrite, &AclRule::CpuPermitOptions},
    {CPUPKT "9", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {CPUPKT "10", "Port", SynBitList, AccReadWrite},
    {},
};
#undef CPUPKT

// These plain rows are the two key IDs, which share CpuRule's profile format, and the port panel.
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

// Each window has its own check box and edit, named by its number 1 to 5 rather than by its first
// octet. Permit and Row Status are combo boxes.
constexpr CheckedRow kChecked[] = {
    {.Item = ColOffset0,
     .Check = "Payload Offset [0-15]",
     .CheckName = "cbxPayloadOff1",
     .Format = "%h{l32f}",
     .Name = "PayloadOff1Edit"},
    {.Item = ColOffset16,
     .Check = "Payload Offset [16-31]",
     .CheckName = "cbxPayloadOff2",
     .Format = "%h{l32f}",
     .Name = "PayloadOff2Edit"},
    {.Item = ColOffset32,
     .Check = "Payload Offset [32-47]",
     .CheckName = "cbxPayloadOff3",
     .Format = "%h{l32f}",
     .Name = "PayloadOff3Edit"},
    {.Item = ColOffset48,
     .Check = "Payload Offset [48-63]",
     .CheckName = "cbxPayloadOff4",
     .Format = "%h{l32f}",
     .Name = "PayloadOff4Edit"},
    {.Item = ColOffset64,
     .Check = "Payload Offset [64-79]",
     .CheckName = "cbxPayloadOff5",
     .Format = "%h{l32f}",
     .Name = "PayloadOff5Edit"},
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

// Each window must hold exactly 32 hex digits, two per octet for 16 octets. The trailing 0 is
// unused for Hex.
constexpr FieldCheck kChecks[] = {
    {ColOffset0, FieldRule::Hex, 32, 0, "Payload Offset [0-15] takes 32 hex digits"},
    {ColOffset16, FieldRule::Hex, 32, 0, "Payload Offset [16-31] takes 32 hex digits"},
    {ColOffset32, FieldRule::Hex, 32, 0, "Payload Offset [32-47] takes 32 hex digits"},
    {ColOffset48, FieldRule::Hex, 32, 0, "Payload Offset [48-63] takes 32 hex digits"},
    {ColOffset64, FieldRule::Hex, 32, 0, "Payload Offset [64-79] takes 32 hex digits"},
};

// PortBits 32 sizes this table's port list at 32 bits, which is 4 octets. The other CPU rule
// screens leave it at the base's default.
constexpr AclRuleSpec kSpec{.Table = {.Caption = "Packet Content Rule(CPU Filter)",
                                      .Table = kSwCpuAclPktContRuleEntry,
                                      .Kind = MVT_UMV,
                                      .KeyCount = 2,
                                      .ListName = "lvCpuPktRule",
                                      .CountName = "lblCount",
                                      .Editor = kEditor,
                                      .StatusItem = ColStatus,
                                      .Status = StatusPlace::StatusBar,
                                      .Buttons = CpuRule::kButtons,
                                      .Width = 900,
                                      .Height = 680},
                            .Checked = kChecked,
                            .PortBits = 32,
                            .PermitItem = ColPermit,
                            .PortItem = ColPort,
                            .Checks = kChecks,
                            .ProfileEmptyText = CpuRule::kProfileEmptyText,
                            .AccessEmptyText = CpuRule::kAccessEmptyText,
                            .EmptyText = CpuRule::kEmptyText,
                            .DuplicateText = CpuRule::kDuplicateText};

} // namespace

// With no handlers to connect, Open() reads the table once the base has built the form from kSpec.
TCPUFilterPktCntRuleForm::TCPUFilterPktCntRuleForm(QWidget* parent, int portCount)
    : TAclRuleForm(parent, portCount, kSpec) {
    Open();
}
