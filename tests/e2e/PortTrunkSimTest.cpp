// The trunk screen against qrx5112-sim: the group checks made before
// anything is written, what Add, Set and Delete send (seen by the relay) and
// what the agent holds afterwards, and an agent's refusal in the status bar.
#include "screens/layer2/PortTrunkForm.h"
#include "screens/layer2/StackingPortUitForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString kTrunk = "1.3.6.1.4.1.32473.11.102.1.1.2.9.3.1.";

// Each helper finds its widget by object name, so a renamed control shows up here as a null
// pointer rather than a compile error.
class PortTrunkSimTest : public ScreenSimFixture<TPortTrunkForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("LV_PortTrunk"); }
    QLineEdit* index() const { return ctl<QLineEdit>("ED_Index"); }
    QLineEdit* master() const { return ctl<QLineEdit>("PortEdit"); }
    QComboBox* type() const { return ctl<QComboBox>("Combo_Type"); }
    QComboBox* status() const { return ctl<QComboBox>("ComboBox1"); }
    TStackingPortUitForm* members() const {
        QWidget* page = ctl("tbsMember");
        return page ? page->findChild<TStackingPortUitForm*>() : nullptr;
    }
    // Matches column 0 only, the group index; -1 means the group is not listed, which the delete
    // cases use to show the row is gone after the screen reads the table again.
    int rowOf(const QString& group) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == group)
                return r;
        return -1;
    }
    // Only ever checks boxes and never clears one, so a case's ports add to whatever is still
    // checked; the add-check loop calls ClearEditor between cases for this reason. A box's index
    // is its port number minus one.
    void check(std::initializer_list<int> ports) {
        for (int p : ports)
            members()->PortCheckBoxes[p - 1]->setChecked(true);
    }
    // Fills the editor for a new group.
    void fill(const QString& group, const QString& masterPort, const QString& trunkType,
              std::initializer_list<int> ports) {
        index()->setText(group);
        master()->setText(masterPort);
        type()->setCurrentIndex(type()->findText(trunkType));
        check(ports);
    }
    // A missing row reads as "No Such ..." and is turned into "none". Quotes and spaces are
    // stripped so an octet string compares as one hex run, such as "E0000000" on the Set test.
    QString agent(const QString& oid) const {
        const QString v = AgentValue(oid);
        return v.startsWith("No Such") ? "none" : QString(v).remove('"').remove(' ').trimmed();
    }
};

