/*
 * Tests how the command line, per-device files, the message directory and the host registry shape
 * the startup settings. Each fixture run hands ApplyCommandLine or Run a Target built from the
 * fixture's d, t and address, then inspects those three. d holds the values the session uses and t
 * the text copies shown in the window. The tests pin three behaviours: when the device file is
 * read against each switch, which switches need version 3, and which inputs are refused. Dialog
 * history and message tables are shared state, so they are reset around every fixture test.
 */
#include "app/Startup.h"
#include "app/ConvertError.h"
#include "app/HostRegistry.h"
#include "snmp/LocalFile.h"
#include "snmp/Messages.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestFifo.h"
#include "views/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Version-1 device file body without its section header. When read, it sets the port to 1161 and
// the version to 1, which differ from the built-in values and show that the file was read.
const QByteArray kV1File = "AgentPort=1161\nVersion=1\nContextName=\nContextEngineID=\nSecurityModel=1\n"
                           "SecurityLevel=0\nSecurityName=\nAuthProtocol=0\nPrivProtocol=0\nAuthPassword=\n"
                           "PrivPassword=\n";
// Version-3 body with every key non-empty. Its level and protocol numbers are zero-based, so the
// stack sees each of them plus one.
const QByteArray kV3File =
    "AgentPort=2161\nVersion=3\nContextName=fileCtx\nContextEngineID=800007e5\n"
    "SecurityModel=3\nSecurityLevel=2\nSecurityName=alice\nAuthProtocol=1\nPrivProtocol=1\n"
    "AuthPassword=authphrase1\nPrivPassword=privphrase1\n";

// `file` with the line of `key` replaced by `line` ("" removes the key).
QByteArray withLine(QByteArray file, const QByteArray& key, const QByteArray& line) {
    // Every line starting with key + "=" is replaced. The "=" keeps "Version" from matching some
    // longer key name. An empty replacement leaves a blank line rather than dropping the line.
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray& l : lines)
        if (l.startsWith(key + "="))
            l = line;
    return lines.join('\n');
}

void writeFile(const QString& path, const QByteArray& content) {
    // Parent folders are created first so nested paths such as help/errmsg/ can be written in one
    // call.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // ASSERT in a void helper returns from the helper only; the calling test keeps running and
    // fails later on its own checks.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(content);
}

class StartupTest : public ::testing::Test {
protected:
    // Dialogs are scripted, the dialog history is cleared and the message tables are reset before
    // each test, and again after it. Tests that check ShownTexts or MessageText therefore see only
    // their own effects.
    void SetUp() override {
        Dialogs::SetScripted(true);
        Dialogs::ClearHistory();
        ResetMessageTables();
    }
    void TearDown() override {
        ResetMessageTables();
        Dialogs::ClearHistory();
    }

    // The trailing "/" matters because the device file path is built by plain concatenation of
    // directory, address and ".cfg".
    QString deviceDir() const { return dir.path() + QStringLiteral("/"); }
    QString devicePath(const QString& address) const {
        return deviceDir() + address + QStringLiteral(".cfg");
    }
    void writeDevice(const QString& address, const QByteArray& keys) {
        // Device files need the "[Program Information]" section header; the k*File bodies lack it.
        writeFile(devicePath(address), "[Program Information]\n" + keys);
    }
    Startup::Target target() { return Startup::Target{d, t, address}; }
    // ApplyCommandLine writes into d, t and address through the Target, which is why tests reset
    // them with {} between cases.
    void run(const QStringList& parameters) { Startup::ApplyCommandLine(parameters, deviceDir(), target()); }

    QTemporaryDir dir;
    NxSessionDefaults d;
    MainSettingsText t;
    QString address;
};

TEST_F(StartupTest, AddressAloneLeavesTheDeviceFileUnread) {
    writeDevice("10.0.0.1", kV3File);
    // With /I as the only parameter, the address reaches all three places, but every other setting
    // keeps its built-in value and the version text stays empty.
    run({"/I10.0.0.1"});
    const NxSessionDefaults builtIn;
    EXPECT_EQ(d.device.address, "10.0.0.1");
    EXPECT_EQ(address, "10.0.0.1");
    EXPECT_EQ(t.address, "10.0.0.1");
    EXPECT_EQ(d.device.port, builtIn.device.port);
    EXPECT_EQ(d.security.version, builtIn.security.version);
    EXPECT_EQ(d.security.securityName, builtIn.security.securityName);
    EXPECT_EQ(d.scope.contextName, builtIn.scope.contextName);
    EXPECT_EQ(t.version, "");
}

