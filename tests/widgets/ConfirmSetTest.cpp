// Writes that restart the switch or erase something on it are asked about
// first, through the dialog seam: Cancel sends nothing and keeps what the
// operator chose, OK sends the set. The screens are the catalogue's own rows,
// opened against a scripted agent that counts the sets it receives.
#include "app/catalogue/ConfigurationTables.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/Wait.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/EditsPanel.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/ListViewPanel.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// These match the SNMP PDU tags for GetRequest, GetNextRequest and SetRequest, and the scripted
// agent compares them against each request's command.
constexpr int kGet = 0xA0;
constexpr int kGetNext = 0xA1;
constexpr int kSet = 0xA3;

// The optional from OidFromText is dereferenced without a check, so every text passed here must
// parse as an OID.
Oid O(const char* text) {
    return *OidFromText(QString::fromLatin1(text));
}

const Oid kImageAction = O("1.3.6.1.4.1.32473.12.1.2.13.1.2");
const Oid kFileDeleteName = O("1.3.6.1.4.1.32473.12.14.4.2.1.0");

// Scalars read back as other(1) (the file name as text); the image control
// table holds the one row of unit 1, image 1 (257). Sets are counted and
// answered as sent.
class ActionAgent {
public:
    int sets = 0;
    std::vector<VarBind> lastSet;

    FakeScript Script() {
        return [this](const FakeRequest& r) {
            FakeAnswer a;
            // A set is counted and echoed back unchanged, so the screen sees its own values as
            // accepted. lastSet keeps only the most recent set's varbinds.
            if (r.command == kSet) {
                ++sets;
                lastSet = r.varbinds;
                a.varbinds = r.varbinds;
                return a;
            }
            for (const VarBind& asked : r.varbinds) {
                if (r.command == kGet) {
                    // A get answers the file-delete name with the text config.cfg and every other
                    // scalar with integer 1.
                    a.varbinds.push_back({asked.oid, asked.oid == kFileDeleteName
                                                         ? SnmpValue::MakeOctets("config.cfg")
                                                         : SnmpValue::MakeInteger(1)});
                } else if (r.command == kGetNext && asked.oid == kImageAction) {
                    // A get-next on the bare image-action column returns that column with index
                    // 257 appended, which is the table's single row.
                    Oid row = kImageAction;
                    row.push_back(257);
                    a.varbinds.push_back({row, SnmpValue::MakeInteger(1)});
                } else {
                    // Any other get-next gets an unrelated OID with value 0.
                    a.varbinds.push_back({O("1.3.6.1.4.1.32473.99999.1.0"), SnmpValue::MakeInteger(0)});
                }
            }
            return a;
        };
    }
};

class ConfirmSetTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(UseAgent(actions.Script()));
        // This shortens the default session timeout for the screens the tests open.
        SessionDefaults().timeout = 50;
    }
    void TearDown() override {
        // The screen is destroyed before the base fixture tears down.
        form.reset();
        ProgramFixture::TearDown();
    }

    // Opens the screen of `spec` (not modally) and waits for its first read.
    void open(const GenericScreenSpec& spec) {
        form.reset(CreateGenericScreen(spec, "127.0.0.1"));
        form->show();
        // The wait ends once the binding exists, has read at least one row, and is no longer busy.
        ASSERT_TRUE(WaitUntil([&] {
            return form->CurrentBinding && form->CurrentBinding->RowCount > 0 && !form->CurrentBinding->Busy;
        }));
    }

    ActionAgent actions;
    std::unique_ptr<TConfigForm> form;
};

struct EditorCase {
    const char* name;
    const GenericScreenSpec* spec;
    const char* value; // chosen in the item's control
    const char* question;
    friend void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.name; }
};

class ConfirmSetEditorTest : public ConfirmSetTest, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(ConfirmSetEditorTest, SetChecked) {
    const EditorCase& c = GetParam();
    open(*c.spec);
    TSNMPEditorPanel* editor = form->Panel();
    ASSERT_NE(editor, nullptr);
    // The first item's control is either a combo box or a line edit, and the case's value is put
    // into whichever it is.
    QWidget* control = editor->Edits->Items.at(0).Control;
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentIndex(combo->findText(c.value));
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(c.value);
    // Check All ticks the items, and that is what enables Set Checked.
    editor->Buttons->CheckAllBtn->click();
    ASSERT_TRUE(editor->Buttons->SetCheckedBtn->isEnabled());

