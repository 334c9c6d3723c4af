#include "app/SignalQuit.h"

#include "snmp/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#ifdef _WIN32

// A Windows desktop program gets no SIGTERM; it is ended through its window.
void QuitOnTerminationSignals(QCoreApplication&) {}

#else

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalFds[2] = {-1, -1};

void onSignal(int signalNumber) {
    const char byte = char(signalNumber);
    // Nothing to do when the pipe is full: a quit is on its way already.
    [[maybe_unused]] const ssize_t written = ::write(g_signalFds[0], &byte, 1);
}

// Loops started after the first quit (a close that waits for replies, a box
// on the way out) are left as well, until main() has its result.
void leaveEveryLoop(QCoreApplication& app) {
    QCoreApplication::exit(0);
    auto* again = new QTimer(&app);
    QObject::connect(again, &QTimer::timeout, &app, [] { QCoreApplication::exit(0); });
    again->start(100);
}

} // namespace

void QuitOnTerminationSignals(QCoreApplication& app) {
    if (g_signalFds[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalFds) != 0) {
        qCWarning(lcStartup) << "no socket pair for SIGTERM and SIGINT: they end the program at once";
        return;
    }
    auto* notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app, notifier] {
        char byte = 0;
        if (::read(g_signalFds[1], &byte, 1) != 1)
            return;
        qCInfo(lcStartup) << "signal" << int(byte) << "received: closing as the window's close does";
        notifier->setEnabled(false);
        leaveEveryLoop(app);
    });

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: a second signal of the kind takes the default way out.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int s : {SIGTERM, SIGINT})
        ::sigaction(s, &action, nullptr);
}

#endif
