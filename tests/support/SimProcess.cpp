/*
 * Starts and stops the simulator as a child process. The constructor prepares a temporary
 * directory holding the state directory and the optional access file, picks a free port and calls
 * StartOn, which builds the command line, launches the process and waits for it to print that it
 * is listening. Stop terminates and then kills it, Restart reuses the saved port and directory,
 * and Log accumulates stderr across reads. Without QRX_SIM_PATH at build time, construction only
 * records an error.
 */
#include "SimProcess.h"

#include "FreePort.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

namespace {

// Time allowed for the listening line, counted after the five-second wait for the process to
// start.
constexpr int kStartTimeoutMs = 15000;

} // namespace

SimProcess::SimProcess() : SimProcess(Options{}) {}

SimProcess::SimProcess(const Options& options) : m_options(options) {
#ifndef QRX_SIM_PATH
    m_error = QStringLiteral("qrx5112-sim was not built");
    return;
#else
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return;
    }
    QDir().mkpath(StateDir());
    if (!m_options.configText.isEmpty()) {
        QFile f(m_dir.filePath(QStringLiteral("access.conf")));
        if (!f.open(QIODevice::WriteOnly) || f.write(m_options.configText.toUtf8()) < 0) {
            m_error = QStringLiteral("cannot write the access file");
            return;
        }
    }
    // A port found free can be taken before the simulator binds it: one more try.
    for (int attempt = 0; attempt < 2 && !m_ok; ++attempt) {
        // Zero means no port could be bound; the attempt is then skipped without starting
        // anything.
        const uint16_t port = FreeUdpPort();
        if (port && StartOn(port)) {
            m_port = port;
            m_ok = true;
        }
    }
#endif
}

SimProcess::~SimProcess() {
    Stop();
}

QString SimProcess::Host() const {
    return m_options.ipv6 ? QStringLiteral("[::1]") : QStringLiteral("127.0.0.1");
}

QString SimProcess::Target() const {
    return (m_options.ipv6 ? QStringLiteral("udp6:") : QString()) + Host() + QLatin1Char(':') +
           QString::number(m_port);
}

QString SimProcess::Log() {
    // Appended rather than replaced, because readAllStandardError drains the channel and earlier
    // output then lives only in m_stderr.
    m_stderr += m_process.readAllStandardError();
    return QString::fromLocal8Bit(m_stderr);
}

bool SimProcess::StartOn(uint16_t port) {
#ifdef QRX_SIM_PATH
    // A running simulator is stopped first, since Restart calls this without stopping it.
    Stop();
    const QString listen = m_options.ipv6 ? QStringLiteral("udp6:[::1]:%1").arg(port)
                                          : QStringLiteral("udp:127.0.0.1:%1").arg(port);
    QStringList args = {QStringLiteral("--listen"), listen, QStringLiteral("--state"), StateDir()};
    args << QStringLiteral("--data")
         << (m_options.dataDir.isEmpty() ? QStringLiteral(QRX_SIM_DATA_DIR) : m_options.dataDir);
    if (!m_options.configText.isEmpty())
        args << QStringLiteral("--config") << m_dir.filePath(QStringLiteral("access.conf"));
    args << m_options.extraArgs;

    // Cleared so Log reports only this run's stderr.
    m_stderr.clear();
    m_process.start(QStringLiteral(QRX_SIM_PATH), args);
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("qrx5112-sim did not start: ") + m_process.errorString();
        return false;
    }
    QByteArray out;
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        // Output is accumulated because the marker can arrive split across reads; the 100 ms wait
        // keeps the loop from spinning.
        if (m_process.canReadLine() || m_process.waitForReadyRead(100))
            out += m_process.readAllStandardOutput();
        if (out.contains("listening on "))
            return true;
        // A simulator that exited ends the wait at once instead of after the full timeout.
        if (m_process.state() == QProcess::NotRunning)
            break;
    }
    m_error = QStringLiteral("qrx5112-sim did not report listening on %1: %2").arg(listen, Log());
    Stop();
    return false;
#else
    Q_UNUSED(port);
    return false;
#endif
}

int SimProcess::Stop() {
    // -1 also when nothing runs, such as after a failed start or a second Stop.
    if (m_process.state() == QProcess::NotRunning)
        return -1;
    // On Unix terminate sends SIGTERM; the exit code is reported only for a normal exit within
    // five seconds.
    m_process.terminate();
    if (m_process.waitForFinished(5000)) {
        m_stderr += m_process.readAllStandardError();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    m_process.kill();
    m_process.waitForFinished(3000);
    return -1;
}

bool SimProcess::Restart() {
    // A zero port means no start ever succeeded, so there is no port to restart on.
    if (!m_port)
        return false;
    m_ok = StartOn(m_port);
    return m_ok;
}
