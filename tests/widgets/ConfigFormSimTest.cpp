// The generic form over qrx5112-sim with the catalogue's descriptor tables:
// what the editor and the table show, what Set, Add, Edit and Delete write,
// and closing during a walk. Modal dialogs are driven from inside their loop.
#include "app/catalogue/ConfigurationTables.h"
#include "app/catalogue/Layer2Tables.h"
#include "app/catalogue/SecurityTables.h"
#include "app/catalogue/SnmpV3Tables.h"
#include "snmp/Messages.h"
#include "snmp/OptionList.h"
#include "snmp/Session.h"
#include "snmp/Syntax.h"
#include "snmp/VarList.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/EditsPanel.h"
#include "views/GUIWaitingForm.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/ListViewPanel.h"
#include "views/MsgPanel.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include "tests/support/FakeAgent.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/SimFixture.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The object names of the panel's shown button-column controls.
QStringList ShownButtons(const TCtrlBtnPanel* buttons) {
    QStringList names;
    for (const QWidget* w : buttons->Controls())
        if (!w->isHidden())
            names << w->objectName();
    return names;
}

// Returns an empty list when the control is not a combo box, since the cast then gives null and
// the loop never runs.
QStringList ComboEntries(const QWidget* control) {
    QStringList entries;
    auto* combo = qobject_cast<const QComboBox*>(control);
    for (int k = 0; combo && k < combo->count(); ++k)
        entries << combo->itemText(k);
    return entries;
}

// The option values are what the agent stores: choosing "minutes-5" writes 3, "minutes-15" writes
// 5 and "never" writes 1, as the tests below check.
constexpr OptionEntry kLogout[] = {{1, "never"},      {2, "minutes-2"},  {3, "minutes-5"},
                                   {4, "minutes-10"}, {5, "minutes-15"}, {}};
const NxOptionList LogoutOptions(kLogout, OptIntegerValues);

// A scalar group with one writable item.
constexpr VarDescriptor kOneWritable[] = {
    {"1.3.6.1.4.1.32473.12.1.2.14", "Out Of Band Data Bits", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.17", "Out Of Band Auto Logout Config", SynInteger, AccReadWrite,
     &LogoutOptions},
    {},
};

// Scalar instances, ending in .0.
const QString kLogoutOid = "1.3.6.1.4.1.32473.12.1.2.17.0";
const QString kBaudOid = "1.3.6.1.4.1.32473.12.1.2.5.0";
// Column OIDs without an instance; a row's index suffix is appended to read one cell.
const QString kTargetStatus = "1.3.6.1.6.3.12.1.2.1.9";
const QString kTargetTimeout = "1.3.6.1.6.3.12.1.2.1.4";
const QString kTargetAddress = "1.3.6.1.6.3.12.1.2.1.3";
const QString kTrapIp = "1.3.6.1.4.1.32473.12.1.4.2.1.2";
const QString kTrapCommunity = "1.3.6.1.4.1.32473.12.1.4.2.1.3";
const QString kTrapStatus = "1.3.6.1.4.1.32473.12.1.4.2.1.5";
// Index suffixes of two rows of the target address table, named after the rows the tests use.
const QString kNms1 = ".110.109.115.49";
const QString kNms3 = ".110.109.115.51";

// Tests run against the simulator the base fixture provides. The form is shown without a modal
// loop so the test keeps control, and modal dialogs are driven by timers.
class ConfigFormSimTest : public SimFixture {
protected:
    void TearDown() override {
        // The driver timers go first, so none still polls for a dialog while the form is
        // destroyed. The form then goes while the base fixture still stands.
        for (QTimer* t : drivers)
            delete t;
        drivers.clear();
        form.reset();
        SimFixture::TearDown();
    }

    // Opens a generic screen as the menu does, but shown without a modal
    // loop, and waits for its first read.
    void Open(const GenericScreenSpec& spec) {
        form.reset(CreateGenericScreen(spec, QStringLiteral("127.0.0.1"), 1.0f));
        form->show();
        // Open returns once the first read has finished: the form has a current binding and that
        // binding is no longer busy.
        ASSERT_TRUE(WaitUntil([this] { return form->CurrentBinding && !form->CurrentBinding->Busy; }));
    }
    NxSNMPRequest2Edits* binding() const { return form->Bindings.at(0); }
    TSNMPEditorPanel* editor() const { return form->Panel(); }
    // Valid only on table screens; the cast is not checked.
    TSNMPListViewPanel* table() const { return static_cast<TSNMPListViewPanel*>(form->Panel()); }
    NxListView* view() const { return table()->List->ListView; }
    // On a table screen these reach the panel's editor, which the Add and Edit dialogs show while
    // they are open.
    QWidget* value(int i) const { return editor()->Edits->Items[size_t(i)].Control; }
    // edit() and combo() give null when the item's control is of the other kind.
    QLineEdit* edit(int i) const { return qobject_cast<QLineEdit*>(value(i)); }
    QComboBox* combo(int i) const { return qobject_cast<QComboBox*>(value(i)); }
    QCheckBox* box(int i) const { return editor()->Edits->Items[size_t(i)].CheckBox; }
    bool WaitIdle() const {
        // Idle means not busy and no request outstanding; after a set or a re-read, either can
        // last for a while.
        return WaitUntil([this] { return !binding()->Busy && binding()->Request.Outstanding == 0; });
    }
    // Returns the first row whose text in the column matches, or -1.
    int RowOf(int column, const QString& text) const {
        for (int r = 0; r < view()->RowCount(); ++r)
            if (view()->Text(r, column) == text)
                return r;
        return -1;
    }

