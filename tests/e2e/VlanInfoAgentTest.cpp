// qrx5112-sim's rules for the tables around the static VLANs, driven with
// net-snmp's tools: each refused request names its error and changes
// nothing (a request with one good and one bad varbind included), and what
// follows a change of the static VLANs or the guest VLAN's delete action.
#include "tests/support/SimToolFixture.h"

#include <gtest/gtest.h>

namespace {

const QString kPvid = "1.3.6.1.2.1.17.7.1.4.5.1.1.";
const QString kGarpJoin = "1.3.6.1.2.1.17.6.1.3.1.1.";
const QString kGroupId = "1.3.6.1.2.1.17.7.1.5.1.1.3.";
const QString kGroupStatus = "1.3.6.1.2.1.17.7.1.5.1.1.4.";
const QString kUnicastPorts = "1.3.6.1.2.1.17.7.1.3.1.1.3.";
const QString kMulticastEgress = "1.3.6.1.2.1.17.7.1.3.2.1.3.";
const QString kMulticastForbidden = "1.3.6.1.2.1.17.7.1.3.2.1.4.";
const QString kForwardAll = "1.3.6.1.2.1.17.7.1.2.4.1.";
const QString kUnregistered = "1.3.6.1.2.1.17.7.1.2.5.1.";
const QString kVlanEgress = "1.3.6.1.2.1.17.7.1.4.3.1.2.";
const QString kVlanStatus = "1.3.6.1.2.1.17.7.1.4.3.1.5.";
const QString kGuestName = "1.3.6.1.4.1.32473.12.30.1.1.0";
const QString kGuestPorts = "1.3.6.1.4.1.32473.12.30.1.2.0";
const QString kGuestDelete = "1.3.6.1.4.1.32473.12.30.1.3.0";

class VlanInfoAgentTest : public SimToolFixture {
protected:
    // Port lists as hex digits without blanks.
    QString get(const QString& oid) const { return agent(oid).remove(' '); }
};

// Every refusal names the rule's error; nothing the request named changes.
TEST_F(VlanInfoAgentTest, RefusalsChangeNothing) {
    struct Case {
        const char* what;
        QStringList triples;
        const char* error;
    };
    const QString multicast = "1.1.0.94.1.1.1.0";
    const Case kCases[] = {
        {"PVID of no VLAN", {kPvid + "3", "u", "5"}, "inconsistentValue"},
        {"PVID past 4094", {kPvid + "3", "u", "5000"}, "wrongValue"},
        {"one good and one bad PVID", {kPvid + "1", "u", "100", kPvid + "2", "u", "7"}, "inconsistentValue"},
        {"GARP join below 10 cs", {kGarpJoin + "1", "i", "9"}, "wrongValue"},
        {"GARP join above 10000 cs", {kGarpJoin + "1", "i", "10001"}, "wrongValue"},
        {"ethernet template of 3 octets",
         {kGroupId + "1.3.8.0.1", "i", "3", kGroupStatus + "1.3.8.0.1", "i", "4"},
         "noCreation"},
        {"snapOther template of 2 octets",
         {kGroupId + "4.2.8.0", "i", "3", kGroupStatus + "4.2.8.0", "i", "4"},
         "noCreation"},
        {"group ID 17", {kGroupId + "1.2.8.1", "i", "17", kGroupStatus + "1.2.8.1", "i", "4"}, "wrongValue"},
        {"unicast entry in no VLAN", {kUnicastPorts + "7.2.0.0.0.0.1.0", "x", "80000000"}, "noCreation"},
        {"unicast to port 13", {kUnicastPorts + "1.2.0.0.0.0.1.0", "x", "00080000"}, "wrongValue"},
        {"multicast entry in no VLAN",
         {kMulticastEgress + "7.1.0.94.1.1.1.0", "x", "80000000"},
         "noCreation"},
        {"multicast static and forbidden port 2",
         {kMulticastEgress + multicast, "x", "c0000000", kMulticastForbidden + multicast, "x", "40000000"},
         "inconsistentValue"},
        {"forward-all static port 13", {kForwardAll + "2.1", "x", "80080000"}, "wrongValue"},
        {"forward-all static port 12, forbidden already",
         {kForwardAll + "2.1", "x", "80100000"},
         "inconsistentValue"},
        {"forward-unregistered static and forbidden port 1",
         {kUnregistered + "2.100", "x", "f0000000", kUnregistered + "3.100", "x", "80000000"},
         "inconsistentValue"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QStringList oids;
        for (int i = 0; i < c.triples.size(); i += 3)
            oids << c.triples[i];
        QStringList before;
        for (const QString& oid : oids)
            before << get(oid);
        const ToolResult r = set(c.triples);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.all().contains(c.error)) << r.all().toStdString();
        QStringList after;
        for (const QString& oid : oids)
            after << get(oid);
        EXPECT_EQ(after, before);
    }
}

// The forwarding rows and the PVIDs follow the static VLANs; "all" is the
// static ports plus the learned ones, less the forbidden.
TEST_F(VlanInfoAgentTest, TablesFollowTheStaticVlans) {
    ASSERT_EQ(set({kPvid + "4", "u", "100"}).exitCode, 0);
    ASSERT_EQ(set({kVlanEgress + "300", "x", "0c000000", kVlanStatus + "300", "i", "4"}).exitCode, 0);
    for (const QString& table : {kForwardAll, kUnregistered})
        for (int column : {1, 2, 3})
            EXPECT_EQ(get(table + QString::number(column) + ".300"), "00000000") << table.toStdString();
    ASSERT_EQ(set({kVlanStatus + "100", "i", "6"}).exitCode, 0);
    EXPECT_EQ(get(kPvid + "4"), "1") << "the port is back in VLAN 1";
    EXPECT_TRUE(get(kForwardAll + "2.100").startsWith("none"));
    EXPECT_TRUE(get(kUnregistered + "2.100").startsWith("none"));

    // VLAN 1 forwards all to port 1 (static) and port 2 (learned).
    ASSERT_EQ(set({kForwardAll + "2.1", "x", "20000000", kForwardAll + "3.1", "x", "40000000"}).exitCode, 0);
    EXPECT_EQ(get(kForwardAll + "1.1"), "20000000") << "static port 3 in, learned port 2 now forbidden";
    ASSERT_EQ(set({kForwardAll + "3.1", "x", "00000000"}).exitCode, 0);
    EXPECT_EQ(get(kForwardAll + "1.1"), "20000000") << "a forbidden port learns anew, not at once";
}

// The delete action clears the guest VLAN and reads back none(1).
TEST_F(VlanInfoAgentTest, GuestVlanDeleteActionResetsItself) {
    ASSERT_EQ(set({kGuestName, "s", "voice", kGuestPorts, "x", "3000000000000000"}).exitCode, 0);
    ASSERT_EQ(set({kGuestDelete, "i", "2"}).exitCode, 0);
    EXPECT_EQ(get(kGuestName), "");
    EXPECT_EQ(get(kGuestPorts), "0000000000000000");
    EXPECT_EQ(get(kGuestDelete), "1");
}

} // namespace
