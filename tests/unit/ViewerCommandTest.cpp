/*
 * Checks how a viewer command is built from the main window's settings text and how it is started.
 * ComposeViewerCommand puts the program name, the text between "/T" and the argument's first
 * underscore, in front of either the version-3 switches or the community switches, and the
 * parameterised cases fix the exact text for each version setting. LaunchViewer is run against a
 * shell script placed first on PATH that writes the arguments it received into a file, so the
 * tests read back how the command was split and which failure sentence is given when no runnable
 * program is found.
 */
#include "app/Startup.h"
#include "app/ViewerLaunch.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Every field holds a distinct value so the expected v3 string shows where each one lands; the
// cases override only the version.
MainSettingsText v3Settings() {
    MainSettingsText s;
    s.address = "10.90.90.90";
    s.readCommunity = "public";
    s.writeCommunity = "private";
    s.port = "161";
    s.version = "3";
    s.contextEngineId = "80001F8880";
    s.securityModel = "3";
    s.securityName = "operator";
    s.securityLevel = "3";
    s.authProtocol = "2";
    s.privProtocol = "4";
    s.authPassPhrase = "authphrase";
    s.privPassPhrase = "privphrase";
    s.contextName = "ctx";
    return s;
}

struct CommandCase {
    const char* name;
    const char* argument;
    const char* version;
    const char* expected;
};

class ViewerCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ViewerCommandTest, Composes) {
    const CommandCase& c = GetParam();
    MainSettingsText s = v3Settings();
    s.version = c.version;
    EXPECT_EQ(ComposeViewerCommand(c.argument, s).toStdString(), std::string(c.expected));
}