    // Clicks a row and double-clicks it with the mouse; returns how many
    // double clicks the list view saw.
    int DoubleClickRow(int row) {
        int seen = 0;
        // The connection is removed before returning, because the lambda refers to a local that
        // then goes out of scope.
        const auto counter = QObject::connect(view(), &QAbstractItemView::doubleClicked, [&seen] { ++seen; });
        // The point aims at column 1 of the row. The single click comes first, so the row is
        // current before the double click.
        const QPoint at = view()->visualRect(view()->model()->index(row, 1)).center();
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, at);
        QObject::disconnect(counter);
        return seen;
    }

    // Runs `drive` on the modal dialog named `name` once it is open, from
    // inside its loop. A dialog the drive leaves open is closed and counted.
    void WhenModalOpens(const QString& name, std::function<void(QDialog*)> drive) {
        // The timer is kept in drivers and deleted in TearDown, also when its dialog never opens.
        auto* timer = new QTimer;
        drivers.push_back(timer);
        // An interval of 0 fires on each pass of any event loop, including the nested one a modal
        // dialog runs, so the drive acts from inside that loop.
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [this, timer, name, drive] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != name)
                return;
            // The timer stops on the first match, so each call drives one dialog.
            timer->stop();
            ++opened;
            drive(dialog);
            if (dialog->isVisible()) {
                ++leftOpen;
                // Rejecting a dialog left open ends its loop, so the click that opened it returns
                // and the test goes on.
                dialog->reject();
            }
        });
        timer->start();
    }

    // What the agent holds, read with net-snmp's snmpget (value only).
    QString AgentValue(const QString& oid) const {
        QString out = SnmpGetValue(sim->Target(), oid);
        // String values come back quoted, and the quotes are removed so comparisons use plain
        // text. The size check keeps a lone quote from being taken for a pair.
        if (out.size() >= 2 && out.startsWith('"') && out.endsWith('"'))
            out = out.mid(1, out.size() - 2);
        return out;
    }
    // Tests that read the agent through AgentValue skip when this tool cannot be found.
    static bool ToolsAvailable() { return !QStandardPaths::findExecutable("snmpget").isEmpty(); }

    std::unique_ptr<TConfigForm> form;
    std::vector<QTimer*> drivers;
    // Both counters add up over every drive of a test, which is why a second dialog expects opened
    // to be 2.
    int opened = 0;
    int leftOpen = 0;
};

// The shown values are what the simulator holds. Items 0, 3, 4 and 5 are locked, and only 1, 2 and
// 6 are writable.
TEST_F(ConfigFormSimTest, EditorShowsItsItemsLocksReadOnlyOnesAndWritesOnlyCheckedItems) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    Open(BasicConfigurationScreen);
    EXPECT_EQ(edit(0)->text(), "console");
    EXPECT_EQ(combo(1)->currentText(), "baudRate-115200");
    EXPECT_EQ(combo(2)->currentText(), "other");
    EXPECT_EQ(edit(3)->text(), "8");
    EXPECT_EQ(edit(4)->text(), "None");
    EXPECT_EQ(edit(5)->text(), "1");
    EXPECT_EQ(combo(6)->currentText(), "minutes-10");
    for (int i : {0, 3, 4, 5}) {
        EXPECT_TRUE(edit(i)->isReadOnly()) << i;
        EXPECT_TRUE(box(i)->isHidden()) << i;
    }
    for (int i : {1, 2, 6}) {
        EXPECT_TRUE(value(i)->isEnabled()) << i;
        EXPECT_FALSE(box(i)->isHidden()) << i;
    }
    const QPlainTextEdit* memo = editor()->StatusMemo();
    EXPECT_TRUE(memo->toPlainText().startsWith("Get: Ok!")) << memo->toPlainText().toStdString();

    combo(1)->setCurrentText("baudRate-9600"); // changed but not ticked: stays out
    combo(6)->setCurrentText("minutes-5");
    box(6)->click();
    ASSERT_TRUE(editor()->Buttons->SetCheckedBtn->isEnabled());
    editor()->Buttons->SetCheckedBtn->click();
    ASSERT_TRUE(WaitIdle());

    // "minutes-5" is option 3. The agent's baud rate stays 6 even though the screen shows another
    // choice.
    EXPECT_EQ(AgentValue(kLogoutOid), "3");
    EXPECT_EQ(AgentValue(kBaudOid), "6");
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
    EXPECT_TRUE(memo->toPlainText().contains("Set: Ok!")) << memo->toPlainText().toStdString();
    for (int i = 0; i < binding()->Request.VarList.Count(); ++i)
        EXPECT_FALSE(binding()->Request.VarList.Item(i).Flags & AccInvalid) << "marks are taken off again";
    EXPECT_EQ(binding()->Mode, 1) << "the asynchronous mode is back";
}

