// The main window against the simulator: first activation, the 802.1X menu
// state, "Refresh Panel", a switch that does not answer, the port popup,
// the About box and the screen scale.
#include "app/MainForm.h"
#include "app/AboutForm.h"
#include "app/HostRegistry.h"
#include "app/ScreenTitle.h"
#include "app/catalogue/MenuEntry.h"
#include "app/panel/QRX5112PanelForm.h"
#include "app/panel/Request2Background.h"
#include "app/panel/Request2Leds.h"
#include "screens/layer2/VlanStaticForm.h"
#include "snmp/Messages.h"
#include "snmp/OptionList.h"
#include "snmp/Request.h"
#include "snmp/Session.h"
#include "snmp/Syntax.h"
#include "tests/support/DeviceFile.h"
#include "tests/support/SimProcess.h"
#include "tests/support/Wait.h"
#include "viewer/ViewerWindow.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/Request2Edits.h"
#include "views/SNMPEditorPanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Value 1 reads as "enabled" and 2 as "disabled" for the 802.1X control object.
constexpr OptionEntry kAuthControl[] = {{1, "enabled"}, {2, "disabled"}, {}};
const NxOptionList AuthControlOptions(kAuthControl, OptIntegerValues);
// A single read-write integer object that uses the option list, so a request can set it with the
// text "enabled" or "disabled"; the empty descriptor ends the table.
constexpr VarDescriptor kAuthControlRow[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Authentication Control", SynInteger, AccReadWrite, &AuthControlOptions},
    {},
};

// The working directory is a scratch one: the session keeps its boot counter
// there and the device file is read from it.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This runs before anything else, so each test begins with the same message tables.
        ResetMessageTables();
        Dialogs::SetScripted(true);
        Dialogs::ClearHistory();
        savedDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(work.path()));
        // A simulator is started for each test, and its port is written into the device file, so
        // the form talks to it at 127.0.0.1.
        sim = std::make_unique<SimProcess>();
        ASSERT_TRUE(sim->Ok()) << sim->Error().toStdString();
        ASSERT_TRUE(WriteV2cDeviceFile(work.filePath("127.0.0.1.cfg"), sim->port()));
        // The silent-switch test notes that 100 means 1 s, so 30 gives each try 300 ms against the
        // answering simulator.
        SessionDefaults().timeout = 30;
    }
    void TearDown() override {
        // The form is destroyed before the simulator it reads from, and only then are the
        // directory and the global session state restored.
        form.reset();
        sim.reset();
        QDir::setCurrent(savedDir);
        SessionDefaults() = NxSessionDefaults{};
        DeviceAddressText().clear();
        Dialogs::ClearHistory();
    }

    void open() {
        form = std::make_unique<TMainForm>(QStringList{"/I127.0.0.1", "/Rfennel", "/Wharbour"},
                                           HostRegistry::FromIniText(""));
        // The form asks to end when its parameters are missing; this stops the test there instead
        // of working on a dead window.
        ASSERT_FALSE(form->TerminateRequested());
    }

    // PanelForms stays empty until the first FormActivate, so callers get null before that.
    TQRX5112PanelForm* panel() const {
        return form->PanelForms.isEmpty() ? nullptr : form->PanelForms[0].data();
    }

    // The switch's 802.1X state, set with a request of its own.
    void setAuthControl(const QString& state) {
        // This request is separate from the form's bindings and runs synchronously, so the
        // simulator's state has already changed when the form next reads it.
        NxSNMPRequest request;
        request.VarList.Assign(NxSNMPVarList(kAuthControlRow, SVT_SV, 0));
        // Item 0 is the only object; its value is the option text, which the option list turns
        // into a number.
        request.VarList.Item(0).Value = state;
        const NxSNMPRequest::SetResult r = request.SetSync(false);
        ASSERT_TRUE(r.ok) << r.error.text.toStdString();
    }

    // The 802.1X read runs in the background; its reply sets the menu item.
    bool authReadEnded() const { return !form->AuthControlBinding->Busy; }

    // Both RowCount and Busy are checked, so a binding that still holds rows from an earlier read
    // but is reading again does not count as answered.
    bool ledsAnswered() const {
        return panel() && panel()->LedBinding() && panel()->LedBinding()->RowCount > 0 &&
               !panel()->LedBinding()->Busy;
    }

    QTemporaryDir work;
    QString savedDir;
    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<TMainForm> form;
};

