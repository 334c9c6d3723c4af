// The simulator's LLDP objects through net-snmp's tools: the refusals a
// switch gives (wrongValue for a value outside an enumeration, wrongLength
// for a bit map too long, notWritable for what the switch only reports,
// noCreation for a row it does not have), each leaving the agent as it was.
#include "tests/support/SimToolFixture.h"

#include <gtest/gtest.h>

namespace {

class LldpAgentTest : public SimToolFixture {};

TEST_F(LldpAgentTest, RefusalsChangeNothing) {
    struct Case {
        QStringList varbinds;
        const char* error;
        const char* checked; // an object that must keep its value
    };
    const QString admin = "1.0.8802.1.1.2.1.1.6.1.2.";
    const QString tlvs = "1.0.8802.1.1.2.1.1.6.1.4.";
    const Case kCases[] = {
        {{admin + "1", "i", "5"}, "wrongValue", "1.0.8802.1.1.2.1.1.6.1.2.1"},
        {{"1.0.8802.1.1.2.1.5.32962.1.1.4.1.1.1.1", "i", "3"},
         "wrongValue",
         "1.0.8802.1.1.2.1.5.32962.1.1.4.1.1.1.1"},
        // All or nothing: a good value beside a bad one is not taken either.
        {{admin + "2", "i", "4", tlvs + "2", "x", "F000"}, "wrongLength", "1.0.8802.1.1.2.1.1.6.1.2.2"},
        {{"1.0.8802.1.1.2.1.5.4623.1.2.3.1.1.3", "x", "C0"},
         "notWritable",
         "1.0.8802.1.1.2.1.5.4623.1.2.3.1.1.3"},
        {{"1.0.8802.1.1.2.1.3.6.0", "x", "00"}, "notWritable", "1.0.8802.1.1.2.1.3.6.0"},
        {{"1.0.8802.1.1.2.1.4.1.1.9.1604.10.2", "s", "x"},
         "notWritable",
         "1.0.8802.1.1.2.1.4.1.1.9.1604.10.2"},
        {{admin + "13", "i", "3"}, "noCreation", "1.0.8802.1.1.2.1.1.6.1.2.12"},
        {{"1.0.8802.1.1.2.1.5.32962.1.1.2.1.1.5.100", "i", "1"},
         "noCreation",
         "1.0.8802.1.1.2.1.5.32962.1.1.2.1.1.5.1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.varbinds.join(' ').toStdString());
        const QString before = agent(c.checked);
        const ToolResult r = set(c.varbinds);
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.all().contains(c.error)) << r.all().toStdString();
        EXPECT_EQ(agent(c.checked), before);
    }
    EXPECT_EQ(agent(admin + "13"), "none");
    EXPECT_EQ(agent(admin + "2"), "3") << "txAndRx kept";
}

} // namespace
