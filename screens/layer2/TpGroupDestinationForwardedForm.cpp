/*
 * Declares a read-only view of the bridge's learned group addresses. The descriptor table gives
 * four columns, the first two forming each row's instance. The editor shows only the egress and
 * GMRP-learned port lists of the selected row. The constructor sets up both port selectors and
 * column fitting, then starts the first table read.
 */
#include "screens/layer2/TpGroupDestinationForwardedForm.h"

#include "screens/layer2/Layer2Looks.h"
#include "snmp/Syntax.h"

namespace {

// Each enumerator is the index of its descriptor row below, which is how the editor rows name
// their column.
enum GroupColumn { ColVlan, ColAddress, ColEgress, ColLearnt };

// The instance of every column is the VLAN and the group address.
constexpr VarDescriptor kDot1qTpGroupEntry[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SynGauge, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", SynBitList, AccReadOnly},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColEgress, .Label = "Egress Ports", .Kind = EditorKind::PortList, .Name = "TabSheetEgress"},
    {.Item = ColLearnt, .Label = "GMRP Learn Port", .Kind = EditorKind::PortList, .Name = "TabSheetLearnt"},
};

// KeyCount 2 makes the first two columns, VLAN and group address, the instance parts of each row.
constexpr TableScreenSpec kSpec{.Caption = "Tp Group Destination Forwarded",
                                .Table = kDot1qTpGroupEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 2,
                                .ListName = "LV_dot1qTpGroupEntry",
                                .Editor = kEditor,
                                .PortListBits = 32,
                                .Width = 680,
                                .Height = 520};

} // namespace

TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    ShowPortsOnly(PortSelector(ColEgress));
    ShowPortsOnly(PortSelector(ColLearnt));
    FitColumnsAfterEachRead(this);
    StartFirstRead();
}
