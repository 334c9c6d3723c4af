// The access-list and CPU filter rules as qrx5112-sim serves them, seen with
// net-snmp's tools: the rules the other served groups refer to, a rule only
// under a mask of its kind and only on what the mask selects (nothing of a
// refused request changes), what the switch copies from the mask, the
// counts and companions that follow a rule, counters that count only while
// enabled, and the masks that cannot go while rules hang on them.
#include "tests/support/SimToolFixture.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kAcl = "1.3.6.1.4.1.32473.12.9";
const QString kEther = kAcl + ".3.1.1";
const QString kIp = kAcl + ".3.2.1";
const QString kIpv6 = kAcl + ".3.4.1";
const QString kPkt = kAcl + ".3.7.1";
const QString kCounters = kAcl + ".3.8.1";
const QString kCpuEther = kAcl + ".5.1.1";
const QString kCpuIp = kAcl + ".5.2.1";
const QString kCpuPkt = kAcl + ".5.3.1";
const QString kCpuIpv6 = kAcl + ".5.4.1";
const QString kIpMask = kAcl + ".2.2.1";
const QString kIpv6Mask = kAcl + ".2.4.1";
const QString kPktMask = kAcl + ".2.8.1";
const QString kEtherMask = kAcl + ".2.1.1";
const QString kCpuIpMask = kAcl + ".4.2.1";
const QString kCpuDeleteAll = kAcl + ".4.5.0";
const QString kDeleteAll = kAcl + ".2.5.0";
const QString kUsed = kAcl + ".1.2.0";
const QString kUnused = kAcl + ".1.3.0";
const QString kMeters = kAcl + ".6.1.1";
const QString kMetersInUse = kAcl + ".6.2.0";
const QString kRuleTimeRanges = "1.3.6.1.4.1.32473.12.50.3.2.1";
const QString kCpuRuleTimeRanges = "1.3.6.1.4.1.32473.12.50.3.3.1";

// A rule's cell: column, profile ID, access ID.
QString cell(const QString& table, int column, int profile, int access) {
    return QStringLiteral("%1.%2.%3.%4").arg(table).arg(column).arg(profile).arg(access);
}
// A mask's cell: column, profile ID.
QString maskCell(const QString& table, int column, int profile) {
    return QStringLiteral("%1.%2.%3").arg(table).arg(column).arg(profile);
}

using AclRuleSimTest = SimToolFixture;

// The rules the served masks, meters and time ranges count on are there,
// with a counter row each.
TEST_F(AclRuleSimTest, TheRulesTheOtherGroupsReferToAreThere) {
    EXPECT_EQ(walk(kEther + ".15"), (QStringList{kEther + ".15.1.1", kEther + ".15.1.2"}));
    EXPECT_EQ(walk(kIp + ".22"), QStringList{kIp + ".22.2.1"});
    EXPECT_TRUE(walk(kIpv6).isEmpty());
    EXPECT_TRUE(walk(kPkt).isEmpty());
    EXPECT_EQ(walk(kCounters + ".3"),
              (QStringList{kCounters + ".3.1.1", kCounters + ".3.1.2", kCounters + ".3.2.1"}));
    EXPECT_EQ(walk(kCpuEther + ".9"), QStringList{kCpuEther + ".9.1.1"});
    EXPECT_EQ(walk(kCpuIp + ".16"), QStringList{kCpuIp + ".16.2.1"});
    EXPECT_EQ(agent(cell(kEther, 14, 1, 1)), "FF 00 00 00 00 00 00 00");
    EXPECT_EQ(agent(cell(kCpuEther, 10, 1, 1)), "FF F0 00 00") << "4-octet CPU port list";
    EXPECT_EQ(agent(kUsed), "3");
}

