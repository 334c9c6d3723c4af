#pragma once
#include "screens/TableScreen.h"

#include <QPointer>

class QLabel;

// The VLANs in force (dot1qVlanCurrentTable) and how many VLANs were deleted:
// lists them and shows the selected VLAN's index and its egress and
// untagged ports; nothing here is writable. After a read, and when the
// selection is lost, the VLAN index is empty and every port box clear.
//
//   TVLanCurrentTableForm form(mainWindow);  // reads both at once
//   form.setWindowTitle("Current Table: " + DeviceAddressText());
//   form.ShowModal();
class TVLanCurrentTableForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TVLanCurrentTableForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    QLabel* VlanNumDeletes = nullptr;
    QPointer<NxSNMPRequest2Edits> DeletesBinding;

    void RefreshBtnClick() override;

protected:
    void RowSelected(int row, bool selected) override;

private:
    void clearVlanIndex();
    void readDeletes();
};
