/*
 * Lists, adds, edits and deletes authentication servers, each row keyed by address and protocol.
 * The constructor adds a clear-key box to the editor and hides the key column after every read.
 * Add and Edit first check that address and protocol are filled in (keysGiven). They then write
 * only the columns the operator typed (typedColumns), and Add also sends createAndGo. Edit with
 * destroy as the status deletes the row instead. Every write goes through write(), which unticks
 * the clear-key box and rereads.
 */
#include "screens/security/ServerInformationForm.h"

#include "screens/security/AuthOptions.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Item numbers of a row, in descriptor order. The editor, the duplicate check and the written
// column lists all use them.
enum ServerColumn { ColIp, ColProtocol, ColPort, ColKey, ColTimeout, ColRetry, ColStatus };

// Address and protocol have no OID and are the table's two key items (KeyCount 2), which is why
// neither appears in any written column list.
constexpr VarDescriptor kEntry[] = {
    {" ", "Server IP", SynIpAddress, AccNotAccess},
    {" ", "Server Auth Protocol", SynInteger, AccNotAccess, &ServerProtocolOptions},
    {"1.3.6.1.4.1.32473.12.5.10.1.3", "Server Auth Port", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.10.1.4", "Server Auth Key", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.10.1.5", "Server Timeout", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.10.1.6", "Server Retry Count", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.5.10.1.7", "Server Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColIp, .Label = "Server IP", .Format = "%s{l16}", .Name = "IPEdit"},
    {.Item = ColProtocol,
     .Label = "Server Auth Protocol",
     .Kind = EditorKind::Combo,
     .Name = "ProtocolComboBox"},
    {.Item = ColPort, .Label = "Server Auth Port", .Format = "%i{n1x65535l5}", .Name = "PortEdit"},
    {.Item = ColKey,
     .Label = "Server Auth Key",
     .Kind = EditorKind::Secret,
     .Format = "%s{l254}",
     .Name = "KeyEdit"},
    {.Item = ColTimeout, .Label = "Server Timeout", .Format = "%i{n1x255l3}", .Name = "TimeoutEdit"},
    {.Item = ColRetry, .Label = "Server Retry Count", .Format = "%i{n1x255l3}", .Name = "RetryCEdit"},
    {.Item = ColStatus, .Label = "Server Row Status", .Kind = EditorKind::Combo, .Name = "RowComboBox"},
};

// Add and Edit send what was typed (typedColumns); these name the buttons.
constexpr int kAll[] = {ColPort, ColKey, ColTimeout, ColRetry, ColStatus};

// Two key items: address and protocol together identify a row, matching the duplicate check in
// Add.
constexpr TableScreenSpec kSpec{.Caption = "Server Information Table",
                                .Table = kEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 2,
                                .ListName = "ListView1",
                                .CountName = "CountLabel",
                                .Editor = kEditor,
                                .StatusItem = ColStatus,
                                .AddColumns = kAll,
                                .SetColumns = kAll,
                                .Status = StatusPlace::StatusBar,
                                .Buttons = {.SetCaption = "Edit"},
                                .Width = 760,
                                .Height = 520};

} // namespace

TServerInformationForm::TServerInformationForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // Ticking the box empties and locks the key edit. Unticking it unlocks the edit but does not
    // bring back the old text.
    ClearKeyBox = new QCheckBox(QStringLiteral("Send an empty key"), this);
    ClearKeyBox->setObjectName(QStringLiteral("ClearKeyCBox"));
    AddEditorWidget("Clear Key", ClearKeyBox);
    // A cleared key is no typed key: the edit is locked while the box is ticked.
    connect(ClearKeyBox, &QCheckBox::toggled, this, [this](bool on) {
        if (auto* key = qobject_cast<QLineEdit*>(Control(ColKey))) {
            if (on)
                key->clear();
            key->setEnabled(!on);
        }
    });
    // The list has no place for the key, and addresses are wider than their caption.
    connect(TableBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] {
        // The count check keeps setColumnHidden from running before the list has a key column.
        if (List()->ColumnCount() > ColKey) {
            List()->setColumnHidden(ColKey, true);
            List()->resizeColumnToContents(ColIp);
        }
    });
    // Started after the connection, so the first read also hides the key column.
    StartFirstRead();
}