TEST_F(StartupTest, DeviceFileIsReadWhileTheNextParameterIsHandled) {
    writeDevice("10.0.0.1", kV1File);
    // The file is applied while "/Rabc" is handled. Port 1161 and version 1 therefore come from
    // the file, the read community comes from the switch, and the write community keeps its
    // built-in value.
    run({"/I10.0.0.1", "/Rabc"});
    EXPECT_EQ(d.device.port, 1161);
    EXPECT_EQ(d.security.version, 1);
    EXPECT_EQ(d.security.readCommunity, "abc");
    EXPECT_EQ(d.security.writeCommunity, "harbour");
    EXPECT_EQ(t.readCommunity, "abc");
    EXPECT_EQ(t.version, "1");
    EXPECT_EQ(t.port, "1161");
}

TEST_F(StartupTest, EveryKeyOfAVersion3DeviceFile) {
    writeDevice("10.0.0.1", kV3File);
    run({"/I10.0.0.1", "/Rx"});
    const NxSNMPSecurity& s = d.security;
    EXPECT_EQ(d.device.port, 2161);
    EXPECT_EQ(s.version, 3);
    EXPECT_EQ(d.scope.contextName, "fileCtx");
    EXPECT_EQ(d.scope.contextEngineId, "800007e5");
    EXPECT_EQ(s.securityModel, 3);
    EXPECT_EQ(s.securityLevel, 3); // host's 2 is the stack's 3
    EXPECT_EQ(s.securityName, "alice");
    // AuthProtocol=1 and PrivProtocol=1 in the file become 2, the same one-based shift as the
    // level.
    EXPECT_EQ(s.authProtocol, 2);
    EXPECT_EQ(s.privProtocol, 2);
    EXPECT_EQ(s.authPassPhrase, "authphrase1");
    EXPECT_EQ(s.privPassPhrase, "privphrase1");
    EXPECT_EQ(t.port, "2161");
    EXPECT_EQ(t.version, "3");
    EXPECT_EQ(t.contextName, "fileCtx");
    EXPECT_EQ(t.contextEngineId, "800007e5");
    EXPECT_EQ(t.securityModel, "3");
    EXPECT_EQ(t.securityLevel, "3");
    EXPECT_EQ(t.securityName, "alice");
    EXPECT_EQ(t.authProtocol, "2");
    EXPECT_EQ(t.privProtocol, "2");
    EXPECT_EQ(t.authPassPhrase, "authphrase1");
    EXPECT_EQ(t.privPassPhrase, "privphrase1");
}

TEST_F(StartupTest, DeviceFileIsReadAgainBeforeEveryLaterParameter) {
    // A non-empty ContextName in the file replaces the switch given before.
    writeDevice("10.0.0.1", kV3File);
    run({"/I10.0.0.1", "/cctxA", "/did1"});
    EXPECT_EQ(d.scope.contextName, "fileCtx");
    EXPECT_EQ(t.contextName, "fileCtx");
    EXPECT_EQ(d.scope.contextEngineId, "id1");

    // An empty one leaves the switch's value in force.
    d = {};
    t = {};
    writeDevice("10.0.0.2", withLine(kV3File, "ContextName", "ContextName="));
    run({"/I10.0.0.2", "/cctxA", "/did1"});
    EXPECT_EQ(d.scope.contextName, "ctxA");
    EXPECT_EQ(t.contextName, "ctxA");

    // Keys the file always sets win over a switch of an earlier parameter.
    d = {};
    t = {};
    run({"/I10.0.0.1", "/nbob", "/Rx"});
    EXPECT_EQ(d.security.securityName, "alice");
}

// Each row writes the same text into the level and both protocol keys. "0" gives 1 and leaves the
// copy empty, while "1" gives 2 with copy "2". "00" also gives 1, yet its copy becomes "1", so the
// copy is skipped only when the file text is exactly "0".
TEST_F(StartupTest, LevelsAndProtocolsTurnFromZeroBasedToOneBased) {
    struct Case {
        QByteArray text;
        int32_t expected;
        QString copy; // "" = the copy is left alone
    } cases[] = {{"0", 1, ""}, {"1", 2, "2"}, {"2", 3, "3"}, {"00", 1, "1"}};
    for (const Case& c : cases) {
        QByteArray file = withLine(kV3File, "SecurityLevel", "SecurityLevel=" + c.text);
        file = withLine(file, "AuthProtocol", "AuthProtocol=" + c.text);
        file = withLine(file, "PrivProtocol", "PrivProtocol=" + c.text);
        writeDevice("10.0.0.1", file);
        d = {};
        t = {};
        run({"/I10.0.0.1", "/Rx"});
        EXPECT_EQ(d.security.securityLevel, c.expected) << c.text.constData();
        EXPECT_EQ(d.security.authProtocol, c.expected) << c.text.constData();
        EXPECT_EQ(d.security.privProtocol, c.expected) << c.text.constData();
        EXPECT_EQ(t.securityLevel, c.copy) << c.text.constData();
        EXPECT_EQ(t.authProtocol, c.copy) << c.text.constData();
    }
}

