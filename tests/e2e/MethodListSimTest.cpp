// The login and enable method-list screens against qrx5112-sim: which
// columns Add, Edit and Delete send for each choice of methods (seen by the
// relay) and what the agent holds afterwards, the order check's two answers,
// the input refusals, and the agent's refusal to delete a "default" list.
#include "screens/security/EnableMethodForm.h"
#include "screens/security/LoginMethodListForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// Entry prefixes of the login and enable method-list tables; cell() appends a column number and
// the list's name as the instance.
const QString kLogin = "1.3.6.1.4.1.32473.12.5.3.1.";
const QString kEnable = "1.3.6.1.4.1.32473.12.5.4.1.";

QString instance(const QString& name) {
    QStringList parts{QString::number(name.size())};
    for (QChar c : name)
        parts << QString::number(c.unicode());
    return parts.join('.');
}

// Column `column` of list `name` in the table under `entry`.
QString cell(const QString& entry, int column, const QString& name) {
    return entry + QString::number(column) + '.' + instance(name);
}
// Method k (1 to 4) keeps its type in column 2k and its server group in column 2k+1, so k=1 uses
// columns 2 and 3 and k=4 uses 8 and 9; the row status follows in column 10.
QString type(const QString& entry, int k, const QString& name) {
    return cell(entry, 2 * k, name);
}
QString group(const QString& entry, int k, const QString& name) {
    return cell(entry, 2 * k + 1, name);
}
QString status(const QString& entry, const QString& name) {
    return cell(entry, 10, name);
}

template <class Screen> class MethodListTest : public ScreenSimFixture<Screen> {
protected:
    NxListView* list() const { return this->template ctl<NxListView>("ListView1"); }
    // Finds a list by its name in column 0; -1 when absent, which the tests also use to check that
    // a deleted list is gone.
    int rowOf(const QString& n) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == n)
                return r;
        return -1;
    }
    // Reads the agent directly, bypassing the screen; an answer starting "No Such" becomes "none",
    // so a deleted or never-created row compares with one string, and other values lose their
    // quotes and outer spaces.
    QString agent(const QString& oid) const {
        QString out = this->AgentValue(oid);
        if (out.startsWith("No Such"))
            return "none";
        return out.remove('"').trimmed();
    }
    QString panel() const { return this->form->StatusLines().join('\n'); }
    QComboBox* combo(const char* name) const { return this->template ctl<QComboBox>(name); }
    QLineEdit* edit(const char* name) const { return this->template ctl<QLineEdit>(name); }
    // The ASSERT returns only from this helper: a missing item is recorded as a failure while the
    // caller carries on with the combo unchanged.
    static void choose(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
    }
};

class LoginMethodListSimTest : public MethodListTest<TLoginMethodListForm> {
protected:
    // Methods by their texts ("" leaves the combo empty); server groups for
    // the server-group methods.
    void methods(const QStringList& types, const QStringList& groups = {}) {
        // types.value(k) is empty past the list's end, so a short list clears the remaining
        // combos; an empty or missing group leaves that edit untouched.
        const char* combos[] = {"ComboBoxType1", "ComboBoxType2", "ComboBoxType3", "ComboBoxType4"};
        const char* edits[] = {"Server1Edit", "Server2Edit", "Server3Edit", "Server4Edit"};
        for (int k = 0; k < 4; ++k) {
            const QString t = types.value(k);
            if (t.isEmpty())
                combo(combos[k])->setCurrentIndex(-1);
            else
                choose(combo(combos[k]), t);
            if (!groups.value(k).isEmpty())
                edit(edits[k])->setText(groups.value(k));
        }
    }
};

