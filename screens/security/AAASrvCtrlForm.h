#pragma once
#include "screens/TableScreen.h"

// Server control (secAacServerControlTable): adds an authentication server
// to a server group or removes it. A write is an instruction to the switch,
// not a row it keeps: "Set" sends add or delete for the group, address and
// protocol typed, and the screen stays open for the next one. The switch
// refuses an unknown group or server, a full group and a server that is not
// a member; its answer shows in the status bar.
//
//   TAAASrvCtrlForm form(mainWindow);
//   form.ShowModal();
class TAAASrvCtrlForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TAAASrvCtrlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void SetBtnClick() override;

protected:
    void RowSelected(int row, bool selected) override;
};
