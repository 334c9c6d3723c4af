#pragma once
#include "screens/ScalarScreen.h"

// The bridge's 802.1Q information (dot1qBase): VLAN version, the largest VLAN
// ID, how many VLANs the switch supports and holds; sets the GVRP status,
// the one writable object, in one set.
//
//   TVLanGeneralInfoForm form(mainWindow);  // reads the group at once
//   form.setWindowTitle("Basic Configure: " + DeviceAddressText());
//   form.ShowModal();
class TVLanGeneralInfoForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TVLanGeneralInfoForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
