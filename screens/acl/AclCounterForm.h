#pragma once
#include "screens/TableScreen.h"

// The access-list counters (swAclCounterTable): per rule (profile ID,
// access ID) whether the switch counts the frames it matches, and the
// total, green, yellow and red counts. Set switches counting of the
// selected rule; rows come and go with the rules, so there is no Add or
// Delete, and the rule's IDs are shown, never typed.
//
//   TACLCounterForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("ACL Counter: " + DeviceAddressText());
//   form.ShowModal();
class TACLCounterForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TACLCounterForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
