// The configuration-slot screen against qrx5112-sim: each action through
// the edit dialog (what reached the agent, what the switch holds after),
// deleting confirmed first, the switch's refusals shown, and making a slot
// active with the progress window: shown while the set is still on its way
// (the screen never waits on the network), closed at once on a refusal or
// a time-out, and the table read again once it has closed.
#include "screens/system/MultiConfigControlEditForm.h"
#include "screens/system/MultipleConfigControlForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"
#include "views/ProgressForm2.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kAction = "1.3.6.1.4.1.32473.12.1.2.8.4.1.2.";
const QString kCurrent = "1.3.6.1.4.1.32473.12.1.2.8.2.0";
const QString kBootUp = "1.3.6.1.4.1.32473.12.1.2.8.3.0";
const QString kInfoVersion = "1.3.6.1.4.1.32473.12.1.2.8.1.1.2.";

// Runs `step` once `ready` holds, checking every 10 ms from inside whatever
// modal loop runs then.
void When(std::function<bool()> ready, std::function<void()> step) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, ready, step] {
        if (!ready())
            return;
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start();
}

class MultipleConfigControlSimTest : public ScreenSimFixture<TMultipleConfigControlForm> {
protected:
    SimProcess::Options SimOptions() const override {
        SimProcess::Options options;
        options.extraArgs = {"--apply-silence-ms", "500"};
        return options;
    }

    NxListView* list() const { return ctl<NxListView>("ListView1"); }
    TMultiConfigControlEditForm* dialog() const { return form->EditForm(); }
    QString memo() const { return form->StatusLines().join('\n'); }
    int rowOf(const QString& id) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == id)
                return r;
        return -1;
    }
    // Selects the slot, opens the dialog with "Edit", chooses `action` and
    // presses the dialog's "Set"; `whileOpen` runs in the dialog first.
    void edit(const QString& id, const QString& action, std::function<void()> whileOpen = {}) {
        list()->Select(rowOf(id));
        When([this] { return dialog()->isVisible(); },
             [this, action, whileOpen] {
                 if (whileOpen)
                     whileOpen();
                 dialog()->cbxCfgAction->setCurrentIndex(dialog()->cbxCfgAction->findText(action));
                 dialog()->btnSet->click();
                 if (dialog()->isVisible()) // refused before sending: leave the dialog
                     dialog()->btnClose->click();
             });
        press("EditBtn");
    }
    QString agent(const QString& oid) const {
        const QString v = AgentValue(oid);
        return v.startsWith("No Such") ? "none" : v;
    }
};

TEST_F(MultipleConfigControlSimTest, OpensWithBothSlots) {
    open();
    ASSERT_EQ(list()->RowCount(), 2);
    EXPECT_EQ(list()->Text(0, 0), "cfgId-1");
    EXPECT_EQ(list()->Text(1, 1), "none");
    EXPECT_FALSE(button("EditBtn")->isEnabled());
    list()->Select(1);
    EXPECT_TRUE(button("EditBtn")->isEnabled());
    QString caption;
    bool idFixed = false;
    When([this] { return dialog()->isVisible(); },
         [&] {
             caption = dialog()->windowTitle();
             idFixed = !dialog()->cbxCtrlID->isEnabled();
             EXPECT_EQ(dialog()->cbxCtrlID->currentText(), "cfgId-2");
             dialog()->btnClose->click();
         });
    press("EditBtn");
    EXPECT_EQ(caption, "Multiple Config Control Edit:" + SessionDefaults().device.address);
    EXPECT_TRUE(idFixed);
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Every action but "active" closes the dialog at once after one set of the
// action alone; the table is read again.
TEST_F(MultipleConfigControlSimTest, ActionsOtherThanActive) {
    struct Case {
        const char* id;
        const char* action;
        int value;
        QString changed; // an object the action changes, and its value after
        const char* after;
    };
    const Case kCases[] = {
        {"cfgId-2", "apply", 3, kCurrent, "1"},
        {"cfgId-2", "config-as-bootup-cfg", 5, kBootUp, "2"},
        {"cfgId-2", "delete", 2, kInfoVersion + "2", "none"},
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.action);
        relay->Sets.clear();
        Dialogs::ClearHistory();
        edit(c.id, c.action);
        ASSERT_TRUE(waitComplete());
        EXPECT_FALSE(dialog()->isVisible());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList{kAction + c.id[6]});
        EXPECT_EQ(relay->Sets[0][0].value.integer, c.value);
        EXPECT_EQ(agent(c.changed), c.after);
        EXPECT_EQ(list()->RowCount(), 2) << "read again";
        EXPECT_EQ(list()->Text(rowOf(c.id), 1), "none");
        EXPECT_EQ(Dialogs::History().size(), QString(c.action) == "delete" ? 1 : 0);
        EXPECT_TRUE(form->StatusErrors().isEmpty()) << memo().toStdString();
    }
}

