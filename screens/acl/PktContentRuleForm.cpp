/*
 * Describes the packet-content rule table to TAclRuleForm. It overrides no checks of its own, so
 * every rule here comes from kSpec. A rule matches up to four chunk values of eight hex digits
 * each, shows the chunk offsets and owner without editing them, and carries the same action,
 * permit, status and VLAN-based rows as the IPv6 rule form. Open in the constructor reads the
 * table at once.
 */
#include "screens/acl/PktContentRuleForm.h"

#include "screens/acl/AclMaskForm.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Items of the packet-content rule rows; the instance of every column is
// the profile and access ID.
enum PktRuleColumn {
    // Enumerators index the descriptor rows in order, and this table has no gaps. Each index is
    // therefore its OID suffix minus one: ColChunk1 is 3 for suffix 4, and ColVlanBased is 22 for
    // suffix 23.
    ColProfile,
    ColAccess,
    // This column is the read-only integer row labelled Chunk1 Value in the descriptor table and
    // Chunk1 Offset in the editor; the editable chunk text is the next column.
    ColChunk1Offset,
    ColChunk1,
    ColChunk2Offset,
    ColChunk2,
    ColChunk3Offset,
    ColChunk3,
    ColChunk4Offset,
    ColChunk4,
    ColEnablePriority,
    ColPriority,
    ColReplacePriority,
    ColReplaceDscp,
    ColDscpValue,
    ColPermit,
    ColPort,
    ColStatus,
    ColOwner,
    ColRxRate,
    ColReplaceTos,
    ColTosValue,
    ColVlanBased
};

