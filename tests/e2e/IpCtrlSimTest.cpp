// The IP interface screen against qrx5112-sim: Add and Set through the
// dialog (varbinds and their order), the address, mask, network, name and
// VLAN checks in both modes, the question before the session's interface
// changes, "System" never deleted, and a refusal shown.
#include "screens/layer3/IpCtrlForm.h"
#include "tests/e2e/Layer3DialogScreenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace layer3test;

// The OID of an IP interface row's column, keyed by the encoded interface name.
QString cell(int column, const QString& name) {
    return "1.3.6.1.4.1.32473.11.102.1.1.3.2.1.3.1." + QString::number(column) + '.' + Name(name);
}
QStringList cells(std::initializer_list<int> columns, const QString& name) {
    QStringList out;
    for (int c : columns)
        out << cell(c, name);
    return out;
}
constexpr const char* kCutOff = "This program manages the switch through the interface \"System\". Changing "
                                "it may cut off this session. Go on?";

class IpCtrlSimTest : public DialogScreenTest<TIpCtrlForm> {
protected:
    void SetUp() override {
        DialogScreenTest<TIpCtrlForm>::SetUp();
        // Stops when the base SetUp failed or skipped, so no agent writes are tried without a
        // simulator.
        if (HasFatalFailure() || IsSkipped())
            return;
        // The Q-BRIDGE static VLAN table gets name "v200" / "v300" (column 1) and RowStatus 4,
        // createAndGo (column 5). This gives the Add tests free VLANs to bind interfaces to.
        for (int vlan : {200, 300}) {
            const QString id = QString::number(vlan);
            const ToolResult set = AgentSet({"1.3.6.1.2.1.17.7.1.4.3.1.1." + id, "s", "v" + id,
                                             "1.3.6.1.2.1.17.7.1.4.3.1.5." + id, "i", "4"});
            ASSERT_EQ(set.exitCode, 0) << set.all().toStdString();
        }
    }
    // A null name leaves edtInterface alone, which Set mode needs because the name is locked
    // there. Pressing DlgSetBtn submits the dialog.
    void type(const QString& name, const QString& ip, const QString& mask, const QString& vlan) {
        if (!name.isNull())
            edit("edtInterface")->setText(name);
        edit("edtIPAddr")->setText(ip);
        edit("edtMask")->setText(mask);
        edit("edtVlan")->setText(vlan);
        pressDialog("DlgSetBtn");
    }
    void add(const QString& name, const QString& ip, const QString& mask, const QString& vlan) {
        // The dialog stays open after a refused Add, so later calls type into it again instead of
        // pressing Add.
        if (!form->Dialog()->isVisible())
            press("btnAdd");
        type(name, ip, mask, vlan);
    }
};

// The Add checks in their order; each refusal sends nothing and keeps the
// dialog open. System holds 10.0.0.0/8 and voice 192.168.100.0/24.
TEST_F(IpCtrlSimTest, AddChecks) {
    struct Case {
        const char* name;
        const char* ip;
        const char* mask;
        const char* vlan;
        const char* text;
    };
    constexpr Case kCases[] = {
        {"if2", "10.90.90", "255.0.0.0", "v200", "Please input valid IP Address."},
        {"if2", "127.0.0.1", "255.0.0.0", "v200", "Please input valid IP Address."},
        {"if2", "224.0.0.1", "255.0.0.0", "v200", "Please input valid IP Address."},
        {"if2", "240.1.1.1", "255.0.0.0", "v200", "Please input valid IP Address."},
        {"if2", "248.1.1.1", "255.0.0.0", "v200", "Please input valid IP Address."},
        {"if2", "255.255.255.255", "255.0.0.0", "v200", "Please input valid IP Address."},
        {"if2", "172.16.1.1", "", "v200", "Please input valid Subnet Mask."},
        {"if2", "172.16.1.1", "255.255.255.128", "v200", "Please input valid Subnet Mask."},
        {"if2", "10.1.2.9", "255.255.255.0", "v200",
         "There is an same interface, please modify IP or Subnet Mask!"},
        {"if2", "192.168.100.9", "255.255.0.0", "v200",
         "There is an same interface, please modify IP or Subnet Mask!"},
        {"", "172.16.1.1", "255.255.255.0", "v200", "Please input Interface Name."},
        {"voice", "172.16.1.1", "255.255.255.0", "v200", "Please input different Interface Name."},
        {"if2", "172.16.1.1", "255.255.255.0", "", "Please input a VLAN name."},
        {"if2", "172.16.1.1", "255.255.255.0", "voice", "The VLAN already has a IP Interface!"},
    };
    open();
    // The simulator starts with System and voice.
    ASSERT_EQ(list()->RowCount(), 2);
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mask + " " + c.name + " " + c.vlan);
        fresh();
        add(c.name, c.ip, c.mask, c.vlan);
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        EXPECT_TRUE(relay->Sets.empty());
        EXPECT_TRUE(form->Dialog()->isVisible());
    }
}

