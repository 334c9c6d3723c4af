// The summer-time screen against qrx5112-sim: the octet values shown as
// rows of small boxes, every ticked field checked before anything is sent,
// the status written with the ticked dates of its kind in one request (the
// switch refusing them leaves the mode as it was), and "disable" written
// alone.
#include "screens/system/SummerTimeForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The summer-time scalars, n being the column. The tests below use 1 for the status, 2 for the
// offset, 3 and 4 for the repeating start and end, and 6 for the annual end.
QString scalar(int n) {
    return QString("1.3.6.1.4.1.32473.12.10.12.%1.0").arg(n);
}

// The compose functions are called directly, with no screen or agent.
TEST(SummerTimeValues, ComposeChecksEveryPart) {
    using F = TSummerTimeForm;
    struct Case {
        F::Moment m;
        bool repeating;
        // A null hex means the compose function must return no value.
        const char* hex; // nullptr: refused
    };
    // An annual value is four octets: day, month, hour, minute. For example, 31 Dec 23:30 gives
    // 1F0C171E. The 29 Feb case is refused as well as 30 Feb, and hour 24, minute 60, negatives
    // and any empty part are all refused.
    const Case kCases[] = {
        {{"last", "Sun", "", "Mar", "2", "0"}, true, "FF0001030200"},
        {{"2nd", "Sat", "", "Oct", "23", "59"}, true, "0200070A173B"},
        {{"last", "Sun", "", "Mar", "24", "0"}, true, nullptr},
        {{"last", "Sun", "", "Mar", "-1", "0"}, true, nullptr},
        {{"last", "Sun", "", "Mar", "2", "60"}, true, nullptr},
        {{"", "Sun", "", "Mar", "2", "0"}, true, nullptr},
        {{"last", "Sun", "", "Mar", "", "0"}, true, nullptr},
        {{"", "", "28", "Feb", "2", "0"}, false, "1C020200"},
        {{"", "", "30", "Feb", "2", "0"}, false, nullptr},
        {{"", "", "29", "Feb", "2", "0"}, false, nullptr},
        {{"", "", "31", "Apr", "2", "0"}, false, nullptr},
        {{"", "", "31", "Dec", "23", "30"}, false, "1F0C171E"},
        {{"", "", "0", "Mar", "2", "0"}, false, nullptr},
        {{"", "", "-3", "Mar", "2", "0"}, false, nullptr},
        {{"", "", "5", "Mar", "2", "-5"}, false, nullptr},
        {{"", "", "5", "", "2", "0"}, false, nullptr},
    };
    for (const Case& c : kCases) {
        // The repeating flag picks which compose function the case goes through.
        const std::optional<QString> got = c.repeating ? F::ComposeRepeating(c.m) : F::ComposeAnnual(c.m);
        SCOPED_TRACE((c.m.week + "/" + c.m.weekday + "/" + c.m.day + "/" + c.m.month + "/" + c.m.hour + ":" +
                      c.m.minute)
                         .toStdString());
        if (c.hex)
            EXPECT_EQ(got.value_or("refused"), c.hex);
        else
            EXPECT_FALSE(got.has_value()) << got->toStdString();
    }
}

class SummerTimeSimTest : public ScreenSimFixture<TSummerTimeForm> {
public: // the cases' fill-ins use them
    QComboBox* combo(const QString& name) const { return ctl<QComboBox>(qPrintable(name)); }
    QLineEdit* edit(const QString& name) const { return ctl<QLineEdit>(qPrintable(name)); }
    QCheckBox* box(const QString& name) const { return ctl<QCheckBox>(qPrintable(name)); }
    // findText returns -1 for an unknown text, so a misspelt choice leaves the combo empty.
    void choose(const QString& name, const QString& text) {
        combo(name)->setCurrentIndex(combo(name)->findText(text));
    }
    // The status combo only counts when its box is ticked, so both are set together.
    void status(const char* s) {
        choose("cbxStatus", s);
        box("chkStatus")->setChecked(true);
    }
    // row is the prefix of a row's widget names, for example "RepeatStart". The row's tick box is
    // set at the end so the row is part of the next Set.
    void repeat(const QString& row, const char* week, const char* day, const char* month, const char* hour,
                const char* minute) {
        choose(row + "Week", week);
        choose(row + "Weekday", day);
        choose(row + "Month", month);
        edit(row + "Hour")->setText(hour);
        edit(row + "Minute")->setText(minute);
        box("chk" + row)->setChecked(true);
    }
    void annual(const QString& row, const char* day, const char* month, const char* hour,
                const char* minute) {
        edit(row + "Day")->setText(day);
        choose(row + "Month", month);
        edit(row + "Hour")->setText(hour);
        edit(row + "Minute")->setText(minute);
        box("chk" + row)->setChecked(true);
    }
    // The octets of the i-th varbind in the k-th set, as upper-case hex so they compare with the
    // case tables.
    QString hexSent(size_t k, size_t i) const { return relay->Sets[k][i].value.octets.toHex().toUpper(); }
    QString panel() const { return form->StatusLines().join('\n'); }
};

