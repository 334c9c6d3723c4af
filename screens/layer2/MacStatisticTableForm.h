#pragma once
#include "screens/TableScreen.h"

// The EAPOL counters of each supplicant that MAC-based authentication has
// seen, by MAC address and port: lists them. Nothing here is writable.
//
//   TMacStatisticTableForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("MAC Statistics: " + DeviceAddressText());
//   form.ShowModal();
class TMacStatisticTableForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TMacStatisticTableForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
