#pragma once
#include "screens/TableScreen.h"

class QComboBox;
class QLineEdit;

// The switch's trunk groups (swTrunkTable): lists them, creates a group with
// its type, master port and members, changes the selected group's type,
// master, members and state, deletes it.
//
// Before anything is written the screen checks the group: an index not
// listed yet (Add), a master port among the front ports, used by no other
// group (Add) and among the members, two to eight members, and no member
// that belongs to another group. Add sends master, members, type and
// createAndGo in one set; Set the same with the state chosen under "Status"
// (enable or disable); Delete sends destroy alone. Every write is followed
// by a read of the table.
//
//   TPortTrunkForm form(mainWindow, ModelPortCount("QRX-5112"));  // reads the table at once
//   form.setWindowTitle("Port Trunk Table: " + DeviceAddressText());
//   form.ShowModal();
class TPortTrunkForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TPortTrunkForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    // The state the operator chooses for the selected group: enable or
    // disable (the bound state column also holds createAndGo and destroy,
    // which only the screen writes).
    QComboBox* ComboBox1 = nullptr;

    void AddBtnClick() override;
    void SetBtnClick() override;
    void DeleteBtnClick() override;
    void ClearEditor() override;

protected:
    void RowSelected(int row, bool selected) override;

private:
    QLineEdit* edit(int item) const;
    // The master port typed, when it is a front port; else tells the operator.
    bool masterPort(int& port);
    // The member boxes hold the master, two to eight ports, and no port of
    // a group other than `ownIndex`; else tells the operator.
    bool membersValid(int master, int ownIndex);

    int m_portCount;
};
