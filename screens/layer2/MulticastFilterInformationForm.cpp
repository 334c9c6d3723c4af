/*
 * Manages the static multicast filter entries through TStaticFilterForm. The descriptors and
 * editor rows describe a table with three keys (VLAN, group address, receive port), an egress port
 * list and a status. Add writes the egress ports and the status. SetBtnClick writes only the
 * egress ports and passes 0; DeleteBtnClick writes the ports and the status and passes Invalid.
 * Selecting a row also locks the status combo, after the base class has handled the selection.
 */
#include "screens/layer2/MulticastFilterInformationForm.h"

#include "snmp/Syntax.h"

namespace {

// The instance of every column is the VLAN, the group address and the port
// the frame was received on (0: any).
constexpr VarDescriptor kDot1qStaticMulticastEntry[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "MAC Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Egress Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", SynInteger, AccReadWrite, &TStaticFilterForm::StatusOptions},
    {},
};

using C = TStaticFilterForm;
// The formats bound the keys: the VID runs from 1 to 4094, and the receive port from 0 to 65535,
// where 0 stands for any port.
constexpr EditorRow kEditor[] = {
    {.Item = C::ColVid, .Label = "VID", .Format = "%i{n1x4094}", .Name = "ED_MulticastVID"},
    {.Item = C::ColAddress, .Label = "MAC Address", .Format = "%h", .Name = "ED_MACAddress"},
    {.Item = C::ColReceivePort,
     .Label = "Receive Port (0: any)",
     .Format = "%i{n0x65535}",
     .Name = "ED_ReceivePort"},
    {.Item = C::ColStatus, .Label = "Status", .Kind = EditorKind::Combo, .Name = "Status"},
    {.Item = C::ColPorts, .Label = "Egress Ports", .Kind = EditorKind::PortList, .Name = "TabSheetEgress"},
};

constexpr int kAddColumns[] = {C::ColPorts, C::ColStatus};
constexpr int kSetColumns[] = {C::ColPorts};

constexpr TableScreenSpec kSpec{.Caption = "Multicast Filter InformationForm",
                                .Table = kDot1qStaticMulticastEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 3,
                                .ListName = "LV_dot1qStaticMulticastEntry",
                                .Editor = kEditor,
                                .PortListBits = 32,
                                .StatusItem = C::ColStatus,
                                .AddColumns = kAddColumns,
                                .SetColumns = kSetColumns,
                                .Buttons = {.Delete = "btnDelete"},
                                .Width = 760,
                                .Height = 560};

} // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(QWidget* parent, int portCount)
    : TStaticFilterForm(parent, portCount, kSpec,
                        {.Incomplete = "Please input VID and MAC Address!",
                         .NotPermanent = "Status should be set to permanent"}) {
    StartFirstRead();
}

void TMulticastFilterInformationForm::SetBtnClick() {
    // Only the egress ports go out. The 0 sits where Delete passes Invalid.
    WriteSelected({ColPorts}, 0);
}

void TMulticastFilterInformationForm::DeleteBtnClick() {
    WriteSelected({ColPorts, ColStatus}, Invalid);
}

// The base class handles the selection first. The status control is then enabled only while no row
// is selected, so an existing entry's status changes only through Delete.
void TMulticastFilterInformationForm::RowSelected(int row, bool selected) {
    TStaticFilterForm::RowSelected(row, selected);
    if (QWidget* status = Control(ColStatus))
        status->setEnabled(!selected);
}
