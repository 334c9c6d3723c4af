#pragma once
#include "screens/acl/AclRuleForm.h"

// The switch's packet-content access rules (swAclPktContRuleTable): under a
// packet-content mask, the four 4-octet chunks a frame must carry at the
// mask's offsets (shown, set by the switch from the mask), on which ports
// (or VLAN-based VID), and what happens to it. Lists the rules, adds, edits
// and deletes one (TAclRuleForm); a chunk is typed as 8 hex digits.
//
//   TPktContentRuleForm form(mainWindow);   // reads the table at once
//   form.setWindowTitle("Packet Content Rule: " + DeviceAddressText());
//   form.ShowModal();
class TPktContentRuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TPktContentRuleForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
