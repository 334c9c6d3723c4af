// A switch managed over IPv6: the simulator listens on [::1] only, and the
// program finds the switch's device file in its working directory by the
// address the operator gave, over v2c and over v3 with a SHA-256/AES user.
#include "app/Startup.h"
#include "app/catalogue/SnmpV3Tables.h"
#include "snmp/Session.h"
#include "views/ConfigForm.h"
#include "views/ListView.h"
#include "views/Request2Edits.h"

#include "tests/support/GenericScreenRun.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct VersionCase {
    const char* name;
    const char* deviceKeys; // the device file's keys after AgentPort
};

// Device-file numbering: protocols and levels from 0; AuthProtocol 4 is
// HMAC-SHA-256 (5 in the stack's numbering), PrivProtocol 3 AES-128.
const VersionCase kVersions[] = {
    {"v2c", "Version=1\nContextName=\nContextEngineID=\nSecurityModel=1\nSecurityLevel=0\nSecurityName=\n"
            "AuthProtocol=0\nPrivProtocol=0\nAuthPassword=\nPrivPassword=\n"},
    {"v3Sha256Aes", "Version=3\nContextName=\nContextEngineID=\nSecurityModel=3\nSecurityLevel=2\n"
                    "SecurityName=operator6\nAuthProtocol=4\nPrivProtocol=3\nAuthPassword=auth-phrase-256\n"
                    "PrivPassword=priv-phrase-aes\n"},
};

const char kAccess[] = "rocommunity6 fennel ::1\n"
                       "rwcommunity6 harbour ::1\n"
                       "createUser operator6 SHA-256 \"auth-phrase-256\" AES \"priv-phrase-aes\"\n"
                       "rwuser operator6 priv\n";

class Ipv6SwitchSimTest : public ProgramFixtureT<::testing::TestWithParam<VersionCase>> {
protected:
    void SetUp() override {
        ProgramFixtureT::SetUp();
        SimProcess::Options o;
        o.ipv6 = true;
        o.configText = kAccess;
        sim = std::make_unique<SimProcess>(o);
        ASSERT_TRUE(sim->Ok()) << sim->Error().toStdString();
        // The registry names a folder without the file: the working
        // directory's file must be found all the same.
        QDir(work.path()).mkpath("mbf");
        writeFile("registry.ini", QStringLiteral("[SOFTWARE\\Halvik\\Pellam5.1\\MibFile]\nPath=%1/mbf/\n")
                                      .arg(work.path())
                                      .toUtf8());
    }
    // The switch's device file in the working directory: named as the
    // address is given (without brackets) for v2c, in the "-" form for v3.
    void writeDeviceFile(QString address) {
        address.remove('[').remove(']');
        if (QString::fromLatin1(GetParam().name) != "v2c")
            address.replace(':', '-');
        writeFile(address + ".cfg", "[Program Information]\nAgentPort=" + QByteArray::number(sim->port()) +
                                        "\n" + GetParam().deviceKeys);
    }
    void TearDown() override {
        sim.reset();
        ProgramFixtureT::TearDown();
    }
    void writeFile(const QString& name, const QByteArray& content) {
        QFile f(work.path() + '/' + name); // QTemporaryDir::filePath takes "::1.cfg" for a resource
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    QTemporaryDir work;
    std::unique_ptr<SimProcess> sim;
};

// The real program, as the host starts it, polls the LEDs of the switch.
TEST_P(Ipv6SwitchSimTest, ProgramReadsTheLedsOverIpv6) {
    for (const char* address : {"::1", "[::1]", "::1%lo"}) {
        SCOPED_TRACE(address);
        writeDeviceFile(address);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HALVIK_REGISTRY", work.filePath("registry.ini"));
        env.insert("QRX_EXIT_AFTER_MS", "2500");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(work.path());
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(QRX_APP_PATH), {QStringLiteral("/I") + address, "/Rfennel", "/Wharbour"});
        // A guard against a hang, not a speed check.
        const bool finished = p.waitForFinished(60000);
        if (!finished)
            p.kill();
        const QString log = QString::fromLocal8Bit(p.readAll());
        ASSERT_TRUE(finished) << log.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << log.toStdString();
        EXPECT_TRUE(log.contains("Get: Ok! Request: Led Status.")) << log.toStdString();
        EXPECT_FALSE(log.contains("qrx.dialog")) << log.toStdString();
    }
}

// The device file read from the working directory sets up a generic table
// screen's session: its rows come from the switch on [::1], and the caption
// shows the address as the operator gave it.
TEST_P(Ipv6SwitchSimTest, GenericTableReadsOverIpv6) {
    writeDeviceFile("::1");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    MainSettingsText text;
    QString addressText;
    SessionDefaults() = {};
    Startup::ApplyCommandLine({"/I[::1]", "/Rfennel", "/Wharbour"}, work.path() + "/mbf/",
                              Startup::Target{SessionDefaults(), text, addressText});
    QDir::setCurrent(previous);
    ASSERT_EQ(SessionDefaults().device.port, sim->port()) << "the device file was not read";
    EXPECT_EQ(SessionDefaults().security.version, QString::fromLatin1(GetParam().name) == "v2c" ? 1 : 3);

    QString caption;
    int rows = -1;
    OpenGenericScreenAndLook(TargetAddressScreen, addressText, [&](TConfigForm* form, bool readEnded) {
        caption = form->windowTitle();
        if (readEnded && form->CurrentBinding->ListView)
            rows = form->CurrentBinding->ListView->RowCount();
    });
    EXPECT_EQ(caption, QString(TargetAddressScreen.Title) + "[::1]");
    EXPECT_EQ(rows, 2);
}

INSTANTIATE_TEST_SUITE_P(Versions, Ipv6SwitchSimTest, ::testing::ValuesIn(kVersions),
                         [](const ::testing::TestParamInfo<VersionCase>& info) { return info.param.name; });

} // namespace
