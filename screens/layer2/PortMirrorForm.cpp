/*
 * Edits the switch's single port mirror as four scalars in a scalar screen, all written together
 * by Set Member. A second binding reads the trunk table into a hidden list, so that SetBtnClick
 * can refuse a target port in an enabled trunk group. The two RefreshEnded handlers share
 * DataComplete. The mirror's end clears it while the trunk read is still busy, and the trunk's end
 * sets it once the mirror read and any chain are idle. Refresh and Set both require every binding
 * to be ready first.
 */
#include "screens/layer2/PortMirrorForm.h"

#include "screens/layer2/PortTrunkTable.h"
#include "screens/layer2/StackingPortUitForm.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

enum MirrorItem { ItemTarget, ItemIngress, ItemEgress, ItemState };

constexpr OptionEntry kStateTexts[] = {{2, "disabled"}, {3, "enabled"}, {}};
const NxOptionList StateOptions(kStateTexts, OptIntegerValues);

constexpr VarDescriptor kMirror[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.10.1", "Logic Target Port", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.10.2", "Port Source Ingress", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.10.3", "Port Source Egress", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.10.4", "Port State", SynInteger, AccReadWrite, &StateOptions},
    {},
};

// The editor order differs from the descriptor order. kSetColumns still lists all four, so Set
// always sends the whole mirror.
constexpr EditorRow kEditor[] = {
    {.Item = ItemTarget, .Label = "Target Port", .Format = "%i", .Name = "PortEdit"},
    {.Item = ItemState, .Label = "Mirroring Status", .Kind = EditorKind::Combo, .Name = "State_Combox"},
    {.Item = ItemIngress, .Label = "Ingress Port", .Kind = EditorKind::PortList, .Name = "IngressPortGB"},
    {.Item = ItemEgress, .Label = "Egress Port", .Kind = EditorKind::PortList, .Name = "EgressPortGB"},
};

constexpr int kSetColumns[] = {ItemTarget, ItemIngress, ItemEgress, ItemState};

// The source lists are 8 octets: check box i stands for bit i.
constexpr ScalarScreenSpec kSpec{.Caption = "Port Mirror Table",
                                 .Table = kMirror,
                                 .Editor = kEditor,
                                 .PortListBits = 64,
                                 .SetColumns = kSetColumns,
                                 .SetCaption = "Set Member",
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 600,
                                 .Height = 420};

} // namespace

TPortMirrorForm::TPortMirrorForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec), m_portCount(portCount) {
    StartFirstRead();

    LV_PortTrunk = new NxListView(this);
    LV_PortTrunk->setObjectName(QStringLiteral("LV_PortTrunk"));
    LV_PortTrunk->hide();
    TrunkBinding = NewBinding(PortTrunk::kTable, MVT_UMV, 1);
    AttachStatus(*TrunkBinding, false);
    Guarded(*TrunkBinding, [this] { TrunkBinding->AttachListView(LV_PortTrunk, false); });
    // The target is checked against the trunks: the screen is ready once
    // both reads have ended, whichever ends last.
    connect(Binding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] {
        // Worked example: the mirror read ends while the trunks are still being read, so
        // DataComplete goes false until the trunk handler below sets it.
        if (TrunkBinding && Busy(*TrunkBinding))
            DataComplete = false;
    });
    connect(TrunkBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] {
        // If the trunk read ends first, the mirror binding is still busy, and this handler leaves
        // DataComplete alone.
        if (Binding && !Busy(*Binding) && !ChainRunning())
            DataComplete = true;
    });
    readTrunks();
}

void TPortMirrorForm::readTrunks() {
    if (!TrunkBinding)
        return;
    // Active is set before the busy check, so a read that is already running keeps the binding
    // active without a second refresh.
    TrunkBinding->Request.Active = true;
    if (!Busy(*TrunkBinding))
        Guarded(*TrunkBinding, [this] { TrunkBinding->Refresh(); });
}

void TPortMirrorForm::RefreshBtnClick() {
    if (!CheckAllReady(Binding))
        return;
    readTrunks();
    TScalarScreen::RefreshBtnClick();
}

void TPortMirrorForm::SetBtnClick() {
    if (!CheckAllReady(Binding))
        return;
    auto* port = qobject_cast<QLineEdit*>(Control(ItemTarget));
    bool number = false;
    // Worked example: with 12 ports, "12" passes, while "0", "13" and "x" are refused.
    const int target = port->text().toInt(&number);
    if (!Require(number && target > 0 && target <= m_portCount, port,
                 QStringLiteral("Set valid target port")))
        return;
    // Only enabled groups block the target. A member of a disabled group may be the target.
    for (const PortTrunk::Group& group : PortTrunk::ListedGroups(*TrunkBinding))
        if (!Require(!group.Enabled || !PortTrunk::HasPort(group.Members, target), port,
                     QStringLiteral("Target port can not be Trunk port!")))
            return;
    for (int item : {ItemIngress, ItemEgress}) {
        auto* selector = qobject_cast<TStackingPortUitForm*>(Control(item));
        // Check box target−1 stands for the target port. value() gives null when the list is
        // shorter, so such a port does not count as a source.
        const bool source = selector && selector->PortCheckBoxes.value(target - 1) &&
                            selector->PortCheckBoxes[target - 1]->isChecked();
        if (!Require(!source, port, QStringLiteral("Target port can not be member port!")))
            return;
    }
    TScalarScreen::SetBtnClick();
}
