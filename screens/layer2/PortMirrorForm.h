#pragma once
#include "screens/ScalarScreen.h"

#include <QPointer>

class NxListView;

// The switch's port mirror: the target port, the ingress and egress source
// ports and the mirroring state, written together by "Set Member".
//
// The target must be a front port, none of the sources, and no member of an
// enabled trunk group: the screen reads the trunk groups beside the mirror
// (TrunkBinding, into a list never shown) and refuses such a target before
// anything is sent. Refresh reads both again.
//
//   TPortMirrorForm form(mainWindow, ModelPortCount("QRX-5112"));  // reads at once
//   form.setWindowTitle("Port Mirror Table: " + DeviceAddressText());
//   form.ShowModal();
class TPortMirrorForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TPortMirrorForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    QPointer<NxSNMPRequest2Edits> TrunkBinding;
    NxListView* LV_PortTrunk = nullptr; // the trunk groups; hidden

    void RefreshBtnClick() override;
    void SetBtnClick() override;

private:
    void readTrunks();

    int m_portCount;
};
