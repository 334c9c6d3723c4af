#pragma once
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects what the program logs through Qt's logging while it lives, as
// "category: message" lines, for tests that check a log line was written (or
// that a secret was not). One at a time.
//
//   LogCapture log;
//   ... run the code ...
//   EXPECT_TRUE(log.Contains("message file"));
class LogCapture {
public:
    LogCapture() {
        Current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::Handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        Current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList Lines() const {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    bool Contains(const QString& text) const { return !Lines().filter(text).isEmpty(); }
    QString All() const { return Lines().join(QLatin1Char('\n')); }

private:
    static LogCapture*& Current() {
        static LogCapture* current = nullptr;
        return current;
    }
    static void Handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (LogCapture* self = Current()) {
            QMutexLocker lock(&self->m_mutex);
            self->m_lines.append(QString::fromLatin1(context.category ? context.category : "default") +
                                 QStringLiteral(": ") + message);
        }
    }

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
