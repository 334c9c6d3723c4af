// qrx5112-sim driven with net-snmp's command-line tools over loopback UDP.
#include "tests/support/FreePort.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Numeric OIDs without the leading dot. Tests append column and index parts, and ValueOf and
// CountLines add the dot the tools print.
const QString kVlanStatic = "1.3.6.1.2.1.17.7.1.4.3.1";
const QString kVlanCurrent = "1.3.6.1.2.1.17.7.1.4.2.1";
const QString kNextFreeVlan = "1.3.6.1.2.1.17.7.1.4.4.0";
const QString kVlanNumDeletes = "1.3.6.1.2.1.17.7.1.4.1.0";
const QString kSysName = "1.3.6.1.2.1.1.5.0";
const QString kSysUpTime = "1.3.6.1.2.1.1.3.0";
const QString kTestInteger = "1.3.6.1.4.1.32473.999.4.1.0";
const QString kTestString = "1.3.6.1.4.1.32473.999.4.2.0";
// A single octet-string instance holding the LED bytes of every port, which the led lambda in
// DisabledPortGoesDarkAndDown slices apart.
const QString kLedStatus = "1.3.6.1.4.1.32473.12.11.1.9.4.1.5.1";
const QString kPortAdmin = "1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.4";
const QString kIfOperStatus = "1.3.6.1.2.1.2.2.1.8";
const QString kIfHCInOctets = "1.3.6.1.2.1.31.1.1.1.6";
const QString kTpFdbPort = "1.3.6.1.2.1.17.7.1.2.2.1.2";
const QString kTargetAddr = "1.3.6.1.6.3.12.1.2.1";
const QString kStaticUnicast = "1.3.6.1.2.1.17.7.1.3.1.1";

// Access file for tests that pass it through WithConfig. Both communities accept only the source
// 127.0.0.1. Of the four v3 users, md5des and shaaes may write at priv level, md5only may write at
// auth level, and shaonly is read-only. Lines added after it, such as "rocommunity public", are
// appended to this text.
const QString kAccess = R"(# test users
rocommunity fennel 127.0.0.1
rwcommunity harbour 127.0.0.1
createUser md5des MD5 "md5authpass" DES "desprivpass"
createUser shaaes SHA "shaauthpass" AES "aesprivpass"
createUser md5only MD5 "onlyauthpass"
createUser shaonly SHA "shaonlypass"
rwuser md5des priv
rwuser shaaes priv
rwuser md5only auth
rouser shaonly auth
)";

// net-snmp's tools with numeric OIDs and no MIB files.
ToolResult Tool(const QString& tool, const QStringList& args) {
    return RunNetSnmpTool(tool, args);
}

// Only snmpget's presence is checked, yet the tests also run snmpset, snmpgetnext, snmpwalk and
// snmpbulkwalk.
bool ToolsAvailable() {
    return !QStandardPaths::findExecutable("snmpget").isEmpty();
}

// Two-second time-out and one retry, with the target last, so callers append OIDs or set triples
// directly after it.
QStringList V2(const SimProcess& sim, const QString& community = "fennel") {
    return {"-v2c", "-c", community, "-t", "2", "-r", "1", sim.Target()};
}
QStringList V1(const SimProcess& sim, const QString& community = "fennel") {
    return {"-v1", "-c", community, "-t", "2", "-r", "1", sim.Target()};
}

// The value part of "OID = TYPE: value" for one OID in a tool's output (a
// long hex string goes on over the following lines).
QString ValueOf(const QString& output, const QString& oid) {
    const QString prefix = "." + oid + " = ";
    const QStringList lines = output.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(prefix))
            continue;
        QString value = lines[i].mid(prefix.size()).trimmed();
        // Continuation lines are joined with single spaces until a blank line or the next line
        // starting with '.', so a hex string wrapped over several lines compares as one.
        while (i + 1 < lines.size() && !lines[i + 1].startsWith('.') && !lines[i + 1].trimmed().isEmpty())
            value += ' ' + lines[++i].trimmed();
        return value;
    }
    return QString();
}

// The trailing dot in the match keeps prefix …1.1.2 from also counting lines under …1.1.20.
int CountLines(const QString& output, const QString& prefix) {
    int n = 0;
    for (const QString& line : output.split('\n'))
        n += line.startsWith("." + prefix + ".") ? 1 : 0;
    return n;
}

// Each helper fills one field of the options and leaves the others at their defaults.
SimProcess::Options WithConfig(const QString& text) {
    SimProcess::Options o;
    o.configText = text;
    return o;
}
SimProcess::Options WithArgs(const QStringList& args) {
    SimProcess::Options o;
    o.extraArgs = args;
    return o;
}
SimProcess::Options OnIpv6() {
    SimProcess::Options o;
    o.ipv6 = true;
    return o;
}

class SimAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ToolsAvailable())
            GTEST_SKIP() << "net-snmp's command-line tools (Debian package snmp) are not installed";
    }
    // Each test starts its own simulator process, so values written in one test are never seen in
    // another. Ok() is only EXPECTed here so the error text is logged; callers ASSERT on it before
    // use.
    std::unique_ptr<SimProcess> Start(const SimProcess::Options& o = {}) {
        auto sim = std::make_unique<SimProcess>(o);
        EXPECT_TRUE(sim->Ok()) << sim->Error().toStdString();
        return sim;
    }
    // Reads use the fennel community and writes the harbour community, both over v2c.
    ToolResult Get(const SimProcess& sim, const QStringList& oids) { return Tool("snmpget", V2(sim) + oids); }
    ToolResult Set(const SimProcess& sim, const QStringList& varbinds) {
        return Tool("snmpset", V2(sim, "harbour") + varbinds);
    }
};

// ---------------------------------------------------------------- access --

TEST_F(SimAgentTest, AnswersEveryVersionAndSecurityLevelOfItsAccessFile) {
    auto sim = Start(WithConfig(kAccess));
    ASSERT_TRUE(sim->Ok());
    const QString t = sim->Target();
    struct Case {
        const char* label;
        QStringList args;
    };
    // One row per version and security level the access file allows, each reading sysName with its
    // own credentials.
    const Case cases[] = {
        {"v1", {"-v1", "-c", "fennel", t}},
        {"v2c", {"-v2c", "-c", "fennel", t}},
        {"v3 authNoPriv MD5",
         {"-v3", "-l", "authNoPriv", "-u", "md5only", "-a", "MD5", "-A", "onlyauthpass", t}},
        {"v3 authNoPriv SHA",
         {"-v3", "-l", "authNoPriv", "-u", "shaonly", "-a", "SHA", "-A", "shaonlypass", t}},
        {"v3 authPriv MD5/DES",
         {"-v3", "-l", "authPriv", "-u", "md5des", "-a", "MD5", "-A", "md5authpass", "-x", "DES", "-X",
          "desprivpass", t}},
        {"v3 authPriv SHA/AES",
         {"-v3", "-l", "authPriv", "-u", "shaaes", "-a", "SHA", "-A", "shaauthpass", "-x", "AES", "-X",
          "aesprivpass", t}},
    };
    for (const Case& c : cases) {
        ToolResult r = Tool("snmpget", c.args + QStringList{kSysName});
        EXPECT_EQ(r.exitCode, 0) << c.label << ": " << r.all().toStdString();
        // "QRX-5112" is the sysName the shipped data starts with; a fresh process always begins
        // with it.
        EXPECT_EQ(ValueOf(r.out, kSysName), "STRING: \"QRX-5112\"") << c.label;
    }
    // Writes through a read-write user land; a read-only user is refused.
    ToolResult w = Tool("snmpset", {"-v3", "-l", "authPriv", "-u", "shaaes", "-a", "SHA", "-A", "shaauthpass",
                                    "-x", "AES", "-X", "aesprivpass", t, kSysName, "s", "closet-switch"});
    EXPECT_EQ(w.exitCode, 0) << w.all().toStdString();
    // shaonly is read-only, so its write must be refused with noAccess.
    ToolResult ro = Tool("snmpset", {"-v3", "-l", "authNoPriv", "-u", "shaonly", "-a", "SHA", "-A",
                                     "shaonlypass", t, kSysName, "s", "nope"});
    EXPECT_NE(ro.exitCode, 0);
    EXPECT_TRUE(ro.all().contains("noAccess")) << ro.all().toStdString();
    // Reading back through the fennel community shows the v3 write changed the value that every
    // reader sees.
    EXPECT_EQ(ValueOf(Get(*sim, {kSysName}).out, kSysName), "STRING: \"closet-switch\"");
}

