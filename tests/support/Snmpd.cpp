/*
 * Runs a private snmpd for tests: each instance writes its own configuration into a temporary
 * directory, starts the daemon in the foreground on a free loopback port and counts it ready only
 * once it answers a probe over UDP. A start that fails is retried on a fresh port, Restart can
 * keep or wipe the directory the daemon persists state in, and Log reads the tails of the daemon's
 * log and output files for error messages.
 */
#include "Snmpd.h"

#include "FreePort.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QThread>
#include <QUdpSocket>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

constexpr char kConfig[] = R"(rocommunity fennel 127.0.0.1
rwcommunity harbour 127.0.0.1
createUser md5user MD5 md5authpass
createUser shauser SHA shaauthpass
createUser desuser MD5 desauthpass DES desprivpass
createUser aesuser SHA aesauthpass AES aesprivpass
createUser aes192user SHA aes192authpass AES192 aes192privpass
createUser aes256user SHA-256 aes256authpass AES256 aes256privpass
rwuser md5user auth
rwuser shauser auth
rwuser desuser priv
rwuser aesuser priv
rwuser aes192user priv
rwuser aes256user priv
)";

// A v1 get of sysDescr.0 with the community "fennel", request id 1.
const QByteArray kProbe = QByteArray::fromHex("3026020100040666656e6e656ca0190201010201000201003"
                                              "00e300c06082b060102010101000500");

} // namespace

// Only that the fixed path exists and is executable is checked.
bool Snmpd::Available() {
    return QFileInfo(QString::fromLatin1(kPath)).isExecutable();
}

Snmpd::Snmpd() {
    if (!Available()) {
        m_error = QStringLiteral("snmpd is not installed");
        return;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return;
    }
    // The port may be taken between choosing and binding: try a few.
    for (int attempt = 0; attempt < 3 && !m_ok; ++attempt) {
        const uint16_t port = FreeUdpPort();
        // Short-circuit order matters: StartOn runs only with a bound port, and the probe runs
        // only on a started process.
        if (port && StartOn(port) && WaitUntilAnswering(10000)) {
            m_port = port;
            m_ok = true;
        } else {
            // Stops a daemon that started but did not answer, so the next attempt starts clean.
            Stop();
        }
    }
    // A message set by StartOn is kept; only a failure without one falls back to the daemon's log.
    if (!m_ok && m_error.isEmpty())
        m_error = QStringLiteral("snmpd did not answer: ") + Log();
}

Snmpd::~Snmpd() {
    Stop();
}

bool Snmpd::StartOn(uint16_t port) {
    const QString conf = m_dir.filePath(QStringLiteral("snmpd.conf"));
    const QString persist = m_dir.filePath(QStringLiteral("persist"));
    const QString mibs = m_dir.filePath(QStringLiteral("mibs"));
    // SNMP_PERSISTENT_DIR points the daemon at persist; the empty mibs directory is the only one
    // named in MIBDIRS.
    QDir().mkpath(persist);
    QDir().mkpath(mibs);
    QFile f(conf);
    // The file is rewritten on every start, restarts included, so it always matches kConfig.
    if (!f.open(QIODevice::WriteOnly) || f.write(kConfig) < 0) {
        m_error = QStringLiteral("cannot write ") + conf;
        return false;
    }
    f.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), persist);
    env.insert(QStringLiteral("MIBS"), QString());
    env.insert(QStringLiteral("MIBDIRS"), mibs);
    m_process.setProcessEnvironment(env);
    // stdout and stderr share snmpd.out, which Log reads beside snmpd.log.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_dir.filePath(QStringLiteral("snmpd.out")));
    // -Lf writes the daemon's log to snmpd.log, -I -smux turns off the SMUX module, and the last
    // argument is the only listening address, on loopback.
    const QStringList args = {
        QStringLiteral("-f"), // stay in the foreground: we own the process
        QStringLiteral("-Lf"),
        m_dir.filePath(QStringLiteral("snmpd.log")),
        QStringLiteral("-C"), // no default configuration files
        QStringLiteral("-c"),
        conf,
        QStringLiteral("-I"),
        QStringLiteral("-smux"), // no SMUX listener on TCP 199
        QStringLiteral("udp:127.0.0.1:%1").arg(port),
    };
#ifdef Q_OS_LINUX
    // The agent goes with the test program, also when that one crashes.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    m_process.start(QString::fromLatin1(kPath), args);
    if (!m_process.waitForStarted(5000)) {
        m_error = QStringLiteral("snmpd did not start: ") + m_process.errorString();
        return false;
    }
    // Set here already because WaitUntilAnswering sends its probe to m_port.
    m_port = port;
    return true;
}

bool Snmpd::WaitUntilAnswering(int timeoutMs) {
    QUdpSocket socket;
    // An ephemeral local port to send the probe from; the reply comes back to it.
    if (!socket.bind(QHostAddress::LocalHost, 0))
        return false;
    QElapsedTimer timer;
    timer.start();
    // The probe is resent every 200 ms because the daemon may not be bound yet or a datagram may
    // be lost; a 10000 ms budget allows about 50 probes.
    while (timer.elapsed() < timeoutMs) {
        // A daemon that has exited ends the wait early instead of being probed until the deadline.
        if (m_process.state() != QProcess::Running)
            return false;
        socket.writeDatagram(kProbe, QHostAddress::LocalHost, m_port);
        if (socket.waitForReadyRead(200)) {
            while (socket.hasPendingDatagrams()) {
                QByteArray reply(int(socket.pendingDatagramSize()), '\0');
                socket.readDatagram(reply.data(), reply.size());
                // Any reply that starts with the SEQUENCE tag 0x30 counts, without looking at
                // request id or error status.
                if (!reply.isEmpty() && uchar(reply[0]) == 0x30)
                    return true;
            }
        }
    }
    return false;
}

void Snmpd::Stop() {
    if (m_process.state() != QProcess::NotRunning) {
        // terminate gives snmpd a chance to shut down in order; kill follows only after three
        // seconds.
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool Snmpd::Restart(bool keepState) {
    Stop();
    // Without keepState the persistent directory is removed, so state the daemon saved there
    // starts fresh.
    if (!keepState)
        QDir(m_dir.filePath(QStringLiteral("persist"))).removeRecursively();
    // Same port as before, so clients already pointed at it keep working; there is no retry on
    // another port.
    m_ok = StartOn(m_port) && WaitUntilAnswering(10000);
    return m_ok;
}

QString Snmpd::Log() const {
    QString text;
    // Only the last 4000 bytes of each file, enough for an error message without flooding the test
    // output.
    for (const char* name : {"snmpd.log", "snmpd.out"}) {
        QFile f(m_dir.filePath(QString::fromLatin1(name)));
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromLocal8Bit(f.readAll().right(4000));
    }
    return text;
}
