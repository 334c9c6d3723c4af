/*
 * Implements the list screen of the switch's two configuration slots and the dialog that edits one
 * of them. The constructor builds the dialog, binds its two boxes to the columns of the table
 * binding and starts the first read. "Edit" opens the dialog modally for the selected row; the
 * dialog's "Set" calls WriteAction and closes only when that returns true. WriteAction writes the
 * action column alone. For "active" it holds a progress window open and leaves the re-read until
 * the window closes, sharing two flags with the write's callback so that whichever side runs last
 * does the re-read. FormClose rejects a showing progress window so that the wait ends before the
 * screen closes.
 */
#include "screens/system/MultipleConfigControlForm.h"

#include "screens/system/MultiConfigControlEditForm.h"
#include "snmp/OptionList.h"
#include "snmp/Session.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"
#include "views/ProgressForm2.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Positions in kConfigCtrl: ItemId is the first descriptor, ItemAction the second.
enum ConfigItem { ItemId, ItemAction };
// These must equal the numbers given to "active" and "delete" in kConfigAction, since WriteAction
// compares the chosen value with them.
enum ConfigAction { kActive = 1, kDelete = 2 };

// The empty entry ends the list.
constexpr OptionEntry kConfigId[] = {{1, "cfgId-1"}, {2, "cfgId-2"}, {}};
const NxOptionList ConfigIdOptions(kConfigId, OptIntegerValues);
constexpr OptionEntry kConfigAction[] = {{kActive, "active"}, {kDelete, "delete"},         {3, "apply"},
                                         {4, "none"},         {5, "config-as-bootup-cfg"}, {}};
const NxOptionList ConfigActionOptions(kConfigAction, OptIntegerValues);

// The Control ID is not accessible: it is the single key counted by KeyCount, so it is shown but
// never written.
constexpr VarDescriptor kConfigCtrl[] = {
    {"1.3.6.1.4.1.32473.12.1.2.8.4.1.1", "Control ID", SynInteger, AccNotAccess, &ConfigIdOptions},
    {"1.3.6.1.4.1.32473.12.1.2.8.4.1.2", "Config Action", SynInteger, AccReadWrite, &ConfigActionOptions},
    {},
};

// Only the action is written; the slot is fixed by the row's key.
constexpr int kSetColumns[] = {ItemAction};

constexpr TableScreenSpec kSpec{.Caption = "Multiple Config Control",
                                .Table = kConfigCtrl,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .SetColumns = kSetColumns,
                                .Status = StatusPlace::Memo,
                                .Buttons = {.Set = "EditBtn", .SetCaption = "Edit"},
                                .Width = 520,
                                .Height = 420};

// 300 hundredths are 3 seconds per request.
constexpr int kTimeOut = 300; // hundredths of a second

} // namespace

// ---- the dialog ----