TEST_F(SimAgentTest, RefusedCredentialsGetNoValue) {
    auto sim = Start(WithConfig(kAccess));
    ASSERT_TRUE(sim->Ok());
    const QString t = sim->Target();
    // One-second time-out and no retries keep the expected time-outs short. These options go
    // before each case's own arguments.
    const QStringList quick = {"-t", "1", "-r", "0"};
    struct Case {
        const char* label;
        QStringList args;
        const char* expect; // text in the tool's output
    };
    // Wrong or unknown communities and a wrong privacy key get no answer at all and show as
    // Timeout, while authentication and unknown-user errors come back with their own text.
    const Case cases[] = {
        {"wrong community v1", {"-v1", "-c", "thyme", t}, "Timeout"},
        {"wrong community v2c", {"-v2c", "-c", "thyme", t}, "Timeout"},
        {"community not in the access file", {"-v2c", "-c", "public", t}, "Timeout"},
        {"wrong auth pass phrase",
         {"-v3", "-l", "authNoPriv", "-u", "md5only", "-a", "MD5", "-A", "wrongpassword", t},
         "Authentication failure"},
        {"wrong privacy pass phrase",
         {"-v3", "-l", "authPriv", "-u", "md5des", "-a", "MD5", "-A", "md5authpass", "-x", "DES", "-X",
          "wrongprivacy", t},
         "Timeout"},
        {"unknown user", {"-v3", "-l", "noAuthNoPriv", "-u", "nobody", t}, "Unknown user"},
    };
    for (const Case& c : cases) {
        ToolResult r = Tool("snmpget", quick + c.args + QStringList{kSysName});
        EXPECT_NE(r.exitCode, 0) << c.label;
        // A non-zero exit alone could come from any error. The empty value shows that no sysName
        // was returned despite it.
        EXPECT_TRUE(ValueOf(r.out, kSysName).isEmpty()) << c.label << ": " << r.out.toStdString();
        EXPECT_TRUE(r.all().contains(c.expect)) << c.label << ": " << r.all().toStdString();
    }
}

TEST_F(SimAgentTest, DefaultAccessIsFennelToReadAndHarbourToWrite) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    EXPECT_EQ(ValueOf(Get(*sim, {kSysName}).out, kSysName), "STRING: \"QRX-5112\"");
    // The read community must be refused for writes even without an access file.
    ToolResult readOnly = Tool("snmpset", V2(*sim, "fennel") + QStringList{kSysName, "s", "x"});
    EXPECT_TRUE(readOnly.all().contains("noAccess")) << readOnly.all().toStdString();
    EXPECT_EQ(Set(*sim, {kSysName, "s", "renamed"}).exitCode, 0);
    EXPECT_EQ(ValueOf(Get(*sim, {kSysName}).out, kSysName), "STRING: \"renamed\"");
    // No v3 user exists without an access file.
    ToolResult v3 = Tool("snmpget", {"-t", "1", "-r", "0", "-v3", "-l", "authNoPriv", "-u", "md5only", "-a",
                                     "MD5", "-A", "onlyauthpass", sim->Target(), kSysName});
    // Without an access file, a v3 user that exists in kAccess is unknown.
    EXPECT_TRUE(v3.all().contains("Unknown user")) << v3.all().toStdString();
}

TEST_F(SimAgentTest, ListensOnIpv6Loopback) {
    auto sim = Start(OnIpv6());
    ASSERT_TRUE(sim->Ok());
    ToolResult r = Get(*sim, {kSysName});
    EXPECT_EQ(ValueOf(r.out, kSysName), "STRING: \"QRX-5112\"") << r.all().toStdString();
}

TEST_F(SimAgentTest, EngineIdAndBootsSurviveARestart) {
    auto sim = Start(WithConfig(kAccess));
    ASSERT_TRUE(sim->Ok());
    const QStringList user = {"-v3", "-l", "authNoPriv", "-u", "md5only", "-a", "MD5", "-A", "onlyauthpass"};
    // snmpEngineID.0 is not served; the engine ID comes from discovery (-Dsnmpv3 is noisy): read it
    // from the state file the agent keeps.
    auto stateValue = [&](const char* token) {
        // The state file lives in the agent's state directory. Each token is looked for as a whole
        // word followed by a space, and its value is the rest of the line, trimmed.
        QFile f(sim->StateDir() + "/qrx5112-sim.conf");
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(QByteArray(token) + ' '))
                return QString::fromLatin1(line.mid(qstrlen(token) + 1)).trimmed();
        return QString();
    };
    // Removing "0x" turns the stored engine ID into the bare hex that snmpget's -e option is given
    // below.
    const QString engineId = stateValue("oldEngineID").remove("0x");
    const int boots = stateValue("engineBoots").toInt();
    ASSERT_FALSE(engineId.isEmpty());
    EXPECT_GE(boots, 1);
    EXPECT_EQ(sim->Stop(), 0) << "a clean stop on SIGTERM";
    ASSERT_TRUE(sim->Restart()) << sim->Error().toStdString();
    // A restart keeps the engine ID and adds exactly one boot.
    EXPECT_EQ(stateValue("oldEngineID").remove("0x"), engineId);
    EXPECT_EQ(stateValue("engineBoots").toInt(), boots + 1);
    // A manager that knows the engine ID (no discovery) keeps working.
    ToolResult r = Tool("snmpget", user + QStringList{"-e", engineId, sim->Target(), kSysName});
    EXPECT_EQ(ValueOf(r.out, kSysName), "STRING: \"QRX-5112\"") << r.all().toStdString();
}

// ------------------------------------------------------------------ VLANs --