#define PKTRULE "1.3.6.1.4.1.32473.12.9.3.7.1."
// The first two rows have no OID and are not accessible: they are the profile and access IDs of
// the instance, matching KeyCount 2. The four chunk integers and Owner are read-only.
constexpr VarDescriptor kSwAclPktContRuleEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {PKTRULE "3", "Chunk1 Value", SynInteger, AccReadOnly},
    {PKTRULE "4", "Chunk1", SynOctetString, AccReadWrite},
    {PKTRULE "5", "Chunk2 Value", SynInteger, AccReadOnly},
    {PKTRULE "6", "Chunk2", SynOctetString, AccReadWrite},
    {PKTRULE "7", "Chunk3 Value", SynInteger, AccReadOnly},
    {PKTRULE "8", "Chunk3", SynOctetString, AccReadWrite},
    {PKTRULE "9", "Chunk4 Value", SynInteger, AccReadOnly},
    {PKTRULE "10", "Chunk4", SynOctetString, AccReadWrite},
    {PKTRULE "11", "Enable Priority", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {PKTRULE "12", "Priority", SynInteger, AccReadWrite},
    {PKTRULE "13", "Replace Priority", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {PKTRULE "14", "Enable Replace DSCP", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {PKTRULE "15", "Replace DSCP Value", SynInteger, AccReadWrite},
    {PKTRULE "16", "Permit", SynInteger, AccReadWrite, &AclRule::PermitOptions},
    {PKTRULE "17", "Rule Port", SynBitList, AccReadWrite},
    {PKTRULE "18", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {PKTRULE "19", "Owner", SynInteger, AccReadOnly, &AclMask::OwnerOptions},
    {PKTRULE "20", "RX Rate", SynInteger, AccReadWrite},
    {PKTRULE "21", "Enable Replace Tos", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {PKTRULE "22", "Replace Tos Value", SynInteger, AccReadWrite},
    {PKTRULE "23", "VLAN_Based VID", SynInteger, AccReadWrite},
    {},
};
#undef PKTRULE

// These editor rows have no check box: the keys, the read-only offsets and owner, and the port
// list. The offsets and owner are also listed in kShownOnly.
constexpr EditorRow kEditor[] = {
    {.Item = ColProfile, .Label = "Profile ID (1-12)", .Format = "%i{n1x12l2}", .Name = "edtProfile"},
    {.Item = ColAccess, .Label = "Access ID (1-128)", .Format = "%i{n1x128l3}", .Name = "edtAccess"},
    {.Item = ColChunk1Offset, .Label = "Chunk1 Offset", .Format = "%i", .Name = "edtChunk1Value"},
    {.Item = ColChunk2Offset, .Label = "Chunk2 Offset", .Format = "%i", .Name = "edtChunk2Value"},
    {.Item = ColChunk3Offset, .Label = "Chunk3 Offset", .Format = "%i", .Name = "edtChunk3Value"},
    {.Item = ColChunk4Offset, .Label = "Chunk4 Offset", .Format = "%i", .Name = "edtChunk4Value"},
    {.Item = ColOwner, .Label = "Owner", .Kind = EditorKind::Combo, .Name = "cbxOwner"},
    {.Item = ColPort, .Label = "Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

constexpr int kAction = AclRule::kActionGroup;
// Each chunk value sits behind its own check box and takes hex text, which kChecks holds to eight
// digits.
constexpr CheckedRow kMatchRows[] = {
    {.Item = ColChunk1,
     .Check = "Chunk1 Value",
     .CheckName = "cbxChunk1",
     .Format = "%h{l8f}",
     .Name = "edtChunk1"},
    {.Item = ColChunk2,
     .Check = "Chunk2 Value",
     .CheckName = "cbxChunk2",
     .Format = "%h{l8f}",
     .Name = "edtChunk2"},
    {.Item = ColChunk3,
     .Check = "Chunk3 Value",
     .CheckName = "cbxChunk3",
     .Format = "%h{l8f}",
     .Name = "edtChunk3"},
    {.Item = ColChunk4,
     .Check = "Chunk4 Value",
     .CheckName = "cbxChunk4",
     .Format = "%h{l8f}",
     .Name = "edtChunk4"},
};
// The same permit, row status and VLAN-based rows as the IPv6 rule form, with the same control
// names.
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
// Built like the IPv6 form's set, but it also sets DscpValueCheck to the text "Replace DSCP
// Value", which the IPv6 form leaves out. Each action names a column of this file's enum, so the
// mapping must follow it.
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
                                                .DscpValueFormat = "%i{n0x63}",
                                                .TosValueFormat = "%i{n0x7}",
                                                .RxRateFormat = "%i{n0x156249}",
                                                .DscpValueCheck = "Replace DSCP Value"},
                                               kLastRows);

// Columns the form displays but does not edit; the descriptor table marks all five AccReadOnly.
constexpr int kShownOnly[] = {ColChunk1Offset, ColChunk2Offset, ColChunk3Offset, ColChunk4Offset, ColOwner};
// The four switches start at Disabled, as in the IPv6 form. The owner also starts as the ACL
// owner, as it does in the packet-content mask form.
constexpr ItemValue kDefaults[] = {{ColEnablePriority, OnOffState::Disabled},
                                   {ColReplacePriority, OnOffState::Disabled},
                                   {ColReplaceDscp, OnOffState::Disabled},
                                   {ColReplaceTos, OnOffState::Disabled},
                                   {ColOwner, AclMask::OwnerAcl}};
// As in the IPv6 form, Hex rows give the digit count and Range rows the bounds. There is no class
// or address check here: only the four chunks, the RX rate and the VLAN-based VID.
constexpr FieldCheck kChecks[] = {
    {ColChunk1, FieldRule::Hex, 8, 0, "Invalid Offset: Chunk1 takes 8 hex digits"},
    {ColChunk2, FieldRule::Hex, 8, 0, "Invalid Offset: Chunk2 takes 8 hex digits"},
    {ColChunk3, FieldRule::Hex, 8, 0, "Invalid Offset: Chunk3 takes 8 hex digits"},
    {ColChunk4, FieldRule::Hex, 8, 0, "Invalid Offset: Chunk4 takes 8 hex digits"},
    {ColRxRate, FieldRule::Range, 0, 156249, "RX Rate should between 0-156249"},
    {ColVlanBased, FieldRule::Range, 1, 4094, "VLAN Based VID should between 1-4094"},
};

// The same layout as the IPv6 rule spec, plus ShownOnly for the read-only columns. Its messages
// name the keys as the IP rule ID and access ID.
constexpr AclRuleSpec kSpec{
    .Table = {.Caption = "PktContentRuleForm",
              .Table = kSwAclPktContRuleEntry,
              .Kind = MVT_UMV,
              .KeyCount = 2,
              .ListName = "lvPktRule",
              .CountName = "lblCount",
              .Editor = kEditor,
              .StatusItem = ColStatus,
              .ShownOnly = kShownOnly,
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
    .ProfileEmptyText = "IP Rule ID must be set.",
    .AccessEmptyText = "IP Rule Access ID must be set.",
    .EmptyText = "Some checked field is empty",
    .DuplicateText =
        "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."};

} // namespace

// Open reads the table as soon as the base holds kSpec, which has static storage and so outlives
// the form.
TPktContentRuleForm::TPktContentRuleForm(QWidget* parent, int portCount)
    : TAclRuleForm(parent, portCount, kSpec) {
    Open();
}