// Address and protocol are the row's keys, so both must be present before any write. A missing
// control counts as empty. Shows a message and returns false at the first one missing.
bool TServerInformationForm::keysGiven() {
    auto* ip = qobject_cast<QLineEdit*>(Control(ColIp));
    if (!ip || ip->text().isEmpty()) {
        Dialogs::Info(this, QStringLiteral("Server IP must be set."));
        return false;
    }
    auto* protocol = qobject_cast<QComboBox*>(Control(ColProtocol));
    if (!protocol || protocol->currentText().isEmpty()) {
        Dialogs::Info(this, QStringLiteral("Protocol must be set."));
        return false;
    }
    return true;
}

// Port, key, time-out and retry are sent only when their edit holds text. The key is also sent,
// empty, when the clear-key box is ticked. For example, a typed time-out with the box ticked gives
// {ColKey, ColTimeout}, and nothing typed gives an empty list.
std::vector<int> TServerInformationForm::typedColumns() const {
    std::vector<int> out;
    for (int item : {ColPort, ColKey, ColTimeout, ColRetry}) {
        auto* edit = qobject_cast<QLineEdit*>(Control(item));
        const bool typed = edit && !edit->text().isEmpty();
        if (typed || (item == ColKey && ClearKeyBox->isChecked()))
            out.push_back(item);
    }
    return out;
}

// The write runs in one cycle of the table binding. Afterwards the clear-key box is unticked
// whatever the outcome, so a later write sends an empty key only if the box is ticked again.
// RefreshAfterWrite gets the result.
void TServerInformationForm::write(std::vector<int> columns) {
    RunCycle(*TableBinding, [this, &columns] {
        WriteChain(*TableBinding, {std::move(columns)}, [this](bool ok) {
            ClearKeyBox->setChecked(false);
            RefreshAfterWrite(ok);
        });
    });
}

void TServerInformationForm::AddBtnClick() {
    if (!CheckReady(TableBinding) || !keysGiven())
        return;
    const QString ip = qobject_cast<QLineEdit*>(Control(ColIp))->text();
    const QString protocol = qobject_cast<QComboBox*>(Control(ColProtocol))->currentText();
    // A server is unique per address and protocol. The typed address and the combo's text are
    // compared exactly with the list's columns.
    for (int r = 0; r < List()->RowCount(); ++r)
        if (List()->Text(r, ColIp) == ip && List()->Text(r, ColProtocol) == protocol) {
            Dialogs::Info(this,
                          QStringLiteral("Has already a record with the same Server IP and Protocol. Please "
                                         "Change Server IP or Protocol."));
            return;
        }
    // An unset status becomes createAndGo. Any other chosen status stops the Add.
    auto* status = qobject_cast<QComboBox*>(Control(ColStatus));
    if (status->currentIndex() < 0)
        SelectValue(ColStatus, RowStatus::CreateAndGo);
    if (RowStatusOptions.Number(status->currentIndex()) != RowStatus::CreateAndGo) {
        Dialogs::Info(this, QStringLiteral("Row State must be createAndGo."));
        return;
    }
    // The status is appended after the typed columns, so Add always sends it, even when nothing
    // else was typed.
    std::vector<int> columns = typedColumns();
    columns.push_back(ColStatus);
    write(std::move(columns));
}

void TServerInformationForm::SetBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding) || !keysGiven())
        return;
    auto* status = qobject_cast<QComboBox*>(Control(ColStatus));
    // Choosing destroy in the status combo turns Edit into the base delete. Otherwise the status
    // is never sent.
    if (status->currentIndex() >= 0 &&
        RowStatusOptions.Number(status->currentIndex()) == RowStatus::Destroy) {
        TTableScreen::DeleteBtnClick();
        return;
    }
    // An edit never changes the row's state.
    write(typedColumns());
}

// Selecting a row locks its keys. Clearing the selection unlocks them and unticks the clear-key
// box, so a new server starts without an empty key.
void TServerInformationForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    // A server keeps its address and protocol.
    for (int item : {ColIp, ColProtocol})
        if (QWidget* control = Control(item))
            control->setEnabled(!selected);
    if (!selected)
        ClearKeyBox->setChecked(false);
}
