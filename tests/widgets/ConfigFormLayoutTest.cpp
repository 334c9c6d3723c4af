// The generic form's layout without an agent: the button column, the editor
// rows and their locks, the table's buttons, the size limits and the
// adjustments of a generic screen. The exchanges with the simulator are in
// ConfigFormSimTest.cpp.
#include "app/catalogue/ConfigurationTables.h"
#include "app/catalogue/Layer2Tables.h"
#include "app/catalogue/SecurityTables.h"
#include "app/catalogue/SnmpV3Tables.h"
#include "snmp/Messages.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "snmp/VarList.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/EditsPanel.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/ListViewPanel.h"
#include "views/MsgPanel.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"
#include "views/SNMPPanel.h"

#include "tests/support/FreePort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Two options ended by an empty entry, which adds no option: the combo box built from it holds
// exactly two entries, "on" and "off".
constexpr OptionEntry kOnOff[] = {{1, "on"}, {2, "off"}, {}};
const NxOptionList OnOffOptions(kOnOff, OptIntegerValues);

// One item of each kind: read-only edit, writable edit, combo box, read-only
// option text, and an IP address.
constexpr VarDescriptor kMixed[] = {
    {"1.3.6.1.4.1.32473.999.4.1", "Counter", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.4.2", "Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.10", "Mode", SynInteger, AccReadWrite, &OnOffOptions},
    {"1.3.6.1.4.1.32473.999.4.11", "State", SynInteger, AccReadOnly, &OnOffOptions},
    {"1.3.6.1.4.1.32473.999.4.3", "Server", SynIpAddress, AccReadWrite},
    {},
};

// Exactly one writable item: with it the form shows a single Set button and no check boxes.
constexpr VarDescriptor kOneWritable[] = {
    {"1.3.6.1.4.1.32473.999.4.1", "Counter", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.4.2", "Name", SynDisplayString, AccReadWrite},
    {},
};

// No writable item at all, so no set button is offered.
constexpr VarDescriptor kReadOnly[] = {
    {"1.3.6.1.4.1.32473.999.4.1", "Counter", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.4.9", "Uptime", SynTimeTicks, AccReadOnly},
    {},
};

// More rows than 550 pixels hold.
constexpr VarDescriptor kTall[] = {
    {"1.3.6.1.4.1.32473.999.5.1", "Item 1", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.2", "Item 2", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.3", "Item 3", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.4", "Item 4", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.5", "Item 5", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.6", "Item 6", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.7", "Item 7", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.8", "Item 8", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.9", "Item 9", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.10", "Item 10", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.11", "Item 11", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.12", "Item 12", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.13", "Item 13", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.14", "Item 14", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.15", "Item 15", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.16", "Item 16", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.17", "Item 17", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.18", "Item 18", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.19", "Item 19", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.5.20",
     "Item 20 with a label long enough to widen the form past its limit "
     "of eight hundred pixels",
     SynInteger, AccReadWrite},
    {},
};

// isHidden() reports an explicit hide, which already holds before the panel is ever shown, where
// isVisible() would be false for every control. The names come in Controls() order, so a
// comparison checks both which controls show and their order in the column.
QStringList ShownControls(const TCtrlBtnPanel* buttons) {
    QStringList names;
    for (const QWidget* w : buttons->Controls())
        if (!w->isHidden())
            names << w->objectName();
    return names;
}

// Each test gets a fresh form and a dialog history of its own; no agent runs, so everything
// checked here is layout and local state.
class ConfigFormLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMessageTables();
        // Scripted dialogs are recorded in Dialogs::History() instead of waiting for a user; the
        // tests read that history, so it is cleared at both ends of each test.
        Dialogs::SetScripted(true);
        Dialogs::ClearHistory();
        // Nothing is read here; should a read start, it goes to a loopback
        // port where nobody listens.
        SessionDefaults().device = NxSNMPDevice{QStringLiteral("127.0.0.1"), FreeUdpPort()};
        // The form is created last, once the session defaults already name the device.
        form = std::make_unique<TConfigForm>();
    }
    void TearDown() override {
        // The form is destroyed before the history is cleared, so a dialog raised while it goes
        // does not reach the next test.
        form.reset();
        Dialogs::ClearHistory();
    }

    // The binding gets the form as both constructor arguments and is never deleted here. Its
    // variable list is built from a descriptor table ended by an empty descriptor, a kind (SVT_SV
    // for the scalar editor, MVT_UMV or MVT_FMV for tables in this file) and a number of key
    // columns.
    NxSNMPRequest2Edits* Binding(std::span<const VarDescriptor> table, uint8_t kind, int keys) {
        auto* b = new NxSNMPRequest2Edits(form.get(), form.get());
        b->Request.VarList.Assign(NxSNMPVarList(table, kind, keys));
        return b;
    }

    std::unique_ptr<TConfigForm> form;
};

TEST_F(ConfigFormLayout, EditorItemsTakeTheirKindFormatAndLock) {
    TSNMPEditorPanel* panel = form->ShowEditor(Binding(kMixed, SVT_SV, 0));
    TEditsPanel* edits = panel->Edits;
    ASSERT_EQ(edits->Items.size(), 5u);
    struct Expect {
        int kind;
        const char* format;
        bool locked;
        const char* controlClass;
    };
    // Locked items are the read-only ones. An IP address gets the format "%s{I}" and every other
    // item "%s". Read-only option items show their text in a line edit, not a combo box.
    const Expect expect[] = {
        {UISnmpVar::ReadOnlyEdit, "%s", true, "QLineEdit"},
        {UISnmpVar::WritableEdit, "%s", false, "QLineEdit"},
        {UISnmpVar::ComboBox, "%s", false, "QComboBox"},
        {UISnmpVar::ReadOnlyOptions, "%s", true, "QLineEdit"},
        {UISnmpVar::WritableEdit, "%s{I}", false, "QLineEdit"},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const UISnmpVar& ui = edits->Items[i];
        EXPECT_EQ(ui.Kind, expect[i].kind);
        EXPECT_EQ(ui.Format, expect[i].format);
        EXPECT_EQ(ui.Locked, expect[i].locked);
        EXPECT_STREQ(ui.Control->metaObject()->className(), expect[i].controlClass);
        // A check box is hidden exactly when its item is locked, and none starts ticked.
        EXPECT_EQ(ui.CheckBox->isHidden(), expect[i].locked);
        EXPECT_FALSE(ui.CheckBox->isChecked());
        EXPECT_EQ(ui.Label->text(), QString(kMixed[i].Label));
        if (auto* edit = qobject_cast<QLineEdit*>(ui.Control)) {
            EXPECT_EQ(edit->isReadOnly(), expect[i].locked);
        }
    }
    // The combo box offers the item's options.
    auto* combo = static_cast<QComboBox*>(edits->Items[2].Control);
    // The empty terminator of kOnOff adds no entry, so index 1 is the second option.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("off"));

    // Rows: 20 from the top, one under the other, value controls in one
    // column after the widest label, all ItemWidth wide.
    int previousBottom = 0;
    for (const UISnmpVar& ui : edits->Items) {
        // Worked layout: the first control sits at y 20. A row whose control is h pixels tall ends
        // at 20 + h, so the next row starts at 20 + h + 5. Check boxes are at x 20, labels at x
        // 45, and controls are 121 wide.
        EXPECT_EQ(ui.Control->width(), 121);
        EXPECT_EQ(ui.Control->x(), edits->Items[0].Control->x());
        EXPECT_GT(ui.Control->x(), ui.Label->geometry().right());
        EXPECT_EQ(ui.CheckBox->x(), 20);
        EXPECT_EQ(ui.Label->x(), 45);
        if (previousBottom)
            EXPECT_EQ(ui.Control->y(), previousBottom + 5);
        else
            EXPECT_EQ(ui.Control->y(), 20);
        // QRect::bottom() is y + height - 1, hence the + 1 to reach the first pixel under the
        // control.
        previousBottom = ui.Control->geometry().bottom() + 1;
    }
    // The editor's size hint adds a 40 pixel margin under the last row and to the right of the
    // value column.
    EXPECT_EQ(edits->sizeHint().height(), previousBottom + 40);
    EXPECT_EQ(edits->sizeHint().width(), edits->Items[0].Control->geometry().right() + 1 + 40);

    // With several writable items the column also offers Check All and Clear Checks. Set stays
    // disabled while no box is ticked.
    EXPECT_EQ(ShownControls(panel->Buttons),
              (QStringList{"RefreshBtn", "SetCheckedBtn", "CheckAllBtn", "ClearChecksBtn", "CloseBtn"}));
    EXPECT_FALSE(panel->Buttons->SetCheckedBtn->isEnabled());
    EXPECT_TRUE(panel->MessagePanel->Memo->isReadOnly());
}

// Set is enabled while at least one visible box is ticked. Check All ticks only the boxes of
// unlocked items, and Clear Checks unticks all of them.
TEST_F(ConfigFormLayout, CheckBoxRuleFollowsTheVisibleChecks) {
    TSNMPEditorPanel* panel = form->ShowEditor(Binding(kMixed, SVT_SV, 0));
    QPushButton* set = panel->Buttons->SetCheckedBtn;
    panel->Edits->Items[1].CheckBox->click();
    EXPECT_TRUE(set->isEnabled());
    panel->Edits->Items[1].CheckBox->click();
    EXPECT_FALSE(set->isEnabled());
    panel->Buttons->CheckAllBtn->click();
    EXPECT_TRUE(set->isEnabled());
    EXPECT_TRUE(panel->Edits->Items[4].CheckBox->isChecked());
    EXPECT_FALSE(panel->Edits->Items[0].CheckBox->isChecked()) << "locked boxes stay clear";
    panel->Buttons->ClearChecksBtn->click();
    EXPECT_FALSE(set->isEnabled());
    EXPECT_FALSE(panel->Edits->Items[2].CheckBox->isChecked());
}

// With one writable item its box is hidden but ticked, so Set, captioned "Set", is enabled at once
// and sends that item.
TEST_F(ConfigFormLayout, OneWritableItemGivesOneSetButtonAndNoCheckBoxes) {
    TSNMPEditorPanel* panel = form->ShowEditor(Binding(kOneWritable, SVT_SV, 0));
    EXPECT_EQ(ShownControls(panel->Buttons), (QStringList{"RefreshBtn", "SetCheckedBtn", "CloseBtn"}));
    EXPECT_EQ(panel->Buttons->SetCheckedBtn->text(), QStringLiteral("Set"));
    EXPECT_TRUE(panel->Buttons->SetCheckedBtn->isEnabled());
    for (const UISnmpVar& ui : panel->Edits->Items)
        EXPECT_TRUE(ui.CheckBox->isHidden());
    EXPECT_TRUE(panel->Edits->Items[1].CheckBox->isChecked()) << "the one item is always sent";
}

TEST_F(ConfigFormLayout, NoWritableItemGivesNoSetButtons) {
    TSNMPEditorPanel* panel = form->ShowEditor(Binding(kReadOnly, SVT_SV, 0));
    EXPECT_EQ(ShownControls(panel->Buttons), (QStringList{"RefreshBtn", "CloseBtn"}));
}

// Every control, hidden or not, sits at x 10 and is 96 wide. Only shown ones advance the stack, 5
// pixels apart, so a hidden button leaves no gap. The column is 10 + 96 + 10 = 116 wide and ends
// 10 pixels under Close.
TEST_F(ConfigFormLayout, ButtonColumnStacksTheShownControls) {
    TSNMPEditorPanel* panel = form->ShowEditor(Binding(kMixed, SVT_SV, 0));
    TCtrlBtnPanel* buttons = panel->Buttons;
    int top = TCtrlBtnPanel::Margin;
    for (QWidget* w : buttons->Controls()) {
        EXPECT_EQ(w->x(), 10);
        EXPECT_EQ(w->width(), 96);
        if (w->isHidden())
            continue;
        EXPECT_EQ(w->y(), top) << w->objectName().toStdString();
        top = w->geometry().bottom() + 1 + 5;
    }
    EXPECT_EQ(buttons->width(), 116);
    EXPECT_EQ(buttons->ColumnHeight(), buttons->CloseBtn->geometry().bottom() + 1 + 10);

    // The message line goes 5 pixels under Close, in bold, at the given point size and in the
    // given text colour.
    buttons->ShowMessageLine(QStringLiteral("Max Learn Address:\n-1 means no_limit"), Qt::red, 8);
    EXPECT_FALSE(buttons->MessageLine->isHidden());
    EXPECT_EQ(buttons->MessageLine->y(), buttons->CloseBtn->geometry().bottom() + 1 + 5);
    EXPECT_TRUE(buttons->MessageLine->font().bold());
    EXPECT_EQ(buttons->MessageLine->font().pointSize(), 8);
    EXPECT_EQ(buttons->MessageLine->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// Glyphs are looked up in the working directory. A readable Get.bmp replaces the Refresh caption
// with an icon, while a Close.bmp that cannot be read as a picture leaves the caption "Close" in
// place.
TEST_F(ConfigFormLayout, GlyphFilesInTheWorkingDirectoryReplaceCaptions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::green);
    ASSERT_TRUE(glyph.save(dir.filePath("Get.bmp"), "BMP"));
    QFile broken(dir.filePath("Close.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // The pictures are read when the panel is constructed. The working directory is therefore
    // changed only around this line, and it is restored before any assertion can end the test.
    TCtrlBtnPanel buttons;
    QDir::setCurrent(previous);

    EXPECT_TRUE(buttons.RefreshBtn->text().isEmpty());
    EXPECT_FALSE(buttons.RefreshBtn->icon().isNull());
    EXPECT_EQ(buttons.CloseBtn->text(), QStringLiteral("Close")) << "an unreadable picture keeps the caption";
    EXPECT_EQ(buttons.AddBtn->text(), QStringLiteral("Add"));
    // Add and Delete start hidden, keeping their captions when no picture exists for them.
    EXPECT_TRUE(buttons.AddBtn->isHidden());
    EXPECT_TRUE(buttons.DeleteBtn->isHidden());
}

// LockItem makes a writable item read-only, hides its box and paints its base colour LockedColor.
// ResetLocks(true) unlocks it again and ticks the boxes of unlocked items, while item 0, locked by
// its definition, stays unticked.
TEST_F(ConfigFormLayout, LocksHidingAndClearing) {
    TSNMPEditorPanel* panel = form->ShowEditor(Binding(kMixed, SVT_SV, 0));
    TEditsPanel* edits = panel->Edits;
    NxSNMPVarList& list = panel->Binding->Request.VarList;

    auto* name = static_cast<QLineEdit*>(edits->Items[1].Control);
    edits->LockItem(1);
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_TRUE(edits->Items[1].CheckBox->isHidden());
    EXPECT_EQ(name->palette().color(QPalette::Base), edits->LockedColor);
    edits->ResetLocks(true);
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_TRUE(edits->Items[1].CheckBox->isChecked()) << "unlocked boxes take DefaultChecked";
    EXPECT_FALSE(edits->Items[0].CheckBox->isChecked());

    // Only five items exist, so index 9 is reported through a dialog whose text names the limit.
    edits->LockItem(9);
    ASSERT_EQ(Dialogs::History().size(), 1);
    EXPECT_EQ(Dialogs::History()[0].text, QStringLiteral("aIdx is overtop!\n you may define < 5"));

    const int secondTop = edits->Items[2].Control->y();
    // Hiding sets AccHidden on the variable and hides the row. The gap closes only once Layout
    // runs, after which item 2 sits 5 pixels under item 0. Showing the item and laying out again
    // puts item 2 back at its first place.
    edits->HideItem(1);
    EXPECT_TRUE(list.Item(1).Flags & AccHidden);
    EXPECT_TRUE(edits->Items[1].Label->isHidden());
    edits->Layout(false);
    EXPECT_EQ(edits->Items[2].Control->y(), edits->Items[0].Control->geometry().bottom() + 1 + 5);
    edits->ShowItem(1);
    edits->Layout(false);
    EXPECT_FALSE(list.Item(1).Flags & AccHidden);
    EXPECT_EQ(edits->Items[2].Control->y(), secondTop);

    name->setText(QStringLiteral("core-1"));
    auto* combo = static_cast<QComboBox*>(edits->Items[2].Control);
    combo->setCurrentIndex(1);
    list.Item(1).Value = QStringLiteral("core-1");
    // ClearValues empties the edits and leaves combo boxes with no current entry (index -1). It
    // also clears the values held in the variable list.
    edits->ClearValues();
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(edits->IsItemEmpty(2));
    EXPECT_TRUE(list.Item(1).Value.isEmpty());
}

// kTall's size hint exceeds both limits, yet the form is clamped to exactly 800 by 550. The panel
// records the form as its host.
TEST_F(ConfigFormLayout, FormIsLimitedTo800By550) {
    TSNMPEditorPanel* panel = form->ShowEditor(Binding(kTall, SVT_SV, 0));
    EXPECT_GT(panel->sizeHint().width(), 800);
    EXPECT_GT(panel->sizeHint().height(), 550);
    EXPECT_EQ(form->size(), QSize(800, 550));
    EXPECT_EQ(panel->HostForm, form.get());
}

// A form holds one content. After ShowEditor, ShowTable throws, FormType stays 1 (an editor; a
// table screen gives 2), and the second binding is not registered.
TEST_F(ConfigFormLayout, FormShowsOneContentOnly) {
    form->ShowEditor(Binding(kMixed, SVT_SV, 0));
    NxSNMPRequest2Edits* second = Binding(kMixed, SVT_SV, 0);
    try {
        form->ShowTable(second);
        FAIL() << "a second content was accepted";
    } catch (const NxException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Can not change Type of a Config Form!"));
    }
    EXPECT_EQ(form->FormType, 1);
    EXPECT_EQ(form->Bindings.size(), 1u);
}

// A format cannot go to a combo box. On a line edit it is stored in the item and registers a
// constraint record for that edit in the binding.
TEST_F(ConfigFormLayout, ItemFormatsRefuseComboBoxes) {
    TSNMPEditorPanel* panel = form->ShowEditor(Binding(kMixed, SVT_SV, 0));
    try {
        panel->SetItemFormat(2, QStringLiteral("%i{n1x9l1}"));
        FAIL() << "a combo box took a format";
    } catch (const NxException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Can not set Var format to a ComboBox!"));
    }
    panel->SetItemFormat(1, QStringLiteral("%i{n1x9l1}"));
    auto* edit = static_cast<QLineEdit*>(panel->Edits->Items[1].Control);
    const _EditConstraint_s* guard = panel->Binding->Constraint.Record(edit);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(panel->Edits->Items[1].Format, QStringLiteral("%i{n1x9l1}"));
}

// Refuses any text, so the test can tell that the given function is the one installed.
bool RefuseEverything(QLineEdit*) {
    return false;
}

// The check function is stored in the edit's constraint record. The item's binding is replaced,
// not added, so the count stays at one per item.
TEST_F(ConfigFormLayout, CheckedItemFormatTakesTheCheckFunction) {
    TSNMPEditorPanel* panel = form->ShowEditor(Binding(kMixed, SVT_SV, 0));
    panel->SetItemFormatChecked(1, QStringLiteral("%s{Z}"), RefuseEverything);
    auto* edit = static_cast<QLineEdit*>(panel->Edits->Items[1].Control);
    const _EditConstraint_s* guard = panel->Binding->Constraint.Record(edit);
    ASSERT_NE(guard, nullptr);
    ASSERT_TRUE(guard->validator);
    EXPECT_FALSE(guard->validator(edit));
    EXPECT_EQ(panel->Binding->Bindings.size(), 5u) << "one binding per item, the old one replaced";
}

// A panel without a host form has no form to close, and Close reports that in a dialog.
TEST_F(ConfigFormLayout, CloseWithoutAHostFormSaysSo) {
    TSNMPPanel panel(nullptr, nullptr, Binding(kMixed, SVT_SV, 0));
    panel.Buttons->CloseBtn->click();
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Please initial close form"});
}

// Add and Delete show only for an item index other than -1 together with its status text. The
// table column also shows Counter and SamplesLabel. Edit shows unless no column is writable, and
// Edit and Delete stay disabled until a row is selected.
TEST_F(ConfigFormLayout, TableButtonsFollowAddAndDeleteSettings) {
    struct Case {
        const char* name;
        std::span<const VarDescriptor> table;
        uint8_t kind;
        int add;
        const char* addText;
        int del;
        const char* delText;
        QStringList shown;
    };
    const Case cases[] = {
        {"no add or delete",
         TargetAddressTable,
         MVT_UMV,
         -1,
         "",
         -1,
         "",
         {"Counter", "SamplesLabel", "RefreshBtn", "EditBtn", "CloseBtn"}},
        {"add and delete",
         TargetAddressTable,
         MVT_UMV,
         8,
         "createAndGo",
         8,
         "destroy",
         {"Counter", "SamplesLabel", "RefreshBtn", "EditBtn", "AddBtn", "DeleteBtn", "CloseBtn"}},
        {"add only",
         TrapManagerTable,
         MVT_UMV,
         4,
         "enabled",
         -1,
         "",
         {"Counter", "SamplesLabel", "RefreshBtn", "EditBtn", "AddBtn", "CloseBtn"}},
        {"no writable column: no Edit",
         PortStatisticsTable,
         MVT_FMV,
         -1,
         "",
         -1,
         "",
         {"Counter", "SamplesLabel", "RefreshBtn", "CloseBtn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own form on the stack, so ShowTable never meets an earlier content.
        TConfigForm tableForm;
        auto* b = new NxSNMPRequest2Edits(&tableForm, &tableForm);
        b->Request.VarList.Assign(NxSNMPVarList(c.table, c.kind, 1));
        TSNMPListViewPanel* panel = tableForm.ShowTable(b, c.add, c.addText, c.del, c.delText);
        EXPECT_EQ(ShownControls(panel->Buttons), c.shown);
        EXPECT_FALSE(panel->Buttons->EditBtn->isEnabled());
        EXPECT_FALSE(panel->Buttons->DeleteBtn->isEnabled());
        // There is one column per descriptor, the empty terminator excluded. The list asks for at
        // most 450 pixels wide and exactly 350 high.
        EXPECT_EQ(panel->List->ListView->ColumnCount(), int(c.table.size()) - 1);
        EXPECT_LE(panel->List->sizeHint().width(), 450);
        EXPECT_EQ(panel->List->sizeHint().height(), 350);
        EXPECT_TRUE(panel->Edits->isHidden()) << "the editor only serves the dialogs";
        EXPECT_EQ(panel->Content, panel->List);
    }
}

// A status text must be one of the options of the item named: TargetAddressTable's item 8 does not
// offer "enabled", nor does item 1 offer "createAndGo". The exception names the text. Afterwards
// Add stays hidden and no status item is recorded.
TEST_F(ConfigFormLayout, StatusTextsMustBeOfferedByTheStatusItem) {
    auto* b = Binding(TargetAddressTable, MVT_UMV, 1);
    const struct {
        int item;
        const char* text;
        const char* message;
    } cases[] = {
        {8, "enabled", "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:enabled"},
        {1, "createAndGo", "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndGo"},
    };
    TSNMPListViewPanel* panel = form->ShowTable(b);
    for (const auto& c : cases) {
        try {
            panel->SetAddStatus(c.item, c.text);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const NxException& e) {
            EXPECT_EQ(e.text(), QString(c.message));
        }
    }
    try {
        panel->SetDeleteStatus(8, QStringLiteral("gone"));
        ADD_FAILURE() << "gone was accepted";
    } catch (const NxException& e) {
        EXPECT_EQ(e.text(),
                  QStringLiteral("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:gone"));
    }
    EXPECT_TRUE(panel->Buttons->AddBtn->isHidden());
    EXPECT_EQ(panel->List->AddStatusItem, -1);
}

// The key column, though not accessible, is still a column and still appears in the hint.
TEST_F(ConfigFormLayout, RowHintListsEveryColumn) {
    constexpr VarDescriptor kSmall[] = {
        {"1.3.6.1.4.1.32473.999.6.1", "Port", SynInteger, AccNotAccess},
        {"1.3.6.1.4.1.32473.999.6.2", "State", SynInteger, AccReadWrite},
        {},
    };
    TSNMPListViewPanel* panel = form->ShowTable(Binding(kSmall, MVT_UMV, 1));
    NxListView* view = panel->List->ListView;
    view->AddRow({QStringLiteral("3"), QStringLiteral("up")});
    // The counter reads 1 once Flush has run after AddRow.
    view->Flush();
    EXPECT_EQ(panel->Buttons->Counter->text(), QStringLiteral("1"));
    // "Port" is one character shorter than "State": one tab.
    EXPECT_EQ(panel->RowHint(0), QStringLiteral("Port\t  3\nState  up\n"));
    // A row that does not exist gives an empty hint.
    EXPECT_TRUE(panel->RowHint(1).isEmpty());
}

// The caption is the screen's title followed by the address. The binding holds one variable per
// descriptor less the terminator. Its timeout falls back to the session default when the spec
// gives 0.
TEST_F(ConfigFormLayout, GenericScreenAppliesItsAdjustments) {
    struct Case {
        const GenericScreenSpec* spec;
        float scale;
        const char* caption;
    };
    const Case cases[] = {
        {&Dot3OamEventConfigScreen, 1.0f, "Dot3 OAM Event Configuration Table: 10.90.90.90"},
        {&Dot3OamEventConfigScreen, 1.25f, "Dot3 OAM Event Configuration Table: 10.90.90.90"},
        {&TrapManagerScreen, 1.0f, "Trap Manager Table: 10.90.90.90"},
        {&BasicConfigurationScreen, 1.0f, "Basic Configuration: 10.90.90.90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        std::unique_ptr<TConfigForm> screen(
            CreateGenericScreen(*c.spec, QStringLiteral("10.90.90.90"), c.scale));
        EXPECT_EQ(screen->windowTitle(), QString(c.caption));
        ASSERT_EQ(screen->Bindings.size(), 1u);
        NxSNMPRequest2Edits* binding = screen->Bindings[0];
        EXPECT_EQ(binding->Request.VarList.Count(), int(c.spec->Descriptors.size()) - 1);
        EXPECT_EQ(binding->Request.VarList.Kind, c.spec->Kind);
        EXPECT_EQ(binding->Request.TimeOut, c.spec->TimeOut ? c.spec->TimeOut : SessionDefaults().timeout);
        EXPECT_EQ(screen->FormType, c.spec->IsTable() ? 2 : 1);
        if (c.spec->Height.Value) {
            EXPECT_EQ(screen->height(), int(450 * c.scale)) << "450 x DpiScale, truncated";
        }
        for (const ItemFormat& f : c.spec->ItemFormats)
            EXPECT_EQ(screen->Panel()->Edits->Items[size_t(f.Item)].Format, QString(f.Format));
        EXPECT_LE(screen->width(), 800);
        // Only a screen without a fixed height is fitted under 550.
        if (!c.spec->Height.Value) {
            EXPECT_LE(screen->height(), 550) << "a fixed height of the row may exceed the fitted size";
        }
    }
    // Trap Manager offers Add and Delete but no Edit, and an empty address is accepted.
    std::unique_ptr<TConfigForm> traps(CreateGenericScreen(TrapManagerScreen, QString(), 1.0f));
    EXPECT_TRUE(traps->Panel()->Buttons->EditBtn->isHidden());
    EXPECT_FALSE(traps->Panel()->Buttons->AddBtn->isHidden());
    EXPECT_FALSE(traps->Panel()->Buttons->DeleteBtn->isHidden());
}

// Scaling truncates: 450 × 1.25 = 562.5 gives 562, 10 × 1.25 = 12.5 gives 12, and 142 × 1.25 =
// 177.5 gives 177. With the second field false the size comes back unscaled.
TEST_F(ConfigFormLayout, ScaledSizesTruncate) {
    EXPECT_EQ(ScaledSize({450, true, false}, 1.25f), 562);
    EXPECT_EQ(ScaledSize({10, true, true}, 1.25f), 12);
    EXPECT_EQ(ScaledSize({142, true, false}, 1.25f), 177);
    EXPECT_EQ(ScaledSize({450, false, false}, 1.25f), 450);
}

} // namespace
