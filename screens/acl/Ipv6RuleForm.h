#pragma once
#include "screens/acl/AclRuleForm.h"

// The switch's IPv6 access rules (swAclIpv6RuleTable): under an IPv6 mask,
// what a packet must carry -- class, flow label, one address, TCP or UDP
// ports -- on which ports (or VLAN-based VID), and what happens to it.
// Lists the rules, adds, edits and deletes one (TAclRuleForm). One address
// at a time, and neither with the class or flow label; addresses are typed
// as 32 hex digits, the flow label as 8.
//
//   TIpv6RuleForm form(mainWindow);   // reads the table at once
//   form.setWindowTitle("IPv6 Rule: " + DeviceAddressText());
//   form.ShowModal();
class TIpv6RuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TIpv6RuleForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

protected:
    bool ScreenChecks() override;
};
