#pragma once
#include "screens/TableScreen.h"

// The authentication server groups (secAacServerGroupTable): named groups
// of up to eight servers each. Lists them with their members, adds an empty
// group and deletes one; members come and go through the server control
// screen, so their columns are read-only here. The built-in groups (one per
// protocol) cannot be deleted.
//
//   TServerGroupForm form(mainWindow);  // reads the groups at once
//   form.ShowModal();
class TServerGroupForm : public TTableScreen {
    Q_OBJECT
public:
    static constexpr int kMembers = 8;
    explicit TServerGroupForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;
    void DeleteBtnClick() override;
    static bool BuiltInGroup(const QString& name);

protected:
    void RowSelected(int row, bool selected) override;

private:
    void lockMembers();
    QString groupName() const;
};
