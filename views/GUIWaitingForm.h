#pragma once
#include <QDialog>
#include <cstdint>

class QProgressBar;
class QTimer;

// A small window with a moving bar that stays for a fixed time and then
// closes itself. Shown after a set whose effect on the switch takes a while,
// so the operator does not read stale values at once.
//
//   TGUIWaitingForm wait(form);
//   wait.Duration = 8000;
//   wait.exec();
class TGUIWaitingForm : public QDialog {
    Q_OBJECT
public:
    explicit TGUIWaitingForm(QWidget* owner = nullptr);

    int32_t Duration = 3000; // ms the window stays; set before showing
    int32_t Remaining = 0;   // ms left; 0 until the first tick

    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;

    // One tick of Timer1. Public so that tests can drive the window tick by
    // tick instead of waiting for the real clock.
    void Timer1Timer();
    // What activation does: start the timer with the bar's maximum and the
    // tick interval derived from Duration.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    // The window closes itself only: Escape and the window system's close
    // are ignored (the program's own close, as when it quits, is not).
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
