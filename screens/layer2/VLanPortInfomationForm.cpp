/*
 * Lists each port's 802.1Q settings and writes the four writable ones of the selected port.
 * Refresh and Set both pass through ready(), which lets them run only when the last read is
 * complete and the binding is idle. Set remembers the port number of the selected row before
 * writing. When the binding signals RefreshEnded after the read that follows, selectRemembered
 * finds the row with that port and selects it again.
 */
#include "screens/layer2/VLanPortInfomationForm.h"

#include "screens/layer2/Layer2Looks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <utility>

namespace {

// The order matches kDot1qPortVlanEntry, so each enumerator is the index of its descriptor;
// ColPort is the key column, filled from the instance.
enum PortVlanColumn { ColPort, ColPvid, ColFrameTypes, ColIngress, ColGvrp, ColFailed, ColLastOrigin };

constexpr OptionEntry kFrameTypeTexts[] = {{1, "admitAll"}, {2, "admitOnlyVLANTagged"}, {}};
const NxOptionList FrameTypeOptions(kFrameTypeTexts, OptIntegerValues);

// The instance of every column is the port number.
constexpr VarDescriptor kDot1qPortVlanEntry[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", SynGauge, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", SynInteger, AccReadWrite, &FrameTypeOptions},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP Status", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", SynMacAddress, AccReadOnly},
    {},
};

// Only the four writable columns get editors; the failed-registration counter and the last PDU
// origin appear only in the list.
constexpr EditorRow kEditor[] = {
    {.Item = ColPvid, .Label = "Port VLAN ID", .Format = "%i{}", .Name = "PortVLanID"},
    {.Item = ColFrameTypes,
     .Label = "Acceptable Frame Types",
     .Kind = EditorKind::Combo,
     .Name = "AcceptableFrameTypes"},
    {.Item = ColIngress, .Label = "Ingress Filtering", .Kind = EditorKind::Combo, .Name = "IngressFiltering"},
    {.Item = ColGvrp, .Label = "GVRP Status", .Kind = EditorKind::Combo, .Name = "GvrpStatus"},
};

constexpr int kSetColumns[] = {ColPvid, ColFrameTypes, ColIngress, ColGvrp};

constexpr TableScreenSpec kSpec{.Caption = "VLAN Port Information Form",
                                .Table = kDot1qPortVlanEntry,
                                .Kind = MVT_FMV,
                                .KeyCount = 1,
                                .ListName = "LV_dot1qPortVlanEntry",
                                .Editor = kEditor,
                                .SetColumns = kSetColumns,
                                .Width = 760,
                                .Height = 560};

} // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // Connected before the first read starts. That read ends with m_reselect empty, so
    // selectRemembered returns at once.
    connect(TableBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this,
            &TVLanPortInfomationForm::selectRemembered);
    FitColumnsAfterEachRead(this);
    StartFirstRead();
}

bool TVLanPortInfomationForm::ready() {
    if (!TableBinding)
        return false;
    if (DataComplete && Idle())
        return true;
    Dialogs::Info(this, QString::fromLatin1(kRefreshNotCompleteText));
    return false;
}

void TVLanPortInfomationForm::RefreshBtnClick() {
    if (ready())
        TTableScreen::RefreshBtnClick();
}

void TVLanPortInfomationForm::SetBtnClick() {
    if (!ready() || List()->SelectedRow() < 0)
        return;
    // The port text is kept rather than the row index, because the row is looked up again by its
    // key once the table has been read back.
    m_reselect = List()->Text(List()->SelectedRow(), ColPort);
    TTableScreen::SetBtnClick();
}

void TVLanPortInfomationForm::selectRemembered() {
    // exchange empties m_reselect as it is taken, so only the refresh after this write reselects;
    // later refreshes find it empty and do nothing.
    const QString port = std::exchange(m_reselect, QString());
    if (port.isEmpty())
        return;
    List()->Flush();
    // A linear search on the port text. If the port is no longer listed, nothing is selected here.
    for (int row = 0; row < List()->RowCount(); ++row)
        if (List()->Text(row, ColPort) == port) {
            List()->Select(row);
            return;
        }
}
