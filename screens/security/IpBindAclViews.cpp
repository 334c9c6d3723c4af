/*
 * Builds four table screens that show the switch's IP-MAC binding ACL masks and rules. One
 * constexpr helper turns each table, its editor rows, its key count and its shown item count into
 * a TableScreenSpec, so the four specs differ only in those values. TIpBindAclView passes a spec
 * to TTableScreen unchanged, and each form's constructor picks its spec and starts the first read.
 */
#include "screens/security/IpBindAclViews.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Numbers 1 and 2 are the switch's deny and permit values, which the rule tables' Permit item
// shows through PermitOptions.
constexpr OptionEntry kPermit[] = {{1, "deny"}, {2, "permit"}, {}};
const NxOptionList PermitOptions(kPermit, OptIntegerValues);

// Every item is shown, none typed: the switch owns these rows.
constexpr int kEveryItem[] = {0, 1, 2, 3, 4, 5};

// Each view: its table, the row's controls, the caption and list name.
constexpr TableScreenSpec ViewSpec(const char* caption, const VarDescriptor* table, int keys,
                                   EditorRows editor, int items) {
    // ShownOnly is built from the first items entries of kEveryItem, so items must equal the
    // table's item count and never exceed 6; the Ethernet mask passes 2 and shows items 0 and 1.
    // The height grows to 520 only when the editor has more than three rows. So the two rule views
    // (5 and 6 rows) get 520 and the two mask views (2 and 3 rows) get 400. Stop is null, and the
    // spec names no Add or Set columns.
    return {.Caption = caption,
            .Table = table,
            .Kind = MVT_UMV,
            .KeyCount = keys,
            .ListName = "lvView",
            .CountName = "lblCount",
            .Editor = editor,
            .PortListBits = 64,
            .ShownOnly = Columns(kEveryItem, size_t(items)),
            .Status = StatusPlace::StatusBar,
            .Buttons = {.Stop = nullptr},
            .Width = 640,
            .Height = editor.size() > 3 ? 520 : 400};
}

// Masks are keyed by profile ID alone (KeyCount 1), so the first item comes from the instance and
// has no object.
constexpr VarDescriptor kEtherMask[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.2.6.1.2", "Ethernet Type", SynInteger, AccReadOnly, &EnabledDisabledOptions},
    {},
};
constexpr EditorRow kEtherMaskEditor[] = {
    {.Item = 0, .Label = "Profile ID", .Format = "%i{n1x14l2}", .Name = "edtID"},
    {.Item = 1, .Label = "Use Ethernet Type", .Kind = EditorKind::Combo, .Name = "cbxEtherType"},
};

// Rules are keyed by profile and access ID together (KeyCount 2), and both come from the instance.
// Port is a bit list drawn in the port panel, which the spec sizes to 64 bits.
constexpr VarDescriptor kEtherRule[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.3.5.1.3", "Rule Type", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.3.5.1.4", "Permit", SynInteger, AccReadOnly, &PermitOptions},
    {"1.3.6.1.4.1.32473.12.9.3.5.1.5", "Port", SynBitList, AccReadOnly},
    {},
};
constexpr EditorRow kEtherRuleEditor[] = {
    {.Item = 0, .Label = "Mask ID", .Format = "%i{n1x14}", .Name = "edtMaskID"},
    {.Item = 1, .Label = "Access ID", .Format = "%i{n1x128}", .Name = "edtAccessID"},
    {.Item = 2, .Label = "Rule Type", .Name = "edtRuleType"},
    {.Item = 3, .Label = "Permit", .Kind = EditorKind::Combo, .Name = "cbxPermit"},
    {.Item = 4, .Label = "Port", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

constexpr VarDescriptor kIpMask[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.2.7.1.2", "Source MAC Address Mask", SynMacAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.2.7.1.3", "Source IP Address Mask", SynIpAddress, AccReadOnly},
    {},
};
constexpr EditorRow kIpMaskEditor[] = {
    {.Item = 0, .Label = "Profile ID", .Format = "%i{n1x14l2}", .Name = "edtID"},
    {.Item = 1, .Label = "Source MAC Address Mask", .Name = "edtSrcMacMask"},
    {.Item = 2, .Label = "Source IP Address Mask", .Name = "edtSrcIPMask"},
};

constexpr VarDescriptor kIpRule[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {" ", "Access ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.3.6.1.3", "Source MAC Address", SynMacAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.3.6.1.4", "Source IP Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.3.6.1.5", "Permit", SynInteger, AccReadOnly, &PermitOptions},
    {"1.3.6.1.4.1.32473.12.9.3.6.1.6", "Port", SynBitList, AccReadOnly},
    {},
};
constexpr EditorRow kIpRuleEditor[] = {
    {.Item = 0, .Label = "Mask ID", .Format = "%i{n1x14}", .Name = "edtMaskID"},
    {.Item = 1, .Label = "Access ID", .Format = "%i{n1x128}", .Name = "edtAccessID"},
    {.Item = 2, .Label = "Source MAC Address", .Name = "edtSrcMac"},
    {.Item = 3, .Label = "Source IP Address", .Name = "edtSrcIP"},
    {.Item = 4, .Label = "Permit", .Kind = EditorKind::Combo, .Name = "cbxPermit"},
    {.Item = 5, .Label = "Port", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

// Each shown count equals its table's item count: 2, 5, 3 and 6.
constexpr TableScreenSpec kEtherMaskSpec =
    ViewSpec("IP-MAC Binding Ethernet Mask", kEtherMask, 1, kEtherMaskEditor, 2);
constexpr TableScreenSpec kEtherRuleSpec =
    ViewSpec("IP-MAC Binding Ethernet Rule", kEtherRule, 2, kEtherRuleEditor, 5);
constexpr TableScreenSpec kIpMaskSpec = ViewSpec("IP-MAC Binding IP Mask", kIpMask, 1, kIpMaskEditor, 3);
constexpr TableScreenSpec kIpRuleSpec = ViewSpec("IP-MAC Binding IP Rule", kIpRule, 2, kIpRuleEditor, 6);

} // namespace

TIpBindAclView::TIpBindAclView(QWidget* parent, int portCount, const TableScreenSpec& spec)
    : TTableScreen(parent, portCount, spec) {}

TIBPACLEtherMaskForm::TIBPACLEtherMaskForm(QWidget* parent, int portCount)
    : TIpBindAclView(parent, portCount, kEtherMaskSpec) {
    StartFirstRead();
}

TIBPEtherRuleForm::TIBPEtherRuleForm(QWidget* parent, int portCount)
    : TIpBindAclView(parent, portCount, kEtherRuleSpec) {
    StartFirstRead();
}

TIBPIPMaskForm::TIBPIPMaskForm(QWidget* parent, int portCount)
    : TIpBindAclView(parent, portCount, kIpMaskSpec) {
    StartFirstRead();
}

TIBPIPRuleForm::TIBPIPRuleForm(QWidget* parent, int portCount)
    : TIpBindAclView(parent, portCount, kIpRuleSpec) {
    StartFirstRead();
}
