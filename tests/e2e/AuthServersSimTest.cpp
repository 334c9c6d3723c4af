// The server group, server information and server control screens against
// qrx5112-sim: what each button sends (seen by the relay) and what the agent
// holds afterwards; the server key never listed or shown, sent only when
// typed or cleared on purpose; built-in groups kept; membership instructions
// and their refusals.
#include "screens/security/AAASrvCtrlForm.h"
#include "screens/security/ServerGroupForm.h"
#include "screens/security/ServerInformationForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString nameIndex(const QString& name) {
    QStringList parts{QString::number(name.size())};
    for (QChar c : name)
        parts << QString::number(c.unicode());
    return parts.join('.');
}

// Table prefixes. Group and server cells append a column number and then the row index. kControl
// already ends in column 4.
const QString kGroup = "1.3.6.1.4.1.32473.12.5.9.1.";
const QString kServer = "1.3.6.1.4.1.32473.12.5.10.1.";
const QString kControl = "1.3.6.1.4.1.32473.12.5.12.1.4.";

// For example, groupCell(18, "lab") is kGroup + "18.3.108.97.98". Column 18 is the group's row
// status, column 2 its first member address and column 4 its second.
QString groupCell(int column, const QString& name) {
    return kGroup + QString::number(column) + '.' + nameIndex(name);
}
// The server index is the dotted IP followed by the protocol number. The cases below use 4 for
// radius, 3 for tacacs+ and 1 for tacacs.
QString serverCell(int column, const QString& ip, int protocol) {
    return kServer + QString::number(column) + '.' + ip + '.' + QString::number(protocol);
}

// Helpers shared by the three screens. "this->template" is needed because ctl and the fixture
// members live in a dependent base class.
template <class Screen> class AuthTest : public ScreenSimFixture<Screen> {
protected:
    NxListView* list() const { return this->template ctl<NxListView>("ListView1"); }
    // Returns the first row whose column matches text and, when second is given, whose
    // secondColumn matches too. It returns -1 when there is no match. The second column tells
    // apart one IP listed under two protocols.
    int rowOf(const QString& text, int column = 0, const QString& second = {}, int secondColumn = 1) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, column) == text &&
                (second.isEmpty() || list()->Text(r, secondColumn) == second))
                return r;
        return -1;
    }
    // "No Such Object/Instance" replies become "none". Quotes are removed and spaces trimmed so
    // that string values compare plainly.
    QString agent(const QString& oid) const {
        QString out = this->AgentValue(oid);
        if (out.startsWith("No Such"))
            return "none";
        return out.remove('"').trimmed();
    }
    QString panel() const { return this->form->StatusLines().join('\n'); }
    QLineEdit* edit(const char* name) const { return this->template ctl<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return this->template ctl<QComboBox>(name); }
    // If text is not an item, findText gives -1 and the ASSERT fails. The ASSERT returns only from
    // this helper, so the calling test goes on.
    static void choose(QComboBox* box, const QString& text) {
        box->setCurrentIndex(box->findText(text));
        ASSERT_GE(box->currentIndex(), 0) << text.toStdString();
    }
};

// ---- server groups ----

class ServerGroupSimTest : public AuthTest<TServerGroupForm> {};

// The five seeded groups are listed. Selecting "ops" fills its member slots, where "none" marks an
// unused slot. Every slot and the name edit are disabled, and the screen has no SetBtn.
TEST_F(ServerGroupSimTest, ListsGroupsWithTheirMembersReadOnly) {
    open();
    for (const char* g : {"tacacs", "xtacacs", "tacacs+", "radius", "ops"})
        EXPECT_GE(rowOf(g), 0) << g;
    EXPECT_EQ(button("SetBtn"), nullptr) << "groups are not edited here";
    list()->Select(rowOf("ops"));
    EXPECT_EQ(edit("edtIP1")->text(), "10.90.90.20");
    EXPECT_EQ(combo("cbxProt1")->currentText(), "tacacs+");
    EXPECT_EQ(edit("edtIP2")->text(), "10.90.90.21");
    EXPECT_EQ(combo("cbxProt2")->currentText(), "radius");
    EXPECT_EQ(combo("cbxProt3")->currentText(), "none");
    for (const char* c : {"edtIP1", "cbxProt1", "edtIP8", "cbxProt8"})
        EXPECT_FALSE(ctl<QWidget>(c)->isEnabled()) << c;
    EXPECT_FALSE(edit("edtServerName")->isEnabled());
    EXPECT_TRUE(button("DeleteBtn")->isEnabled());
}

