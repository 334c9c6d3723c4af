// The simulator's trunk, mirror, RSPAN and aggregation-port rules through
// net-snmp's tools: what a group, the mirror and a session may hold, the
// error each refusal carries, and that a refused request changes nothing.
#include "tests/support/SimToolFixture.h"

#include <gtest/gtest.h>

namespace {

// Table prefixes end in '.' so that column and index can be appended, e.g. kTrunk + "7.2". The
// count names end in ".0" and are read as they stand.
const QString kTrunk = "1.3.6.1.4.1.32473.11.102.1.1.2.9.3.1.";
const QString kTrunkCount = "1.3.6.1.4.1.32473.11.102.1.1.2.9.2.0";
const QString kMirror = "1.3.6.1.4.1.32473.11.102.1.1.2.10.";
const QString kRspan = "1.3.6.1.4.1.32473.12.68.3.1.1.";
const QString kRspanCount = "1.3.6.1.4.1.32473.12.68.2.2.0";
const QString kVlanStatus = "1.3.6.1.2.1.17.7.1.4.3.1.5.";
const QString kAggPort = "1.2.840.802.10006.300.43.1.2.1.1.";

// Every request goes through net-snmp's command-line tools against the simulator. A refusal is
// found by searching the tool's combined output for the error name.
class TrunkMirrorAgentTest : public SimToolFixture {
protected:
    // Group `index` made in one request: master, members, type, createAndGo.
    ToolResult createGroup(int index, int master, const QString& members, int type = 2) const {
        const QString i = QString::number(index);
        return set({kTrunk + "3." + i, "i", QString::number(master), kTrunk + "4." + i, "x", members,
                    kTrunk + "6." + i, "i", QString::number(type), kTrunk + "7." + i, "i", "4"});
    }
    // Hex values come back with spaces between octets. Removing them lets a whole value be
    // compared as one string such as "C0000000".
    QString hex(const QString& oid) const { return agent(oid).remove(' '); }
};

TEST_F(TrunkMirrorAgentTest, ServesTheLacpTrunkOfAggregatorOne) {
    // The starting state is group 1 with master 1, state 1 and type 3, and it is the only group,
    // so the count is 1.
    EXPECT_EQ(agent(kTrunk + "3.1"), "1");
    EXPECT_EQ(hex(kTrunk + "4.1"), "C0000000");
    EXPECT_EQ(agent(kTrunk + "5.1"), "1");
    EXPECT_EQ(agent(kTrunk + "6.1"), "3");
    EXPECT_EQ(agent(kTrunk + "7.1"), "1");
    EXPECT_EQ(agent(kTrunkCount), "1");
    // The aggregator and its ports tell the same story.
    EXPECT_EQ(hex("1.2.840.802.10006.300.43.1.1.2.1.1.1"), "C0000000");
    for (const QString port : {"1", "2"}) {
        EXPECT_EQ(agent(kAggPort + "13." + port), "1");
        EXPECT_EQ(hex(kAggPort + "20." + port), "A0");
        EXPECT_EQ(hex(kAggPort + "9." + port), "025A34000000");
    }
}

TEST_F(TrunkMirrorAgentTest, GroupRules) {
    struct Case {
        const char* what;
        int master;
        const char* members;
        const char* refusal; // nullptr: accepted
    };
    const Case cases[] = {
        {"one member", 5, "08000000", "wrongValue"},
        {"nine members", 3, "3fe00000", "wrongValue"},
        {"a port past the last one", 5, "0c080000", "wrongValue"},
        {"master not a member", 7, "0c000000", "inconsistentValue"},
        {"a member of group 1", 5, "48000000", "inconsistentValue"},
        {"the enabled mirror's target", 9, "00c00000", "inconsistentValue"},
        {"two members", 5, "0c000000", nullptr},
        {"eight members", 3, "3fa00000", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case tries the same index 2, so each accepted case must remove its group before
        // the next case runs.
        const ToolResult r = createGroup(2, c.master, c.members);
        if (c.refusal) {
            EXPECT_TRUE(r.all().contains(c.refusal)) << r.all().toStdString();
            // A refused create leaves no row at all, not a half-made one, and the count is
            // unchanged.
            EXPECT_EQ(agent(kTrunk + "7.2"), "none");
            EXPECT_EQ(agent(kTrunkCount), "1");
            continue;
        }
        ASSERT_EQ(r.exitCode, 0) << r.all().toStdString();
        EXPECT_EQ(agent(kTrunk + "7.2"), "1") << "createAndGo makes an enabled group";
        // Column 5 was not in the request, but the agent sets it to the master port.
        EXPECT_EQ(agent(kTrunk + "5.2"), QString::number(c.master)) << "the flooding port is the master";
        EXPECT_EQ(agent(kTrunkCount), "2");
        // Destroying group 2 (6) returns the count to 1, which the next case's checks rely on.
        ASSERT_EQ(set({kTrunk + "7.2", "i", "6"}).exitCode, 0);
        EXPECT_EQ(agent(kTrunkCount), "1");
    }
}

TEST_F(TrunkMirrorAgentTest, ChangesToAGroupKeepTheRules) {
    // Moving group 1's master off its members, or taking a single member.
    const ToolResult master = set({kTrunk + "3.1", "i", "3"});
    EXPECT_TRUE(master.all().contains("inconsistentValue")) << master.all().toStdString();
    const ToolResult single = set({kTrunk + "4.1", "x", "80000000"});
    EXPECT_TRUE(single.all().contains("wrongValue")) << single.all().toStdString();
    EXPECT_EQ(agent(kTrunk + "3.1"), "1");
    EXPECT_EQ(hex(kTrunk + "4.1"), "C0000000");
    // Master and members moved together: accepted, the flooding port follows.
    ASSERT_EQ(set({kTrunk + "3.1", "i", "3", kTrunk + "4.1", "x", "e0000000"}).exitCode, 0);
    EXPECT_EQ(agent(kTrunk + "5.1"), "3");
    // Disabled is notInService; enabling again works.
    ASSERT_EQ(set({kTrunk + "7.1", "i", "2"}).exitCode, 0);
    EXPECT_EQ(agent(kTrunk + "7.1"), "2");
}

TEST_F(TrunkMirrorAgentTest, MirrorRules) {
    // The starting state is target 10 and state 3. Every refusal below must leave these, and
    // column 3's list, unchanged.
    EXPECT_EQ(agent(kMirror + "1.0"), "10");
    EXPECT_EQ(hex(kMirror + "2.0"), "3000000000000000");
    EXPECT_EQ(agent(kMirror + "4.0"), "3");
    struct Case {
        const char* what;
        QStringList varbinds;
        const char* refusal;
    };
    const Case cases[] = {
        {"target an ingress source", {kMirror + "1.0", "i", "3"}, "inconsistentValue"},
        {"target an egress source",
         {kMirror + "1.0", "i", "5", kMirror + "3.0", "x", "0800000000000000"},
         "inconsistentValue"},
        {"target in an enabled trunk", {kMirror + "1.0", "i", "2"}, "inconsistentValue"},
        {"no target while enabled", {kMirror + "1.0", "i", "0"}, "inconsistentValue"},
        {"a source past the last port", {kMirror + "2.0", "x", "3008000000000000"}, "wrongValue"},
        {"a 4-octet source list", {kMirror + "2.0", "x", "30000000"}, "wrongLength"},
        {"target 13", {kMirror + "1.0", "i", "13"}, "wrongValue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolResult r = set(c.varbinds);
        EXPECT_TRUE(r.all().contains(c.refusal)) << r.all().toStdString();
        EXPECT_EQ(agent(kMirror + "1.0"), "10");
        // The egress case changed column 3 and the target in one request; since it was refused,
        // column 3 keeps its old list.
        EXPECT_EQ(hex(kMirror + "3.0"), "2000000000000000");
    }
    // A disabled mirror copies nothing: its target may be anywhere.
    ASSERT_EQ(set({kMirror + "4.0", "i", "2", kMirror + "1.0", "i", "3"}).exitCode, 0);
    EXPECT_EQ(agent(kMirror + "1.0"), "3");
    // Enabling the mirror again with that target is refused.
    const ToolResult enable = set({kMirror + "4.0", "i", "3"});
    EXPECT_TRUE(enable.all().contains("inconsistentValue")) << enable.all().toStdString();
    // Once its trunk is disabled, port 2 may be the target.
    ASSERT_EQ(set({kTrunk + "7.1", "i", "2"}).exitCode, 0);
    // Once trunk 1 is disabled, port 2 may be the target. Moving the target and enabling in one
    // request passes.
    const ToolResult moved = set({kMirror + "1.0", "i", "2", kMirror + "4.0", "i", "3"});
    EXPECT_EQ(moved.exitCode, 0) << moved.all().toStdString();
    EXPECT_EQ(agent(kMirror + "4.0"), "3");
    // ... and the trunk cannot be enabled again around it.
    const ToolResult trunk = set({kTrunk + "7.1", "i", "1"});
    // The enabled mirror now targets port 2, so re-enabling the trunk it belongs to is refused,
    // and the trunk stays at 2.
    EXPECT_TRUE(trunk.all().contains("inconsistentValue")) << trunk.all().toStdString();
    EXPECT_EQ(agent(kTrunk + "7.1"), "2");
}

TEST_F(TrunkMirrorAgentTest, RspanSessionRules) {
    // Session 100 starts with one source list, one redirect list and a count of 1.
    EXPECT_EQ(hex(kRspan + "2.100"), "0400000000000000");
    EXPECT_EQ(hex(kRspan + "4.100"), "0020000000000000");
    EXPECT_EQ(agent(kRspanCount), "1");
    struct Case {
        const char* what;
        QStringList varbinds;
        const char* refusal;
    };
    const Case cases[] = {
        {"a VLAN the switch does not have", {kRspan + "5.300", "i", "4"}, "inconsistentValue"},
        {"a redirect port that is a source",
         {kRspan + "4.100", "x", "0400000000000000"},
         "inconsistentValue"},
        {"a source that is a redirect port",
         {kRspan + "3.100", "x", "0020000000000000"},
         "inconsistentValue"},
        {"a port past the last one", {kRspan + "4.100", "x", "0008000000000000"}, "wrongValue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolResult r = set(c.varbinds);
        EXPECT_TRUE(r.all().contains(c.refusal)) << r.all().toStdString();
        // Refused requests neither create session 300 nor alter session 100's lists.
        EXPECT_EQ(agent(kRspan + "5.300"), "none");
        EXPECT_EQ(hex(kRspan + "3.100"), "0000000000000000");
        EXPECT_EQ(hex(kRspan + "4.100"), "0020000000000000");
    }
    // Sessions on VLAN 1 and on new VLANs 2-7 fill the eight places.
    ASSERT_EQ(set({kRspan + "5.1", "i", "4"}).exitCode, 0);
    for (int vlan = 2; vlan <= 7; ++vlan) {
        const QString v = QString::number(vlan);
        ASSERT_EQ(set({kVlanStatus + v, "i", "4"}).exitCode, 0) << vlan;
        ASSERT_EQ(set({kRspan + "5." + v, "i", "4"}).exitCode, 0) << vlan;
    }
    EXPECT_EQ(agent(kRspanCount), "8");
    ASSERT_EQ(set({kVlanStatus + "8", "i", "4"}).exitCode, 0);
    // VLAN 8 exists, yet a ninth session is refused for lack of room rather than for its VLAN.
    const ToolResult ninth = set({kRspan + "5.8", "i", "4"});
    EXPECT_TRUE(ninth.all().contains("resourceUnavailable")) << ninth.all().toStdString();
    EXPECT_EQ(agent(kRspan + "5.8"), "none");
    // A session goes with its VLAN.
    ASSERT_EQ(set({kVlanStatus + "7", "i", "6"}).exitCode, 0);
    EXPECT_EQ(agent(kRspan + "5.7"), "none");
    EXPECT_EQ(agent(kRspanCount), "7");
}

TEST_F(TrunkMirrorAgentTest, TrunkMembersShareTheirActorKey) {
    // Port 1 is a member of group 1, so changing its key alone is refused and the key stays 1.
    const ToolResult alone = set({kAggPort + "4.1", "i", "5"});
    EXPECT_TRUE(alone.all().contains("inconsistentValue")) << alone.all().toStdString();
    EXPECT_EQ(agent(kAggPort + "4.1"), "1");
    // A port of no group takes any key; its admin state is one octet.
    EXPECT_EQ(set({kAggPort + "4.3", "i", "5", kAggPort + "20.3", "x", "a0"}).exitCode, 0);
    EXPECT_EQ(agent(kAggPort + "4.3"), "5");
    EXPECT_EQ(hex(kAggPort + "20.3"), "A0");
    // The admin state takes exactly one octet; two octets are refused with wrongLength.
    const ToolResult wide = set({kAggPort + "20.3", "x", "a000"});
    EXPECT_TRUE(wide.all().contains("wrongLength")) << wide.all().toStdString();
}

} // namespace
