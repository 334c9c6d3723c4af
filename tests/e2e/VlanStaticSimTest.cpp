// The static VLAN screen against qrx5112-sim: what Add, Set and Delete send
// (seen by a relay between the screen and the simulator) and what the agent
// holds afterwards (read with net-snmp's snmpget), the "Get data not
// complete" guard during a walk, closing, and an agent's refusal.
#include "screens/layer2/StackingPortUitForm.h"
#include "screens/layer2/VlanStaticForm.h"
#include "snmp/Messages.h"
#include "snmp/Oid.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "tests/support/FakeAgent.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/SimProcess.h"
#include "tests/support/Wait.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kName = "1.3.6.1.2.1.17.7.1.4.3.1.1.";
const QString kEgress = "1.3.6.1.2.1.17.7.1.4.3.1.2.";
const QString kForbidden = "1.3.6.1.2.1.17.7.1.4.3.1.3.";
const QString kUntagged = "1.3.6.1.2.1.17.7.1.4.3.1.4.";
const QString kRowStatus = "1.3.6.1.2.1.17.7.1.4.3.1.5.";

// Passes datagrams between the screen and the simulator unchanged and keeps
// the set requests it saw, decoded with net-snmp's message functions.
class SetRecorder : public QObject {
public:
    explicit SetRecorder(uint16_t agentPort) : m_agentPort(agentPort) {
        m_front.bind(QHostAddress::LocalHost, 0);
        m_back.bind(QHostAddress::LocalHost, 0);
        connect(&m_front, &QUdpSocket::readyRead, this, [this] {
            while (m_front.hasPendingDatagrams()) {
                QByteArray d(int(m_front.pendingDatagramSize()), '\0');
                m_front.readDatagram(d.data(), d.size(), &m_client, &m_clientPort);
                FakeRequest r;
                if (FakeAgent::Decode(d, r) && r.command == 0xA3)
                    Sets.push_back(r.varbinds);
                m_back.writeDatagram(d, QHostAddress::LocalHost, m_agentPort);
            }
        });
        connect(&m_back, &QUdpSocket::readyRead, this, [this] {
            while (m_back.hasPendingDatagrams()) {
                QByteArray d(int(m_back.pendingDatagramSize()), '\0');
                m_back.readDatagram(d.data(), d.size());
                if (HoldAfter == 0) {
                    m_held.push_back(d);
                    continue;
                }
                if (HoldAfter > 0)
                    --HoldAfter;
                m_front.writeDatagram(d, m_client, m_clientPort);
            }
        });
    }
    uint16_t port() const { return m_front.localPort(); }
    // Passes on this many more answers, then keeps the rest until Release:
    // a walk that stays in progress as long as the test wants.
    int HoldAfter = -1;
    void Release() {
        HoldAfter = -1;
        for (const QByteArray& d : m_held)
            m_front.writeDatagram(d, m_client, m_clientPort);
        m_held.clear();
    }
    // The OIDs of set k's varbinds, dotted.
    QStringList Oids(size_t k) const {
        QStringList out;
        for (const VarBind& vb : Sets.at(k))
            out << OidToText(vb.oid);
        return out;
    }
    std::vector<std::vector<VarBind>> Sets;

private:
    uint16_t m_agentPort;
    QUdpSocket m_front, m_back;
    QHostAddress m_client;
    quint16 m_clientPort = 0;
    std::vector<QByteArray> m_held;
};

class VlanStaticSimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!SnmpStack::Instance())
            CreateGlobalSession(BootDir().path());
    }
    void SetUp() override {
        if (QStandardPaths::findExecutable("snmpget").isEmpty())
            GTEST_SKIP() << "snmpget not installed";
        ResetMessageTables();
        Dialogs::SetScripted(true);
        Dialogs::ClearHistory();
        // Enough rows that a walk is still running when the test presses on.
        sim = std::make_unique<SimProcess>();
        ASSERT_TRUE(sim->Ok()) << sim->Error().toStdString();
        relay = std::make_unique<SetRecorder>(sim->port());
        SessionDefaults().device = NxSNMPDevice{"127.0.0.1", relay->port()};
        SessionDefaults().security.version = 1; // v2c
    }
    void TearDown() override {
        form.reset();
        relay.reset();
        sim.reset();
        Dialogs::ClearHistory();
    }
    // Opens the screen and waits for its first read.
    TVlanStaticForm& open() {
        form = std::make_unique<TVlanStaticForm>();
        form->show();
        EXPECT_TRUE(WaitUntil([&] { return form->DataComplete; }));
        return *form;
    }
    bool waitComplete() {
        return WaitUntil([&] { return form->DataComplete && !form->VlanTableBinding->Busy; });
    }
    int rowOf(const QString& vlan) const {
        for (int r = 0; r < form->LV_dot1qVlanStaticEntry->RowCount(); ++r)
            if (form->LV_dot1qVlanStaticEntry->Text(r, 0) == vlan)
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
        QString out = SnmpGetValue(sim->Target(), oid);
        if (out.startsWith("No Such"))
            return "none";
        out.remove('"');
        return out.trimmed();
    }
    QString agentPorts(const QString& oid) const { return agent(oid).remove(' '); }
    QStringList memo() const { return form->Memo1->toPlainText().split('\n', Qt::SkipEmptyParts); }

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<SetRecorder> relay;
    std::unique_ptr<TVlanStaticForm> form;
};

TEST_F(VlanStaticSimTest, OpensWithTheTableAndTheNextFreeIndex) {
    TVlanStaticForm& f = open();
    ASSERT_GE(rowOf("100"), 0);
    const int row = rowOf("1");
    ASSERT_GE(row, 0);
    EXPECT_EQ(f.LV_dot1qVlanStaticEntry->Text(row, 1), "default");
    EXPECT_EQ(f.LV_dot1qVlanStaticEntry->Text(row, 2), "1-12[FFF00000]");
    EXPECT_EQ(f.ST_Count2->text(), QString::number(f.LV_dot1qVlanStaticEntry->RowCount()));
    EXPECT_EQ(f.NextFreeLocalVlanIndex->text(), "2");
    EXPECT_TRUE(f.AddBtn->isEnabled());
    EXPECT_FALSE(f.SetBtn->isEnabled());
    EXPECT_FALSE(f.DeleteBtn->isEnabled());
    // Selecting shows the row in the editor and its ports in the selectors.
    f.LV_dot1qVlanStaticEntry->Select(row);
    EXPECT_EQ(f.ED_VLANID->text(), "1");
    EXPECT_EQ(f.ED_VLANName->text(), "default");
    EXPECT_EQ(f.Status->currentText(), "Active");
    EXPECT_TRUE(f.EgressPortSelector->PortCheckBoxes[11]->isChecked());
    EXPECT_FALSE(f.EgressPortSelector->PortCheckBoxes[12]->isChecked());
    EXPECT_TRUE(f.SetBtn->isEnabled());
    EXPECT_FALSE(f.AddBtn->isEnabled());
    f.LV_dot1qVlanStaticEntry->Select(-1);
    EXPECT_TRUE(f.ED_VLANID->text().isEmpty());
    EXPECT_FALSE(f.EgressPortSelector->PortCheckBoxes[0]->isChecked());
    EXPECT_TRUE(f.AddBtn->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Add sends one set: name, egress, untagged and createAndGo, but not the
// forbidden ports; a following Set writes each list alone, in order, and
// the status, leaving the name as created; Delete sends destroy alone.
TEST_F(VlanStaticSimTest, AddSetAndDeleteSendWhatTheScreenChose) {
    TVlanStaticForm& f = open();
    relay->Sets.clear();

    f.ED_VLANID->setText("200");
    f.ED_VLANName->setText("lab");
    check(f.EgressPortSelector, {1, 2, 3});
    check(f.ForbiddenPortSelector, {5});
    check(f.UntaggedPortSelector, {1});
    f.AddBtnClick();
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
    EXPECT_TRUE(f.ED_VLANID->text().isEmpty()) << "the editor was emptied";
    EXPECT_TRUE(memo().join('\n').contains("Set: Ok!"));

    // Set: egress 1-4, forbidden 4-5, untagged 1, notInService, a new name.
    f.LV_dot1qVlanStaticEntry->Select(rowOf("200"));
    ASSERT_EQ(f.ED_VLANID->text(), "200");
    f.ED_VLANName->setText("renamed");
    check(f.EgressPortSelector, {4});
    check(f.ForbiddenPortSelector, {4, 5});
    f.Status->setCurrentIndex(1);
    relay->Sets.clear();
    f.SetBtnClick();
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
    EXPECT_FALSE(f.SetBtn->isEnabled());
    EXPECT_TRUE(f.AddBtn->isEnabled());

    f.LV_dot1qVlanStaticEntry->Select(rowOf("200"));
    relay->Sets.clear();
    f.DeleteBtnClick();
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kRowStatus + "200"});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(kRowStatus + "200"), "none");
    EXPECT_EQ(rowOf("200"), -1);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// While a walk runs nothing is written and the screen cannot be closed;
