#pragma once
#include "screens/TableScreen.h"

// The group addresses the bridge has learned per VLAN (dot1qTpGroupTable):
// lists them and shows the selected group's egress ports and the ports GMRP
// learned it on. Nothing here is writable.
//
//   TTpGroupDestinationForwardedForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Tp Group Destination Forwarded: " + DeviceAddressText());
//   form.ShowModal();
class TTpGroupDestinationForwardedForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TTpGroupDestinationForwardedForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
