#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/Syntax.h"
#include "snmp/VarDescriptor.h"
#include "snmp/VarList.h"
#include "tests/support/ParamName.h"
#include "views/GUIWaitingForm.h"
#include "views/ProgressForm.h"
#include "views/ProgressForm2.h"
#include "views/Request2Controls.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Drives a window tick by tick until it closes; returns the tick that closed
// it, or 0 when it was still open after `maxTicks`.
template <typename Tick> int TicksUntilFinished(QDialog& window, Tick tick, int maxTicks) {
    QSignalSpy finished(&window, &QDialog::finished);
    for (int n = 1; n <= maxTicks; ++n) {
        tick();
        if (!finished.isEmpty())
            return n;
    }
    return 0;
}

// Ends a modal loop that did not end by itself, so a fault shows as a failed
// check instead of a hung test.
void GuardModalLoop(QDialog& window) {
    QTimer::singleShot(10000, &window, [&window] {
        if (window.isVisible())
            window.done(-1);
    });
}

struct WaitCase {
    int duration;
    int maximum;
    int interval;
    int closingTick;
};

class WaitingFormTicks : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitingFormTicks, ClosesOnTheTickTheDurationRunsOut) {
    const WaitCase c = GetParam();
    TGUIWaitingForm wait;
    wait.Duration = c.duration;
    wait.FormActivate();
    wait.Timer1->stop(); // the test is the clock
    EXPECT_EQ(wait.ProgressBar1->maximum(), c.maximum);
    EXPECT_EQ(wait.Timer1->interval(), c.interval);
    EXPECT_EQ(TicksUntilFinished(
                  wait, [&] { wait.Timer1Timer(); }, 1000),
              c.closingTick);
    EXPECT_EQ(wait.result(), QDialog::Accepted);
    EXPECT_FALSE(wait.Timer1->isActive());
}

INSTANTIATE_TEST_SUITE_P(Durations, WaitingFormTicks,
                         ::testing::Values(WaitCase{8000, 800, 200, 40}, WaitCase{3000, 300, 70, 43},
                                           WaitCase{400, 40, 10, 40},
                                           // Below 400 ms the plain formula gives a zero interval
                                           // that would never close the window.
                                           WaitCase{200, 20, 10, 20}, WaitCase{1, 0, 10, 1}),
                         [](const auto& info) {
                             return ParamName({"duration", std::to_string(info.param.duration)});
                         });

TEST(WaitingForm, BarFillsInStepsOfTwentyAndStartsOver) {
    TGUIWaitingForm wait;
    wait.Duration = 3000;
    wait.FormActivate();
    wait.Timer1->stop();
    EXPECT_EQ(wait.Remaining, 0);
    for (int tick = 1; tick <= 14; ++tick)
        wait.Timer1Timer();
    EXPECT_EQ(wait.ProgressBar1->value(), 280);
    EXPECT_EQ(wait.Remaining, 3000 - 14 * 70);
    wait.Timer1Timer(); // the 15th tick reaches 300, the maximum: back to 0
    EXPECT_EQ(wait.ProgressBar1->value(), 0);
    wait.Timer1Timer();
    EXPECT_EQ(wait.ProgressBar1->value(), 20);
}

TEST(WaitingForm, ModalWindowEndsByItselfOnTheRealClock) {
    TGUIWaitingForm wait;
    wait.Duration = 400; // 40 ticks of 10 ms
    GuardModalLoop(wait);
    EXPECT_EQ(wait.exec(), QDialog::Accepted);
    EXPECT_LE(wait.Remaining, 0);
    EXPECT_EQ(wait.windowTitle(), QStringLiteral("Please Wait..."));
}

struct ProgressCase {
    int limit;
    int closingTick;
    int finalPosition;
};

class ProgressFormLimits : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressFormLimits, ClosesWhenTheBarReachesTheLimit) {
    const ProgressCase c = GetParam();
    TProgressForm2 progress(nullptr, nullptr);
    EXPECT_TRUE(progress.ProgressTimer->isActive()) << "counting starts at construction";
    progress.ProgressTimer->stop();
    progress.Limit = c.limit;
    EXPECT_EQ(TicksUntilFinished(
                  progress, [&] { progress.ProgressTimerTimer(); }, 1000),
              c.closingTick);
    EXPECT_EQ(progress.ProgressBar->value(), c.finalPosition);
    EXPECT_FALSE(progress.ProgressTimer->isActive());
}

