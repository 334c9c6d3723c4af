#pragma once
#include "screens/EditDialog.h"

#include <functional>

// The edit dialog of the port state screen: one port's spanning-tree
// settings, filled from the row selected on the screen (both share the
// screen's binding). The port and the operational values are shown but
// never typed in. The admin hello time only counts in mstp mode: in the
// other modes its edit shows the value but takes no input, since a write
// would leave it out.
//
//   auto* dialog = new TMSTPPortStateEditForm(screen, binding, [screen] { screen->DialogSetClick(); });
//   dialog->OpenFor("Port State Information(Edit): 10.90.90.90", isMstp);
class TMSTPPortStateEditForm : public TEditDialog {
    Q_OBJECT
public:
    // The binding's items, in the order of the port table's descriptors.
    enum Item {
        ItemPort,
        ItemOperHello,
        ItemAdminHello,
        ItemEnable,
        ItemExtPathCost,
        ItemMigration,
        ItemAdminEdge,
        ItemOperEdge,
        ItemAdminP2P,
        ItemOperP2P,
        ItemBpduFiltering,
        ItemRestrictedRole,
        ItemRestrictedTcn,
        ItemCount
    };

    TMSTPPortStateEditForm(QWidget* screen, NxSNMPRequest2Edits& binding, std::function<void()> onSet);

    // Shows the dialog over the screen with `caption`.
    void OpenFor(const QString& caption, bool mstp);

private:
    void FormActivate(bool mstp);
};