TEST_F(LoginMethodListSimTest, OpensWithTheListsAndFollowsTheSelection) {
    // Opening reads every list; with no row selected all four server-group edits are locked.
    open();
    ASSERT_GE(rowOf("default"), 0);
    ASSERT_GE(rowOf("ops"), 0);
    EXPECT_EQ(ctl<QLabel>("CountLabel")->text(), QString::number(list()->RowCount()));
    EXPECT_TRUE(panel().startsWith("Get: Ok!")) << panel().toStdString();
    for (const char* e : {"Server1Edit", "Server2Edit", "Server3Edit", "Server4Edit"})
        EXPECT_FALSE(edit(e)->isEnabled()) << e;

    // Selecting a row fills the editors, locks the name, and enables a group edit only beside a
    // server-group method; Add is off because the row already exists.
    list()->Select(rowOf("ops"));
    EXPECT_EQ(edit("ListnameEdit")->text(), "ops");
    EXPECT_FALSE(edit("ListnameEdit")->isEnabled());
    EXPECT_EQ(combo("ComboBoxType1")->currentText(), "server-group");
    EXPECT_EQ(edit("Server1Edit")->text(), "ops");
    EXPECT_TRUE(edit("Server1Edit")->isEnabled());
    EXPECT_EQ(combo("ComboBoxType2")->currentText(), "local");
    EXPECT_FALSE(edit("Server2Edit")->isEnabled());
    EXPECT_TRUE(button("SetBtn")->isEnabled());
    EXPECT_TRUE(button("DeleteBtn")->isEnabled());
    EXPECT_FALSE(button("AddBtn")->isEnabled());

    // Choosing another type empties and locks the group's edit.
    choose(combo("ComboBoxType1"), "radius");
    EXPECT_TRUE(edit("Server1Edit")->text().isEmpty());
    EXPECT_FALSE(edit("Server1Edit")->isEnabled());

    // The default list can be edited but not deleted; Select(-1) returns to adding, unlocking the
    // name and Add.
    list()->Select(rowOf("default"));
    EXPECT_TRUE(button("SetBtn")->isEnabled());
    EXPECT_FALSE(button("DeleteBtn")->isEnabled()) << "the default list cannot be deleted";
    list()->Select(-1);
    EXPECT_TRUE(edit("ListnameEdit")->isEnabled());
    EXPECT_TRUE(button("AddBtn")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Add sends each chosen method's type, a group only for a server-group
// method, nothing of an unset or "other" method, then createAndGo.
TEST_F(LoginMethodListSimTest, AddSendsTheChosenMethods) {
    struct Case {
        const char* name;
        QStringList types;
        QStringList groups;
        std::vector<int> sentTypes;  // methods whose type goes out
        std::vector<int> sentGroups; // methods whose group goes out
    };
    // In "skip" the "other" method and the unset third send nothing, so only types 1 and 4 go out;
    // in "four" only method 2 is server-group, so only its group is sent although the first group
    // entry is empty.
    const Case kCases[] = {
        {"r", {"radius"}, {}, {1}, {}},
        {"g", {"server-group", "local"}, {"ops"}, {1, 2}, {1}},
        {"skip", {"tacacs+", "other", "", "xtacacs"}, {}, {1, 4}, {}},
        {"four", {"tacacs", "server-group", "radius", "none"}, {"", "ops"}, {1, 2, 3, 4}, {2}},
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        list()->Select(-1);
        edit("ListnameEdit")->setText(c.name);
        methods(c.types, c.groups);
        relay->Sets.clear();
        press("AddBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        // Built in the order the screen sends: each method's type, then its group, and the row
        // status last.
        QStringList expected;
        for (int k = 1; k <= 4; ++k) {
            if (std::find(c.sentTypes.begin(), c.sentTypes.end(), k) != c.sentTypes.end())
                expected << type(kLogin, k, c.name);
            if (std::find(c.sentGroups.begin(), c.sentGroups.end(), k) != c.sentGroups.end())
                expected << group(kLogin, k, c.name);
        }
        expected << status(kLogin, c.name);
        EXPECT_EQ(relay->Oids(0), expected);
        // The status goes out as 4, createAndGo in the SMIv2 RowStatus values, and the agent then
        // reports the row as 1, active.
        EXPECT_EQ(relay->Sets[0].back().value.integer, 4);
        EXPECT_EQ(agent(status(kLogin, c.name)), "1");
        EXPECT_GE(rowOf(c.name), 0);
    }
    // Rows from earlier cases persist on the agent; type 2 of "skip" was never sent, yet the agent
    // reports 9 for it.
    EXPECT_EQ(agent(group(kLogin, 2, "four")), "ops");
    EXPECT_EQ(agent(type(kLogin, 4, "skip")), "2");
    EXPECT_EQ(agent(type(kLogin, 2, "skip")), "9");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Methods after local or none are never tried: Yes goes back without a
// write, No writes the list without them.
TEST_F(LoginMethodListSimTest, OrderCheckOnAdd) {
    open();
    edit("ListnameEdit")->setText("late");
    // tacacs+ follows local, which makes it ineffective and triggers the order question.
    methods({"local", "tacacs+"});
    relay->Sets.clear();
    // The answer is queued before the press because the question is asked while the press is
    // handled.
    Dialogs::QueueAnswer(QMessageBox::Yes);
    press("AddBtn");
    EXPECT_EQ(Dialogs::ShownTexts(),
              QStringList{"Method(s) after method local and none is(are) ineffective. Do "
                          "you want to change your configurations?"});
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(edit("ListnameEdit")->text(), "late") << "the operator's choice stays";

    // With No, only method 1 and the status are written; the agent's type 2 reads 9, the same as a
    // method never sent.
    Dialogs::QueueAnswer(QMessageBox::No);
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({type(kLogin, 1, "late"), status(kLogin, "late")}));
    EXPECT_EQ(agent(type(kLogin, 1, "late")), "6");
    EXPECT_EQ(agent(type(kLogin, 2, "late")), "9");
}

TEST_F(LoginMethodListSimTest, InputRefusalsSendNothing) {
    struct Case {
        const char* name;
        const char* status; // "" leaves the combo as it is
        const char* text;
    };
    // One case per refusal: an empty name, a name already in the list, and a row state other than
    // createAndGo.
    const Case kCases[] = {
        {"", "", "AAC Login Method List Name must be set."},
        {"ops", "",
         "Has already a record with the same Login Method List Name. Please Change Login Method List Name."},
        {"fresh", "active", "Row State must be createAndGo."},
    };
    open();
    // Cleared once before the loop, so the final check covers all three refused presses.
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // Cleared per case so ShownTexts holds only this case's dialog.
        Dialogs::ClearHistory();
        list()->Select(-1);
        edit("ListnameEdit")->setText(c.name);
        methods({"local"});
        if (*c.status)
            choose(combo("RowComboBox"), c.status);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
    }
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(agent(status(kLogin, "fresh")), "none");
}

// Edit never sends the row's status; destroy chosen in Edit deletes (destroy
// alone); Delete sends destroy alone; the agent refuses to delete "default"
// and the screen shows it and stays usable.
TEST_F(LoginMethodListSimTest, EditAndDelete) {
    open();
    list()->Select(rowOf("ops"));
    // The fourth combo is cleared, so its type is not sent; neither is the status, since Edit
    // never sends it.
    methods({"server-group", "radius", "none"}, {"ops"});
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({type(kLogin, 1, "ops"), group(kLogin, 1, "ops"),
                                           type(kLogin, 2, "ops"), type(kLogin, 3, "ops")}));
    EXPECT_EQ(agent(type(kLogin, 2, "ops")), "4");
    EXPECT_EQ(agent(type(kLogin, 3, "ops")), "8");
    EXPECT_EQ(agent(status(kLogin, "ops")), "1");

    list()->Select(rowOf("default"));
    choose(combo("RowComboBox"), "destroy");
    relay->Sets.clear();
    relay->HoldAfter = 1; // the refusal passes, the read after it waits
    press("SetBtn");
    // With the read after the Set held, the panel can be checked while it still shows the Set's
    // answer.
    ASSERT_TRUE(WaitUntil([&] { return panel().startsWith("Set: "); }));
    EXPECT_TRUE(panel().contains("Inconsistent Value")) << panel().toStdString();
    // Lifting the hold and releasing lets the held read and all later requests through.
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{status(kLogin, "default")});
    // The refused destroy leaves default active.
    EXPECT_EQ(agent(status(kLogin, "default")), "1");

    list()->Select(rowOf("ops"));
    choose(combo("RowComboBox"), "destroy");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{status(kLogin, "ops")});
    // 6 is destroy in RowStatus; afterwards the agent has no such instance, which agent() reports
    // as none.
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(status(kLogin, "ops")), "none");

    // A fresh list is added only so Delete can be shown sending its status alone.
    edit("ListnameEdit")->setText("gone");
    methods({"local"});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    list()->Select(rowOf("gone"));
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{status(kLogin, "gone")});
    EXPECT_EQ(rowOf("gone"), -1);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The enable screen's combos are named Type1ComboBox and so on, so its test sets them directly
