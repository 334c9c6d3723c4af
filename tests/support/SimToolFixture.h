#pragma once
#include "tests/support/SimFixture.h"

// A simulator seen only through net-snmp's command-line tools: tests of the
// agent's own rules (no program window). Skips where the tools are missing.
//
//   class RuleAgentTest : public SimToolFixture {};
//   TEST_F(RuleAgentTest, ...) { set({oid, "i", "4"}); EXPECT_EQ(agent(oid), "1"); }
class SimToolFixture : public SimFixture {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("snmpset").isEmpty())
            GTEST_SKIP() << "net-snmp's command-line tools are not installed";
        SimFixture::SetUp();
    }
    ToolResult set(const QStringList& varbinds) const { return AgentSet(varbinds); }
    QStringList walk(const QString& subtree) const { return AgentInstances(subtree); }
    // The agent's value without quotes, "none" for a missing instance.
    QString agent(const QString& oid) const {
        const QString v = AgentValue(oid);
        if (v.startsWith("No Such"))
            return "none";
        return QString(v).remove('"').trimmed();
    }
};
