/*
 * One table screen serves both the IGMP and MLD multicast VLAN tables, choosing its spec by
 * protocol. The editor sits in the form itself. The address-type combo enables or disables the
 * address edit. Add and Set both call typedColumns, which lists only what was typed, then write
 * runs one write chain and refreshes with the outcome. Row selection decides whether the ID or the
 * state can be edited.
 */
#include "screens/multicast/MulticastVlanForm.h"

#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>
#include <iterator>

namespace {

// The ten values follow the descriptor rows in order, so each is a column index and an editor
// Item.
enum VlanItem {
    ColId,
    ColName,
    ColSource,
    ColMember,
    ColTagged,
    ColState,
    ColType,
    ColAddress,
    ColProfiles,
    ColStatus
};

// The address types offered, in this order.
constexpr OptionEntry kAddressType[] = {{0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {}};
// Runs in the same order as kAddressType, so a combo index maps to its value here. For example,
// index 2 gives Ipv6.
constexpr int32_t kTypeValues[] = {InetAddressType::Unknown, InetAddressType::Ipv4, InetAddressType::Ipv6,
                                   InetAddressType::Dns};
const NxOptionList AddressTypeOptions(kAddressType, OptIntegerValues);

// Both tables share sub-identifiers appended to a base identifier and differ only in that base and
// the first two labels.
#define MCAST_VLAN_TABLE(base, id, name)                                                                 \
    {                                                                                                    \
        {base ".1", id, SynInteger, AccNotAccess}, {base ".2", name, SynDisplayString, AccReadWrite},    \
            {base ".3", "Source Port", SynBitList, AccReadWrite},                                        \
            {base ".4", "Member Port", SynBitList, AccReadWrite},                                        \
            {base ".5", "Tag Member Port", SynBitList, AccReadWrite},                                    \
            {base ".7", "State", SynInteger, AccReadWrite, &EnabledDisabledOptions},                     \
            {base ".8", "Replace Source Address Type", SynInteger, AccReadWrite, &AddressTypeOptions},   \
            {base ".9", "Replace Source Address", SynDisplayString, AccReadWrite},                       \
            {base ".12", "Profile ID List", SynDisplayString, AccReadWrite},                             \
            {base ".13", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions}, {},                 \
    }

const VarDescriptor kIgmpVlan[] = MCAST_VLAN_TABLE("1.3.6.1.4.1.32473.12.64.3.1.1", "ID", "Name");
const VarDescriptor kMldVlan[] = MCAST_VLAN_TABLE("1.3.6.1.4.1.32473.12.64.3.4.1", "VLAN ID", "VLAN Name");
#undef MCAST_VLAN_TABLE

constexpr EditorRow kEditor[] = {
    {.Item = ColId, .Label = "Multicast VLAN ID(2-4094)", .Format = "%i{n2x4094l4}", .Name = "VlanIDEdit"},
    {.Item = ColName, .Label = "Multicast VLAN Name", .Format = "%s{l32}", .Name = "VlanNameEdit"},
    {.Item = ColState, .Label = "Multicast VLAN State", .Kind = EditorKind::Combo, .Name = "CBoxState"},
    {.Item = ColType, .Label = "Replace Source Address Type", .Kind = EditorKind::Combo, .Name = "CBoxType"},
    {.Item = ColAddress, .Label = "Replace Source IP", .Format = "%s{l64}", .Name = "RepalceIPEdit"},
    {.Item = ColProfiles, .Label = "Profile ID List", .Format = "%s{l255}", .Name = "ProfileIDListEdit"},
    {.Item = ColStatus, .Label = "Row Status", .Kind = EditorKind::Combo, .Name = "CBoxStatus"},
    {.Item = ColSource, .Label = "Source Ports", .Kind = EditorKind::PortList, .Name = "TSheetSource"},
    {.Item = ColMember, .Label = "Member Ports", .Kind = EditorKind::PortList, .Name = "TSheetMember"},
    {.Item = ColTagged, .Label = "Tag Member Ports", .Kind = EditorKind::PortList, .Name = "TSheetTagMember"},
};

// Only makes the kit offer Add and Set; the columns each sends are chosen
// from what was typed.
constexpr int kWritten[] = {ColSource, ColMember, ColTagged};

// The VLAN ID is the only key. Add and Set share one editor and one nominal column list.
TableScreenSpec Spec(const VarDescriptor* table, const char* caption, const char* list) {
    return {.Caption = caption,
            .Table = table,
            .Kind = MVT_UMV,
            .KeyCount = 1,
            .ListName = list,
            .Editor = kEditor,
            .StatusItem = ColStatus,
            .AddColumns = kWritten,
            .SetColumns = kWritten,
            .Buttons = {.Refresh = "btnGet", .Set = "btnSet", .Add = "btnAdd", .Delete = "btnDelete", .Stop = nullptr},
            .Width = 700,
            .Height = 640};
}

// Indexed by int(protocol), so the order must follow SnoopingProtocol's values, with IGMP first.
const TableScreenSpec kSpecs[] = {
    Spec(kIgmpVlan, "IGMP Multicast VLAN Table", "LV_IGMPMulticastVlanEntry"),
    Spec(kMldVlan, "MLD Multicast VLAN Table", "LV_MLDMulticastVlanEntry"),
};

// A missing control or one that is not a line edit reads as empty, so its column counts as not
// typed.
QString TextOf(QWidget* control) {
    auto* edit = qobject_cast<QLineEdit*>(control);
    return edit ? edit->text() : QString();
}

} // namespace

TMulticastVlanScreen::TMulticastVlanScreen(QWidget* parent, int portCount, SnoopingProtocol protocol)
    : TTableScreen(parent, portCount, kSpecs[int(protocol)]), m_protocol(protocol) {
    if (auto* type = qobject_cast<QComboBox*>(Control(ColType)))
        connect(type, &QComboBox::currentIndexChanged, this, [this] { typeChanged(); });
    // Sets the starting state with no row selected: the ID is editable, the state is disabled and
    // the address follows the type.
    RowSelected(-1, false);
    StartFirstRead();
}

// After the defaults are applied, typeChanged runs so that "unknown" leaves the address edit
// disabled.
void TMulticastVlanScreen::ClearEditor() {
    TTableScreen::ClearEditor();
    SelectValue(ColState, OnOffState::Enabled);
    SelectValue(ColType, InetAddressType::Unknown);
    SelectValue(ColStatus, RowStatus::CreateAndGo);
    typeChanged();
}

// Index 0 is "unknown", so only a real address type enables the address edit.
void TMulticastVlanScreen::typeChanged() {
    auto* type = qobject_cast<QComboBox*>(Control(ColType));
    if (QWidget* address = Control(ColAddress))
        address->setEnabled(type && type->currentIndex() > 0);
}

// The ID is the key, so it is editable only when adding. The state is editable only for a selected
// VLAN.
void TMulticastVlanScreen::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    if (QWidget* id = Control(ColId))
        id->setEnabled(!selected);
    // Add never sends the state: a new VLAN takes the switch's.
    if (QWidget* state = Control(ColState))
        state->setEnabled(selected);
    typeChanged();
}

