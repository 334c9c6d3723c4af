// The static VLAN screen against qrx5112-sim: what Add, Set and Delete send
// (seen by a relay between the screen and the simulator) and what the agent
// holds afterwards (read with net-snmp's snmpget), the "Get data not
// complete" guard during a walk, closing, and an agent's refusal.
#include "screens/layer2/StackingPortUitForm.h"
#include "screens/layer2/VlanStaticForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kName = "1.3.6.1.2.1.17.7.1.4.3.1.1.";
const QString kEgress = "1.3.6.1.2.1.17.7.1.4.3.1.2.";
const QString kForbidden = "1.3.6.1.2.1.17.7.1.4.3.1.3.";
const QString kUntagged = "1.3.6.1.2.1.17.7.1.4.3.1.4.";
const QString kRowStatus = "1.3.6.1.2.1.17.7.1.4.3.1.5.";

class VlanStaticSimTest : public ScreenSimFixture<TVlanStaticForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("LV_dot1qVlanStaticEntry"); }
    QLineEdit* vlanId() const { return ctl<QLineEdit>("ED_VLANID"); }
    QLineEdit* vlanName() const { return ctl<QLineEdit>("ED_VLANName"); }
    QComboBox* status() const { return ctl<QComboBox>("Status"); }
    // The port selector on the tab page `page`.
    TStackingPortUitForm* ports(const char* page) const {
        QWidget* sheet = ctl(page);
        return sheet ? sheet->findChild<TStackingPortUitForm*>() : nullptr;
    }
    TStackingPortUitForm* egress() const { return ports("TSheetEgressPort"); }
    TStackingPortUitForm* forbidden() const { return ports("TSheetFbdenEgrsP"); }
    TStackingPortUitForm* untagged() const { return ports("TabSheet3"); }
    int rowOf(const QString& vlan) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == vlan)
                return r;
        return -1;
    }
    static void check(TStackingPortUitForm* ports, std::initializer_list<int> portNumbers) {
        for (int p : portNumbers)
            ports->PortCheckBoxes[p - 1]->setChecked(true);
    }
    // What the agent holds: port lists as hex digits, texts as they are,
    // "none" for a missing instance.
    QString agent(const QString& oid) const {
        QString out = AgentValue(oid);
        if (out.startsWith("No Such"))
            return "none";
        out.remove('"');
        return out.trimmed();
    }
    QString agentPorts(const QString& oid) const { return agent(oid).remove(' '); }
    QStringList memo() const { return form->StatusLines(); }
};

