#pragma once
#include "screens/ScalarScreen.h"
#include "screens/layer2/StackingPortUitForm.h"

#include <QPointer>
#include <vector>

class QComboBox;
class QLineEdit;

// MAC-based access control: the global state, authentication method and
// password, and the access VLAN's name and member ports; "Delete" removes
// the VLAN name. Ports of the 802.1X guest VLAN cannot be members: their
// boxes are unticked and disabled after every read. The password is a
// secret: shown as bullets, never filled in from the switch, sent only when
// typed. "Set" writes the VLAN first (its name only when it changed) and the
// global values after it; a refused VLAN write stops there.
//
//   TMBAControlForm form(mainWindow, 12);   // reads at once
//   form.ShowModal();
class TMBAControlForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TMBAControlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
    ~TMBAControlForm() override;

    void RefreshBtnClick() override;
    void SetBtnClick() override;
    void DeleteBtnClick();

    TStackingPortUitForm* Ports() const { return m_ports; }

protected:
    void FormClose() override;

private:
    void refreshChain(size_t from);
    void showGuestPorts();
    void refreshAll();

    int m_portCount;
    QPointer<TStackingPortUitForm> m_ports;
    QPointer<NxSNMPRequest2Edits> m_vlan, m_delete, m_currentName, m_guestPorts;
    std::vector<QPointer<NxSNMPRequest2Edits>> m_readOrder; // the global binding last
    bool m_reading = false;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_nameOnSwitch = nullptr;
    QLineEdit* m_guestText = nullptr;
    QComboBox* m_deleteState = nullptr;
};
