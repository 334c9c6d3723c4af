/*
 * Builds the RSPAN session screen on the generic table screen. The spec names the VLAN key, three
 * 64-bit port lists and the row status, and has Add send only the status. This file overrides Add
 * to require a VLAN ID and createAndGo. It overrides Set to write each port list in its own set
 * paired with active, and ClearEditor so that a cleared editor offers createAndGo. RowSelected
 * locks the VLAN edit while a session is selected.
 */
#include "screens/layer2/RSPANForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The order matches the descriptor table; the editor and spec refer to columns by these numbers.
enum RspanColumn { ColVlan, ColIngress, ColEgress, ColRedirect, ColStatus };

constexpr VarDescriptor kSwRspanEntry[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.68.3.1.1.2", "Source Ingress", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.68.3.1.1.3", "Source Egress", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.68.3.1.1.4", "Redirect", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.68.3.1.1.5", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColVlan, .Label = "VLAN ID", .Format = "%i{n1x4094l4}", .Name = "ED_VLANID"},
    {.Item = ColStatus, .Label = "Row Status", .Kind = EditorKind::Combo, .Name = "CBoxStatus"},
    {.Item = ColIngress, .Label = "Ingress Ports", .Kind = EditorKind::PortList, .Name = "ScrollBox1"},
    {.Item = ColEgress, .Label = "Egress Ports", .Kind = EditorKind::PortList, .Name = "ScrollBox2"},
    {.Item = ColRedirect, .Label = "Redirect Port", .Kind = EditorKind::PortList, .Name = "ScrollBox3"},
};

// A session is made with its status alone; its port lists follow with Set.
constexpr int kAddColumns[] = {ColStatus};
constexpr int kSetColumns[] = {ColIngress, ColEgress, ColRedirect, ColStatus};

// The port lists are 8 octets: check box i stands for bit i.
constexpr TableScreenSpec kSpec{.Caption = "RSPAN Table",
                                .Table = kSwRspanEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .CountName = "StaticText1",
                                .Editor = kEditor,
                                .PortListBits = 64,
                                .StatusItem = ColStatus,
                                .AddColumns = kAddColumns,
                                .SetColumns = kSetColumns,
                                .Buttons = {.Refresh = "RefreshBtn",
                                            .Set = "btnSet",
                                            .Add = "btnAdd",
                                            .Delete = "btnDelete",
                                            .Stop = nullptr},
                                .Width = 640,
                                .Height = 600};

} // namespace

TRSPANForm::TRSPANForm(QWidget* parent, int portCount) : TTableScreen(parent, portCount, kSpec) {
    StartFirstRead();
    // Clearing sets the status combo to createAndGo, so the first Add needs no status change.
    ClearEditor();
}

void TRSPANForm::ClearEditor() {
    TTableScreen::ClearEditor();
    // The base clear runs first, and then this value replaces whatever it left in the status
    // combo.
    SelectValue(ColStatus, RowStatus::CreateAndGo); // what Add takes
}

void TRSPANForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    // A session keeps its VLAN.
    if (QWidget* vlan = Control(ColVlan))
        vlan->setEnabled(!selected);
}

void TRSPANForm::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    auto* vlan = qobject_cast<QLineEdit*>(Control(ColVlan));
    // An empty VLAN ID stops Add before anything is sent, since the VLAN is the session's
    // instance.
    if (!Require(!vlan->text().isEmpty(), vlan, QStringLiteral("VLAN ID need to input.")))
        return;
    auto* status = qobject_cast<QComboBox*>(Control(ColStatus));
    // Having no choice in the combo (index -1), or choosing any status other than createAndGo,
    // counts as not createAndGo.
    const bool createAndGo = status && status->currentIndex() >= 0 &&
                             RowStatusOptions.Number(status->currentIndex()) == RowStatus::CreateAndGo;
    if (!Require(createAndGo, status, QStringLiteral("Row Status must be createAndGo.")))
        return;
    TTableScreen::AddBtnClick();
}

void TRSPANForm::SetBtnClick() {
    // Without a selected session, Set does nothing.
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    // Each list goes with active, whatever status the row shows: a shown
    // destroy or notInService must not remove or stop the session.
    SelectValue(ColStatus, RowStatus::Active);
    // Each ingress, egress and redirect set goes only after the previous one is answered, and the
    // chain stops at a refusal. RefreshAfterWrite is told whether all of them succeeded.
    RunCycle(*TableBinding, [this] {
        WriteChain(*TableBinding, {{ColIngress, ColStatus}, {ColEgress, ColStatus}, {ColRedirect, ColStatus}},
                   [this](bool ok) { RefreshAfterWrite(ok); });
    });
}