TEST_F(MainFormTest, FirstActivationEmbedsOnePanelAndSizesTheWindowToIt) {
    open();
    EXPECT_EQ(form->windowTitle(), "127.0.0.1");
    EXPECT_TRUE(form->PanelForms.isEmpty());
    // Before any read, the label shows its initial text, which is the widget's name; the
    // silent-switch test expects it to stay that way.
    EXPECT_EQ(form->ST_8021xStatus->text(), "ST_8021xStatus");

    // The first activation creates and embeds the panel and starts its background reads.
    form->FormActivate();
    ASSERT_EQ(form->PanelForms.size(), 1);
    TQRX5112PanelForm* first = panel();
    EXPECT_EQ(first->parentWidget(), form->ScrollBox1);
    EXPECT_EQ(first->pos(), QPoint(0, 0));
    // Equal minimum and maximum sizes fix the window at the panel's size.
    EXPECT_EQ(form->minimumSize(), form->maximumSize()); // fixed size
    EXPECT_EQ(form->width(), TQRX5112PanelForm::ClientWidth);
    // The height is the menu bar hint plus the status bar hint plus the panel's client height plus
    // 5.
    EXPECT_EQ(form->height(), form->menuBar()->sizeHint().height() + form->statusBar()->sizeHint().height() +
                                  TQRX5112PanelForm::ClientHeight + 5);

    // A modal screen closing activates the window again: nothing new.
    form->FormActivate();
    // A second activation must not add a panel, and the pointer comparison shows that the first
    // one is kept.
    EXPECT_EQ(form->PanelForms.size(), 1);
    EXPECT_EQ(panel(), first);

    // Only after the LED read has returned does its success text appear on the status panel.
    ASSERT_TRUE(WaitUntil([&] { return ledsAnswered(); }));
    EXPECT_TRUE(form->StatusPanel()->text().startsWith("Get: Ok! Request: Led Status."))
        << form->StatusPanel()->text().toStdString();

    // The spanning-tree commands read the version first.
    ASSERT_TRUE(form->StpVersionBinding->Refresh());
    EXPECT_EQ(form->ST_STPVersion->text(), "rstp");
}

TEST_F(MainFormTest, AuthenticationModeSettingsFollowsThe8021xState) {
    open();
    // The state is set on the simulator before activation, so the first background read sees
    // "disabled".
    setAuthControl("disabled");
    form->FormActivate();
    ASSERT_TRUE(WaitUntil([&] { return authReadEnded(); }));
    EXPECT_EQ(form->ST_8021xStatus->text(), "disabled");
    EXPECT_FALSE(form->AuthenticationModeSettingsItem->isEnabled());

    setAuthControl("enabled");
    // A QPointer turns null when its panel is deleted, which shows that Refresh Panel replaced the
    // panel instead of reusing it.
    const QPointer<TQRX5112PanelForm> old = panel();
    // The scripted dialog gives this answer to the next confirmation it shows.
    Dialogs::QueueAnswer(QMessageBox::Ok);
    form->RefreshPanelClick();
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Refresh panel may take a long time. Are you sure?"});
    EXPECT_EQ(Dialogs::History().value(0).kind, Dialogs::Kind::Confirmation);
    // Refresh Panel also reads the 802.1X state again, and the state is now "enabled".
    ASSERT_TRUE(WaitUntil([&] { return authReadEnded(); }));
    EXPECT_EQ(form->ST_8021xStatus->text(), "enabled");
    EXPECT_TRUE(form->AuthenticationModeSettingsItem->isEnabled());
    ASSERT_EQ(form->PanelForms.size(), 1);
    EXPECT_TRUE(old.isNull()); // the old panel is gone
    EXPECT_NE(panel(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return ledsAnswered(); }));
}

