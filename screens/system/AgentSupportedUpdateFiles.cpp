/*
 * Shows the switch's file slots and writes the ticked fields of the selected slot; a separate
 * binding reads the switch's transfer status. The table binding reads all slots. addField gives
 * each writable item a check box and a control and keeps the pair in m_fields. SetBtnClick writes
 * exactly the ticked, enabled fields in one chain. The selection decides which fields apply, and
 * the fields are emptied after a refresh, a cleared selection or a finished write. The status
 * binding rereads after every table read.
 */
#include "screens/system/AgentSupportedUpdateFiles.h"

#include "screens/system/FileServerAddress.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTimer>

namespace {

// Item numbers in kFiles order. addField, the selection rules and the written column lists all use
// them.
enum FileItem {
    ItemIndex,
    ItemDescription,
    ItemServer,
    ItemTransferType,
    ItemName,
    ItemLocateId,
    ItemLoadType,
    ItemControl,
    ItemIncrement,
    ItemControlId
};

// File control values that Set handles specially. They must keep the same numbers as in
// kFileControl.
enum FileControl : int32_t { kStart = 3, kDelete = 4, kBootFile = 5 };

// Each list pairs the numbers the switch uses with the words shown. The empty entry ends the list.
constexpr OptionEntry kTransferType[] = {{2, "network-load"}, {3, "out-of-band-load"}, {}};
const NxOptionList TransferTypeOptions(kTransferType, OptIntegerValues);
constexpr OptionEntry kLoadType[] = {{2, "upload"}, {3, "download"}, {}};
const NxOptionList LoadTypeOptions(kLoadType, OptIntegerValues);
constexpr OptionEntry kFileControl[] = {
    {2, "inactive"}, {kStart, "start"}, {kDelete, "delete"}, {kBootFile, "config-as-bootup-fw"}, {}};
const NxOptionList FileControlOptions(kFileControl, OptIntegerValues);
constexpr OptionEntry kDownloadStatus[] = {{1, "other"},         {2, "in-process"}, {3, "invalid-file"},
                                           {4, "violate-limit"}, {5, "complete"},   {}};
const NxOptionList DownloadStatusOptions(kDownloadStatus, OptIntegerValues);

// Index is the table's one key item and is not accessed. Description is read-only. Items 2 to 9
// are writable and are the same items as kSetColumns.
constexpr VarDescriptor kFiles[] = {
    {"1.3.6.1.4.1.32473.12.1.2.1.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.2", "Description", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.3", "Server Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.4", "File Transfer Type", SynInteger, AccReadWrite, &TransferTypeOptions},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.5", "File Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.6", "File Locate ID", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.7", "File Load Type", SynInteger, AccReadWrite, &LoadTypeOptions},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.8", "File Control", SynInteger, AccReadWrite, &FileControlOptions},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.9", "File Increment", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.3.6.1.4.1.32473.12.1.2.1.1.10", "Multiple Image Control ID", SynInteger, AccReadWrite},
    {},
};

// A single value read apart from the table and bound to its own line edit.
constexpr VarDescriptor kTransferStatus[] = {
    {"1.3.6.1.4.1.32473.12.1.1.5", "Transfer Status", SynInteger, AccReadOnly, &DownloadStatusOptions},
    {},
};

// Only the index and description are editor rows. The writable items are added by addField, each
// with a tick box.
constexpr EditorRow kEditor[] = {
    {.Item = ItemIndex, .Label = "Index", .Format = "%i{n1x16}", .Name = "ED_Index"},
    {.Item = ItemDescription, .Label = "Description", .Name = "ED_Description"},
};

// Set here builds its own list from the ticked boxes and does not use this one.
constexpr int kSetColumns[] = {ItemServer,   ItemTransferType, ItemName,      ItemLocateId,
                               ItemLoadType, ItemControl,      ItemIncrement, ItemControlId};

