#include "views/GUIWaitingForm.h"

#include "views/FormPlacement.h"

#include <QProgressBar>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

TGUIWaitingForm::TGUIWaitingForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("GUIWaitingForm"));
    setWindowTitle(QStringLiteral("Please Wait..."));
    // No border icons: the window goes away by itself.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(396, 24);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 600);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ProgressBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TGUIWaitingForm::Timer1Timer);
}

void TGUIWaitingForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        CentreOnMainForm(this);
        FormActivate();
    }
}

void TGUIWaitingForm::FormActivate() {
    const int maximum = Duration / 10;
    ProgressBar1->setRange(0, maximum);
    // The formula gives 0 below 400 ms, and a zero interval never brings the
    // remaining time down: such a window would never close. 10 ms keeps short
    // waits short and finite.
    Timer1->setInterval(std::max(10, (maximum / 40) * 10));
    Timer1->start();
}

void TGUIWaitingForm::Timer1Timer() {
    if (Remaining == 0)
        Remaining = Duration;
    Remaining -= Timer1->interval();
    if (Remaining <= 0) {
        // accept() rather than close(): it also ends a window that a test
        // drives without showing it.
        accept();
        return;
    }
    const int minimum = ProgressBar1->minimum();
    const int maximum = ProgressBar1->maximum();
    int position = ProgressBar1->value();
    if (position < maximum) {
        position += 20;
        // A step past the end starts the bar over, as a stepping bar does.
        if (position > maximum && maximum > minimum)
            position = minimum + (position - minimum) % (maximum - minimum);
        ProgressBar1->setValue(position);
        if (ProgressBar1->value() == maximum)
            ProgressBar1->setValue(minimum);
    }
}

void TGUIWaitingForm::done(int result) {
    Timer1->stop();
    QDialog::done(result);
}

void TGUIWaitingForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TGUIWaitingForm::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