TMultiConfigControlEditForm::TMultiConfigControlEditForm(TMultipleConfigControlForm* screen)
    : QDialog(screen), m_screen(screen) {
    setObjectName(QStringLiteral("MultiConfigControlEditForm"));
    setWindowTitle(QStringLiteral("Multiple Config Control Edit"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    cbxCtrlID = new QComboBox(this);
    cbxCtrlID->setObjectName(QStringLiteral("cbxCtrlID"));
    cbxCfgAction = new QComboBox(this);
    cbxCfgAction->setObjectName(QStringLiteral("cbxCfgAction"));
    grid->addWidget(new QLabel(QStringLiteral("Config Control ID"), this), 0, 0);
    grid->addWidget(cbxCtrlID, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Config Action"), this), 1, 0);
    grid->addWidget(cbxCfgAction, 1, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    btnSet = new QPushButton(QStringLiteral("Set"), this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    // Neither button turns into the default button on taking focus, so Enter in a box does not
    // press Set or Close.
    btnSet->setAutoDefault(false);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnSet, &QPushButton::clicked, this, &TMultiConfigControlEditForm::btnSetClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// A false result leaves the dialog open: no selection, a binding that is not ready, no action
// chosen, or a delete that was not confirmed.
void TMultiConfigControlEditForm::btnSetClick() {
    if (m_screen->WriteAction())
        accept();
}

// ---- the list screen ----

TMultipleConfigControlForm::TMultipleConfigControlForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // The dialog is a Qt child of the screen and is built once, then reused for every row.
    m_edit = new TMultiConfigControlEditForm(this);
    TableBinding->Request.TimeOut = kTimeOut;
    TableBinding->BindControl(ItemId, m_edit->cbxCtrlID);
    TableBinding->BindControl(ItemAction, m_edit->cbxCfgAction);
    // A double click on a row does the same as "Edit".
    connect(List(), &QAbstractItemView::doubleClicked, this, [this] { SetBtnClick(); });
    StartFirstRead();
}

TMultipleConfigControlForm::~TMultipleConfigControlForm() {
    ReleaseBindings(); // the binding refers to the dialog's boxes
}

// Returns silently without a binding, without a selected row, or when the binding is not ready;
// exec blocks until Set accepts or Close rejects.
void TMultipleConfigControlForm::SetBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    m_edit->cbxCtrlID->setEnabled(false); // the row is fixed by the selection
    m_edit->setWindowTitle(QStringLiteral("Multiple Config Control Edit:") +
                           SessionDefaults().device.address);
    m_edit->exec();
}

bool TMultipleConfigControlForm::WriteAction() {
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return false;
    const int index = m_edit->cbxCfgAction->currentIndex();
    if (index < 0) {
        Dialogs::Info(m_edit, QStringLiteral("Please choose a Config Action."));
        return false;
    }
    // The box position becomes the slot action's number; for example the second entry, "delete",
    // gives 2, which asks for confirmation.
    const int32_t action = ConfigActionOptions.Number(index);
    if (action == kDelete &&
        !Dialogs::Confirm(m_edit,
                          QStringLiteral("Delete configuration %1?").arg(m_edit->cbxCtrlID->currentText())))
        return false;

    // The switch loads a configuration made active for a while and answers
    // nothing meanwhile: the table is read again once the window has closed.
    auto* progress = action == kActive ? new TProgressForm2(nullptr, m_edit) : nullptr;
    // Shared with the write's callback so that both sides see the same flags, whether the answer
    // arrives inside RunCycle, during exec or after this method has returned.
    auto finished = std::make_shared<bool>(false);
    auto succeeded = std::make_shared<bool>(false);
    const bool sent = RunCycle(*TableBinding, [this, progress, finished, succeeded] {
        WriteChain(*TableBinding, {{ItemAction}}, [this, progress, finished, succeeded](bool ok) {
            *finished = true;
            *succeeded = ok;
            // Only while the window is showing does the callback leave the re-read to the code
            // after exec; a refusal closes the window early.
            if (progress && m_progress) {
                if (!ok)
                    m_progress->reject(); // refused or unanswered: nothing is loading
                return;                   // read again once the window has closed
            }
            // Any other action, or an answer while no window is showing, reads the table again at
            // once.
            RefreshAfterWrite(ok);
        });
    });
    // For actions other than "active" the dialog closes now and the callback does the re-read.
    if (!progress)
        return true;
    // The window is skipped when nothing was sent or when a refusal came back at once, for example
    // a finished, failed write before exec.
    if (sent && (!*finished || *succeeded)) {
        m_progress = progress;
        progress->Limit = kActiveSeconds;
        progress->setWindowTitle(QStringLiteral("Set Config"));
        progress->LB_Prompt->setText(QStringLiteral("Active Config is doing..."));
        progress->exec();
    }
    // Clearing m_progress lets a late answer take the re-read branch of the callback.
    delete progress;
    m_progress = nullptr;
    // The write may still be on its way when the window was closed by the
    // program quitting; its answer then reads the table.
    if (*finished)
        RefreshAfterWrite(*succeeded);
    return true;
}

// Rejecting the window ends the exec inside WriteAction before the base class closes the screen.
void TMultipleConfigControlForm::FormClose() {
    if (m_progress)
        m_progress->reject();
    TTableScreen::FormClose();
}
