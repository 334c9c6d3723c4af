// The time-range screen against qrx5112-sim: what Add, Edit and Delete send
// (seen by a relay between the screen and the simulator) and what the agent
// holds afterwards (read with net-snmp's snmpget), the empty-field refusals,
// the agent's refusal of a badly formed day or time, the "Get data not
// complete" guard during the opening read, and closing after a failed write.
#include "screens/acl/TimeRangeForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kEntry = "1.3.6.1.4.1.32473.12.50.3.1.1.";

// The instance of a name: its length, then one number per character.
QString instance(const QString& name) {
    QStringList parts{QString::number(name.size())};
    for (QChar c : name)
        parts << QString::number(c.unicode());
    return parts.join('.');
}
QString cell(int column, const QString& name) {
    return kEntry + QString::number(column) + '.' + instance(name);
}
QString weekDays(const QString& name) {
    return cell(2, name);
}
QString startTime(const QString& name) {
    return cell(3, name);
}
QString endTime(const QString& name) {
    return cell(4, name);
}
QString rowStatus(const QString& name) {
    return cell(5, name);
}

class TimeRangeSimTest : public ScreenSimFixture<TTimeRangeForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("lvTimeRange"); }
    QLineEdit* name() const { return ctl<QLineEdit>("edtName"); }
    QLineEdit* days() const { return ctl<QLineEdit>("edtweekdays"); }
    QLineEdit* start() const { return ctl<QLineEdit>("edtStart"); }
    QLineEdit* end() const { return ctl<QLineEdit>("edtEnd"); }
    QComboBox* status() const { return ctl<QComboBox>("cbxStatus"); }
    void type(const QString& n, const QString& d, const QString& s, const QString& e) {
        name()->setText(n);
        days()->setText(d);
        start()->setText(s);
        end()->setText(e);
    }
    int rowOf(const QString& n) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == n)
                return r;
        return -1;
    }
    // What the agent holds, "none" for a missing instance.
    QString agent(const QString& oid) const {
        QString out = AgentValue(oid);
        if (out.startsWith("No Such"))
            return "none";
        return out.remove('"').trimmed();
    }
    QString panel() const { return form->StatusLines().join('\n'); }
};

