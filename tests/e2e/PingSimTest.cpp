// The ping control screen against qrx5112-sim: what the dialog's "Set
// Checked" and Delete send (seen by the relay), the field checks, Edit
// without keys or row state, and a test added, run by the switch and its
// results seen moving in the ping results screen.
#include "app/catalogue/ConfigurationTables.h"
#include "screens/EditDialog.h"
#include "screens/system/PingctrlTableForm.h"
#include "tests/support/GenericScreenRun.h"
#include "tests/support/SimFixture.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/EditsPanel.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/ListViewPanel.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Prefix of the control table's cells: cell() appends a column number, a dot and the test's index.
const QString kCtl = "1.3.6.1.2.1.80.1.2.1.";
const QString kResults = "1.3.6.1.2.1.80.1.3.1.";

// Encodes a string as its length followed by the code of each character, so "t1" gives "2.116.49",
// "1" gives "1.49" and an empty string gives "0".
QString nameIndex(const QString& name) {
    QStringList parts{QString::number(name.size())};
    for (QChar c : name)
        parts << QString::number(c.unicode());
    return parts.join('.');
}
QString test(const QString& owner, const QString& name) {
    return nameIndex(owner) + '.' + nameIndex(name);
}
// For example, cell(4, "1", "t1") is kCtl + "4.1.49.2.116.49".
QString cell(int column, const QString& owner, const QString& name) {
    return kCtl + QString::number(column) + '.' + test(owner, name);
}

// The ping results screen as the menu opens it: the texts of the row of
// test owner/name, empty when it is not listed.
QStringList ResultsRow(const QString& owner, const QString& name) {
    // Stays empty if the screen's read never ends or no row matches; if several rows match, the
    // last one wins.
    QStringList row;
    OpenGenericScreenAndLook(PingResultsScreen, QStringLiteral("127.0.0.1"),
                             [&](TConfigForm* form, bool readEnded) {
                                 // The list is only looked at once the read has ended, so a call
                                 // made before then adds nothing to the row.
                                 NxListView* list = readEnded ? form->CurrentBinding->ListView : nullptr;
                                 for (int r = 0; list && r < list->RowCount(); ++r)
                                     if (list->Text(r, 0) == owner && list->Text(r, 1) == name)
                                         row = list->RowTexts(r);
                             });
    return row;
}

// Opens the ping control form against the simulator; the helpers find its widgets by object name.
class PingSimTest : public ScreenSimFixture<TPingctrlTableForm> {
protected:
    NxListView* list() const { return ScreenSimFixture::ctl<NxListView>("ListView1"); }
    QLineEdit* edit(const char* name) const { return ScreenSimFixture::ctl<QLineEdit>(name); }
    QCheckBox* box(const char* name) const { return ScreenSimFixture::ctl<QCheckBox>(name); }
    QComboBox* combo(const char* name) const { return ScreenSimFixture::ctl<QComboBox>(name); }
    // Returns -1 when no row holds that owner and name, which DeleteSendsDestroyAlone uses to show
    // the row has gone.
    int rowOf(const QString& owner, const QString& name) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == owner && list()->Text(r, 1) == name)
                return r;
        return -1;
    }
    // An agent answer starting "No Such" becomes "none"; any other answer loses its quotes and
    // outer blanks, so "\"Uplink router\"" compares as Uplink router.
    QString agent(const QString& oid) const {
        QString out = AgentValue(oid);
        return out.startsWith("No Such") ? "none" : out.remove('"').trimmed();
    }
    // For the optional fields, nullptr leaves the box unticked, while an empty string ticks it
    // with an empty edit, which is what brings "Some Checked fields are empty".
    struct Fields {
        const char* owner;
        const char* name;
        const char* target;
        const char* timeout; // nullptr: not ticked
        const char* probes;
        const char* admin;
        const char* descr;
    };
    void fill(const Fields& f) {
        edit("IndexEdit")->setText(f.owner);
        edit("NameEdit")->setText(f.name);
        edit("IpEdit")->setText(f.target);
        const struct {
            const char* value;
            const char* box;
            const char* edit;
        } optional[] = {{f.timeout, "TimeoutCheckBox", "TimeoutEdit"},
                        {f.probes, "ProbeCheckBox", "probeEdit"},
                        {f.descr, "DescriptionCBX", "DecpEdit"}};
        // Box and text are set together for each field, so text left by an earlier case cannot
        // ride along in an unticked field.
        for (const auto& o : optional) {
            box(o.box)->setChecked(o.value != nullptr);
            edit(o.edit)->setText(o.value ? o.value : "");
        }
        box("AdminCheckBox")->setChecked(f.admin != nullptr);
        // With no admin state the combo is set to index -1, leaving nothing chosen.
        combo("AdminComboBox")->setCurrentIndex(f.admin ? combo("AdminComboBox")->findText(f.admin) : -1);
    }
};