TEST_F(SimAgentTest, VlanCreatedInOneSetReadBackAndDestroyed) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    const QString v = kVlanStatic;
    // RowStatus createAndGo (4) together with the name, egress and untagged lists in a single set
    // creates VLAN 300 at once.
    ToolResult create = Set(*sim, {v + ".5.300", "i", "4", v + ".1.300", "s", "lab", v + ".2.300", "x",
                                   "F0C00000", v + ".4.300", "x", "30000000"});
    ASSERT_EQ(create.exitCode, 0) << create.all().toStdString();

    // Current-table rows are indexed by a time mark, here 0, and then the VLAN ID, so .4.0.300 and
    // .5.0.300 are VLAN 300's current egress and untagged lists.
    ToolResult row = Get(*sim, {v + ".1.300", v + ".2.300", v + ".3.300", v + ".4.300", v + ".5.300",
                                kVlanCurrent + ".4.0.300", kVlanCurrent + ".5.0.300"});
    EXPECT_EQ(ValueOf(row.out, v + ".1.300"), "STRING: \"lab\"");
    EXPECT_EQ(ValueOf(row.out, v + ".2.300"), "Hex-STRING: F0 C0 00 00");
    // The forbidden list was not set, so it reads as all zeros.
    EXPECT_EQ(ValueOf(row.out, v + ".3.300"), "Hex-STRING: 00 00 00 00");
    EXPECT_EQ(ValueOf(row.out, v + ".4.300"), "Hex-STRING: 30 00 00 00");
    EXPECT_EQ(ValueOf(row.out, v + ".5.300"), "INTEGER: 1") << "createAndGo leaves the row active";
    EXPECT_EQ(ValueOf(row.out, kVlanCurrent + ".4.0.300"), "Hex-STRING: F0 C0 00 00");
    EXPECT_EQ(ValueOf(row.out, kVlanCurrent + ".5.0.300"), "Hex-STRING: 30 00 00 00");

    // RowStatus destroy (6) removes the row from both tables and counts one deletion.
    ToolResult destroy = Set(*sim, {v + ".5.300", "i", "6"});
    ASSERT_EQ(destroy.exitCode, 0) << destroy.all().toStdString();
    ToolResult gone = Get(*sim, {v + ".1.300", kVlanCurrent + ".4.0.300", kVlanNumDeletes});
    EXPECT_TRUE(ValueOf(gone.out, v + ".1.300").startsWith("No Such Instance")) << gone.out.toStdString();
    EXPECT_TRUE(ValueOf(gone.out, kVlanCurrent + ".4.0.300").startsWith("No Such Instance"));
    EXPECT_EQ(ValueOf(gone.out, kVlanNumDeletes), "Counter32: 1");
}

TEST_F(SimAgentTest, NextFreeVlanIndexFollowsTheTable) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    // The data has VLANs 1 and 100.
    EXPECT_EQ(ValueOf(Get(*sim, {kNextFreeVlan}).out, kNextFreeVlan), "INTEGER: 2");
    ASSERT_EQ(Set(*sim, {kVlanStatic + ".5.2", "i", "4"}).exitCode, 0);
    EXPECT_EQ(ValueOf(Get(*sim, {kNextFreeVlan}).out, kNextFreeVlan), "INTEGER: 3");
    ASSERT_EQ(Set(*sim, {kVlanStatic + ".5.2", "i", "6"}).exitCode, 0);
    EXPECT_EQ(ValueOf(Get(*sim, {kNextFreeVlan}).out, kNextFreeVlan), "INTEGER: 2");
}

TEST_F(SimAgentTest, VlanPortListRules) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    const QString v = kVlanStatic;
    // VLAN 10 starts with egress ports 1–4 (F0) and untagged ports 3 and 4 (30), the base every
    // refused case is measured against.
    ASSERT_EQ(Set(*sim, {v + ".5.10", "i", "4", v + ".2.10", "x", "F0000000", v + ".4.10", "x", "30000000"})
                  .exitCode,
              0);
    struct Case {
        const char* label;
        QStringList varbinds;
        const char* error;     // expected error status; null: accepted
        const char* failedOid; // the varbind the error names
    };
    // Each case breaks one rule: an untagged port outside egress, egress and forbidden overlapping
    // within one request, a port bit past port 12, a list shorter than 4 octets, destroying VLAN
    // 1, IDs 0 and 4095, or a name over 32 characters.
    const Case refused[] = {
        {"untagged port that is no egress port",
         {v + ".4.10", "x", "08000000"},
         "inconsistentValue",
         ".4.10"},
        {"egress and forbidden overlap in one request",
         {v + ".2.10", "x", "C0000000", v + ".3.10", "x", "40000000"},
         "inconsistentValue",
         ".3.10"},
        {"a port beyond port 12", {v + ".2.10", "x", "F0080000"}, "wrongValue", ".2.10"},
        {"a port list of 3 octets", {v + ".2.10", "x", "F00000"}, "wrongLength", ".2.10"},
        {"the default VLAN cannot be destroyed", {v + ".5.1", "i", "6"}, "inconsistentValue", ".5.1"},
        {"VLAN ID 0", {v + ".5.0", "i", "4"}, "noCreation", ".5.0"},
        {"VLAN ID 4095", {v + ".5.4095", "i", "4"}, "noCreation", ".5.4095"},
        {"a name longer than 32 characters", {v + ".1.10", "s", QString(33, 'n')}, "wrongLength", ".1.10"},
    };
    for (const Case& c : refused) {
        ToolResult r = Set(*sim, c.varbinds);
        EXPECT_NE(r.exitCode, 0) << c.label;
        EXPECT_TRUE(r.err.contains(c.error)) << c.label << ": " << r.all().toStdString();
        // Each refusal must name the varbind that broke the rule, such as the forbidden list
        // (.3.10) in the overlap case, not merely fail.
        EXPECT_TRUE(r.err.contains("Failed object: ." + v + c.failedOid))
            << c.label << ": " << r.err.toStdString();
    }
    // None of the refused sets may have changed VLAN 10's lists or the default VLAN's status.
    ToolResult unchanged = Get(*sim, {v + ".2.10", v + ".3.10", v + ".4.10", v + ".5.1"});
    EXPECT_EQ(ValueOf(unchanged.out, v + ".2.10"), "Hex-STRING: F0 00 00 00");
    EXPECT_EQ(ValueOf(unchanged.out, v + ".3.10"), "Hex-STRING: 00 00 00 00");
    EXPECT_EQ(ValueOf(unchanged.out, v + ".4.10"), "Hex-STRING: 30 00 00 00");
    EXPECT_EQ(ValueOf(unchanged.out, v + ".5.1"), "INTEGER: 1");

    // The VLAN screen writes the lists one at a time: each write re-fits the
    // lists it does not carry, so moving port 3 to forbidden and port 5 from
    // forbidden back to egress both work.
    ASSERT_EQ(Set(*sim, {v + ".2.10", "x", "D0000000"}).exitCode, 0); // port 3 leaves egress
    ASSERT_EQ(Set(*sim, {v + ".3.10", "x", "28000000"}).exitCode, 0); // ports 3 and 5 forbidden
    ToolResult step = Get(*sim, {v + ".2.10", v + ".3.10", v + ".4.10"});
    EXPECT_EQ(ValueOf(step.out, v + ".2.10"), "Hex-STRING: D0 00 00 00");
    EXPECT_EQ(ValueOf(step.out, v + ".3.10"), "Hex-STRING: 28 00 00 00");
    EXPECT_EQ(ValueOf(step.out, v + ".4.10"), "Hex-STRING: 10 00 00 00") << "port 3 no longer untagged";
    ASSERT_EQ(Set(*sim, {v + ".2.10", "x", "D8000000"}).exitCode, 0); // port 5 back to egress
    ToolResult back = Get(*sim, {v + ".3.10"});
    EXPECT_EQ(ValueOf(back.out, v + ".3.10"), "Hex-STRING: 20 00 00 00");
}

