/*
 * One screen class serves two LLDP port tables, and the Table value picks the kTables entry that
 * supplies the spec, the TLV item, the bit names, the admin item and the dialog's names. The
 * constructor adds a visible TLVsEdit that holds names, and a click on it opens the TLV dialog.
 * Selecting a row copies the list's TLV names into that edit, and the admin combo locks or unlocks
 * it. Edit turns the names into hex in the hidden bits control, then writes the chosen columns in
 * one cycle and refreshes. The TLV column is left out of the write when the edit is locked or
 * holds a placeholder.
 */
#include "screens/layer2/LLDPPortConfigForm.h"

#include "screens/layer2/LLDPNames.h"
#include "screens/layer2/Layer2Looks.h"
#include "screens/layer2/LLDPTlvDialog.h"
#include "snmp/CommonOptions.h"
#include "snmp/ConstraintFormat.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

// Items of the rows; the instance of every column is the port number.
enum BasicItem { ColPort, ColAdmin, ColNotify, ColTlvs };
// The Dot3 table has only the port key and the TLVs, so its TLV item is 1, while the basic table's
// is 3.
enum Dot3Item { Dot3Port, Dot3Tlvs };

// The first entry is the port number key, which is not accessible and is taken from the instance.
// An empty entry closes the list.
constexpr VarDescriptor kLldpPortConfigEntry[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.1.6.1.2", "Administration Status", SynInteger, AccReadWrite, &LldpAdminStatusOptions},
    {"1.0.8802.1.1.2.1.1.6.1.3", "Notification Enable", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.1.6.1.4", "TLVs TX Enable", SynOctetString, AccReadWrite},
    {},
};
constexpr VarDescriptor kLldpXdot3PortConfigEntry[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", "TLVs TX Enable", SynOctetString, AccReadWrite},
    {},
};

// The TLV bits travel through a hidden edit: the operator sees and types
// names in TLVsEdit, and Edit turns them into the bits this edit sends.
constexpr EditorRow kBasicEditor[] = {
    {.Item = ColPort, .Label = "Port Number", .Kind = EditorKind::StaticText, .Name = "PortText"},
    {.Item = ColAdmin,
     .Label = "Administration Status",
     .Kind = EditorKind::Combo,
     .Name = "AdminStateComboBox"},
    {.Item = ColNotify,
     .Label = "Notification Enable",
     .Kind = EditorKind::Combo,
     .Name = "NotificationComboBox"},
    {.Item = ColTlvs, .Label = "TLVs TX Enable", .Name = "TLVsBits", .Hidden = true},
};
constexpr EditorRow kDot3Editor[] = {
    {.Item = Dot3Port, .Label = "Port Number", .Kind = EditorKind::StaticText, .Name = "PortText"},
    {.Item = Dot3Tlvs, .Label = "TLVs TX Enable", .Name = "TLVsBits", .Hidden = true},
};

// These are the items Edit writes; the port key is never among them. For Dot3 the only item is the
// TLVs, so dropping them leaves the write with no columns.
constexpr int kBasicSet[] = {ColAdmin, ColNotify, ColTlvs};
constexpr int kDot3Set[] = {Dot3Tlvs};

// What the two tables make of the one screen.
struct PortConfigTable {
    TableScreenSpec Screen;
    // The item of the hidden bits column. It is used both to find the list column for rowTlvNames
    // and to find the control that SetBtnClick fills.
    int TlvItem;
    BitNameList Names;
    int AdminItem; // -1: no administration status
    // Object name and caption prefix handed to the TLV dialog.
    const char* DialogName;
    const char* DialogCaption;
};

// Both tables share one shape: one key column, a status bar and Refresh and Edit buttons. They
// differ only in caption, descriptors, editor rows, written columns and width.
constexpr TableScreenSpec Spec(const char* caption, const VarDescriptor* table, EditorRows editor,
                               Columns set, int width) {
    return {
        .Caption = caption,
        .Table = table,
        .Kind = MVT_UMV,
        .KeyCount = 1,
        .ListName = "ListView1",
        .CountName = "StaticText1",
        .Editor = editor,
        .SetColumns = set,
        .Status = StatusPlace::StatusBar,
        .Buttons = {.Refresh = "RefreshButton", .Set = "EditButton", .Stop = nullptr, .SetCaption = "Edit"},
        .Width = width,
        .Height = 560};
}

// Indexed by int(Table), so the entries must keep the enum's order: Basic first, then Dot3.
const PortConfigTable kTables[] = {
    {Spec("Port Configuration Table", kLldpPortConfigEntry, kBasicEditor, kBasicSet, 960), ColTlvs,
     kLldpTlvNames, ColAdmin, "TLLDPPortConfigurationForm", "Port Configuration Table Setting: "},
    {Spec("LLDP Dot3 Port Configuration Table", kLldpXdot3PortConfigEntry, kDot3Editor, kDot3Set, 720),
     Dot3Tlvs, kLldpDot3TlvNames, -1, "TLLDPDot3PortConfigurationForm",
     "LLDP Dot3 Port Configuration Table Setting: "},
};

} // namespace

