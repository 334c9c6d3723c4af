#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

// Processes events until `done` or the limit is up. The limit only guards
// against a hang; it is not a measure of speed.
template <class Pred> bool WaitUntil(Pred done, int limitMs = 30000) {
    QElapsedTimer timer;
    timer.start();
    QTimer wake; // never sleep past the limit
    wake.start(20);
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// The private directory of the test program's one global session (its SNMPv3
// boot counter lives there).
inline QTemporaryDir& BootDir() {
    static QTemporaryDir dir;
    return dir;
}
