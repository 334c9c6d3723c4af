// The simulator's layer-2 port and spanning-tree rules, checked with
// net-snmp's tools: the bridge timers' limits at equality and one off, a
// refused request changing nothing, pause modes following the link, and
// "clean all statistic counter" zeroing the Ethernet counters.
#include "tests/support/SimFixture.h"

#include <gtest/gtest.h>

namespace {

const QString kStp = "1.3.6.1.4.1.32473.12.15.1.";
const QString kMaxAge = kStp + "3.0", kHello = kStp + "4.0", kDelay = kStp + "5.0";
const QString kPauseAdmin = "1.3.6.1.2.1.10.7.10.1.1.";
const QString kPauseOper = "1.3.6.1.2.1.10.7.10.1.2.";
const QString kPauseIn = "1.3.6.1.2.1.10.7.10.1.3.";
const QString kClean = "1.3.6.1.4.1.32473.11.102.1.1.2.1.2.6.0";

class PortControlAgentTest : public SimFixture {};

// 2 x (forward delay - 100) >= max age >= 2 x (hello time + 100).
TEST_F(PortControlAgentTest, BridgeTimersKeepTheirLimits) {
    struct Case {
        const char* label;
        const char* maxAge;
        const char* hello;
        const char* delay;
        bool accepted;
    };
    const Case kCases[] = {
        {"max age at the forward delay's limit", "2800", "200", "1500", true},
        {"max age one over it", "2801", "200", "1500", false},
        {"max age at both limits", "600", "200", "400", true},
        {"max age one under it", "599", "200", "1500", false}, // also outside its range
        {"typical", "2000", "200", "1500", true},
        {"forward delay too short", "2000", "200", "1099", false},
        {"forward delay just long enough", "2000", "200", "1100", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(AgentSet({kMaxAge, "i", "2000", kHello, "i", "200", kDelay, "i", "1500"}));
        const ToolResult r = AgentSet({kMaxAge, "i", c.maxAge, kHello, "i", c.hello, kDelay, "i", c.delay});
        EXPECT_EQ(bool(r), c.accepted) << r.all().toStdString();
        if (c.accepted) {
            EXPECT_EQ(AgentValue(kMaxAge), c.maxAge);
            EXPECT_EQ(AgentValue(kDelay), c.delay);
        } else {
            EXPECT_EQ(AgentValue(kMaxAge), "2000"); // nothing of the refused request stays
            EXPECT_EQ(AgentValue(kDelay), "1500");
        }
    }
    // One timer alone is checked against the others as stored.
    const ToolResult alone = AgentSet({kDelay, "i", "1000"});
    EXPECT_FALSE(bool(alone));
    EXPECT_TRUE(alone.all().contains("inconsistentValue")) << alone.all().toStdString();
}

TEST_F(PortControlAgentTest, PauseFollowsTheLinkAndCountersClear) {
    // Port 1 has a link, port 4 has none.
    ASSERT_TRUE(AgentSet({kPauseAdmin + "1", "i", "3", kPauseAdmin + "4", "i", "3"}));
    EXPECT_EQ(AgentValue(kPauseOper + "1"), "3");
    EXPECT_EQ(AgentValue(kPauseOper + "4"), "1");
    EXPECT_EQ(AgentValue(kPauseIn + "4"), "0");
    EXPECT_NE(AgentValue(kPauseIn + "1"), "0");

    ASSERT_TRUE(AgentSet({kClean, "i", "2"}));
    EXPECT_EQ(AgentValue(kClean), "1");
    EXPECT_LT(AgentValue(kPauseIn + "1").toULongLong(), 10u);
}

} // namespace
