#pragma once
#include "screens/TableScreen.h"

// Each port's 802.1D capabilities (tagging, acceptable frame types, ingress
// filtering) as the switch reports them. Nothing here is writable.
//
//   TPortCapabilities8021dForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Port Capability: " + DeviceAddressText());
//   form.ShowModal();
class TPortCapabilities8021dForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TPortCapabilities8021dForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
