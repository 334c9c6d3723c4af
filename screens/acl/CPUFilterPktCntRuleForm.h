#pragma once
#include "screens/acl/AclRuleForm.h"

// The CPU interface filter's packet-content rules
// (swCpuAclPktContRuleTable): under a CPU filter packet-content mask, the
// content of the first 80 octets a frame addressed to the switch itself
// must carry, in five 16-octet pieces typed as 32 hex digits, on which
// ports, and whether it is let through. Lists the rules, adds, edits and
// deletes one (TAclRuleForm). The table's port list is 4 octets.
//
//   TCPUFilterPktCntRuleForm form(mainWindow);   // reads the table at once
//   form.ShowModal();
class TCPUFilterPktCntRuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TCPUFilterPktCntRuleForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
