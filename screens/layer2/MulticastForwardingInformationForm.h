#pragma once
#include "screens/TableScreen.h"

// Per VLAN, the ports that forward all group traffic (dot1qForwardAllTable):
// lists the VLANs and shows the selected one's forwarded ports (as the switch
// reports them), its static and its forbidden ports; Set writes the static
// and forbidden lists in one set.
//
//   TMulticastForwardingInformationForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("Multicast Forwarding Information: " + DeviceAddressText());
//   form.ShowModal();
class TMulticastForwardingInformationForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TMulticastForwardingInformationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