// ------------------------------------------------------------ set errors --

TEST_F(SimAgentTest, RefusedSetsNameTheirErrorAndChangeNothing) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    struct Case {
        const char* label;
        QStringList varbinds;
        const char* error;
        QString failedOid;
    };
    // Multi-varbind cases check that one bad varbind rejects the whole request and that the named
    // failed object is the bad one, not the first.
    const Case cases[] = {
        {"wrongType", {kTestInteger, "s", "12"}, "wrongType", kTestInteger},
        {"notWritable", {"1.3.6.1.2.1.1.1.0", "s", "x"}, "notWritable", "1.3.6.1.2.1.1.1.0"},
        {"notWritable (unknown object)",
         {"1.3.6.1.2.1.1.99.0", "i", "1"},
         "notWritable",
         "1.3.6.1.2.1.1.99.0"},
        {"wrongValue (range)", {kTestInteger, "i", "1001"}, "wrongValue", kTestInteger},
        {"wrongValue (enumeration)",
         {"1.3.6.1.4.1.32473.999.4.10.0", "i", "4"},
         "wrongValue",
         "1.3.6.1.4.1.32473.999.4.10.0"},
        {"wrongLength", {kTestString, "s", QString(33, 'x')}, "wrongLength", kTestString},
        {"noCreation (row of a fixed table)",
         {"1.3.6.1.2.1.158.1.5.1.5.13", "i", "1"},
         "noCreation",
         "1.3.6.1.2.1.158.1.5.1.5.13"},
        {"noCreation (scalar instance other than .0)",
         {"1.3.6.1.4.1.32473.999.4.1.1", "i", "1"},
         "noCreation",
         "1.3.6.1.4.1.32473.999.4.1.1"},
        {"inconsistentValue (createAndGo on an existing row)",
         {kVlanStatic + ".5.100", "i", "4"},
         "inconsistentValue",
         kVlanStatic + ".5.100"},
        {"inconsistentValue (active on a missing row)",
         {kVlanStatic + ".5.77", "i", "1"},
         "inconsistentValue",
         kVlanStatic + ".5.77"},
        {"wrongValue (notReady is never written)",
         {kVlanStatic + ".5.100", "i", "3"},
         "wrongValue",
         kVlanStatic + ".5.100"},
        {"second varbind bad: the first is not applied",
         {kTestString, "s", "changed", kSysName, "s", "also", kTestInteger, "i", "-101"},
         "wrongValue",
         kTestInteger},
        {"second varbind refused by its row: the first is not applied",
         {kSysName, "s", "also", kVlanStatic + ".5.100", "i", "4"},
         "inconsistentValue",
         kVlanStatic + ".5.100"},
        {"createAndGo without a required column",
         {kTargetAddr + ".9.116.49", "i", "4", kTargetAddr + ".2.116.49", "o", "1.3.6.1.6.1.1"},
         "inconsistentValue",
         kTargetAddr + ".9.116.49"},
    };
    // These are the objects the refused sets would change if any part of them were applied, so the
    // whole output text is compared before and after each case.
    const QStringList watched = {kTestInteger,
                                 kTestString,
                                 kSysName,
                                 kVlanStatic + ".1.100",
                                 kVlanStatic + ".5.100",
                                 "1.3.6.1.4.1.32473.999.4.10.0"};
    const QString before = Get(*sim, watched).out;
    // An empty value here would make the comparison pass for the wrong reason, so the snapshot
    // must hold real values.
    ASSERT_FALSE(ValueOf(before, kTestString).isEmpty()) << before.toStdString();
    for (const Case& c : cases) {
        ToolResult r = Set(*sim, c.varbinds);
        EXPECT_NE(r.exitCode, 0) << c.label;
        EXPECT_TRUE(r.err.contains(c.error)) << c.label << ": " << r.all().toStdString();
        EXPECT_TRUE(r.err.contains("Failed object: ." + c.failedOid))
            << c.label << ": " << r.err.toStdString();
        EXPECT_EQ(Get(*sim, watched).out, before) << c.label;
    }
    // The createAndGo that lacked a required column must not have left a partial row behind.
    EXPECT_TRUE(Get(*sim, {kTargetAddr + ".2.116.49"}).out.contains("No Such Instance"));
}

TEST_F(SimAgentTest, Version1SetErrorsAreMappedByTheLibrary) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    // SNMPv1 has no wrongType or notWritable status, so the same refusals show up as badValue and
    // noSuchName.
    ToolResult type = Tool("snmpset", V1(*sim, "harbour") + QStringList{kTestInteger, "s", "1"});
    EXPECT_TRUE(type.err.contains("badValue")) << type.all().toStdString();
    ToolResult ro = Tool("snmpset", V1(*sim, "harbour") + QStringList{"1.3.6.1.2.1.1.1.0", "s", "1"});
    EXPECT_TRUE(ro.err.contains("noSuchName")) << ro.all().toStdString();
}

TEST_F(SimAgentTest, RowStatusCreateAndWaitThenActive) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    const QString t = kTargetAddr;
    const QString row = ".104.111.115.116"; // "host"
    // createAndWait (5) creates the row as notReady (3) while its required columns are missing,
    // and active (1) is refused until they are set.
    ASSERT_EQ(Set(*sim, {t + ".9" + row, "i", "5"}).exitCode, 0);
    EXPECT_EQ(ValueOf(Get(*sim, {t + ".9" + row}).out, t + ".9" + row), "INTEGER: 3")
        << "notReady: columns missing";
    ToolResult early = Set(*sim, {t + ".9" + row, "i", "1"});
    EXPECT_TRUE(early.err.contains("inconsistentValue")) << early.all().toStdString();
    ASSERT_EQ(Set(*sim, {t + ".2" + row, "o", "1.3.6.1.6.1.1", t + ".3" + row, "x", "C000020100A2",
                         t + ".7" + row, "s", "params"})
                  .exitCode,
              0);
    // Once the required columns are set, the row is notInService (2) and can be made active.
    EXPECT_EQ(ValueOf(Get(*sim, {t + ".9" + row}).out, t + ".9" + row), "INTEGER: 2") << "notInService";
    ASSERT_EQ(Set(*sim, {t + ".9" + row, "i", "1"}).exitCode, 0);
    ToolResult r = Get(*sim, {t + ".9" + row, t + ".4" + row, t + ".5" + row});
    EXPECT_EQ(ValueOf(r.out, t + ".9" + row), "INTEGER: 1");
    // The time-out and retry columns were never written, so they read back their defaults.
    EXPECT_EQ(ValueOf(r.out, t + ".4" + row), "INTEGER: 1500") << "default timeout";
    EXPECT_EQ(ValueOf(r.out, t + ".5" + row), "INTEGER: 3") << "default retry count";
}