TEST_F(VlanStaticSimTest, OpensWithTheTableAndTheNextFreeIndex) {
    open();
    ASSERT_GE(rowOf("100"), 0);
    const int row = rowOf("1");
    ASSERT_GE(row, 0);
    EXPECT_EQ(list()->Text(row, 1), "default");
    EXPECT_EQ(list()->Text(row, 2), "1-12[FFF00000]");
    EXPECT_EQ(ctl<QLabel>("ST_Count2")->text(), QString::number(list()->RowCount()));
    EXPECT_EQ(ctl<QLabel>("NextFreeLocalVlanIndex")->text(), "2");
    EXPECT_TRUE(button("AddBtn")->isEnabled());
    EXPECT_FALSE(button("SetBtn")->isEnabled());
    EXPECT_FALSE(button("DeleteBtn")->isEnabled());
    // Selecting shows the row in the editor and its ports in the selectors.
    list()->Select(row);
    EXPECT_EQ(vlanId()->text(), "1");
    EXPECT_EQ(vlanName()->text(), "default");
    EXPECT_EQ(status()->currentText(), "Active");
    EXPECT_TRUE(egress()->PortCheckBoxes[11]->isChecked());
    EXPECT_FALSE(egress()->PortCheckBoxes[12]->isChecked());
    EXPECT_TRUE(button("SetBtn")->isEnabled());
    EXPECT_FALSE(button("AddBtn")->isEnabled());
    list()->Select(-1);
    EXPECT_TRUE(vlanId()->text().isEmpty());
    EXPECT_FALSE(egress()->PortCheckBoxes[0]->isChecked());
    EXPECT_TRUE(button("AddBtn")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Add sends one set: name, egress, untagged and createAndGo, but not the
// forbidden ports; a following Set writes each list alone, in order, and
// the status, leaving the name as created; Delete sends destroy alone.
TEST_F(VlanStaticSimTest, AddSetAndDeleteSendWhatTheScreenChose) {
    open();
    relay->Sets.clear();

    vlanId()->setText("200");
    vlanName()->setText("lab");
    check(egress(), {1, 2, 3});
    check(forbidden(), {5});
    check(untagged(), {1});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0),
              QStringList({kName + "200", kEgress + "200", kUntagged + "200", kRowStatus + "200"}));
    const std::vector<VarBind>& add = relay->Sets[0];
    EXPECT_EQ(add[1].value.octets, QByteArray::fromHex("e0000000")) << "4 octets, port 1 at 0x80";
    EXPECT_EQ(add[2].value.octets, QByteArray::fromHex("80000000"));
    EXPECT_EQ(add[3].value.integer, 4);
    EXPECT_EQ(agent(kName + "200"), "lab");
    EXPECT_EQ(agentPorts(kEgress + "200"), "E0000000");
    EXPECT_EQ(agentPorts(kForbidden + "200"), "00000000");
    EXPECT_EQ(agentPorts(kUntagged + "200"), "80000000");
    EXPECT_EQ(agent(kRowStatus + "200"), "1");
    ASSERT_GE(rowOf("200"), 0) << "the list was read again";
    EXPECT_TRUE(vlanId()->text().isEmpty()) << "the editor was emptied";
    EXPECT_TRUE(memo().join('\n').contains("Set: Ok!"));

    // Set: egress 1-4, forbidden 4-5, untagged 1, notInService, a new name.
    list()->Select(rowOf("200"));
    ASSERT_EQ(vlanId()->text(), "200");
    vlanName()->setText("renamed");
    check(egress(), {4});
    check(forbidden(), {4, 5});
    status()->setCurrentText("NotInService");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 4u);
    EXPECT_EQ(relay->Oids(0), QStringList{kEgress + "200"});
    EXPECT_EQ(relay->Oids(1), QStringList{kForbidden + "200"});
    EXPECT_EQ(relay->Oids(2), QStringList{kUntagged + "200"});
    EXPECT_EQ(relay->Oids(3), QStringList{kRowStatus + "200"});
    EXPECT_EQ(relay->Sets[0][0].value.octets, QByteArray::fromHex("f0000000"));
    EXPECT_EQ(relay->Sets[1][0].value.octets, QByteArray::fromHex("18000000"));
    EXPECT_EQ(relay->Sets[3][0].value.integer, 2);
    // The switch fits egress to the forbidden list written after it: port 4
    // leaves egress only because the lists went one by one in this order.
    EXPECT_EQ(agentPorts(kEgress + "200"), "E0000000");
    EXPECT_EQ(agentPorts(kForbidden + "200"), "18000000");
    EXPECT_EQ(agentPorts(kUntagged + "200"), "80000000");
    EXPECT_EQ(agent(kRowStatus + "200"), "2");
    EXPECT_EQ(agent(kName + "200"), "lab");
    EXPECT_FALSE(button("SetBtn")->isEnabled());
    EXPECT_TRUE(button("AddBtn")->isEnabled());

    list()->Select(rowOf("200"));
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kRowStatus + "200"});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(kRowStatus + "200"), "none");
    EXPECT_EQ(rowOf("200"), -1);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Set's four writes go one after the other, each once the previous one was
// answered: a refused egress list is not followed by the rest.
TEST_F(VlanStaticSimTest, SetStopsAtTheFirstRefusal) {
    open();
    vlanId()->setText("210");
    vlanName()->setText("chain");
    check(egress(), {1, 2});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_GE(rowOf("210"), 0);

    list()->Select(rowOf("210"));
    // Port 13 does not exist on this switch: the agent refuses the list. Its
    // box is hidden; a row read from another model could have it set.
    egress()->PortCheckBoxes[12]->setChecked(true);
    check(forbidden(), {5});
    status()->setCurrentText("NotInService");
    relay->Sets.clear();
    const int before = memo().size();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u) << "nothing after the refused egress list";
    EXPECT_EQ(relay->Oids(0), QStringList{kEgress + "210"});
    EXPECT_EQ(agentPorts(kEgress + "210"), "C0000000");
    EXPECT_EQ(agentPorts(kForbidden + "210"), "00000000");
    EXPECT_EQ(agent(kRowStatus + "210"), "1");
    const QStringList added = memo().mid(before);
    ASSERT_FALSE(added.isEmpty());
    EXPECT_TRUE(added.first().startsWith("Set: ") && !added.first().startsWith("Set: Ok!"))
        << added.join('\n').toStdString();
    EXPECT_TRUE(added.last().startsWith("Get: Ok!")) << "the list was read again";
    EXPECT_TRUE(Dialogs::History().isEmpty());

    // Usable again: the same Set without the bad port goes through in full.
    list()->Select(rowOf("210"));
    check(forbidden(), {5});
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 4u);
    EXPECT_EQ(agentPorts(kForbidden + "210"), "08000000");
}

