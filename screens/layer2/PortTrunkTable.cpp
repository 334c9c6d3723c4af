/*
 * Defines the trunk group table's descriptors and the option lists for its type and state columns,
 * and rebuilds the groups from what a binding's list view shows. ListedGroups finds each list
 * column through the binding's column items, so it does not depend on column order. It turns each
 * row's member text into octets, where HasPort tests bits and GroupWithPort searches the groups
 * for a port.
 */
#include "screens/layer2/PortTrunkTable.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/PortList.h"
#include "snmp/Syntax.h"
#include "views/ListView.h"
#include "views/Request2Edits.h"

namespace PortTrunk {

namespace {

constexpr OptionEntry kTypeTexts[] = {{Static, "static"}, {Lacp, "lacp"}, {}};
const NxOptionList TypeOptions(kTypeTexts, OptIntegerValues);

// The row-status values a group's state takes, in the switch's words.
constexpr OptionEntry kStateTexts[] = {{Enable, "enable"},
                                       {Disable, "disable"},
                                       {RowStatus::CreateAndGo, "createAndGo"},
                                       {RowStatus::CreateAndWait, "createAndWait"},
                                       {RowStatus::Destroy, "destroy"},
                                       {}};
const NxOptionList StateOptions(kStateTexts, OptIntegerValues);

} // namespace

constexpr VarDescriptor kTable[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.9.3.1.3", "Master Port", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.9.3.1.4", "Member Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.9.3.1.5", "Flooding Port", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.9.3.1.6", "Trunk Type", SynInteger, AccReadWrite, &TypeOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.9.3.1.7", "Trunk State", SynInteger, AccReadWrite, &StateOptions},
    {},
};

std::vector<Group> ListedGroups(const NxSNMPRequest2Edits& binding) {
    std::vector<Group> groups;
    const NxListView* list = binding.ListView;
    if (!list)
        return groups;
    const std::vector<int> items = binding.ColumnItems();
    // Looks up the list column bound to `item`; a column the view does not show yields an empty
    // string, which toInt reads as 0.
    auto text = [&](int row, int item) {
        for (size_t column = 0; column < items.size(); ++column)
            if (items[column] == item)
                return list->Text(row, int(column));
        return QString();
    };
    for (int row = 0; row < list->RowCount(); ++row) {
        Group g;
        g.Index = text(row, ColIndex).toInt();
        g.Master = text(row, ColMaster).toInt();
        // The list shows members as port text; converting it to hex and then to octets gives the
        // bit layout HasPort reads.
        g.Members = QByteArray::fromHex(HexFromPortListText(text(row, ColMembers)).toLatin1());
        // Disable, or any state text not in the list, counts as not enabled.
        g.Enabled = StateOptions.TextToValue(text(row, ColState)).toInt() == Enable;
        groups.push_back(g);
    }
    return groups;
}

bool HasPort(const QByteArray& list, int port) {
    // Ports count from 1, and a port below 1 or beyond the list's octets is not a member. Example:
    // port 10 is octet (10 - 1) / 8 = 1, bit 0x80 >> 1 = 0x40.
    if (port < 1 || (port - 1) / 8 >= list.size())
        return false;
    return uint8_t(list[(port - 1) / 8]) & (0x80 >> ((port - 1) % 8));
}

// Returns the first matching group in list order. Groups are numbered from 1, so the default
// `except` of 0 excludes none, and passing a group's own index lets it keep its own ports.
const Group* GroupWithPort(const std::vector<Group>& groups, int port, int except) {
    for (const Group& g : groups)
        if (g.Index != except && HasPort(g.Members, port))
            return &g;
    return nullptr;
}

} // namespace PortTrunk
