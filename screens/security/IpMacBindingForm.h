#pragma once
#include "screens/TableScreen.h"

// The switch's IP-MAC bindings (secImpbBindingTable): an IP address may
// only come from its MAC address on the chosen ports. Lists them, adds one,
// changes the MAC address, ports and mode of the selected one, deletes it.
//
// The address is typed as dotted decimal, the MAC address as its 12 hex
// digits; either wrong is refused before anything is sent. Add sends MAC,
// createAndGo, ports and mode in one set, Edit MAC, ports and mode (the
// address is the row's key and is locked), Delete destroy alone.
//
//   TIPMACBindingForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("IP-MAC Binding Table: " + DeviceAddressText());
//   form.ShowModal();
class TIPMACBindingForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TIPMACBindingForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;
    void SetBtnClick() override;
    void ClearEditor() override;

protected:
    void RowSelected(int row, bool selected) override;

private:
    bool addressesValid();
};
