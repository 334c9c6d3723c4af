#pragma once
#include "screens/security/MethodListScreen.h"

// The enable method lists (secAacEnableMethodListTable): which methods check
// an operator raising the privilege level, in order.
//
//   TEnableMethodForm form(mainWindow);  // reads the lists at once
//   form.ShowModal();
class TEnableMethodForm : public TMethodListScreen {
    Q_OBJECT
public:
    explicit TEnableMethodForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