// Here /t is the version-3-only switch under test. The expected port shows whether /t took effect,
// with 161 as the built-in port.
TEST_F(StartupTest, Version3OnlySwitchesNeedVersion3) {
    struct Case {
        const char* name;
        QByteArray file; // "" = no device file
        QStringList parameters;
        uint16_t port;
    } cases[] = {
        {"file says v1", kV1File, {"/I10.0.0.1", "/t2161"}, 1161},
        {"built-in v1", "", {"/I10.0.0.1", "/t2161"}, 161},
        {"v3 by switch", "", {"/I10.0.0.1", "/v3", "/t2161"}, 2161},
        {"v3 by file", kV3File, {"/I10.0.0.1", "/t9161"}, 9161},
        // The file is read again before "/t" and puts the version back to 1.
        {"switch undone by file", kV1File, {"/I10.0.0.1", "/v3", "/t2161"}, 1161},
    };
    for (const Case& c : cases) {
        // Cases without a file must not find the previous case's file.
        QFile::remove(devicePath("10.0.0.1"));
        if (!c.file.isEmpty())
            writeDevice("10.0.0.1", c.file);
        d = {};
        t = {};
        run(c.parameters);
        EXPECT_EQ(d.device.port, c.port) << c.name;
    }
    // "/v" sets the version but never the window's version text.
    d = {};
    t = {};
    QFile::remove(devicePath("10.0.0.1"));
    // Version 3 comes from the switch; with no device file, nothing writes the version text.
    run({"/I10.0.0.1", "/v3"});
    EXPECT_EQ(d.security.version, 3);
    EXPECT_EQ(t.version, "");
}

TEST_F(StartupTest, SwitchRulesAndWindowCopies) {
    using Check = std::function<void(const NxSessionDefaults&, const MainSettingsText&, const QString&)>;
    struct Case {
        const char* name;
        QStringList parameters; // after "/I10.0.0.1" "/v3"
        Check check;
    } cases[] = {
        {"switches are case-sensitive",
         {"/r1", "/V0", "/w2"},
         [](auto& d, auto&, auto&) {
             // "/r", "/V" and "/w" are not switches: both communities keep their built-in values
             // and the version stays 3 from "/v3".
             EXPECT_EQ(d.security.readCommunity, "fennel");
             EXPECT_EQ(d.security.version, 3);
             EXPECT_EQ(d.security.writeCommunity, "harbour");
         }},
        {"empty context name keeps the copy",
         {"/cA", "/c"},
         [](auto& d, auto& t, auto&) {
             EXPECT_EQ(d.scope.contextName, "");
             EXPECT_EQ(t.contextName, "A");
         }},
        {"engine ID copy always updated",
         {"/dE", "/d"},
         [](auto& d, auto& t, auto&) {
             EXPECT_EQ(d.scope.contextEngineId, "");
             EXPECT_EQ(t.contextEngineId, "");
         }},
        {"level taken as 1-based, copy kept for 0",
         {"/l3", "/l0"},
         [](auto& d, auto& t, auto&) {
             // "/l0" stores 0 as given, with no shift. The copy keeps "3" from "/l3" because a 0
             // is not copied.
             EXPECT_EQ(d.security.securityLevel, 0);
             EXPECT_EQ(t.securityLevel, "3");
         }},
        {"protocol copy kept while it reads 0",
         {"/a0", "/a3", "/p4"},
         [](auto& d, auto& t, auto&) {
             // After "/a0" the copy reads "0" and stays so through "/a3", although the value moves
             // on to 3.
             EXPECT_EQ(d.security.authProtocol, 3);
             EXPECT_EQ(t.authProtocol, "0");
             EXPECT_EQ(d.security.privProtocol, 4);
             EXPECT_EQ(t.privProtocol, "4");
         }},
        {"empty pass phrases keep the copies",
         {"/Asecret1", "/Psecret2", "/A", "/P"},
         [](auto& d, auto& t, auto&) {
             EXPECT_EQ(d.security.authPassPhrase, "");
             EXPECT_EQ(d.security.privPassPhrase, "");
             EXPECT_EQ(t.authPassPhrase, "secret1");
             EXPECT_EQ(t.privPassPhrase, "secret2");
         }},
        {"model, name and port",
         {"/m3", "/nbob", "/t+0162"},
         [](auto& d, auto& t, auto&) {
             EXPECT_EQ(d.security.securityModel, 3);
             EXPECT_EQ(t.securityModel, "3");
             EXPECT_EQ(d.security.securityName, "bob");
             EXPECT_EQ(t.securityName, "bob");
             // "+0162" reads as 162, and the copy holds the number's text, not the parameter's.
             EXPECT_EQ(d.device.port, 162);
             EXPECT_EQ(t.port, "162");
         }},
    };
    for (const Case& c : cases) {
        d = {};
        t = {};
        address.clear();
        // "/v3" comes first in every case so that the version-3-only switches in the case are
        // applied.
        run(QStringList{"/I10.0.0.1", "/v3"} + c.parameters);
        SCOPED_TRACE(c.name);
        c.check(d, t, address);
    }
}

