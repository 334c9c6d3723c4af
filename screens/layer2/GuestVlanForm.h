#pragma once
#include "screens/ScalarScreen.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QPushButton;
class TStackingPortUitForm;

// The 802.1X guest VLAN: its name and ports, set in one write, and its
// deletion. The ports of the MAC-based access guest VLAN belong to that one:
// their boxes are cleared and disabled, so a write names them non-members.
//
// Set sends the port list, and the name only when the operator changed it
// from what the switch last reported (GuestNameBinding keeps that). Delete
// sends the delete action start(2) alone. Both read everything again.
//
//   TGuestVlanForm form(mainWindow);  // reads its groups at once
//   form.setWindowTitle("Guest VLAN: " + DeviceAddressText());
//   form.ShowModal();
class TGuestVlanForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TGuestVlanForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    QPointer<NxSNMPRequest2Edits> GuestNameBinding;
    QPointer<NxSNMPRequest2Edits> GuestDeleteBinding;
    QPointer<NxSNMPRequest2Edits> MacAuthPortsBinding;
    // Hidden: the name as last read, the delete action, the MAC-based
    // access guest VLAN's ports.
    QLineEdit* Edit1 = nullptr;
    QComboBox* cbxDel = nullptr;
    QLineEdit* MBAGuestVLANPort = nullptr;

    void RefreshBtnClick() override;
    void SetBtnClick() override;
    void DelBtnClick();

private:
    TStackingPortUitForm* ports() const;
    void readAll();
    void read(NxSNMPRequest2Edits* binding);
    void keepMacAuthPorts();

    int m_portCount;
};
