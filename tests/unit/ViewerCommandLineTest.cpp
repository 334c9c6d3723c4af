/*
 * Checks ParseViewerCommandLine, which turns a viewer program's name and its blank-split words
 * into a catalogue entry plus a target of device, security and scope settings, or fails with an
 * error text. Accepted lines are compared field by field with the expected target. Rejected lines
 * must name the switch or word at fault in their error. Every command ComposeViewerCommand builds
 * must parse back to the entry it was built for, and a last test walks the menu catalogue and the
 * viewer entries to check each entry's column OIDs.
 */
#include "app/Startup.h"
#include "app/catalogue/MenuEntry.h"
#include "app/ViewerLaunch.h"
#include "viewer/ViewerCommandLine.h"

#include <gtest/gtest.h>

namespace {

// One accepted command line and the target it must yield; the numeric fields are compared as plain
// integers with the parsed settings.
struct GoodLine {
    const char* name;
    const char* program;
    const char* line;
    const char* entry; // the entry shown
    const char* address;
    int port;
    int version;
    const char* readCommunity;
    const char* securityName;
    // Expected security level, authentication protocol and privacy protocol; a line without /l, /a
    // or /p gives 1 for each, as the community rows show.
    int level, auth, priv;
    const char* authPass;
    const char* privPass;
    const char* context;
};

class ViewerCommandLineGood : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ViewerCommandLineGood, Parses) {
    const GoodLine& c = GetParam();
    QString error;
    // The line is split at blanks with no quoting, so a value holding blanks reaches the parser as
    // several words.
    const auto line = ParseViewerCommandLine(c.program, QString::fromUtf8(c.line).split(' ', Qt::SkipEmptyParts),
                                             &error);
    // On failure the parser's error text is printed, which names what it refused.
    ASSERT_TRUE(line.has_value()) << error.toStdString();
    // The entry is compared by its argument text; when the program is named after a group, this is
    // the group's argument, not the /T word typed.
    EXPECT_STREQ(line->entry->Argument, c.entry);
    const ViewerTarget& t = line->target;
    EXPECT_EQ(t.device.address, c.address);
    EXPECT_EQ(t.device.port, c.port);
    // The rows fix the version numbers: no /v yields 1, /v1 yields 0 and /v3 yields 3.
    EXPECT_EQ(t.security.version, c.version);
    EXPECT_EQ(t.security.readCommunity, c.readCommunity);
    EXPECT_EQ(t.security.securityName, c.securityName);
    EXPECT_EQ(t.security.securityLevel, c.level);
    EXPECT_EQ(t.security.authProtocol, c.auth);
    EXPECT_EQ(t.security.privProtocol, c.priv);
    EXPECT_EQ(t.security.authPassPhrase, c.authPass);
    EXPECT_EQ(t.security.privPassPhrase, c.privPass);
    EXPECT_EQ(t.scope.contextName, c.context);
}

