#pragma once
#include "screens/ScalarScreen.h"

class QLineEdit;

// What the switch tells its neighbours about itself (the local system
// scalars of the LLDP MIB): chassis ID and its subtype, system name and
// description, and the capabilities it supports and has enabled, shown as
// names ("Bridge,Router") whatever length the switch gives them. Read only.
//
//   TLLDPLocSysDataForm form(mainWindow);  // reads the group at once
//   form.setWindowTitle("System Data: " + DeviceAddressText());
//   form.ShowModal();
class TLLDPLocSysDataForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TLLDPLocSysDataForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    QLineEdit* CapSupportEdit = nullptr;
    QLineEdit* capEnableEdit = nullptr;

private:
    void showCapabilities();
};