// The host passes each switch as its own parameter, so a switch is the start
// of a parameter only; its two characters inside a value (a pass phrase, a
// community) are part of the value. A pass phrase holding "/I" never becomes
// the address, nor reaches the log.
TEST_F(StartupTest, SwitchCountsOnlyAtTheStartOfAParameter) {
    struct Case {
        const char* name;
        QStringList parameters;
        QString address;
        QString readCommunity;
        QString writeCommunity;
        uint8_t version;
        QString authPassPhrase;
    } cases[] = {
        {"pass phrase holding /I",
         {"/I10.0.0.1", "/v3", "/AAuth/ISecret9"},
         "10.0.0.1",
         "fennel",
         "harbour",
         3,
         "Auth/ISecret9"},
        {"community holding /I", {"/I10.0.0.1", "/Rx/Iy"}, "10.0.0.1", "x/Iy", "harbour", 0, ""},
        {"a later switch inside a community", {"/I10.0.0.1", "/W1/R2"}, "10.0.0.1", "fennel", "1/R2", 0, ""},
        {"numeric switches inside a pass phrase",
         {"/I10.0.0.1", "/v3", "/Ap/v1", "/Asecret/mword"},
         "10.0.0.1",
         "fennel",
         "harbour",
         3,
         "secret/mword"},
        {"no switch at the start",
         {"/I10.0.0.1", "x/Wa", " /Rb", "I/I10.0.0.9"},
         "10.0.0.1",
         "fennel",
         "harbour",
         0,
         ""},
        {"v3 pass phrase without version 3 is ignored whole",
         {"/I10.0.0.1", "/AAuth/ISecret9"},
         "10.0.0.1",
         "fennel",
         "harbour",
         0,
         ""},
        {"a later address parameter still counts",
         {"/I10.0.0.1", "/Rq", "/I10.0.0.2"},
         "10.0.0.2",
         "q",
         "harbour",
         0,
         ""},
    };
    // Turns on the startup debug category so LogSettings writes lines that LogCapture can see; it
    // is turned off again after the loop.
    QLoggingCategory::setFilterRules(QStringLiteral("qrx.startup.debug=true"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d = {};
        t = {};
        address.clear();
        LogCapture log;
        run(c.parameters);
        EXPECT_EQ(d.device.address, c.address);
        EXPECT_EQ(address, c.address);
        EXPECT_EQ(t.address, c.address);
        EXPECT_EQ(d.security.readCommunity, c.readCommunity);
        EXPECT_EQ(d.security.writeCommunity, c.writeCommunity);
        EXPECT_EQ(d.security.version, c.version);
        EXPECT_EQ(d.security.authPassPhrase, c.authPassPhrase);
        // The log must show the address but none of the pass phrases or community values.
        // Communities such as "x/Iy" and "1/R2" are in the list too.
        Startup::LogSettings(d, t);
        EXPECT_TRUE(log.Contains(QStringLiteral("settings: address %1 ").arg(c.address)))
            << log.All().toStdString();
        for (const char* secret : {"Secret9", "secret", "x/Iy", "1/R2"})
            EXPECT_FALSE(log.All().contains(QLatin1String(secret))) << log.All().toStdString();
    }
    QLoggingCategory::setFilterRules(QString());
}

// A device file that is not a regular file, or is larger than the limit, is
// not read (not its first part either): the built-in defaults and the
// switches apply, and the log says why.
TEST_F(StartupTest, RefusedDeviceFileReadsAsMissingWithALogLine) {
    const QByteArray keys = "[Program Information]\n" + kV1File;
    struct Case {
        const char* label;
        const char* address;
        const char* why;
    } cases[] = {
        {"FIFO", "10.0.0.1", "is not a regular file"},
        {"folder", "10.0.0.2", "is not a regular file"},
        {"larger than the limit", "10.0.0.3", "is larger than 1048576 bytes"},
    };
    // The FIFO offers a valid body. fifo.Taken() staying false at the end shows that startup never
    // read from it.
    TestFifo fifo(devicePath("10.0.0.1"), keys);
    ASSERT_TRUE(fifo.Ok());
    ASSERT_TRUE(QDir().mkpath(devicePath("10.0.0.2")));
    // The body is followed by MaxBytes filler bytes, so the file is over the limit. Its first
    // lines would still set port 1161, so the built-in port shows that no part of it was read.
    writeFile(devicePath("10.0.0.3"), keys + QByteArray(int(LocalFile::MaxBytes), ';'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        d = {};
        t = {};
        LogCapture log;
        run({QStringLiteral("/I") + c.address, "/Rq"});
        const NxSessionDefaults builtIn;
        EXPECT_EQ(d.device.port, builtIn.device.port);
        EXPECT_EQ(d.security.version, builtIn.security.version);
        EXPECT_EQ(t.version, "");
        // The switch after the refused file still applies.
        EXPECT_EQ(d.security.readCommunity, "q");
        EXPECT_TRUE(log.Contains(QStringLiteral("device file %1 %2").arg(devicePath(c.address), c.why)))
            << log.All().toStdString();
    }
    EXPECT_FALSE(fifo.Taken());
}

// Each row breaks one key of the version-3 body. The ConvertError text must name the bad value,
// the key and the device file path.
TEST_F(StartupTest, BadNumbersInTheDeviceFileNameKeyAndFile) {
    struct Case {
        QByteArray key;
        QByteArray line; // "" removes the key
        const char* expected;
    } cases[] = {
        {"AgentPort", "AgentPort=abc", "'abc' is not a valid integer value"},
        {"AgentPort", "", "'' is not a valid integer value"},
        {"AgentPort", "AgentPort=70000", "'70000' is out of range 0 to 65535"},
        {"Version", "Version=", "'' is not a valid integer value"},
        {"Version", "Version=-1", "out of range"},
        {"SecurityModel", "SecurityModel=1x", "'1x' is not a valid integer value"},
        {"SecurityLevel", "", "'' is not a valid integer value"},
        {"AuthProtocol", "AuthProtocol=0x1", "'0x1' is not a valid integer value"},
        {"PrivProtocol", "PrivProtocol=1.5", "'1.5' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        writeDevice("10.0.0.1", withLine(kV3File, c.key, c.line));
        d = {};
        t = {};
        // A case that does not throw is recorded as a failure.
        try {
            run({"/I10.0.0.1", "/Rx"});
            ADD_FAILURE() << "no error for " << c.line.constData();
        } catch (const ConvertError& e) {
            const QString text = e.text();
            EXPECT_TRUE(text.contains(QLatin1String(c.expected))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("key \"%1\"").arg(QLatin1String(c.key))))
                << text.toStdString();
            EXPECT_TRUE(text.contains(devicePath("10.0.0.1"))) << text.toStdString();
        }
    }
}

// Errors for bad switch values name the switch, such as "/v" or "/t", and include no pass-phrase
// words.
TEST_F(StartupTest, BadNumericSwitchesNameTheSwitchAndNotTheValue) {
    struct Case {
        QStringList parameters;
        const char* sw;
    } cases[] = {
        {{"/I10.0.0.1", "/vx"}, "/v"},           {{"/I10.0.0.1", "/v"}, "/v"},
        {{"/I10.0.0.1", "/v256"}, "/v"},         {{"/I10.0.0.1", "/v3", "/t65536"}, "/t"},
        {{"/I10.0.0.1", "/v3", "/l two"}, "/l"}, {{"/I10.0.0.1", "/v3", "/a2b"}, "/a"},
        {{"/I10.0.0.1", "/v3", "/p-"}, "/p"},
    };
    for (const Case& c : cases) {
        d = {};
        t = {};
        try {
            run(c.parameters);
            ADD_FAILURE() << "no error for " << c.parameters.join(' ').toStdString();
        } catch (const ConvertError& e) {
            const QString text = e.text();
            EXPECT_TRUE(text.contains(QStringLiteral("switch \"%1\"").arg(QLatin1String(c.sw))))
                << text.toStdString();
            EXPECT_FALSE(text.contains(QLatin1String("secret")) || text.contains(QLatin1String("word")))
                << text.toStdString();
        }
    }
}

TEST_F(StartupTest, AddressCannotSteerTheDeviceFileOutOfItsDirectory) {
    // An empty address, or one holding a path separator, a ".." step or a newline, gives no
    // candidate paths at all.
    for (const char* bad : {"", "../x", "a/b", "a\\b", "a\nb", "::1/../x", "[::1]\\x"})
        EXPECT_TRUE(Startup::DeviceFilePaths("/d/", QString::fromLatin1(bad)).isEmpty()) << bad;

    writeFile(dir.filePath("outside.cfg"), "[Program Information]\n" + kV1File);
    const QString sub = dir.filePath("mbf") + "/";
    QDir().mkpath(sub);
    // "../outside" names a real file one level above the device folder. It is not read, so the
    // port stays at the built-in 161, while the address is still taken as given.
    Startup::ApplyCommandLine({"/I../outside", "/Rx"}, sub, target());
    EXPECT_EQ(d.device.port, 161);
    EXPECT_EQ(d.device.address, "../outside");
}

// IPv4 addresses and names keep their one name; an IPv6 address is also
// looked for without brackets and with ":" as "-", in the registry's folder
// and then in the working directory.
TEST(StartupPaths, DeviceFileNamesTriedInOrder) {
    struct Case {
        const char* directory;
        const char* address;
        QStringList paths;
    } cases[] = {
        {"/d/", "10.0.0.1", {"/d/10.0.0.1.cfg"}},
        {"", "switch-1.example", {"switch-1.example.cfg"}},
        {"", "::1", {"::1.cfg", "--1.cfg"}},
        {"/d/", "::1", {"/d/::1.cfg", "/d/--1.cfg", "::1.cfg", "--1.cfg"}},
        {"", "[::1]", {"[::1].cfg", "::1.cfg", "--1.cfg"}},
        {"", "fe80::1%eth0", {"fe80::1%eth0.cfg", "fe80--1%eth0.cfg"}},
        {"/d/",
         "[2001:db8::7]",
         {"/d/[2001:db8::7].cfg", "/d/2001:db8::7.cfg", "/d/2001-db8--7.cfg", "[2001:db8::7].cfg",
          "2001:db8::7.cfg", "2001-db8--7.cfg"}},
    };
    // Example: "[::1]" with an empty directory tries "[::1].cfg", then "::1.cfg" without brackets,
    // then "--1.cfg". With "/d/" the same names are tried in "/d/" first and then without a
    // directory.
    for (const Case& c : cases)
        EXPECT_EQ(Startup::DeviceFilePaths(QString::fromLatin1(c.directory), QString::fromLatin1(c.address)),
                  c.paths)
            << c.address;
}

// The file of an IPv6 switch is read from the working directory when the
// registry's folder has none, under either name; the registry's folder wins.
TEST_F(StartupTest, Ipv6DeviceFileFoundInTheWorkingDirectory) {
    const QString registryFolder = dir.filePath("mbf") + "/";
    QDir().mkpath(registryFolder);
    const QString previous = QDir::currentPath();
    // Candidate names without a directory resolve against the working directory, so the test moves
    // there and restores the previous one at the end.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    auto file = [](int port) {
        QByteArray body = kV1File;
        // Only the port line changes between files, so the port read tells which file was used.
        return "[Program Information]\n" +
               body.replace("AgentPort=1161", "AgentPort=" + QByteArray::number(port));
    };
    struct Case {
        QStringList files;
        const char* address;
        int expected; // the files hold ports 16201, 16202, ... in turn
    } cases[] = {
        {{"::1.cfg"}, "::1", 16201},
        {{"--1.cfg"}, "[::1]", 16201},
        {{"fe80--1%lo.cfg"}, "fe80::1%lo", 16201},
        {{"mbf/--1.cfg", "::1.cfg"}, "::1", 16201},
        {{"10.0.0.9.cfg"}, "10.0.0.9", 161}, // IPv4: the registry's folder only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        int port = 16201;
        for (const QString& name : c.files)
            writeFile(dir.path() + '/' + name, file(port++)); // filePath takes "::1" for a resource
        d = {};
        t = {};
        Startup::ApplyCommandLine({QStringLiteral("/I") + c.address, "/Rx"}, registryFolder, target());
        EXPECT_EQ(d.device.port, c.expected);
        EXPECT_EQ(d.device.address, QString::fromLatin1(c.address));
        // Files are removed so the next case cannot find them.
        for (const QString& name : c.files)
            QFile::remove(dir.path() + '/' + name);
    }
    QDir::setCurrent(previous);
}

TEST(StartupPaths, MessageDirectoryCutsTheHelpFileName) {
    // The last 12 characters are cut by count, not at a separator. Input of 12 characters or fewer
    // gives "", and "Xabcdefgh.chm" leaves "X".
    EXPECT_EQ(Startup::MessageDirectoryFrom(""), "");
    EXPECT_EQ(Startup::MessageDirectoryFrom("abcdefgh.chm"), ""); // exactly 12
    EXPECT_EQ(Startup::MessageDirectoryFrom("Xabcdefgh.chm"), "X");
    EXPECT_EQ(Startup::MessageDirectoryFrom("C:\\Help\\abcdefgh.chm"), "C:\\Help\\");
    EXPECT_EQ(Startup::MessageDirectoryFrom("/opt/help/abcdefgh.chm"), "/opt/help/");
}

class StartupRunTest : public StartupTest {
protected:
    // The registry is parsed from text, so no real registry or INI file is involved. The callback
    // only counts its calls in adjusted.
    Startup::Outcome runWith(const QByteArray& registryText, const QStringList& parameters) {
        const HostRegistry registry = HostRegistry::FromIniText(registryText);
        return Startup::Run(parameters, registry, target(), [this] { ++adjusted; });
    }
    QByteArray root() const { return dir.path().toUtf8(); }
    int adjusted = 0;
};

TEST_F(StartupRunTest, RegistryLeadsToMessageFilesAndDeviceFiles) {
    writeFile(dir.filePath("help/errmsg/common.err"), "Replaced first entry\n");
    writeFile(dir.filePath("help/errmsg/snmp.msg"), "Status [ERROR]\n");
    QDir().mkpath(dir.filePath("pellam/bin"));
    writeFile(dir.filePath("pellam/Conf/MBF/10.0.0.1.cfg"), "[Program Information]\n" + kV1File);

    // Host paths may use either separator.
    QByteArray exePath = root() + "/pellam/bin/";
    // The exe path is written with backslashes to show that either separator is accepted.
    exePath.replace('/', '\\');
    const QByteArray registry = "[SOFTWARE\\Halvik\\Modules\\HelpPath]\n"
                                "1.3.6.1.4.1.32473.10.101.1.1=" +
                                root() +
                                "/help/abcdefgh.chm\n"
                                "[SOFTWARE\\Halvik\\Pellam5.1\\ExePath]\n"
                                "Path=" +
                                exePath + "\n";
    // The help-path key leads to help/errmsg/. The exe-path key, which names the bin folder, leads
    // to the Conf/MBF folder beside it, and that folder holds the device file.
    EXPECT_EQ(runWith(registry, {"/I10.0.0.1", "/Rq"}), Startup::Outcome::Ready);
    EXPECT_EQ(adjusted, 1);
    // Both message files replace entry 0 of their tables. SnmpError has no file, so it keeps its
    // built-in first entry.
    EXPECT_EQ(MessageText(MessageTable::Common, 0), "Replaced first entry");
    EXPECT_EQ(MessageText(MessageTable::StatusFormats, 0), "Status [ERROR]");
    EXPECT_EQ(MessageText(MessageTable::SnmpError, 0), BuiltInMessages(MessageTable::SnmpError).front());
    EXPECT_EQ(d.device.port, 1161);
    EXPECT_EQ(d.security.readCommunity, "q");
}

TEST_F(StartupRunTest, MibFileKeyReplacesTheExePathDirectory) {
    writeFile(dir.filePath("pellam/Conf/MBF/10.0.0.1.cfg"), "[Program Information]\n" + kV1File);
    writeFile(dir.filePath("mib/10.0.0.1.cfg"),
              "[Program Information]\n" + withLine(kV1File, "AgentPort", "AgentPort=3161"));
    // The section and value names are given in other cases and with a leading backslash, and they
    // still match. The MIB-file key's folder is used instead of the one derived from the exe path.
    const QByteArray registry = "[\\software\\halvik\\pellam5.1\\exepath]\nPath=" + root() +
                                "/pellam/bin/\n" + "[SOFTWARE\\Halvik\\Pellam5.1\\MibFile]\npath=" + root() +
                                "/mib/\n";
    runWith(registry, {"/I10.0.0.1", "/Rq"});
    EXPECT_EQ(d.device.port, 3161);
    // Without the help-path key the callback never runs and the message tables stay built-in.
    EXPECT_EQ(adjusted, 0); // no help-path key
    EXPECT_EQ(MessageText(MessageTable::Common, 0), BuiltInMessages(MessageTable::Common).front());
}

TEST_F(StartupRunTest, NoParametersShowsTheMessageAndStops) {
    EXPECT_EQ(runWith("", {}), Startup::Outcome::NoParameters);
    // With no parameters, Run shows this one dialog text and leaves the address untouched.
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"No parameter input"});
    EXPECT_EQ(d.device.address, NxSessionDefaults{}.device.address);
}