TEST_F(PortTrunkSimTest, OpensWithTheLacpTrunkOfPortsOneAndTwo) {
    open();
    ASSERT_EQ(list()->RowCount(), 1);
    const QStringList row = list()->RowTexts(0);
    // The member column pairs the port range with its bitmap, one bit per port from the top bit
    // down: ports 1 and 2 give C0 in the first octet.
    EXPECT_EQ(row, QStringList({"1", "1", "1-2[C0000000]", "1", "lacp", "enable"}));
    // With no row selected, only Add (BT_Set) is enabled. Set, Delete and the status combo wait
    // for a selection, as the checks after Select(0) show.
    EXPECT_TRUE(button("BT_Set")->isEnabled());
    EXPECT_FALSE(button("SetBtn")->isEnabled());
    EXPECT_FALSE(button("BT_Delete")->isEnabled());
    EXPECT_FALSE(status()->isEnabled());

    list()->Select(0);
    EXPECT_EQ(index()->text(), "1");
    EXPECT_FALSE(index()->isEnabled()) << "a group keeps its index";
    EXPECT_EQ(master()->text(), "1");
    EXPECT_EQ(type()->currentText(), "lacp");
    EXPECT_EQ(status()->currentText(), "enable");
    EXPECT_TRUE(status()->isEnabled());
    EXPECT_TRUE(members()->PortCheckBoxes[0]->isChecked());
    EXPECT_TRUE(members()->PortCheckBoxes[1]->isChecked());
    EXPECT_FALSE(members()->PortCheckBoxes[2]->isChecked());
    EXPECT_TRUE(button("SetBtn")->isEnabled());
    EXPECT_FALSE(button("BT_Set")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Every check stops Add with its message before anything is sent.
TEST_F(PortTrunkSimTest, AddChecksTheGroupBeforeWriting) {
    struct Case {
        const char* group;
        const char* master;
        const char* type;
        std::initializer_list<int> ports;
        const char* message;
    };
    // Each case gets past every check listed above it and fails exactly one. For example, index
    // "1" is taken by the existing group, port 1 is that group's master, and port 2 is its member.
    const Case cases[] = {
        {"", "5", "static", {5, 6}, "The index should not be empty."},
        {"1", "5", "static", {5, 6}, "The Index must be different!"},
        {"7", "5", "static", {5, 6}, "The index should be 1 to 6."},
        {"0", "5", "static", {5, 6}, "The index should be 1 to 6."},
        {"2", "", "static", {5, 6}, "The Port should not be empty."},
        {"2", "0", "static", {5, 6}, "set valid master port"},
        {"2", "13", "static", {5, 6}, "set valid master port"},
        {"2", "5", "", {5, 6}, "Please choose trunk type."},
        {"2", "1", "static", {1, 5}, "The master port must be different!"},
        {"2", "7", "static", {5, 6}, "Master port must be checked."},
        {"2", "5", "static", {5}, "You must choose at least two members!"},
        {"2", "3", "lacp", {3, 4, 5, 6, 7, 8, 9, 10, 11}, "The trunk member can't over eight!"},
        {"2", "5", "static", {2, 5}, "Port 2 belongs to trunk group 1."},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Dialogs::ClearHistory();
        fill(c.group, c.master, c.type, c.ports);
        press("BT_Set");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.message});
        EXPECT_TRUE(form->DataComplete) << "usable after the message";
        EXPECT_TRUE(relay->Sets.empty());
        // Needed because check() never unchecks, so without it the next case would carry the
        // previous case's ports.
        form->ClearEditor();
    }
    // Of nine members the ninth in port order was unchecked.
    fill("2", "3", "lacp", {3, 4, 5, 6, 7, 8, 9, 10, 11});
    press("BT_Set");
    // Box 9 is port 10, the eighth member, and box 10 is port 11, the ninth. The "none" on the
    // next line shows group 2 was never written.
    EXPECT_TRUE(members()->PortCheckBoxes[9]->isChecked());
    EXPECT_FALSE(members()->PortCheckBoxes[10]->isChecked());
    EXPECT_EQ(agent(kTrunk + "7.2"), "none");
}

// Two and eight members go out in one set with createAndGo; Delete sends
// destroy alone for the index shown.
TEST_F(PortTrunkSimTest, AddWritesTheGroupAndDeleteSendsDestroyAlone) {
    struct Case {
        const char* master;
        const char* type;
        std::initializer_list<int> ports;
        QByteArray members;
        int typeValue;
    };
    // Member bitmaps worked out: ports 5 and 6 are bits 0x08 and 0x04 of the first octet, giving
    // 0c. Ports 3 to 8 give 3f, and ports 9 and 11 give a0 in the second octet. Type 2 is static
    // and 3 is lacp.
    const Case cases[] = {
        {"5", "static", {5, 6}, QByteArray::fromHex("0c000000"), 2},
        {"3", "lacp", {3, 4, 5, 6, 7, 8, 9, 11}, QByteArray::fromHex("3fa00000"), 3},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master);
        relay->Sets.clear();
        // Both cases can reuse index 4 because each one deletes the group before the next case
        // starts.
        fill("4", c.master, c.type, c.ports);
        press("BT_Set");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u) << Dialogs::ShownTexts().join('|').toStdString();
        EXPECT_EQ(relay->Oids(0),
                  QStringList({kTrunk + "3.4", kTrunk + "4.4", kTrunk + "6.4", kTrunk + "7.4"}));
        const std::vector<VarBind>& add = relay->Sets[0];
        EXPECT_EQ(add[0].value.integer, QString(c.master).toInt());
        EXPECT_EQ(add[1].value.octets, c.members);
        EXPECT_EQ(add[2].value.integer, c.typeValue);
        // The fourth object is the row status. It goes out as 4, RowStatus createAndGo, and the
        // agent then holds 1, active.
        EXPECT_EQ(add[3].value.integer, 4);
        EXPECT_EQ(agent(kTrunk + "7.4"), "1");
        EXPECT_EQ(agent(kTrunk + "4.4"), QString::fromLatin1(c.members.toHex().toUpper()));
        ASSERT_GE(rowOf("4"), 0) << "the list was read again";
        // After a successful Add the editor is cleared ready for a new group.
        EXPECT_TRUE(index()->text().isEmpty());

        list()->Select(rowOf("4"));
        relay->Sets.clear();
        press("BT_Delete");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList{kTrunk + "7.4"});
        // RowStatus destroy (6) is sent on its own, with no master, member or type objects.
        EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
        EXPECT_EQ(agent(kTrunk + "7.4"), "none");
        EXPECT_EQ(rowOf("4"), -1);
    }
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
}