// A rule needs a mask of its own kind and may only match on what that mask
// selects; the refusal blames the field, and the rule is not there after.
TEST_F(AclRuleSimTest, ARuleThatDoesNotFitItsMaskIsRefused) {
    struct Case {
        const char* label;
        QStringList varbinds; // before the row status createAndGo
        QString status;       // the row status instance
        QString failed;       // the varbind blamed
    };
    const Case cases[] = {
        {"no mask under the profile ID", {}, cell(kIp, 22, 5, 1), cell(kIp, 22, 5, 1)},
        {"an IP rule under an Ethernet mask", {}, cell(kIp, 22, 1, 9), cell(kIp, 22, 1, 9)},
        {"destination MAC on a source-MAC mask",
         {cell(kEther, 5, 1, 9), "x", "001122334455"},
         cell(kEther, 15, 1, 9),
         cell(kEther, 5, 1, 9)},
        {"802.1p the mask leaves out",
         {cell(kEther, 6, 1, 9), "i", "3"},
         cell(kEther, 15, 1, 9),
         cell(kEther, 6, 1, 9)},
        {"destination address on a source-network mask",
         {cell(kIp, 5, 2, 9), "a", "10.1.1.1"},
         cell(kIp, 22, 2, 9),
         cell(kIp, 5, 2, 9)},
        {"UDP on a TCP mask", {cell(kIp, 7, 2, 9), "i", "5"}, cell(kIp, 22, 2, 9), cell(kIp, 7, 2, 9)},
        {"source port on a destination-port mask",
         {cell(kIp, 10, 2, 9), "i", "1024"},
         cell(kIp, 22, 2, 9),
         cell(kIp, 10, 2, 9)},
        {"ICMP type on a TCP mask", {cell(kIp, 8, 2, 9), "i", "8"}, cell(kIp, 22, 2, 9), cell(kIp, 8, 2, 9)},
        {"CPU rule on an Ethernet type under the IP mask",
         {cell(kCpuIp, 13, 2, 9), "i", "17"},
         cell(kCpuIp, 16, 2, 9),
         cell(kCpuIp, 13, 2, 9)},
        {"CPU rule beyond the five profiles", {}, cell(kCpuEther, 9, 150, 1), cell(kCpuEther, 9, 150, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ToolResult r = set(c.varbinds + QStringList{c.status, "i", "4"});
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.err.contains("inconsistentValue") || r.err.contains("noCreation"))
            << r.all().toStdString();
        EXPECT_TRUE(r.err.contains("Failed object: ." + c.failed)) << r.err.toStdString();
        EXPECT_EQ(agent(c.status), "none");
    }
    EXPECT_EQ(agent(kUsed), "3");
    EXPECT_EQ(agent(maskCell(kIpMask, 22, 2)), "127");
}

// What fits is taken, zero values of unselected fields included (they
// match anything); the switch fills in what the mask fixes.
TEST_F(AclRuleSimTest, ARuleThatFitsIsTakenWithWhatTheMaskFixes) {
    // An IPv6 mask on the source address and UDP source port, a
    // packet-content mask on chunks 1 and 3 at offsets 4 and 9.
    ASSERT_EQ(set({maskCell(kIpv6Mask, 4, 3), "i", "3", maskCell(kIpv6Mask, 11, 3), "i", "3",
                   maskCell(kIpv6Mask, 13, 3), "i", "3", maskCell(kIpv6Mask, 10, 3), "s", "v6",
                   maskCell(kIpv6Mask, 7, 3), "i", "4"})
                  .exitCode,
              0);
    ASSERT_EQ(set({maskCell(kPktMask, 2, 4), "i", "1", maskCell(kPktMask, 3, 4), "i", "4",
                   maskCell(kPktMask, 8, 4), "i", "1", maskCell(kPktMask, 9, 4), "i", "9",
                   maskCell(kPktMask, 17, 4), "s", "pkt", maskCell(kPktMask, 14, 4), "i", "4"})
                  .exitCode,
              0);
    struct Case {
        const char* label;
        QStringList varbinds;
        QString readBack, value;
    };
    const Case cases[] = {
        {"IP rule on the source network and TCP destination port",
         {cell(kIp, 4, 2, 7), "a", "10.20.31.0", cell(kIp, 7, 2, 7), "i", "4", cell(kIp, 11, 2, 7), "i",
          "443", cell(kIp, 5, 2, 7), "a", "0.0.0.0", cell(kIp, 21, 2, 7), "x", "0f00000000000000",
          cell(kIp, 22, 2, 7), "i", "4"},
         cell(kIp, 11, 2, 7),
         "443"},
        {"IPv6 rule on the source address and UDP source port",
         {cell(kIpv6, 5, 3, 1), "x", "20010db8000000000000000000000001", cell(kIpv6, 20, 3, 1), "i", "3",
          cell(kIpv6, 21, 3, 1), "i", "53", cell(kIpv6, 12, 3, 1), "i", "4"},
         cell(kIpv6, 21, 3, 1),
         "53"},
        {"packet-content rule on chunk 3, offset copied from the mask",
         {cell(kPkt, 8, 4, 1), "x", "deadbeef", cell(kPkt, 18, 4, 1), "i", "4"},
         cell(kPkt, 7, 4, 1),
         "9"},
        {"CPU IP rule, protocol copied from the mask",
         {cell(kCpuIp, 11, 2, 3), "i", "161", cell(kCpuIp, 17, 2, 3), "x", "fff0000000000000",
          cell(kCpuIp, 16, 2, 3), "i", "4"},
         cell(kCpuIp, 7, 2, 3),
         "4"},
        {"CPU Ethernet rule with nothing but permit and ports",
         {cell(kCpuEther, 8, 1, 2), "i", "1", cell(kCpuEther, 10, 1, 2), "x", "80000000",
          cell(kCpuEther, 9, 1, 2), "i", "4"},
         cell(kCpuEther, 9, 1, 2),
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ToolResult r = set(c.varbinds);
        ASSERT_EQ(r.exitCode, 0) << r.all().toStdString();
        EXPECT_EQ(agent(c.readBack), c.value);
    }
    EXPECT_EQ(agent(cell(kPkt, 3, 4, 1)), "4") << "chunk 1's offset, though the rule leaves chunk 1 out";
    EXPECT_EQ(agent(maskCell(kIpv6Mask, 9, 3)), "127");
    EXPECT_EQ(agent(maskCell(kPktMask, 16, 4)), "127");
    EXPECT_EQ(agent(kUsed), "6") << "three access rules more, CPU rules not counted";
    EXPECT_EQ(agent(kUnused), "762");
}

// A new access rule brings a counter row (counting off); a destroyed one
// takes its counters, meter and time range with it, and the counts follow.
// A CPU rule takes its time range.
TEST_F(AclRuleSimTest, CountsAndCompanionsFollowTheRules) {
    ASSERT_EQ(set({cell(kIp, 4, 2, 2), "a", "10.20.30.0", cell(kIp, 22, 2, 2), "i", "4"}).exitCode, 0);
    EXPECT_EQ(agent(cell(kCounters, 3, 2, 2)), "2");
    EXPECT_EQ(agent(cell(kCounters, 4, 2, 2)), "0");
    EXPECT_EQ(agent(maskCell(kIpMask, 22, 2)), "126");
    EXPECT_EQ(agent(kUsed), "4");

    ASSERT_FALSE(agent(cell(kMeters, 35, 1, 1)) == "none");
    ASSERT_EQ(agent(cell(kRuleTimeRanges, 3, 1, 1)), "weekdays");
    ToolResult r = set({cell(kEther, 15, 1, 1), "i", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.all().toStdString();
    EXPECT_EQ(agent(cell(kEther, 15, 1, 1)), "none");
    EXPECT_EQ(agent(cell(kCounters, 3, 1, 1)), "none");
    EXPECT_EQ(agent(cell(kMeters, 35, 1, 1)), "none");
    EXPECT_EQ(agent(cell(kRuleTimeRanges, 3, 1, 1)), "none");
    EXPECT_EQ(agent(cell(kRuleTimeRanges, 3, 1, 2)), "weekdays") << "the other rule's stays";
    EXPECT_EQ(agent(maskCell(kEtherMask, 10, 1)), "127");
    EXPECT_EQ(agent(kUsed), "3");
    EXPECT_EQ(agent(kUnused), "765");
    EXPECT_EQ(agent(kMetersInUse), "1");

    r = set({cell(kCpuIp, 16, 2, 1), "i", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.all().toStdString();
    EXPECT_EQ(agent(cell(kCpuRuleTimeRanges, 3, 2, 1)), "none");
    EXPECT_EQ(agent(cell(kCpuRuleTimeRanges, 3, 1, 1)), "maintenance");
    EXPECT_EQ(agent(kUsed), "3");
}

// Counting a rule: its counts move only while enabled, Counter64 past 2^32
// (rule 1/1 is served just below it); a counter row without a rule cannot
// be made.
TEST_F(AclRuleSimTest, CountersCountOnlyWhileEnabled) {
    const QString stopped = cell(kCounters, 4, 1, 2);
    const QString counting = cell(kCounters, 4, 1, 1);
    const qulonglong before = agent(stopped).toULongLong();
    QThread::msleep(1100);
    EXPECT_EQ(agent(stopped).toULongLong(), before) << "counting off";
    qulonglong total = 0;
    for (int i = 0; i < 50 && total <= 4294967296ull; ++i, QThread::msleep(100))
        total = agent(counting).toULongLong();
    EXPECT_GT(total, 4294967296ull) << "past 2^32 after a moment's traffic";
    ASSERT_EQ(set({cell(kCounters, 3, 1, 1), "i", "2"}).exitCode, 0);
    total = agent(counting).toULongLong();
    EXPECT_EQ(total, agent(cell(kCounters, 5, 1, 1)).toULongLong() +
                         agent(cell(kCounters, 6, 1, 1)).toULongLong() +
                         agent(cell(kCounters, 7, 1, 1)).toULongLong())
        << "total is green + yellow + red";

    ASSERT_EQ(set({cell(kCounters, 3, 1, 2), "i", "1"}).exitCode, 0);
    QThread::msleep(300);
    EXPECT_GT(agent(stopped).toULongLong(), before);
    ASSERT_EQ(set({cell(kCounters, 3, 1, 2), "i", "2"}).exitCode, 0);
    const qulonglong frozen = agent(stopped).toULongLong();
    QThread::msleep(300);
    EXPECT_EQ(agent(stopped).toULongLong(), frozen);

    const ToolResult r = set({cell(kCounters, 3, 3, 3), "i", "1"});
    EXPECT_TRUE(r.err.contains("noCreation")) << r.all().toStdString();
}

// Masks stay while rules hang on them (the CPU filter's too); "delete all"
// takes masks and rules with everything keyed by the rules, per list.
TEST_F(AclRuleSimTest, DeleteAllTakesTheRulesWithTheMasks) {
    ToolResult r = set({maskCell(kCpuIpMask, 19, 2), "i", "6"});
    EXPECT_TRUE(r.err.contains("inconsistentValue")) << r.all().toStdString();
    EXPECT_EQ(agent(maskCell(kCpuIpMask, 19, 2)), "1");

    r = set({kDeleteAll, "i", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.all().toStdString();
    for (const QString& gone : {kEther, kIp, kCounters, kMeters, kRuleTimeRanges})
        EXPECT_TRUE(walk(gone).isEmpty()) << gone.toStdString();
    EXPECT_FALSE(walk(kCpuEther).isEmpty()) << "the CPU filter keeps its rules";

    r = set({kCpuDeleteAll, "i", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.all().toStdString();
    for (const QString& gone : {kCpuEther, kCpuIp, kCpuPkt, kCpuIpv6, kCpuIpMask, kCpuRuleTimeRanges})
        EXPECT_TRUE(walk(gone).isEmpty()) << gone.toStdString();
    EXPECT_EQ(agent(kCpuDeleteAll), "1");
    EXPECT_EQ(agent(kUnused), "768");
}

} // namespace