TEST_F(ConfigFormSimTest, SingleWritableItemIsSetWithOneButton) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    // The spec gives only a title and descriptors; the remaining fields keep their defaults, which
    // yield an editor.
    const GenericScreenSpec spec{.Title = "Auto Logout: ", .Descriptors = kOneWritable};
    Open(spec);
    EXPECT_EQ(ShownButtons(editor()->Buttons), (QStringList{"RefreshBtn", "SetCheckedBtn", "CloseBtn"}));
    EXPECT_EQ(editor()->Buttons->SetCheckedBtn->text(), "Set");
    EXPECT_TRUE(box(1)->isHidden());
    EXPECT_EQ(combo(1)->currentText(), "minutes-10");
    combo(1)->setCurrentText("minutes-15");
    // Nothing is ticked, yet the one writable item is sent. The agent is read right after the
    // click without WaitIdle, so the set has finished by the time the click returns.
    editor()->Buttons->SetCheckedBtn->click();
    EXPECT_EQ(AgentValue(kLogoutOid), "5");
}

// The table holds two rows before the add.
TEST_F(ConfigFormSimTest, TargetAddressTableAddsEditsAndDeletesRows) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    Open(TargetAddressScreen);
    ASSERT_EQ(view()->RowCount(), 2);
    EXPECT_EQ(table()->Buttons->Counter->text(), "2");
    EXPECT_EQ(view()->Text(0, 0), "nms1");
    EXPECT_EQ(view()->Text(0, 8), "active");

    // Add: the key is typed, the status is createAndGo and cannot change.
    WhenModalOpens("AddDialog", [this](QDialog* dialog) {
        // In the Add dialog the status is preset to createAndGo and locked, with its box ticked.
        // The key's box is ticked and shown but disabled, and the key edit accepts typing.
        EXPECT_EQ(dialog->windowTitle(), "Target Address Table: 127.0.0.1 (Add)");
        EXPECT_EQ(combo(8)->currentText(), "createAndGo");
        EXPECT_FALSE(combo(8)->isEnabled());
        EXPECT_TRUE(box(8)->isChecked());
        EXPECT_TRUE(box(0)->isChecked());
        EXPECT_FALSE(box(0)->isEnabled());
        EXPECT_FALSE(box(0)->isHidden());
        EXPECT_FALSE(edit(0)->isReadOnly());
        EXPECT_LE(dialog->width(), 800);
        EXPECT_LE(dialog->height(), 550);
        edit(0)->setText("nms3");
        edit(1)->setText("1.3.6.1.6.1.1");
        edit(2)->setText("0A5A5A0300A2");
        edit(6)->setText("v2cparams");
        for (int i : {1, 2, 6})
            box(i)->click();
        auto* set = dialog->findChild<QPushButton*>("SetCheckedBtn");
        ASSERT_TRUE(set && set->isEnabled());
        set->click();
    });
    // The drive runs within this click: the Add dialog is modal, and the click returns only after
    // the dialog closes.
    table()->Buttons->AddBtn->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(leftOpen, 0) << "Set closes the dialog";
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(AgentValue(kTargetStatus + kNms3), "1");
    // Spaces are removed before comparing with the hex that was typed.
    EXPECT_EQ(AgentValue(kTargetAddress + kNms3).remove(' '), "0A5A5A0300A2");
    ASSERT_EQ(view()->RowCount(), 3) << "the list is read again";
    EXPECT_TRUE(editor()->Edits->isHidden()) << "the editor went back into the table";

    // Edit: the row exists, so neither createAndGo nor destroy is offered.
    const QStringList statusEntries = ComboEntries(value(8));
    view()->Select(RowOf(0, "nms1"));
    ASSERT_TRUE(table()->Buttons->EditBtn->isEnabled());
    WhenModalOpens("EditDialog", [this](QDialog* dialog) {
        // While an existing row is edited, createAndGo and destroy are left out of the status
        // entries. They are back once the dialog closes.
        EXPECT_EQ(ComboEntries(value(8)),
                  (QStringList{"active", "notInService", "notReady", "createAndWait"}));
        EXPECT_TRUE(edit(0)->isReadOnly()) << "keys do not change";
        EXPECT_EQ(edit(0)->text(), "nms1");
        edit(3)->setText("3000");
        box(3)->click();
        dialog->findChild<QPushButton*>("SetCheckedBtn")->click();
    });
    table()->Buttons->EditBtn->click();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(leftOpen, 0);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(AgentValue(kTargetTimeout + kNms1), "3000");
    EXPECT_EQ(ComboEntries(value(8)), statusEntries);
    EXPECT_EQ(statusEntries.size(), 6);

    // Delete, refused and then confirmed. The params edit is emptied first:
    // had it been sent, the agent would have refused the whole set.
    const int row = RowOf(0, "nms3");
    ASSERT_GE(row, 0);
    view()->Select(row);
    // The queued answer Cancel declines the first confirmation, so the row stays.
    Dialogs::QueueAnswer(QMessageBox::Cancel);
    table()->Buttons->DeleteBtn->click();
    EXPECT_EQ(AgentValue(kTargetStatus + kNms3), "1");
    view()->Select(RowOf(0, "nms3"));
    edit(6)->clear();
    Dialogs::QueueAnswer(QMessageBox::Ok);
    table()->Buttons->DeleteBtn->click();
    ASSERT_TRUE(WaitIdle());
    // Each of the two attempts asked once.
    EXPECT_EQ(Dialogs::ShownTexts(),
              (QStringList{"Are you sure to delete it?", "Are you sure to delete it?"}));
    // snmpget reports the deleted row as "No Such Instance".
    EXPECT_TRUE(AgentValue(kTargetStatus + kNms3).startsWith("No Such Instance"));
    EXPECT_EQ(view()->RowCount(), 2);
    EXPECT_EQ(binding()->Mode, 1);
}

