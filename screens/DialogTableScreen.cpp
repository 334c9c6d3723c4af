/*
 * Adds dialog-driven writes and deletes to a table screen. Each write is started inside RunCycle
 * on the table binding and goes out through WriteChain. When it completes, whether or not it
 * succeeded, the screen reads the table again and empties the dialog. Delete puts destroy in the
 * row-status item and writes that one item.
 */
#include "screens/DialogTableScreen.h"

#include "screens/EditDialog.h"
#include "snmp/CommonOptions.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QPushButton>

TDialogTableScreen::TDialogTableScreen(QWidget* parent, int portCount, const TableScreenSpec& spec,
                                       AddWhileSelected add)
    : TTableScreen(parent, portCount, spec), m_addWhileSelected(add) {}

// Does nothing while the screen has no table binding, and the dialog stays open in that case.
void TDialogTableScreen::WriteFromDialog(std::vector<Pdu> pdus) {
    if (!TableBinding)
        return;
    m_dialog->hide();
    RunCycle(*TableBinding, [this, &pdus] {
        WriteChain(*TableBinding, std::move(pdus), [this](bool ok) {
            RefreshAfterWrite(ok);
            m_dialog->Clear();
        });
    });
}

void TDialogTableScreen::DeleteBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0) {
        Dialogs::Info(this, QStringLiteral("Choose the item first."));
        return;
    }
    if (!CheckReady(TableBinding))
        return;
    // A row goes with destroy alone.
    const int status = Spec().StatusItem;
    // The status item is set in the dialog's control when the dialog has one for it, otherwise in
    // the screen's own control, so that the written PDU carries destroy.
    if (m_dialog->Control(status))
        m_dialog->SelectValue(status, RowStatus::Destroy);
    else
        SelectValue(status, RowStatus::Destroy); // a hidden control of the screen
    RunCycle(*TableBinding, [this, status] {
        WriteChain(*TableBinding, {{status}}, [this](bool ok) {
            RefreshAfterWrite(ok);
            m_dialog->Clear();
        });
    });
}

void TDialogTableScreen::RowSelected(int row, bool selected) {
    // After the base class has handled the selection, Add is enabled again for screens built with
    // AddWhileSelected::Yes, whichever row was chosen.
    TTableScreen::RowSelected(row, selected);
    if (m_addWhileSelected == AddWhileSelected::No)
        return;
    if (QPushButton* add = Button(Spec().Buttons.Add))
        add->setEnabled(true);
}