// Two catalogue entries involve the window itself: the 802.1X configuration
// re-reads the state for "Authentication Mode Settings" once it closes, and
// the spanning-tree port table (a hidden entry, run by its command) reads the
// version before it opens.
TEST_F(MainFormTest, CatalogueEntriesThatReadTheSwitchStateForTheWindow) {
    open();
    setAuthControl("enabled");
    // UpdateAuthMenu starts the 802.1X read on its own, without activating the window or building
    // a panel.
    form->UpdateAuthMenu();
    ASSERT_TRUE(WaitUntil([&] { return authReadEnded(); }));
    ASSERT_TRUE(form->AuthenticationModeSettingsItem->isEnabled());

    QAction* configuration = form->EntryAction("Security", "802.1X > Configuration");
    ASSERT_NE(configuration, nullptr);
    QString caption;
    // trigger() on this entry returns only after the modal screen closes, so a 5 ms timer looks at
    // the screen and closes it from inside that loop.
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* screen = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
        // Each tick does nothing until a config screen is modal and its current binding has
        // finished its read.
        if (!screen || !screen->CurrentBinding || screen->CurrentBinding->Busy)
            return;
        driver.stop();
        caption = screen->windowTitle();
        // The operator switches 802.1X off elsewhere while the screen is open.
        setAuthControl("disabled");
        screen->Panel()->Buttons->CloseBtn->click();
    });
    driver.start();
    configuration->trigger();
    EXPECT_EQ(caption, "Configuration: 127.0.0.1");
    ASSERT_TRUE(WaitUntil([&] { return authReadEnded(); }));
    EXPECT_EQ(form->ST_8021xStatus->text(), "disabled");
    EXPECT_FALSE(form->AuthenticationModeSettingsItem->isEnabled());

    QAction* stpPorts = form->EntryAction("Bridge", "Spanning Tree > STP Port Table");
    ASSERT_NE(stpPorts, nullptr);
    // The port-table entry is hidden in the menu, so it is run through RunEntry with its catalogue
    // row.
    EXPECT_FALSE(stpPorts->isVisible());
    const MenuEntry* row = nullptr;
    // The hidden entry's catalogue row is found by comparing each row's action with the hidden
    // one.
    for (const TopMenu& top : MenuCatalogue())
        for (const auto& part : top.Parts)
            for (const MenuEntry& e : part)
                if (form->EntryAction(e) == stpPorts)
                    row = &e;
    ASSERT_NE(row, nullptr);
    QString versionWhenOpen;
    // The first slot is removed before the second is connected; otherwise both would run on every
    // tick.
    driver.disconnect();
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* screen = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
        if (!screen || !screen->CurrentBinding || screen->CurrentBinding->Busy)
            return;
        driver.stop();
        // This is read inside the screen's loop, so the label must already hold the version when
        // the screen opens.
        versionWhenOpen = form->ST_STPVersion->text();
        caption = screen->windowTitle();
        screen->Panel()->Buttons->CloseBtn->click();
    });
    driver.start();
    form->RunEntry(*row);
    EXPECT_EQ(versionWhenOpen, "rstp");
    EXPECT_EQ(caption, "Spanning Tree Port Table: 127.0.0.1");
    // Neither screen, nor the reads around them, may bring up a message box.
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join(" | ").toStdString();
}

