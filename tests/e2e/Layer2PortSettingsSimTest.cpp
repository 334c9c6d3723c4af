// The spanning-tree switch, traffic segmentation, the 802.1p basics and the
// Ethernet port screens against qrx5112-sim: what each write carries and in
// which order, the switch's refusals shown with the screen usable after, the
// progress window that ends on a refused write, and the counters polled
// without overlapping reads.
#include "screens/layer2/Dot3ControlForm.h"
#include "screens/layer2/Dot3PauseForm.h"
#include "screens/layer2/PBridgeConfigForm.h"
#include "screens/layer2/PortCapabilities8021dForm.h"
#include "screens/layer2/SpanningTreeAlgorithmForm.h"
#include "screens/layer2/TrafficSegmentationForm.h"
#include "tests/e2e/Layer2ScreenFixture.h"
#include "tests/support/Wait.h"
#include "views/ProgressForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Column of the spanning-tree state without its instance; the tests append ".0". On the agent "3"
// shows as "enabled" in ComboBox1 and "2" as "disabled".
const QString kStpState = "1.3.6.1.4.1.32473.11.102.1.1.2.1.2.1";
// Column of each port's forwarding list, indexed by port number (".3" is port 3). agentPorts reads
// it as hex, one bit per port from the high bit down, so "FFF0" is ports 1 to 12.
const QString kForwardPorts = "1.3.6.1.4.1.32473.11.102.1.1.2.14.1.1.2";
// Columns of the Ethernet pause table, each indexed by port number: the tests append "." and the
// port.
const QString kPauseAdmin = "1.3.6.1.2.1.10.7.10.1.1";
const QString kPauseOper = "1.3.6.1.2.1.10.7.10.1.2";
const QString kPauseIn = "1.3.6.1.2.1.10.7.10.1.3";

// Writes go out with the read-only community: the switch answers each with
// its refusal.
void WriteWithReadCommunity() {
    // Must run before open(): the screen takes the session defaults when it opens, so a call made
    // later would not change the community its writes carry.
    SessionDefaults().security.writeCommunity = SessionDefaults().security.readCommunity;
}

// ---- 802.1p basics and port capabilities --------------------------------

class PBridgeConfigSimTest : public Layer2ScreenFixture<TPBridgeConfigForm> {};

// The screen only reads. It has no SetBtn, its combo box is disabled, and relay->Sets stays empty
// through a Refresh.
TEST_F(PBridgeConfigSimTest, ShowsTheBridgeCapabilitiesAndWritesNothing) {
    open();
    auto* caps = ctl<QLabel>("Edit_DeviceCapabilities");
    auto* classes = ctl<QComboBox>("TrafficClassesState");
    ASSERT_NE(caps, nullptr);
    ASSERT_NE(classes, nullptr);
    EXPECT_FALSE(caps->text().isEmpty());
    EXPECT_EQ(classes->currentText(), "true");
    EXPECT_FALSE(classes->isEnabled());
    EXPECT_EQ(button("SetBtn"), nullptr);
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << statusText().toStdString();

    // Emptying the combo box first means that the "true" seen after Refresh can only come from a
    // fresh read.
    classes->setCurrentIndex(-1);
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(classes->currentText(), "true");
    EXPECT_TRUE(relay->Sets.empty());
}

TEST_F(PBridgeConfigSimTest, SilentSwitchIsShownAsSuch) {
    // The timeout and HoldAfter are set before the form exists, so even the read made on show goes
    // unanswered. The test checks that this shows as status errors and an empty combo box.
    SessionDefaults().timeout = 30;
    relay->HoldAfter = 0;
    form = std::make_unique<TPBridgeConfigForm>();
    form->show();
    ASSERT_TRUE(waitComplete());
    EXPECT_FALSE(form->StatusErrors().isEmpty());
    EXPECT_TRUE(ctl<QComboBox>("TrafficClassesState")->currentText().isEmpty());
    EXPECT_TRUE(form->close());
}

class PortCapabilitiesSimTest : public Layer2ScreenFixture<TPortCapabilities8021dForm> {};

