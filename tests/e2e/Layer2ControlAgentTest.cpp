// The simulator's layer-2 device control rule, checked with net-snmp's
// tools: the web and telnet servers never share a TCP port, whether a
// request writes one port or both.
#include "tests/support/SimToolFixture.h"

#include <gtest/gtest.h>

namespace {

const QString kTelnetPort = "1.3.6.1.4.1.32473.11.102.1.1.2.1.2.14.2.0";
const QString kWebPort = "1.3.6.1.4.1.32473.11.102.1.1.2.1.2.17.2.0";

class Layer2ControlAgentTest : public SimToolFixture {};

TEST_F(Layer2ControlAgentTest, WebAndTelnetNeverShareAPort) {
    struct Case {
        const char* label;
        QStringList varbinds;
        bool accepted;
        const char* web;
        const char* telnet;
    };
    // The switch starts with web on 80 and telnet on 23.
    const Case kCases[] = {
        {"web onto telnet's port", {kWebPort, "i", "23"}, false, "80", "23"},
        {"telnet onto web's port", {kTelnetPort, "i", "80"}, false, "80", "23"},
        {"both onto one port", {kWebPort, "i", "8080", kTelnetPort, "i", "8080"}, false, "80", "23"},
        {"a swap in one request", {kWebPort, "i", "23", kTelnetPort, "i", "80"}, true, "23", "80"},
        {"web elsewhere", {kWebPort, "i", "8080"}, true, "8080", "80"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        const ToolResult r = set(c.varbinds);
        EXPECT_EQ(bool(r), c.accepted) << r.all().toStdString();
        if (!c.accepted) {
            EXPECT_TRUE(r.all().contains("inconsistentValue")) << r.all().toStdString();
        }
        EXPECT_EQ(agent(kWebPort), c.web);
        EXPECT_EQ(agent(kTelnetPort), c.telnet);
    }
}

} // namespace
