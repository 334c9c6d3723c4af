#pragma once
#include "screens/layer3/DialogListForm.h"

// The switch's IP interfaces (ipIfCtrlTable), one a VLAN, keyed by name.
// The "IP Control Edit" dialog adds one (Add) or changes the selected one
// (Set). Both check the address (a unicast host, or 0.0.0.0), the mask
// (0.0.0.0, 255.0.0.0, 255.255.0.0 or 255.255.255.0), that the network overlaps no other interface's and
// that no other interface has the name or the VLAN. "System", the switch's
// own interface, is never deleted. Changing or deleting the interface this
// program reaches the switch through (or "System") asks first: the session
// may be cut off.
//
//   TIpCtrlForm form(mainWindow);  // reads the table at once
//   form.ShowModal();
class TIpCtrlForm : public TDialogListForm {
    Q_OBJECT
public:
    explicit TIpCtrlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void AddBtnClick() override;
    void SetBtnClick() override;
    void DeleteBtnClick() override;
    void DialogSetClick() override;
    bool EditMode() const { return m_edit; }

    static constexpr const char* kSystem = "System";

protected:
    QString AddCaption() const override { return QStringLiteral("IP Control Table: "); }
    void PrepareAdd() override;
    void RowSelected(int row, bool selected) override;

private:
    void openDialog(bool edit);
    bool checkAddress(int ownRow);
    // The interface at `row` carries this session, or is "System".
    bool carriesSession(int row) const;
    bool m_edit = false;
    int m_editRow = -1;
};