TEST_F(SimAgentTest, StaticFilteringRowsAreCreatedBySetAndRemovedByInvalid) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    const QString row = ".1.2.0.0.0.0.7.3"; // fdbId 1, MAC 02:00:00:00:00:07, receive port 3
    // Writing the port-list column alone creates the row. Its status column (.4) then reads 3, and
    // writing 2 to it removes the row again.
    ASSERT_EQ(Set(*sim, {kStaticUnicast + ".3" + row, "x", "00400000"}).exitCode, 0);
    ToolResult created = Get(*sim, {kStaticUnicast + ".3" + row, kStaticUnicast + ".4" + row});
    EXPECT_EQ(ValueOf(created.out, kStaticUnicast + ".3" + row), "Hex-STRING: 00 40 00 00");
    EXPECT_EQ(ValueOf(created.out, kStaticUnicast + ".4" + row), "INTEGER: 3") << "permanent by default";
    ASSERT_EQ(Set(*sim, {kStaticUnicast + ".4" + row, "i", "2"}).exitCode, 0);
    EXPECT_TRUE(Get(*sim, {kStaticUnicast + ".3" + row}).out.contains("No Such Instance"));
}

// --------------------------------------------------------------- reading --

TEST_F(SimAgentTest, Version1GetNextPastTheEndAnswersNoSuchNameWithTheRequestsOwnOid) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    // The last instance the agent serves, whichever group holds it.
    ToolResult walk = Tool("snmpbulkwalk", V2(*sim) + QStringList{"-Cr50", "1"});
    QString last;
    for (const QString& line : walk.out.split('\n'))
        if (line.startsWith('.') && line.contains(" = "))
            last = line.left(line.indexOf(" = ")).mid(1);
    ASSERT_FALSE(last.isEmpty()) << walk.all().toStdString();
    // Three get-nexts without a successor: from the last instance, and from 1.4 and 2.1, which
    // sort after everything under 1.3. In each case v1 must answer noSuchName and name the
    // request's own OID.
    for (const QString& oid : {last, QString("1.4"), QString("2.1")}) {
        ToolResult r = Tool("snmpgetnext", V1(*sim) + QStringList{oid});
        EXPECT_TRUE(r.err.contains("noSuchName")) << oid.toStdString() << ": " << r.all().toStdString();
        EXPECT_TRUE(r.err.contains("Failed object: ." + oid)) << r.err.toStdString();
    }
    // Version 2c says endOfMibView instead.
    ToolResult v2 = Tool("snmpgetnext", V2(*sim) + QStringList{last});
    EXPECT_TRUE(v2.out.contains("No more variables left in this MIB View")) << v2.all().toStdString();
}

TEST_F(SimAgentTest, TestSubtreeTables) {
    // --synthetic-rows sets the row count of the first test table only; the second table keeps 5
    // rows, with a shorter column of 3.
    auto sim = Start(WithArgs({"--synthetic-rows", "7"}));
    ASSERT_TRUE(sim->Ok());
    ToolResult walk = Tool("snmpwalk", V1(*sim) + QStringList{"1.3.6.1.4.1.32473.999"});
    ASSERT_EQ(walk.exitCode, 0) << walk.all().toStdString();
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(CountLines(walk.out, QString("1.3.6.1.4.1.32473.999.1.1.%1").arg(col)), 7)
            << "column " << col;
    EXPECT_EQ(ValueOf(walk.out, "1.3.6.1.4.1.32473.999.1.1.2.7"), "STRING: \"row-7\"");
    EXPECT_EQ(ValueOf(walk.out, "1.3.6.1.4.1.32473.999.1.1.4.7"), "Hex-STRING: 02 00 00 00 00 07");
    EXPECT_EQ(CountLines(walk.out, "1.3.6.1.4.1.32473.999.2.1.1"), 5);
    EXPECT_EQ(CountLines(walk.out, "1.3.6.1.4.1.32473.999.2.1.2"), 3) << "the short column";
    EXPECT_EQ(CountLines(walk.out, "1.3.6.1.4.1.32473.999.2.1.3"), 5);
    EXPECT_EQ(CountLines(walk.out, "1.3.6.1.4.1.32473.999.3"), 0) << "the empty table";
    EXPECT_EQ(ValueOf(walk.out, "1.3.6.1.4.1.32473.999.4.3.0"), "IpAddress: 192.0.2.10");
    EXPECT_EQ(ValueOf(walk.out, "1.3.6.1.4.1.32473.999.4.7.0"), "OID: .1.3.6.1.4.1.32473.999");
    // The walk runs over v1, which cannot carry Counter64, so that instance is skipped; a v2c get
    // returns it as the largest 64-bit value.
    EXPECT_EQ(ValueOf(walk.out, "1.3.6.1.4.1.32473.999.4.5.0"), "") << "version 1 carries no Counter64";
    ToolResult c64 = Get(*sim, {"1.3.6.1.4.1.32473.999.4.5.0"});
    EXPECT_EQ(ValueOf(c64.out, "1.3.6.1.4.1.32473.999.4.5.0"), "Counter64: 18446744073709551615");

    // Writable scalars of each type take their values.
    ASSERT_EQ(Set(*sim, {"1.3.6.1.4.1.32473.999.4.3.0", "a", "10.1.2.3", "1.3.6.1.4.1.32473.999.4.7.0", "o",
                         "1.3.6.1.2.1", "1.3.6.1.4.1.32473.999.4.8.0", "u", "4000000000", kTestInteger, "i",
                         "-100"})
                  .exitCode,
              0);
    ToolResult after = Get(*sim, {"1.3.6.1.4.1.32473.999.4.3.0", "1.3.6.1.4.1.32473.999.4.7.0",
                                  "1.3.6.1.4.1.32473.999.4.8.0", kTestInteger});
    EXPECT_EQ(ValueOf(after.out, "1.3.6.1.4.1.32473.999.4.3.0"), "IpAddress: 10.1.2.3");
    EXPECT_EQ(ValueOf(after.out, "1.3.6.1.4.1.32473.999.4.7.0"), "OID: .1.3.6.1.2.1");
    EXPECT_EQ(ValueOf(after.out, "1.3.6.1.4.1.32473.999.4.8.0"), "Gauge32: 4000000000");
    EXPECT_EQ(ValueOf(after.out, kTestInteger), "INTEGER: -100");
}

TEST_F(SimAgentTest, BulkWalkSeesWhatWalkSees) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    for (const QString& root :
         {QString("1.3.6.1.2.1.2"), QString("1.3.6.1.2.1.17.7.1.4"), QString("1.3.6.1.4.1.32473.999")}) {
        ToolResult walk = Tool("snmpwalk", V2(*sim) + QStringList{root});
        ToolResult bulk = Tool("snmpbulkwalk", V2(*sim) + QStringList{root});
        ASSERT_EQ(bulk.exitCode, 0) << bulk.all().toStdString();
        // Counters move between the two walks; compare the names.
        auto names = [](const QString& out) {
            QStringList n;
            for (const QString& line : out.split('\n'))
                n << line.section(' ', 0, 0);
            return n;
        };
        EXPECT_EQ(names(bulk.out), names(walk.out)) << root.toStdString();
        // More than ten lines rules out two empty walks matching each other.
        EXPECT_GT(walk.out.count('\n'), 10) << root.toStdString();
    }
}

