#pragma once
#include "screens/ScalarScreen.h"

#include <QPointer>

class TProgressForm;

// Turns the spanning tree on or off for the whole switch. Turning it on
// takes the switch about 30 seconds: after the operator confirms, a progress
// window counts them, or closes at once when the switch refuses the write.
//
//   TSpanningTreeAlgorithmForm form(mainWindow);  // reads the state at once
//   form.ShowModal();
class TSpanningTreeAlgorithmForm : public TScalarScreen {
    Q_OBJECT
public:
    explicit TSpanningTreeAlgorithmForm(QWidget* parent = nullptr, int portCount = kQrx5112Ports);

    static constexpr const char* kEnableQuestion =
        "To enable STP may take a long time. Do you want to go on?";

    void SetBtnClick() override;

    // The progress window while the switch turns the protocol on.
    QPointer<TProgressForm> Progress;

private:
    void enableWithProgress();
};
