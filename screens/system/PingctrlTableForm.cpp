/*
 * Implements the ping test list over pingCtlTable with an edit dialog whose ticked fields are
 * written. The constructor builds the dialog with four buttons, locks the row-status editor and
 * makes the list fit its columns after each read. "Add" and "Edit" open the dialog in a mode,
 * ticking the keys, the row status and, on Add, the target. "Set Checked" checks the ticked fields
 * in a fixed order, gathers the ticked value columns, adds the row status only on Add, clears the
 * mode and writes. A mode of None makes further "Set Checked" clicks do nothing until the dialog
 * is opened again.
 */
#include "screens/system/PingctrlTableForm.h"

#include "screens/EditDialog.h"
#include "screens/system/HostAddress.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Order matches kEntry; the first two columns are the two keys counted by KeyCount.
enum PingColumn { ColOwner, ColName, ColTarget, ColTimeout, ColProbes, ColAdmin, ColDescr, ColStatus };

// Only three row states are offered; Add always writes createAndGo.
constexpr OptionEntry kTestStatus[] = {{RowStatus::Active, "active"},
                                       {RowStatus::CreateAndGo, "createAndGo"},
                                       {RowStatus::Destroy, "destroy"},
                                       {}};
const NxOptionList TestStatusOptions(kTestStatus, OptIntegerValues);

// The owner and name entries carry no OID and are not accessible: they are read as the row's keys
// and never written as values.
constexpr VarDescriptor kEntry[] = {
    {" ", "Owner Index", SynDisplayString, AccNotAccess},
    {" ", "Test Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.2.1.80.1.2.1.4", "Target Address", SynDisplayString, AccReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.6", "Time Out", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.7", "Probe Count", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.8", "Admin Status", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.80.1.2.1.17", "Description", SynDisplayString, AccReadWrite},
    {"1.3.6.1.2.1.80.1.2.1.23", "Row Status", SynInteger, AccReadWrite, &TestStatusOptions},
    {},
};

// Each row pairs an editor with a tick box of the same item; the ticks decide what "Set Checked"
// sends.
constexpr DialogRow kDialog[] = {
    {.Item = ColOwner,
     .Label = "Owner Index",
     .Format = "%i{n1x32l2}",
     .Name = "IndexEdit",
     .CheckName = "IndexCBox"},
    {.Item = ColName,
     .Label = "Test Name",
     .Format = "%s{l32}",
     .Name = "NameEdit",
     .CheckName = "TestNameCheckBox"},
    {.Item = ColTarget,
     .Label = "Target Address",
     .Format = "%s{l16}",
     .Name = "IpEdit",
     .CheckName = "IPCBox"},
    {.Item = ColTimeout,
     .Label = "Time Out",
     .Format = "%i{n1x60l2}",
     .Name = "TimeoutEdit",
     .CheckName = "TimeoutCheckBox"},
    {.Item = ColProbes,
     .Label = "Probe Count",
     .Format = "%i{n1x15l2}",
     .Name = "probeEdit",
     .CheckName = "ProbeCheckBox"},
    {.Item = ColAdmin,
     .Label = "Admin Status",
     .Kind = EditorKind::Combo,
     .Name = "AdminComboBox",
     .CheckName = "AdminCheckBox"},
    {.Item = ColDescr,
     .Label = "Description",
     .Format = "%s{l16}",
     .Name = "DecpEdit",
     .CheckName = "DescriptionCBX"},
    {.Item = ColStatus,
     .Label = "Row Status",
     .Kind = EditorKind::Combo,
     .Name = "StatusComboBox",
     .CheckName = "StatusCBox"},
};

// The dialog's ticks choose what goes out; these name the buttons.
constexpr int kAll[] = {ColTarget, ColTimeout, ColProbes, ColAdmin, ColDescr, ColStatus};

// ColStatus is the row's status column, and both add and set may write any column of kAll.
constexpr TableScreenSpec kSpec{.Caption = "Ping Control Table",
                                .Table = kEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 2,
                                .ListName = "ListView1",
                                .CountName = "CountLabel",
                                .StatusItem = ColStatus,
                                .AddColumns = kAll,
                                .SetColumns = kAll,
                                .Status = StatusPlace::Memo,
                                .Buttons = {.SetCaption = "Edit"},
                                .Width = 760,
                                .Height = 440};

// A number typed into `text` within lo..hi.
bool InRange(const QString& text, int lo, int hi) {
    // For example "61" with 1..60 fails the range, and "abc" fails because it is not a number.
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok && v >= lo && v <= hi;
}

} // namespace

