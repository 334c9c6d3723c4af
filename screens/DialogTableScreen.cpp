#include "screens/DialogTableScreen.h"

#include "screens/EditDialog.h"
#include "snmp/CommonOptions.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QPushButton>

TDialogTableScreen::TDialogTableScreen(QWidget* parent, int portCount, const TableScreenSpec& spec)
    : TTableScreen(parent, portCount, spec) {}

void TDialogTableScreen::WriteFromDialog(std::vector<int> columns) {
    if (!TableBinding)
        return;
    m_dialog->hide();
    RunCycle(*TableBinding, [this, &columns] {
        WriteChain(*TableBinding, {std::move(columns)}, [this](bool ok) {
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
    m_dialog->SelectValue(status, RowStatus::Destroy);
    RunCycle(*TableBinding, [this, status] {
        WriteChain(*TableBinding, {{status}}, [this](bool ok) {
            RefreshAfterWrite(ok);
            m_dialog->Clear();
        });
    });
}

void TDialogTableScreen::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    if (QPushButton* add = Button(Spec().Buttons.Add))
        add->setEnabled(true);
}
