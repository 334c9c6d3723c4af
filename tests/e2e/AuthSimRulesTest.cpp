// The simulator's rules for authentication servers, trusted hosts, log
// servers and ping tests that the screens never put to the test (they
// refuse first), driven with net-snmp's snmpset: each refusal with its
// error and nothing changed.
#include "tests/support/SimFixture.h"

#include <gtest/gtest.h>

namespace {

// The same length-prefixed index as in the screen tests: the length, then each character code.
QString nameIndex(const QString& name) {
    QStringList parts{QString::number(name.size())};
    for (QChar c : name)
        parts << QString::number(c.unicode());
    return parts.join('.');
}

const QString kGroupStatus = "1.3.6.1.4.1.32473.12.5.9.1.18.";
const QString kGroupIp = "1.3.6.1.4.1.32473.12.5.9.1.";
const QString kServerStatus = "1.3.6.1.4.1.32473.12.5.10.1.7.";
const QString kControl = "1.3.6.1.4.1.32473.12.5.12.1.4.";

class AuthSimRulesTest : public SimFixture {
protected:
    // snmpset with the write community; the tool's output (errors included).
    ToolResult set(const QStringList& varbinds) const {
        // Runs snmpset with the write community against the simulator. The result keeps error
        // output as well, which the tests search for error names.
        return RunNetSnmpTool("snmpset", QStringList{"-v2c", "-c", "harbour", sim->Target()} + varbinds);
    }
    QString agent(const QString& oid) const {
        const QString out = AgentValue(oid);
        // Unlike the screen tests, quotes are not removed, so only numeric and address values are
        // compared here.
        return out.startsWith("No Such") ? "none" : out.trimmed();
    }
};

TEST_F(AuthSimRulesTest, BuiltInGroupsAndDefaultListsStay) {
    struct Case {
        QString status;
    };
    // The two built-in groups and the two "default" rows of other tables refuse destroy (6) with
    // inconsistentValue and still read 1 (active).
    const Case kCases[] = {
        {kGroupStatus + nameIndex("radius")},
        {kGroupStatus + nameIndex("tacacs")},
        {"1.3.6.1.4.1.32473.12.5.3.1.10." + nameIndex("default")},
        {"1.3.6.1.4.1.32473.12.5.4.1.10." + nameIndex("default")},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.status.toStdString());
        const ToolResult r = set({c.status, "i", "6"});
        EXPECT_TRUE(r.all().contains("inconsistentValue")) << r.all().toStdString();
        EXPECT_EQ(agent(c.status), "1");
    }
    // "ops" is not built in, so the same destroy succeeds and the row is gone.
    const ToolResult ops = set({kGroupStatus + nameIndex("ops"), "i", "6"});
    EXPECT_EQ(ops.exitCode, 0) << ops.all().toStdString();
    EXPECT_EQ(agent(kGroupStatus + nameIndex("ops")), "none");
}

// A group holds 8 servers: the ninth is refused with resourceUnavailable
// and the group stays as it was. The membership table keeps no rows.
TEST_F(AuthSimRulesTest, FullGroupRefusesAnotherServer) {
    // Six new servers (protocol 1) join "ops" beside its two seeded members, making eight. Column
    // 16, the eighth slot, then holds the last one added, 10.1.1.6.
    for (int k = 1; k <= 6; ++k) { // "ops" holds two already
        const QString ip = QString("10.1.1.%1").arg(k);
        ASSERT_EQ(set({kServerStatus + ip + ".1", "i", "4"}).exitCode, 0);
        const ToolResult add = set({kControl + nameIndex("ops") + '.' + ip + ".1", "i", "1"});
        ASSERT_EQ(add.exitCode, 0) << add.all().toStdString();
    }
    EXPECT_EQ(agent(kGroupIp + "16." + nameIndex("ops")), "10.1.1.6");
    // The seventh new server exists in the server table, but the full group refuses it with
    // resourceUnavailable, so column 16 keeps 10.1.1.6.
    ASSERT_EQ(set({kServerStatus + "10.1.1.7.1", "i", "4"}).exitCode, 0);
    const ToolResult full = set({kControl + nameIndex("ops") + ".10.1.1.7.1", "i", "1"});
    EXPECT_TRUE(full.all().contains("resourceUnavailable")) << full.all().toStdString();
    EXPECT_EQ(agent(kGroupIp + "16." + nameIndex("ops")), "10.1.1.6");
    // A walk of the control table shows no INTEGER values, which confirms the membership table
    // keeps no rows after the instructions.
    const ToolResult walk = RunNetSnmpTool("snmpwalk", {"-v2c", "-c", "fennel", sim->Target(), kControl});
    EXPECT_FALSE(walk.out.contains("INTEGER")) << walk.all().toStdString();
}

TEST_F(AuthSimRulesTest, RangesAndDeleteAll) {
    struct Case {
        QString oid;
        const char* type;
        const char* value;
        const char* error;
    };
    // 5000 and 0 are refused while 6000 is stored. The unsigned value 16 is refused while 15 is
    // stored.
    const Case kCases[] = {
        {"1.3.6.1.4.1.32473.12.12.2.1.5.1", "i", "5000", "wrongValue"},
        {"1.3.6.1.4.1.32473.12.12.2.1.5.1", "i", "0", "wrongValue"},
        {"1.3.6.1.4.1.32473.12.12.2.1.5.1", "i", "6000", nullptr},
        {"1.3.6.1.2.1.80.1.2.1.7." + nameIndex("1") + '.' + nameIndex("gateway"), "u", "16", "wrongValue"},
        {"1.3.6.1.2.1.80.1.2.1.7." + nameIndex("1") + '.' + nameIndex("gateway"), "u", "15", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.oid.toStdString() + "=" + c.value);
        const ToolResult r = set({c.oid, c.type, c.value});
        // A null error means the set is accepted, so the agent then reads back the exact value
        // sent.
        if (c.error)
            EXPECT_TRUE(r.all().contains(c.error)) << r.all().toStdString();
        else
            EXPECT_EQ(agent(c.oid), c.value);
    }
    const QString host = "1.3.6.1.4.1.32473.12.1.2.10.1.1.2.1";
    ASSERT_EQ(agent(host), "10.90.90.0");
    // Writing 2 to this scalar removes the seeded host row, and the scalar reads back 1
    // afterwards.
    ASSERT_EQ(set({"1.3.6.1.4.1.32473.12.1.2.10.2.0", "i", "2"}).exitCode, 0);
    EXPECT_EQ(agent(host), "none");
    EXPECT_EQ(agent("1.3.6.1.4.1.32473.12.1.2.10.2.0"), "1");
}

} // namespace
