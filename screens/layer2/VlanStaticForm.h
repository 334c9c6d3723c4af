#pragma once
#include "screens/TableScreen.h"

#include <QPointer>

class QLabel;

// The switch's static VLANs (dot1qVlanStaticTable): lists them, creates a
// VLAN with its name and port lists, changes the port lists and the row
// status of the selected VLAN, deletes it.
//
// Writes pick their columns: Add sends name, egress and untagged ports and
// createAndGo in one set (the forbidden ports are written by a later Set),
// Set sends egress, forbidden, untagged and status in four sets in that
// order, each once the previous one was answered (a VLAN keeps its name),
// Delete sends destroy alone.
//
//   TVlanStaticForm form(mainWindow, ModelPortCount("QRX-5112"));  // reads the table at once
//   form.setWindowTitle("Static Table: " + DeviceAddressText());
//   form.ShowModal();
class TVlanStaticForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TVlanStaticForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    QLabel* NextFreeLocalVlanIndex = nullptr;
    QPointer<NxSNMPRequest2Edits> NextFreeIndexBinding;

    void RefreshBtnClick() override;

private:
    void readNextFreeIndex();
};
