#pragma once
#include <QPointer>
#include <QString>
#include <QTime>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QStatusBar;

// Fills a status format of the message file "snmp.msg": "[VARLIST]" takes
// the list's caption, "[ERROR]" the result text, "[TIME]" the time as
// hh:mm:ss. With an empty caption the request part from after "[ERROR]"
// through the character after "[VARLIST]" is left out, so
//   "Get: [ERROR] Request:[VARLIST]. Receive at [TIME]."
// becomes "Get: Ok! Receive at 14:02:11.".
QString FormatStatusLine(const QString& format, const QString& caption, const QString& text,
                         const QTime& time);

// Where a binding's status lines go: a read-only memo (each line appended),
// a status bar (its message) or a status-bar panel (a QLabel in a status
// bar: its text). Every line is also logged (qrx.status).
class StatusTarget {
public:
    StatusTarget() = default;
    void Set(QPlainTextEdit* memo);
    void Set(QStatusBar* bar);
    void Set(QLabel* panel);
    void Clear() { m_widget.clear(); }

    bool IsSet() const { return !m_widget.isNull(); }
    QWidget* Widget() const { return m_widget.data(); }
    void Show(const QString& line) const;

private:
    QPointer<QWidget> m_widget;
};
