// Start-up and memory of the whole program against qrx5112-sim: the time
// from entering main (and from the process's start, to the kernel's 10 ms
// tick) until the front panel first paints LEDs in colours read from the
// switch, the resident memory of the idle main window, and the resident
// memory while the forwarding-table screen shows 10,000 entries (the
// simulator's --fdb-rows). Built in process from the same parts as the
// program's main, so nothing in the program waits for a test hook.
//
//   qrx5112-bench-startup [--rows N] [--idle-ms N]     (QT_QPA_PLATFORM as set, else offscreen)
#include "app/Form1.h"
#include "app/MainForm.h"
#include "app/catalogue/VlanTables.h"
#include "app/panel/LedShape.h"
#include "bench/BenchCommon.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

int argValue(const QStringList& args, const QString& name, int fallback) {
    const int at = int(args.indexOf(name));
    return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
}

// Milliseconds this process has existed when main starts, from its start
// time in /proc (kernel ticks since boot) and the boot-time clock.
double MsSinceProcessStart() {
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = f.readAll();
    // Fields after the command name, which may hold spaces, in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const double startTicks = fields[19].toDouble(); // field 22 of the whole line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// Notes the first paint of an LED whose colour differs from the one it was
// first painted in: the first LED painted from the switch's answer.
class LedPaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted.isValid()) {
            if (auto* led = qobject_cast<NxLedShape*>(watched)) {
                auto it = first.find(led);
                if (it == first.end())
                    first.insert(led, led->Colour());
                else if (*it != led->Colour())
                    painted.start();
            }
        }
        return QObject::eventFilter(watched, event);
    }
    QHash<QObject*, int32_t> first;
    QElapsedTimer painted;
};

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    const double processMsAtMain = MsSinceProcessStart();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QRX-5100-12"));
    const QStringList args = QCoreApplication::arguments();
    const int rows = argValue(args, QStringLiteral("--rows"), 10000);
    const int idleMs = argValue(args, QStringLiteral("--idle-ms"), 3000);

    // The simulator starts before the clock that counts: its own start-up is
    // not the program's.
    QElapsedTimer simStart;
    simStart.start();
    bench::Sim sim({QStringLiteral("--fdb-rows"), QString::number(rows)});
    if (!sim.Ok()) {
        std::fprintf(stderr, "qrx5112-sim did not start\n");
        return 1;
    }
    const qint64 simMs = simStart.elapsed();

    // The program's working directory: the device file with the agent's port
    // and an empty host registry.
    QTemporaryDir work;
    QFile cfg(work.filePath(QStringLiteral("127.0.0.1.cfg")));
    if (!cfg.open(QIODevice::WriteOnly))
        return 1;
    cfg.write(QStringLiteral("[Program Information]\nAgentPort=%1\nVersion=1\nContextName=\n"
                             "ContextEngineID=\nSecurityModel=1\nSecurityLevel=0\nSecurityName=\n"
                             "AuthProtocol=0\nPrivProtocol=0\n")
                  .arg(sim.Port())
                  .toLatin1());
    cfg.close();
    QDir::setCurrent(work.path());
    qputenv("HALVIK_REGISTRY", work.filePath(QStringLiteral("registry.ini")).toLocal8Bit());

    LedPaintWatch watch;
    app.installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TConfigForm> configForm;
    try {
        mainForm = std::make_unique<TMainForm>(QStringList{
            QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rfennel"), QStringLiteral("/Wharbour")});
        form1 = std::make_unique<TForm1>();
        Form1 = form1.get();
        configForm = std::make_unique<TConfigForm>();
        ConfigForm = configForm.get();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "start-up failed: %s\n", e.what());
        return 1;
    }
    mainForm->show();
    const qint64 shownMs = clock.elapsed();
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted.isValid() && limit.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!watch.painted.isValid()) {
        std::fprintf(stderr, "no LED was painted from the switch's answer within 30 s\n");
        return 1;
    }
    const double ledMs = double(clock.nsecsElapsed() - watch.painted.nsecsElapsed()) / 1e6;
    const double fromMain =
        double(sinceMain.nsecsElapsed() - watch.painted.nsecsElapsed()) / 1e6 - double(simMs);

    Wait(idleMs);
    const long idleKb = bench::RssKb();

    // The forwarding table screen, opened as the menu does; the driver
    // notes the memory once every entry is shown and closes it.
    int shownRows = -1;
    long tableKb = 0;
    double tableSeconds = 0;
    QElapsedTimer tableClock;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
        NxSNMPRequest2Edits* binding = form ? form->CurrentBinding : nullptr;
        if (!binding || binding->Busy)
            return;
        driver.stop();
        QCoreApplication::processEvents(); // the last rows painted
        tableSeconds = tableClock.nsecsElapsed() / 1e9;
        shownRows = binding->ListView ? binding->ListView->RowCount() : -1;
        tableKb = bench::RssKb();
        form->Panel()->Buttons->CloseBtn->click();
    });
    driver.start();
    tableClock.start();
    OpenGenericScreen(UnicastForwardingInformationScreen, QStringLiteral("127.0.0.1"));
    Wait(500);
    const long afterKb = bench::RssKb();

    std::printf("main window shown: %lld ms after its construction began\n", static_cast<long long>(shownMs));
    std::printf("first LEDs painted from the switch: %.1f ms after construction began, %.1f ms after main "
                "(simulator start excluded), process start to main %.0f ms (10 ms ticks)\n",
                ledMs, fromMain, processMsAtMain);
    std::printf("resident memory, idle main window (%d ms after the LEDs): %ld kB\n", idleMs, idleKb);
    std::printf("resident memory, forwarding table with %d of %d entries shown (read in %.2f s): %ld kB\n",
                shownRows, rows, tableSeconds, tableKb);
    std::printf("resident memory after the screen closed: %ld kB\n", afterKb);
    ConfigForm = nullptr;
    Form1 = nullptr;
    return shownRows == rows ? 0 : 1;
}