// instead of through methods().
class EnableMethodSimTest : public MethodListTest<TEnableMethodForm> {};

// On the enable screen Edit's question reads "continue": Yes writes without
// the ineffective methods, No goes back.
TEST_F(EnableMethodSimTest, EditOrderQuestionGoesOnWithYes) {
    open();
    ASSERT_GE(rowOf("ops"), 0);
    list()->Select(rowOf("ops"));
    choose(combo("Type1ComboBox"), "none");
    choose(combo("Type2ComboBox"), "radius");
    relay->Sets.clear();
    // Here No goes back without a write, the reverse of the login screen's Add question.
    Dialogs::QueueAnswer(QMessageBox::No);
    press("SetBtn");
    EXPECT_EQ(Dialogs::ShownTexts(),
              QStringList{"Method(s) after method local and none is(are) ineffective. Do "
                          "you want to continue your configurations?"});
    EXPECT_TRUE(relay->Sets.empty());

    Dialogs::QueueAnswer(QMessageBox::Yes);
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    // Radius after none is dropped, so only method 1's type goes out and the agent keeps 7 for
    // method 2.
    EXPECT_EQ(relay->Oids(0), QStringList{type(kEnable, 1, "ops")});
    EXPECT_EQ(agent(type(kEnable, 1, "ops")), "8");
    EXPECT_EQ(agent(type(kEnable, 2, "ops")), "7") << "the ineffective method was not written";

    // The enable lists offer local-enable in place of local.
    EXPECT_GE(combo("Type1ComboBox")->findText("local-enable"), 0);
    EXPECT_EQ(combo("Type1ComboBox")->findText("local"), -1);
}

TEST_F(LoginMethodListSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TLoginMethodListForm& f = open();
    f.setWindowTitle("Login Method List: 127.0.0.1");
    // A selected row fills the editors, so the picture shows them in use.
    list()->Select(rowOf("ops"));
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