constexpr TableScreenSpec kSpec{.Caption = "Agent Supported Update Files",
                                .Table = kFiles,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .Editor = kEditor,
                                .SetColumns = kSetColumns,
                                .Status = StatusPlace::StatusBar,
                                .Buttons = {.Set = "EditButton"},
                                .Width = 860,
                                .Height = 600};

} // namespace

TfrmAgentSupportedUpdateFiles::TfrmAgentSupportedUpdateFiles(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // Read-only, so the operator cannot retype which slot this is.
    if (auto* description = qobject_cast<QLineEdit*>(Control(ItemDescription)))
        description->setReadOnly(true); // the slot's kind, fixed by the switch
    // A field with a format gets a formatted line edit. A field with nullptr gets a combo bound to
    // the item.
    addField(ItemServer, "Server Address", "chkSeverAddr", "ED_IPAddress", "%s{l16}");
    addField(ItemTransferType, "File Transfer Type", "chkTransType", "CBox_TransferType", nullptr);
    addField(ItemName, "File Name", "chkFileName", "ED_Name", "%s{l128}");
    addField(ItemLocateId, "File Locate ID", "chkLocateID", "ED_LocateID", "%i{n1x16}");
    addField(ItemLoadType, "File Load Type", "chkLoadType", "CBox_LoadType", nullptr);
    addField(ItemControl, "File Control", "chkFileCtrl", "CBox_Control", nullptr);
    addField(ItemIncrement, "File BIncrement", "chkBIncrement", "CBox_FileBIncrement", nullptr);
    addField(ItemControlId, "Multiple Image Control ID", "chkCtrlID", "ED_MultipleImageControlID",
             "%i{n1x2}");

    // The switch's own word on the last transfer, read with the table.
    m_transferStatus = new QLineEdit(this);
    m_transferStatus->setObjectName(QStringLiteral("ED_TransferStatus"));
    m_transferStatus->setReadOnly(true);
    AddEditorWidget("Transfer Status", m_transferStatus);
    // One binding for the single transfer status value. Its read is started by readTransferStatus,
    // not by the table.
    m_statusBinding = NewBinding(kTransferStatus, SVT_SV, 0);
    m_statusBinding->BindFormatted(0, QStringLiteral("%s"), m_transferStatus);
    AttachStatus(*m_statusBinding, false);
    // The status is reread after each table read, so it is as fresh as the slots shown.
    connect(TableBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this,
            [this] { readTransferStatus(); });
    // Descriptions and file names are wider than their captions; the view
    // lays new rows out after this signal, so the widths follow a moment later.
    connect(List()->Model(), &QAbstractItemModel::rowsInserted, this, [this] {
        QTimer::singleShot(0, this, [this] {
            for (int column : {int(ItemDescription), int(ItemName)})
                if (List()->ColumnCount() > column)
                    List()->resizeColumnToContents(column);
        });
    });

    // Starts with no field ticked and every control empty.
    clearFields();
    StartFirstRead();
}

TfrmAgentSupportedUpdateFiles::~TfrmAgentSupportedUpdateFiles() {
    ReleaseBindings(); // the bindings refer to this screen's controls
}

// Builds one row: a check box that decides whether the item is written, and the control the table
// binding fills for that item. The control's object name is what Set later looks up with findChild
// (ED_IPAddress, CBox_Control).
void TfrmAgentSupportedUpdateFiles::addField(int item, const char* label, const char* box,
                                             const char* control, const char* format) {
    auto* cell = new QWidget(this);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    auto* check = new QCheckBox(QString::fromLatin1(label), cell);
    check->setObjectName(QString::fromLatin1(box));
    QWidget* widget = nullptr;
    if (format) {
        auto* edit = new QLineEdit(cell);
        TableBinding->BindFormatted(item, QString::fromLatin1(format), edit);
        widget = edit;
    } else {
        widget = new QComboBox(cell);
        TableBinding->BindControl(item, widget);
    }
    widget->setObjectName(QString::fromLatin1(control));
    row->addWidget(check);
    row->addWidget(widget, 1);
    // m_fields keeps creation order, which is the order in which Set lists the columns.
    m_fields << Field{item, check, widget};
    AddEditorWidget("", cell);
}

