#pragma once
#include "screens/DialogTableScreen.h"

// The system log servers (swSysLogServerTable): up to four hosts, by index
// 1-4, that receive the switch's log messages. Lists them, adds or edits one
// through the "Log Host" dialog and deletes the selected one (destroy
// alone).
//
// A server's address is a unicast host or 0.0.0.0 (no server), different
// from the other servers'; its UDP port 514 or 6000-65535. Editing keeps the
// server's index (a host never overwrites another) and its row state;
// fields left empty are not sent, nor the port of a server set to 0.0.0.0.
//
//   TSystemLogHostForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TSystemLogHostForm : public TDialogTableScreen {
    Q_OBJECT
public:
    enum class DialogMode { None, Add, Edit };

    explicit TSystemLogHostForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;
    void SetBtnClick() override; // "Edit": opens the dialog on the selected server
    void DialogSetClick();       // the dialog's "Set"
    DialogMode Mode() const { return m_mode; }

private:
    bool fieldsAccepted();
    QString addressText() const;
    DialogMode m_mode = DialogMode::None;
    QString m_shownAddress; // the edited server's address as the list shows it
};