TEST_F(StartupRunTest, GarbledRegistryReadsAsNoKeys) {
    QByteArray garbage;
    // Deterministic bytes with no valid INI structure; each byte is (i*131+17) & 0xFF.
    for (int i = 0; i < 2000; ++i)
        garbage.append(char((i * 131 + 17) & 0xFF));
    writeDevice("10.0.0.1", kV1File); // not found: the directory is the working directory
    // With no keys, the device folder is the working directory, so the file in the temporary
    // folder is missed and the built-in port 161 stays.
    EXPECT_EQ(runWith(garbage, {"/I10.0.0.1", "/Rq"}), Startup::Outcome::Ready);
    EXPECT_EQ(adjusted, 0);
    EXPECT_EQ(d.device.port, 161);
    // Broken section lines and stray bytes still give Ready rather than an error.
    EXPECT_EQ(runWith("[[[\n===\n[SOFTWARE\\Halvik\\Pellam5.1\\MibFile\n\xff\xfe\n", {"/I10.0.0.1", "/Rq"}),
              Startup::Outcome::Ready);
}

TEST(HostRegistryTest, KeysAndValuesAsTheRegistryNamesThem) {
    // The first of two equal value names wins, and a root prefix on a section name is dropped.
    // Whitespace around "=" and the surrounding quotes are removed, but the trailing space inside
    // the quotes is kept.
    const HostRegistry r =
        HostRegistry::FromIniText("[SOFTWARE\\Halvik\\Modules\\HelpPath]\n"
                                  "1.3.6.1.4.1.32473.10.101.1.1=C:\\Help\\abcdefgh.chm\n"
                                  "1.3.6.1.4.1.32473.10.101.1.1=second\n"
                                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Halvik\\Pellam5.1\\ExePath]\n"
                                  "Path = \"C:\\Program Files\\Pellam\\ \"\n"
                                  "[SOFTWARE\\Empty]\n");
    EXPECT_TRUE(r.KeyExists("\\SOFTWARE\\Halvik\\Modules\\HelpPath"));
    EXPECT_TRUE(r.KeyExists("software\\halvik\\modules\\helppath"));
    EXPECT_EQ(r.ReadString("\\SOFTWARE\\Halvik\\Modules\\HelpPath", "1.3.6.1.4.1.32473.10.101.1.1"),
              "C:\\Help\\abcdefgh.chm");
    EXPECT_EQ(r.ReadString("\\SOFTWARE\\Halvik\\Modules\\HelpPath", "1.3.6.1.4.1.32473.10.101.1.2"), "");
    EXPECT_EQ(r.ReadString("\\SOFTWARE\\Halvik\\Pellam5.1\\ExePath", "PATH"), "C:\\Program Files\\Pellam\\ ");
    EXPECT_TRUE(r.KeyExists("\\SOFTWARE\\Empty"));
    EXPECT_FALSE(r.KeyExists("\\SOFTWARE\\Halvik\\Pellam5.1\\MibFile"));
    // Only named sections are keys; a parent path of a section is not.
    EXPECT_FALSE(r.KeyExists("\\SOFTWARE\\Halvik"));
    EXPECT_EQ(r.ReadString("\\SOFTWARE\\Halvik\\Pellam5.1\\MibFile", "Path"), "");
}