// Added enabled, the test runs: the results screen shows it enabled with
// nothing or little sent, then completed with every probe answered and the
// last good probe as a date and time.
TEST_F(PingSimTest, AddedTestRunsAndItsResultsMove) {
    open();
    press("AddBtn");
    ASSERT_TRUE(form->Dialog()->isVisible());
    EXPECT_TRUE(box("IndexCBox")->isChecked());
    EXPECT_TRUE(box("TestNameCheckBox")->isChecked());
    EXPECT_TRUE(box("IPCBox")->isChecked());
    EXPECT_TRUE(box("StatusCBox")->isChecked());
    EXPECT_FALSE(box("TimeoutCheckBox")->isChecked());
    EXPECT_EQ(combo("StatusComboBox")->currentText(), "createAndGo");
    // Owner "1", name "t1", time-out 5, 3 probes, admin enabled, no description.
    fill({"1", "t1", "10.90.90.1", "5", "3", "enabled", nullptr});
    relay->Sets.clear();
    press("SetCheckedBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
    ASSERT_EQ(relay->Sets.size(), 1u);
    // One column for each ticked field plus column 23 last; the description is unticked, so column
    // 17 is not sent.
    EXPECT_EQ(relay->Oids(0), QStringList({cell(4, "1", "t1"), cell(6, "1", "t1"), cell(7, "1", "t1"),
                                           cell(8, "1", "t1"), cell(23, "1", "t1")}));
    EXPECT_TRUE(relay->Oids(0)[0].endsWith(".1.49.2.116.49")) << "owner \"1\" is one octet";
    EXPECT_EQ(agent(cell(23, "1", "t1")), "1");
    EXPECT_GE(rowOf("1", "t1"), 0);

    // Results: Owner, Name, Oper Status, type, address, min, max, avg,
    // responses, sent, sum of squares, last good probe.
    const QStringList running = ResultsRow("1", "t1");
    // Twelve texts, one for each column named in the comment above.
    ASSERT_EQ(running.size(), 12);
    EXPECT_EQ(running[2], "enabled");
    // While the test runs, fewer than its 3 probes have been sent.
    EXPECT_LT(running[9].toInt(), 3);

    // Polls the agent directly for up to 8000 ms, and only then opens the results screen a second
    // time.
    ASSERT_TRUE(WaitUntil([&] { return agent(kResults + "1." + test("1", "t1")) == "3"; }, 8000));
    const QStringList done = ResultsRow("1", "t1");
    ASSERT_EQ(done.size(), 12);
    EXPECT_EQ(done[2], "completed");
    EXPECT_EQ(done[8], "3");
    EXPECT_EQ(done[9], "3");
    EXPECT_TRUE(
        QRegularExpression("^\\d{4}-\\d{1,2}-\\d{1,2},\\d{1,2}:\\d{1,2}:\\d{1,2}").match(done[11]).hasMatch())
        << done[11].toStdString();
    EXPECT_EQ(agent(cell(8, "1", "t1")), "2") << "a finished test reads disabled";
}

TEST_F(PingSimTest, FieldChecksSendNothing) {
    struct Case {
        Fields fields;
        const char* text;
    };
    // Each case changes one field of an otherwise valid test, and exactly that one message is
    // expected.
    const Case kCases[] = {
        {{"2", "x", "", nullptr, nullptr, nullptr, nullptr}, "Target Address can't be empty"},
        {{"2", "x", "127.0.0.1", nullptr, nullptr, nullptr, nullptr},
         "you can't input ip address like 127.*.*.*"},
        {{"2", "x", "0.0.0.0", nullptr, nullptr, nullptr, nullptr}, "you can't input this ip address"},
        {{"2", "x", "224.1.1.1", nullptr, nullptr, nullptr, nullptr}, "Please input a valid ip"},
        {{"2", "", "10.1.1.1", nullptr, nullptr, nullptr, nullptr}, "The Test Name can't be empty"},
        {{"", "x", "10.1.1.1", nullptr, nullptr, nullptr, nullptr}, "The Owner Index can't be empty"},
        {{"2", "x", "10.1.1.1", "", nullptr, nullptr, nullptr}, "Some Checked fields are empty"},
        {{"2", "x", "10.1.1.1", nullptr, nullptr, "", nullptr}, "Some Checked fields are empty"},
        {{"2", "x", "10.1.1.1", "61", nullptr, nullptr, nullptr}, "Time Out must be 1 to 60 seconds."},
        // The edit takes digits only: the text never gets in.
        {{"2", "x", "10.1.1.1", "soon", nullptr, nullptr, nullptr}, "Some Checked fields are empty"},
        {{"2", "x", "10.1.1.1", nullptr, "16", nullptr, nullptr}, "Probe Count must be 1 to 15."},
        {{"2", "x", "10.1.1.1", nullptr, "0", nullptr, nullptr}, "Probe Count must be 1 to 15."},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        Dialogs::ClearHistory();
        // Add is pressed on every round and fill() rewrites every field, so no case inherits
        // another's input.
        press("AddBtn");
        fill(c.fields);
        press("SetCheckedBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        // A refused check leaves the dialog open for the user to correct.
        EXPECT_TRUE(form->Dialog()->isVisible());
    }
    // Checked once after all the cases: none of them reached the agent.
    EXPECT_TRUE(relay->Sets.empty());
}

// Edit sends the ticked fields only, never the keys or the row state.
TEST_F(PingSimTest, EditSendsNoKeysOrState) {
    open();
    const int row = rowOf("1", "gateway");
    ASSERT_GE(row, 0);
    list()->Select(row);
    press("SetBtn");
    ASSERT_TRUE(form->Dialog()->isVisible());
    // In Edit the keys can't be changed, so they can't be sent either.
    EXPECT_FALSE(box("IndexCBox")->isEnabled());
    EXPECT_FALSE(box("TestNameCheckBox")->isEnabled());
    EXPECT_FALSE(edit("IndexEdit")->isEnabled());
    // The target is filled in from the row but left unticked, so it is not sent unless ticked.
    EXPECT_FALSE(box("IPCBox")->isChecked());
    EXPECT_EQ(edit("IpEdit")->text(), "10.90.90.1");

    box("DescriptionCBX")->setChecked(true);
    edit("DecpEdit")->setText("Uplink router");
    relay->Sets.clear();
    press("SetCheckedBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{cell(17, "1", "gateway")});
    EXPECT_EQ(agent(cell(17, "1", "gateway")), "Uplink router");

    list()->Select(rowOf("1", "gateway"));
    press("SetBtn");
    press("CheckAllBtn");
    edit("probeEdit")->setText("4");
    relay->Sets.clear();
    press("SetCheckedBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0),
              QStringList({cell(4, "1", "gateway"), cell(6, "1", "gateway"), cell(7, "1", "gateway"),
                           cell(8, "1", "gateway"), cell(17, "1", "gateway")}));
    EXPECT_EQ(agent(cell(7, "1", "gateway")), "4");
    // Row status still reads 1: the edit did not touch it.
    EXPECT_EQ(agent(cell(23, "1", "gateway")), "1");
}

// A test that exists already is refused by the switch: the memo shows it,
// nothing changes, and the screen goes on.
TEST_F(PingSimTest, AgentRefusalIsShown) {
    open();
    press("AddBtn");
    // The same owner and name as the listed "gateway" test, with a different target.
    fill({"1", "gateway", "10.1.1.1", nullptr, nullptr, nullptr, nullptr});
    press("SetCheckedBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(form->StatusLines().join('\n').contains("Inconsistent Value"))
        << form->StatusLines().join('\n').toStdString();
    // The refused set left the existing target as it was.
    EXPECT_EQ(agent(cell(4, "1", "gateway")), "10.90.90.1");
    // A second add under a new name succeeds, showing the screen still works after the refusal.
    press("AddBtn");
    fill({"1", "gateway2", "10.1.1.1", nullptr, nullptr, nullptr, nullptr});
    press("SetCheckedBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(cell(4, "1", "gateway2")), "10.1.1.1");
    // The refusal appears in the status lines only, not in a message box.
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(PingSimTest, DeleteSendsDestroyAlone) {
    open();
    list()->Select(rowOf("2", "dns"));
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{cell(23, "2", "dns")});
    // Column 23 gets 6, destroy, with no other column in the same set.
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(cell(23, "2", "dns")), "none");
    // The results row for the test is gone as well.
    EXPECT_EQ(agent(kResults + "1." + test("2", "dns")), "none") << "its results go with it";
    EXPECT_EQ(rowOf("2", "dns"), -1);
}

TEST_F(PingSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TPingctrlTableForm& f = open();
    f.setWindowTitle("Ping Control Table: 127.0.0.1");
    list()->Select(0);
    press("SetBtn");
    // The condition never holds, so this just keeps the event loop running for 300 ms, letting the
    // form and dialog paint.
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
    // The dialog is saved beside the main picture, with "-dialog" put before ".png".
    EXPECT_TRUE(f.Dialog()->grab().save(QString(path).replace(".png", "-dialog.png")));
}

} // namespace