TEST_F(SummerTimeSimTest, ShowsTheSwitchsRules) {
    open();
    // These values come from the simulator on open. With the status at disable, no date row can be
    // ticked.
    EXPECT_EQ(combo("cbxStatus")->currentText(), "disable");
    EXPECT_EQ(edit("edtOffset")->text(), "60");
    EXPECT_EQ(combo("RepeatStartWeek")->currentText(), "last");
    EXPECT_EQ(combo("RepeatStartWeekday")->currentText(), "Sun");
    EXPECT_EQ(combo("RepeatEndMonth")->currentText(), "Oct");
    EXPECT_EQ(edit("RepeatEndHour")->text(), "3");
    EXPECT_EQ(edit("AnnualStartDay")->text(), "29");
    EXPECT_EQ(combo("AnnualEndMonth")->currentText(), "Oct");
    // Disabled: neither kind of dates can be ticked.
    for (const char* row : {"chkRepeatStart", "chkAnnualEnd"})
        EXPECT_FALSE(box(row)->isEnabled()) << row;
    // Choosing a status enables only the tick boxes of that status's kind of dates.
    choose("cbxStatus", "repeating");
    EXPECT_TRUE(box("chkRepeatStart")->isEnabled());
    EXPECT_FALSE(box("chkAnnualStart")->isEnabled());
    choose("cbxStatus", "annual");
    EXPECT_FALSE(box("chkRepeatEnd")->isEnabled());
    EXPECT_TRUE(box("chkAnnualEnd")->isEnabled());
    EXPECT_TRUE(form->StatusErrors().isEmpty());
}