// The list holds ten rows, and there is no Edit button.
TEST_F(ConfigFormSimTest, TrapManagerAddsEnabledDeletesDisabledAndHasNoEdit) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    Open(TrapManagerScreen);
    ASSERT_EQ(view()->RowCount(), 10);
    EXPECT_TRUE(table()->Buttons->EditBtn->isHidden());

    // A double click does nothing here.
    WhenModalOpens("EditDialog", [](QDialog*) {});
    // The view receives the double click, yet no Edit dialog opens. The Edit drive keeps polling,
    // unmatched, until TearDown.
    EXPECT_EQ(DoubleClickRow(0), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 0);

    WhenModalOpens("AddDialog", [this](QDialog* dialog) {
        // The status is preset to "enabled" and is written without the test ticking it: the agent
        // then holds 3 for row 5.
        EXPECT_EQ(combo(4)->currentText(), "enabled");
        edit(0)->setText("5");
        edit(1)->setText("10.1.1.5");
        edit(2)->setText("pub5");
        box(1)->click();
        box(2)->click();
        dialog->findChild<QPushButton*>("SetCheckedBtn")->click();
    });
    table()->Buttons->AddBtn->click();
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(AgentValue(kTrapStatus + ".5"), "3");
    EXPECT_EQ(AgentValue(kTrapIp + ".5"), "10.1.1.5");
    EXPECT_EQ(AgentValue(kTrapCommunity + ".5"), "pub5");

    // Delete writes the delete text alone: a changed community stays unsent.
    const int row = RowOf(0, "5");
    ASSERT_GE(row, 0);
    view()->Select(row);
    // Delete writes the status only. The agent holds 2 and the list shows "disabled", while the
    // community typed afterwards is not sent.
    edit(2)->setText("tampered");
    Dialogs::QueueAnswer(QMessageBox::Ok);
    table()->Buttons->DeleteBtn->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(AgentValue(kTrapStatus + ".5"), "2");
    EXPECT_EQ(AgentValue(kTrapCommunity + ".5"), "pub5");
    EXPECT_EQ(view()->Text(row, 4), "disabled");
}

// The key is left empty while another item is ticked. The set is refused, the dialog stays open,
// and the community of row 2 is unchanged at the agent.
TEST_F(ConfigFormSimTest, EmptyTickedItemRefusesTheSet) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    Open(TrapManagerScreen);
    const QString before = AgentValue(kTrapCommunity + ".2");
    WhenModalOpens("AddDialog", [this](QDialog* dialog) {
        edit(2)->setText("orphan"); // the key stays empty
        box(2)->click();
        dialog->findChild<QPushButton*>("SetCheckedBtn")->click();
        EXPECT_TRUE(dialog->isVisible()) << "a refused set keeps the dialog open";
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Some items are empty!"});
        dialog->findChild<QPushButton*>("CloseBtn")->click();
    });
    table()->Buttons->AddBtn->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(leftOpen, 0) << "Close closes the dialog";
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(AgentValue(kTrapCommunity + ".2"), before);
    // After a refused set no item keeps the AccInvalid mark.
    for (int i = 0; i < binding()->Request.VarList.Count(); ++i)
        EXPECT_FALSE(binding()->Request.VarList.Item(i).Flags & AccInvalid);
}