TEST_F(MainFormTest, RefreshPanelAnsweredWithCancelChangesNothing) {
    open();
    form->FormActivate();
    const QPointer<TQRX5112PanelForm> before = panel();
    ASSERT_TRUE(WaitUntil([&] { return ledsAnswered(); }));
    const bool authEnabled = form->AuthenticationModeSettingsItem->isEnabled();

    // Cancel must leave the panel, its timers and the menu item exactly as they were.
    Dialogs::QueueAnswer(QMessageBox::Cancel);
    form->RefreshPanelClick();
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Refresh panel may take a long time. Are you sure?"});
    ASSERT_EQ(form->PanelForms.size(), 1);
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(panel(), before.data());
    // The panel keeps working: the port-picture, LED poll and blink timers all still run.
    EXPECT_TRUE(before->PortImageTimer->isActive());
    EXPECT_TRUE(before->LedBinding()->PollTimer.isActive());
    EXPECT_TRUE(before->LedBinding()->BlinkTimer.isActive());
    EXPECT_EQ(form->AuthenticationModeSettingsItem->isEnabled(), authEnabled);
}

TEST_F(MainFormTest, SwitchThatDoesNotAnswerLeavesTheMenuAndReportsThePanelFailure) {
    open();
    // The simulator is stopped before activation, so every background read goes unanswered.
    sim->Stop();
    form->FormActivate();
    ASSERT_TRUE(WaitUntil([&] { return authReadEnded(); }));
    // With no reply, the label keeps its initial text and the menu item keeps its enabled state.
    EXPECT_EQ(form->ST_8021xStatus->text(), "ST_8021xStatus");
    EXPECT_TRUE(form->AuthenticationModeSettingsItem->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return form->StatusPanel()->text().contains("timed out"); }));
    EXPECT_TRUE(form->StatusPanel()->text().contains("Led Status"))
        << form->StatusPanel()->text().toStdString();
    // The window's own reads stay silent: no message box at all.
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join(" | ").toStdString();

    // The spanning-tree read before a screen: no answer, no change, no box.
    form->StpVersionBinding->Refresh();
    // A failed version read leaves the label as it was.
    EXPECT_EQ(form->ST_STPVersion->text(), "ST_STPVersion");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The window's own reads go out and return at once: first activation (the
