/*
 * Declares the equipment capacity and the topology, shows them in an editor whose controls are
 * locked, and reads them once. The topology integer is shown through the option list as a label.
 */
#include "screens/system/EquipmentBasicInfoForm.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Item numbers are positions in kEquipment and kEditor: ItemCapacity is 0 and ItemTopology is 1.
enum EquipmentItem { ItemCapacity, ItemTopology };

constexpr OptionEntry kTopology[] = {{1, "stand-alone"}, {2, "duplex-chain"}, {3, "duplex-ring"},
                                     {4, "star"},        {5, "unstable"},     {}};
const NxOptionList TopologyOptions(kTopology, OptIntegerValues);

constexpr VarDescriptor kEquipment[] = {
    {"1.3.6.1.4.1.32473.12.11.1.1", "Equipment Capacity", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.5", "Topology", SynInteger, AccReadOnly, &TopologyOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ItemCapacity, .Label = "Equipment Capacity", .Name = "edtCapacity"},
    {.Item = ItemTopology, .Label = "Topology", .Kind = EditorKind::Combo, .Name = "cbxTopology"},
};

constexpr ScalarScreenSpec kSpec{.Caption = "Equiment Basic Information",
                                 .Table = kEquipment,
                                 .Editor = kEditor,
                                 .Status = StatusPlace::Memo,
                                 .Width = 620,
                                 .Height = 260};

} // namespace

TEquipmentBasicInfoForm::TEquipmentBasicInfoForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec) {
    // Nothing here can be changed on the switch.
    if (auto* capacity = qobject_cast<QLineEdit*>(Control(ItemCapacity)))
        capacity->setReadOnly(true);
    if (QWidget* topology = Control(ItemTopology))
        topology->setEnabled(false);
    StartFirstRead();
}