TEST_F(SimAgentTest, WalksTenThousandForwardingEntries) {
    auto sim = Start(WithArgs({"--fdb-rows", "10000"}));
    ASSERT_TRUE(sim->Ok());
    // A v1 walk, so each of the 10000 rows takes its own get-next round trip.
    ToolResult walk = Tool("snmpwalk", V1(*sim) + QStringList{kTpFdbPort});
    ASSERT_EQ(walk.exitCode, 0) << walk.err.toStdString();
    EXPECT_EQ(CountLines(walk.out, kTpFdbPort), 10000);
    // Last row: MAC 02:5b:00:00:27:10 (10000 = 0x2710).
    EXPECT_FALSE(ValueOf(walk.out, kTpFdbPort + ".1.2.91.0.0.39.16").isEmpty());
    // The dynamic-entry count of filtering database 1 must match the number of generated rows.
    ToolResult count = Get(*sim, {"1.3.6.1.2.1.17.7.1.2.1.1.2.1"});
    EXPECT_EQ(ValueOf(count.out, "1.3.6.1.2.1.17.7.1.2.1.1.2.1"), "Counter32: 10000");
}

// ------------------------------------------------------------- behaviour --

TEST_F(SimAgentTest, DisabledPortGoesDarkAndDown) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    auto led = [&](int port, int medium = 1) {
        // State and colour bytes of the port's LED as 4 hex digits.
        QString v = ValueOf(Get(*sim, {kLedStatus}).out, kLedStatus);
        v.remove("Hex-STRING:").remove(' ').remove('\n');
        int at = port < 9 ? 5 + 2 * (port - 1) : 21 + 4 * (port - 9) + (medium == 1 ? 0 : 2);
        return v.mid(2 * at, 4);
    };
    // Port 1 links at 1 Gbit/s, port 3 at 100 Mbit/s, port 4 has no link;
    // combo port 10 links on its fibre side.
    EXPECT_TRUE(led(1) == "0203" || led(1) == "8203") << led(1).toStdString();
    EXPECT_TRUE(led(3) == "0201" || led(3) == "8201") << led(3).toStdString();
    EXPECT_EQ(led(4), "0101");
    EXPECT_EQ(led(10, 1), "0101");
    EXPECT_TRUE(led(10, 2).endsWith("03")) << led(10, 2).toStdString();

    // Writing 2 to the vendor admin column of port 1 must turn its LED to no-link and take both
    // ifOperStatus and ifAdminStatus to down (2).
    ASSERT_EQ(Set(*sim, {kPortAdmin + ".1.1", "i", "2"}).exitCode, 0);
    EXPECT_EQ(led(1), "0101");
    ToolResult down = Get(*sim, {kIfOperStatus + ".1", "1.3.6.1.2.1.2.2.1.7.1"});
    EXPECT_EQ(ValueOf(down.out, kIfOperStatus + ".1"), "INTEGER: 2");
    EXPECT_EQ(ValueOf(down.out, "1.3.6.1.2.1.2.2.1.7.1"), "INTEGER: 2") << "ifAdminStatus follows";

    // ifAdminStatus up enables the port again.
    ASSERT_EQ(Set(*sim, {"1.3.6.1.2.1.2.2.1.7.1", "i", "1"}).exitCode, 0);
    EXPECT_NE(led(1), "0101");
    ToolResult up = Get(*sim, {kIfOperStatus + ".1", kPortAdmin + ".1.1"});
    EXPECT_EQ(ValueOf(up.out, kIfOperStatus + ".1"), "INTEGER: 1");
    EXPECT_EQ(ValueOf(up.out, kPortAdmin + ".1.1"), "INTEGER: 3");

    // Forcing port 1 to 100 Mbit/s turns its LED orange.
    ASSERT_EQ(Set(*sim, {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.5.1.1", "i", "6"}).exitCode, 0);
    EXPECT_TRUE(led(1).endsWith("01")) << led(1).toStdString();
    EXPECT_EQ(ValueOf(Get(*sim, {"1.3.6.1.2.1.2.2.1.5.1"}).out, "1.3.6.1.2.1.2.2.1.5.1"),
              "Gauge32: 100000000");
}

TEST_F(SimAgentTest, UpTimeAndCountersOfLinkedPortsAdvance) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    // Takes the first run of digits after the first colon. For "Timeticks: (1234) 0:00:12.34" that
    // is 1234, the tick count, not the formatted time.
    auto number = [](const QString& value) {
        static const QRegularExpression digits("(\\d+)");
        auto m = digits.match(value.mid(value.indexOf(':')));
        return m.hasMatch() ? m.captured(1).toULongLong() : 0ULL;
    };
    const QStringList oids = {kSysUpTime, kIfHCInOctets + ".1", kIfHCInOctets + ".4"};
    ToolResult first = Get(*sim, oids);
    // 1200 ms gives sysUpTime, in hundredths of a second, and a linked port's octet counter time
    // to move.
    QThread::msleep(1200);
    ToolResult second = Get(*sim, oids);
    EXPECT_GT(number(ValueOf(second.out, kSysUpTime)), number(ValueOf(first.out, kSysUpTime)));
    EXPECT_GT(number(ValueOf(second.out, kIfHCInOctets + ".1")),
              number(ValueOf(first.out, kIfHCInOctets + ".1")))
        << "port 1 has a link";
    EXPECT_EQ(ValueOf(second.out, kIfHCInOctets + ".4"), ValueOf(first.out, kIfHCInOctets + ".4"))
        << "port 4 has none";
}

TEST_F(SimAgentTest, CountersDeclaredToGrowAdvanceAndWrapAt32Bits) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    const QString growing = "1.3.6.1.4.1.32473.999.4.11.0";
    auto number = [](const QString& value) {
        // Takes the trailing digits of the value, which is the counter itself.
        static const QRegularExpression digits("(\\d+)\\s*$");
        auto m = digits.match(value);
        return m.hasMatch() ? m.captured(1).toULongLong() : 0ULL;
    };
    const quint64 first = number(ValueOf(Get(*sim, {growing}).out, growing));
    QThread::msleep(1200);
    const quint64 second = number(ValueOf(Get(*sim, {growing}).out, growing));
    // 1000 a second from 4294967000: the second read has wrapped past 2^32.
    const quint64 advanced = (second + (quint64(1) << 32) - first) & 0xFFFFFFFFull;
    EXPECT_GE(advanced, 1000u) << first << " -> " << second;
    EXPECT_LT(advanced, 60000u) << first << " -> " << second;
    // A second value below the start value can only come from a wrap.
    EXPECT_LT(second, 4294967000u) << "wrapped";
}

// ------------------------------------------------------------- bad input --

