// The static unicast and multicast filtering screens against qrx5112-sim:
// the varbinds of Add, Set and Delete and what the agent holds afterwards, a
// new entry's keys (receive port 0 unless typed, never the last row's), the
// checks that stop Add before anything is sent, and the agent's refusal of
// an entry in a VLAN that does not exist.
#include "screens/layer2/MulticastFilterInformationForm.h"
#include "screens/layer2/UnicastFilterInformationForm.h"
#include "tests/e2e/Layer2ScreenFixture.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Column prefixes of the two static filter tables; entry() appends an instance to each, so a
// prefix plus an instance names one cell on the agent.
const QString kUnicastPorts = "1.3.6.1.2.1.17.7.1.3.1.1.3.";
const QString kUnicastStatus = "1.3.6.1.2.1.17.7.1.3.1.1.4.";
const QString kMulticastEgress = "1.3.6.1.2.1.17.7.1.3.2.1.3.";
const QString kMulticastForbidden = "1.3.6.1.2.1.17.7.1.3.2.1.4.";
const QString kMulticastStatus = "1.3.6.1.2.1.17.7.1.3.2.1.5.";

// The instance of an entry: VLAN, the six octets of the MAC, receive port.
QString entry(int vlan, const QString& mac, int port) {
    // The VLAN is the first key; the MAC's octets and the receive port follow it.
    QStringList parts{QString::number(vlan)};
    const QByteArray octets = QByteArray::fromHex(mac.toLatin1());
    // The cast to uint8_t keeps octets of 0x80 and above positive. For example, entry(1,
    // "02C0A8306301", 0) gives "1.2.192.168.48.99.1.0", where C0 becomes 192 rather than -64.
    for (char octet : octets)
        parts << QString::number(uint8_t(octet));
    parts << QString::number(port);
    return parts.join('.');
}

// ---- unicast ----

class UnicastFilterSimTest : public Layer2ScreenFixture<TUnicastFilterInformationForm> {
protected:
    // Each accessor finds its widget on the open form by object name.
    NxListView* rows() const { return list("LV_dot1qStaticUnicastEntry"); }
    QLineEdit* vid() const { return ctl<QLineEdit>("ED_UnicastVID"); }
    QLineEdit* mac() const { return ctl<QLineEdit>("UnicastAddress"); }
    QLineEdit* receivePort() const { return ctl<QLineEdit>("ED_ReceivePort"); }
    TStackingPortUitForm* allowed() const { return ports("GB_AllowToGoTo"); }
    // An empty status sets the combo's index to -1, so Add meets a status that was never chosen.
    void type(const QString& v, const QString& m, const QString& status = "permanent") {
        vid()->setText(v);
        mac()->setText(m);
        if (status.isEmpty())
            ctl<QComboBox>("UStatus")->setCurrentIndex(-1);
        else
            chooseText("UStatus", status);
    }
    // ASSERT_TRUE in a void helper only returns from add(); the calling test goes on after a
    // failure.
    void add(const QString& v, const QString& m, std::initializer_list<int> to) {
        type(v, m);
        check(allowed(), to);
        press("AddBtn");
        ASSERT_TRUE(waitComplete());
    }
};

