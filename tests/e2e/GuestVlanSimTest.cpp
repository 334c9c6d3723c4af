// The guest VLAN screen against qrx5112-sim: Set sends the name only when
// the operator changed it from what was read, the MAC-based access guest
// VLAN's ports are kept out (unchecked, disabled, written as non-members),
// Delete sends the delete action alone and everything is read again, and a
// refused name shows in the status bar.
#include "screens/layer2/GuestVlanForm.h"
#include "tests/e2e/Layer2ScreenFixture.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString kName = "1.3.6.1.4.1.32473.12.30.1.1.0";
const QString kPorts = "1.3.6.1.4.1.32473.12.30.1.2.0";
const QString kDelete = "1.3.6.1.4.1.32473.12.30.1.3.0";
const QString kMacAuthPorts = "1.3.6.1.4.1.32473.12.35.1.5.0";

class GuestVlanSimTest : public Layer2ScreenFixture<TGuestVlanForm> {
protected:
    // The screen reads four groups side by side: waits for all of them.
    TGuestVlanForm& open() {
        TGuestVlanForm& f = Layer2ScreenFixture::open();
        EXPECT_TRUE(waitComplete());
        return f;
    }
    QLineEdit* name() const { return ctl<QLineEdit>("edtName"); }
    TStackingPortUitForm* selector() const { return ports("gbStackingPort"); }
    void expectMacAuthPortsKeptOut() {
        for (int port : {9, 10}) {
            EXPECT_FALSE(selector()->PortCheckBoxes[port - 1]->isChecked()) << port;
            EXPECT_FALSE(selector()->PortCheckBoxes[port - 1]->isEnabled()) << port;
        }
        for (int port : {1, 8, 11, 12})
            EXPECT_TRUE(selector()->PortCheckBoxes[port - 1]->isEnabled()) << port;
    }
};

// The name goes with the ports when changed, and not when left as read.
TEST_F(GuestVlanSimTest, SetSendsTheNameOnlyWhenChanged) {
    open();
    EXPECT_EQ(name()->text(), "guest");
    EXPECT_EQ(checked(selector()), QList<int>({1, 2}));
    expectMacAuthPortsKeptOut();

    struct Case {
        const char* name;
        std::initializer_list<int> ports;
        QStringList sent;
        const char* octets;
    };
    const Case kCases[] = {
        {"voice", {5, 6}, {kName, kPorts}, "cc00000000000000"},
        {"voice", {3}, {kPorts}, "ec00000000000000"},
        {"lobby", {}, {kName, kPorts}, "ec00000000000000"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        name()->setText(c.name);
        check(selector(), c.ports);
        relay->Sets.clear();
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), c.sent);
        EXPECT_EQ(relay->Sets[0].back().value.octets, QByteArray::fromHex(c.octets))
            << "8 octets, ports 1-64";
        EXPECT_EQ(agent(kName), c.name);
        EXPECT_EQ(agentPorts(kPorts), QString(c.octets).toUpper());
        EXPECT_EQ(name()->text(), c.name) << "read back";
        expectMacAuthPortsKeptOut();
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A port that joins the MAC-based access VLAN on the switch is cleared and
// disabled at the next read, whatever the operator had ticked, and the next
// write names it a non-member.
TEST_F(GuestVlanSimTest, MacAuthPortsWrittenAsNonMembers) {
    open();
    check(selector(), {3});
    ASSERT_EQ(AgentSet({kMacAuthPorts, "x", "20c0"}).exitCode, 0);
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_FALSE(selector()->PortCheckBoxes[2]->isEnabled());
    check(selector(), {4});
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kPorts});
    EXPECT_EQ(relay->Sets[0][0].value.octets, QByteArray::fromHex("d000000000000000")) << "ports 1, 2 and 4";
    EXPECT_FALSE(selector()->PortCheckBoxes[2]->isChecked());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Delete sends start(2) to the delete action alone; the switch clears the
// guest VLAN and the screen shows that.
TEST_F(GuestVlanSimTest, DeleteSendsTheActionAloneAndReadsAgain) {
    ASSERT_EQ(AgentSet({kName, "s", "voice", kPorts, "x", "3000000000000000"}).exitCode, 0);
    open();
    EXPECT_EQ(name()->text(), "voice");
    EXPECT_EQ(checked(selector()), QList<int>({3, 4}));
    relay->Sets.clear();
    press("DelBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kDelete});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 2);
    EXPECT_EQ(agent(kDelete), "1") << "the action reads back none";
    EXPECT_TRUE(name()->text().isEmpty());
    EXPECT_TRUE(checked(selector()).isEmpty());
    expectMacAuthPortsKeptOut();
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A name longer than the switch keeps is refused; its error shows in the
// status bar, nothing changes, and the screen stays usable.
TEST_F(GuestVlanSimTest, RefusedNameShownInTheStatusBar) {
    open();
    name()->setText(QString(33, 'g'));
    relay->HoldAfter = 1; // the set's answer passes, the reads after it wait
    press("SetBtn");
    ASSERT_TRUE(WaitUntil([&] { return statusText().startsWith("Set: "); }));
    EXPECT_FALSE(statusText().startsWith("Set: Ok!")) << statusText().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(kName), "guest");
    name()->setText("lobby");
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(kName), "lobby");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(GuestVlanSimTest, Screenshot) {
    if (qEnvironmentVariableIsEmpty("QRX_SCREENSHOT"))
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    ASSERT_EQ(AgentSet({kName, "s", "voice", kPorts, "x", "3000000000000000"}).exitCode, 0);
    TGuestVlanForm& f = open();
    f.setWindowTitle("Guest VLAN: 127.0.0.1");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(qEnvironmentVariable("QRX_SCREENSHOT")));
}

} // namespace
