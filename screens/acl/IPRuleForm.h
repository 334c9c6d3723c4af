#pragma once
#include "screens/acl/AclRuleForm.h"

// The switch's IP access rules (swAclIpRuleTable): under an IP mask, what
// an IP packet must carry -- VLAN, addresses, DSCP, the protocol's fields --
// on which ports (or VLAN-based VID), and what happens to it: deny, permit
// with priority, DSCP or ToS replaced and a rate limit, or mirror. Lists
// the rules, adds, edits and deletes one (TAclRuleForm); the protocol
// switches on the fields that mean something for it.
//
//   TIPRuleForm form(mainWindow);   // reads the table at once
//   form.setWindowTitle("IP Rule: " + DeviceAddressText());
//   form.ShowModal();
class TIPRuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TIPRuleForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

protected:
    void ApplyScreenRules() override;
};
