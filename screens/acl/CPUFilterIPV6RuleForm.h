#pragma once
#include "screens/acl/AclRuleForm.h"

// The CPU interface filter's IPv6 rules (swCpuAclIpv6RuleTable): under a
// CPU filter IPv6 mask, the class, flow label or one address a packet
// addressed to the switch itself must carry, on which ports, and whether it
// is let through. Lists the rules, adds, edits and deletes one
// (TAclRuleForm); addresses are typed as 32 hex digits, the flow label as 8.
//
//   TCPUFilterIPV6RuleForm form(mainWindow);   // reads the table at once
//   form.ShowModal();
class TCPUFilterIPV6RuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TCPUFilterIPV6RuleForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

protected:
    bool ScreenChecks() override;
};