// The simulated switch has twelve ports. The first and last rows are looked up by their port
// number, not their position, and each must show a value in column 1.
TEST_F(PortCapabilitiesSimTest, ListsEveryPortAndRefreshReadsAgain) {
    open();
    NxListView* lv = list("LV_dot1dPortCapabilitiesEntry");
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->RowCount(), 12);
    for (int port : {1, 12}) {
        const int r = rowOf(lv, {QString::number(port)});
        ASSERT_GE(r, 0) << port;
        EXPECT_FALSE(lv->Text(r, 1).isEmpty()) << port;
    }
    EXPECT_EQ(ctl<QLabel>("ST_Count")->text(), "12");
    // button() yields nullptr for a button the screen lacks, so each of these must be absent.
    for (const char* b : {"SetBtn", "AddBtn", "DeleteBtn", "btnStop"})
        EXPECT_EQ(button(b), nullptr) << b;

    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(lv->RowCount(), 12);
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << statusText().toStdString();
    EXPECT_TRUE(relay->Sets.empty());
}

// A failed Refresh must leave errors in the status, not pass silently as a table with no rows.
TEST_F(PortCapabilitiesSimTest, SilentSwitchIsNotAnEmptyTable) {
    open();
    SessionDefaults().timeout = 30;
    relay->HoldAfter = 0;
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_FALSE(form->StatusErrors().isEmpty());
    EXPECT_TRUE(form->close());
}

// ---- traffic segmentation ------------------------------------------------

class TrafficSegmentationSimTest : public Layer2ScreenFixture<TTrafficSegmentationForm> {
protected:
    // Finds the row by the port number in its key column, so the test does not depend on row
    // order. It fails the test when no row has that port.
    void selectPort(int port) {
        NxListView* lv = list("LV_TrafficForward");
        const int r = rowOf(lv, {QString::number(port)});
        ASSERT_GE(r, 0) << port;
        lv->Select(r);
    }
};

TEST(TrafficSegmentationPorts, UnitAndPortOfASwitchPort) {
    struct Case {
        int port, unit, unitPort;
    };
    // Thirty-two ports per unit: port 32 is still unit 1 port 32, port 33 becomes unit 2 port 1,
    // and port 64 is unit 2 port 32. Port 0 maps to unit 0 port 0.
    constexpr Case kCases[] = {{0, 0, 0},   {1, 1, 1},  {12, 1, 12}, {31, 1, 31},
                               {32, 1, 32}, {33, 2, 1}, {64, 2, 32}};
    for (const Case& c : kCases) {
        const auto at = TTrafficSegmentationForm::UnitPortOf(c.port);
        EXPECT_EQ(at.Unit, c.unit) << c.port;
        EXPECT_EQ(at.Port, c.unitPort) << c.port;
    }
}