// Add sends the name (as instance) with createAndGo alone; the new group is
// empty. Delete sends destroy alone; the built-in groups are refused before
// anything is sent.
TEST_F(ServerGroupSimTest, AddAndDelete) {
    open();
    // Cleared after open so that only the Add write is counted.
    relay->Sets.clear();
    edit("edtServerName")->setText("lab");
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{groupCell(18, "lab")});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 4);
    EXPECT_EQ(agent(groupCell(18, "lab")), "1");
    EXPECT_EQ(agent(groupCell(2, "lab")), "0.0.0.0");
    ASSERT_GE(rowOf("lab"), 0);

    // Built-in groups are refused by the form before any write. The history is cleared each round
    // so ShownTexts holds only that round's dialog.
    for (const char* builtIn : {"radius", "tacacs+"}) {
        Dialogs::ClearHistory();
        list()->Select(rowOf(builtIn));
        relay->Sets.clear();
        press("DeleteBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Default Server Group can not be deleted."}) << builtIn;
        EXPECT_TRUE(relay->Sets.empty());
        EXPECT_EQ(agent(groupCell(18, builtIn)), "1");
    }

    Dialogs::ClearHistory();
    list()->Select(rowOf("lab"));
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{groupCell(18, "lab")});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(groupCell(18, "lab")), "none");
    // A successful delete shows no dialog at all.
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The empty name and the duplicate "ops" are both refused locally, so the relay sees no write
// across the loop.
TEST_F(ServerGroupSimTest, AddRefusals) {
    struct Case {
        const char* name;
        const char* text;
    };
    constexpr Case kCases[] = {
        {"", "Server Group Name can not be null."},
        {"ops", "Has already a record with the same Server Group Name. Please change it."},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        Dialogs::ClearHistory();
        edit("edtServerName")->setText(c.name);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
    }
    EXPECT_TRUE(relay->Sets.empty());
}

// ---- servers ----

class ServerInformationSimTest : public AuthTest<TServerInformationForm> {
protected:
    QCheckBox* clearKey() const { return ctl<QCheckBox>("ClearKeyCBox"); }
};

// The keys the switch holds never reach the list, the key edit or the status.
TEST_F(ServerInformationSimTest, KeysAreNeverShown) {
    open();
    const int tac = rowOf("10.90.90.20", 0, "tacacs+");
    ASSERT_GE(tac, 0);
    ASSERT_GE(rowOf("10.90.90.21", 0, "radius"), 0);
    for (int r = 0; r < list()->RowCount(); ++r)
        for (const QString& text : list()->RowTexts(r))
            EXPECT_FALSE(text.contains("test-key")) << text.toStdString();
    EXPECT_TRUE(list()->isColumnHidden(3)) << "no key column";
    list()->Select(tac);
    EXPECT_EQ(edit("PortEdit")->text(), "49");
    EXPECT_TRUE(edit("KeyEdit")->text().isEmpty());
    EXPECT_EQ(edit("KeyEdit")->echoMode(), QLineEdit::Password);
    // The IP edit is disabled for a selected row, since the IP is part of the row index.
    EXPECT_FALSE(edit("IPEdit")->isEnabled());
    EXPECT_FALSE(panel().contains("test-key"));
}