// The registry's INI file is read only when it is a regular file within the
// limit; otherwise it gives no keys, with a log line.
TEST(HostRegistryTest, RefusedFileGivesNoKeysWithALogLine) {
    QTemporaryDir dir;
    const QByteArray keys = "[SOFTWARE\\Halvik\\Pellam5.1\\MibFile]\nPath=/srv/mbf/\n";
    TestFifo fifo(dir.filePath("fifo.ini"), keys);
    ASSERT_TRUE(fifo.Ok());
    // As in the device-file test, the filler pushes the file over MaxBytes.
    writeFile(dir.filePath("large.ini"), keys + QByteArray(int(LocalFile::MaxBytes), ';'));
    writeFile(dir.filePath("registry.ini"), keys);
    struct Case {
        const char* label;
        QString path;
        bool keys;
        const char* why; // in the log line, or nullptr
    } cases[] = {
        {"regular file", dir.filePath("registry.ini"), true, nullptr},
        {"FIFO", fifo.path(), false, "is not a regular file"},
        {"folder", dir.path(), false, "is not a regular file"},
        {"larger than the limit", dir.filePath("large.ini"), false, "is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const HostRegistry r = HostRegistry::FromIniFile(c.path);
        EXPECT_EQ(r.KeyExists("\\SOFTWARE\\Halvik\\Pellam5.1\\MibFile"), c.keys) << c.label;
        // The regular file logs nothing, so only refused cases check the log.
        if (c.why) {
            EXPECT_TRUE(log.Contains(QStringLiteral("host registry file %1 %2").arg(c.path, c.why)))
                << c.label << ": " << log.All().toStdString();
        }
    }
    EXPECT_FALSE(fifo.Taken());
}

TEST(HostRegistryTest, EnvironmentNamesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("registry.ini");
    writeFile(path, "[SOFTWARE\\Halvik\\Pellam5.1\\MibFile]\nPath=/srv/mbf/\n");
    const QByteArray saved = qgetenv("HALVIK_REGISTRY");
    qputenv("HALVIK_REGISTRY", path.toLocal8Bit());
    // The file is read when the registry is constructed. The variable is restored before the
    // checks, yet fromEnv still holds the keys.
    const HostRegistry fromEnv;
    qputenv("HALVIK_REGISTRY", dir.filePath("missing.ini").toLocal8Bit());
    const HostRegistry missing;
    if (saved.isNull())
        qunsetenv("HALVIK_REGISTRY");
    else
        qputenv("HALVIK_REGISTRY", saved);
    EXPECT_EQ(fromEnv.ReadString("\\SOFTWARE\\Halvik\\Pellam5.1\\MibFile", "Path"), "/srv/mbf/");
    // A missing file named by the variable gives no keys.
    EXPECT_FALSE(missing.KeyExists("\\SOFTWARE\\Halvik\\Pellam5.1\\MibFile"));
}

} // namespace
