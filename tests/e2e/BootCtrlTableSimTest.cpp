// The DHCP relay server screen against qrx5112-sim: what the dialog's "Set"
// and Delete send, the checks of the name and the server address, the
// fifth server of an interface, and a refusal of the switch shown.
#include "screens/layer3/BootCtrlTableForm.h"
#include "tests/e2e/Layer3DialogScreenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace layer3test;

QString status(const QString& name, const QString& server) {
    return "1.3.6.1.4.1.32473.12.42.3.1.1.3." + Name(name) + '.' + server;
}

class BootCtrlTableSimTest : public DialogScreenTest<TBOOTCtrlTableForm> {
protected:
    void add(const QString& name, const QString& server) {
        if (!form->Dialog()->isVisible())
            press("AddBtn");
        edit("Edit1")->setText(name);
        edit("Edit2")->setText(server);
        pressDialog("DlgSetBtn");
    }
};

// Servers are added until System has four; the fifth, a nameless one and
// bad addresses are refused with their texts and send nothing.
TEST_F(BootCtrlTableSimTest, AddChecksAndTheFourServerLimit) {
    struct Case {
        const char* name;
        const char* server;
        const char* text; // "" when sent
    };
    constexpr Case kCases[] = {
        {"", "10.90.90.2", "Please input Interface Name."},
        {"System", "", "Please input a valid DHCP server IP address."},
        {"System", "10.90.90", "Please input a valid DHCP server IP address."},
        {"System", "224.0.0.9", "Please input a valid DHCP server IP address."},
        {"System", "10.90.90.2", ""},
        {"System", "10.90.90.3", ""},
        {"System", "10.90.90.4", ""},
        {"System", "10.90.90.5", "One interface can support four bootp servers at most."},
        {"voice", "192.168.100.251", ""},
    };
    open();
    ASSERT_EQ(list()->RowCount(), 2);
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.server);
        fresh();
        add(c.name, c.server);
        if (*c.text) {
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
            EXPECT_TRUE(relay->Sets.empty());
            EXPECT_TRUE(form->Dialog()->isVisible()) << "the operator can correct it";
            continue;
        }
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList{status(c.name, c.server)});
        EXPECT_EQ(relay->Sets[0][0].value.integer, 4);
        EXPECT_EQ(agent(status(c.name, c.server)), "1");
        EXPECT_FALSE(form->Dialog()->isVisible());
    }
    EXPECT_EQ(list()->RowCount(), 6);
    EXPECT_EQ(agent(status("System", "10.90.90.5")), "none");
    // The switch keeps the limit too.
    const ToolResult fifth = AgentSet({status("System", "10.90.90.5"), "i", "4"});
    EXPECT_TRUE(fifth.all().contains("resourceUnavailable")) << fifth.all().toStdString();
    EXPECT_EQ(agent(status("System", "10.90.90.5")), "none");
}

// A server for an interface the switch lacks is refused: the refusal is
// shown, the dialog keeps what was typed, and the next server goes through.
TEST_F(BootCtrlTableSimTest, RefusalIsShownAndTheScreenGoesOn) {
    open();
    fresh();
    add("nosuch", "10.1.1.1");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_TRUE(memo().contains("Inconsistent Value")) << memo().toStdString();
    EXPECT_TRUE(form->LastWriteText().contains("Inconsistent Value"));
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{form->LastWriteText()});
    EXPECT_TRUE(form->Dialog()->isVisible());
    EXPECT_EQ(edit("Edit1")->text(), "nosuch");
    EXPECT_EQ(agent(status("nosuch", "10.1.1.1")), "none");
    fresh();
    add("voice", "10.1.1.1");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(status("voice", "10.1.1.1")), "1");
}

TEST_F(BootCtrlTableSimTest, DeleteSendsDestroyAlone) {
    open();
    EXPECT_FALSE(button("DeleteBtn")->isEnabled());
    list()->Select(rowOf(0, "voice"));
    ASSERT_TRUE(button("DeleteBtn")->isEnabled());
    fresh();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{status("voice", "192.168.100.250")});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(status("voice", "192.168.100.250")), "none");
    EXPECT_EQ(list()->RowCount(), 1);
    EXPECT_FALSE(button("DeleteBtn")->isEnabled());
}

TEST_F(BootCtrlTableSimTest, Screenshot) {
    screenshot("DHCP Relay Control Table", "AddBtn");
}

} // namespace
