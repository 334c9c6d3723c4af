#include "app/ExceptionDisplay.h"
#include "app/Form1.h"
#include "app/MainForm.h"
#include "app/SignalQuit.h"
#include "snmp/Log.h"
#include "views/ConfigForm.h"

#include <QApplication>
#include <QTimer>
#include <memory>

namespace {

// Test hook: QRX_EXIT_AFTER_MS=n leaves every running event loop (message
// boxes included) n ms after start and again every n ms, so a test can run
// the real program and still see it end.
void installExitHook(QApplication& app) {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("QRX_EXIT_AFTER_MS", &ok);
    if (!ok || ms <= 0)
        return;
    auto* timer = new QTimer(&app);
    QObject::connect(timer, &QTimer::timeout, &app, [] {
        qCInfo(lcStartup) << "QRX_EXIT_AFTER_MS elapsed: leaving the event loop";
        QCoreApplication::exit(0);
    });
    timer->start(ms);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The application title. Deliberately no display name: the window
    // system would append it to every caption, and the main window's caption
    // is the switch's address alone.
    QApplication::setApplicationName(QStringLiteral("QRX-5100-12"));
    QuitOnTerminationSignals(app);
    installExitHook(app);

    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TConfigForm> configForm;
    try {
        mainForm = std::make_unique<TMainForm>(QCoreApplication::arguments().mid(1));
        form1 = std::make_unique<TForm1>();
        Form1 = form1.get();
        configForm = std::make_unique<TConfigForm>();
        ConfigForm = configForm.get();
    } catch (const std::exception& e) {
        ExceptionDisplay::Show(nullptr, e);
        return 1;
    } catch (...) {
        ExceptionDisplay::ShowUnknown(nullptr);
        return 1;
    }
    if (mainForm->TerminateRequested())
        return 0;

    mainForm->show();
    qCInfo(lcStartup) << "main window ready";
    const int rc = QApplication::exec();
    ConfigForm = nullptr;
    Form1 = nullptr;
    return rc;
}