TEST_F(TimeRangeSimTest, OpensWithTheRangesTheRulesReferTo) {
    open();
    EXPECT_EQ(form->windowTitle(), "Time Range Form");
    for (const char* n : {"weekdays", "nights", "maintenance"})
        EXPECT_GE(rowOf(n), 0) << n;
    EXPECT_EQ(ctl<QLabel>("lblCount")->text(), QString::number(list()->RowCount()));
    EXPECT_TRUE(panel().startsWith("Get: Ok!")) << panel().toStdString();
    for (const char* b : {"btnGet", "btnAdd", "btnStop", "btnClose"})
        EXPECT_TRUE(button(b) && button(b)->isEnabled()) << b;
    EXPECT_EQ(button("btnSet")->text(), "Edit");
    EXPECT_FALSE(button("btnSet")->isEnabled());
    EXPECT_FALSE(button("btnDelete")->isEnabled());

    // A selected range shows in the editor with its name and status locked.
    list()->Select(rowOf("nights"));
    EXPECT_EQ(name()->text(), "nights");
    EXPECT_EQ(days()->text(), "Mon,Tue,Wed,Thu,Fri,Sat,Sun");
    EXPECT_EQ(start()->text(), "22:00:00");
    EXPECT_EQ(end()->text(), "06:00:00");
    EXPECT_EQ(status()->currentText(), "active");
    EXPECT_FALSE(name()->isEnabled());
    EXPECT_FALSE(status()->isEnabled());
    EXPECT_TRUE(button("btnSet")->isEnabled());
    EXPECT_TRUE(button("btnDelete")->isEnabled());
    EXPECT_FALSE(button("btnAdd")->isEnabled());
    list()->Select(-1);
    EXPECT_TRUE(name()->text().isEmpty());
    EXPECT_TRUE(days()->text().isEmpty());
    EXPECT_EQ(status()->currentIndex(), -1);
    EXPECT_TRUE(name()->isEnabled());
    EXPECT_TRUE(status()->isEnabled());
    EXPECT_TRUE(button("btnAdd")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Add sends days, times and createAndGo in one set; Edit the days and times;
// Delete destroy alone, without the row's other columns.
TEST_F(TimeRangeSimTest, AddEditAndDeleteSendWhatTheScreenChose) {
    open();
    relay->Sets.clear();
    type("lab", "Mon,Wed", "09:00:00", "17:30:00");
    press("btnAdd");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0),
              QStringList({weekDays("lab"), startTime("lab"), endTime("lab"), rowStatus("lab")}));
    const std::vector<VarBind>& add = relay->Sets[0];
    EXPECT_EQ(add[0].value.octets, QByteArray("Mon,Wed"));
    EXPECT_EQ(add[1].value.octets, QByteArray("09:00:00"));
    EXPECT_EQ(add[2].value.octets, QByteArray("17:30:00"));
    EXPECT_EQ(add[3].value.integer, 4);
    EXPECT_EQ(agent(weekDays("lab")), "Mon,Wed");
    EXPECT_EQ(agent(rowStatus("lab")), "1");
    ASSERT_GE(rowOf("lab"), 0) << "the list was read again";
    EXPECT_TRUE(name()->text().isEmpty()) << "the editor was emptied";
    EXPECT_TRUE(panel().contains("Get: Ok!")) << panel().toStdString();

    list()->Select(rowOf("lab"));
    days()->setText("Sat,Sun");
    end()->setText("12:00:00");
    relay->Sets.clear();
    press("btnSet");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({weekDays("lab"), startTime("lab"), endTime("lab")}));
    EXPECT_EQ(agent(weekDays("lab")), "Sat,Sun");
    EXPECT_EQ(agent(startTime("lab")), "09:00:00");
    EXPECT_EQ(agent(endTime("lab")), "12:00:00");
    EXPECT_EQ(agent(rowStatus("lab")), "1");
    EXPECT_TRUE(name()->isEnabled()) << "after Edit the editor is open for a new range";
    EXPECT_TRUE(button("btnAdd")->isEnabled());
    EXPECT_FALSE(button("btnSet")->isEnabled());

    list()->Select(rowOf("lab"));
    relay->Sets.clear();
    press("btnDelete");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{rowStatus("lab")});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(rowStatus("lab")), "none");
    EXPECT_EQ(rowOf("lab"), -1);
    EXPECT_TRUE(name()->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Each of the three fields the switch needs, left empty, stops Add and Edit
// with its own words before anything is sent.
TEST_F(TimeRangeSimTest, EmptyFieldsSendNothing) {
    struct Case {
        const char* days;
        const char* start;
        const char* end;
        const char* text;
    };
    constexpr Case kCases[] = {
        {"", "08:00:00", "18:00:00", "Please input the weekdays"},
        {"Mon", "", "18:00:00", "Please select the daily start time"},
        {"Mon", "08:00:00", "", "Please select the daily end time"},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        for (const char* pressed : {"btnAdd", "btnSet"}) {
            SCOPED_TRACE(std::string(pressed) + " " + c.text);
            Dialogs::ClearHistory();
            if (std::string(pressed) == "btnSet") {
                list()->Select(rowOf("maintenance"));
                days()->setText(c.days);
                start()->setText(c.start);
                end()->setText(c.end);
            } else {
                list()->Select(-1);
                type("new", c.days, c.start, c.end);
            }
            press(pressed);
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
            EXPECT_TRUE(form->DataComplete);
        }
    }
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(agent(rowStatus("new")), "none");
    EXPECT_EQ(agent(weekDays("maintenance")), "Sun");
}

// The switch judges the day and time texts: a bad one is refused with
// wrongValue, shown in the status panel, nothing changes, and the screen
// stays usable (a good range goes in after it).
TEST_F(TimeRangeSimTest, AgentRefusalOfABadFormatIsShown) {
    struct Case {
        const char* days;
        const char* start;
        const char* end;
    };
    constexpr Case kCases[] = {
        {"Mon,Funday", "08:00:00", "18:00:00"},
        {"Mon,Mon", "08:00:00", "18:00:00"},
        {"Mon", "24:00:00", "18:00:00"},
        {"Mon", "08:00:00", "8:00"},
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.days) + " " + c.start + " " + c.end);
        type("bad", c.days, c.start, c.end);
        relay->Sets.clear();
        press("btnAdd");
        ASSERT_TRUE(waitComplete());
        EXPECT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(agent(rowStatus("bad")), "none");
        EXPECT_EQ(rowOf("bad"), -1);
        EXPECT_TRUE(Dialogs::History().isEmpty());
    }
    // What the panel showed after the set, before the read replaced it.
    type("bad", "Mon", "08:00:00", "25:00:00");
    relay->HoldAfter = 1; // the set's answer passes, the read waits
    press("btnAdd");
    ASSERT_TRUE(WaitUntil([&] { return panel().startsWith("Set: "); }));
    EXPECT_TRUE(panel().contains("Wrong Value")) << panel().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());

    // Edit of an existing range with a bad time leaves it as it was.
    list()->Select(rowOf("weekdays"));
    start()->setText("8 o'clock");
    press("btnSet");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(startTime("weekdays")), "08:00:00");

    type("good", "Tue,Thu", "07:00:00", "07:30:00");
    press("btnAdd");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(rowStatus("good")), "1");
    EXPECT_GE(rowOf("good"), 0);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// While the opening read runs Add sends nothing and closing is refused;
// after "Stop" both work again.
TEST_F(TimeRangeSimTest, AddDuringTheOpeningReadSendsNothing) {
    relay->HoldAfter = 1;
    form = std::make_unique<TTimeRangeForm>();
    form->show();
    ASSERT_FALSE(form->DataComplete);
    type("early", "Mon", "08:00:00", "09:00:00");
    press("btnAdd");
    EXPECT_FALSE(form->close());
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList(2, "Get data not complete"));
    EXPECT_TRUE(form->isVisible());
    press("btnStop");
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(agent(rowStatus("early")), "none");
    EXPECT_EQ(name()->text(), "early") << "what the operator typed stays";
    Dialogs::ClearHistory();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A write that gets no answer, with no read running, ends in a time-out; the
// screen is then usable and closes.
TEST_F(TimeRangeSimTest, FailedWriteLeavesTheScreenClosable) {
    SessionDefaults().timeout = 30;
    open();
    relay->HoldAfter = 0; // the switch goes silent
    type("lost", "Mon", "08:00:00", "09:00:00");
    press("btnAdd");
    EXPECT_FALSE(form->DataComplete);
    ASSERT_TRUE(waitComplete());
    ASSERT_FALSE(relay->Sets.empty());
    for (size_t k = 0; k < relay->Sets.size(); ++k) // the add, and its retries
        EXPECT_EQ(relay->Oids(k), relay->Oids(0));
    EXPECT_FALSE(form->StatusErrors().isEmpty()) << "the time-out is shown";
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_TRUE(form->TableBinding.isNull()) << "closing frees the binding";
}

// A picture of the screen for the eye: QRX_SCREENSHOT=/tmp/timerange.png
// under xvfb-run.
TEST_F(TimeRangeSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TTimeRangeForm& f = open();
    f.setWindowTitle("Time Range Management: 127.0.0.1");
    list()->Select(rowOf("weekdays"));
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