// No snmpget is needed, since nothing is read back from the agent. A table with no writable column
// has no Edit button, yet a double click still opens the Edit dialog, which shows the row and
// offers only Close.
TEST_F(ConfigFormSimTest, ReadOnlyTableHasNoEditButYetEditsOnDoubleClick) {
    Open(PortStatisticsScreen);
    ASSERT_EQ(view()->RowCount(), 12);
    EXPECT_EQ(ShownButtons(table()->Buttons),
              (QStringList{"Counter", "SamplesLabel", "RefreshBtn", "CloseBtn"}));
    EXPECT_EQ(view()->Text(0, 0), "1");
    EXPECT_EQ(view()->Text(0, 1), "86");

    QString shownValue;
    QStringList dialogButtons;
    WhenModalOpens("EditDialog", [&](QDialog* dialog) {
        shownValue = edit(1)->text();
        dialogButtons = ShownButtons(dialog->findChild<TCtrlBtnPanel*>());
        dialog->findChild<QPushButton*>("CloseBtn")->click();
    });
    EXPECT_EQ(DoubleClickRow(0), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(leftOpen, 0);
    EXPECT_EQ(shownValue, "86");
    EXPECT_EQ(dialogButtons, QStringList{"CloseBtn"});
}

// Sorted by a caption, the list still edits the row that was clicked, and
// Refresh brings back the order the switch gives.
TEST_F(ConfigFormSimTest, SortedListEditsTheClickedRowAndRefreshRestoresTheWalkOrder) {
    Open(PortStatisticsScreen);
    ASSERT_EQ(view()->RowCount(), 12);
    QHeaderView* captions = view()->header();
    const QPoint portCaption(captions->sectionViewportPosition(0) + 4, captions->height() / 2);
    // After two clicks on the port caption, port 12 is on top. ShownRow maps a position on screen
    // to the row as read, so position 0 holds row 11.
    QTest::mouseClick(captions->viewport(), Qt::LeftButton, {}, portCaption);
    QTest::mouseClick(captions->viewport(), Qt::LeftButton, {}, portCaption);
    ASSERT_EQ(view()->ShownRow(0), 11) << "port 12 on top";
    EXPECT_EQ(view()->ShownRow(11), 0);
    const QString port12Value = view()->Text(11, 1);

    QString shownValue;
    WhenModalOpens("EditDialog", [&](QDialog* dialog) {
        shownValue = edit(1)->text();
        dialog->findChild<QPushButton*>("CloseBtn")->click();
    });
    EXPECT_EQ(DoubleClickRow(0), 1); // the top row as shown
    // The dialog shows the value of port 12, the row under the click, not row 0 as read.
    EXPECT_EQ(shownValue, port12Value);

    // Refresh drops the sort (SortColumn is -1), and the shown order is again the walk order, port
    // 1 to port 12.
    table()->Buttons->RefreshBtn->click();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(view()->RowCount(), 12);
    EXPECT_EQ(view()->SortColumn(), -1);
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ(view()->Text(view()->ShownRow(p), 0), QString::number(p + 1));
}

// The screen keeps its fixed height of 450 at scale 1 and stays within 800 wide, and so does its
// Edit dialog. Editing the first row writes 2000 to that row's instance only; the second row keeps
// 1000.
TEST_F(ConfigFormSimTest, OamTableStaysWithinItsSizeAndEditsARow) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    Open(Dot3OamEventConfigScreen);
    ASSERT_EQ(view()->RowCount(), 12);
    EXPECT_LE(form->width(), 800);
    EXPECT_EQ(form->height(), 450);
    view()->Select(0);
    WhenModalOpens("EditDialog", [this](QDialog* dialog) {
        EXPECT_LE(dialog->width(), 800);
        EXPECT_LE(dialog->height(), 550);
        EXPECT_EQ(ComboEntries(value(5)), (QStringList{"true", "false"}));
        edit(2)->setText("2000");
        box(2)->click();
        dialog->findChild<QPushButton*>("SetCheckedBtn")->click();
    });
    table()->Buttons->EditBtn->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(AgentValue("1.3.6.1.2.1.158.1.5.1.2.1"), "2000");
    EXPECT_EQ(AgentValue("1.3.6.1.2.1.158.1.5.1.2.2"), "1000");
}

// The form is never shown, so RefreshCurrent starts the walk by hand. The QPointer turns null once
// the binding is deleted. The check right after close shows that close returns only after the
// pending reply has come in, was shown as the one row, and no further row was asked for.
TEST_F(ConfigFormSimTest, ClosingDuringAWalkStopsItAndWaitsForTheReply) {
    form.reset(CreateGenericScreen(PortStatisticsScreen, QStringLiteral("127.0.0.1"), 1.0f));
    NxListView* list = view();
    QPointer<NxSNMPRequest2Edits> walking(binding());
    form->RefreshCurrent(); // the first get-next is out
    ASSERT_TRUE(walking->Busy);
    form->close();
    EXPECT_TRUE(walking.isNull()) << "the binding is deleted once idle";
    EXPECT_TRUE(form->Bindings.empty());
    EXPECT_EQ(list->RowCount(), 1) << "the outstanding reply was shown, no further row requested";
    QCoreApplication::processEvents(); // the posted first refresh finds nothing to do
    EXPECT_EQ(list->RowCount(), 1);
}

// A WaitAfterSet of 400 makes a successful set open a waiting window with Duration 400 that closes
// by itself. The drive waits inside that window's own loop until it has gone. "never" is option 1,
// and no box needs ticking with one writable item.
TEST_F(ConfigFormSimTest, SuccessfulSetIsFollowedByTheWaitingWindow) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    const GenericScreenSpec spec{.Title = "Auto Logout: ", .Descriptors = kOneWritable, .WaitAfterSet = 400};
    Open(spec);
    int duration = 0;
    bool closedItself = false;
    WhenModalOpens("GUIWaitingForm", [&](QDialog* wait) {
        duration = static_cast<TGUIWaitingForm*>(wait)->Duration;
        closedItself = WaitUntil([wait] { return !wait->isVisible(); });
    });
    combo(1)->setCurrentText("never");
    editor()->Buttons->SetCheckedBtn->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(duration, 400);
    EXPECT_TRUE(closedItself);
    EXPECT_EQ(AgentValue(kLogoutOid), "1");
}

