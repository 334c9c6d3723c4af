// The simulator's snooping rules through net-snmp's tools: static groups
// only for multicast group addresses, static and forbidden router ports
// apart, dynamic router ports read-only, "clear" removing a data-driven
// group; a refused request changes nothing.
#include "tests/support/SimToolFixture.h"

#include <gtest/gtest.h>

namespace {

const QString kIgmp = "1.3.6.1.4.1.32473.12.73.3.1";
const QString kMld = "1.3.6.1.4.1.32473.12.73.3.2";
const QString kMldGroup = "255.14.0.0.0.0.0.0.0.0.0.0.0.1.0.";

class SnoopingSimRulesTest : public SimToolFixture {};

TEST_F(SnoopingSimRulesTest, StaticGroupsOnlyForMulticastAddresses) {
    struct Case {
        QString status; // the row status instance
        bool created;
    };
    const Case cases[] = {
        {kIgmp + ".2.1.100.1.239.9.9.9", true},
        {kIgmp + ".2.1.100.1.224.0.0.1", true},
        {kIgmp + ".2.1.100.1.10.9.9.9", false},
        {kIgmp + ".2.1.100.1.240.0.0.1", false},
        {kMld + ".2.1.100.1." + kMldGroup + "99", true},
        {kMld + ".2.1.100.1.254.128.0.0.0.0.0.0.0.0.0.0.0.1.0.99", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        const ToolResult r = set({c.status, "i", "4"});
        if (c.created) {
            EXPECT_EQ(r.exitCode, 0) << r.all().toStdString();
            EXPECT_EQ(agent(c.status), "1");
        } else {
            EXPECT_TRUE(r.all().contains("noCreation")) << r.all().toStdString();
            EXPECT_EQ(agent(c.status), "none");
        }
    }
}

TEST_F(SnoopingSimRulesTest, RouterPortsStaticAndForbiddenApartDynamicReadOnly) {
    for (const QString& base : {kIgmp, kMld}) {
        SCOPED_TRACE(base.toStdString());
        // VLAN 1 has static port 11: forbidding it is refused, nothing changes.
        const ToolResult overlap = set({base + ".4.1.15.1", "x", "00200000"});
        EXPECT_TRUE(overlap.all().contains("inconsistentValue")) << overlap.all().toStdString();
        EXPECT_EQ(agent(base + ".4.1.15.1").remove(' '), "00000000");
        // Both lists in one request, moved apart: accepted together.
        const ToolResult both = set({base + ".4.1.5.1", "x", "00400000", base + ".4.1.15.1", "x", "00200000"});
        EXPECT_EQ(both.exitCode, 0) << both.all().toStdString();
        EXPECT_EQ(agent(base + ".4.1.15.1").remove(' '), "00200000");
        const ToolResult dynamic = set({base + ".4.1.10.1", "x", "80000000"});
        EXPECT_TRUE(dynamic.all().contains("notWritable")) << dynamic.all().toStdString();
    }
}

TEST_F(SnoopingSimRulesTest, ClearRemovesADataDrivenGroup) {
    const QString igmp = kIgmp + ".3.1.100.1.239.1.1.20";
    const QString mld = kMld + ".3.1.100.1." + kMldGroup + "32";
    for (const QString& clear : {igmp, mld}) {
        SCOPED_TRACE(clear.toStdString());
        EXPECT_EQ(agent(clear), "1");
        const ToolResult r = set({clear, "i", "2"});
        EXPECT_EQ(r.exitCode, 0) << r.all().toStdString();
        EXPECT_EQ(agent(clear), "none");
    }
}

} // namespace