    // The answer is queued before the click, because the confirmation is shown and answered inside
    // the click. ShownTexts can therefore be checked right after it.
    Dialogs::QueueAnswer(QMessageBox::Cancel);
    editor->Buttons->SetCheckedBtn->click();
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.question});
    EXPECT_EQ(Dialogs::History().value(0).kind, Dialogs::Kind::Confirmation);
    // Pending events run before the count is read, so a set queued despite Cancel would still be
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(actions.sets, 0) << "Cancel sent the set";
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(editor->Edits->Items.at(0).CheckBox->isChecked());
    // This reads the control back in the same combo or line-edit form it was written in.
    const auto shown = [&] {
        if (auto* combo = qobject_cast<QComboBox*>(control))
            return combo->currentText();
        return qobject_cast<QLineEdit*>(control)->text();
    };
    EXPECT_EQ(shown(), c.value) << "the operator's choice was lost";

    // The history is cleared so the second ShownTexts check sees only the question asked in the OK
    // round.
    Dialogs::ClearHistory();
    Dialogs::QueueAnswer(QMessageBox::Ok);
    editor->Buttons->SetCheckedBtn->click();
    // The wait needs both the agent's count and an idle binding, so the set's answer has been
    // handled before the test returns.
    ASSERT_TRUE(WaitUntil([&] { return actions.sets == 1 && !form->CurrentBinding->Busy; }));
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.question});
    ASSERT_EQ(actions.lastSet.size(), 1u);
}

// Cases are named by their name field, for example Screens/ConfirmSetEditorTest.SetChecked/reboot.
INSTANTIATE_TEST_SUITE_P(
    Screens, ConfirmSetEditorTest,
    ::testing::Values(EditorCase{"reboot", &DeviceRebootScreen, "reboot",
                                 "Reboot restarts the switch. Are you sure?"},
                      EditorCase{"reset", &DeviceResetScreen, "reset",
                                 "Reset restores the switch's factory settings. Are you sure?"},
                      EditorCase{"file_delete", &FileDeleteScreen, "config.cfg",
                                 "The file will be deleted from the switch. Are you sure?"}),
    [](const auto& info) { return std::string(info.param.name); });

// The image control table writes from its Edit dialog: the question comes
// before the dialog's set, and Cancel leaves the dialog open.
TEST_F(ConfirmSetTest, ImageControlEditDialogAsksBeforeItsSet) {
    open(MultipleImageControlScreen);
    auto* table = qobject_cast<TSNMPListViewPanel*>(form->Panel());
    ASSERT_NE(table, nullptr);
    // Row 0 is the row with index 257 that the agent reported.
    table->List->ListView->Select(0);
    QCoreApplication::processEvents();

    const QString question = QString::fromUtf8(MultipleImageControlScreen.ConfirmSet);
    bool openAfterCancel = false;
    // The value -1 stays if the driver never reached its Cancel step.
    int setsAfterCancel = -1;
    QStringList asked;
    // The Edit button runs its dialog modally and does not return until the dialog closes. This
    // timer polls every 10 ms from inside that nested loop for the active modal widget named
    // EditDialog, then drives it.
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != "EditDialog")
            return;
        // The timer is stopped first so the handler does not run again while the confirmation's
        // own loops are spinning.
        driver.stop();
        // Item 1 is the action column; choosing delete and ticking it gives Set Checked something
        // to send.
        auto* combo = qobject_cast<QComboBox*>(table->Edits->Items.at(1).Control);
        combo->setCurrentIndex(combo->findText("delete"));
        table->Edits->Items.at(1).CheckBox->setChecked(true);
        auto* set = dialog->findChild<QPushButton*>("SetCheckedBtn");
        if (!set)
            return;
        Dialogs::QueueAnswer(QMessageBox::Cancel);
        set->click();
        asked = Dialogs::ShownTexts();
        setsAfterCancel = actions.sets;
        // Visibility is read right after Cancel, before OK is clicked.
        openAfterCancel = dialog->isVisible();
        Dialogs::QueueAnswer(QMessageBox::Ok);
        set->click();
    });
    driver.start();
    table->Buttons->EditBtn->click();
    // Stopping again covers the case where the dialog was never found.
    driver.stop();

    EXPECT_EQ(asked, QStringList{question});
    EXPECT_EQ(setsAfterCancel, 0) << "Cancel sent the set";
    EXPECT_TRUE(openAfterCancel) << "Cancel closed the dialog";
    // The OK round's set may arrive after the dialog has returned, so the count is waited for.
    ASSERT_TRUE(WaitUntil([&] { return actions.sets == 1; }));
    ASSERT_EQ(actions.lastSet.size(), 1u);
    // The single varbind must carry 3, the integer the screen sends for delete.
    EXPECT_EQ(actions.lastSet[0].value.integer, 3); // delete
}

} // namespace
