#pragma once
#include "screens/layer2/Dot3PortScreen.h"

// Each port's pause mode: sets the selected port's admin mode and shows,
// optionally polled, its pause frames received and sent.
//
//   Tdot3PauseForm form(mainWindow);  // reads the port list at once
//   form.ShowModal();
class Tdot3PauseForm : public TDot3PortScreen {
    Q_OBJECT
public:
    explicit Tdot3PauseForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);
};