// Defaults the rows pin down: port 161 without /t, read community "fennel" without /R (in the v3
// form too), and an empty string for a switch given bare, such as /P or /c. Words after a switch
// that do not start a new switch are joined to its value with single blanks.
INSTANTIATE_TEST_SUITE_P(
    Lines, ViewerCommandLineGood,
    ::testing::Values(
        GoodLine{"community form", "qrx5112-viewer", "/I10.90.90.90 /Rpublic /Wprivate /TMIB_IFTable",
                 "/TMIB_IFTable", "10.90.90.90", 161, 1, "public", "", 1, 1, 1, "", "", ""},
        GoodLine{"v1 asked for", "qrx5112-viewer", "/I10.0.0.1 /v1 /Rro /TRmon_History", "/TRmon_History",
                 "10.0.0.1", 161, 0, "ro", "", 1, 1, 1, "", "", ""},
        GoodLine{"v3 form as composed", "/usr/bin/qrx5112-viewer",
                 "/I10.90.90.90 /t16161 /v3 /d /m3 /noperator /l3 /a3 /p4 /Aauth1234 /Ppriv5678 /cctx "
                 "/TBridge_Forwarding",
                 "/TBridge_Forwarding", "10.90.90.90", 16161, 3, "fennel", "operator", 3, 3, 4, "auth1234",
                 "priv5678", "ctx"},
        // Values with blanks arrive split; they are joined again.
        GoodLine{"pass phrase with blanks", "qrx5112-viewer",
                 "/I::1 /t161 /v3 /d /m3 /noperator /l2 /a2 /p1 /Along pass phrase /P /c /TMIB_Info", "/TMIB_Info",
                 "::1", 161, 3, "fennel", "operator", 2, 2, 1, "long pass phrase", "", ""},
        // Under a group's name, the program's name is the group.
        GoodLine{"program names the group", "/opt/halvik/Rmon", "/I10.0.0.2 /Rx /Wy /TMIB_Statistics",
                 "/TRmon_Statistics", "10.0.0.2", 161, 1, "x", "", 1, 1, 1, "", "", ""},
        GoodLine{"group with an extension", "EthernetLike.exe", "/I10.0.0.2 /TEthernetLike_dot3StatsTable",
                 "/TEthernetLike_dot3StatsTable", "10.0.0.2", 161, 1, "fennel", "", 1, 1, 1, "", "", ""},
        GoodLine{"a later switch wins", "qrx5112-viewer", "/I10.0.0.1 /I10.0.0.3 /TMIB_ARP", "/TMIB_ARP",
                 "10.0.0.3", 161, 1, "fennel", "", 1, 1, 1, "", "", ""}),
    [](const auto& info) {
        // Parameter names may hold only letters, digits and underscores, so every other character
        // becomes '_'; the cast keeps isalnum away from negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// Each line must yield no value and an error containing the given text: a missing /I or /T, a /T
// without an underscore, an unknown table or group, a group named by the program that lacks the
// table, a port of 70000 or not a number, /v4, /l9, /v3 without /n, an unknown switch, and a word
// before any switch.
TEST(ViewerCommandLineBad, SaysWhatIsWrong) {
    const struct {
        const char* program;
        const char* line;
        const char* says;
    } cases[] = {
        {"qrx5112-viewer", "", "/I"},
        {"qrx5112-viewer", "/TMIB_IFTable", "/I"},
        {"qrx5112-viewer", "/I10.0.0.1", "/T"},
        {"qrx5112-viewer", "/I10.0.0.1 /TMIB", "/TMIB"},
        {"qrx5112-viewer", "/I10.0.0.1 /TMIB_NoSuchTable", "NoSuchTable"},
        {"qrx5112-viewer", "/I10.0.0.1 /TNoGroup_IFTable", "NoGroup"},
        {"Bridge", "/I10.0.0.1 /TMIB_IFTable", "\"Bridge\""},
        {"qrx5112-viewer", "/I10.0.0.1 /t70000 /TMIB_Info", "/t"},
        {"qrx5112-viewer", "/I10.0.0.1 /tabc /TMIB_Info", "/t"},
        {"qrx5112-viewer", "/I10.0.0.1 /v4 /TMIB_Info", "/v"},
        {"qrx5112-viewer", "/I10.0.0.1 /v3 /noperator /l9 /TMIB_Info", "/l"},
        {"qrx5112-viewer", "/I10.0.0.1 /v3 /TMIB_Info", "/n"},
        {"qrx5112-viewer", "/I10.0.0.1 /X1 /TMIB_Info", "/X1"},
        {"qrx5112-viewer", "stray /I10.0.0.1 /TMIB_Info", "stray"},
    };
    for (const auto& c : cases) {
        QString error;
        const auto line =
            ParseViewerCommandLine(c.program, QString::fromUtf8(c.line).split(' ', Qt::SkipEmptyParts), &error);
        EXPECT_FALSE(line.has_value()) << c.line;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << c.line << " -> " << error.toStdString();
    }
}

// What the main window composes for every entry reads back as that entry
// with the same settings.
TEST(ViewerCommandLineRoundTrip, EveryComposedCommandNamesItsEntry) {
    // Version-3 settings with a pass phrase holding blanks, so the composed words must be joined
    // back, and an empty private phrase and context name, so bare /P and /c must parse too.
    MainSettingsText s;
    s.address = "10.90.90.90";
    s.readCommunity = "ro";
    s.writeCommunity = "rw";
    s.port = "1161";
    s.contextEngineId = "";
    s.securityModel = "3";
    s.securityName = "operator";
    s.securityLevel = "2";
    s.authProtocol = "3";
    s.privProtocol = "1";
    s.authPassPhrase = "with a blank";
    s.privPassPhrase = "";
    s.contextName = "";
    // Both the community form and the version-3 form are composed for every entry.
    for (const char* version : {"1", "3"}) {
        s.version = version;
        for (const ViewerEntry& e : ViewerEntries()) {
            // The first word is the program name; the rest are the switches handed to the parser.
            QStringList words = ComposeViewerCommand(e.Argument, s).split(' ', Qt::SkipEmptyParts);
            const QString program = words.takeFirst();
            QString error;
            const auto line = ParseViewerCommandLine(program, words, &error);
            ASSERT_TRUE(line.has_value()) << e.Argument << ": " << error.toStdString();
            // The parsed entry must point at the very element of ViewerEntries() the command was
            // composed for.
            EXPECT_EQ(line->entry, &e);
            EXPECT_EQ(line->target.device.address, "10.90.90.90");
            if (s.version == "3") {
                EXPECT_EQ(line->target.security.version, 3);
                EXPECT_EQ(line->target.device.port, 1161);
                EXPECT_EQ(line->target.security.authPassPhrase, "with a blank");
                EXPECT_EQ(line->target.security.securityLevel, 2);
            } else {
                // The community form carries no /t, so only the read community is checked here.
                EXPECT_EQ(line->target.security.readCommunity, "ro");
            }
        }
    }
}

// Every viewer command of the menu has its view, and every view is well
// formed: OIDs parse, each is unique within its section, and the argument
// names a group of the host's viewers.
TEST(ViewerTables, EveryMenuViewerHasAWellFormedView) {
    // Every viewer item of every menu part must find its entry by argument; the menu path is
    // printed to locate a failing one.
    for (const TopMenu& top : MenuCatalogue())
        for (std::span<const MenuEntry> part : top.Parts)
            for (const MenuEntry& m : part)
                if (m.Kind == EntryKind::Viewer) {
                    EXPECT_NE(FindViewerEntry(m.ViewerArgument), nullptr) << m.Path;
                }
    for (const ViewerEntry& e : ViewerEntries()) {
        // The text before the first underscore, the name a composed command starts with, must be
        // accepted by IsViewerGroup.
        EXPECT_TRUE(IsViewerGroup(ViewerProgramName(e.Argument))) << e.Argument;
        EXPECT_FALSE(e.Sections.empty()) << e.Argument;
        for (const ViewerSection& s : e.Sections) {
            // Uniqueness is checked per section, so one OID in two sections passes.
            std::set<Oid> seen;
            for (const ViewerColumn& c : s.Columns) {
                const auto oid = OidFromText(c.Oid);
                ASSERT_TRUE(oid.has_value()) << c.Name;
                // insert's second member is false when the OID was already in the set, marking a
                // duplicate column.
                EXPECT_TRUE(seen.insert(*oid).second) << c.Name << " twice in " << s.Title;
                // Each column OID must have at least eight arcs.
                EXPECT_GE(oid->size(), 8u) << c.Name;
            }
        }
    }
}

} // namespace
