/*
 * Fills status formats and routes the finished lines. FormatStatusLine substitutes the
 * placeholders, and StatusTarget logs each line and hands it to the widget set last.
 */
#include "views/StatusTarget.h"

#include "snmp/Log.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

namespace {

const QString kError = QStringLiteral("[ERROR]");
const QString kVarList = QStringLiteral("[VARLIST]");
const QString kTime = QStringLiteral("[TIME]");

} // namespace

QString FormatStatusLine(const QString& format, const QString& caption, const QString& text,
                         const QTime& time) {
    QString line = format;
    const qsizetype error = line.indexOf(kError);
    const qsizetype varList = line.indexOf(kVarList);
    // Trace: in "E:[ERROR] R:[VARLIST]." from is 9 and through is 21 (the final dot), so 13
    // characters go and "E:[ERROR]" stays. If either tag is missing, or "[VARLIST]" comes first,
    // the caption, even an empty one, simply replaces "[VARLIST]".
    if (caption.isEmpty() && error >= 0 && varList >= error) {
        const qsizetype from = error + kError.size();
        const qsizetype through = varList + kVarList.size(); // the character after "[VARLIST]"
        line.remove(from, std::min(through + 1, line.size()) - from);
    } else {
        line.replace(kVarList, caption);
    }
    line.replace(kError, text);
    line.replace(kTime, time.toString(QStringLiteral("hh:mm:ss")));
    return line;
}

// Each Set replaces the one widget held, and the QPointer turns null when that widget is
// destroyed.
void StatusTarget::Set(QPlainTextEdit* memo) {
    m_widget = memo;
}
void StatusTarget::Set(QStatusBar* bar) {
    m_widget = bar;
}
void StatusTarget::Set(QLabel* panel) {
    m_widget = panel;
}

void StatusTarget::Show(const QString& line) const {
    qCInfo(lcStatus).noquote() << line;
    // With no widget, or a destroyed one, the line is only logged.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(m_widget.data()))
        memo->appendPlainText(line);
    else if (auto* bar = qobject_cast<QStatusBar*>(m_widget.data()))
        bar->showMessage(line);
    else if (auto* panel = qobject_cast<QLabel*>(m_widget.data()))
        panel->setText(line);
}
