#pragma once
#include "screens/security/MethodListScreen.h"

// The login method lists (secAacLoginMethodListTable): which methods check
// an operator logging in, in order.
//
//   TLoginMethodListForm form(mainWindow);  // reads the lists at once
//   form.ShowModal();
class TLoginMethodListForm : public TMethodListScreen {
    Q_OBJECT
public:
    explicit TLoginMethodListForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
