/*
 * Builds a fixed-size dialog holding a bold prompt, a bar and a one-second timer that advances the
 * bar until it reaches m_limit, then accepts. The timer starts in the constructor, so ticks before
 * exec also count. done stops the timer and detaches the window from its parent. The key and close
 * handlers leave the timer as the only way the window ends for the operator.
 */
#include "views/ProgressWindow.h"

#include "views/FormPlacement.h"

#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>

TProgressWindow::TProgressWindow(QWidget* owner, QWidget* screen, const QString& name)
    : QDialog(screen ? screen : owner) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Progress"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(358, 66);

    LB_Prompt = new QLabel(this);
    LB_Prompt->setObjectName(QStringLiteral("LB_Prompt"));
    QFont bold = LB_Prompt->font();
    bold.setBold(true);
    LB_Prompt->setFont(bold);
    LB_Prompt->move(16, 7);
    LB_Prompt->resize(329, 20);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(16, 32, 329, 16);
    // The value counts ticks. With the default limit of 30, the value is 30 after 30 ticks, and
    // the 31st tick accepts.
    ProgressBar->setRange(0, 76);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);

    ProgressTimer = new QTimer(this);
    ProgressTimer->setObjectName(QStringLiteral("ProgressTimer"));
    ProgressTimer->setInterval(1000);
    connect(ProgressTimer, &QTimer::timeout, this, &TProgressWindow::ProgressTimerTimer);
    ProgressTimer->start();
}

void TProgressWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window is centred only on the program's own show, not on one the window system sends.
    if (!event->spontaneous())
        CentreOnMainForm(this);
}

void TProgressWindow::ProgressTimerTimer() {
    if (ProgressBar->value() >= m_limit) {
        accept();
        return;
    }
    ProgressBar->setValue(ProgressBar->value() + 1);
    // When the bar reaches its maximum, it wraps back to its minimum.
    if (ProgressBar->value() == ProgressBar->maximum())
        ProgressBar->setValue(ProgressBar->minimum());
}

void TProgressWindow::done(int result) {
    // The timer is stopped first so that no tick runs after the dialog has ended.
    ProgressTimer->stop();
    QDialog::done(result);
    // Detached from the calling screen so that the screen's destruction does
    // not delete a window its caller still deletes itself.
    if (parentWidget())
        setParent(nullptr, windowFlags());
}

void TProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TProgressWindow::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