// While a walk runs nothing is written and the screen cannot be closed;
// after "Stop" the walk ends and closing works.
TEST_F(VlanStaticSimTest, WalkInProgressRefusesWritesAndClosing) {
    TVlanStaticForm& f = open();
    // The next-free-index read and the walk's first row pass; then the walk
    // waits.
    relay->HoldAfter = 2;
    press("RefreshBtn");
    ASSERT_FALSE(f.DataComplete);
    ASSERT_TRUE(WaitUntil([&] { return list()->RowCount() == 1; }));
    list()->Flush(); // rows otherwise appear with the next batch
    relay->Sets.clear();
    vlanId()->setText("300");
    press("AddBtn");
    list()->Select(0);
    ASSERT_EQ(vlanId()->text(), "1");
    press("SetBtn");
    press("DeleteBtn");
    press("RefreshBtn"); // does nothing at all
    EXPECT_FALSE(f.close());
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList(4, "Get data not complete"));
    EXPECT_TRUE(f.isVisible());
    press("btnStop");
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(agent(kRowStatus + "300"), "none");
    EXPECT_EQ(agent(kRowStatus + "100"), "1");
    EXPECT_TRUE(memo().last().contains("Stop, SNMP Request is not active."))
        << memo().join('\n').toStdString();
    Dialogs::ClearHistory();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_TRUE(f.TableBinding.isNull()) << "closing frees the bindings";
}

// The agent refuses an untagged port that is not an egress port: its error
// goes to the memo, nothing is created, and the screen stays usable.
TEST_F(VlanStaticSimTest, AgentRefusalShownInTheMemo) {
    TVlanStaticForm& f = open();
    vlanId()->setText("400");
    vlanName()->setText("bad");
    check(egress(), {1});
    check(untagged(), {2});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(kRowStatus + "400"), "none");
    EXPECT_EQ(rowOf("400"), -1);
    const QString lines = memo().join('\n');
    EXPECT_TRUE(lines.contains("Set: ") && lines.contains("nconsistent")) << lines.toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());

    // A VLAN ID that is no number fails before anything is sent; the
    // screen says why and stays usable.
    relay->Sets.clear();
    const int lines0 = memo().size();
    vlanId()->setText("abc");
    press("AddBtn");
    EXPECT_TRUE(f.DataComplete);
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_GT(memo().size(), lines0);
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();

    // Still usable: the same VLAN with a proper untagged list goes in.
    vlanId()->setText("400");
    vlanName()->setText("good");
    check(egress(), {1, 2});
    check(untagged(), {2});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agentPorts(kUntagged + "400"), "40000000");
    EXPECT_GE(rowOf("400"), 0);
}

// The way the menu opens it: modally, until "Close" (or Escape).
TEST_F(VlanStaticSimTest, ModalUntilClose) {
    for (bool escape : {false, true}) {
        form = std::make_unique<TVlanStaticForm>();
        TVlanStaticForm* f = form.get();
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, f, [f, escape] {
            if (!f->DataComplete || !f->isVisible())
                return;
            if (escape)
                f->reject();
            else
                EXPECT_TRUE(Press(f, "btnClose"));
        });
        driver.start();
        f->ShowModal();
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(f->TableBinding.isNull());
        EXPECT_TRUE(Dialogs::History().isEmpty());
    }
}

// A picture of the screen for the eye: QRX_SCREENSHOT=/tmp/vlan.png under
// xvfb-run (the offscreen platform draws no fonts of its own).
TEST_F(VlanStaticSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TVlanStaticForm& f = open();
    f.setWindowTitle("Static Table: 127.0.0.1");
    for (const char* id : {"10", "20"}) {
        vlanId()->setText(id);
        vlanName()->setText(QString("office-%1").arg(id));
        check(egress(), {1, 2, 3, 4, 9});
        check(untagged(), {2, 3});
        press("AddBtn");
        ASSERT_TRUE(waitComplete());
    }
    list()->Select(rowOf("20"));
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
