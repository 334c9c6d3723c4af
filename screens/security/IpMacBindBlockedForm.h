#pragma once
#include "screens/TableScreen.h"

// The hosts IP-MAC binding blocked (secImpbBlockTable), by VLAN and MAC
// address, with the port and the time the switch blocked them. Delete
// releases the selected host: its status set to destroy, alone; the switch
// removes the row.
//
//   TIpMacBindBlockedForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TIpMacBindBlockedForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TIpMacBindBlockedForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
