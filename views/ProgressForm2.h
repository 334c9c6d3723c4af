#pragma once
#include "views/ProgressWindow.h"

// Progress window of a screen whose set takes effect after a known number of
// seconds; the caller sets Limit, the caption and LB_Prompt, and shows it
// modally.
//
//   TProgressForm2 progress(nullptr, this);
//   progress.Limit = 15;
//   progress.setWindowTitle("Set Config");
//   progress.LB_Prompt->setText("Active Config is doing...");
//   progress.exec();
class TProgressForm2 : public TProgressWindow {
    Q_OBJECT
public:
    TProgressForm2(QWidget* owner, QWidget* screen);

    // The bar position at which the window closes (default 30).
    int32_t& Limit = m_limit;
};
