#pragma once
#include "screens/DialogTableScreen.h"

// The ping tests (DISMAN-PING-MIB pingCtlTable), by owner and test name:
// target address, time-out, probe count, admin status and description.
// Lists them, adds one or changes the selected one through the "Ping
// Control Table Edit" dialog, whose ticked fields are written, and deletes
// the selected one (destroy alone). Enabling a test makes the switch run it;
// its results are in the ping results table.
//
// The target must be a unicast host; the time-out is 1-60 seconds and the
// probe count 1-15. Editing never sends the two keys or the row state.
//
//   TPingctrlTableForm form(mainWindow);  // reads the tests at once
//   form.ShowModal();
class TPingctrlTableForm : public TDialogTableScreen {
    Q_OBJECT
public:
    enum class DialogMode { None, Add, Edit };

    explicit TPingctrlTableForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;
    void SetBtnClick() override; // "Edit"
    void SetCheckedClick();      // the dialog's "Set Checked"
    DialogMode Mode() const { return m_mode; }

private:
    void openDialog(DialogMode mode);
    bool fieldsAccepted();
    DialogMode m_mode = DialogMode::None;
};
