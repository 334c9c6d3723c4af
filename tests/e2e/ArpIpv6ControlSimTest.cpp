// The static IPv6 neighbour screen against qrx5112-sim: what the dialog's
// "Set" and Delete send, the address (operator's form or 32 hex digits) and
// MAC checks, and a refusal of the switch shown.
#include "screens/layer3/ArpIpv6ControlForm.h"
#include "tests/e2e/Layer3DialogScreenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace layer3test;

// Builds the row-status OID of one neighbour row. The index is made from the address key, the MAC
// and the interface name, each passed through the layer3test helpers Octets and Name.
QString status(const QString& hex, const QString& mac, const QString& name) {
    return "1.3.6.1.4.1.32473.12.26.4.1.1.5." + Octets(hex) + '.' + Octets(mac) + '.' + Name(name);
}

class ArpIpv6ControlSimTest : public DialogScreenTest<TARPIPV6ControlForm> {
protected:
    // Presses btnAdd only when the dialog is closed. After a refused case the dialog stays open,
    // so the next call fills the same dialog again instead of opening another.
    void add(const QString& address, const QString& mac, const QString& name) {
        if (!form->Dialog()->isVisible())
            press("btnAdd");
        edit("edtAddress")->setText(address);
        edit("edtMac")->setText(mac);
        edit("edtInterface")->setText(name);
        pressDialog("DlgSetBtn");
    }
};

// The cases run in order against one screen. Only the two rows with an empty text are sent, so the
// list grows from its one seeded row to three.
TEST_F(ArpIpv6ControlSimTest, AddChecksAndWhatIsSent) {
    struct Case {
        const char* address;
        const char* mac;
        const char* name;
        // An empty text means the form accepts the entry and writes it. Otherwise it is the single
        // dialog text expected.
        const char* text; // "" when sent
        // The 32-digit lower-case key the form sends. For example, "2001:DB8::20" expands to 2001,
        // 0db8, six zero groups and 0020. The upper-case hex form is lowered the same way.
        const char* hex;  // the key sent
    };
    constexpr Case kCases[] = {
        {"", "001a2b3c4d01", "System", "Please Set IPV6Address", ""},
        {"20010db800000000000000000000002", "001a2b3c4d01", "System", "Please input a valid IPv6 address",
         ""},
        {"20010db80000000000000000000000200", "001a2b3c4d01", "System", "Please input a valid IPv6 address",
         ""},
        {"2001:db8::g", "001a2b3c4d01", "System", "Please input a valid IPv6 address", ""},
        {"2001:db8::20", "", "System", "Please Set MAC Address", ""},
        {"2001:db8::20", "00-1a-2b-3c-4d-01", "System", "Invalid MAC address", ""},
        {"2001:db8::20", "001a2b3c4d01", "", "Please input an index first", ""},
        {"2001:DB8::20", "001a2b3c4d01", "System", "", "20010db8000000000000000000000020"},
        {"20010DB8000000000000000000000021", "001A2B3C4D02", "voice", "", "20010db8000000000000000000000021"},
    };
    open();
    ASSERT_EQ(list()->RowCount(), 1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.address);
        fresh();
        add(c.address, c.mac, c.name);
        // A local refusal shows exactly one dialog, sends nothing and keeps the dialog open. The
        // 31-digit and 33-digit hex forms and the "g" digit all land here.
        if (*c.text) {
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
            EXPECT_TRUE(relay->Sets.empty());
            EXPECT_TRUE(form->Dialog()->isVisible());
            continue;
        }
        // An accepted entry is one write with one varbind. Its value 4 (createAndGo) leaves the
        // agent reporting the row as 1 (active).
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList{status(c.hex, c.mac, c.name)});
        EXPECT_EQ(relay->Sets[0][0].value.integer, 4);
        EXPECT_EQ(agent(status(c.hex, c.mac, c.name)), "1");
    }
    // 1 seeded row plus 2 accepted cases gives 3. StaticText1 shows the same count.
    EXPECT_EQ(list()->RowCount(), 3);
    EXPECT_EQ(ctl<QLabel>("StaticText1")->text(), "3");
}

// The interface "nosuch" makes the switch reply Inconsistent Value, which appears in the memo. The
// dialog stays open, so the second add reuses it with "System" and is accepted.
TEST_F(ArpIpv6ControlSimTest, RefusalIsShownAndTheScreenGoesOn) {
    open();
    fresh();
    add("fe80::5", "001a2b3c4d05", "nosuch");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(memo().contains("Inconsistent Value")) << memo().toStdString();
    EXPECT_TRUE(form->Dialog()->isVisible());
    add("fe80::5", "001a2b3c4d05", "System");
    ASSERT_TRUE(waitComplete());
    // "fe80::5" expands to fe80, then six zero groups and 0005, which gives this key.
    EXPECT_EQ(agent(status("fe800000000000000000000000000005", "001a2b3c4d05", "System")), "1");
}

TEST_F(ArpIpv6ControlSimTest, DeleteSendsDestroyAlone) {
    open();
    fresh();
    // With nothing selected the button is disabled. Calling DeleteBtnClick directly still reaches
    // the form's own "choose first" check, which sends nothing.
    EXPECT_FALSE(button("btnDelete")->isEnabled());
    form->DeleteBtnClick();
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Choose the item first."});
    EXPECT_TRUE(relay->Sets.empty());
    list()->Select(0);
    fresh();
    press("btnDelete");
    ASSERT_TRUE(waitComplete());
    const QString row = status("20010db8000000000000000000000010", "001a2b3c4d01", "System");
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{row});
    // The value 6 (destroy) removes the row, so the agent answers "none" and the list is empty.
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(row), "none");
    EXPECT_EQ(list()->RowCount(), 0);
}

TEST_F(ArpIpv6ControlSimTest, Screenshot) {
    screenshot("IPv6 Neighbor Cache");
}

} // namespace
