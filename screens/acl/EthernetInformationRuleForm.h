#pragma once
#include "screens/acl/AclRuleForm.h"

// The switch's Ethernet access rules (swAclEtherRuleTable): under an
// Ethernet mask, what a frame must carry -- VLAN, MAC addresses, 802.1p,
// Ethernet type -- on which ports (or VLAN-based VID), and what happens to
// it. Lists the rules, adds, edits and deletes one (TAclRuleForm).
//
// A MAC address is typed as the list shows it, 12 hex digits without
// separators (001A2B3C4D5E); the Ethernet type as 4 hex digits (0800).
//
//   TEthernetInformationRuleForm form(mainWindow);   // reads the table at once
//   form.setWindowTitle("Ethernet Rule: " + DeviceAddressText());
//   form.ShowModal();
class TEthernetInformationRuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TEthernetInformationRuleForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
