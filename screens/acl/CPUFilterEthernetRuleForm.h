#pragma once
#include "screens/acl/AclRuleForm.h"

// The CPU interface filter's Ethernet rules (swCpuAclEtherRuleTable): under
// a CPU filter Ethernet mask, what a frame addressed to the switch itself
// must carry -- VLAN name or ID, MAC addresses, 802.1p, Ethernet type -- on
// which ports, and whether it is let through. Lists the rules, adds, edits
// and deletes one (TAclRuleForm); no actions beyond deny and permit. The
// table's port list is 4 octets; MAC addresses are typed as 12 hex digits,
// the Ethernet type as 4.
//
//   TCPUFilterEthernetRuleForm form(mainWindow);   // reads the table at once
//   form.ShowModal();
class TCPUFilterEthernetRuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TCPUFilterEthernetRuleForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
