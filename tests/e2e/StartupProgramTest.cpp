#include "tests/support/TestFifo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs the real program as the host would start it, offscreen, and reads
// what it logs. QRX_EXIT_AFTER_MS makes it leave its event loops (a message
// box's included) so every run ends by itself.
namespace {

struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString log;
};

class StartupProgramTest : public ::testing::Test {
protected:
    void writeFile(const QString& name, const QByteArray& content) {
        QFile f(work.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    ProgramRun run(const QStringList& arguments, const QString& loggingRules = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QRX_EXIT_AFTER_MS", "300");
        env.insert("HALVIK_REGISTRY", work.filePath("registry.ini")); // never the machine's own
        if (!loggingRules.isEmpty())
            env.insert("QT_LOGGING_RULES", loggingRules);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work.path());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(QRX_APP_PATH), arguments);
        ProgramRun r;
        // Generous guard against a hang; not a speed check.
        r.finished = p.waitForFinished(60000);
        if (!r.finished) {
            p.kill();
            p.waitForFinished(5000);
        }
        r.exitCode = p.exitCode();
        r.exitStatus = p.exitStatus();
        r.log = QString::fromLocal8Bit(p.readAll());
        return r;
    }

    QTemporaryDir work;
};

TEST_F(StartupProgramTest, NoParametersShowsTheMessageAndNeverOpensTheWindow) {
    const ProgramRun r = run({});
    ASSERT_TRUE(r.finished) << r.log.toStdString();
    EXPECT_EQ(r.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("qrx.dialog")) << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("No parameter input")) << r.log.toStdString();
    EXPECT_FALSE(r.log.contains("main window ready")) << r.log.toStdString();
}

TEST_F(StartupProgramTest, DeviceFileInTheWorkingDirectoryReachesTheMainWindow) {
    writeFile("127.0.0.1.cfg",
              "[Program Information]\r\n"
              "AgentPort=16199\r\nVersion=3\r\nContextName=ctx\r\nContextEngineID=\r\n"
              "SecurityModel=3\r\nSecurityLevel=2\r\nSecurityName=operator\r\n"
              "AuthProtocol=1\r\nPrivProtocol=1\r\n"
              "AuthPassword=AuthPhraseNeverLogged\r\nPrivPassword=PrivPhraseNeverLogged\r\n");
    const ProgramRun r = run({"/I127.0.0.1", "/RCommunityNeverLogged"}, "qrx.startup.debug=true");
    ASSERT_TRUE(r.finished) << r.log.toStdString();
    EXPECT_EQ(r.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("main window ready")) << r.log.toStdString();
    // What start-up read, with the secrets masked.
    EXPECT_TRUE(r.log.contains("settings: address 127.0.0.1 port 16199 version 3")) << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("level 3 name 'operator'")) << r.log.toStdString();
    for (const char* secret : {"AuthPhraseNeverLogged", "PrivPhraseNeverLogged", "CommunityNeverLogged"})
        EXPECT_FALSE(r.log.contains(QLatin1String(secret))) << secret;
    EXPECT_FALSE(r.log.contains("No parameter input"));
    // The session keeps its boot counter in the working directory.
    EXPECT_TRUE(QFile::exists(work.filePath("NxSNMP_PP_BootCounter")));
}

TEST_F(StartupProgramTest, BadDeviceFileEndsStartUpWithTheErrorNamingKeyAndFile) {
    writeFile("127.0.0.1.cfg", "[Program Information]\nAgentPort=abc\nVersion=1\n");
    const ProgramRun r = run({"/I127.0.0.1", "/Rx"});
    ASSERT_TRUE(r.finished) << r.log.toStdString();
    EXPECT_EQ(r.exitStatus, QProcess::NormalExit);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.log.contains("'abc' is not a valid integer value (key \"AgentPort\" in file"))
        << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("127.0.0.1.cfg")) << r.log.toStdString();
    EXPECT_FALSE(r.log.contains("main window ready"));
}

