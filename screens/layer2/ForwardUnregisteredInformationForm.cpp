/*
 * Sets up the per-VLAN forward-unregistered screen: a VLAN key and three port-list columns, each
 * edited as a 32-bit port list. Set sends the static and forbidden lists, and the forwarded list
 * is only read. The constructor applies ShowPortsOnly to the read-only list's selector, refits the
 * columns after each read and starts the first read.
 */
#include "screens/layer2/ForwardUnregisteredInformationForm.h"

#include "screens/layer2/Layer2Looks.h"
#include "snmp/Syntax.h"

namespace {

// Each enumerator is the index of its row in kDot1qForwardUnregisteredEntry.
enum ForwardUnregisteredColumn { ColVlan, ColAll, ColStatic, ColForbidden };

// The instance of every column is the VLAN.
constexpr VarDescriptor kDot1qForwardUnregisteredEntry[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SynGauge, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.2.5.1.1", "Unregistered Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.2.5.1.2", "Unregistered Static Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.2.5.1.3", "Unregistered Forbidden Ports", SynBitList, AccReadWrite},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColAll, .Label = "Unregistered Ports", .Kind = EditorKind::PortList, .Name = "TabSheetAll"},
    {.Item = ColStatic,
     .Label = "Unregistered Static Ports",
     .Kind = EditorKind::PortList,
     .Name = "TabSheetStatic"},
    {.Item = ColForbidden,
     .Label = "Unregistered Forbidden Ports",
     .Kind = EditorKind::PortList,
     .Name = "TabSheetForbidden"},
};

// ColAll is read-only on the switch, so it is left out of the set.
constexpr int kSetColumns[] = {ColStatic, ColForbidden};

constexpr TableScreenSpec kSpec{.Caption = "Forward Unregistered Information",
                                .Table = kDot1qForwardUnregisteredEntry,
                                .Kind = MVT_FMV,
                                .KeyCount = 1,
                                .ListName = "LV_dot1qForwardUnregisteredEntry",
                                .Editor = kEditor,
                                .PortListBits = 32,
                                .SetColumns = kSetColumns,
                                .Width = 680,
                                .Height = 540};

} // namespace

TForwardUnregisteredInformationForm::TForwardUnregisteredInformationForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // The selector of the read-only forwarded list gets ShowPortsOnly, since that list is never
    // written.
    ShowPortsOnly(PortSelector(ColAll));
    FitColumnsAfterEachRead(this);
    StartFirstRead();
}
