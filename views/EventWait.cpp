#include "views/EventWait.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
constexpr int kWaitedOut = 1; // our own timer ended the loop; anything else is a quit
} // namespace

bool ProcessEventsFor(int ms, QEventLoop::ProcessEventsFlags flags) {
    if (!QCoreApplication::instance() || QCoreApplication::closingDown())
        return false;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, [&loop] { loop.exit(kWaitedOut); });
    // A loop started after QCoreApplication::exit() returns -1 at once; one
    // running when it is called ends with the application's return code.
    return loop.exec(flags) == kWaitedOut;
}