// Unticks every box and empties each control. A combo goes to index -1, meaning no choice.
void TfrmAgentSupportedUpdateFiles::clearFields() {
    for (const Field& f : std::as_const(m_fields)) {
        f.box->setChecked(false);
        if (auto* edit = qobject_cast<QLineEdit*>(f.control))
            edit->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(f.control))
            combo->setCurrentIndex(-1);
    }
}

// Skipped while the status binding is busy or already gone (the QPointer is null), so its reads
// never overlap.
void TfrmAgentSupportedUpdateFiles::readTransferStatus() {
    if (m_statusBinding && !Busy(*m_statusBinding))
        Guarded(*m_statusBinding, [this] { m_statusBinding->Refresh(); });
}

void TfrmAgentSupportedUpdateFiles::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    if (QWidget* index = Control(ItemIndex))
        index->setEnabled(!selected); // the slot is fixed by the selection
    // With no selection there is no slot to write, so the fields are emptied.
    if (!selected) {
        clearFields();
        return;
    }
    // A new selection unticks every box, so nothing ticked for another slot is sent.
    for (const Field& f : std::as_const(m_fields))
        f.box->setChecked(false);
    // Only the slot whose description is exactly kConfigFile enables the increment and control ID.
    // For any other slot both box and control are disabled, and Set ignores disabled boxes.
    const bool configFile = List()->Text(row, ItemDescription) == QLatin1String(kConfigFile);
    for (const Field& f : std::as_const(m_fields)) {
        if (f.item != ItemIncrement && f.item != ItemControlId)
            continue;
        f.box->setEnabled(configFile);
        f.control->setEnabled(configFile);
    }
}

void TfrmAgentSupportedUpdateFiles::RefreshBtnClick() {
    TTableScreen::RefreshBtnClick();
    // A manual refresh also empties the fields and unticks the boxes.
    clearFields();
}

void TfrmAgentSupportedUpdateFiles::SetBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    // The address edit is checked on every Set, whether or not its box is ticked.
    if (!CheckFileServerAddress(this, findChild<QLineEdit*>(QStringLiteral("ED_IPAddress"))))
        return;
    // For example, File Name and File Control ticked on another slot give {ItemName, ItemControl}.
    // A ticked box that is disabled adds nothing.
    std::vector<int> columns;
    for (const Field& f : std::as_const(m_fields))
        if (f.box->isChecked() && f.box->isEnabled())
            columns.push_back(f.item);
    if (columns.empty()) {
        Dialogs::Info(this, QStringLiteral("Please check the items to set."));
        return;
    }
    auto* control = findChild<QComboBox*>(QStringLiteral("CBox_Control"));
    const bool controlSent = std::find(columns.begin(), columns.end(), int(ItemControl)) != columns.end();
    // The confirmation applies only when File Control is sent and has a choice. Delete and
    // config-as-bootup-fw ask first, naming the slot by its description, and No cancels the whole
    // Set.
    if (controlSent && control && control->currentIndex() >= 0) {
        const int32_t action = FileControlOptions.Number(control->currentIndex());
        const QString file = List()->Text(List()->SelectedRow(), ItemDescription);
        if (action == kDelete &&
            !Dialogs::Confirm(this, QStringLiteral("Delete the file of the %1 slot?").arg(file)))
            return;
        if (action == kBootFile &&
            !Dialogs::Confirm(this, QStringLiteral("Make the %1 slot's file the boot file?").arg(file)))
            return;
    }
    // After the chain, the list is reread and the fields are emptied whatever the result.
    RunCycle(*TableBinding, [this, &columns] {
        WriteChain(*TableBinding, {columns}, [this](bool ok) {
            RefreshAfterWrite(ok);
            clearFields();
        });
    });
}