// A status item that offers only the add and delete texts has nothing left
// to offer while a row is edited: it is hidden, and back afterwards.
TEST_F(ConfigFormSimTest, StatusItemLeftWithoutEntriesIsHiddenDuringEdit) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    // The constexpr descriptor table takes the address of onOff, and a constant expression allows
    // that only for an object with static storage duration.
    static constexpr OptionEntry kOnOff[] = {{2, "disabled"}, {3, "enabled"}, {}};
    static const NxOptionList onOff(kOnOff, OptIntegerValues);
    static constexpr VarDescriptor kTraps[] = {
        {"1.3.6.1.4.1.32473.12.1.4.2.1.1", "Trap Manager Index", SynInteger, AccNotAccess},
        {"1.3.6.1.4.1.32473.12.1.4.2.1.3", "Trap Manager Community", SynDisplayString, AccReadWrite},
        {"1.3.6.1.4.1.32473.12.1.4.2.1.5", "Trap Manager Status", SynInteger, AccReadWrite, &onOff},
        {},
    };
    const GenericScreenSpec spec{.Title = "Traps: ",
                                 .Descriptors = kTraps,
                                 .Kind = MVT_UMV,
                                 .KeyCount = 1,
                                 .AddStatusItem = 2,
                                 .AddStatusText = "enabled",
                                 .DeleteStatusItem = 2,
                                 .DeleteStatusText = "disabled"};
    Open(spec);
    const QString status = AgentValue(kTrapStatus + ".1");
    view()->Select(0);
    // Edit removes "enabled" and "disabled" from the status entries, leaving none, so the status
    // item is hidden with AccHidden set. After Set the community is written and the status left as
    // it was. The item, its flag and both entries are back afterwards.
    WhenModalOpens("EditDialog", [this](QDialog* dialog) {
        EXPECT_TRUE(value(2)->isHidden());
        EXPECT_TRUE(editor()->Edits->Items[2].Label->isHidden());
        EXPECT_TRUE(binding()->Request.VarList.Item(2).Flags & AccHidden);
        edit(1)->setText("ops");
        box(1)->click();
        dialog->findChild<QPushButton*>("SetCheckedBtn")->click();
    });
    table()->Buttons->EditBtn->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(leftOpen, 0);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(AgentValue(kTrapCommunity + ".1"), "ops");
    EXPECT_EQ(AgentValue(kTrapStatus + ".1"), status);
    EXPECT_FALSE(editor()->Edits->Items[2].Label->isHidden());
    EXPECT_FALSE(binding()->Request.VarList.Item(2).Flags & AccHidden);
    EXPECT_EQ(ComboEntries(value(2)), (QStringList{"disabled", "enabled"}));
    // The table keeps all three columns, the key included.
    EXPECT_EQ(view()->ColumnCount(), 3);
}

// The screen's binding with a hook on each row a synchronous read shows:
// what an operator's input would do if it arrived between the rows.
class RowHookBinding : public NxSNMPRequest2Edits {
public:
    using NxSNMPRequest2Edits::NxSNMPRequest2Edits;
    // Static, so the captureless CreateBinding lambda needs to carry nothing. Being static it
    // outlives a test, which is why the test clears it.
    static inline std::function<void(RowHookBinding*)> Hook;
    // The hook runs after each row is shown and counted, and only while Mode is 0, the mode of
    // synchronous reads such as the re-read after Delete.
    void ShowRow() override {
        NxSNMPRequest2Edits::ShowRow();
        ++shown;
        if (Hook && Mode == 0)
            Hook(this);
    }
    int shown = 0;
};

// An agent that never answers.
FakeAnswer Silence(const FakeRequest&) {
    FakeAnswer answer;
    answer.kind = FakeAnswer::Silent;
    return answer;
}

// Takes the spec by value, so the catalogue's screen stays unchanged. The lambda creates a
// RowHookBinding with the form as both arguments.
GenericScreenSpec WithRowHook(GenericScreenSpec spec) {
    spec.CreateBinding = [](TConfigForm* form) -> NxSNMPRequest2Edits* { return new RowHookBinding(form, form); };
    return spec;
}

// Delete re-reads the table synchronously; Escape while its rows arrive must
// not free the binding under the running read (nor wait beneath it for it):
// the form closes at once, the read stops, and the binding goes when the
// read has returned. Refresh and Delete pressed meanwhile do nothing.
TEST_F(ConfigFormSimTest, EscapeDuringTheReReadAfterDeleteLetsTheReadReturnFirst) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    Open(WithRowHook(TrapManagerScreen));
    ASSERT_EQ(view()->RowCount(), 10);
    QPointer<NxSNMPRequest2Edits> walking(binding());
    qint64 escapeTook = -1;
    bool aliveAfterEscape = false;
    int shownAtEscape = 0;
    // At the third row of the re-read, the hook presses Refresh and Delete, then times Escape. It
    // also records whether the binding still exists right after Escape.
    RowHookBinding::Hook = [&](RowHookBinding* b) {
        if (b->shown != 3)
            return;
        table()->Buttons->RefreshBtn->click();
        table()->Buttons->DeleteBtn->click(); // no second confirmation
        shownAtEscape = b->shown;
        QElapsedTimer took;
        took.start();
        QTest::keyClick(form.get(), Qt::Key_Escape);
        escapeTook = took.elapsed();
        aliveAfterEscape = !walking.isNull();
    };
    // Rows shown by Open's read are not counted, so 3 means the third row of the re-read.
    static_cast<RowHookBinding*>(binding())->shown = 0; // rows of the re-read only
    // Row "3" is the one deleted; the agent then holds 2 for it.
    view()->Select(RowOf(0, "3"));
    Dialogs::QueueAnswer(QMessageBox::Ok);
    table()->Buttons->DeleteBtn->click();
    // Cleared at once, since the hook captures locals of this test.
    RowHookBinding::Hook = nullptr;

    EXPECT_EQ(shownAtEscape, 3);
    EXPECT_GE(escapeTook, 0);
    EXPECT_LT(escapeTook, 1000) << "no wait beneath the read";
    EXPECT_TRUE(aliveAfterEscape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->Bindings.empty());
    EXPECT_LE(view()->RowCount(), 4) << "the read stopped, and was not started over";
    // Only the first Delete asked for confirmation; the one pressed inside the hook did not.
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Are you sure to delete it?"});
    EXPECT_TRUE(WaitUntil([&] { return walking.isNull(); }, 5000)) << "the binding goes once the read returned";
    EXPECT_EQ(AgentValue(kTrapStatus + ".3"), "2");
}

