// The IPv6 address screen against qrx5112-sim: what the dialog's "Add" and
// Delete send, the address and prefix checks, and a refusal shown.
#include "screens/layer3/Ipv6AddressControlForm.h"
#include "tests/e2e/Layer3DialogScreenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace layer3test;

// Drives the IPv6 address screen's dialog against the simulator and checks both what the screen
// sends and what the switch then holds. Each row is keyed by interface name, address octets and
// prefix length, so state() builds the status cell's OID from exactly those three parts, for
// example prefix 64 ending the key in ".64". The add() helper fills the dialog and presses its set
// button. Every test reads the switch back through agent(), which gives "none" for a row that does
// not exist.
QString state(const QString& name, const QString& hex, int prefix) {
    return "1.3.6.1.4.1.32473.11.102.1.1.3.2.1.5.1.8." + Name(name) + '.' + Octets(hex) + '.' +
           QString::number(prefix);
}

class Ipv6AddressControlSimTest : public DialogScreenTest<TIPv6AddressControlForm> {
protected:
    void add(const QString& name, const QString& address, const QString& prefix) {
        // The dialog stays open after a shown message or a refusal, so btnAdd is pressed only when
        // it is hidden and the next case types over the kept texts.
        if (!form->Dialog()->isVisible())
            press("btnAdd");
        edit("edtInterface")->setText(name);
        edit("edtAddress")->setText(address);
        edit("edtPrefix")->setText(prefix);
        pressDialog("DlgSetBtn");
    }
};

TEST_F(Ipv6AddressControlSimTest, AddChecksAndWhatIsSent) {
    struct Case {
        const char* name;
        const char* address;
        const char* prefix;
        const char* text; // "" when sent
        // The 32 lowercase hex digits the key must carry: "2001:DB8:1::5" expands to
        // 20010db8000100000000000000000005.
        const char* hex;
    };
    constexpr Case kCases[] = {
        {"System", "", "64", "Please Set IPv6 Address", ""},
        {"System", "2001:db8::1::2", "64", "Please input a valid IPv6 address", ""},
        {"System", "20010db80000000000000000000000", "64", "Please input a valid IPv6 address", ""},
        {"System", "2001:db8:1::5", "", "Please Set Prefix length", ""},
        {"System", "2001:db8:1::5", "129", "Prefix should between 0-128", ""},
        {"", "2001:db8:1::5", "64", "Please Set Interface Name", ""},
        {"System", "2001:DB8:1::5", "64", "", "20010db8000100000000000000000005"},
        {"voice", "20010DB8006400000000000000000002", "128", "", "20010db8006400000000000000000002"},
    };
    open();
    // The two seeded rows; each of the two accepted cases adds one, which gives the four checked
    // at the end.
    ASSERT_EQ(list()->RowCount(), 2);
    EXPECT_FALSE(button("btnDel")->isEnabled());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.address);
        fresh();
        add(c.name, c.address, c.prefix);
        // An empty text marks a case that must reach the switch; every other case must stop at its
        // message with no set sent.
        if (*c.text) {
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
            EXPECT_TRUE(relay->Sets.empty());
            continue;
        }
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        const QString oid = state(c.name, c.hex, QString(c.prefix).toInt());
        EXPECT_EQ(relay->Oids(0), QStringList{oid});
        // 4 is createAndGo, sent as the only varbind.
        EXPECT_EQ(relay->Sets[0][0].value.integer, 4);
        EXPECT_EQ(agent(oid), "1");
        // A successful add closes the dialog; after the refusal below it stays open.
        EXPECT_FALSE(form->Dialog()->isVisible());
    }
    EXPECT_EQ(list()->RowCount(), 4);
}

// An address on an interface the switch lacks is refused and shown; the
// dialog keeps it for a correction.
TEST_F(Ipv6AddressControlSimTest, RefusalIsShownAndTheScreenGoesOn) {
    open();
    fresh();
    add("nosuch", "2001:db8:9::1", "64");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(memo().contains("Inconsistent Value")) << memo().toStdString();
    EXPECT_TRUE(form->Dialog()->isVisible());
    // The refused row must be absent on the switch, not merely hidden by the screen.
    EXPECT_EQ(agent(state("nosuch", "20010db8000900000000000000000001", 64)), "none");
    // The same address on an existing interface then goes through from the still-open dialog.
    add("voice", "2001:db8:9::1", "64");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(state("voice", "20010db8000900000000000000000001", 64)), "1");
}

TEST_F(Ipv6AddressControlSimTest, DeleteSendsDestroyForTheThreeKeys) {
    open();
    list()->Select(rowOf(0, "voice"));
    // While a row is selected Add is disabled; it comes back once the delete leaves nothing
    // selected.
    EXPECT_FALSE(button("btnAdd")->isEnabled());
    fresh();
    press("btnDel");
    ASSERT_TRUE(waitComplete());
    const QString oid = state("voice", "20010db8006400000000000000000001", 64);
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{oid});
    // 6 is destroy, sent alone on the status cell of the selected row's three-part key.
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(oid), "none");
    EXPECT_EQ(list()->RowCount(), 1);
    EXPECT_TRUE(button("btnAdd")->isEnabled());
}

TEST_F(Ipv6AddressControlSimTest, Screenshot) {
    screenshot("IPv6 Address Control Table");
}

} // namespace
