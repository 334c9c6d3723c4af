// The CPU-load protection screen against qrx5112-sim: which ticked values
// Set writes and in which order (one SET each, seen by a relay between the
// screen and the simulator), the threshold range check that sends nothing,
// and a refusal by the switch that ends the Set and says what was not
// written.
#include "screens/security/BulwarkCtrlForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The four objects the screen writes; sent() compares whole strings, so each must match the OID in
// the screen's SET exactly, instance suffix included.
const QString kRising = "1.3.6.1.4.1.32473.12.19.2.1.0";
const QString kFalling = "1.3.6.1.4.1.32473.12.19.2.2.0";
const QString kMode = "1.3.6.1.4.1.32473.12.19.2.3.0";
const QString kAlarm = "1.3.6.1.4.1.32473.12.19.2.4.0";

class BulwarkSimTest : public ScreenSimFixture<TBulwarkCtrlForm> {
protected:
    // These accessors look controls up by object name, so renaming a control in the form breaks
    // them.
    QLineEdit* rising() const { return ctl<QLineEdit>("edtRising"); }
    QLineEdit* falling() const { return ctl<QLineEdit>("edtFalling"); }
    // Every SET's one OID, in order.
    QStringList sent() const {
        QStringList oids;
        for (size_t k = 0; k < relay->Sets.size(); ++k)
            oids << relay->Oids(k).join('+');
        return oids;
    }
};