// Accepted interfaces: one with an address (223.x is a host like any
// other), one with neither address nor mask, which sends neither.
TEST_F(IpCtrlSimTest, AddSendsTheRowInOnePdu) {
    open();
    form->setWindowTitle("IP Control Table : 127.0.0.1");
    fresh();
    press("btnAdd");
    // The Add dialog's title is the screen title with the space before the colon dropped, plus
    // "(Add)".
    EXPECT_EQ(form->Dialog()->windowTitle(), "IP Control Table: 127.0.0.1 (Add)");
    EXPECT_EQ(combo("cbxMode")->currentText(), "other");
    EXPECT_EQ(combo("cbxAdmin")->currentText(), "enabled");
    EXPECT_EQ(combo("cbxIPv6State")->currentText(), "disabled");
    EXPECT_EQ(combo("cbxState")->currentText(), "createAndGo");
    EXPECT_FALSE(combo("cbxState")->isEnabled());
    EXPECT_FALSE(edit("edtIndex")->isEnabled());
    type("if2", "223.1.1.1", "255.255.255.0", "v200");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), cells({3, 4, 5, 8, 9, 16, 17}, "if2"));
    // The sixth varbind is column 16, sent as 4: the row is created with createAndGo.
    EXPECT_EQ(relay->Sets[0][5].value.integer, 4);
    EXPECT_EQ(agent(cell(3, "if2")), "223.1.1.1");
    EXPECT_EQ(agent(cell(2, "if2")), "3") << "the switch numbers it";

    fresh();
    add("if3", "", "", "v300");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), cells({5, 8, 9, 16, 17}, "if3"));
    // With no address and no mask, columns 3 and 4 are not sent. The simulator then reports
    // 0.0.0.0.
    EXPECT_EQ(agent(cell(3, "if3")), "0.0.0.0");
    // System, voice, if2 and if3.
    EXPECT_EQ(list()->RowCount(), 4);
}

// Set checks as Add does, leaving out the row itself; changing System asks
// first and No sends nothing.
TEST_F(IpCtrlSimTest, SetChecksAndAsksBeforeChangingSystem) {
    open();
    list()->Select(rowOf(0, "voice"));
    // Add is off while a row is selected.
    EXPECT_FALSE(button("btnAdd")->isEnabled());
    press("btnEdit");
    ASSERT_TRUE(form->Dialog()->isVisible());
    EXPECT_FALSE(edit("edtInterface")->isEnabled());
    EXPECT_EQ(edit("edtIPAddr")->text(), "192.168.100.1");
    fresh();
    type(QString(), "10.1.1.1", "255.255.255.0", "voice");
    EXPECT_EQ(Dialogs::ShownTexts(),
              QStringList{"There is an same interface, please modify IP or Subnet Mask!"});
    fresh();
    // VLAN "default" already carries System.
    type(QString(), "192.168.100.2", "255.255.255.0", "default");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"The VLAN already has a IP Interface!"});
    fresh();
    type(QString(), "192.168.100.2", "255.255.255.0", "voice");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty()) << "voice does not carry this session";
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), cells({3, 4, 5, 8, 9, 16, 17}, "voice"));
    // On Set, column 16 is sent as 1 (active) instead of 4.
    EXPECT_EQ(relay->Sets[0][5].value.integer, 1);
    EXPECT_EQ(agent(cell(3, "voice")), "192.168.100.2");

    list()->Select(rowOf(0, "System"));
    press("btnEdit");
    fresh();
    // The queued No answers the cut-off question, so the write stops before anything is sent.
    Dialogs::QueueAnswer(QMessageBox::No);
    type(QString(), "10.90.90.91", "255.0.0.0", "default");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{kCutOff});
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(agent(cell(3, "System")), "10.90.90.90");
    fresh();
    Dialogs::QueueAnswer(QMessageBox::Yes);
    // The dialog still holds the typed values, so pressing Set again with Yes sends them
    // unchanged.
    pressDialog("DlgSetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(agent(cell(3, "System")), "10.90.90.91");
}

// System cannot be deleted (its Delete is off, and the switch refuses it
// too); another interface goes with destroy alone.
TEST_F(IpCtrlSimTest, DeleteKeepsSystem) {
    open();
    list()->Select(rowOf(0, "System"));
    EXPECT_FALSE(button("btnDel")->isEnabled());
    fresh();
    // Called directly because the button is off, to show that the handler refuses on its own.
    form->DeleteBtnClick();
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"The system IP interface can't be deleted."});
    EXPECT_TRUE(relay->Sets.empty());
    // RowStatus 6 written straight to the simulator is also refused for System.
    const ToolResult refused = AgentSet({cell(16, "System"), "i", "6"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.all().contains("inconsistentValue")) << refused.all().toStdString();

    list()->Select(rowOf(0, "voice"));
    fresh();
    press("btnDel");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{cell(16, "voice")});
    // Delete writes only column 16, with 6 (destroy).
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(cell(3, "voice")), "none");
    EXPECT_EQ(list()->RowCount(), 1);
}

// An interface on a VLAN the switch lacks is refused and shown; the screen
// goes on.
TEST_F(IpCtrlSimTest, RefusalIsShownAndTheScreenGoesOn) {
    open();
    fresh();
    // "nosuch" is not a VLAN on the switch, so it passes the screen's checks and is refused by the
    // switch instead.
    add("if4", "172.16.4.1", "255.255.255.0", "nosuch");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(form->LastWriteText().contains("Inconsistent Value")) << form->LastWriteText().toStdString();
    EXPECT_TRUE(form->Dialog()->isVisible());
    EXPECT_EQ(agent(cell(16, "if4")), "none");
    // The same dialog, now with an existing VLAN, creates the row: column 16 reads back 1, active.
    type("if4", "172.16.4.1", "255.255.255.0", "v200");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(cell(16, "if4")), "1");
}

TEST_F(IpCtrlSimTest, Screenshot) {
    screenshot("IP Control Table");
}

} // namespace