// Status, offset and the ticked dates of the chosen kind in one request,
// the dates as the switch's octets.
TEST_F(SummerTimeSimTest, WritesTheStatusWithItsDates) {
    open();
    status("repeating");
    box("chkOffset")->setChecked(true);
    edit("edtOffset")->setText("120");
    repeat("RepeatStart", "last", "Sun", "Mar", "2", "0");
    repeat("RepeatEnd", "last", "Sun", "Oct", "3", "0");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    ASSERT_EQ(relay->Sets.size(), 1u);
    // Status, offset and both repeating rows go in one request, in that order.
    EXPECT_EQ(relay->Oids(0), QStringList({scalar(1), scalar(2), scalar(3), scalar(4)}));
    EXPECT_EQ(relay->Sets[0][0].value.integer, 1);
    EXPECT_EQ(relay->Sets[0][1].value.integer, 120);
    // Only the month differs between the two rows (Mar 03, Oct 0A) besides the hour, so the rest
    // of the octets match.
    EXPECT_EQ(hexSent(0, 2), "FF0001030200");
    EXPECT_EQ(hexSent(0, 3), "FF00010A0300");
    EXPECT_EQ(AgentValue(scalar(1)), "1");

    // Annual, only the end ticked: the start is left alone.
    status("annual");
    // The offset box is unticked, and RepeatStart and RepeatEnd are still ticked from before. Only
    // the status and the annual end are sent, so dates of the other kind are left out.
    box("chkOffset")->setChecked(false);
    annual("AnnualEnd", "28", "Nov", "1", "30");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({scalar(1), scalar(6)}));
    // 28 Nov 1:30 gives 1C 0B 01 1E.
    EXPECT_EQ(hexSent(0, 1), "1C0B011E");
    EXPECT_EQ(combo("AnnualEndMonth")->currentText(), "Nov") << "read back";

    // Disable: the status alone, whatever else is ticked.
    status("disable");
    // The offset is ticked again here to show that disable still sends the status alone.
    box("chkOffset")->setChecked(true);
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{scalar(1)});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 0);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(SummerTimeSimTest, RefusalsBeforeSending) {
    struct Case {
        const char* name;
        // Each fill-in gets the fixture and ticks and types what its case needs.
        std::function<void(SummerTimeSimTest&)> fill;
        const char* text;
    };
    const Case kCases[] = {
        {"no status",
         [](SummerTimeSimTest& t) {
             t.box("chkStatus")->setChecked(true);
             t.combo("cbxStatus")->setCurrentIndex(-1);
         },
         "Please choose Summer Time Status."},
        {"offset 45",
         [](SummerTimeSimTest& t) {
             t.status("repeating");
             t.box("chkOffset")->setChecked(true);
             t.edit("edtOffset")->setText("45");
         },
         "Summer Time Offset must chosed from {30, 60, 90, 120}."},
        {"30 Feb",
         [](SummerTimeSimTest& t) {
             t.status("annual");
             t.annual("AnnualStart", "30", "Feb", "2", "0");
         },
         "Time error."},
        {"day 0",
         [](SummerTimeSimTest& t) {
             t.status("annual");
             t.annual("AnnualStart", "0", "Mar", "2", "0");
         },
         "Time error."},
        {"hour -1",
         [](SummerTimeSimTest& t) {
             t.status("repeating");
             t.repeat("RepeatStart", "1st", "Mon", "Mar", "-1", "0");
         },
         "Time error."},
        {"minute -5",
         [](SummerTimeSimTest& t) {
             t.status("annual");
             t.annual("AnnualEnd", "3", "Oct", "2", "-5");
         },
         "Time error."},
        {"empty part",
         [](SummerTimeSimTest& t) {
             t.status("repeating");
             t.repeat("RepeatEnd", "1st", "Mon", "Oct", "", "0");
         },
         "Time error."},
        {"same months",
         [](SummerTimeSimTest& t) {
             t.status("annual");
             t.annual("AnnualStart", "1", "Jun", "2", "0");
             t.annual("AnnualEnd", "20", "Jun", "2", "0");
         },
         "From month and To month should not be the same."},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A refresh before each case puts back what the agent holds, and the tick boxes are all
        // cleared afterwards, so no case sees another's leftovers.
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
        for (const char* b :
             {"chkStatus", "chkOffset", "chkRepeatStart", "chkRepeatEnd", "chkAnnualStart", "chkAnnualEnd"})
            box(b)->setChecked(false);
        Dialogs::ClearHistory();
        c.fill(*this);
        press("SetBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        EXPECT_TRUE(form->DataComplete);
    }
    EXPECT_TRUE(relay->Sets.empty());

    // 28 Feb passes.
    Dialogs::ClearHistory();
    // The last case left AnnualEnd ticked in June. It is unticked so the same-month check does not
    // fire again, and only the 28 Feb start is sent.
    box("chkAnnualEnd")->setChecked(false);
    status("annual");
    annual("AnnualStart", "28", "Feb", "2", "0");
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_EQ(relay->Sets.size(), 1u);
}

// The switch refuses a start in the month of its end: the refusal is shown
// and the mode is not changed without its dates.
TEST_F(SummerTimeSimTest, SwitchRefusingTheDatesLeavesTheModeAlone) {
    open();
    status("repeating");
    // The start month is put in the end's month, which the agent refuses for the whole request.
    repeat("RepeatStart", "1st", "Sun", "Oct", "2", "0"); // the end is in October
    // The relay is held after one request, so the refusal line can be read from the panel before
    // the screen goes on. The test then sets HoldAfter back to -1 and calls Release so the screen
    // can finish.
    relay->HoldAfter = 1;
    press("SetBtn");
    ASSERT_TRUE(WaitUntil([&] { return panel().startsWith("Set: "); }));
    EXPECT_TRUE(panel().contains("Inconsistent Value")) << panel().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    // Status and dates went in the one refused request, so the agent's status is still 0
    // (disable).
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(AgentValue(scalar(1)), "0");
    // The screen shows what the agent still holds after the refusal, not what was typed.
    EXPECT_EQ(combo("cbxStatus")->currentText(), "disable");
    EXPECT_EQ(combo("RepeatStartMonth")->currentText(), "Mar");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(SummerTimeSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TSummerTimeForm& f = open();
    f.setWindowTitle("Summer Time: 127.0.0.1");
    choose("cbxStatus", "repeating");
    // The condition never holds, so this waits 300 ms for the screen to settle before the grab.
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
