#pragma once
#include "screens/acl/AclRuleForm.h"

// The CPU interface filter's IP rules (swCpuAclIpRuleTable): under a CPU
// filter IP mask, what a packet addressed to the switch itself must carry
// -- VLAN name or ID, addresses, DSCP, the protocol's fields -- on which
// ports, and whether it is let through. Lists the rules, adds, edits and
// deletes one (TAclRuleForm). The protocol is the mask's (the switch copies
// it): its combo box only switches on the fields that mean something for it
// and is never sent.
//
//   TCPUFilterIPRuleForm form(mainWindow);   // reads the table at once
//   form.ShowModal();
class TCPUFilterIPRuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TCPUFilterIPRuleForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

protected:
    void ApplyScreenRules() override;
};
