#pragma once
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The one seam every message box of the program goes through. Each text is
// logged (category qrx.dialog). Tests queue answers and read what was shown
// instead of a real modal box appearing.
namespace Dialogs {

enum class Kind { Information, Warning, Error, Question, Confirmation };

struct Shown {
    Kind kind;
    QString caption;
    QString text;
};

// Shows a box with the application title as caption and returns the button
// pressed. With no buttons given, an OK button.
QMessageBox::StandardButton Show(QWidget* parent, Kind kind, const QString& text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

inline void Info(QWidget* parent, const QString& text) { Show(parent, Kind::Information, text); }
inline void Warning(QWidget* parent, const QString& text) { Show(parent, Kind::Warning, text); }
inline void Error(QWidget* parent, const QString& text) { Show(parent, Kind::Error, text); }
// Yes/No question; true for Yes.
bool Ask(QWidget* parent, const QString& text);
// OK/Cancel confirmation; true for OK.
bool Confirm(QWidget* parent, const QString& text);

// --- test seam -----------------------------------------------------------
// While scripted, no box is shown: each Show() takes the next queued answer
// (or the default/first button when the queue is empty) and records the box.
void SetScripted(bool scripted);
bool Scripted();
void QueueAnswer(QMessageBox::StandardButton answer);
const QList<Shown>& History();
QStringList ShownTexts();
void ClearHistory();
// Called for each box while scripted, after it is recorded.
void SetObserver(std::function<void(const Shown&)> observer);

} // namespace Dialogs
