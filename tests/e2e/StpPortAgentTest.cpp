// The simulator's spanning-tree port rule, checked with net-snmp's tools: a
// port's operational hello time, edge and P2P state follow what is set for
// it, "auto" leaves them as they were, and a refused request changes none.
#include "tests/support/SimToolFixture.h"

#include <gtest/gtest.h>

namespace {

const QString kPort = "1.3.6.1.4.1.32473.12.15.2.4.1.";
QString Cell(int column, int port) {
    return kPort + QString::number(column) + '.' + QString::number(port);
}
enum Column {
    AdminHello = 2,
    OperHello = 3,
    ExtPathCost = 5,
    AdminEdge = 7,
    OperEdge = 8,
    AdminP2P = 9,
    OperP2P = 10
};

class StpPortAgentTest : public SimToolFixture {};

TEST_F(StpPortAgentTest, OperationalValuesFollowTheAdminOnes) {
    struct Case {
        const char* label;
        int admin, oper;
        const char* set;
        const char* operAfter;
    };
    // Port 1 starts with oper edge true(1) and oper P2P true(0).
    const Case kCases[] = {
        {"hello time", AdminHello, OperHello, "500", "500"},
        {"edge off", AdminEdge, OperEdge, "2", "2"},
        {"edge auto keeps the state found", AdminEdge, OperEdge, "3", "2"},
        {"edge on", AdminEdge, OperEdge, "1", "1"},
        {"P2P false (1)", AdminP2P, OperP2P, "1", "1"},
        {"P2P auto keeps the state found", AdminP2P, OperP2P, "2", "1"},
        {"P2P true (0)", AdminP2P, OperP2P, "0", "0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        const ToolResult r = set({Cell(c.admin, 1), "i", c.set});
        ASSERT_TRUE(r) << r.all().toStdString();
        EXPECT_EQ(agent(Cell(c.admin, 1)), c.set);
        EXPECT_EQ(agent(Cell(c.oper, 1)), c.operAfter);
    }
    EXPECT_EQ(agent(Cell(OperHello, 2)), "200") << "other ports keep theirs";
}

TEST_F(StpPortAgentTest, ARefusedRequestChangesNothing) {
    const ToolResult r = set({Cell(AdminHello, 3), "i", "700", Cell(ExtPathCost, 3), "i", "300000000"});
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.all().contains("wrongValue")) << r.all().toStdString();
    EXPECT_EQ(agent(Cell(AdminHello, 3)), "200");
    EXPECT_EQ(agent(Cell(OperHello, 3)), "200");
}

} // namespace