// Set stays disabled until a row is chosen. Choosing port 3 fills the unit and port fields and
// ticks unit 1's selector with the switch's current list for port 3, which is ports 11 and 12.
TEST_F(TrafficSegmentationSimTest, SetWritesTheSelectedPortsListAlone) {
    open();
    EXPECT_FALSE(button("BT_Set")->isEnabled());
    selectPort(3);
    EXPECT_EQ(ctl<QLineEdit>("Combo_Port")->text(), "3");
    EXPECT_EQ(ctl<QLineEdit>("Combo_Unit")->text(), "1");
    TStackingPortUitForm* selector = form->PortSelector(1);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(checked(selector), (QList<int>{11, 12}));

    check(selector, {1, 2});
    press("BT_Set");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kForwardPorts + ".3"});
    // Ports 1 and 2 are added to 11 and 12. Port 1 is the bit 0x80 and port 2 is 0x40, which make
    // "C0". Ports 11 and 12 are 0x20 and 0x10 of the second byte, which make "30".
    EXPECT_TRUE(agentPorts(kForwardPorts + ".3").startsWith("C030"))
        << agent(kForwardPorts + ".3").toStdString();
    EXPECT_EQ(agentPorts(kForwardPorts + ".4"), "FFF0"); // the other ports untouched
    // After the write the editor is empty and Set waits for a new selection.
    EXPECT_TRUE(ctl<QLineEdit>("Combo_Port")->text().isEmpty());
    EXPECT_FALSE(button("BT_Set")->isEnabled());
    EXPECT_TRUE(form->LastWriteText().contains("Ok", Qt::CaseInsensitive))
        << form->LastWriteText().toStdString();

    selectPort(12);
    EXPECT_EQ(ctl<QLineEdit>("Combo_Port")->text(), "12");
    // Port 12's list is still all twelve ports, which matches the "FFF0" left on port 4.
    EXPECT_EQ(checked(form->PortSelector(1)), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(TrafficSegmentationSimTest, ARefusedWriteIsShownAndChangesNothing) {
    WriteWithReadCommunity(); // taken by the screen when it opens
    open();
    selectPort(5);
    // PortCheckBoxes counts from zero, so index 4 unticks port 5. The refused write must leave
    // that port's list at "FFF0".
    form->PortSelector(1)->PortCheckBoxes[4]->setChecked(false);
    press("BT_Set");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_FALSE(form->LastWriteText().isEmpty());
    EXPECT_FALSE(form->LastWriteText().contains("Ok!")) << form->LastWriteText().toStdString();
    EXPECT_EQ(agentPorts(kForwardPorts + ".5"), "FFF0");
    // Usable after: another port can be shown and read again.
    selectPort(6);
    EXPECT_EQ(ctl<QLineEdit>("Combo_Port")->text(), "6");
    press("BT_Get");
    ASSERT_TRUE(waitComplete());
    // Get reads the whole table again, not just the selected row.
    EXPECT_EQ(list("LV_TrafficForward")->RowCount(), 12);
}

// ---- spanning tree on and off ---------------------------------------------

class SpanningTreeAlgorithmSimTest : public Layer2ScreenFixture<TSpanningTreeAlgorithmForm> {
protected:
    // Shortens the progress window's ticks once it exists, and notes that it
    // was shown.
    void speedUpProgress() {
        // The timer belongs to the form, so form.reset() destroys it too. It polls every 2 ms
        // because the progress window exists only after a confirmed enable.
        auto* poll = new QTimer(form.get());
        QObject::connect(poll, &QTimer::timeout, form.get(), [this] {
            if (form->Progress) {
                // setInterval restarts the timer. If it were set on every poll, the progress timer
                // would keep restarting and never tick.
                if (form->Progress->ProgressTimer->interval() != 5)
                    form->Progress->ProgressTimer->setInterval(5); // restarts it: once only
                if (form->Progress->isVisible())
                    progressShown = true;
            }
        });
        poll->start(2);
    }
    bool progressShown = false;
};

// Disabling writes at once. Enabling first asks kEnableQuestion: Ok writes and shows the progress
// window, while Cancel writes nothing and leaves the agent at "2".
TEST_F(SpanningTreeAlgorithmSimTest, EachChoiceWritesWhatItShould) {
    struct Case {
        const char* label;
        const char* start;  // the agent's state before
        const char* choice; // chosen in ComboBox1
        QMessageBox::StandardButton answer;
        bool asks, writes, progress;
        const char* after; // the agent's state after
    };
    const Case kCases[] = {
        {"disable", "3", "disabled", QMessageBox::Ok, false, true, false, "2"},
        {"enable, confirmed", "2", "enabled", QMessageBox::Ok, true, true, true, "3"},
        {"enable, cancelled", "2", "enabled", QMessageBox::Cancel, true, false, false, "2"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        // The state is set before open(), so the screen reads it as its starting value.
        ASSERT_TRUE(AgentSet({kStpState + ".0", "i", c.start}));
        relay->Sets.clear();
        Dialogs::ClearHistory();
        progressShown = false;
        open();
        speedUpProgress();
        chooseText("ComboBox1", c.choice);
        // An answer is queued only for a case that expects the question, so an unexpected dialog
        // in the disable case gets no queued answer.
        if (c.asks)
            Dialogs::QueueAnswer(c.answer);
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        EXPECT_EQ(Dialogs::ShownTexts().contains(TSpanningTreeAlgorithmForm::kEnableQuestion), c.asks);
        ASSERT_EQ(relay->Sets.size(), c.writes ? 1u : 0u);
        if (c.writes) {
            EXPECT_EQ(relay->Oids(0), QStringList{kStpState + ".0"});
        }
        EXPECT_EQ(progressShown, c.progress);
        EXPECT_EQ(agent(kStpState + ".0"), c.after);
        // The combo box shows the switch's state again, whatever was chosen.
        EXPECT_EQ(ctl<QComboBox>("ComboBox1")->currentText(),
                  c.after == QString("3") ? "enabled" : "disabled");
        // Destroys the screen and its poll timer, so the next case starts from a fresh screen.
        form.reset();
    }
}

// A refused enable closes the progress window at once instead of counting
// its thirty seconds over a write that never happened.
TEST_F(SpanningTreeAlgorithmSimTest, ARefusedEnableEndsTheProgressWindow) {
    ASSERT_TRUE(AgentSet({kStpState + ".0", "i", "2"}));
    WriteWithReadCommunity(); // taken by the screen when it opens
    open();
    chooseText("ComboBox1", "enabled");
    Dialogs::QueueAnswer(QMessageBox::Ok);
    QElapsedTimer clock;
    clock.start();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    // The 10-second bound lies far below the progress window's thirty seconds, so passing shows
    // that the window was closed on the refusal rather than left to run out.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(form->Progress, nullptr);
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_FALSE(form->LastWriteText().isEmpty());
    EXPECT_FALSE(form->LastWriteText().contains("Ok!")) << form->LastWriteText().toStdString();
    EXPECT_EQ(agent(kStpState + ".0"), "2");
    EXPECT_EQ(ctl<QComboBox>("ComboBox1")->currentText(), "disabled");
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(form->close());
}

// ---- Ethernet control and pause -------------------------------------------

class Dot3PauseSimTest : public Layer2ScreenFixture<Tdot3PauseForm> {
protected:
    void selectPort(int port) {
        NxListView* lv = list("ListView1");
        const int r = rowOf(lv, {QString::number(port)});
        ASSERT_GE(r, 0) << port;
        lv->Select(r);
    }
};

TEST_F(Dot3PauseSimTest, SetWritesTheAdminModeAndTheOperModeFollowsTheLink) {
    open();
    NxListView* lv = list("ListView1");
    // Twelve rows, one for each port. Set is disabled until a port is chosen.
    ASSERT_EQ(lv->RowCount(), 12);
    EXPECT_FALSE(button("btnSet")->isEnabled());
    struct Case {
        int port;
        const char* admin;
        const char* oper; // link on port 4 is down
    };
    // The Oper value is what the agent reports after the write. Port 4 has no link, so it reports
    // "1" even for enabledRcv.
    const Case kCases[] = {{2, "enabledXmitAndRcv", "4"}, {4, "enabledRcv", "1"}, {9, "disabled", "1"}};
    size_t sets = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.port);
        selectPort(c.port);
        // A counter value means the chosen port has been read, so the screen is ready for a write.
        ASSERT_TRUE(WaitUntil([&] { return !form->CounterTexts().value(0).isEmpty(); }));
        chooseText("cbxAdminMode", c.admin);
        press("btnSet");
        ASSERT_TRUE(waitComplete());
        // Sets accumulates across the cases, so each case must add exactly one PDU, and that PDU
        // carries only that port's admin instance.
        ASSERT_EQ(relay->Sets.size(), ++sets);
        EXPECT_EQ(relay->Oids(sets - 1), QStringList{kPauseAdmin + "." + QString::number(c.port)});
        EXPECT_EQ(agent(kPauseOper + "." + QString::number(c.port)), c.oper);
        // A write ends polling and empties the counters until a row is chosen.
        EXPECT_TRUE(form->CounterTexts().value(0).isEmpty());
        EXPECT_FALSE(button("btnSet")->isEnabled());
    }
}

