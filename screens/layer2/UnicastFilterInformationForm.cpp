/*
 * Defines the static unicast filter screen on top of the shared static filter behaviour. The
 * descriptor table gives five columns; VID, MAC and receive port form each row's three-part
 * instance. Add writes ports and status. Delete writes status invalid alone through WriteSelected,
 * which then reads the table again.
 */
#include "screens/layer2/UnicastFilterInformationForm.h"

#include "snmp/Syntax.h"
#include "views/Dialogs.h"

#include <QLineEdit>

namespace {

// The instance of every column is the VLAN, the MAC address and the port the
// frame was received on (0: any).
constexpr VarDescriptor kDot1qStaticUnicastEntry[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "Receive Port", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Ports Unicast Allowed To GoTo", SynBitList, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", SynInteger, AccReadWrite, &TStaticFilterForm::StatusOptions},
    {},
};

using C = TStaticFilterForm;
// Key rows are free-text edits; status is a combo over the shared status options, and ports use
// the port-list selector.
constexpr EditorRow kEditor[] = {
    {.Item = C::ColVid, .Label = "VID", .Format = "%i{n1x4094}", .Name = "ED_UnicastVID"},
    {.Item = C::ColAddress, .Label = "MAC  Address", .Format = "%h", .Name = "UnicastAddress"},
    {.Item = C::ColReceivePort,
     .Label = "Receive Port (0: any)",
     .Format = "%i{n0x65535}",
     .Name = "ED_ReceivePort"},
    {.Item = C::ColStatus, .Label = "Status", .Kind = EditorKind::Combo, .Name = "UStatus"},
    {.Item = C::ColPorts,
     .Label = "Allow To Go To Port",
     .Kind = EditorKind::PortList,
     .Name = "GB_AllowToGoTo"},
};

// The two columns a new entry sends, matching the single write in AddBtnClick.
constexpr int kAddColumns[] = {C::ColPorts, C::ColStatus};

constexpr TableScreenSpec kSpec{.Caption = "UnicastFilterInformationForm",
                                .Table = kDot1qStaticUnicastEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 3,
                                .ListName = "LV_dot1qStaticUnicastEntry",
                                .Editor = kEditor,
                                .PortListBits = 32,
                                .StatusItem = C::ColStatus,
                                .AddColumns = kAddColumns,
                                .Width = 760,
                                .Height = 560};

} // namespace

TUnicastFilterInformationForm::TUnicastFilterInformationForm(QWidget* parent, int portCount)
    : TStaticFilterForm(
          parent, portCount, kSpec,
          {.Incomplete = "Please input VID and MAC Address!", .NotPermanent = "Status Should be permanent"}) {
    StartFirstRead();
}

void TUnicastFilterInformationForm::DeleteBtnClick() {
    auto* vid = qobject_cast<QLineEdit*>(Control(ColVid));
    auto* mac = qobject_cast<QLineEdit*>(Control(ColAddress));
    // The key edits are only filled for a selected row, so empty edits mean there is nothing to
    // delete. WriteSelected also returns quietly when no row is selected.
    if (!vid || !mac || vid->text().isEmpty() || mac->text().isEmpty()) {
        Dialogs::Warning(this, QStringLiteral("Please select which entry you want to delete."));
        return;
    }
    // The status alone: invalid removes the entry.
    WriteSelected({ColStatus}, Invalid);
}