TEST_F(UnicastFilterSimTest, ListsTheEntriesAndLocksASelectedOnesKeys) {
    open();
    // The three cells are VLAN, MAC and receive port. This row is the entry the simulator serves
    // from the start.
    const int row = rowOf(rows(), {"1", "02C0A8306301", "0"});
    ASSERT_GE(row, 0) << "the served entry";
    EXPECT_EQ(ctl<QLabel>("ST_Count")->text(), QString::number(rows()->RowCount()));
    EXPECT_FALSE(button("DeleteBtn")->isEnabled());
    // Selecting a row fills the editor and locks its three keys, so an existing entry can only be
    // deleted, never re-added.
    rows()->Select(row);
    EXPECT_EQ(vid()->text(), "1");
    EXPECT_EQ(mac()->text().toUpper(), "02C0A8306301");
    // Port 9 matches the served bitmap 00800000, the top bit of the second octet.
    EXPECT_EQ(checked(allowed()), QList<int>{9});
    EXPECT_EQ(ctl<QComboBox>("UStatus")->currentText(), "permanent");
    EXPECT_TRUE(vid()->isReadOnly() && mac()->isReadOnly() && receivePort()->isReadOnly());
    EXPECT_TRUE(button("DeleteBtn")->isEnabled());
    EXPECT_FALSE(button("AddBtn")->isEnabled());
    // Select(-1) lets the row go: the keys are unlocked and emptied, and Add comes back.
    rows()->Select(-1);
    EXPECT_FALSE(vid()->isReadOnly());
    EXPECT_TRUE(vid()->text().isEmpty() && mac()->text().isEmpty() && receivePort()->text().isEmpty());
    EXPECT_TRUE(checked(allowed()).isEmpty());
    EXPECT_TRUE(button("AddBtn")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Add sends the ports and permanent(3) in one set on the new entry's own
// instance: receive port 0 unless typed, whatever row was shown before.
// Delete sends invalid(2) alone.
TEST_F(UnicastFilterSimTest, AddAndDeleteSendTheNewEntrysOwnKeys) {
    open();
    // Only the requests after this point are counted.
    relay->Sets.clear();
    type("1", "020000000005");
    receivePort()->setText("5");
    check(allowed(), {1, 2});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    // typed is "1.2.0.0.0.0.5.5": VLAN 1, the six MAC octets, then the typed receive port.
    const QString typed = entry(1, "020000000005", 5);
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({kUnicastPorts + typed, kUnicastStatus + typed}));
    // Ports 1 and 2 are the two top bits of the first octet, so the bitmap starts with C0.
    EXPECT_EQ(relay->Sets[0][0].value.octets, QByteArray::fromHex("c0000000"));
    EXPECT_EQ(relay->Sets[0][1].value.integer, 3);
    // The agent's copy is read back as upper-case hex, the same bitmap the set carried.
    EXPECT_EQ(agentPorts(kUnicastPorts + typed), "C0000000");

    // The row just made, with receive port 5, is shown and let go: a new
    // entry still restricts no receive port.
    const int made = rowOf(rows(), {"1", "020000000005", "5"});
    ASSERT_GE(made, 0);
    rows()->Select(made);
    rows()->Select(-1);
    relay->Sets.clear();
    add("100", "020000000006", {4});
    // add() never types a receive port, so the instance ends in 0 even though the row shown last
    // had 5.
    const QString any = entry(100, "020000000006", 0);
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({kUnicastPorts + any, kUnicastStatus + any}));
    EXPECT_EQ(agent(kUnicastStatus + any), "3");
    EXPECT_EQ(agent(kUnicastStatus + typed), "3") << "the earlier entry is untouched";
    EXPECT_EQ(receivePort()->text(), "") << "the editor was emptied";

    // The selected row's keys decide the instance Delete writes to.
    rows()->Select(rowOf(rows(), {"100", "020000000006", "0"}));
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kUnicastStatus + any});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 2);
    // "none" is the agent's answer for a cell it does not hold, so the row status is gone along
    // with the entry.
    EXPECT_EQ(agent(kUnicastStatus + any), "none");
    EXPECT_EQ(rowOf(rows(), {"100", "020000000006"}), -1);
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
}

// Each refusal stops Add before anything is sent, with the screen's words,
// and leaves what the operator typed.
TEST_F(UnicastFilterSimTest, AddRefusesAnIncompleteOrTakenKey) {
    // Each case is the key and status typed, and the one dialog text expected for them.
    struct Case {
        const char* vid;
        const char* mac;
        const char* status;
        const char* text;
    };
    // The MAC must be exactly 12 digits, so 11, 13 and 14 are all refused. A status left unchosen
    // is refused like deleteOnReset. The lower-case copy of the served MAC still counts as taken.
    constexpr Case kCases[] = {
        {"", "020000000007", "permanent", "Please input VID and MAC Address!"},
        {"1", "", "permanent", "Please input VID and MAC Address!"},
        {"1", "02000000000", "permanent", "The MAC address must be 12 hex digits."},
        {"1", "0200000000071", "permanent", "The MAC address must be 12 hex digits."},
        {"1", "02000000000712", "permanent", "The MAC address must be 12 hex digits."},
        {"1", "020000000007", "deleteOnReset", "Status Should be permanent"},
        {"1", "020000000007", "", "Status Should be permanent"},
        {"1", "02c0a8306301", "permanent", "This entry exists already."},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vid) + " " + c.mac + " " + c.status);
        Dialogs::ClearHistory();
        type(c.vid, c.mac, c.status);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        EXPECT_EQ(mac()->text(), c.mac);
        // DataComplete stays true because no request was started.
        EXPECT_TRUE(form->DataComplete);
    }
    EXPECT_TRUE(relay->Sets.empty());
    // The served entry still holds port 9 alone, so no refused Add reached it.
    EXPECT_EQ(agentPorts(kUnicastPorts + entry(1, "02C0A8306301", 0)), "00800000");
}