// panel's first LED read and the 802.1X read) and a port-picture tick against
// a switch that does not answer. A 10 ms timer measures the longest time the
// event loop was held while every read waits out its 2 s.
TEST_F(MainFormTest, SilentSwitchNeverHoldsTheWindow) {
    // With 1 s per try and two tries, each read waits about 2 s; the 1500 ms lower bound on
    // readsTook checks that the reads really waited.
    SessionDefaults().timeout = 100; // 1 s, two tries
    open();
    sim->Stop();

    QElapsedTimer sinceTick;
    qint64 longestHold = 0;
    QTimer monitor;
    // Every 10 ms tick records the gap since the previous tick, so a gap far above 10 ms means the
    // event loop was blocked for that long.
    QObject::connect(&monitor, &QTimer::timeout,
                     [&] { longestHold = std::max(longestHold, sinceTick.restart()); });
    QElapsedTimer all;
    all.start();
    sinceTick.start();
    monitor.start(10);
    form->FormActivate();
    const qint64 activationTook = all.elapsed();
    ASSERT_NE(panel(), nullptr);
    // The tick adds a port-speed read to the reads that are already waiting.
    panel()->PortImageTimerTick();
    ASSERT_TRUE(WaitUntil([&] {
        return authReadEnded() && !panel()->LedBinding()->Busy && !panel()->PortspeedBinding()->Busy;
    }));
    const qint64 readsTook = all.elapsed();
    monitor.stop();

    // A limit of 250 ms lies far below the roughly 2 s each read waits, so neither activation nor
    // any single hold can have waited for a read.
    EXPECT_LT(activationTook, 250);
    EXPECT_LT(longestHold, 250);
    EXPECT_GE(readsTook, 1500) << "the reads did not wait for the switch at all";
    EXPECT_TRUE(form->StatusPanel()->text().contains("timed out"))
        << form->StatusPanel()->text().toStdString();
    EXPECT_TRUE(form->AuthenticationModeSettingsItem->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join(" | ").toStdString();
}

TEST_F(MainFormTest, HelpWithoutItsFileSaysWhereItWasLookedFor) {
    open();
    // The warning must name the exact path that was searched, and no help file may exist beside
    // the test program.
    ASSERT_FALSE(QFileInfo::exists(TMainForm::HelpFilePath()));
    ASSERT_NE(form->HelpItem, nullptr);
    form->HelpItem->trigger();
    ASSERT_EQ(Dialogs::History().size(), 1);
    EXPECT_EQ(Dialogs::History()[0].kind, Dialogs::Kind::Warning);
    EXPECT_TRUE(Dialogs::History()[0].text.contains(TMainForm::HelpFilePath()))
        << Dialogs::History()[0].text.toStdString();
}

// Without the host's viewer program the command opens the built-in viewer:
// a window of its own, not modal, one per command; the main window stays
// usable and no box is shown.
TEST_F(MainFormTest, ViewerCommandWithoutItsProgramOpensTheBuiltInViewer) {
    open();
    form->show();
    QAction* ifTable = form->EntryAction("Configuration", "MIB II > IF Table");
    QAction* arp = form->EntryAction("Configuration", "MIB II > ARP");
    ASSERT_NE(ifTable, nullptr);
    ASSERT_NE(arp, nullptr);
    const QByteArray savedPath = qgetenv("PATH");
    QTemporaryDir emptyPath;
    // PATH points at an empty scratch directory, so the host viewer program cannot be found and
    // the built-in viewer opens; PATH is restored right after both triggers.
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    ifTable->trigger();
    arp->trigger();
    qputenv("PATH", savedPath);
    QStringList titles;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<ViewerWindow*>(w)) {
            EXPECT_TRUE(v->isVisible());
            EXPECT_FALSE(v->isModal());
            titles << v->windowTitle();
        }
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"ARP: " + DeviceAddressText(), "IF Table: " + DeviceAddressText()}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join(" | ").toStdString();
    // The viewers are closed, and pending events processed, so their windows do not outlive the
    // test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<ViewerWindow*>(w))
            v->close();
    QCoreApplication::processEvents();
}

TEST_F(MainFormTest, PortPopupOpensThePortScreensForThatPort) {
    open();
    form->FormActivate();
    // The popup port is what the port items act on: "3.1" gives "Port 3" in the caption, and the
    // panel marks "3.1".
    form->SetPopupPort("3.1");
    QString caption;
    QStringList values;
    // The screen is modal: look at it from inside its loop, then close it.
    QTimer::singleShot(0, [&] {
        auto* screen = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
        if (!screen)
            return;
        caption = screen->windowTitle();
        NxSNMPRequest2Edits* b = screen->Bindings.empty() ? nullptr : screen->Bindings.front();
        // If the first binding never returns rows, values stays empty and the size check below
        // reports it.
        if (b && WaitUntil([&] { return b->RowCount > 0 && !b->Busy; }))
            for (int i = 0; i < b->Request.VarList.Count(); ++i)
                values << b->Request.VarList.Item(i).Value;
        screen->reject();
    });
    form->PortInformationClick();
    EXPECT_EQ(caption, "Port Information Table : 127.0.0.1 / Port 3");
    EXPECT_EQ(form->ScreenTitle, caption);
    ASSERT_EQ(values.size(), 5);
    EXPECT_EQ(values[0], "1");
    EXPECT_EQ(values[1], "gigabitEthernet-1000BASE-T");
    // The link state depends on the simulated port, so either value is accepted.
    EXPECT_TRUE(values[2] == "link-pass" || values[2] == "link-fail") << values[2].toStdString();
    EXPECT_EQ(panel()->MarkedPort(), "3.1");

    // "10.2" gives "Port 10": only the part before the dot shows in the caption.
    form->SetPopupPort("10.2");
    QTimer::singleShot(0, [&] {
        if (auto* screen = qobject_cast<TConfigForm*>(QApplication::activeModalWidget())) {
            caption = screen->windowTitle();
            screen->reject();
        }
    });
    form->PortConfigurationClick();
    EXPECT_EQ(caption, "Port Configuration : 127.0.0.1 / Port 10");
    EXPECT_EQ(panel()->MarkedPort(), "10.2");
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join(" | ").toStdString();
}

