#include "screens/layer2/TrafficSegmentationForm.h"

#include "snmp/Syntax.h"

#include <QLineEdit>

namespace {

enum SegmentItem { ItemPort, ItemForwardPorts };

// One row per port: the port number is read-only and the forward-port list is writable.
constexpr VarDescriptor kSegTrafficEntry[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.14.1.1.1", "Traffic Port", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.14.1.1.2", "Traffic Forward Ports", SynBitList, AccReadWrite},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ItemPort,
     .Label = "Traffic Port",
     .Kind = EditorKind::StaticText,
     .Name = "ST_Port",
     .Hidden = true},
    {.Item = ItemForwardPorts, .Label = "Forward Ports", .Kind = EditorKind::PortList, .Name = "Panel4"},
};

// Set writes only the forward-port list; the port column is never sent.
constexpr int kSetColumns[] = {ItemForwardPorts};

constexpr TableScreenSpec kSpec{.Caption = "Traffic Segmentation Form",
                                .Table = kSegTrafficEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "LV_TrafficForward",
                                .CountName = "StaticText1",
                                .Editor = kEditor,
                                .PortListBits = 32,
                                .SetColumns = kSetColumns,
                                .Status = StatusPlace::StatusBar,
                                .Buttons = {.Refresh = "BT_Get", .Set = "BT_Set", .Stop = "StopBtn"},
                                .Width = 700,
                                .Height = 560};

// A read-only line edit named for lookup, used to show a value rather than take input.
QLineEdit* shownEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    return edit;
}

} // namespace

TTrafficSegmentationForm::TTrafficSegmentationForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // The port is shown through this edit; the table's own port row is hidden in the editor spec.
    Combo_Port = shownEdit(this, "Combo_Port");
    AddEditorWidget("Port : ", Combo_Port);
    // One unit: its number is kept with the port but not shown.
    Combo_Unit = shownEdit(this, "Combo_Unit");
    Combo_Unit->hide();
    StartFirstRead();
}

// Example: port 33 gives unit 2, port 1. Port 32 gives unit 1, port 32, not unit 2, port 0. Port 0
// gives unit 0, port 0.
TTrafficSegmentationForm::UnitPort TTrafficSegmentationForm::UnitPortOf(int port) {
    const int unit = port / 32;
    const int rest = port % 32;
    if (rest != 0)
        return {unit + 1, rest};
    if (port == 0)
        return {0, 0};
    return {unit, 32};
}

void TTrafficSegmentationForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    if (!selected || !TableBinding)
        return;
    bool ok = false;
    // The raw port number is the value the binding holds for the selected row's port column.
    const int port = TableBinding->Request.VarList.Item(ItemPort).Value.toInt(&ok);
    // A non-numeric port clears both edits rather than showing stale numbers.
    if (!ok) {
        Combo_Port->clear();
        Combo_Unit->clear();
        return;
    }
    const UnitPort at = UnitPortOf(port);
    Combo_Port->setText(QString::number(at.Port));
    Combo_Unit->setText(QString::number(at.Unit));
}

void TTrafficSegmentationForm::ClearEditor() {
    TTableScreen::ClearEditor();
    // Either edit may still be null here, so each is cleared only once it exists.
    if (Combo_Port)
        Combo_Port->clear();
    if (Combo_Unit)
        Combo_Unit->clear();
}