TEST_F(SimAgentTest, HostilePacketsDoNotStopIt) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    QUdpSocket socket;
    ASSERT_TRUE(socket.bind(QHostAddress::LocalHost, 0));
    // A valid v1 get of sysName.0 with the community "fennel", then cut and
    // bent copies of it, then random bytes.
    const QByteArray good = QByteArray::fromHex(
        "3026020100040666656e6e656ca019020101020100020100300e300c06082b060102010105000500");
    QList<QByteArray> packets;
    // Prefixes of the valid request at every third length from 1 byte, each one cut short inside a
    // different field.
    for (int cut = 1; cut < good.size(); cut += 3)
        packets << good.left(cut);
    packets << QByteArray::fromHex("30ffffffff") << QByteArray::fromHex("3084ffffffff020100")
            << QByteArray::fromHex("30030201") << QByteArray(1, '\0') << QByteArray(1400, '\x30');
    QByteArray bent = good;
    bent[1] = char(0x7f); // length beyond the datagram
    packets << bent;
    bent = good;
    bent[bent.indexOf(QByteArray::fromHex("06082b")) + 1] = char(0x40); // OID length past its varbind
    packets << bent;
    auto* rng = QRandomGenerator::global();
    // 300 random datagrams of 1–199 bytes. Every third from the second on starts with a sequence
    // tag, and every third from the third on gets a v3-looking header prepended, so the parser
    // goes deeper than its first byte.
    for (int i = 0; i < 300; ++i) {
        QByteArray junk(int(rng->bounded(1, 200)), '\0');
        for (auto& c : junk)
            c = char(rng->bounded(256));
        if (i % 3 == 1)
            junk[0] = char(0x30); // looks like a sequence
        else if (i % 3 == 2)
            junk.prepend(QByteArray::fromHex("308190020103")); // looks like a version 3 message
        packets << junk;
    }
    for (const QByteArray& p : packets)
        socket.writeDatagram(p, QHostAddress::LocalHost, sim->port());
    // The agent must still answer a normal get after all of these; on failure, its log is printed
    // with the tool output.
    ToolResult after = Get(*sim, {kSysName});
    EXPECT_EQ(ValueOf(after.out, kSysName), "STRING: \"QRX-5112\"")
        << after.all().toStdString() << sim->Log().toStdString();
}

// Runs the simulator expecting it to refuse to start.
struct Refusal {
    // listening is true when the process was still running after the wait, or printed that it was
    // listening.
    int exitCode = 0;
    QString stderrText;
    bool listening = false;
};

// Waits up to 15 s for the process to exit. A process still running then counts as listening and
// is killed. Without QRX_SIM_PATH nothing is run and the defaults are returned, so exitCode stays
// 0 and the refusal checks fail.
Refusal RunRefusing(const QStringList& args) {
    Refusal r;
#ifdef QRX_SIM_PATH
    QProcess p;
    p.start(QStringLiteral(QRX_SIM_PATH), args);
    if (!p.waitForFinished(15000)) {
        r.listening = true;
        p.kill();
        p.waitForFinished(3000);
    }
    r.exitCode = p.exitCode();
    r.stderrText = QString::fromLocal8Bit(p.readAllStandardError());
    // A process that exited but had already printed "listening on" counts as listening too.
    r.listening = r.listening || p.readAllStandardOutput().contains("listening on");
#else
    Q_UNUSED(args);
#endif
    return r;
}

// A copy of the shipped data directory for one test to spoil.
class DataCopy {
public:
    // Copies only the top-level files of the shipped data directory into a temporary directory,
    // which is removed when the object goes out of scope.
    DataCopy() {
        QDir src(QStringLiteral(QRX_SIM_DATA_DIR));
        for (const QString& f : src.entryList(QDir::Files))
            QFile::copy(src.filePath(f), m_dir.filePath(f));
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    void Append(const QString& name, const QByteArray& text) {
        QFile f(file(name));
        // This ASSERT returns from Append only; the calling test goes on, and the data stays
        // unspoilt.
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(text);
    }
    int LineCount(const QString& name) const {
        QFile f(file(name));
        // Counts newlines, so for a file that ends with one, LineCount + 1 is the number of the
        // appended line. An unreadable file counts as 0.
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }

private:
    QTemporaryDir m_dir;
};

TEST_F(SimAgentTest, MalformedDataNamesFileAndLineAndStopsTheStart) {
    struct Case {
        const char* label;
        const char* file;
        QByteArray line;
        const char* reason;
    };
    const Case cases[] = {
        {"no separators", "system.snmprec", "1.3.6.1.2.1.1.4.0 4 someone\n", "expected OID|TAG|VALUE"},
        {"unknown type tag", "system.snmprec", "1.3.6.1.2.1.1.4.0|99|x\n", "unknown type tag"},
        {"bad number", "testsubtree.snmprec", "1.3.6.1.4.1.32473.999.4.1.0|2|forty\n",
         "not a 32-bit integer"},
        {"bad hex", "testsubtree.snmprec", "1.3.6.1.4.1.32473.999.4.4.0|4x|0g\n", "bad hex"},
        {"type differs from the schema", "system.snmprec", "1.3.6.1.2.1.1.4.0|2|5\n", "does not match"},
        {"no object for the OID", "system.snmprec", "1.3.6.1.2.1.1.42.0|2|5\n", "no object"},
        {"index out of range", "qbridge.snmprec", "1.3.6.1.2.1.17.7.1.4.3.1.1.5000|4|big\n",
         "no valid index"},
        {"value outside the limits", "stp.snmprec", "1.3.6.1.4.1.32473.12.15.1.2.0|2|7\n", "limits"},
        {"unknown schema keyword", "stp.schema", "scaler x 1.3.6.1.4.1.32473.12.15.1.3 integer ro\n",
         "unknown keyword"},
        {"unknown schema type", "stp.schema", "scalar x 1.3.6.1.4.1.32473.12.15.1.3 int32 ro\n",
         "unknown type"},
        {"object outside the file's roots", "stp.schema", "scalar x 1.3.6.1.4.1.32473.12.16.1 integer ro\n",
         "under no root"},
        {"bad range", "stp.schema", "scalar x 1.3.6.1.4.1.32473.12.15.1.3 integer ro range=9..1\n",
         "bad range"},
        {"growth on a non-counter", "stp.schema", "scalar x 1.3.6.1.4.1.32473.12.15.1.3 integer ro grow=5\n",
         "grow is for counter"},
    };
    // Each case spoils a fresh copy, so each run has exactly one bad line.
    for (const Case& c : cases) {
        DataCopy data;
        const int line = data.LineCount(c.file) + 1;
        data.Append(c.file, c.line);
        const QString listen = QString("udp:127.0.0.1:%1").arg(FreeUdpPort());
        Refusal r = RunRefusing({"--listen", listen, "--data", data.path()});
        EXPECT_FALSE(r.listening) << c.label;
        EXPECT_NE(r.exitCode, 0) << c.label;
        const QString where = QString("%1:%2:").arg(data.file(c.file)).arg(line);
        EXPECT_TRUE(r.stderrText.contains(where)) << c.label << ": " << r.stderrText.toStdString();
        EXPECT_TRUE(r.stderrText.contains(c.reason)) << c.label << ": " << r.stderrText.toStdString();
    }
}

// This machine's own interface addresses are the ones a listener could be
// reached on from outside.
QStringList OwnNonLoopbackAddresses(QAbstractSocket::NetworkLayerProtocol protocol) {
    // Skips interfaces that are down or loopback, and addresses that are loopback or link-local.
    QStringList found;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || (i.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == protocol && !e.ip().isLoopback() && !e.ip().isLinkLocal())
                found << e.ip().toString();
    }
    return found;
}

