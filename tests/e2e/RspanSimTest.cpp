// The RSPAN screen against qrx5112-sim: Add with the row status alone and
// its checks, Set's three chained writes each with active whatever status
// the row shows, stopping at the first refusal, Delete's single destroy, and
// an agent's refusal in the memo.
#include "screens/layer2/RSPANForm.h"
#include "screens/layer2/StackingPortUitForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Prefix of the RSPAN table's columns; a full OID is the column number and then the session's VLAN
// ID, so kRspan + "5.100" is the row status of VLAN 100.
const QString kRspan = "1.3.6.1.4.1.32473.12.68.3.1.1.";

// Each test starts from the simulator's state, where VLAN 100 already has a session, and drives
// the real form through its named child widgets.
class RspanSimTest : public ScreenSimFixture<TRSPANForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("ListView1"); }
    QLineEdit* vlan() const { return ctl<QLineEdit>("ED_VLANID"); }
    QComboBox* status() const { return ctl<QComboBox>("CBoxStatus"); }
    // The three port selectors sit inside scroll boxes; this returns nullptr when the named page
    // is not found.
    TStackingPortUitForm* ports(const char* page) const {
        QWidget* sheet = ctl(page);
        return sheet ? sheet->findChild<TStackingPortUitForm*>() : nullptr;
    }
    TStackingPortUitForm* ingress() const { return ports("ScrollBox1"); }
    TStackingPortUitForm* egress() const { return ports("ScrollBox2"); }
    TStackingPortUitForm* redirect() const { return ports("ScrollBox3"); }
    // Ports are numbered from 1 while PortCheckBoxes is indexed from 0, so port 3 ticks
    // PortCheckBoxes[2]; boxes are only ever ticked here, never cleared.
    static void check(TStackingPortUitForm* selector, std::initializer_list<int> portNumbers) {
        for (int p : portNumbers)
            selector->PortCheckBoxes[p - 1]->setChecked(true);
    }
    // Searches the first column, the VLAN ID; -1 means no such row, which the Delete and refusal
    // tests rely on.
    int rowOf(const QString& id) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == id)
                return r;
        return -1;
    }
    // Turns a "No Such..." reply into "none" and strips quotes and spaces otherwise, so an octet
    // string compares as bare hex digits.
    QString agent(const QString& oid) const {
        const QString v = AgentValue(oid);
        return v.startsWith("No Such") ? "none" : QString(v).remove('"').remove(' ').trimmed();
    }
    // Memo lines pile up across actions; a test records the size first and slices from it to see
    // what one action added.
    QStringList memo() const { return form->StatusLines(); }
};

TEST_F(RspanSimTest, OpensWithTheSessionOfVlan100) {
    open();
    ASSERT_EQ(list()->RowCount(), 1);
    // Each port column shows the ticked port before its bitmap, with port 1 as the high bit of the
    // first octet: port 6 is 0x04 in octet one, port 11 is 0x20 in octet two.
    EXPECT_EQ(list()->RowTexts(0), QStringList({"100", "6[0400000000000000]", "[0000000000000000]",
                                                "11[0020000000000000]", "active"}));
    // With no row selected the editor is set up for a new session, so only Add is enabled.
    EXPECT_EQ(status()->currentText(), "createAndGo") << "ready for Add";
    EXPECT_TRUE(button("btnAdd")->isEnabled());
    EXPECT_FALSE(button("btnSet")->isEnabled());
    EXPECT_FALSE(button("btnDelete")->isEnabled());
    list()->Select(0);
    EXPECT_EQ(vlan()->text(), "100");
    // The VLAN ID is the row's index, so it is locked once an existing row is selected.
    EXPECT_FALSE(vlan()->isEnabled());
    EXPECT_TRUE(ingress()->PortCheckBoxes[5]->isChecked());
    EXPECT_TRUE(redirect()->PortCheckBoxes[10]->isChecked());
    // 64 boxes cover the eight octets of each bitmap.
    EXPECT_EQ(ingress()->PortCheckBoxes.size(), 64);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Add sends the row status createAndGo alone, and only that status.
TEST_F(RspanSimTest, AddSendsCreateAndGoAlone) {
    struct Case {
        const char* vlan;
        const char* status;
        const char* message; // nullptr: sent
    };
    const Case cases[] = {
        {"", "createAndGo", "VLAN ID need to input."},
        {"1", "active", "Row Status must be createAndGo."},
        {"1", "createAndWait", "Row Status must be createAndGo."},
        {"1", "createAndGo", nullptr},
    };
    open();
    // Clearing here lets each case count only the writes its own press made.
    relay->Sets.clear();
    // The refused cases run first; the last case creates VLAN 1, so none of them may be moved
    // after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Dialogs::ClearHistory();
        vlan()->setText(c.vlan);
        status()->setCurrentText(c.status);
        check(ingress(), {3});
        press("btnAdd");
        ASSERT_TRUE(waitComplete());
        if (c.message) {
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.message});
            EXPECT_TRUE(relay->Sets.empty());
            continue;
        }
        EXPECT_TRUE(Dialogs::History().isEmpty());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList{kRspan + "5.1"});
        // 4 is createAndGo in the SNMP RowStatus convention; no port list goes with it, so the
        // port 3 ticked before Add is not written and the new row's ingress list reads all zeros.
        EXPECT_EQ(relay->Sets[0][0].value.integer, 4);
        EXPECT_EQ(agent(kRspan + "5.1"), "1");
        EXPECT_EQ(agent(kRspan + "2.1"), "0000000000000000");
        EXPECT_GE(rowOf("1"), 0);
        // After a successful Add the status box goes back to createAndGo.
        EXPECT_EQ(status()->currentText(), "createAndGo") << "the editor is ready for the next Add";
    }
}

