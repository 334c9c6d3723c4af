#pragma once
#include "views/ProgressWindow.h"

#include <QPointer>

class NxSNMPRequest2Controls;
class QLabel;

// Progress window of the spanning-tree screen while the switch enables the
// protocol: constructing it sends the screen's set, then it counts 30
// seconds and closes itself.
//
//   TProgressForm progress(nullptr, this, binding, statusPanel0);
//   progress.setWindowTitle("Enable STP Progress");
//   progress.LB_Prompt->setText("Enable STP is doing...");
//   progress.exec();
class TProgressForm : public TProgressWindow {
    Q_OBJECT
public:
    // Sends Apply(true, true) on `binding`; a library failure's text goes to
    // `statusPanel` (panel 0 of the screen's status bar).
    TProgressForm(QWidget* owner, QWidget* screen, NxSNMPRequest2Controls* binding, QLabel* statusPanel);
};