TEST_F(SimAgentTest, ListensOnLoopbackAddressesOnly) {
    struct Case {
        QString label;
        QString listen;
    };
    // Wildcards, a private address and the IPv4-mapped loopback must all be refused; every address
    // of this machine's own interfaces is added below.
    std::vector<Case> refused = {
        {"wildcard IPv4", "udp:0.0.0.0:%1"},
        {"wildcard IPv6", "udp6:[::]:%1"},
        {"private IPv4", "udp:10.1.2.3:%1"},
        {"IPv4-mapped loopback", "udp6:[::ffff:127.0.0.1]:%1"},
    };
    for (const QString& a : OwnNonLoopbackAddresses(QAbstractSocket::IPv4Protocol))
        refused.push_back({"this machine's " + a, "udp:" + a + ":%1"});
    for (const QString& a : OwnNonLoopbackAddresses(QAbstractSocket::IPv6Protocol))
        refused.push_back({"this machine's " + a, "udp6:[" + a + "]:%1"});
    for (const Case& c : refused) {
        // Each run gets a fresh free port, filled in for %1.
        const QString listen = c.listen.arg(FreeUdpPort());
        Refusal r = RunRefusing({"--listen", listen});
        EXPECT_FALSE(r.listening) << c.label.toStdString();
        EXPECT_NE(r.exitCode, 0) << c.label.toStdString();
        EXPECT_TRUE(r.stderrText.contains("refusing to listen on \"" + listen +
                                          "\": the simulator listens on loopback addresses only "
                                          "(127.0.0.0/8, ::1)"))
            << c.label.toStdString() << ": " << r.stderrText.toStdString();
    }

    // Any address of 127.0.0.0/8 will do.
    const uint16_t port = FreeUdpPort();
    auto sim = Start(WithArgs({"--listen", QString("udp:127.0.0.2:%1").arg(port)}));
    ASSERT_TRUE(sim->Ok());
    const QString target = QString("127.0.0.2:%1").arg(port);
    ToolResult r = Tool("snmpget", {"-v2c", "-c", "fennel", "-t", "2", "-r", "1", target, kSysName});
    EXPECT_EQ(ValueOf(r.out, kSysName), "STRING: \"QRX-5112\"") << r.all().toStdString();
}

// The access lines cannot limit SNMPv3 users by source, and a community in a
// --config file may come without one: every request from a source outside
// loopback is refused whatever the lines allow. Sent from this machine's own
// interface address to the loopback listener (the packets stay on loopback).
TEST_F(SimAgentTest, RequestsFromANonLoopbackSourceAreRefused) {
    const QStringList own = OwnNonLoopbackAddresses(QAbstractSocket::IPv4Protocol);
    if (own.isEmpty())
        GTEST_SKIP() << "this machine has no IPv4 address besides loopback";
    // "rocommunity public" adds a community with no source limit.
    auto sim = Start(WithConfig(kAccess + "rocommunity public\n"));
    ASSERT_TRUE(sim->Ok());
    const QString t = sim->Target();
    const QStringList quick = {"-t", "1", "-r", "0"};
    struct Case {
        const char* label;
        QStringList args;
        const char* refusal; // in the tool's output when sent from outside loopback
    };
    const Case cases[] = {
        {"v3 user",
         {"-v3", "-l", "authNoPriv", "-u", "md5only", "-a", "MD5", "-A", "onlyauthpass", t},
         "authorizationError"},
        {"v3 user with privacy",
         {"-v3", "-l", "authPriv", "-u", "shaaes", "-a", "SHA", "-A", "shaauthpass", "-x", "AES", "-X",
          "aesprivpass", t},
         "authorizationError"},
        {"community without a source", {"-v2c", "-c", "public", t}, "Timeout"},
        {"community limited to 127.0.0.1", {"-v1", "-c", "fennel", t}, "Timeout"},
    };
    for (const Case& c : cases) {
        // The same request from loopback proves the credentials are valid, so the refusal below
        // can only come from the source address.
        ToolResult local = Tool("snmpget", quick + c.args + QStringList{kSysName});
        EXPECT_EQ(ValueOf(local.out, kSysName), "STRING: \"QRX-5112\"")
            << c.label << " from loopback: " << local.all().toStdString();
        // --clientaddr binds the tool's socket to this machine's own address, so the simulator
        // sees a non-loopback source, while the packets still go to the loopback listener.
        ToolResult outside = Tool("snmpget", QStringList{"--clientaddr=" + own.front()} + quick + c.args +
                                                 QStringList{kSysName});
        EXPECT_NE(outside.exitCode, 0) << c.label;
        EXPECT_TRUE(ValueOf(outside.out, kSysName).isEmpty()) << c.label << ": " << outside.out.toStdString();
        EXPECT_TRUE(outside.all().contains(c.refusal)) << c.label << ": " << outside.all().toStdString();
    }
    // A write is refused the same way.
    ToolResult w = Tool("snmpset", QStringList{"--clientaddr=" + own.front()} + quick +
                                       QStringList{"-v3", "-l", "authPriv", "-u", "shaaes", "-a", "SHA", "-A",
                                                   "shaauthpass", "-x", "AES", "-X", "aesprivpass", t,
                                                   kSysName, "s", "from-outside"});
    EXPECT_NE(w.exitCode, 0) << w.all().toStdString();
    // The refused write must have left sysName unchanged.
    EXPECT_EQ(ValueOf(Get(*sim, {kSysName}).out, kSysName), "STRING: \"QRX-5112\"");
}

TEST_F(SimAgentTest, BadCommandLinesAndAccessFilesAreRefused) {
    QTemporaryDir dir;
    QFile access(dir.filePath("access.conf"));
    ASSERT_TRUE(access.open(QIODevice::WriteOnly));
    access.write("rocommunity fennel 127.0.0.1\ncom2sec any default public\n");
    access.close();
    struct Case {
        const char* label;
        QStringList args;
        const char* reason;
    };
    // Each case must exit without listening and name its reason: TCP, a missing port or a host
    // name in --listen, an unknown option, a non-numeric row count, a missing data directory, or a
    // bad token in a --config file.
    const Case cases[] = {
        {"TCP", {"--listen", "tcp:127.0.0.1:16161"}, "bad listen address"},
        {"no port", {"--listen", "udp:127.0.0.1"}, "bad listen address"},
        {"host name", {"--listen", "udp:localhost:16161"}, "bad listen address"},
        {"unknown option", {"--verbose"}, "unknown argument"},
        {"bad row count", {"--fdb-rows", "many"}, "expected a number"},
        {"missing data directory", {"--data", dir.filePath("none")}, "no such data directory"},
        {"token outside the access tokens", {"--config", access.fileName()}, "access.conf:2: unknown token"},
    };
    for (const Case& c : cases) {
        Refusal r = RunRefusing(c.args);
        EXPECT_FALSE(r.listening) << c.label;
        EXPECT_NE(r.exitCode, 0) << c.label;
        EXPECT_TRUE(r.stderrText.contains(c.reason)) << c.label << ": " << r.stderrText.toStdString();
    }
}

} // namespace