TPingctrlTableForm::TPingctrlTableForm(QWidget* parent, int portCount)
    : TDialogTableScreen(parent, portCount, kSpec) {
    m_dialog = new TEditDialog(this, *TableBinding, kDialog);
    m_dialog->setObjectName(QStringLiteral("TPingcrtlEditForm"));
    m_dialog->AddButton("Set Checked", "SetCheckedBtn", [this] { SetCheckedClick(); });
    m_dialog->AddButton("CheckAll", "CheckAllBtn", [this] { m_dialog->CheckAll(); });
    // Unticks only the value fields: the key and status ticks are set by openDialog and must stay
    // as they are.
    m_dialog->AddButton("Clear Checked", "ClearCheckedBtn", [this] {
        for (int item : {ColTarget, ColTimeout, ColProbes, ColAdmin, ColDescr})
            m_dialog->Check(item)->setChecked(false);
    });
    // Hiding keeps the dialog for the next Add or Edit.
    m_dialog->AddButton("Close", "DlgCloseBtn", [this] { m_dialog->hide(); });
    // The row status is never chosen by hand: Add sets createAndGo itself and Edit never sends it.
    m_dialog->Control(ColStatus)->setEnabled(false);
    m_dialog->Check(ColStatus)->setEnabled(false);
    // After every completed read the columns are resized to their contents.
    connect(TableBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] {
        for (int c = 0; c < List()->ColumnCount(); ++c)
            List()->resizeColumnToContents(c);
    });
    StartFirstRead();
}

void TPingctrlTableForm::openDialog(DialogMode mode) {
    m_mode = mode;
    const bool add = mode == DialogMode::Add;
    // Unticks everything first so that no tick is carried over from the previous opening.
    m_dialog->CheckAll(false);
    for (int key : {ColOwner, ColName}) {
        // A test keeps its owner and name: shown, never sent as values.
        m_dialog->Check(key)->setChecked(true);
        m_dialog->Check(key)->setEnabled(false);
        // The keys can be typed only when adding; when editing they name the selected test.
        m_dialog->Control(key)->setEnabled(add);
    }
    // Adding needs a target, so it starts ticked and is validated; editing leaves it unticked.
    m_dialog->Check(ColTarget)->setChecked(add);
    m_dialog->Check(ColStatus)->setChecked(true);
    if (add) {
        // Clearing comes before the selection, so createAndGo survives in the status box.
        m_dialog->Clear();
        m_dialog->SelectValue(ColStatus, RowStatus::CreateAndGo);
    }
    m_dialog->Control(ColStatus)->setEnabled(false);
    m_dialog->Open(windowTitle() + (add ? QStringLiteral(" (Add)") : QStringLiteral(" (Edit)")));
}

void TPingctrlTableForm::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    // No row stays selected while a new test is being added.
    List()->Select(-1);
    openDialog(DialogMode::Add);
}

void TPingctrlTableForm::SetBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    openDialog(DialogMode::Edit);
}

// The checks run in this order and stop at the first failure, which shows its message, focuses the
// field and returns false.
bool TPingctrlTableForm::fieldsAccepted() {
    auto ticked = [this](int item) { return m_dialog->Check(item)->isChecked(); };
    auto refuse = [this](const QString& text, int item) {
        Dialogs::Info(this, text);
        m_dialog->Control(item)->setFocus();
        return false;
    };
    if (ticked(ColTarget)) {
        const QString target = m_dialog->Text(ColTarget);
        if (target.isEmpty())
            return refuse(QStringLiteral("Target Address can't be empty"), ColTarget);
        // An empty result means the target is accepted; anything else is the message shown.
        const QString problem = HostAddressProblem(target);
        if (!problem.isEmpty())
            return refuse(problem, ColTarget);
    }
    // The keys are ticked in both modes but editable only on Add, so they are checked only then.
    if (m_mode == DialogMode::Add) {
        if (ticked(ColName) && m_dialog->Text(ColName).isEmpty())
            return refuse(QStringLiteral("The Test Name can't be empty"), ColName);
        if (ticked(ColOwner) && m_dialog->Text(ColOwner).isEmpty())
            return refuse(QStringLiteral("The Owner Index can't be empty"), ColOwner);
    }
    // Admin status counts too: an unchosen box has empty text.
    for (int item : {ColTimeout, ColProbes, ColAdmin, ColDescr})
        if (ticked(item) && m_dialog->Text(item).isEmpty())
            return refuse(QStringLiteral("Some Checked fields are empty"), item);
    // For example a time-out of 0 or 61 is refused, and so is a probe count of 16.
    if (ticked(ColTimeout) && !InRange(m_dialog->Text(ColTimeout), 1, 60))
        return refuse(QStringLiteral("Time Out must be 1 to 60 seconds."), ColTimeout);
    if (ticked(ColProbes) && !InRange(m_dialog->Text(ColProbes), 1, 15))
        return refuse(QStringLiteral("Probe Count must be 1 to 15."), ColProbes);
    return true;
}

void TPingctrlTableForm::SetCheckedClick() {
    // A mode of None means the dialog has not been opened since the last write, so the click is
    // ignored.
    if (!TableBinding || m_mode == DialogMode::None || !CheckReady(TableBinding) || !fieldsAccepted())
        return;
    const bool add = m_mode == DialogMode::Add;
    std::vector<int> columns;
    // The keys are never sent, and Edit sends no row status.
    for (int item : {ColTarget, ColTimeout, ColProbes, ColAdmin, ColDescr})
        if (m_dialog->Check(item)->isChecked())
            columns.push_back(item);
    if (add) {
        // Re-selected so that the status written is createAndGo whatever the box shows.
        m_dialog->SelectValue(ColStatus, RowStatus::CreateAndGo);
        columns.push_back(ColStatus);
    }
    // Cleared before writing so that a second click cannot send the same fields again.
    m_mode = DialogMode::None;
    WriteFromDialog(std::move(columns));
}
