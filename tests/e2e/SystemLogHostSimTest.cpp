// The system log host screen against qrx5112-sim: what the dialog's Set
// sends in add and edit mode (seen by the relay), the address and UDP port
// rules, the index locked while editing, and Delete.
#include "screens/EditDialog.h"
#include "screens/system/SystemLogHostForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Each column of a server row is read at kEntry plus "column.index". For example, cell(5, 2) gives
// kEntry + "5.2".
const QString kEntry = "1.3.6.1.4.1.32473.12.12.2.1.";
QString cell(int column, int index) {
    return kEntry + QString::number(column) + '.' + QString::number(index);
}

// Each test opens the screen through the fixture, which puts a relay between the screen and the
// simulator. The relay records every set, and AgentValue reads back what the agent holds
// afterwards.
class SystemLogHostSimTest : public ScreenSimFixture<TSystemLogHostForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("ListView1"); }
    QLineEdit* edit(const char* name) const { return ctl<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return ctl<QComboBox>(name); }
    // An absent instance is reported as "none" rather than as the agent's "No Such ..." text, so a
    // destroyed row compares to one fixed word.
    QString agent(const QString& oid) const {
        const QString out = AgentValue(oid);
        return out.startsWith("No Such") ? "none" : out.trimmed();
    }
    // The combo is 0-based and server indexes start at 1, so index 2 selects position 1. Index 0
    // gives setCurrentIndex(-1), which clears the selection and brings out "Index is needed."
    void addHost(int index, const QString& ip, const QString& port) {
        press("AddBtn");
        ASSERT_TRUE(form->Dialog()->isVisible());
        combo("cbxIndex")->setCurrentIndex(index - 1);
        edit("IPAddrEdit")->setText(ip);
        edit("PortEdit")->setText(port);
    }
};

// Add: index, address and port rules in the order the operator meets them;
// an accepted server goes out with every field and createAndGo.
TEST_F(SystemLogHostSimTest, AddChecksAndSends) {
    struct Case {
        int index;
        const char* ip;
        const char* port;
        const char* text; // "" when accepted
    };
    constexpr Case kCases[] = {
        {0, "10.1.1.1", "514", "Index is needed."},
        {2, "10.1.1.1", "5000", "The range of UDP Port for syslog is 514 or 6000-65535."},
        {2, "10.1.1.1", "0", "The range of UDP Port for syslog is 514 or 6000-65535."},
        {2, "10.1.1.1", "65536", "The range of UDP Port for syslog is 514 or 6000-65535."},
        {2, "", "514", "IP Address should be set."},
        {2, "127.0.0.1", "514", "IP Address in not valid."},
        {2, "224.1.1.1", "514", "IP Address in not valid."},
        {2, "250.1.1.1", "514", "IP Address in not valid."},
        {2, "255.255.255.255", "514", "IP Address in not valid."},
        {2, "10.90.90.30", "514", "IP Address must be different."},
        {2, "223.1.1.1", "65535", ""},
        {3, "0.0.0.0", "6000", ""},
        {4, "10.90.90.31", "514", ""},
    };
    open();
    EXPECT_EQ(list()->RowCount(), 1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.ip) + ":" + c.port);
        // Both histories are emptied per case so each case's checks see only its own dialogs and
        // sets.
        Dialogs::ClearHistory();
        relay->Sets.clear();
        addHost(c.index, c.ip, c.port);
        // Add mode always preselects createAndGo for the row state.
        EXPECT_EQ(combo("RowComboBox")->currentText(), "createAndGo");
        press("DlgSetBtn");
        // An empty text marks an accepted case; checking its first character tells the two apart.
        if (*c.text) {
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
            // A refusal is made on the screen before anything reaches the relay.
            EXPECT_TRUE(relay->Sets.empty());
            continue;
        }
        ASSERT_TRUE(waitComplete());
        EXPECT_TRUE(Dialogs::History().isEmpty());
        ASSERT_EQ(relay->Sets.size(), 1u);
        // An accepted add goes out as one set of columns 2 to 7 in order. Index 3, for example,
        // sends kEntry + "2.3" through kEntry + "7.3".
        QStringList sent;
        for (int column = 2; column <= 7; ++column)
            sent << cell(column, c.index);
        EXPECT_EQ(relay->Oids(0), sent);
        EXPECT_EQ(agent(cell(2, c.index)), c.ip);
        EXPECT_EQ(agent(cell(5, c.index)), c.port);
        // After createAndGo the agent reports the row state as 1 (active).
        EXPECT_EQ(agent(cell(7, c.index)), "1");
        EXPECT_FALSE(form->Dialog()->isVisible());
    }
    // The screen opened with one server and three cases were accepted (indexes 2, 3 and 4), so 1 +
    // 3 = 4 rows.
    EXPECT_EQ(list()->RowCount(), 4);
}