// Add sends what was typed (the key only when typed) and createAndGo; empty
// port, time-out and retries take the switch's defaults.
TEST_F(ServerInformationSimTest, AddSendsTypedFields) {
    struct Case {
        const char* ip;
        const char* protocol;
        int protocolValue;
        const char* port;
        const char* key;
        const char* timeout;
        const char* retry;
        // The server-table columns expected in the single write, in this order.
        std::vector<int> columns;
        // What the agent then holds in column 3, the port. An empty port leaves the switch
        // default, 1812 for radius and 49 for tacacs.
        const char* agentPort;
    };
    // In the first case only column 7 (status) is sent, since every field is empty. In the third
    // case the key and retries go with status but port and time-out do not.
    const Case kCases[] = {
        {"10.1.1.1", "radius", 4, "", "", "", "", {7}, "1812"},
        {"10.1.1.2", "tacacs+", 3, "4949", "s3cret", "7", "3", {3, 4, 5, 6, 7}, "4949"},
        {"10.1.1.3", "tacacs", 1, "", "k", "", "9", {4, 6, 7}, "49"},
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.ip);
        list()->Select(-1);
        edit("IPEdit")->setText(c.ip);
        choose(combo("ProtocolComboBox"), c.protocol);
        edit("PortEdit")->setText(c.port);
        edit("KeyEdit")->setText(c.key);
        edit("TimeoutEdit")->setText(c.timeout);
        edit("RetryCEdit")->setText(c.retry);
        // Cleared just before pressing so that only the Add write is counted.
        relay->Sets.clear();
        press("AddBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        QStringList expected;
        for (int column : c.columns)
            expected << serverCell(column, c.ip, c.protocolValue);
        EXPECT_EQ(relay->Oids(0), expected);
        EXPECT_EQ(agent(serverCell(7, c.ip, c.protocolValue)), "1");
        EXPECT_EQ(agent(serverCell(3, c.ip, c.protocolValue)), c.agentPort);
        // The stored key equals what was typed, or is empty when nothing was typed.
        EXPECT_EQ(agent(serverCell(4, c.ip, c.protocolValue)), c.key);
        EXPECT_TRUE(edit("KeyEdit")->text().isEmpty()) << "the typed key does not stay";
        EXPECT_GE(rowOf(c.ip, 0, c.protocol), 0);
    }
    // The first server sent no time-out, so the agent holds its default 5.
    EXPECT_EQ(agent(serverCell(5, "10.1.1.1", 4)), "5");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Edit sends the shown fields, the key only when typed or cleared on
// purpose, never the row state; destroy chosen in Edit deletes.
TEST_F(ServerInformationSimTest, EditKeepsTheKeyUnlessTypedOrCleared) {
    open();
    const QString port = serverCell(3, "10.90.90.20", 3), key = serverCell(4, "10.90.90.20", 3),
                  timeout = serverCell(5, "10.90.90.20", 3), retry = serverCell(6, "10.90.90.20", 3),
                  status = serverCell(7, "10.90.90.20", 3);
    struct Case {
        const char* typedKey;
        bool clear;
        QStringList sent;
        const char* agentKey;
    };
    // The cases run in order on the same row. With no key typed, the key cell is left out and
    // "tac-test-key" stays. A typed key is sent. The clear box sends the key empty and disables
    // the edit. Status is never sent.
    const Case kCases[] = {
        {"", false, {port, timeout, retry}, "tac-test-key"},
        {"fresh-key", false, {port, key, timeout, retry}, "fresh-key"},
        {"", true, {port, key, timeout, retry}, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.agentKey);
        list()->Select(rowOf("10.90.90.20", 0, "tacacs+"));
        edit("TimeoutEdit")->setText("9");
        edit("KeyEdit")->setText(c.typedKey);
        clearKey()->setChecked(c.clear);
        EXPECT_EQ(edit("KeyEdit")->isEnabled(), !c.clear);
        relay->Sets.clear();
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), c.sent);
        EXPECT_EQ(agent(key), c.agentKey);
        EXPECT_EQ(agent(timeout), "9");
        EXPECT_EQ(agent(status), "1");
        // The clear box is unchecked after each Set, so the next case starts without it.
        EXPECT_FALSE(clearKey()->isChecked());
    }

    list()->Select(rowOf("10.90.90.20", 0, "tacacs+"));
    // Choosing destroy in the row combo turns Set into a write of the status cell alone.
    choose(combo("RowComboBox"), "destroy");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{status});
    EXPECT_EQ(agent(status), "none");
    EXPECT_EQ(agent(groupCell(2, "ops")), "0.0.0.0") << "a deleted server leaves its groups";
}

TEST_F(ServerInformationSimTest, AddRefusals) {
    struct Case {
        const char* ip;
        const char* protocol;
        const char* text;
    };
    constexpr Case kCases[] = {
        {"", "radius", "Server IP must be set."},
        {"10.1.1.9", "", "Protocol must be set."},
        {"10.90.90.21", "radius",
         "Has already a record with the same Server IP and Protocol. Please Change Server IP or Protocol."},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        Dialogs::ClearHistory();
        edit("IPEdit")->setText(c.ip);
        if (*c.protocol)
            choose(combo("ProtocolComboBox"), c.protocol);
        else
            combo("ProtocolComboBox")->setCurrentIndex(-1);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
    }
    EXPECT_TRUE(relay->Sets.empty());
}

// ---- membership ----

class ServerControlSimTest : public AuthTest<TAAASrvCtrlForm> {
protected:
    // Fills the four instruction fields. An empty protocol or operation clears its combo to index
    // -1 so the form sees it unset.
    void instruction(const char* group, const char* ip, const char* protocol, const char* operate) {
        edit("edtSrvGrpName")->setText(group);
        edit("edtSrvIP")->setText(ip);
        if (*protocol)
            choose(combo("cbxAuthPtcl"), protocol);
        else
            combo("cbxAuthPtcl")->setCurrentIndex(-1);
        if (*operate)
            choose(combo("cbxOper"), operate);
        else
            combo("cbxOper")->setCurrentIndex(-1);
    }
};

