#pragma once
#include "screens/TableScreen.h"

// The DHCP server and client pairs the switch lets through
// (filterDhcpServerTable), keyed by the server's IP address and the
// client's MAC address, on chosen ports. Add sends the ports and
// createAndGo once a port is chosen and both addresses are well formed;
// Delete sends destroy alone.
//
//   TFilterDHCPPermitForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TFilterDHCPPermitForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TFilterDHCPPermitForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;

protected:
    void RowSelected(int row, bool selected) override;
};