// StartFirstRead comes last, so the name display, the column fitting and the admin hook are all in
// place before the first read ends.
TLLDPPortConfigScreen::TLLDPPortConfigScreen(QWidget* parent, int portCount, Table table)
    : TTableScreen(parent, portCount, kTables[int(table)].Screen), m_table(table) {
    const PortConfigTable& t = kTables[int(m_table)];
    TLVsEdit = new QLineEdit(this);
    TLVsEdit->setObjectName(QStringLiteral("TLVsEdit"));
    TLVsEdit->setMaxLength(256);
    TLVsEdit->setMinimumWidth(440); // all four names fit
    // The filter lets a mouse press on the edit open the TLV dialog; see eventFilter.
    TLVsEdit->installEventFilter(this);
    AddEditorWidget("TLVs TX Enable", TLVsEdit);
    m_dialog = new TLLDPTlvDialog(this, t.Names, t.DialogName, t.DialogCaption);
    // The list's TLV column shows names in place of the hex the switch returns.
    ShowBitNamesInList(*TableBinding, t.TlvItem, t.Names);
    FitColumnsAfterEachRead(this); // the names are wider than their hex
    // Only the basic table has an admin combo. For Dot3 the cast yields none and no connection is
    // made.
    if (auto* admin = qobject_cast<QComboBox*>(Control(t.AdminItem)))
        connect(admin, &QComboBox::currentIndexChanged, this,
                &TLLDPPortConfigScreen::AdminStateComboBoxChange);
    StartFirstRead();
}

// The position of TlvItem within ColumnItems is the list column to read. The result is empty when
// there is no binding, no selected row, or the item is not among the columns.
QString TLLDPPortConfigScreen::rowTlvNames() const {
    const int row = List()->SelectedRow();
    if (!TableBinding || row < 0)
        return {};
    const std::vector<int> items = TableBinding->ColumnItems();
    const auto at = std::find(items.begin(), items.end(), kTables[int(m_table)].TlvItem);
    return at == items.end() ? QString() : List()->Text(row, int(at - items.begin()));
}

// The index is bounds-checked before it is mapped to an option number. Having no combo (Dot3) or
// no selection (-1) counts as not rxOnly.
bool TLLDPPortConfigScreen::rxOnlyChosen() const {
    auto* admin = qobject_cast<QComboBox*>(Control(kTables[int(m_table)].AdminItem));
    const int index = admin ? admin->currentIndex() : -1;
    return index >= 0 && index < LldpAdminStatusOptions.Count() &&
           LldpAdminStatusOptions.Number(index) == LldpAdminStatus::RxOnly;
}

// Entering rxOnly empties and locks the edit. The row's names are restored only when the edit was
// locked, so names typed while moving between other modes stay.
void TLLDPPortConfigScreen::AdminStateComboBoxChange(int) {
    if (rxOnlyChosen()) {
        TLVsEdit->clear();
        TLVsEdit->setEnabled(false);
        return;
    }
    // Leaving rxOnly: the port's own selection comes back, never "none".
    if (!TLVsEdit->isEnabled() && List()->SelectedRow() >= 0)
        TLVsEdit->setText(rowTlvNames());
    TLVsEdit->setEnabled(true);
}

// After the base handles the selection, the edit takes the row's names, and its lock follows the
// admin combo as it then stands.
void TLLDPPortConfigScreen::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    if (!selected)
        return;
    TLVsEdit->setText(rowTlvNames());
    TLVsEdit->setEnabled(!rxOnlyChosen());
}

// Unlocks the edit so the next row does not inherit an rxOnly lock.
void TLLDPPortConfigScreen::ClearEditor() {
    TTableScreen::ClearEditor();
    TLVsEdit->clear();
    TLVsEdit->setEnabled(true);
}

bool TLLDPPortConfigScreen::eventFilter(QObject* watched, QEvent* event) {
    // A locked edit opens no dialog, so the dialog cannot refill it under rxOnly. The event still
    // goes on to the base and is not consumed.
    if (watched == TLVsEdit && event->type() == QEvent::MouseButtonPress && TLVsEdit->isEnabled())
        TLVsEditClick();
    return TTableScreen::eventFilter(watched, event);
}

void TLLDPPortConfigScreen::TLVsEditClick() {
    // The dialog's caption ends in the device address, or in nothing when there is no binding.
    m_dialog->Open(TLVsEdit, TableBinding ? TableBinding->Request.Device.address : QString());
}

void TLLDPPortConfigScreen::SetBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    const PortConfigTable& t = kTables[int(m_table)];
    // The write sends bits, not names, so the hidden control gets the hex of the typed names just
    // before the write.
    if (auto* bits = qobject_cast<QLineEdit*>(Control(t.TlvItem)))
        bits->setText(BitNamesToHex(TLVsEdit->text(), t.Names));
    // A port that only receives keeps the TLVs it had, and so does one whose
    // TLVs were never read: "(NOTDONE)" holds no names and would send none.
    const bool sendTlvs = TLVsEdit->isEnabled() && !IsConstraintPlaceholder(TLVsEdit->text());
    // For example, basic with rxOnly chosen gives {ColAdmin, ColNotify}, and basic with names
    // gives all three items.
    std::vector<int> columns;
    for (int column : t.Screen.SetColumns)
        if (column != t.TlvItem || sendTlvs)
            columns.push_back(column);
    // After the write ends, RefreshAfterWrite reads the table again with its outcome.
    RunCycle(*TableBinding, [this, &columns] {
        WriteChain(*TableBinding, {columns}, [this](bool ok) { RefreshAfterWrite(ok); });
    });
}
