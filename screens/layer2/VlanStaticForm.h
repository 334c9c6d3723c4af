#pragma once
#include "screens/ScreenBase.h"

#include <QPointer>

class NxListView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TStackingPortUitForm;

// The switch's static VLANs (dot1qVlanStaticTable): lists them, creates a
// VLAN with its name and port lists, changes the port lists and the row
// status of the selected VLAN, deletes it.
//
// Writes pick their columns: Add sends name, egress and untagged ports and
// createAndGo in one set (the forbidden ports are written by a later Set),
// Set sends egress, forbidden, untagged and status in four sets in that
// order (a VLAN keeps its name), Delete sends destroy alone.
//
//   TVlanStaticForm form(mainWindow);   // reads the table at once
//   form.setWindowTitle("Static Table: " + DeviceAddressText());
//   form.ShowModal();
class TVlanStaticForm : public TScreenBase {
    Q_OBJECT
public:
    // Bit positions of a 4-octet port list, one per check box.
    static constexpr int kPortListBits = 32;

    // `portCount`: the model's front ports (ModelPortCount), shown as boxes.
    explicit TVlanStaticForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
    ~TVlanStaticForm() override;

    // Controls, named as in the form design.
    NxListView* LV_dot1qVlanStaticEntry = nullptr;
    QLineEdit* ED_VLANID = nullptr;
    QLineEdit* ED_VLANName = nullptr;
    QComboBox* Status = nullptr;
    QLabel* NextFreeLocalVlanIndex = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr; // "Egress Ports"
    QScrollArea* ScrollBox2 = nullptr; // "Forbidden Egress Ports"
    QScrollArea* ScrollBox3 = nullptr; // "Untagged Ports"
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* ST_Count2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    QPointer<TStackingPortUitForm> EgressPortSelector;
    QPointer<TStackingPortUitForm> ForbiddenPortSelector;
    QPointer<TStackingPortUitForm> UntaggedPortSelector;

    QPointer<NxSNMPRequest2Edits> VlanTableBinding;
    QPointer<NxSNMPRequest2Edits> NextFreeIndexBinding;
    QString PortPositions;

    void RefreshBtnClick();
    void AddBtnClick();
    void SetBtnClick();
    void DeleteBtnClick();
    void btnStopClick();
    void btnCloseClick();
    void LV_dot1qVlanStaticEntrySelectItem(int row, bool selected);
    void LV_dot1qVlanStaticEntryChange();
    void ClearEditor();

protected:
    void FormClose() override;

private:
    void FormCreate(int portCount);
    void buildControls();
    void readNextFreeIndex();
    void showButtonsForSelection(bool selected);

    int m_portCount;
};