// Each case leaves one field unset and gets its own dialog. This screen shows no list.
TEST_F(ServerControlSimTest, MissingFieldsSendNothing) {
    struct Case {
        const char* group;
        const char* ip;
        const char* protocol;
        const char* operate;
        const char* text;
    };
    constexpr Case kCases[] = {
        {"", "10.90.90.21", "radius", "add", "Please input Server Group Name."},
        {"ops", "", "radius", "add", "Please input Server IP Address."},
        {"ops", "10.90.90.21", "", "add", "Please choose Server Authentication Protocol."},
        {"ops", "10.90.90.21", "radius", "", "Please choose Operate."},
    };
    open();
    EXPECT_FALSE(list()->isVisible());
    relay->Sets.clear();
    for (const Case& c : kCases) {
        Dialogs::ClearHistory();
        instruction(c.group, c.ip, c.protocol, c.operate);
        press("SetBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
    }
    EXPECT_TRUE(relay->Sets.empty());
}

// Add and delete go to the group's slots; the switch's refusals show in the
// status bar, change nothing, and the next instruction still works.
TEST_F(ServerControlSimTest, InstructionsFillAndClearSlots) {
    struct Case {
        const char* group;
        const char* ip;
        const char* protocol;
        const char* operate;
        bool accepted;
        const char* slot2; // the group's second member address afterwards
    };
    // The cases depend on each other in order. The first add fills the second slot, the repeat and
    // the unknown server or group are refused, the first delete empties the slot and the second
    // delete is refused.
    constexpr Case kCases[] = {
        {"tacacs+", "10.90.90.21", "radius", "add", true, "10.90.90.21"},
        {"tacacs+", "10.90.90.21", "radius", "add", false, "10.90.90.21"}, // already a member
        {"tacacs+", "10.90.90.99", "radius", "add", false, "10.90.90.21"}, // no such server
        {"nogroup", "10.90.90.21", "radius", "add", false, "10.90.90.21"}, // no such group
        {"tacacs+", "10.90.90.21", "radius", "delete", true, "0.0.0.0"},
        {"tacacs+", "10.90.90.21", "radius", "delete", false, "0.0.0.0"}, // not a member
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.operate) + " " + c.ip + " " + c.group);
        instruction(c.group, c.ip, c.protocol, c.operate);
        relay->Sets.clear();
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        // The trailing 4 is the protocol number of radius, as in serverCell. The group part uses
        // the same length-prefixed index.
        EXPECT_EQ(relay->Oids(0), QStringList{kControl + nameIndex(c.group) + '.' + c.ip + ".4"});
        // The operation is sent as 1 for add and 2 for delete.
        EXPECT_EQ(relay->Sets[0][0].value.integer, std::string(c.operate) == "add" ? 1 : 2);
        // The status panel starts with "Set: Ok!" only when the switch accepted the instruction. A
        // refusal leaves the slot as it was.
        EXPECT_EQ(panel().startsWith("Set: Ok!"), c.accepted) << panel().toStdString();
        EXPECT_EQ(agent(groupCell(4, "tacacs+")), c.slot2);
        EXPECT_EQ(edit("edtSrvGrpName")->text(), c.group) << "the instruction stays for the next one";
        EXPECT_TRUE(button("SetBtn")->isEnabled());
    }
    // The first slot of "tacacs+" keeps its seeded member throughout.
    EXPECT_EQ(agent(groupCell(2, "tacacs+")), "10.90.90.20");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A member added here shows in the server group screen.
TEST_F(ServerControlSimTest, MembershipShowsInTheGroup) {
    open();
    instruction("xtacacs", "10.90.90.20", "tacacs+", "add");
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    // A second screen, opened after the write, reads the groups from the agent. The test waits for
    // DataComplete before looking for the row.
    TServerGroupForm groups;
    groups.show();
    ASSERT_TRUE(WaitUntil([&] { return groups.DataComplete; }));
    auto* view = groups.findChild<NxListView*>("ListView1");
    int row = -1;
    for (int r = 0; r < view->RowCount(); ++r)
        if (view->Text(r, 0) == "xtacacs")
            row = r;
    ASSERT_GE(row, 0);
    view->Select(row);
    EXPECT_EQ(groups.findChild<QLineEdit*>("edtIP1")->text(), "10.90.90.20");
    EXPECT_EQ(groups.findChild<QComboBox*>("cbxProt1")->currentText(), "tacacs+");
    groups.close();
}

TEST_F(ServerInformationSimTest, Screenshot) {
    // The screenshot is taken only when QRX_SCREENSHOT names an output file.
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TServerInformationForm& f = open();
    f.setWindowTitle("Server Information: 127.0.0.1");
    list()->Select(rowOf("10.90.90.21", 0, "radius"));
    // The predicate is always false, so this waits out the full 300 before grabbing.
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

TEST_F(ServerGroupSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TServerGroupForm& f = open();
    f.setWindowTitle("Server Group: 127.0.0.1");
    list()->Select(rowOf("ops"));
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

TEST_F(ServerControlSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TAAASrvCtrlForm& f = open();
    f.setWindowTitle("Server Control: 127.0.0.1");
    instruction("ops", "10.90.90.21", "radius", "add");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
