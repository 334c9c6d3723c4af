#pragma once
#include "screens/TableScreen.h"

// Each port's GARP timers (dot1dPortGarpTable): lists join, leave and
// leave-all times and sets the three of the selected port in one write.
// The times are centiseconds, as the switch counts them, from 10 (0.1 s) to
// 10000 (100 s); what the operator types is what is written. Refresh while
// a read runs stops that read.
//
//   TGARPForm form(mainWindow);  // reads the table at once
//   form.setWindowTitle("GARP Timer: " + DeviceAddressText());
//   form.ShowModal();
class TGARPForm : public TTableScreen {
    Q_OBJECT
public:
    explicit TGARPForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    void RefreshBtnClick() override;
};