// "Delete" acts on the selected row only: however the selection goes, the
// editor is emptied and Delete disabled.
TEST_F(ConfigFormSimTest, LosingTheSelectionAnyWayDisablesDelete) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    Open(TrapManagerScreen);
    const QString status = AgentValue(kTrapStatus + ".4");
    // Two ways to deselect: Ctrl+Space on the view, and clearing the selection model directly.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Ctrl+Space", [this] { QTest::keyClick(view(), Qt::Key_Space, Qt::ControlModifier); }},
        {"by the program", [this] { view()->selectionModel()->clearSelection(); }},
    };
    for (const auto& [name, deselect] : ways) {
        SCOPED_TRACE(name);
        const int row = RowOf(0, "4");
        ASSERT_GE(row, 0);
        view()->setFocus();
        view()->Select(row);
        // Selecting row 4 enables Delete and fills the editor with that row's key.
        ASSERT_TRUE(table()->Buttons->DeleteBtn->isEnabled());
        ASSERT_EQ(edit(0)->text(), "4");
        deselect();
        EXPECT_EQ(view()->SelectedRow(), -1);
        EXPECT_FALSE(table()->Buttons->DeleteBtn->isEnabled());
        EXPECT_FALSE(table()->Buttons->EditBtn->isEnabled());
        EXPECT_EQ(edit(0)->text(), "");
        // Ok is queued so that a confirmation would be answered if one came; none is shown, since
        // no row is selected.
        Dialogs::QueueAnswer(QMessageBox::Ok);
        table()->DeleteBtnClick(); // even when asked directly
        EXPECT_TRUE(Dialogs::History().isEmpty());
        // Cleared so each round starts with an empty history.
        Dialogs::ClearHistory();
    }
    // Row 4's status is what it was before either round.
    EXPECT_EQ(AgentValue(kTrapStatus + ".4"), status);
}

// Writable scalars of the simulator's test subtree.
constexpr VarDescriptor kTestScalars[] = {
    {"1.3.6.1.4.1.32473.999.4.2", "String", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.1", "Integer", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.8", "Gauge", SynGauge, AccReadWrite},
    {},
};

// Enter in an edit presses no button (the first, "Refresh", would read over
// what was typed); whole numbers take digits only as they are typed.
TEST_F(ConfigFormSimTest, EnterPressesNoButtonAndNumbersTakeDigitsOnly) {
    const GenericScreenSpec spec{.Title = "Test Scalars: ", .Descriptors = kTestScalars};
    Open(spec);
    // No push button is default or autoDefault, so Return and Enter in an edit press none. After
    // 300 ms the memo has gained no line and the typed text stays.
    for (QPushButton* button : form->findChildren<QPushButton*>())
        EXPECT_FALSE(button->autoDefault() || button->isDefault()) << button->objectName().toStdString();
    const int lines = editor()->StatusMemo()->toPlainText().count('\n');
    edit(0)->setFocus();
    edit(0)->selectAll();
    QTest::keyClicks(edit(0), "typed");
    QTest::keyClick(edit(0), Qt::Key_Return);
    QTest::keyClick(edit(0), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::qWait(300);
    EXPECT_EQ(edit(0)->text(), "typed");
    EXPECT_EQ(editor()->StatusMemo()->toPlainText().count('\n'), lines) << "nothing was read or written";
    EXPECT_TRUE(form->isVisible());

    // Typing is filtered. "-1a2-b3" in Integer keeps "-123": the leading minus and the digits
    // stay, while the letters and the second minus are dropped. "-4x5" in Gauge keeps "45",
    // without the minus.
    const std::pair<int, const char*> typed[] = {{1, "-1a2-b3"}, {2, "-4x5"}};
    const char* kept[] = {"-123", "45"};
    for (size_t k = 0; k < std::size(typed); ++k) {
        edit(typed[k].first)->setFocus();
        edit(typed[k].first)->selectAll();
        QTest::keyClicks(edit(typed[k].first), typed[k].second);
        EXPECT_EQ(edit(typed[k].first)->text(), kept[k]);
    }
}

// A write the agent refuses leaves the Add dialog open with what was typed
// and the error in front of it; Enter there writes nothing either.
TEST_F(ConfigFormSimTest, RefusedWriteKeepsTheAddDialogOpenWithTheTypedValues) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    Open(TrapManagerScreen);
    // "1a1" typed into the key keeps "11". Enter in the community edit leaves the dialog open with
    // no message. Set then raises one Error dialog whose text starts with "(SNMP)", and all three
    // typed values stay. No row is added.
    bool openAfterEnter = false;
    bool openAfterSet = false;
    QStringList kept;
    QStringList shown;
    WhenModalOpens("AddDialog", [&](QDialog* dialog) {
        edit(0)->setFocus();
        QTest::keyClicks(edit(0), "1a1"); // the agent's rows end at 10
        edit(1)->setText("10.1.1.11");
        edit(2)->setText("c11");
        box(1)->click();
        box(2)->click();
        edit(2)->setFocus();
        QTest::keyClick(edit(2), Qt::Key_Return);
        openAfterEnter = dialog->isVisible() && Dialogs::History().isEmpty();
        dialog->findChild<QPushButton*>("SetCheckedBtn")->click();
        openAfterSet = dialog->isVisible();
        shown = Dialogs::ShownTexts();
        kept = {edit(0)->text(), edit(1)->text(), edit(2)->text()};
        dialog->findChild<QPushButton*>("CloseBtn")->click();
    });
    table()->Buttons->AddBtn->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(leftOpen, 0);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(openAfterSet);
    EXPECT_EQ(kept, (QStringList{"11", "10.1.1.11", "c11"}));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("(SNMP)")) << shown[0].toStdString();
    EXPECT_EQ(Dialogs::History().value(0).kind, Dialogs::Kind::Error);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(view()->RowCount(), 10);
}