// Set writes the whole group with the state chosen under "Status"; a member
// of another group is refused by the screen.
TEST_F(PortTrunkSimTest, SetWritesTheGroupWithTheChosenState) {
    // Group 2 is created on the agent before the screen opens, so the screen's own table holds it.
    // It has master 5, members 5 and 6, static type and createAndGo.
    ASSERT_TRUE(AgentSet({kTrunk + "3.2", "i", "5", kTrunk + "4.2", "x", "0c000000", kTrunk + "6.2", "i", "2",
                          kTrunk + "7.2", "i", "4"}));
    open();
    list()->Select(rowOf("1"));
    check({5});
    relay->Sets.clear();
    press("SetBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Port 5 belongs to trunk group 2."});
    EXPECT_TRUE(relay->Sets.empty());

    Dialogs::ClearHistory();
    // Box 4 is port 5. Unchecking it and adding port 3 leaves ports 1, 2 and 3, which is the e0
    // octet sent below.
    members()->PortCheckBoxes[4]->setChecked(false);
    check({3});
    status()->setCurrentText("disable");
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({kTrunk + "3.1", kTrunk + "4.1", kTrunk + "6.1", kTrunk + "7.1"}));
    EXPECT_EQ(relay->Sets[0][1].value.octets, QByteArray::fromHex("e0000000"));
    // "disable" is written as 2 in the fourth object, where Add writes createAndGo.
    EXPECT_EQ(relay->Sets[0][3].value.integer, 2);
    EXPECT_EQ(agent(kTrunk + "7.1"), "2");
    EXPECT_EQ(agent(kTrunk + "4.1"), "E0000000");
    EXPECT_EQ(list()->Text(rowOf("1"), 5), "disable");
    // The status combo is locked again once the set completes, as it is when no row is selected.
    EXPECT_FALSE(status()->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The switch refuses an enabled group around the mirror's target port:
// its error stays in the status bar, nothing is made, the screen goes on.
TEST_F(PortTrunkSimTest, AgentRefusalShownAndScreenUsableAfter) {
    TPortTrunkForm& f = open();
    // Port 10 is the mirror's target as the simulator starts. Ports 9 and 10 therefore pass the
    // screen's checks but are refused by the agent, and the one set on the next lines is that
    // refused request.
    fill("3", "9", "static", {9, 10});
    press("BT_Set");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(agent(kTrunk + "7.3"), "none");
    EXPECT_EQ(rowOf("3"), -1);
    EXPECT_TRUE(f.LastWriteText().startsWith("Set: ") && f.LastWriteText().contains("nconsistent"))
        << f.LastWriteText().toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());

    // Port 11 replaces port 10, so the same group index goes through. Its bitmap is 00A00000:
    // ports 9 and 11 in the second octet.
    fill("3", "9", "static", {9, 11});
    press("BT_Set");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(kTrunk + "4.3"), "00A00000");
    EXPECT_GE(rowOf("3"), 0);
    EXPECT_TRUE(f.LastWriteText().startsWith("Set: Ok!")) << f.LastWriteText().toStdString();
}

TEST_F(PortTrunkSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TPortTrunkForm& f = open();
    f.setWindowTitle("Port Trunk Table: 127.0.0.1");
    // A selected row fills the editor, so the picture shows both the list and a filled group.
    list()->Select(0);
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