// Edit keeps the index (locked) and the row state; a server set to 0.0.0.0
// does not send its port; a changed address must differ from the others.
TEST_F(SystemLogHostSimTest, EditKeepsIndexAndState) {
    open();
    list()->Select(0);
    press("SetBtn");
    ASSERT_TRUE(form->Dialog()->isVisible());
    EXPECT_EQ(combo("cbxIndex")->currentText(), "swSysLogServerIndex-1");
    EXPECT_FALSE(combo("cbxIndex")->isEnabled()) << "an edit cannot move to another server's index";
    EXPECT_EQ(edit("IPAddrEdit")->text(), "10.90.90.30");
    EXPECT_EQ(combo("SevComboBox")->currentText(), "informational") << "the server's own values";

    // The port range is checked in edit mode too, and the refusal sends nothing.
    edit("PortEdit")->setText("5000");
    relay->Sets.clear();
    press("DlgSetBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"The range of UDP Port for syslog is 514 or 6000-65535."});
    EXPECT_TRUE(relay->Sets.empty());

    Dialogs::ClearHistory();
    edit("PortEdit")->setText("7000");
    edit("IPAddrEdit")->setText("0.0.0.0");
    press("DlgSetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({cell(2, 1), cell(3, 1), cell(4, 1), cell(6, 1)}));
    EXPECT_EQ(agent(cell(2, 1)), "0.0.0.0");
    EXPECT_EQ(agent(cell(5, 1)), "514");
    EXPECT_EQ(agent(cell(7, 1)), "1");

    // The server is selected again and the dialog reopened before the next edit starts.
    list()->Select(0);
    press("SetBtn");
    edit("IPAddrEdit")->setText("10.90.90.32");
    relay->Sets.clear();
    press("DlgSetBtn");
    ASSERT_TRUE(waitComplete());
    // A real address sends the port column again, though column 7 is still never sent on edit.
    EXPECT_EQ(relay->Oids(0), QStringList({cell(2, 1), cell(3, 1), cell(4, 1), cell(5, 1), cell(6, 1)}));
    EXPECT_EQ(agent(cell(2, 1)), "10.90.90.32");
}

// A server at an index in use is refused by the switch: the memo shows it,
// nothing changes, and the screen goes on.
TEST_F(SystemLogHostSimTest, AgentRefusalIsShown) {
    open();
    addHost(1, "10.1.1.1", "514");
    press("DlgSetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(form->StatusLines().join('\n').contains("Inconsistent Value"))
        << form->StatusLines().join('\n').toStdString();
    // The refused request left server 1's address as it was.
    EXPECT_EQ(agent(cell(2, 1)), "10.90.90.30");
    // A second add at a free index succeeds, showing the screen still works after the refusal.
    addHost(2, "10.1.1.1", "514");
    press("DlgSetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(cell(2, 2)), "10.1.1.1");
    // The agent's refusal appears only in the status lines, never as a dialog.
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(SystemLogHostSimTest, DeleteSendsDestroyAlone) {
    open();
    list()->Select(0);
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    // Delete sends only the row-state column, with 6 (destroy), and no other column of the row.
    EXPECT_EQ(relay->Oids(0), QStringList{cell(7, 1)});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(cell(2, 1)), "none");
    // The screen opened with one server, so after the delete and re-read the list is empty.
    EXPECT_EQ(list()->RowCount(), 0);
}

TEST_F(SystemLogHostSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TSystemLogHostForm& f = open();
    f.setWindowTitle("System Log Host Table: 127.0.0.1");
    list()->Select(0);
    press("SetBtn");
    // The predicate never holds, so this is a fixed wait of 300 that lets the window and dialog
    // paint before the grab.
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
    // The copy keeps path unchanged for the first save. The dialog image takes a "-dialog" suffix,
    // e.g. shot.png becomes shot-dialog.png.
    EXPECT_TRUE(f.Dialog()->grab().save(QString(path).replace(".png", "-dialog.png")));
}

} // namespace