TEST_F(StartupProgramTest, RegistryFromTheEnvironmentNamesTheDeviceFileDirectory) {
    QDir(work.path()).mkpath("mbf");
    writeFile("mbf/127.0.0.1.cfg", "[Program Information]\nAgentPort=16198\nVersion=1\nContextName=\n"
                                   "ContextEngineID=\nSecurityModel=1\nSecurityLevel=0\nSecurityName=\n"
                                   "AuthProtocol=0\nPrivProtocol=0\n");
    writeFile("registry.ini",
              "[SOFTWARE\\Halvik\\Pellam5.1\\MibFile]\nPath=" + work.filePath("mbf/").toUtf8() + "\n");
    const ProgramRun r = run({"/I127.0.0.1", "/Wx"}, "qrx.startup.debug=true");
    ASSERT_TRUE(r.finished) << r.log.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("settings: address 127.0.0.1 port 16198 version 1")) << r.log.toStdString();
}

// The host passes each switch as its own parameter: "/I" inside a pass
// phrase is part of the pass phrase, never the address, and never logged.
TEST_F(StartupProgramTest, PassPhraseHoldingSlashIStaysThePassPhrase) {
    const ProgramRun r = run({"/I127.0.0.1", "/v3", "/AAuth/ISecret9"}, "qrx.startup.debug=true");
    ASSERT_TRUE(r.finished) << r.log.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("settings: address 127.0.0.1 port 161 version 3")) << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("auth pass phrase <set>")) << r.log.toStdString();
    EXPECT_FALSE(r.log.contains("Secret9")) << r.log.toStdString();
}

// FIFOs where the registry's INI file and a message file are looked for:
// start-up goes on without them (each read as missing, with a log line)
// instead of waiting for a writer.
TEST_F(StartupProgramTest, FifosInPlaceOfTheRegistryAndMessageFilesAreReadAsMissing) {
    ASSERT_TRUE(QDir(work.path()).mkpath("errmsg"));
    TestFifo registry(work.filePath("registry.ini"), "[SOFTWARE\\Halvik\\Pellam5.1\\MibFile]\nPath=/none/\n");
    TestFifo messages(work.filePath("errmsg/snmp.err"), "Fed through a FIFO\n");
    ASSERT_TRUE(registry.Ok() && messages.Ok());
    const ProgramRun r = run({"/I127.0.0.1", "/Rx"});
    ASSERT_TRUE(r.finished) << r.log.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("main window ready")) << r.log.toStdString();
    EXPECT_TRUE(
        r.log.contains("host registry file " + work.filePath("registry.ini") + " is not a regular file"))
        << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("message file errmsg/snmp.err is not a regular file")) << r.log.toStdString();
    EXPECT_FALSE(registry.Taken());
    EXPECT_FALSE(messages.Taken());
}

// A boot counter that is a symbolic link stops start-up with the library's
// message and the file's full path; nothing is written where the link points.
TEST_F(StartupProgramTest, BootCounterThatIsALinkStopsStartUpNamingTheFile) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("target");
    const QByteArray counter = QByteArray("NxSNMP_PP_Application").toHex() + " 7\n";
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(counter);
    }
    ASSERT_TRUE(QFile::link(target, work.filePath("NxSNMP_PP_BootCounter")));
    const ProgramRun r = run({"/I127.0.0.1", "/Rx"});
    ASSERT_TRUE(r.finished) << r.log.toStdString();
    EXPECT_NE(r.exitCode, 0) << r.log.toStdString();
    EXPECT_TRUE(r.log.contains("Error when loading SNMP engine boots counter!")) << r.log.toStdString();
    EXPECT_TRUE(r.log.contains(work.filePath("NxSNMP_PP_BootCounter") + " (is a symbolic link)"))
        << r.log.toStdString();
    EXPECT_FALSE(r.log.contains("main window ready"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), counter);
    EXPECT_TRUE(QFileInfo(work.filePath("NxSNMP_PP_BootCounter")).isSymLink());
}

} // namespace
