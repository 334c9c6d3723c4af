#pragma once
#include "screens/TableScreen.h"

#include <vector>

class TEditDialog;

// A table screen whose rows are added and changed through an edit dialog
// (TEditDialog, made by the screen and kept in m_dialog): Add stays enabled
// whatever is selected unless the screen asks otherwise (the dialog opens
// for a new row), a write goes out
// from the dialog's fields and is followed by a read and an emptied dialog,
// and Delete removes the selected row with destroy alone.
//
//   THostTableForm::THostTableForm(QWidget* p, int ports) : TDialogTableScreen(p, ports, kSpec) {
//       m_dialog = new TEditDialog(this, *TableBinding, kDialogRows, ...);
//       StartFirstRead();
//   }
//   ... WriteFromDialog({ColIp, ColMask, ColStatus});
class TDialogTableScreen : public TTableScreen {
    Q_OBJECT
public:
    enum class AddWhileSelected : bool { No, Yes };
    TDialogTableScreen(QWidget* parent, int portCount, const TableScreenSpec& spec,
                       AddWhileSelected add = AddWhileSelected::Yes);

    TEditDialog* Dialog() const { return m_dialog; }
    // "Choose the item first." without a row; otherwise destroy alone.
    void DeleteBtnClick() override;

protected:
    void RowSelected(int row, bool selected) override;
    // Hides the dialog and writes `columns` from its fields; then reads the
    // table again and empties the dialog, however the write went.
    void WriteFromDialog(std::vector<int> columns) { WriteFromDialog(std::vector<Pdu>{std::move(columns)}); }
    // The same over several PDUs, each sent when the one before was accepted.
    void WriteFromDialog(std::vector<Pdu> pdus);

    TEditDialog* m_dialog = nullptr;

private:
    AddWhileSelected m_addWhileSelected;
};
