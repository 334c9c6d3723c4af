// The real program seen from outside: the caption the window system shows,
// and how it ends on SIGTERM and SIGINT. Each run is for a switch that does
// not answer (a device file naming a free loopback port) and a registry file
// of its own.
#include "tests/support/DeviceFile.h"
#include "tests/support/FreePort.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class MainWindowProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(QDir(work.path()).mkpath("tmp"));
        // Qt's own runtime folder, which it would otherwise make in the
        // temporary folder when the variable is not set.
        ASSERT_TRUE(QDir(work.path()).mkpath("runtime"));
        QFile::setPermissions(work.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(WriteV2cDeviceFile(work.filePath("127.0.0.1.cfg"), FreeUdpPort()));
    }

    QProcessEnvironment environment(const QString& platform) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", platform);
        env.insert("HALVIK_REGISTRY", work.filePath("registry.ini")); // never the machine's own
        env.insert("TMPDIR", work.filePath("tmp"));
        env.insert("XDG_RUNTIME_DIR", work.filePath("runtime"));
        env.remove("QRX_EXIT_AFTER_MS");
        env.remove("QRX_SCREENSHOT");
        return env;
    }

    // What the program left in its temporary folder.
    QStringList leftInTmp() const {
        return QDir(work.filePath("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir work;
};

// The window system shows the caption the program set, without the
// application's name appended to it.
TEST_F(MainWindowProgramTest, CaptionTheWindowSystemShowsIsTheAddressAlone) {
    for (const char* tool : {"xvfb-run", "xwininfo", "xprop"})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
            << tool << " is missing (scripts/deps.sh)";
    // Under a virtual X server: start the program, wait for its window, read
    // the window's names, end the program.
    const QString script = QStringLiteral(R"(
"$QRX_APP" /I127.0.0.1 /Rpublic > program.log 2>&1 &
pid=$!
id=
for _ in $(seq 1 300); do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"127\.0\.0\.1/ { print $1; exit }')
    [ -n "$id" ] && break
    sleep 0.1
done
if [ -n "$id" ]; then xprop -id "$id" _NET_WM_NAME WM_NAME; else echo "no window"; fi
kill -TERM "$pid"
wait "$pid"
)");
    QProcess p;
    QProcessEnvironment env = environment("xcb");
    env.insert("QRX_APP", QStringLiteral(QRX_APP_PATH));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(work.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("xvfb-run", {"-a", "sh", "-c", script});
    // A guard against a hang, not a speed check.
    ASSERT_TRUE(p.waitForFinished(90000)) << p.readAll().toStdString();
    const QString out = QString::fromUtf8(p.readAll());
    EXPECT_TRUE(out.contains("_NET_WM_NAME(UTF8_STRING) = \"127.0.0.1\"\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("WM_NAME(UTF8_STRING) = \"127.0.0.1\"\n") ||
                out.contains("WM_NAME(STRING) = \"127.0.0.1\"\n"))
        << out.toStdString();
}

// SIGTERM and SIGINT end the program as closing its window does: it returns
// from its event loop, exits normally and removes its temporary folder.
TEST_F(MainWindowProgramTest, TerminationSignalsEndTheProgramAsClosingItDoes) {
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        QProcess p;
        QProcessEnvironment env = environment("offscreen");
        env.insert("QT_LOGGING_RULES", "qrx.startup.info=true");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work.path());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(QRX_APP_PATH), {"/I127.0.0.1", "/Rpublic"});
        ASSERT_TRUE(p.waitForStarted(10000));
        QString log;
        for (int i = 0; i < 600 && !log.contains("main window ready"); ++i) {
            p.waitForReadyRead(100);
            log += QString::fromLocal8Bit(p.readAll());
        }
        ASSERT_TRUE(log.contains("main window ready")) << log.toStdString();
        ASSERT_FALSE(leftInTmp().isEmpty()) << "the program keeps no temporary folder to remove";

        ::kill(pid_t(p.processId()), signalNumber);
        const bool finished = p.waitForFinished(30000); // the reads still on their way wait up to 6 s
        log += QString::fromLocal8Bit(p.readAll());
        if (!finished)
            p.kill();
        ASSERT_TRUE(finished) << log.toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << log.toStdString();
        EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(' ').toStdString();
    }
}

} // namespace
