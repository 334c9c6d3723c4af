/*
 * Routes every message box of the program through Show, which logs the text and then either runs a
 * modal QMessageBox or, while scripted, records the box and answers it without showing anything.
 * Ask and Confirm wrap Show with a fixed button pair and a default, and turn the pressed button
 * into a bool. All the test functions read and reset one process-wide State, so answers queued
 * beforehand are used up in order by later Show calls.
 */
#include "views/Dialogs.h"

#include "snmp/Log.h"

#include <QApplication>
#include <QQueue>

namespace Dialogs {
namespace {
// The single shared state behind every function here, reached only through state().
struct State {
    bool scripted = false;
    QQueue<QMessageBox::StandardButton> answers;
    QList<Shown> history;
    std::function<void(const Shown&)> observer;
};
// Function-local static, so it is built on first use.
State& state() {
    static State s;
    return s;
}

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Information:
        return "information";
    case Kind::Warning:
        return "warning";
    case Kind::Error:
        return "error";
    case Kind::Question:
        return "question";
    case Kind::Confirmation:
        return "confirmation";
    }
    return "?";
}

// Steps through the single-bit standard button flags from the lowest and returns the first one in
// the mask, e.g. Yes|No gives Yes; an empty mask gives Ok.
QMessageBox::StandardButton firstButton(QMessageBox::StandardButtons buttons) {
    for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
        if (buttons & b)
            return QMessageBox::StandardButton(b);
    return QMessageBox::Ok;
}
} // namespace

QMessageBox::StandardButton Show(QWidget* parent, Kind kind, const QString& text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
    const QString caption = QApplication::applicationName();
    qCInfo(lcDialog).noquote() << kindName(kind) << ":" << text;
    State& s = state();
    // The box is recorded before the observer runs. A queued answer wins even when it is not one
    // of `buttons`.
    if (s.scripted) {
        Shown shown{kind, caption, text};
        s.history.append(shown);
        if (s.observer)
            s.observer(shown);
        if (!s.answers.isEmpty())
            return s.answers.dequeue();
        // With the default arguments this yields Ok.
        return defaultButton != QMessageBox::NoButton ? defaultButton : firstButton(buttons);
    }
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
    case Kind::Information:
        icon = QMessageBox::Information;
        break;
    case Kind::Warning:
        icon = QMessageBox::Warning;
        break;
    case Kind::Error:
        icon = QMessageBox::Critical;
        break;
    case Kind::Question:
    case Kind::Confirmation:
        icon = QMessageBox::Question;
        break;
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

bool Ask(QWidget* parent, const QString& text) {
    return Show(parent, Kind::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

bool Confirm(QWidget* parent, const QString& text) {
    return Show(parent, Kind::Confirmation, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

void SetScripted(bool scripted) { state().scripted = scripted; }
bool Scripted() { return state().scripted; }
void QueueAnswer(QMessageBox::StandardButton answer) { state().answers.enqueue(answer); }
const QList<Shown>& History() { return state().history; }
QStringList ShownTexts() {
    QStringList out;
    for (const Shown& s : state().history)
        out << s.text;
    return out;
}
// Queued answers are dropped too, so unused answers cannot carry over into the next scripted run.
void ClearHistory() {
    state().history.clear();
    state().answers.clear();
}
void SetObserver(std::function<void(const Shown&)> observer) { state().observer = std::move(observer); }

} // namespace Dialogs
