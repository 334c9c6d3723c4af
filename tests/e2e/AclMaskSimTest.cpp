// The access-list masks as qrx5112-sim serves them, seen with net-snmp's
// tools: the two masks the rules already use, createAndGo with only some
// columns (the switch fills the rest), destroy, the refusals that keep masks
// and rules consistent (nothing of a refused request changes), and "delete
// all masks" with what goes with the masks.
#include "tests/support/SimToolFixture.h"

#include <gtest/gtest.h>

namespace {

const QString kMasks = "1.3.6.1.4.1.32473.12.9.2";
const QString kEther = kMasks + ".1.1";
const QString kIp = kMasks + ".2.1";
const QString kIpv6 = kMasks + ".4.1";
const QString kPkt = kMasks + ".8.1";
const QString kDeleteAll = kMasks + ".5.0";
const QString kUsed = "1.3.6.1.4.1.32473.12.9.1.2.0";
const QString kUnused = "1.3.6.1.4.1.32473.12.9.1.3.0";
const QString kMeters = "1.3.6.1.4.1.32473.12.9.6.1.1";
const QString kMetersInUse = "1.3.6.1.4.1.32473.12.9.6.2.0";
const QString kRuleTimeRanges = "1.3.6.1.4.1.32473.12.50.3.2.1";
const QString kTimeRanges = "1.3.6.1.4.1.32473.12.50.3.1.1";
const QString kCpuEtherMask = "1.3.6.1.4.1.32473.12.9.4.1.1";

// A table cell: column, then the profile ID.
QString cell(const QString& table, int column, int id) {
    return table + '.' + QString::number(column) + '.' + QString::number(id);
}

// Where each mask table keeps its row status, owner, unused entries and name.
struct Columns {
    const QString* table;
    int status, owner, unused, name;
};
const Columns kEtherCols{&kEther, 8, 9, 10, 11};
const Columns kIpCols{&kIp, 19, 20, 22, 23};
const Columns kIpv6Cols{&kIpv6, 7, 8, 9, 10};
const Columns kPktCols{&kPkt, 14, 15, 16, 17};

class AclMaskSimTest : public SimToolFixture {};

// Masks 1 (Ethernet, rules 1/1 and 1/2) and 2 (IP, rule 2/1) are there from
// the start, and their unused entries add up with the switch's totals.
TEST_F(AclMaskSimTest, TheMasksOfTheServedRulesAreThere) {
    EXPECT_EQ(agent(cell(kEther, 11, 1)), "mac-filter");
    EXPECT_EQ(agent(cell(kEther, 8, 1)), "1");
    EXPECT_EQ(agent(cell(kEther, 9, 1)), "2") << "owner acl";
    EXPECT_EQ(agent(cell(kEther, 10, 1)), "126");
    EXPECT_EQ(agent(cell(kIp, 23, 2)), "ip-filter");
    EXPECT_EQ(agent(cell(kIp, 19, 2)), "1");
    EXPECT_EQ(agent(cell(kIp, 20, 2)), "2");
    EXPECT_EQ(agent(cell(kIp, 22, 2)), "127");
    EXPECT_EQ(agent(kUsed), "3") << "128 - 126 + 128 - 127 rules in use";
    EXPECT_EQ(agent(kUnused), "765");
    EXPECT_TRUE(walk(kIpv6.left(kIpv6.size() - 2)).isEmpty());
    EXPECT_TRUE(walk(kPkt.left(kPkt.size() - 2)).isEmpty());
}

// createAndGo with the name and a column or two: the switch fills every
// other column with its default, the owner with acl and the unused entries
// with a whole mask's worth; destroy takes the unused mask away again.
TEST_F(AclMaskSimTest, CreateAndGoWithSomeColumnsFillsTheRest) {
    struct Case {
        const char* label;
        Columns cols;
        QStringList extra;                   // columns written besides name and status
        QString readColumn, readValue;       // a written column read back
        QString defaultColumn, defaultValue; // a column left to its default
    };
    const Case cases[] = {
        {"Ethernet",
         kEtherCols,
         {cell(kEther, 6, 5), "i", "1"},
         cell(kEther, 6, 5),
         "1",
         cell(kEther, 3, 5),
         "1"},
        {"IP",
         kIpCols,
         {cell(kIp, 7, 5), "i", "4", cell(kIp, 10, 5), "i", "2", cell(kIp, 13, 5), "x", "FFFF"},
         cell(kIp, 13, 5),
         "FF FF",
         cell(kIp, 12, 5),
         "00 00"},
        {"IPv6",
         kIpv6Cols,
         {cell(kIpv6, 2, 5), "i", "1"},
         cell(kIpv6, 2, 5),
         "1",
         cell(kIpv6, 5, 5),
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"packet content",
         kPktCols,
         {cell(kPkt, 2, 5), "i", "1", cell(kPkt, 3, 5), "i", "12"},
         cell(kPkt, 3, 5),
         "12",
         cell(kPkt, 6, 5),
         "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Columns& k = c.cols;
        ToolResult r = set(c.extra + QStringList{cell(*k.table, k.name, 5), "s", "new-mask",
                                                 cell(*k.table, k.status, 5), "i", "4"});
        ASSERT_EQ(r.exitCode, 0) << r.all().toStdString();
        EXPECT_EQ(agent(cell(*k.table, k.status, 5)), "1");
        EXPECT_EQ(agent(cell(*k.table, k.name, 5)), "new-mask");
        EXPECT_EQ(agent(c.readColumn), c.readValue);
        EXPECT_EQ(agent(c.defaultColumn), c.defaultValue);
        EXPECT_EQ(agent(cell(*k.table, k.owner, 5)), "2");
        EXPECT_EQ(agent(cell(*k.table, k.unused, 5)), "128");

        r = set({cell(*k.table, k.status, 5), "i", "6"});
        ASSERT_EQ(r.exitCode, 0) << r.all().toStdString();
        EXPECT_EQ(agent(cell(*k.table, k.status, 5)), "none");
        EXPECT_EQ(agent(cell(*k.table, k.name, 5)), "none");
    }
}

// Refused requests name their error and the varbind, and change nothing:
// a mask with rules stays, a profile ID is one mask over the four tables,
// the name is required, the owner is the switch's. A request that also
// carries a good new mask leaves that one out too.
TEST_F(AclMaskSimTest, RefusedRequestsChangeNothing) {
    struct Case {
        const char* label;
        QStringList varbinds;
        const char* error;
        QString failed;
    };
    const Case cases[] = {
        {"destroy an Ethernet mask that has rules",
         {cell(kEther, 8, 1), "i", "6"},
         "inconsistentValue",
         cell(kEther, 8, 1)},
        {"destroy an IP mask that has rules",
         {cell(kIp, 19, 2), "i", "6"},
         "inconsistentValue",
         cell(kIp, 19, 2)},
        {"a profile ID another table holds",
         {cell(kIp, 23, 1), "s", "twin", cell(kIp, 19, 1), "i", "4"},
         "inconsistentValue",
         cell(kIp, 19, 1)},
        {"createAndGo on an existing mask",
         {cell(kEther, 11, 1), "s", "again", cell(kEther, 8, 1), "i", "4"},
         "inconsistentValue",
         cell(kEther, 8, 1)},
        {"createAndGo without the name",
         {cell(kEther, 2, 6), "i", "1", cell(kEther, 8, 6), "i", "4"},
         "inconsistentValue",
         cell(kEther, 8, 6)},
        {"the owner is read-only", {cell(kIp, 20, 2), "i", "3"}, "notWritable", cell(kIp, 20, 2)},
        {"a profile ID beyond 12",
         {cell(kIpv6, 10, 13), "s", "far", cell(kIpv6, 7, 13), "i", "4"},
         "noCreation",
         cell(kIpv6, 10, 13)},
        {"a good new mask with a refused destroy",
         {cell(kPkt, 17, 6), "s", "pkt", cell(kPkt, 14, 6), "i", "4", cell(kEther, 8, 1), "i", "6"},
         "inconsistentValue",
         cell(kEther, 8, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ToolResult r = set(c.varbinds);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.err.contains(c.error)) << r.all().toStdString();
        EXPECT_TRUE(r.err.contains("Failed object: ." + c.failed)) << r.err.toStdString();
    }
    EXPECT_EQ(agent(cell(kEther, 8, 1)), "1");
    EXPECT_EQ(agent(cell(kEther, 11, 1)), "mac-filter");
    EXPECT_EQ(agent(cell(kIp, 19, 2)), "1");
    EXPECT_EQ(agent(cell(kIp, 20, 2)), "2");
    EXPECT_EQ(agent(cell(kIp, 19, 1)), "none");
    EXPECT_EQ(agent(cell(kEther, 8, 6)), "none");
    EXPECT_EQ(agent(cell(kPkt, 14, 6)), "none");
    EXPECT_EQ(agent(kUsed), "3");
}

// "Delete all masks" takes every mask with the rules under them: their
// meters and time ranges go, the counts say every entry is free, the scalar
// reads none again; the CPU filter's masks and the time ranges themselves
// stay. Afterwards any profile ID can be taken by any kind of mask.
TEST_F(AclMaskSimTest, DeleteAllClearsTheMasksAndTheirRules) {
    ASSERT_EQ(set({cell(kIpv6, 10, 3), "s", "v6", cell(kIpv6, 7, 3), "i", "4"}).exitCode, 0);
    ASSERT_FALSE(walk(kMeters).isEmpty());
    ASSERT_FALSE(walk(kRuleTimeRanges).isEmpty());

    ToolResult r = set({kDeleteAll, "i", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.all().toStdString();
    EXPECT_EQ(walk(kMasks), QStringList{kDeleteAll}) << "only the scalar is left under the masks";
    EXPECT_EQ(agent(kDeleteAll), "1");
    EXPECT_TRUE(walk(kMeters).isEmpty());
    EXPECT_TRUE(walk(kRuleTimeRanges).isEmpty());
    EXPECT_EQ(agent(kUsed), "0");
    EXPECT_EQ(agent(kUnused), "768");
    EXPECT_EQ(agent(kMetersInUse), "0");
    EXPECT_EQ(agent(cell(kCpuEtherMask, 8, 1)), "1") << "the CPU filter keeps its masks";
    EXPECT_FALSE(walk(kTimeRanges).isEmpty()) << "the time ranges themselves stay";

    r = set({cell(kIp, 23, 1), "s", "after", cell(kIp, 19, 1), "i", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.all().toStdString();
    EXPECT_EQ(agent(cell(kIp, 19, 1)), "1");
    r = set({cell(kIp, 19, 1), "i", "6"});
    EXPECT_EQ(r.exitCode, 0) << "a new mask has no rules: " << r.all().toStdString();
}

} // namespace
