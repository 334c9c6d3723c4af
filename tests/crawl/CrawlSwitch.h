#pragma once
#include "snmp/Messages.h"
#include "tests/support/DeviceFile.h"
#include "tests/support/SimProcess.h"
#include "views/Dialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

// What every crawl starts from.
//
//   CrawlSwitch sw;
//   if (!sw.Why().isEmpty()) { out << sw.Why() << "\n"; return summary(); }
//   TMainForm main({"/I127.0.0.1", "/Rfennel", "/Wharbour"});

inline bool gVerbose = false;

// The program's log (status lines, message boxes, Qt's own notes) only with
// --verbose: the crawl's own lines stay readable.
inline void QuietUnlessVerbose(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!gVerbose && type != QtFatalMsg)
        return;
    std::fprintf(stderr, "%s: %s\n", context.category ? context.category : "qt", qPrintable(text));
}

// The simulator with a v2c device file for it in a scratch working
// directory (the session keeps its boot counter there and reads the device
// file from there), built-in message texts and scripted message boxes.
// Why() says what could not be set up; empty when all is ready.
class CrawlSwitch {
public:
    CrawlSwitch() {
        if (!m_work.isValid() || !QDir::setCurrent(m_work.path())) {
            m_why = QStringLiteral("no scratch directory");
            return;
        }
        m_sim = std::make_unique<SimProcess>();
        if (!m_sim->Ok()) {
            m_why = QStringLiteral("the simulator did not start: ") + m_sim->Error();
            return;
        }
        if (!WriteV2cDeviceFile(m_work.filePath(QStringLiteral("127.0.0.1.cfg")), m_sim->port())) {
            m_why = QStringLiteral("the device file could not be written");
            return;
        }
        ResetMessageTables();
        Dialogs::SetScripted(true);
    }
    QString Why() const { return m_why; }
    SimProcess& Sim() { return *m_sim; }

private:
    QTemporaryDir m_work;
    std::unique_ptr<SimProcess> m_sim;
    QString m_why;
};
