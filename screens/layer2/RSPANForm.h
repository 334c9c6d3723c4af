#pragma once
#include "screens/TableScreen.h"

// The switch's RSPAN sessions (swRspanTable), one per RSPAN VLAN: the source
// ports whose received and sent frames go to the VLAN and the ports that
// carry it on.
//
// Add creates a session with its row status alone (createAndGo, the only
// status Add accepts); Set writes the three port lists, each in a set of its
// own together with the row status active, ingress, egress, then redirect,
// each once the previous one was answered and none after a refusal; Delete
// sends destroy alone. Every write is followed by a read of the table.
//
//   TRSPANForm form(mainWindow, ModelPortCount("QRX-5112"));  // reads the table at once
//   form.setWindowTitle("RSPAN Table: " + DeviceAddressText());
//   form.ShowModal();
class TRSPANForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TRSPANForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;
    void SetBtnClick() override;
    void ClearEditor() override;

protected:
    void RowSelected(int row, bool selected) override;
};
