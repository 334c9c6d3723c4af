#pragma once
#include "screens/acl/AclMaskForm.h"

// The switch's Ethernet masks (swAclEtherTable): which fields of a frame's
// Ethernet header the rules under a mask examine -- VLAN, source and
// destination MAC address bits, 802.1p and the Ethernet type. Lists the
// masks, creates one, deletes the selected one.
//
// Add refuses a listed ID or name and a status other than createAndGo, then
// checks the MAC masks the address state uses (12 hex digits); it sends the
// name, createAndGo and the columns that say something: no MAC mask the
// state does not use, no empty MAC mask. Delete sends destroy alone.
//
//   TEthernetMaskInformationForm form(mainWindow);   // reads the table at once
//   form.setWindowTitle("Ethernet Mask: " + DeviceAddressText());
//   form.ShowModal();
class TEthernetMaskInformationForm : public TAclMaskForm {
    Q_OBJECT
public:
    explicit TEthernetMaskInformationForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

protected:
    bool AddChecks() override;
    std::vector<int> AddColumns() override;
};