// The switch makes no entry in a VLAN it does not have: the refusal shows
// in the memo, nothing is made, and the screen stays usable.
TEST_F(UnicastFilterSimTest, AgentRefusalShownAndScreenUsable) {
    open();
    // VLAN 5 does not exist on the simulator. The Add is sent, but the agent makes nothing, and
    // the refusal shows only in the status text, not in a dialog.
    add("5", "020000000008", {1});
    EXPECT_EQ(agent(kUnicastStatus + entry(5, "020000000008", 0)), "none");
    EXPECT_TRUE(statusText().contains("Set: ") && statusText().contains("reation"))
        << statusText().toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
    // The same MAC in VLAN 100 is accepted right after, so the refusal left the screen working.
    add("100", "020000000008", {1});
    EXPECT_EQ(agent(kUnicastStatus + entry(100, "020000000008", 0)), "3");
}

TEST_F(UnicastFilterSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TUnicastFilterInformationForm& f = open();
    f.setWindowTitle("Unicast Information: 127.0.0.1");
    add("100", "020000000011", {1, 2, 3});
    rows()->Select(rowOf(rows(), {"1"}));
    // The condition never holds, so this just lets events run for 300 ms before the grab.
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

// ---- multicast ----

class MulticastFilterSimTest : public Layer2ScreenFixture<TMulticastFilterInformationForm> {
protected:
    NxListView* rows() const { return list("LV_dot1qStaticMulticastEntry"); }
    QLineEdit* vid() const { return ctl<QLineEdit>("ED_MulticastVID"); }
    QLineEdit* mac() const { return ctl<QLineEdit>("ED_MACAddress"); }
    QComboBox* status() const { return ctl<QComboBox>("Status"); }
    // The egress port boxes.
    TStackingPortUitForm* egress() const { return ports("TabSheetEgress"); }
    void type(const QString& v, const QString& m, const QString& s = "permanent") {
        vid()->setText(v);
        mac()->setText(m);
        if (s.isEmpty())
            status()->setCurrentIndex(-1);
        else
            chooseText("Status", s);
    }
    // After every read and write: Add on, Set and Delete off, editor empty.
    void expectAddState() {
        // Checked after each Add, Set, Delete and deselect in the test below.
        EXPECT_TRUE(button("AddBtn")->isEnabled());
        EXPECT_FALSE(button("SetBtn")->isEnabled());
        EXPECT_FALSE(button("btnDelete")->isEnabled());
        EXPECT_TRUE(vid()->text().isEmpty() && mac()->text().isEmpty());
        EXPECT_EQ(status()->currentIndex(), -1);
        EXPECT_TRUE(status()->isEnabled());
        EXPECT_TRUE(checked(egress()).isEmpty());
    }
};

// Add sends egress ports and permanent(3); Set the egress ports alone;
// Delete the egress ports with invalid(2). The editor is back in its add
// state after each.
TEST_F(MulticastFilterSimTest, AddSetAndDeleteSendWhatTheScreenChose) {
    open();
    // The multicast entry the simulator serves from the start, with receive port 0.
    const QString served = entry(1, "01005E0A0A0A", 0);
    const int row = rowOf(rows(), {"1", "01005E0A0A0A", "0"});
    ASSERT_GE(row, 0);
    rows()->Select(row);
    EXPECT_EQ(checked(egress()), QList<int>({3, 4})) << "30000000: ports 3 and 4";
    // With a row selected the status cannot be changed and the MAC is read-only; only the egress
    // ports stay editable for Set.
    EXPECT_FALSE(status()->isEnabled());
    EXPECT_TRUE(mac()->isReadOnly());
    rows()->Select(-1);
    expectAddState();

    const QString added = entry(100, "01005E010101", 0);
    // The MAC is typed in lower case. fromHex reads either case, so added still names the same
    // instance.
    type("100", "01005e010101");
    check(egress(), {1, 2});
    relay->Sets.clear();
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({kMulticastEgress + added, kMulticastStatus + added}));
    // Ports 1 and 2 give C0 in the first octet, as on the unicast screen.
    EXPECT_EQ(relay->Sets[0][0].value.octets, QByteArray::fromHex("c0000000"));
    EXPECT_EQ(relay->Sets[0][1].value.integer, 3);
    EXPECT_EQ(agentPorts(kMulticastEgress + added), "C0000000");
    expectAddState();

    // The list shows the new MAC in upper case whatever case was typed.
    rows()->Select(rowOf(rows(), {"100", "01005E010101", "0"}));
    check(egress(), {4});
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kMulticastEgress + added});
    EXPECT_EQ(agentPorts(kMulticastEgress + added), "D0000000");
    EXPECT_EQ(agent(kMulticastStatus + added), "3");
    expectAddState();

    rows()->Select(rowOf(rows(), {"100", "01005E010101", "0"}));
    relay->Sets.clear();
    press("btnDelete");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    // Delete repeats the egress cell with invalid(2) in the status cell of the same request.
    EXPECT_EQ(relay->Oids(0), QStringList({kMulticastEgress + added, kMulticastStatus + added}));
    EXPECT_EQ(relay->Sets[0][1].value.integer, 2);
    EXPECT_EQ(agent(kMulticastStatus + added), "none");
    // Only the deleted entry went; the served one is still permanent.
    EXPECT_EQ(agent(kMulticastStatus + served), "3");
    expectAddState();
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
}

