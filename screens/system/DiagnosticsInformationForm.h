#pragma once
#include "screens/TableScreen.h"

// Read-only: the 802.1X authenticator's counters of each MAC-authenticated
// supplicant, one row per MAC address and port.
//
//   TDiagnosticsInformationForm form(mainWindow);   // walks the table at once
//   form.ShowModal();
class TDiagnosticsInformationForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TDiagnosticsInformationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