// after "Stop" the walk ends and closing works.
TEST_F(VlanStaticSimTest, WalkInProgressRefusesWritesAndClosing) {
    TVlanStaticForm& f = open();
    // The next-free-index read and the walk's first row pass; then the walk
    // waits.
    relay->HoldAfter = 2;
    f.RefreshBtnClick();
    ASSERT_FALSE(f.DataComplete);
    ASSERT_TRUE(WaitUntil([&] { return f.LV_dot1qVlanStaticEntry->RowCount() == 1; }));
    f.LV_dot1qVlanStaticEntry->Flush(); // rows otherwise appear with the next batch
    relay->Sets.clear();
    f.ED_VLANID->setText("300");
    f.AddBtnClick();
    f.LV_dot1qVlanStaticEntry->Select(0);
    ASSERT_EQ(f.ED_VLANID->text(), "1");
    f.SetBtnClick();
    f.DeleteBtnClick();
    f.RefreshBtnClick(); // does nothing at all
    EXPECT_FALSE(f.close());
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList(4, "Get data not complete"));
    EXPECT_TRUE(f.isVisible());
    f.btnStopClick();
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
    EXPECT_TRUE(f.VlanTableBinding.isNull()) << "closing frees the bindings";
}

// The agent refuses an untagged port that is not an egress port: its error
// goes to the memo, nothing is created, and the screen stays usable.
TEST_F(VlanStaticSimTest, AgentRefusalShownInTheMemo) {
    TVlanStaticForm& f = open();
    f.ED_VLANID->setText("400");
    f.ED_VLANName->setText("bad");
    check(f.EgressPortSelector, {1});
    check(f.UntaggedPortSelector, {2});
    f.AddBtnClick();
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
    f.ED_VLANID->setText("abc");
    f.AddBtnClick();
    EXPECT_TRUE(f.DataComplete);
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_GT(memo().size(), lines0);
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();

    // Still usable: the same VLAN with a proper untagged list goes in.
    f.ED_VLANID->setText("400");
    f.ED_VLANName->setText("good");
    check(f.EgressPortSelector, {1, 2});
    check(f.UntaggedPortSelector, {2});
    f.AddBtnClick();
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
                f->btnClose->click();
        });
        driver.start();
        f->ShowModal();
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(f->VlanTableBinding.isNull());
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
        f.ED_VLANID->setText(id);
        f.ED_VLANName->setText(QString("office-%1").arg(id));
        check(f.EgressPortSelector, {1, 2, 3, 4, 9});
        check(f.UntaggedPortSelector, {2, 3});
        f.AddBtnClick();
        ASSERT_TRUE(waitComplete());
    }
    f.LV_dot1qVlanStaticEntry->Select(rowOf("20"));
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
