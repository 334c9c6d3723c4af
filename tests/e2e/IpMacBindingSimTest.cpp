// The IP-MAC binding screen against qrx5112-sim: what Add, Edit and Delete
// send (seen by a relay between the screen and the simulator) and what the
// switch then holds and derives (its ipbind access rules for a binding in
// acl mode, read with net-snmp's snmpget), the address and MAC checks that
// send nothing, and the switch's refusal of a binding that exists already.
#include "screens/layer2/StackingPortUitForm.h"
#include "screens/security/IpMacBindingForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString kBinding = "1.3.6.1.4.1.32473.12.23.4.1.1";
const QString kIpbIpRule = "1.3.6.1.4.1.32473.12.9.3.6.1";

QString cell(int column, const QString& ip) {
    return kBinding + '.' + QString::number(column) + '.' + ip;
}

class IpMacBindingSimTest : public ScreenSimFixture<TIPMACBindingForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("lvBinding"); }
    QLineEdit* ip() const { return ctl<QLineEdit>("edtIpAddr"); }
    QLineEdit* mac() const { return ctl<QLineEdit>("edtMacAddr"); }
    QComboBox* mode() const { return ctl<QComboBox>("cbxMode"); }
    int rowOf(const QString& address) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == address)
                return r;
        return -1;
    }
    void tickPorts(std::initializer_list<int> ports) {
        TStackingPortUitForm* selector = form->PortSelector(3);
        ASSERT_NE(selector, nullptr);
        for (int p : ports)
            selector->PortCheckBoxes.at(p - 1)->setChecked(true);
    }
    QString agent(const QString& oid) const {
        const QString v = AgentValue(oid);
        return v.startsWith("No Such") ? QStringLiteral("none") : QString(v).remove('"').trimmed();
    }
    QString panel() const { return form->StatusLines().join('\n'); }
};

TEST_F(IpMacBindingSimTest, OpensWithTheBindings) {
    open();
    EXPECT_EQ(form->windowTitle(), "IP-MAC Binding Form");
    ASSERT_GE(rowOf("10.90.90.20"), 0);
    EXPECT_EQ(button("btnStop"), nullptr);
    EXPECT_EQ(ctl<QComboBox>("ComboStatus")->isVisible(), false);
    EXPECT_EQ(mode()->currentText(), "arp");
    list()->Select(rowOf("10.90.90.20"));
    EXPECT_EQ(mac()->text(), "001A2B3C4D20");
    EXPECT_EQ(mode()->currentText(), "acl");
    EXPECT_FALSE(ip()->isEnabled()) << "the address is the row's key";
    const TStackingPortUitForm* ports = form->PortSelector(3);
    EXPECT_TRUE(ports->PortCheckBoxes.at(5)->isChecked());
    EXPECT_TRUE(ports->PortCheckBoxes.at(8)->isChecked());
    EXPECT_FALSE(ports->PortCheckBoxes.at(0)->isChecked());
    list()->Select(-1);
    EXPECT_TRUE(ip()->isEnabled());
    EXPECT_TRUE(ip()->text().isEmpty());
    EXPECT_EQ(mode()->currentText(), "arp");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Add sends MAC, createAndGo, ports and mode in one set; in acl mode the
// switch builds the binding's ipbind rule. Edit sends MAC, ports and mode;
// Delete destroy alone, and the rule goes with the binding.
TEST_F(IpMacBindingSimTest, AddEditAndDeleteSendWhatTheScreenChose) {
    open();
    const QString addr = "10.90.90.30";
    ip()->setText(addr);
    mac()->setText("00e0a1b2c3d4");
    mode()->setCurrentText("acl");
    tickPorts({1, 12});
    relay->Sets.clear();
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), (QStringList{cell(2, addr), cell(3, addr), cell(4, addr), cell(6, addr)}));
    const std::vector<VarBind>& add = relay->Sets[0];
    EXPECT_EQ(add[0].value.octets, QByteArray::fromHex("00e0a1b2c3d4"));
    EXPECT_EQ(add[1].value.integer, 4);
    EXPECT_EQ(add[2].value.octets, QByteArray::fromHex("8010000000000000"));
    EXPECT_EQ(add[3].value.integer, 2);
    EXPECT_EQ(agent(cell(3, addr)), "1");
    EXPECT_EQ(agent(kIpbIpRule + ".4.2.2"), "10.90.90.30") << "the second acl binding's ipbind rule";
    ASSERT_GE(rowOf(addr), 0);

    list()->Select(rowOf(addr));
    mode()->setCurrentText("arp");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), (QStringList{cell(2, addr), cell(4, addr), cell(6, addr)}));
    EXPECT_EQ(agent(cell(6, addr)), "1");
    EXPECT_EQ(agent(kIpbIpRule + ".4.2.2"), "none") << "arp mode: no ipbind rule";

    list()->Select(rowOf(addr));
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{cell(3, addr)});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(cell(3, addr)), "none");
    EXPECT_EQ(rowOf(addr), -1);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Wrong addresses are refused with the words the operator knows, before
// anything is sent; what was typed stays.
TEST_F(IpMacBindingSimTest, BadAddressesSendNothing) {
    struct Case {
        const char* ip;
        const char* mac;
        const char* text;
    };
    constexpr Case kCases[] = {
        {"10.90.90.", "00e0a1b2c3d4", "Please input a valid ip"},
        {"10.90.90.x", "00e0a1b2c3d4", "Please input a valid ip"},
        {"10.90.90.-1", "00e0a1b2c3d4", "Please input a valid ip"},
        {"10.90.90.31", "00-e0-a1-b2-c3-d4", "Invalid MAC address"},
        {"10.90.90.31", "00e0a1b2c3", "Invalid MAC address"},
        {"10.90.90.31", "", "Invalid MAC address"},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mac);
        Dialogs::ClearHistory();
        ip()->setText(c.ip);
        mac()->setText(c.mac);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        EXPECT_EQ(mac()->text(), c.mac);
    }
    EXPECT_TRUE(relay->Sets.empty());
}

// A binding the switch already holds: createAndGo is refused, the refusal is
// shown, the binding stays as it was and the screen goes on.
TEST_F(IpMacBindingSimTest, TheSwitchRefusalIsShown) {
    open();
    ip()->setText("10.90.90.10");
    mac()->setText("00e0a1b2c3d4");
    tickPorts({2});
    relay->HoldAfter = 1; // the set's answer passes, the read waits
    press("AddBtn");
    EXPECT_TRUE(WaitUntil([&] { return panel().startsWith("Set: "); })) << panel().toStdString();
    EXPECT_TRUE(panel().contains("Inconsistent")) << panel().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(cell(2, "10.90.90.10")), "00 1A 2B 3C 4D 10");
    EXPECT_TRUE(panel().startsWith("Get: Ok!")) << panel().toStdString();
    EXPECT_TRUE(form->LastWriteText().contains("Inconsistent")) << "the refusal stays in view after the read";
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_TRUE(form->close());
}

TEST_F(IpMacBindingSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TIPMACBindingForm& f = open();
    f.setWindowTitle("IP-MAC Binding Table: 127.0.0.1");
    list()->Select(rowOf("10.90.90.20"));
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