TEST_F(MultipleConfigControlSimTest, DeleteIsConfirmedAndTheConfigurationInUseStays) {
    open();
    Dialogs::QueueAnswer(QMessageBox::Cancel);
    edit("cfgId-2", "delete");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Delete configuration cfgId-2?"});
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(agent(kInfoVersion + "2"), "\"1.00.R010\"");

    // The one in use: the switch refuses, the refusal is shown.
    Dialogs::ClearHistory();
    Dialogs::QueueAnswer(QMessageBox::Ok);
    relay->HoldAfter = 1; // the set's answer passes, the read waits
    edit("cfgId-1", "delete");
    ASSERT_TRUE(WaitUntil([&] { return memo().contains("Set: "); }));
    EXPECT_TRUE(memo().contains("Inconsistent Value")) << memo().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(agent(kInfoVersion + "1"), "\"1.00.R014\"");
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(form->close());
}

// "active": the progress window comes up while the set is still on its way,
// counts to 15 and closes; then the table is read and the switch uses the
// slot.
TEST_F(MultipleConfigControlSimTest, ActiveShowsTheProgressWindow) {
    open();
    relay->HoldAfter = 0; // the set waits in the relay for now
    bool shownWhileWaiting = false;
    QString caption, prompt;
    int limit = 0;
    When([this] { return form->Progress() && form->Progress()->isVisible(); },
         [&] {
             shownWhileWaiting = relay->Sets.size() == 1;
             TProgressForm2* p = form->Progress();
             caption = p->windowTitle();
             prompt = p->LB_Prompt->text();
             limit = p->Limit;
             p->ProgressTimer->setInterval(100); // 15 ticks in 1.5 s
             relay->HoldAfter = -1;
             relay->Release();
         });
    QElapsedTimer clock;
    clock.start();
    edit("cfgId-2", "active");
    EXPECT_GE(clock.elapsed(), 1400) << "the window ran its count";
    EXPECT_TRUE(shownWhileWaiting) << "the window did not wait for the switch";
    EXPECT_EQ(caption, "Set Config");
    EXPECT_EQ(prompt, "Active Config is doing...");
    EXPECT_EQ(limit, 15);
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kAction + "2"});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 1);
    EXPECT_EQ(agent(kCurrent), "2");
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << memo().toStdString();
    EXPECT_EQ(form->Progress(), nullptr);
}

// A refusal or a switch that never answers closes the window at once
// instead of letting it run its 15 seconds.
TEST_F(MultipleConfigControlSimTest, FailedActiveClosesTheProgressWindow) {
    open();
    ASSERT_TRUE(AgentSet({kAction + "2", "i", "2"})); // slot 2 is empty now
    struct Case {
        const char* what;
        int holdAfter;
        const char* shown;
    };
    const Case kCases[] = {{"refused", -1, "Inconsistent Value"}, {"silent", 0, "timed out"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
        relay->HoldAfter = c.holdAfter;
        QElapsedTimer clock;
        clock.start();
        edit("cfgId-2", "active");
        EXPECT_LT(clock.elapsed(), 10000) << "closed before its 15 seconds";
        relay->HoldAfter = -1;
        relay->Release();
        ASSERT_TRUE(waitComplete());
        EXPECT_TRUE(memo().contains(c.shown)) << memo().toStdString();
        EXPECT_EQ(agent(kCurrent), "1");
        EXPECT_FALSE(dialog()->isVisible());
    }
    EXPECT_TRUE(form->close());
}

TEST_F(MultipleConfigControlSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TMultipleConfigControlForm& f = open();
    f.setWindowTitle("Multiple Config Control: 127.0.0.1");
    list()->Select(1);
    When([this] { return dialog()->isVisible(); },
         [&] {
             dialog()->cbxCfgAction->setCurrentIndex(dialog()->cbxCfgAction->findText("active"));
             WaitUntil([] { return false; }, 300);
             EXPECT_TRUE(dialog()->grab().save(QString(path).replace(".png", "-edit.png")));
             dialog()->btnClose->click();
         });
    press("EditBtn");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