// Columns are appended in this order: name if typed, the three port lists always, state (Set
// only), type and address together, then profiles if typed. For example, Set with no name, type
// ipv6 and an address gives {Source, Member, Tagged, State, Type, Address}.
bool TMulticastVlanScreen::typedColumns(std::vector<int>& columns, bool withState) {
    if (!TextOf(Control(ColName)).isEmpty())
        columns.push_back(ColName);
    columns.insert(columns.end(), {ColSource, ColMember, ColTagged});
    if (withState)
        columns.push_back(ColState);
    auto* type = qobject_cast<QComboBox*>(Control(ColType));
    const int typeIndex = type ? type->currentIndex() : 0;
    // An index outside the table, such as -1 for an empty combo, falls back to 0.
    const int32_t typeValue = typeIndex >= 0 && typeIndex < int(std::size(kTypeValues)) ? kTypeValues[typeIndex] : 0;
    const QString address = TextOf(Control(ColAddress));
    // The address is read by its type: the two go together, and "unknown"
    // sends neither.
    if (typeValue != InetAddressType::Unknown && !address.isEmpty()) {
        // Only ipv4 text is checked. The two messages go first to the general status, then to the
        // address edit, and nothing is written.
        if (typeValue == InetAddressType::Ipv4 && !CheckAddressText(address)) {
            Require(false, nullptr, QStringLiteral("Please input a valid ip"));
            Require(false, Control(ColAddress), QStringLiteral("IP Address in not valid."));
            return false;
        }
        columns.insert(columns.end(), {ColType, ColAddress});
    }
    if (!TextOf(Control(ColProfiles)).isEmpty())
        columns.push_back(ColProfiles);
    return true;
}

// WriteChain receives the columns as one group, and RefreshAfterWrite gets whether the write
// succeeded.
void TMulticastVlanScreen::write(std::vector<int> columns) {
    RunCycle(*TableBinding, [this, &columns] {
        WriteChain(*TableBinding, {std::move(columns)}, [this](bool ok) { RefreshAfterWrite(ok); });
    });
}

// The checks run in this order: ready, ID typed, typed columns, then Row Status. Because withState
// is false, Add never sends the state.
void TMulticastVlanScreen::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    QWidget* id = Control(ColId);
    if (!Require(!TextOf(id).isEmpty(), id, QStringLiteral("Multicast VLAN ID need to input.")))
        return;
    std::vector<int> columns;
    if (!typedColumns(columns, false))
        return;
    auto* status = qobject_cast<QComboBox*>(Control(ColStatus));
    // The combo lists the row status values from 1, so createAndGo sits at index CreateAndGo - 1.
    if (!Require(status && status->currentIndex() == RowStatus::CreateAndGo - 1, status,
                 QStringLiteral("Row Status must be createAndGo.")))
        return;
    // The status goes last, after every typed column.
    columns.push_back(ColStatus);
    write(std::move(columns));
}

// Needs a selected row. It sends the state too but never the row status.
void TMulticastVlanScreen::SetBtnClick() {
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    std::vector<int> columns;
    if (!typedColumns(columns, true))
        return;
    write(std::move(columns));
}

bool TMulticastVlanScreen::FormCloseQuery() {
    // The MLD twin closes at once; its close waits for the binding to be idle.
    return m_protocol == SnoopingProtocol::Mld || TTableScreen::FormCloseQuery();
}