// Set: one list per set, each with active, even when the row shows destroy;
// Delete: destroy alone.
TEST_F(RspanSimTest, SetSendsEachListWithActiveAndDeleteSendsDestroyAlone) {
    open();
    list()->Select(rowOf("100"));
    check(ingress(), {7});
    check(egress(), {8});
    check(redirect(), {12});
    // The destroy shown in the box must not reach the agent: each Set list is paired with active
    // (1).
    status()->setCurrentText("destroy");
    relay->Sets.clear();
    press("btnSet");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 3u);
    // One request per port list, in ingress, egress, redirect order, each carrying the row status
    // after its list.
    EXPECT_EQ(relay->Oids(0), QStringList({kRspan + "2.100", kRspan + "5.100"}));
    EXPECT_EQ(relay->Oids(1), QStringList({kRspan + "3.100", kRspan + "5.100"}));
    EXPECT_EQ(relay->Oids(2), QStringList({kRspan + "4.100", kRspan + "5.100"}));
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(relay->Sets[k][1].value.integer, 1) << "set " << k << " sends active";
    // Ticks add to what the row held: ingress 6 and 7 give 0x06, egress gains only port 8 (0x01 in
    // octet one), redirect 11 and 12 give 0x30 in octet two.
    EXPECT_EQ(relay->Sets[0][0].value.octets, QByteArray::fromHex("0600000000000000"));
    EXPECT_EQ(relay->Sets[1][0].value.octets, QByteArray::fromHex("0100000000000000"));
    EXPECT_EQ(relay->Sets[2][0].value.octets, QByteArray::fromHex("0030000000000000"));
    EXPECT_EQ(agent(kRspan + "5.100"), "1") << "the session is still there";
    EXPECT_EQ(agent(kRspan + "2.100"), "0600000000000000");
    EXPECT_EQ(agent(kRspan + "3.100"), "0100000000000000");
    EXPECT_EQ(agent(kRspan + "4.100"), "0030000000000000");
    EXPECT_TRUE(Dialogs::History().isEmpty());

    list()->Select(rowOf("100"));
    relay->Sets.clear();
    press("btnDelete");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kRspan + "5.100"});
    // 6 is destroy; the row must be gone both on the agent and from the list.
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(kRspan + "5.100"), "none");
    EXPECT_EQ(rowOf("100"), -1);
}

// The three writes are chained: a refused ingress list is followed by
// nothing, the refusal is in the memo and the screen stays usable.
TEST_F(RspanSimTest, SetStopsAtTheFirstRefusal) {
    open();
    list()->Select(rowOf("100"));
    // The starting row redirects to port 11, so this ingress list is refused as inconsistent.
    check(ingress(), {11}); // port 11 carries the session on
    check(egress(), {8});
    relay->Sets.clear();
    const int before = memo().size();
    press("btnSet");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u) << "nothing after the refused ingress list";
    EXPECT_EQ(relay->Oids(0), QStringList({kRspan + "2.100", kRspan + "5.100"}));
    // Both lists keep their earlier values: the refused ingress write changed nothing and egress
    // was never sent.
    EXPECT_EQ(agent(kRspan + "2.100"), "0400000000000000");
    EXPECT_EQ(agent(kRspan + "3.100"), "0000000000000000");
    const QStringList added = memo().mid(before);
    ASSERT_FALSE(added.isEmpty());
    // "nconsistent" matches the refusal text whatever the case of its first letter.
    EXPECT_TRUE(added.first().startsWith("Set: ") && added.first().contains("nconsistent"))
        << added.join('\n').toStdString();
    // After a refusal the form reads the row again, and that read is the last memo line.
    EXPECT_TRUE(added.last().startsWith("Get: Ok!")) << "the list was read again";
    EXPECT_TRUE(Dialogs::History().isEmpty());

    // Selecting the row again reloads it, so the rejected ingress tick is gone and all three
    // writes now go through.
    list()->Select(rowOf("100"));
    check(egress(), {8});
    relay->Sets.clear();
    press("btnSet");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 3u);
    EXPECT_EQ(agent(kRspan + "3.100"), "0100000000000000");
}

// A session for a VLAN the switch does not have: refused, shown, nothing made.
TEST_F(RspanSimTest, AgentRefusalShownInTheMemo) {
    open();
    vlan()->setText("300");
    // The status box still holds its createAndGo default, so only the agent can refuse this Add.
    press("btnAdd");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(agent(kRspan + "5.300"), "none");
    EXPECT_EQ(rowOf("300"), -1);
    const QString lines = memo().join('\n');
    EXPECT_TRUE(lines.contains("Set: ") && lines.contains("nconsistent")) << lines.toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());

    // The screen stays usable after a refusal: an Add for a VLAN the switch has succeeds.
    vlan()->setText("1");
    press("btnAdd");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(kRspan + "5.1"), "1");
    EXPECT_GE(rowOf("1"), 0);
}

TEST_F(RspanSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TRSPANForm& f = open();
    f.setWindowTitle("RSPAN Table: 127.0.0.1");
    list()->Select(0);
    // The predicate never turns true, so this always waits out the full timeout.
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