// A switch that does not answer: the combo boxes show nothing rather than
// their first option as if it had been read, and nothing is written unless
// the operator chose a value.
TEST_F(ConfigFormSimTest, ItemsNeverReadShowEmptyAndAreNotWritten) {
    FakeAgent silent(Silence);
    ASSERT_TRUE(silent.Ok());
    SessionDefaults().device = NxSNMPDevice{"127.0.0.1", silent.port()};
    const int32_t timeout = SessionDefaults().timeout;
    // The 10 ms timeout applies only to the first read in Open and is restored right after. With
    // nothing read, the combo boxes have index -1 and empty text. Ticking item 6 with no choice
    // made, Set reports empty items and sends no request.
    SessionDefaults().timeout = 10;
    Open(BasicConfigurationScreen);
    SessionDefaults().timeout = timeout;
    EXPECT_TRUE(editor()->StatusMemo()->toPlainText().contains("timed out"))
        << editor()->StatusMemo()->toPlainText().toStdString();
    for (int i : {1, 2, 6}) {
        EXPECT_EQ(combo(i)->currentIndex(), -1) << i;
        EXPECT_EQ(combo(i)->currentText(), "") << i;
    }
    const int asked = silent.Requests();
    box(6)->click();
    editor()->Buttons->SetCheckedBtn->click();
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Some items are empty!"});
    EXPECT_EQ(silent.Requests(), asked) << "nothing was sent";
    // The form is destroyed here, while the local silent agent still exists; TearDown would
    // otherwise do it only after that agent is gone.
    form.reset();
}

// Closing waits for a busy binding only while the application runs: once it
// is asked to quit, the wait ends at once instead of spinning to its limit.
TEST_F(ConfigFormSimTest, ClosingStopsWaitingWhenTheApplicationQuits) {
    FakeAgent silent(Silence);
    ASSERT_TRUE(silent.Ok());
    SessionDefaults().device = NxSNMPDevice{"127.0.0.1", silent.port()};
    form.reset(CreateGenericScreen(PortStatisticsScreen, QStringLiteral("127.0.0.1"), 1.0f));
    QPointer<NxSNMPRequest2Edits> waiting(binding());
    waiting->Request.TimeOut = 300; // the close would wait up to 8 s for it
    form->RefreshCurrent();
    ASSERT_TRUE(waiting->Busy);
    qint64 closeTook = -1;
    // close runs from a timer inside QApplication::exec. The 200 ms timer therefore calls exit
    // while close still waits for the silent agent, and close then returns in under 2 s. Once exec
    // returns, the binding is deleted and the form holds no binding.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(200, [] { QCoreApplication::exit(0); });
        QElapsedTimer took;
        took.start();
        form->close();
        closeTook = took.elapsed();
    });
    QApplication::exec();
    EXPECT_GE(closeTook, 0);
    EXPECT_LT(closeTook, 2000);
    EXPECT_TRUE(waiting.isNull());
    EXPECT_TRUE(form->Bindings.empty());
}

// Not a check: writes pictures of the editor, the table and the Add dialog
// when QRX_SCREENSHOT_DIR names a directory (see the README).
TEST_F(ConfigFormSimTest, Screenshots) {
    const QString dir = qEnvironmentVariable("QRX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "QRX_SCREENSHOT_DIR not set";
    Open(BasicConfigurationScreen);
    QTest::qWait(200);
    EXPECT_TRUE(form->grab().save(QDir(dir).filePath("qrx-editor.png")));
    // Opening again replaces the editor screen; reset deletes the earlier form.
    Open(TargetAddressScreen);
    QTest::qWait(200);
    EXPECT_TRUE(form->grab().save(QDir(dir).filePath("qrx-table.png")));
    view()->Select(0);
    // The drive grabs the dialog and rejects it itself, so it is not counted as left open.
    WhenModalOpens("EditDialog", [dir](QDialog* dialog) {
        QTest::qWait(200);
        EXPECT_TRUE(dialog->grab().save(QDir(dir).filePath("qrx-edit-dialog.png")));
        dialog->reject();
    });
    table()->Buttons->EditBtn->click();
}

} // namespace
