#pragma once
#include "screens/TableScreen.h"

#include <QList>

class QCheckBox;
class QTabWidget;

// The switch's 802.3ad aggregation ports (dot3adAggPortTable): every port's
// actor and partner system, keys, ports and LACP states. For the selected
// port "Edit" writes the actor admin key, the partner admin system ID and
// key, and the actor and partner admin LACP states, each state edited as the
// eight LACP bits by name (lacpActivity is 0x80 ... expired 0x01). A partner
// ID that is not 12 hex digits is refused before anything is sent.
//
//   TAggregatorPortTableForm form(mainWindow, ModelPortCount("QRX-5112"));
//   form.setWindowTitle("Aggregator Port Table: " + DeviceAddressText());
//   form.ShowModal();
class TAggregatorPortTableForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TAggregatorPortTableForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    QTabWidget* PageControl1 = nullptr;
    QList<QCheckBox*> ActorAdminState;   // CheckBox1 ... CheckBox8
    QList<QCheckBox*> PartnerAdminState; // CheckBox17 ... CheckBox24

    void SetBtnClick() override;
    void ClearEditor() override;

private:
    QList<QCheckBox*> addStatePage(const char* caption, const char* pageName, int firstBox);
};
