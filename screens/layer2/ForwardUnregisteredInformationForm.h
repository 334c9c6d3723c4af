#pragma once
#include "screens/TableScreen.h"

// Per VLAN, the ports that forward group traffic nobody registered for
// (dot1qForwardUnregisteredTable): lists the VLANs and shows the selected one's forwarded ports (as the
// switch reports them), its static and its forbidden ports; Set writes the static and forbidden lists in one
// set.
//
//   TForwardUnregisteredInformationForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Forward Unregistered Information: " + DeviceAddressText());
//   form.ShowModal();
class TForwardUnregisteredInformationForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TForwardUnregisteredInformationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
