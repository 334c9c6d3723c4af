/*
 * Sets up TTableScreen for the IP-MAC binding table and adds checks around it. Add and Edit go on
 * only when the binding is ready and the typed IP and MAC addresses pass. The editor's mode falls
 * back to arp whenever it is cleared or a row is deselected. The IP edit, which is the row's key,
 * is locked while a row is selected.
 */
#include "screens/security/IpMacBindingForm.h"

#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/ListView.h"

#include <QLineEdit>

namespace {

constexpr OptionEntry kAction[] = {{1, "inactive"}, {2, "active"}, {}};
const NxOptionList ActionOptions(kAction, OptIntegerValues);
// Named because the editor uses arp as the mode it falls back to.
constexpr int32_t kArp = 1;
constexpr OptionEntry kMode[] = {{kArp, "arp"}, {2, "acl"}, {}};
const NxOptionList ModeOptions(kMode, OptIntegerValues);

// Items of the binding rows; the instance is the IP address.
enum BindingColumn { ColIp, ColMac, ColStatus, ColPorts, ColAction, ColMode };

constexpr VarDescriptor kSecImpbBindingEntry[] = {
    {" ", "IP Index", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.2", "MAC Address", SynMacAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.3", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.4", "Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.5", "Action", SynInteger, AccReadOnly, &ActionOptions},
    {"1.3.6.1.4.1.32473.12.23.4.1.1.6", "Mode", SynInteger, AccReadWrite, &ModeOptions},
    {},
};

// Status and Action stay hidden: status is sent only by Add, and Action is read-only.
constexpr EditorRow kEditor[] = {
    {.Item = ColIp, .Label = "IP Address", .Format = "%s{l16}", .Name = "edtIpAddr"},
    {.Item = ColMac, .Label = "MAC Address", .Format = "%s{l12}", .Name = "edtMacAddr"},
    {.Item = ColMode, .Label = "Mode", .Kind = EditorKind::Combo, .Name = "cbxMode"},
    {.Item = ColStatus,
     .Label = "Row Status",
     .Kind = EditorKind::Combo,
     .Name = "ComboStatus",
     .Hidden = true},
    {.Item = ColAction, .Label = "Action", .Kind = EditorKind::Combo, .Name = "cbxAction", .Hidden = true},
    {.Item = ColPorts, .Label = "Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

// Add also sends the row status and Edit does not. Neither sends the IP, which is the instance, or
// the read-only Action.
constexpr int kAddColumns[] = {ColMac, ColStatus, ColPorts, ColMode};
constexpr int kSetColumns[] = {ColMac, ColPorts, ColMode};

constexpr TableScreenSpec kSpec{.Caption = "IP-MAC Binding Form",
                                .Table = kSecImpbBindingEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "lvBinding",
                                .CountName = "lblCount",
                                .Editor = kEditor,
                                .PortListBits = 64,
                                .StatusItem = ColStatus,
                                .AddColumns = kAddColumns,
                                .SetColumns = kSetColumns,
                                .Status = StatusPlace::StatusBar,
                                .Buttons = {.Stop = nullptr, .SetCaption = "Edit"},
                                .Width = 720,
                                .Height = 560};

} // namespace

TIPMACBindingForm::TIPMACBindingForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // Called from this constructor's body, the virtual call reaches this class's version, so the
    // empty editor starts on arp mode before the first read.
    ClearEditor();
    StartFirstRead();
}

void TIPMACBindingForm::ClearEditor() {
    TTableScreen::ClearEditor();
    SelectValue(ColMode, kArp);
}

bool TIPMACBindingForm::addressesValid() {
    auto* ip = qobject_cast<QLineEdit*>(Control(ColIp));
    auto* mac = qobject_cast<QLineEdit*>(Control(ColMac));
    // A control that is not a line edit casts to null and fails its check. The MAC is checked only
    // after the IP passes, so at most one Require reports a failure per click.
    return Require(ip && CheckAddressText(ip->text()), ip, QStringLiteral("Please input a valid ip")) &&
           Require(mac && IsMacHex(mac->text()), mac, QStringLiteral("Invalid MAC address"));
}

void TIPMACBindingForm::AddBtnClick() {
    if (CheckReady(TableBinding) && addressesValid())
        TTableScreen::AddBtnClick();
}

void TIPMACBindingForm::SetBtnClick() {
    // Edit needs a selected row. The checks run in order, so nothing is validated when no row is
    // selected or the binding is not ready.
    if (List()->SelectedRow() >= 0 && CheckReady(TableBinding) && addressesValid())
        TTableScreen::SetBtnClick();
}

void TIPMACBindingForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    // Deselecting returns the mode to arp, as a cleared editor has.
    if (!selected)
        SelectValue(ColMode, kArp);
    if (QWidget* ip = Control(ColIp))
        ip->setEnabled(!selected);
}
