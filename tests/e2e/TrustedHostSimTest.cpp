// The trusted host screen against qrx5112-sim: what the dialog's "Set
// Checked" and Delete send (seen by the relay), the address and mask
// checks, and the warning before this station would lose its access.
#include "screens/EditDialog.h"
#include "screens/system/HostTableForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString kEntry = "1.3.6.1.4.1.32473.12.1.2.10.1.1.";
QString cell(int column, int index) {
    return kEntry + QString::number(column) + '.' + QString::number(index);
}
constexpr const char* kLockOut =
    "This station's address 127.0.0.1 is not among the trusted hosts. Once they are "
    "written the switch may refuse to be managed from here. Go on?";

class TrustedHostSimTest : public ScreenSimFixture<THostTableForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("ListView1"); }
    QLineEdit* edit(const char* name) const { return ctl<QLineEdit>(name); }
    QCheckBox* box(const char* name) const { return ctl<QCheckBox>(name); }
    int rowOf(const QString& index) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == index)
                return r;
        return -1;
    }
    QString agent(const QString& oid) const {
        QString out = AgentValue(oid);
        return out.startsWith("No Such") ? "none" : out.trimmed();
    }
    // Opens the dialog in add mode and types a host.
    void add(const QString& index, const QString& ip, const QString& mask = {}) {
        press("AddBtn");
        ASSERT_TRUE(form->Dialog()->isVisible());
        edit("IndexEdit")->setText(index);
        edit("IpEdit")->setText(ip);
        box("IPnetCBox")->setChecked(!mask.isEmpty());
        edit("IPSubnetEdit")->setText(mask);
    }
};

TEST_F(TrustedHostSimTest, AddOpensTheDialogReadyForANewHost) {
    open();
    ASSERT_EQ(list()->RowCount(), 1);
    EXPECT_EQ(list()->Text(0, 1), "10.90.90.0");
    form->setWindowTitle("Trusted Host Table : 127.0.0.1");
    list()->Select(0);
    press("AddBtn");
    EXPECT_EQ(form->Dialog()->windowTitle(), "Trusted Host Table : 127.0.0.1 (Add)");
    EXPECT_TRUE(edit("IpEdit")->text().isEmpty()) << "the selected row does not carry over";
    EXPECT_TRUE(box("IPCBox")->isChecked());
    EXPECT_TRUE(box("IndexCBox")->isChecked());
    EXPECT_TRUE(box("StatusCBox")->isChecked());
    EXPECT_FALSE(box("StatusCBox")->isEnabled());
    EXPECT_FALSE(box("IPnetCBox")->isChecked());
    EXPECT_EQ(ctl<QComboBox>("StatusComboBox")->currentText(), "createAndGo");
    EXPECT_FALSE(ctl<QComboBox>("StatusComboBox")->isEnabled());
}