TEST_F(Dot3PauseSimTest, ARefusedSetIsShownAndTheScreenStaysUsable) {
    WriteWithReadCommunity(); // taken by the screen when it opens
    open();
    selectPort(1);
    chooseText("cbxAdminMode", "disabled");
    press("btnSet");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_FALSE(form->LastWriteText().contains("Ok!")) << form->LastWriteText().toStdString();
    // The refused write leaves port 1's admin mode at "4" on the agent.
    EXPECT_EQ(agent(kPauseAdmin + ".1"), "4");
    selectPort(3);
    ASSERT_TRUE(WaitUntil([&] { return !form->CounterTexts().value(0).isEmpty(); }));
    EXPECT_TRUE(form->close());
}

// Counters of a port with a link grow; polling reads them again on every
// tick, and a tick while the last read is still out is skipped, so a slow
// switch never gets overlapping reads. Choosing "none" stops the polling.
TEST_F(Dot3PauseSimTest, PollingNeverOverlapsReadsAndStops) {
    open();
    selectPort(1);
    ASSERT_TRUE(WaitUntil([&] { return !form->CounterTexts().value(0).isEmpty(); }));
    // The first reading, kept so that the test can show the counter growing under polling.
    const qulonglong first = form->CounterTexts().value(0).toULongLong();
    chooseText("cbxInterval", "2s");
    EXPECT_TRUE(form->Timer1->isActive());
    // Set after the choice that starts the timer. At 50 ms the growth shows within the 10-second
    // wait instead of after whole 2-second ticks.
    form->Timer1->setInterval(50);
    ASSERT_TRUE(WaitUntil([&] { return form->CounterTexts().value(0).toULongLong() > first; }, 10000));

    // A slow switch: answers held back while ticks keep coming.
    const int readsBefore = form->CounterReads();
    // With answers held, 400 ms at 50 ms ticks gives about eight ticks. Only the read already out
    // may be counted.
    relay->HoldAfter = 0;
    WaitUntil([] { return false; }, 400);
    EXPECT_EQ(form->CounterReads(), readsBefore + 1) << "ticks while a read was out sent more reads";
    relay->HoldAfter = -1;
    relay->Release();
    // Once released, the held read is answered and the next ticks send new reads again.
    ASSERT_TRUE(WaitUntil([&] { return form->CounterReads() > readsBefore + 1; }, 5000));

    chooseText("cbxInterval", "none");
    EXPECT_FALSE(form->Timer1->isActive());
    // Waits for any read still out to end before the screen closes.
    EXPECT_TRUE(WaitUntil([&] { return form->Idle(); }));
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(relay->Sets.empty());
}