TEST_F(MulticastFilterSimTest, AddRefusesAnIncompleteKeyOrOtherStatus) {
    struct Case {
        const char* vid;
        const char* mac;
        const char* status;
        const char* text;
    };
    // Unlike the unicast cases, no empty status is tried here.
    constexpr Case kCases[] = {
        {"", "01005E010102", "permanent", "Please input VID and MAC Address!"},
        {"1", "", "permanent", "Please input VID and MAC Address!"},
        {"1", "01005E01010", "permanent", "The MAC address must be 12 hex digits."},
        {"1", "01005E0101021", "permanent", "The MAC address must be 12 hex digits."},
        {"1", "01005E010102", "deleteOnTimeout", "Status should be set to permanent"},
        {"1", "01005E0A0A0A", "permanent", "This entry exists already."},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.vid) + " " + c.mac + " " + c.status);
        Dialogs::ClearHistory();
        type(c.vid, c.mac, c.status);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
    }
    EXPECT_TRUE(relay->Sets.empty());
}

TEST_F(MulticastFilterSimTest, AgentRefusalShownAndScreenUsable) {
    open();
    type("7", "01005E010103");
    check(egress(), {1});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    // VLAN 7 does not exist, so the entry is not made; the editor still returns to its add state.
    EXPECT_EQ(agent(kMulticastStatus + entry(7, "01005E010103", 0)), "none");
    EXPECT_TRUE(statusText().contains("reation")) << statusText().toStdString();
    expectAddState();
    type("1", "01005E010103");
    check(egress(), {5});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    // Port 5 is the fifth bit from the top of the first octet, 08. The forbidden ports were never
    // written, so they read back all zero.
    EXPECT_EQ(agentPorts(kMulticastEgress + entry(1, "01005E010103", 0)), "08000000");
    EXPECT_EQ(agentPorts(kMulticastForbidden + entry(1, "01005E010103", 0)), "00000000");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(MulticastFilterSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TMulticastFilterInformationForm& f = open();
    f.setWindowTitle("Multicast Information: 127.0.0.1");
    // The first row whose VLAN is 1 is shown in the editor for the picture.
    rows()->Select(rowOf(rows(), {"1"}));
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