INSTANTIATE_TEST_SUITE_P(Limits, ProgressFormLimits,
                         ::testing::Values(ProgressCase{30, 31, 30}, ProgressCase{15, 16, 15},
                                           ProgressCase{0, 1, 0}),
                         [](const auto& info) {
                             return ParamName({"limit", std::to_string(info.param.limit)});
                         });

TEST(ProgressForm2, DefaultsAndBarStartsOverAtItsMaximum) {
    TProgressForm2 progress(nullptr, nullptr);
    progress.ProgressTimer->stop();
    EXPECT_EQ(progress.Limit, 30);
    EXPECT_EQ(progress.ProgressBar->maximum(), 76);
    EXPECT_EQ(progress.ProgressTimer->interval(), 1000);
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Progress"));
    progress.Limit = 200; // beyond the bar: it keeps going round
    for (int tick = 1; tick <= 75; ++tick)
        progress.ProgressTimerTimer();
    EXPECT_EQ(progress.ProgressBar->value(), 75);
    progress.ProgressTimerTimer();
    EXPECT_EQ(progress.ProgressBar->value(), 0);
}

TEST(ProgressForm2, ModalWindowOverItsScreenEndsAndLeavesTheScreen) {
    auto* screen = new QWidget;
    auto* progress = new TProgressForm2(nullptr, screen);
    QPointer<TProgressForm2> guard(progress);
    progress->Limit = 3;
    progress->ProgressTimer->setInterval(5);
    progress->setWindowTitle(QStringLiteral("Set Config"));
    EXPECT_EQ(progress->parentWidget(), screen);
    GuardModalLoop(*progress);
    EXPECT_EQ(progress->exec(), QDialog::Accepted);
    EXPECT_EQ(progress->ProgressBar->value(), 3);
    // Closed: detached, so deleting the screen leaves the caller's window alone.
    EXPECT_EQ(progress->parentWidget(), nullptr);
    delete screen;
    ASSERT_FALSE(guard.isNull());
    delete progress;
}

// The windows close themselves only: Escape, however often, leaves them on
// screen and counting; the program's own close (as when it quits) still ends
// them.
TEST(WaitingWindows, EscapeDoesNotCloseThem) {
    TGUIWaitingForm wait;
    wait.Duration = 8000;
    TProgressForm2 progress(nullptr, nullptr);
    for (QDialog* window : {static_cast<QDialog*>(&wait), static_cast<QDialog*>(&progress)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        QSignalSpy finished(window, &QDialog::finished);
        window->show();
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(finished.isEmpty());
        window->close();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(finished.size(), 1);
    }
}

// The set the spanning-tree screen starts with its progress window; a set
// that cannot be sent reports in the screen's status panel and the window
// still counts and closes.
TEST(ProgressForm, StartsTheScreensSetAndReportsItsFailureInTheStatusPanel) {
    static QTemporaryDir bootDir;
    CreateGlobalSession(bootDir.path());
    constexpr VarDescriptor kState[] = {
        {"1.3.6.1.4.1.32473.999.4.1", "State", SynInteger, AccReadWrite},
        {},
    };
    QWidget screen;
    QLabel panel0;
    NxSNMPRequest2Controls binding(&screen);
    binding.Request.VarList.Assign(NxSNMPVarList(kState, SVT_SV, 0));
    binding.Request.VarList.Item(0).Value = QStringLiteral("1");
    binding.Request.Device.address = QStringLiteral("10.1.1.300"); // refused before anything is sent
    binding.Mode = 0;

    TProgressForm progress(nullptr, &screen, &binding, &panel0);
    EXPECT_EQ(panel0.text(), QStringLiteral("Invalid IP Address or DNS name!"));
    EXPECT_FALSE(binding.Busy);
    EXPECT_EQ(progress.objectName(), QStringLiteral("ProgressForm"));
    EXPECT_TRUE(progress.ProgressTimer->isActive());
    progress.ProgressTimer->stop();
    EXPECT_EQ(TicksUntilFinished(
                  progress, [&] { progress.ProgressTimerTimer(); }, 100),
              31);
}

} // namespace
