#pragma once
#include "screens/ScalarScreen.h"

// The bridge's 802.1p basics: the device capabilities and whether traffic
// classes are in use. Only shown; the switch sets them.
//
//   TPBridgeConfigForm form(mainWindow);  // reads both at once
//   form.setWindowTitle("Basic Configure: " + DeviceAddressText());
//   form.ShowModal();
class TPBridgeConfigForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TPBridgeConfigForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