TEST_F(Dot3PauseSimTest, PortsWithoutLinkCountNoPauseFrames) {
    open();
    selectPort(4);
    ASSERT_TRUE(WaitUntil([&] { return !form->CounterTexts().value(0).isEmpty(); }));
    // Both counters of a port without link read "0", matching the agent's pause-in counter for
    // port 4.
    EXPECT_EQ(form->CounterTexts(), (QStringList{"0", "0"}));
    EXPECT_EQ(agent(kPauseIn + ".4"), "0");
}

class Dot3ControlSimTest : public Layer2ScreenFixture<Tdot3ControlForm> {};

TEST_F(Dot3ControlSimTest, ShowsPauseSupportAndTheOpcodeCounter) {
    open();
    NxListView* lv = list("ListView1");
    ASSERT_EQ(lv->RowCount(), 12);
    EXPECT_EQ(button("SetBtn"), nullptr);
    const int r = rowOf(lv, {"3"});
    ASSERT_GE(r, 0);
    lv->Select(r);
    // Port 3's row ticks CheckBox1 as soon as it is selected, before its counter is read.
    EXPECT_TRUE(ctl<QCheckBox>("CheckBox1")->isChecked());
    ASSERT_TRUE(WaitUntil([&] { return !form->CounterTexts().value(0).isEmpty(); }));
    EXPECT_EQ(form->CounterTexts(), QStringList{"3"});

    // A refresh ends polling and empties what was shown.
    chooseText("cbxInterval", "5s");
    // Get stops polling, sets the interval back to "none" and clears the counter and the check
    // box.
    press("btnGet");
    ASSERT_TRUE(waitComplete());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(ctl<QComboBox>("cbxInterval")->currentText(), "none");
    EXPECT_TRUE(form->CounterTexts().value(0).isEmpty());
    EXPECT_FALSE(ctl<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << statusText().toStdString();
}

// ---- screenshots ------------------------------------------------------------

template <class Screen> void Shoot(Screen& f, const char* caption, const char* suffix) {
    QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    // With QRX_SCREENSHOT set to "shot.png" and suffix "-pbridge", the file is "shot-pbridge.png".
    // A path without ".png" is left unchanged, so every screen saves to that same file.
    path.replace(".png", QString(suffix) + ".png");
    f.setWindowTitle(QString(caption) + ": 127.0.0.1");
    // The condition is never true, so this just lets the event loop run for 300 ms before the
    // grab.
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

// Gives each fixture a Screenshot test that is skipped unless QRX_SCREENSHOT names a file, and
// that shoots the screen as open() returns it.
#define QRX_SCREENSHOT_TEST(Fixture, Caption, Suffix)                                                        \
    TEST_F(Fixture, Screenshot) {                                                                            \
        if (qEnvironmentVariable("QRX_SCREENSHOT").isEmpty())                                                \
            GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";                                             \
        Shoot(open(), Caption, Suffix);                                                                      \
    }

// Each screen gets its own suffix, so the six images do not overwrite one another.
QRX_SCREENSHOT_TEST(PBridgeConfigSimTest, "Basic Configure", "-pbridge")
QRX_SCREENSHOT_TEST(PortCapabilitiesSimTest, "Port Capability", "-portcaps")
QRX_SCREENSHOT_TEST(TrafficSegmentationSimTest, "Traffic Segmentation Table", "-trafficseg")
QRX_SCREENSHOT_TEST(SpanningTreeAlgorithmSimTest, "Spanning Tree Algorithm", "-stpalg")
QRX_SCREENSHOT_TEST(Dot3ControlSimTest, "dot3 Control Table", "-dot3control")
QRX_SCREENSHOT_TEST(Dot3PauseSimTest, "dot3 Pause Table", "-dot3pause")

} // namespace
