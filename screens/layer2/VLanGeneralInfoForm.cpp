/*
 * Declares a scalar screen over the 802.1Q base group. Four read-only values, the version, maximum
 * VLAN ID, supported and current VLAN counts, are shown as static texts. GVRP status is shown in a
 * combo over the shared enabled and disabled options. Only GVRP is listed for Set, so a write
 * sends that one value. The constructor starts the first read at once.
 */
#include "screens/layer2/VLanGeneralInfoForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"

namespace {

// Each enumerator is the index of its descriptor row in kDot1qBase.
enum BridgeItem { ItemVersion, ItemMaxVlanId, ItemMaxSupported, ItemCurrent, ItemGvrp };

constexpr VarDescriptor kDot1qBase[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.1.4", "Current Num Of VLANs", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ItemVersion,
     .Label = "VLAN Version Number",
     .Kind = EditorKind::StaticText,
     .Name = "VlanVersionNumber"},
    {.Item = ItemMaxVlanId, .Label = "Max VLAN ID", .Kind = EditorKind::StaticText, .Name = "MaxVlanId"},
    {.Item = ItemMaxSupported,
     .Label = "Max Supported VLANs",
     .Kind = EditorKind::StaticText,
     .Name = "MaxSupportedVlans"},
    {.Item = ItemCurrent,
     .Label = "Current Num Of VLANs",
     .Kind = EditorKind::StaticText,
     .Name = "CurrentNumOfVlans"},
    {.Item = ItemGvrp, .Label = "GVRP Status", .Kind = EditorKind::Combo, .Name = "GvrpStatus"},
};

// The one column Set writes; the four counters above are never sent.
constexpr int kSetColumns[] = {ItemGvrp};

constexpr ScalarScreenSpec kSpec{.Caption = "802.1Q Basic Configure",
                                 .Table = kDot1qBase,
                                 .Editor = kEditor,
                                 .SetColumns = kSetColumns,
                                 .Width = 520,
                                 .Height = 300};

} // namespace

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec) {
    // The screen reads its values as soon as it is built, without waiting for a click.
    StartFirstRead();
}