// Versions "1", "2" and empty all give the community form /I /R /W /T; the version-3 form instead
// has /I, /t, /v3, /d, /m, /n, /l, /a, /p, /A, /P, /c and /T in that order. With no underscore the
// program name is empty and the command starts with a blank.
INSTANTIATE_TEST_SUITE_P(
    Versions, ViewerCommandTest,
    ::testing::Values(
        CommandCase{"v3", "/TMIB_IFTable", "3",
                    "MIB /I10.90.90.90 /t161 /v3 /d80001F8880 /m3 /noperator /l3 /a2 /p4 /Aauthphrase "
                    "/Pprivphrase /cctx /TMIB_IFTable"},
        CommandCase{"v1", "/TRmon_History", "1", "Rmon /I10.90.90.90 /Rpublic /Wprivate /TRmon_History"},
        CommandCase{"v2c", "/TBridge_Port", "2", "Bridge /I10.90.90.90 /Rpublic /Wprivate /TBridge_Port"},
        CommandCase{"no version", "/TMIB_Info", "", "MIB /I10.90.90.90 /Rpublic /Wprivate /TMIB_Info"},
        // Only the exact text "3" selects the version-3 form.
        CommandCase{"3 with a blank", "/TMIB_Info", "3 ", "MIB /I10.90.90.90 /Rpublic /Wprivate /TMIB_Info"},
        CommandCase{"long group", "/TEthernetLike_dot3StatsTable", "1",
                    "EthernetLike /I10.90.90.90 /Rpublic /Wprivate /TEthernetLike_dot3StatsTable"},
        CommandCase{"program from the first underscore", "/TIFMib_Last_Change", "1",
                    "IFMib /I10.90.90.90 /Rpublic /Wprivate /TIFMib_Last_Change"},
        CommandCase{"no underscore", "/TMIB", "1", " /I10.90.90.90 /Rpublic /Wprivate /TMIB"}),
    [](const auto& info) {
        // Parameter names may hold only letters, digits and underscores; the cast keeps isalnum
        // away from negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(ViewerCommand, EmptyValuesLeaveTheBareSwitches) {
    MainSettingsText s;
    s.address = "10.0.0.1";
    s.version = "3";
    EXPECT_EQ(ComposeViewerCommand("/TMIB_ARP", s),
              "MIB /I10.0.0.1 /t /v3 /d /m /n /l /a /p /A /P /c /TMIB_ARP");
    s.version = "1";
    EXPECT_EQ(ComposeViewerCommand("/TMIB_ARP", s), "MIB /I10.0.0.1 /R /W /TMIB_ARP");
}

TEST(ViewerCommand, ProgramNameIsTheTextBetweenPrefixAndUnderscore) {
    EXPECT_EQ(ViewerProgramName("/TMIB_IFTable"), "MIB");
    EXPECT_EQ(ViewerProgramName("/TRmon_AlarmEvent"), "Rmon");
    // Nothing before the underscore, or no text at all, gives an empty name.
    EXPECT_EQ(ViewerProgramName("/T_x"), "");
    EXPECT_EQ(ViewerProgramName("_abc"), "");
    EXPECT_EQ(ViewerProgramName(""), "");
}

// A viewer stand-in on PATH that writes the arguments it got into a file.
class LaunchViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // PATH is saved so TearDown can restore it after the temporary directory is put in front.
        savedPath = qgetenv("PATH");
        out = dir.filePath("args.txt");
        QFile script(dir.filePath("Rmon"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes one argument per line under a temporary name and then renames it, so
        // the file argumentsSeen waits for appears only once complete.
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\n"
                                    "mv '%1.tmp' '%1'\n")
                         .arg(out)
                         .toUtf8());
        script.close();
        // Owner execute permission is what lets the script be found and run from PATH.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The directory comes first, so its Rmon is found before any other program of that name;
        // ':' is the Unix PATH separator.
        qputenv("PATH", dir.path().toLocal8Bit() + ":" + savedPath);
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    // Waits for the stand-in to finish; a generous guard, not a speed check.
    QStringList argumentsSeen() {
        // The viewer runs as a separate process, so the file is polled every 20 ms for up to 20
        // seconds.
        QDeadlineTimer deadline(20000);
        while (!QFile::exists(out) && !deadline.hasExpired())
            QThread::msleep(20);
        QFile f(out);
        if (!f.open(QIODevice::ReadOnly))
            return {"<viewer did not run>"};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    QByteArray savedPath;
    QString out;
};

TEST_F(LaunchViewerTest, ArgumentsAreSplitAtBlanksUnquoted) {
    MainSettingsText s;
    s.address = "10.90.90.90";
    s.version = "1";
    s.readCommunity = "two words";
    s.writeCommunity = "";
    // Version "1" takes the community form, and the program is Rmon, the script written in SetUp.
    ASSERT_TRUE(LaunchViewer("/TRmon_History", s));
    // No quoting: "two words" arrives as "/Rtwo" and "words", the empty write community as a bare
    // "/W", and the program name is not among the arguments.
    EXPECT_EQ(argumentsSeen(), (QStringList{"/I10.90.90.90", "/Rtwo", "words", "/W", "/TRmon_History"}));
}

// A viewer that cannot be started is named in a sentence for the status
// line: not on the search path (a file of its name that may not be run does
// not count), or no program named at all.
TEST_F(LaunchViewerTest, AViewerThatCannotStartIsNamedInTheFailure) {
    MainSettingsText s;
    s.address = "10.90.90.90";
    QFile notExecutable(dir.filePath("Bridge"));
    ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.write("#!/bin/sh\n");
    notExecutable.close();
    notExecutable.setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    const struct {
        const char* argument;
        const char* failure;
    } cases[] = {
        {"/TNoSuchViewer_X",
         "The MIB viewer \"NoSuchViewer\" was not found on the program search path (PATH)."},
        {"/TBridge_Port", "The MIB viewer \"Bridge\" was not found on the program search path (PATH)."},
        {"/TMIB", "No viewer program is named for /TMIB."},
    };
    for (const auto& c : cases) {
        QString failure;
        EXPECT_FALSE(LaunchViewer(c.argument, s, &failure)) << c.argument;
        EXPECT_EQ(failure, c.failure) << c.argument;
    }
    // The return value alone still reports the failure when no failure text is asked for.
    EXPECT_FALSE(LaunchViewer("/TNoSuchViewer_X", s)); // no sentence wanted
}

} // namespace