TEST_F(MainFormTest, VlanStaticTableEntryOpensTheVlanScreen) {
    open();
    QAction* item = form->VlanStaticTableItem;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    QString caption;
    QString screenClass;
    // The screen is modal and refuses to close while its first walk runs:
    // look at it from inside its loop and close it once its data is there.
    QTimer driver;
    // Each tick returns until DataComplete is set, because the screen will not close while its
    // first walk runs.
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* screen = qobject_cast<TVlanStaticForm*>(QApplication::activeModalWidget());
        if (!screen || !screen->DataComplete)
            return;
        caption = screen->windowTitle();
        screenClass = QString::fromLatin1(screen->metaObject()->className());
        // The close button is found by its object name.
        screen->findChild<QPushButton*>("btnClose")->click();
    });
    driver.start();
    item->trigger();
    EXPECT_EQ(screenClass, "TVlanStaticForm");
    EXPECT_EQ(caption, "Static Table: 127.0.0.1");
}

TEST(MainFormScale, DpiScaleIsOneAt96AndOneQuarterMoreOtherwise) {
    // The scale is 1.0 only at exactly 96 dpi; any other value, lower ones such as 72 included,
    // gives 1.25.
    EXPECT_EQ(DpiScaleFor(96), 1.0f);
    EXPECT_EQ(DpiScaleFor(120), 1.25f);
    EXPECT_EQ(DpiScaleFor(72), 1.25f);
    // 450 × 1.25 = 562.5, and the fraction is dropped; 10 × 1.25 = 12.5 likewise gives 12.
    EXPECT_EQ(ScaleByDpi(450, DpiScaleFor(120)), 562); // truncated toward zero
    EXPECT_EQ(ScaleByDpi(450, DpiScaleFor(96)), 450);
    EXPECT_EQ(ScaleByDpi(10, 1.25f), 12);
    EXPECT_EQ(ScreenTitle("Power Table: ", "10.90.90.90"), "Power Table: 10.90.90.90");
    // ScreenTitle joins its parts as given, so the two spaces come from the caption's trailing
    // space followed by the separator's leading space.
    EXPECT_EQ(ScreenTitle("DRAM Utilization ", " : ", "10.90.90.90"), "DRAM Utilization  : 10.90.90.90");
}

TEST(MainFormHelp, HelpFileLiesBesideTheProgram) {
    const QFileInfo help(TMainForm::HelpFilePath());
    EXPECT_EQ(help.fileName(), "QRX 5100-12 QRX 5100-12G.hlp");
    EXPECT_EQ(help.absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

TEST(AboutForm, ShiftAltF3OnOkShowsTheReleaseBuild) {
    TAboutForm about;
    about.show();
    EXPECT_EQ(about.windowTitle(), "About QRX-5100-12 Module");
    const QString plain = about.VersionLabel->text();
    // Only Shift and Alt together with F3 on the OK button change the label; either modifier alone
    // leaves it as it was.
    QTest::keyClick(about.OKBtn, Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(about.OKBtn, Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(about.VersionLabel->text(), plain);
    QTest::keyClick(about.OKBtn, Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(about.VersionLabel->text(), "Release Version 1.00R14(Build 2009/5/14)");
    // OK still closes the box after the label has changed.
    QTest::mouseClick(about.OKBtn, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
