#pragma once
// Shared pieces of the benchmarks: the simulator on a free loopback port, the
// reference walk with net-snmp's snmpwalk, medians and the peak memory.
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdint>
#include <vector>

#ifdef _WIN32
#include <winsock2.h>
#else
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace bench {

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Peak resident memory of this process in kB (VmHWM), 0 when unknown.
inline long PeakRssKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Resident memory of this process now in kB (VmRSS), 0 when unknown.
inline long RssKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Processor seconds (user + system) of this process, or of its children
// that have ended and been waited for. Deltas around one run give that run's
// cost on each side; both sides are measured alike, so a busy machine that
// stretches the wall times leaves these comparable.
inline double CpuSeconds(bool children = false) {
#ifdef _WIN32
    Q_UNUSED(children);
    return 0;
#else
    rusage u{};
    getrusage(children ? RUSAGE_CHILDREN : RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
#endif
}

// A UDP port on 127.0.0.1 that was free a moment ago.
inline uint16_t FreeUdpPort() {
#ifdef _WIN32
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    using Socket = SOCKET;
#else
    using Socket = int;
#endif
    const Socket s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    uint16_t port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
#ifdef _WIN32
        int len = sizeof a;
#else
        socklen_t len = sizeof a;
#endif
        if (::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
    }
#ifdef _WIN32
    closesocket(s);
#else
    ::close(s);
#endif
    return port;
}

// qrx5112-sim on 127.0.0.1 with a private state directory; stopped when
// this goes. On POSIX it runs detached, its output in a file: a child
// process of ours would put its pipes and its exit notice into the event
// loop that every measured reply passes through, and each watched
// descriptor makes every wait of the loop dearer (the program itself has no
// such child; snmpwalk waits on its one socket).
class Sim {
public:
    explicit Sim(const QStringList& extraArgs) {
#ifdef QRX_SIM_PATH
        m_port = FreeUdpPort();
        const QStringList args =
            QStringList{QStringLiteral("--listen"), QStringLiteral("udp:127.0.0.1:%1").arg(m_port),
                        QStringLiteral("--state"),  m_dir.filePath(QStringLiteral("state")),
                        QStringLiteral("--data"),   QStringLiteral(QRX_SIM_DATA_DIR)} +
            extraArgs;
        const QString log = m_dir.filePath(QStringLiteral("sim.log"));
        QDir(m_dir.path()).mkpath(QStringLiteral("state"));
        QDeadlineTimer deadline(60000);
#ifdef _WIN32
        m_process.setStandardOutputFile(log);
        m_process.start(QStringLiteral(QRX_SIM_PATH), args);
        if (!m_process.waitForStarted(5000))
            return;
#else
        QProcess launcher;
        launcher.setProgram(QStringLiteral(QRX_SIM_PATH));
        launcher.setArguments(args);
        launcher.setStandardOutputFile(log);
        launcher.setStandardErrorFile(QProcess::nullDevice());
        qint64 pid = 0;
        if (!launcher.startDetached(&pid) || pid <= 0)
            return;
        m_pid = pid_t(pid);
#endif
        QFile out(log);
        while (!deadline.hasExpired() && Running()) {
            if (out.isOpen() || out.open(QIODevice::ReadOnly)) {
                out.seek(0);
                if (out.readAll().contains("listening on ")) {
                    m_ok = true;
                    return;
                }
            }
            QThread::msleep(20);
        }
#else
        Q_UNUSED(extraArgs);
#endif
    }
    ~Sim() {
#ifdef _WIN32
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(3000);
#else
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        for (int i = 0; i < 250 && Running(); ++i)
            QThread::msleep(20);
        if (Running())
            ::kill(m_pid, SIGKILL);
#endif
    }
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;
    bool Ok() const {
        return m_ok;
    }
    uint16_t Port() const {
        return m_port;
    }
    QString Target() const {
        return QStringLiteral("127.0.0.1:%1").arg(m_port);
    }

private:
    bool Running() const {
#ifdef _WIN32
        return m_process.state() == QProcess::Running;
#else
        // A detached child belongs to init, which reaps it when it ends.
        return m_pid > 0 && (::kill(m_pid, 0) == 0 || errno == EPERM);
#endif
    }

    QTemporaryDir m_dir;
#ifdef _WIN32
    QProcess m_process;
#else
    pid_t m_pid = 0;
#endif
    uint16_t m_port = 0;
    bool m_ok = false;
};

// One `snmpwalk -v1` of one column: wall seconds (-1 when it failed), the
// processor seconds the child used, and the number of values it printed.
struct WalkRun {
    double seconds = -1;
    double cpu = 0;
    int lines = 0;
};

inline WalkRun RunSnmpWalk(const QString& target, const QString& community, const QString& oid) {
    WalkRun run;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MIBS"), QString());
    env.insert(QStringLiteral("MIBDIRS"), QString());
    p.setProcessEnvironment(env);
    const double cpu0 = CpuSeconds(true);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("snmpwalk"),
            {QStringLiteral("-m"), QString(), QStringLiteral("-On"), QStringLiteral("-v1"),
             QStringLiteral("-c"), community, QStringLiteral("-t"), QStringLiteral("5"),
             QStringLiteral("-Cc"), target, oid});
    const bool finished = p.waitForFinished(300000);
    const double seconds = t.nsecsElapsed() / 1e9;
    // The child has been waited for once finished: its usage is counted now.
    run.cpu = CpuSeconds(true) - cpu0;
    if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return run;
    run.seconds = seconds;
    run.lines = int(p.readAllStandardOutput().count('\n'));
    return run;
}

} // namespace bench
