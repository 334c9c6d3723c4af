#pragma once
#include "screens/layer2/Dot3PortScreen.h"

class QCheckBox;

// Each port's MAC-control functions (pause) and, for the selected port, its
// count of unknown MAC-control opcodes, optionally polled.
//
//   Tdot3ControlForm form(mainWindow);  // reads the port list at once
//   form.ShowModal();
class Tdot3ControlForm : public TDot3PortScreen {
    Q_OBJECT
public:
    explicit Tdot3ControlForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    QCheckBox* CheckBox1 = nullptr; // "pause" supported

protected:
    void ClearEditor() override;
};
