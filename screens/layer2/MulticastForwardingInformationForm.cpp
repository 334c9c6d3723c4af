/*
 * Shows each VLAN's forward-all port lists in a table screen with three port-list editors. The All
 * Ports list is read-only on the switch and is only displayed. The static and forbidden lists are
 * the Set columns and are written together. The constructor makes the all-ports selector
 * display-only, fits the columns after every read and starts the first read.
 */
#include "screens/layer2/MulticastForwardingInformationForm.h"

#include "screens/layer2/Layer2Looks.h"
#include "snmp/Syntax.h"

namespace {

// The column numbers are the descriptors' positions in kDot1qForwardAllEntry. The editor rows and
// kSetColumns use them as items.
enum ForwardAllColumn { ColVlan, ColAll, ColStatic, ColForbidden };

// The instance of every column is the VLAN.
constexpr VarDescriptor kDot1qForwardAllEntry[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SynGauge, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.2.4.1.1", "All Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.2.4.1.2", "Static Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.2.4.1.3", "Forbidden Ports", SynBitList, AccReadWrite},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColAll, .Label = "All Forwarded Ports", .Kind = EditorKind::PortList, .Name = "TabSheetAll"},
    {.Item = ColStatic, .Label = "All Static Ports", .Kind = EditorKind::PortList, .Name = "TabSheetStatic"},
    {.Item = ColForbidden,
     .Label = "All Forbidden Ports",
     .Kind = EditorKind::PortList,
     .Name = "TabSheetForbidden"},
};

constexpr int kSetColumns[] = {ColStatic, ColForbidden};

constexpr TableScreenSpec kSpec{.Caption = "MulticastForwardingInformationForm",
                                .Table = kDot1qForwardAllEntry,
                                .Kind = MVT_FMV,
                                .KeyCount = 1,
                                .ListName = "LV_dot1qForwardAllEntry",
                                .Editor = kEditor,
                                .PortListBits = 32,
                                .SetColumns = kSetColumns,
                                .Width = 680,
                                .Height = 540};

} // namespace

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // The All Ports variable is read-only, so its selector shows the ports without taking input.
    ShowPortsOnly(PortSelector(ColAll));
    FitColumnsAfterEachRead(this);
    StartFirstRead();
}
