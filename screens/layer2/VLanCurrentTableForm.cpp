/*
 * Declares a read-only view of the VLANs in force, plus a separate scalar counter of deleted
 * VLANs. Two bindings run side by side: the table screen's own binding for the table, and
 * DeletesBinding for the single counter, bound to a label in the editor. Refresh reads both and
 * then empties the VLAN index label, which the editor's own clearing leaves alone. Losing the
 * selection empties it too.
 */
#include "screens/layer2/VLanCurrentTableForm.h"

#include "screens/layer2/Layer2Looks.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <QLabel>

namespace {

// Each enumerator is the index of its descriptor row; for example, ColEgress = 3 is "Current
// Egress Ports".
enum CurrentColumn { ColTimeMark, ColVlan, ColFdbId, ColEgress, ColUntagged, ColStatus, ColCreated };

constexpr OptionEntry kVlanStatusTexts[] = {{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {}};
const NxOptionList VlanStatusOptions(kVlanStatusTexts, OptIntegerValues);

// The instance of every column is the time mark and the VLAN.
constexpr VarDescriptor kDot1qVlanCurrentEntry[] = {
    {" ", "VLAN Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "VLAN Index", SynGauge, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "Current Egress Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "Current Untagged Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN Status", SynInteger, AccReadOnly, &VlanStatusOptions},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", SynTimeTicks, AccReadOnly},
    {},
};

constexpr VarDescriptor kVlanNumDeletes[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Num Deletes", SynCounter, AccReadOnly},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColVlan, .Label = "VLAN Index", .Kind = EditorKind::StaticText, .Name = "StaticText1"},
    {.Item = ColEgress, .Label = "Egress Port", .Kind = EditorKind::PortList, .Name = "TabSheetEgress"},
    {.Item = ColUntagged, .Label = "Untagged Port", .Kind = EditorKind::PortList, .Name = "TabSheetUntagged"},
};

constexpr TableScreenSpec kSpec{.Caption = "VLAN Current Table",
                                .Table = kDot1qVlanCurrentEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 2,
                                .ListName = "LV_dot1qVlanCurrentEntry",
                                .Editor = kEditor,
                                .PortListBits = 32};

} // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    ShowPortsOnly(PortSelector(ColEgress));
    ShowPortsOnly(PortSelector(ColUntagged));
    VlanNumDeletes = new QLabel(this);
    VlanNumDeletes->setObjectName(QStringLiteral("VlanNumDeletes"));
    AddEditorWidget("VLAN Num Deletes", VlanNumDeletes);
    FitColumnsAfterEachRead(this);
    StartFirstRead();

    // The counter binding is created after the table's first read has started, so the two reads
    // are issued in that order.
    DeletesBinding = NewBinding(kVlanNumDeletes, SVT_SV, 0);
    AttachStatus(*DeletesBinding, false);
    Guarded(*DeletesBinding, [this] { DeletesBinding->BindStaticText(0, VlanNumDeletes); });
    readDeletes();
}

void TVLanCurrentTableForm::readDeletes() {
    if (!DeletesBinding)
        return;
    // The counter request is marked active before each read. A refresh is started only when the
    // binding is not already busy, so a read in progress is not started twice.
    DeletesBinding->Request.Active = true;
    if (!Busy(*DeletesBinding))
        Guarded(*DeletesBinding, [this] { DeletesBinding->Refresh(); });
}

void TVLanCurrentTableForm::RefreshBtnClick() {
    // A click does nothing until DataComplete is set.
    if (!DataComplete)
        return;
    readDeletes();
    TTableScreen::RefreshBtnClick();
    // Runs after the table refresh so the index label is empty once the new read begins.
    clearVlanIndex();
}

void TVLanCurrentTableForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    if (!selected)
        clearVlanIndex();
}

// The editor's clearing leaves labels alone.
void TVLanCurrentTableForm::clearVlanIndex() {
    if (auto* index = qobject_cast<QLabel*>(Control(ColVlan)))
        index->clear();
}
