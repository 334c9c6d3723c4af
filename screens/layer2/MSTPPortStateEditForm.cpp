/*
 * Builds the port state edit dialog from a row table. Each row ties one of the binding's items to
 * a labelled edit or combo box, and TEditDialog builds the controls over the binding the screen
 * also uses. The constructor adds Set, which runs the screen's callback, and Close, which rejects
 * the dialog. Before each showing, OpenFor calls FormActivate, which disables the port and
 * operational controls and enables the admin hello time edit only in mstp mode, then opens the
 * dialog.
 */
#include "screens/layer2/MSTPPortStateEditForm.h"

#include <QPushButton>

namespace {

using Form = TMSTPPortStateEditForm;

// Each row names its Item. Items with a fixed set of choices get combos; the others get edits
// shown as unsigned numbers.
constexpr DialogRow kRows[] = {
    {.Item = Form::ItemPort, .Label = "Port", .Format = "%u", .Name = "edtPortIndex"},
    {.Item = Form::ItemOperHello, .Label = "Oper Hello Time", .Format = "%u", .Name = "edtOperHelloTime"},
    {.Item = Form::ItemAdminHello, .Label = "Admin Hello Time", .Format = "%u", .Name = "edtAdminHelloTime"},
    {.Item = Form::ItemEnable, .Label = "Port STP State", .Kind = EditorKind::Combo, .Name = "cbxPortEnable"},
    {.Item = Form::ItemExtPathCost, .Label = "External Path Cost", .Format = "%u", .Name = "edtExtPathCost"},
    {.Item = Form::ItemMigration, .Label = "Migration", .Kind = EditorKind::Combo, .Name = "cbxMigration"},
    {.Item = Form::ItemAdminEdge,
     .Label = "Admin Edge Port",
     .Kind = EditorKind::Combo,
     .Name = "cbxAdminEdgePort"},
    {.Item = Form::ItemOperEdge,
     .Label = "Oper Edge Port",
     .Kind = EditorKind::Combo,
     .Name = "cbxOperEdgePort"},
    {.Item = Form::ItemAdminP2P, .Label = "Admin P2P", .Kind = EditorKind::Combo, .Name = "cbxAdminP2P"},
    {.Item = Form::ItemOperP2P, .Label = "Oper P2P", .Kind = EditorKind::Combo, .Name = "cbxOperP2P"},
    {.Item = Form::ItemBpduFiltering,
     .Label = "BPDU Filtering",
     .Kind = EditorKind::Combo,
     .Name = "cbxSTPlbd"},
    {.Item = Form::ItemRestrictedRole,
     .Label = "Restricted Role",
     .Kind = EditorKind::Combo,
     .Name = "cbxSTPRole"},
    {.Item = Form::ItemRestrictedTcn,
     .Label = "Restricted TCN",
     .Kind = EditorKind::Combo,
     .Name = "cbxSTPTCN"},
};

// Shown from the row, never written.
constexpr int kShownOnly[] = {Form::ItemPort, Form::ItemOperHello, Form::ItemOperEdge, Form::ItemOperP2P};

} // namespace

TMSTPPortStateEditForm::TMSTPPortStateEditForm(QWidget* screen, NxSNMPRequest2Edits& binding,
                                               std::function<void()> onSet)
    : TEditDialog(screen, binding, kRows) {
    setObjectName(QStringLiteral("TMSTPPortStateEditForm"));
    AddButton("Set", "DlgSetBtn", std::move(onSet));
    AddButton("Close", "DlgCloseBtn", [this] { reject(); });
}

// This runs on every opening, because the mode passed in can differ between openings. The
// shown-only controls are disabled again each time too.
void TMSTPPortStateEditForm::FormActivate(bool mstp) {
    for (int item : kShownOnly)
        Control(item)->setEnabled(false);
    QWidget* hello = Control(ItemAdminHello);
    hello->setEnabled(mstp);
    // The tooltip is cleared in mstp mode, so a reason left from an earlier non-mstp opening does
    // not stay on the edit.
    hello->setToolTip(mstp ? QString()
                           : QStringLiteral("The admin hello time is written in mstp mode only."));
}

// FormActivate runs before Open, so the controls already have their enabled state when the dialog
// appears.
void TMSTPPortStateEditForm::OpenFor(const QString& caption, bool mstp) {
    FormActivate(mstp);
    Open(caption);
}