// The opened values are the simulator's starting ones (90/60, strict, enabled, normal); the
// current state is shown but cannot be changed.
TEST_F(BulwarkSimTest, OpensWithTheSwitchValuesAndSetFollowsTheChecks) {
    open();
    EXPECT_EQ(rising()->text(), "90");
    EXPECT_EQ(falling()->text(), "60");
    EXPECT_EQ(ctl<QComboBox>("cbxMode")->currentText(), "strict");
    EXPECT_EQ(ctl<QComboBox>("cbxAlarm")->currentText(), "enabled");
    EXPECT_EQ(ctl<QComboBox>("cbxCurrentState")->currentText(), "normal");
    EXPECT_FALSE(ctl<QComboBox>("cbxCurrentState")->isEnabled());
    EXPECT_FALSE(button("SetBtn")->isEnabled()) << "nothing ticked";
    press("btnCheckAll");
    for (const char* c : {"ckRising", "ckFalling", "ckMode", "ckAlarm"})
        EXPECT_TRUE(ctl<QCheckBox>(c)->isChecked()) << c;
    EXPECT_TRUE(button("SetBtn")->isEnabled());
    press("btnClearChecks");
    EXPECT_FALSE(form->ckMode->isChecked());
    EXPECT_FALSE(button("SetBtn")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Lowering both thresholds writes the falling one first, raising them the
// rising one; mode and alarm follow, one SET each; unticked values stay out.
TEST_F(BulwarkSimTest, SetWritesTheTickedValuesInAnOrderTheSwitchAccepts) {
    struct Case {
        const char* label;
        const char* startRising;
        const char* startFalling;
        const char* newRising;
        const char* newFalling;
        std::vector<const char*> ticked;
        QStringList order;
    };
    const Case cases[] = {
        {"lowering 90/60 to 50/30", "90", "60", "50", "30", {"ckRising", "ckFalling"}, {kFalling, kRising}},
        {"raising 50/30 to 90/70", "50", "30", "90", "70", {"ckRising", "ckFalling"}, {kRising, kFalling}},
        {"mode and alarm only", "90", "60", "20", "20", {"ckMode", "ckAlarm"}, {kMode, kAlarm}},
        {"all four",
         "50",
         "30",
         "80",
         "40",
         {"ckRising", "ckFalling", "ckMode", "ckAlarm"},
         {kRising, kFalling, kMode, kAlarm}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Setting falling to 20 in the same SET as the new rising value keeps falling below rising
        // whatever the previous case left. For example, going from 90/60 to 50/30 sends falling 20
        // and rising 50, then falling 30.
        ASSERT_EQ(AgentSet({kFalling, "i", "20", kRising, "i", c.startRising}).exitCode, 0);
        ASSERT_EQ(AgentSet({kFalling, "i", c.startFalling}).exitCode, 0);
        // The screen reads again so that it shows the start values before its fields are edited.
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
        press("btnClearChecks");
        for (const char* box : c.ticked)
            ctl<QCheckBox>(box)->setChecked(true);
        rising()->setText(c.newRising);
        falling()->setText(c.newFalling);
        // Mode and alarm change in every case, ticked or not. In the third case the thresholds
        // 20/20 would put falling equal to rising, so that case only passes because unticked
        // values are not sent.
        ctl<QComboBox>("cbxMode")->setCurrentText("fuzzy");
        ctl<QComboBox>("cbxAlarm")->setCurrentText("disabled");
        // The relay is emptied just before the press, so sent() holds only the SETs that Set
        // itself makes.
        relay->Sets.clear();
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        EXPECT_EQ(sent(), c.order);
        EXPECT_TRUE(form->LastWriteText().contains("Ok")) << form->LastWriteText().toStdString();
        // Each value is checked on the switch only if its box is still ticked after the write.
        if (form->ckRising->isChecked()) {
            EXPECT_EQ(AgentValue(kRising), c.newRising);
        }
        if (form->ckFalling->isChecked()) {
            EXPECT_EQ(AgentValue(kFalling), c.newFalling);
        }
        if (form->ckMode->isChecked()) {
            // "fuzzy" reaches the switch as 2.
            EXPECT_EQ(AgentValue(kMode), "2");
        }
        // Restores mode 1 and alarm 3 so the next case and the later tests start from the same
        // switch values.
        ASSERT_EQ(AgentSet({kMode, "i", "1", kAlarm, "i", "3"}).exitCode, 0);
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The range is 20-100 for each ticked threshold, and an empty field counts as out of range. Mode
// is ticked too, so the refusal stops the whole Set and not just the bad value.
TEST_F(BulwarkSimTest, ThresholdsOutOfRangeSendNothing) {
    struct Case {
        const char* check;
        const char* rising;
        const char* falling;
        const char* text;
    };
    constexpr Case kCases[] = {
        {"ckRising", "19", "60", "Rising Threshold should between 20-100"},
        {"ckRising", "", "60", "Rising Threshold should between 20-100"},
        {"ckFalling", "90", "101", "Falling Threshold should between 20-100"},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // The history is cleared for each case, so each case must show exactly its own one
        // message.
        Dialogs::ClearHistory();
        press("btnClearChecks");
        ctl<QCheckBox>(c.check)->setChecked(true);
        form->ckMode->setChecked(true);
        rising()->setText(c.rising);
        falling()->setText(c.falling);
        press("SetBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
    }
    EXPECT_TRUE(relay->Sets.empty());
}

// A falling threshold at or above the rising one: the switch refuses the
// first SET, the Set ends there, and the screen says what was not written;
// the switch keeps its values.
TEST_F(BulwarkSimTest, ARefusalEndsTheSetAndSaysWhatWasNotWritten) {
    open();
    // 95 is above the switch's rising value of 90, so the first SET, the falling threshold, is
    // refused and mode is never sent.
    form->ckFalling->setChecked(true);
    form->ckMode->setChecked(true);
    falling()->setText("95");
    ctl<QComboBox>("cbxMode")->setCurrentText("fuzzy");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(sent(), QStringList{kFalling});
    const QString text = form->LastWriteText();
    EXPECT_TRUE(text.contains("Inconsistent")) << text.toStdString();
    EXPECT_TRUE(text.contains("Not written: Mode.")) << text.toStdString();
    // Both values on the switch are unchanged, and the screen reads them again after the refusal.
    EXPECT_EQ(AgentValue(kFalling), "60");
    EXPECT_EQ(AgentValue(kMode), "1");
    EXPECT_EQ(falling()->text(), "60") << "read again";
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_TRUE(form->close());
}

TEST_F(BulwarkSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TBulwarkCtrlForm& f = open();
    f.setWindowTitle("Bulwark Control: 127.0.0.1");
    f.ckRising->setChecked(true);
    // A predicate that never holds makes WaitUntil wait out its limit of 300, which lets the
    // window paint before grab().
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
