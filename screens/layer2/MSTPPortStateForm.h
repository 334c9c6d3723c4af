#pragma once
#include "screens/DialogTableScreen.h"

class QLabel;
class TMSTPPortStateEditForm;

// Each port's spanning-tree settings (the MSTP port table), listed and
// edited one port at a time in TMSTPPortStateEditForm. What a write carries
// depends on the protocol version the switch runs, read beside the table:
// in stp and rstp mode the port's eight settings in one PDU (the admin hello
// time is not theirs); in mstp mode the admin hello time alone first, then
// the same eight. The second PDU goes out only once the first was accepted;
// the table is read again whatever happened. Closing the dialog writes
// nothing.
//
//   TMSTPPortStateForm form(mainWindow);  // reads the version and the table at once
//   form.ShowModal();
class TMSTPPortStateForm : public TDialogTableScreen {
    Q_OBJECT
public:
    explicit TMSTPPortStateForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    TMSTPPortStateEditForm* EditForm() const;
    QPointer<NxSNMPRequest2Edits> VersionBinding;
    QLabel* lblSTPVersion = nullptr; // the version the switch runs, as read; hidden

    void RefreshBtnClick() override;
    void SetBtnClick() override; // "Edit": opens the dialog on the selected port
    void DialogSetClick();       // the dialog's "Set"

private:
    void readVersion();
    void dialogClosed();
    bool versionIsMstp() const;
};
