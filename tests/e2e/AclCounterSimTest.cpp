// The access-list counter screen against qrx5112-sim: the counters of the
// served rules, Set switching counting of the selected rule (seen by a relay
// between the screen and the simulator, and in the counts read again), the
// guard while a read runs, and the switch's refusal
// when the rule went away behind the screen's back.
#include "screens/acl/AclCounterForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kCounters = "1.3.6.1.4.1.32473.12.9.3.8.1";
const QString kEtherRules = "1.3.6.1.4.1.32473.12.9.3.1.1";

QString cell(const QString& table, int column, int profile, int access) {
    return QStringLiteral("%1.%2.%3.%4").arg(table).arg(column).arg(profile).arg(access);
}

class AclCounterSimTest : public ScreenSimFixture<TACLCounterForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("lvCounter"); }
    QComboBox* state() const { return ctl<QComboBox>("StateCBX"); }
    int rowOf(int profile, int access) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == QString::number(profile) &&
                list()->Text(r, 1) == QString::number(access))
                return r;
        return -1;
    }
    qulonglong shownTotal(int profile, int access) const {
        return list()->Text(rowOf(profile, access), 3).toULongLong();
    }
    QString panel() const { return form->StatusLines().join('\n'); }
};

// The counters of the served rules, the IDs shown and never typed, no Add or
// Delete: rows come and go with the rules.
TEST_F(AclCounterSimTest, OpensWithTheCountersOfTheRules) {
    open();
    EXPECT_EQ(form->windowTitle(), "ACL Counter  Form");
    ASSERT_EQ(list()->RowCount(), 3);
    for (auto [profile, access] : {std::pair{1, 1}, {1, 2}, {2, 1}})
        EXPECT_GE(rowOf(profile, access), 0) << profile << "/" << access;
    EXPECT_GT(shownTotal(1, 1), 4294900000ull) << "Counter64 shown whole";
    EXPECT_EQ(ctl<QLabel>("lblCount")->text(), "3");
    EXPECT_EQ(button("AddBtn"), nullptr);
    EXPECT_EQ(button("DeleteBtn"), nullptr);
    EXPECT_FALSE(button("SetBtn")->isEnabled());

    list()->Select(rowOf(1, 2));
    EXPECT_EQ(ctl<QLineEdit>("ProfileIDEdit")->text(), "1");
    EXPECT_EQ(ctl<QLineEdit>("AccessIDEdit")->text(), "2");
    EXPECT_FALSE(ctl<QLineEdit>("ProfileIDEdit")->isEnabled());
    EXPECT_FALSE(ctl<QLineEdit>("AccessIDEdit")->isEnabled());
    EXPECT_EQ(state()->currentText(), "disabled");
    EXPECT_TRUE(button("SetBtn")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Set sends the counter state of the selected rule alone; the table is read
// again and the counts then move only while counting is on.
TEST_F(AclCounterSimTest, SetSwitchesCountingOfTheSelectedRule) {
    open();
    struct Case {
        const char* state;
        int value;
    };
    for (const Case& c : {Case{"enabled", 1}, Case{"disabled", 2}}) {
        SCOPED_TRACE(c.state);
        list()->Select(rowOf(1, 2));
        state()->setCurrentText(c.state);
        relay->Sets.clear();
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList{cell(kCounters, 3, 1, 2)});
        EXPECT_EQ(relay->Sets[0][0].value.integer, c.value);
        EXPECT_EQ(AgentValue(cell(kCounters, 3, 1, 2)), QString::number(c.value));
        EXPECT_FALSE(button("SetBtn")->isEnabled()) << "the editor is emptied after the write";
        EXPECT_TRUE(panel().contains("Get: Ok!")) << panel().toStdString();

        const qulonglong before = shownTotal(1, 2);
        QThread::msleep(300);
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
        if (c.value == 1)
            EXPECT_GT(shownTotal(1, 2), before);
        else
            EXPECT_EQ(shownTotal(1, 2), before);
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// While a read runs there is no row to set: the list is being read again
// and Set is disabled; a Set that gets through anyway sends nothing. Once
// the read ends the operator picks the row again and Set goes out.
TEST_F(AclCounterSimTest, SetDuringAReadSendsNothing) {
    open();
    list()->Select(rowOf(2, 1));
    relay->HoldAfter = 0; // the read waits for the switch
    press("RefreshBtn");
    ASSERT_FALSE(form->DataComplete);
    EXPECT_FALSE(button("SetBtn")->isEnabled());
    relay->Sets.clear();
    form->SetBtnClick();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(AgentValue(cell(kCounters, 3, 2, 1)), "2");

    list()->Select(rowOf(2, 1));
    state()->setCurrentText("enabled");
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(AgentValue(cell(kCounters, 3, 2, 1)), "1");
}

// A rule removed behind the screen's back: the switch refuses the counter
// state (its row went with the rule), the refusal shows, and the next read
// shows the rule gone.
TEST_F(AclCounterSimTest, TheSwitchRefusesARuleThatWentAway) {
    open();
    list()->Select(rowOf(1, 2));
    ASSERT_EQ(AgentSet({cell(kEtherRules, 15, 1, 2), "i", "6"}).exitCode, 0);
    state()->setCurrentText("enabled");
    relay->HoldAfter = 1; // the set's answer passes, the read waits
    press("SetBtn");
    EXPECT_TRUE(WaitUntil([&] { return panel().startsWith("Set: "); })) << panel().toStdString();
    EXPECT_TRUE(panel().contains("Creation Not Allowed")) << panel().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(rowOf(1, 2), -1);
    EXPECT_EQ(list()->RowCount(), 2);
    EXPECT_EQ(AgentValue(cell(kCounters, 3, 1, 2)).left(7), "No Such");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A picture of the screen for the eye: QRX_SCREENSHOT=/tmp/aclcounter.png
// under xvfb-run.
TEST_F(AclCounterSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TACLCounterForm& f = open();
    f.setWindowTitle("ACL Counter: 127.0.0.1");
    list()->Select(rowOf(1, 1));
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
