#pragma once
#include <QDialog>
#include <QPointer>
#include <cstdint>

class QLabel;
class QProgressBar;
class QTimer;

// The window shared by TProgressForm and TProgressForm2: a prompt and a bar
// that counts one-second ticks up to a limit and then closes itself. Counting
// starts on construction, before the window is shown, as the switch starts
// its work when the set is sent.
class TProgressWindow : public QDialog {
    Q_OBJECT
public:
    // `screen` is the calling screen: the window is shown over it and
    // detached from it again when it closes.
    TProgressWindow(QWidget* owner, QWidget* screen, const QString& name);

    QLabel* LB_Prompt = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QTimer* ProgressTimer = nullptr;

    // One tick of ProgressTimer. Public so that tests can drive the window
    // tick by tick, or shorten ProgressTimer's interval.
    void ProgressTimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    // The window closes itself only: Escape and the window system's close
    // are ignored (the program's own close, as when it quits, is not).
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    int32_t m_limit = 30;
};