// The address and mask checks: loopback, zero, broadcast and class D/E
// addresses are refused, 223.x is a host like any other; a mask must be
// contiguous. Nothing is sent for a refusal.
TEST_F(TrustedHostSimTest, AddressAndMaskChecks) {
    struct Case {
        const char* ip;
        const char* mask;
        const char* text; // "" when accepted
    };
    constexpr Case kCases[] = {
        {"", "", "IP Address can't be empty"},
        {"127.0.0.1", "", "you can't input ip address like 127.*.*.*"},
        {"0.0.0.0", "", "you can't input this ip address"},
        {"255.255.255.255", "", "you can't input this ip address"},
        {"224.1.1.1", "", "Please input a valid ip"},
        {"250.1.1.1", "", "Please input a valid ip"},
        {"10.1.1", "", "Please input a valid IP"},
        {"10.1.1.1", "255.0.255.0", "Please input a valid subnet mask"},
        {"223.1.1.1", "", ""},
        {"10.20.0.0", "255.255.0.0", ""},
    };
    open();
    int index = 2;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.ip);
        Dialogs::ClearHistory();
        relay->Sets.clear();
        add(QString::number(index), c.ip, c.mask);
        if (!*c.text)
            Dialogs::QueueAnswer(QMessageBox::Yes); // go on without this station
        press("SetCheckedBtn");
        if (*c.text) {
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
            EXPECT_TRUE(relay->Sets.empty());
            EXPECT_TRUE(form->Dialog()->isVisible()) << "the operator can correct it";
            continue;
        }
        ASSERT_TRUE(waitComplete());
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{kLockOut});
        ASSERT_EQ(relay->Sets.size(), 1u);
        QStringList sent{cell(2, index), cell(3, index)};
        if (*c.mask)
            sent << cell(4, index);
        EXPECT_EQ(relay->Oids(0), sent);
        EXPECT_EQ(agent(cell(2, index)), QString(c.ip));
        EXPECT_EQ(agent(cell(4, index)), QString(*c.mask ? c.mask : "255.255.255.255"));
        EXPECT_FALSE(form->Dialog()->isVisible());
        ++index;
    }
    EXPECT_EQ(list()->RowCount(), 3);
}

// Hosts that leave this station out ask first: No sends nothing, Yes goes
// on. A host that covers this station asks nothing.
TEST_F(TrustedHostSimTest, LockOutWarning) {
    open();
    add("5", "10.1.1.1");
    Dialogs::QueueAnswer(QMessageBox::No);
    relay->Sets.clear();
    press("SetCheckedBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{kLockOut});
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(agent(cell(3, 5)), "none");

    Dialogs::ClearHistory();
    Dialogs::QueueAnswer(QMessageBox::Yes);
    press("SetCheckedBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{kLockOut});
    EXPECT_EQ(agent(cell(3, 5)), "1");
}

// Once a trusted host covers this station (put there by hand: the screen
// refuses loopback hosts), adding more asks nothing.
TEST_F(TrustedHostSimTest, NoWarningWhileThisStationIsCovered) {
    const ToolResult set =
        RunNetSnmpTool("snmpset", {"-v2c", "-c", "harbour", sim->Target(), cell(2, 9), "a", "127.0.0.0",
                                   cell(4, 9), "a", "255.0.0.0", cell(3, 9), "i", "4"});
    ASSERT_EQ(set.exitCode, 0) << set.all().toStdString();
    open();
    add("6", "10.1.1.6");
    relay->Sets.clear();
    press("SetCheckedBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(agent(cell(3, 6)), "1");
}

// A host at an index already in use is refused by the switch: the memo
// shows it, nothing changes, and the screen goes on.
TEST_F(TrustedHostSimTest, AgentRefusalIsShown) {
    open();
    add("1", "10.1.1.1");
    Dialogs::QueueAnswer(QMessageBox::Yes);
    press("SetCheckedBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(form->StatusLines().join('\n').contains("Inconsistent Value"))
        << form->StatusLines().join('\n').toStdString();
    EXPECT_EQ(agent(cell(2, 1)), "10.90.90.0");
    add("2", "10.1.1.2");
    Dialogs::QueueAnswer(QMessageBox::Yes);
    press("SetCheckedBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(cell(2, 2)), "10.1.1.2");
}

// Delete sends destroy alone; "delete all" of the agent group empties the
// table.
TEST_F(TrustedHostSimTest, DeleteSendsDestroyAlone) {
    open();
    list()->Select(rowOf("1"));
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{cell(3, 1)});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(cell(2, 1)), "none");
    EXPECT_EQ(list()->RowCount(), 0);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(TrustedHostSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    THostTableForm& f = open();
    f.setWindowTitle("Trusted Host Table : 127.0.0.1");
    add("2", "10.20.0.0", "255.255.0.0");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
    EXPECT_TRUE(f.Dialog()->grab().save(QString(path).replace(".png", "-dialog.png")));
}

} // namespace
