/*
 * Checks changes to the IP interface table and to the tables that name an interface in their
 * index. An interface row must name an existing VLAN that no other interface uses. A new one gets
 * the next ifIndex, and the "System" interface cannot be removed. New rows of the IPv6 address,
 * static route, neighbour and DHCP relay server tables need their interface to exist, and each
 * interface can hold only kMaxRelayServers relay servers.
 */
#include "IpInterfaceBehaviour.h"

#include "ErrorStatus.h"

#include <algorithm>
#include <string_view>

namespace qrxsim {

namespace {

constexpr const char* kInterfaces = "ipIfCtrlEntry";

// Reads only; MibStore hands out tables through its non-const accessor.
const TableData* Rows(const MibStore& store, const char* table) {
    // The const_cast only reaches the non-const accessor; nothing in this file writes through the
    // result.
    return const_cast<MibStore&>(store).Table(std::string(table));
}

// The first index part (a length-prefixed name) as text.
std::string LeadingName(const Oid& index) {
    std::string name;
    if (index.empty())
        return name;
    // Index {3, 'v', 'l', '1', ...} gives "vl1". A length beyond the end of the index stops at the
    // last part.
    for (uint32_t i = 1; i <= index[0] && i < index.size(); ++i)
        name.push_back(char(index[i]));
    return name;
}

Oid NameIndex(const std::string& name) {
    // The inverse of LeadingName: "ab" becomes {2, 97, 98}.
    Oid index{uint32_t(name.size())};
    for (unsigned char c : name)
        index.push_back(c);
    return index;
}

bool InterfaceExists(const MibStore& store, const std::string& name) {
    const TableData* ifs = Rows(store, kInterfaces);
    return ifs && ifs->rows.count(NameIndex(name)) > 0;
}

// The interface name of a row of a table keyed elsewhere than first.
std::string InterfaceOf(const RowChange& rc) {
    const std::string_view table = rc.table->name;
    if (table == "ipv6StaticRouteEntry" || table == "ipv6NeighborEntry") {
        // Skip the fixed parts before the name: 16 octets (+ prefix length or MAC).
        const size_t skip = table == "ipv6StaticRouteEntry" ? 17 : 22;
        if (rc.index.size() <= skip)
            return {};
        return LeadingName(Oid(rc.index.begin() + long(skip), rc.index.end()));
    }
    return LeadingName(rc.index);
}

Behaviour::Verdict CheckInterface(const MibStore& store, RowChange& rc) {
    const MibSchema& schema = store.Schema();
    const int status = rc.table->rowStatusPos;
    if (rc.remove)
        return LeadingName(rc.index) == "System" ? Behaviour::Verdict{kInconsistentValue, status}
                                                 : Behaviour::Verdict{};
    const int vlanAt = schema.Object("ipIfCtrlVlanName")->position;
    // An existing row that does not write its VLAN name skips all the checks below.
    if (!rc.Wrote(vlanAt) && rc.existed)
        return {};
    const std::string vlan = rc.after[vlanAt].bytes;
    bool vlanFound = false;
    if (const TableData* vlans = Rows(store, "dot1qVlanStaticEntry")) {
        const int nameAt = schema.Object("dot1qVlanStaticName")->position;
        for (const auto& [index, row] : vlans->rows)
            vlanFound = vlanFound || row[nameAt].bytes == vlan;
    }
    if (!vlanFound)
        return {kInconsistentValue, vlanAt};
    const TableData* ifs = Rows(store, kInterfaces);
    int32_t lastIfIndex = 0;
    const int ifIndexAt = schema.Object("ipIfCtrlIfIndex")->position;
    for (const auto& [index, row] : ifs->rows) {
        // The row being changed is left out, so rewriting an interface's own VLAN is allowed,
        // while a VLAN held by another interface is refused.
        if (index != rc.index && row[vlanAt].bytes == vlan)
            return {kInconsistentValue, vlanAt};
        lastIfIndex = std::max<int32_t>(lastIfIndex, int32_t(row[ifIndexAt].asInt()));
    }
    // Only new rows get an ifIndex. If the existing values are 1 and 3, the new one is 4; in an
    // empty table it is 1.
    if (!rc.existed)
        rc.after[ifIndexAt] = MibValue::Int(lastIfIndex + 1);
    return {};
}

} // namespace

Behaviour::Verdict IpInterfaceBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    const std::string_view table = rc.table->name;
    if (table == kInterfaces)
        return CheckInterface(store, rc);
    if (table != "ipv6AddrCtrlEntry" && table != "ipv6StaticRouteEntry" && table != "ipv6NeighborEntry" &&
        table != "dhcpRelayServerEntry")
        return {};
    // For these tables only creation is checked; removals and changes to existing rows pass.
    if (rc.remove || rc.existed)
        return {};
    const int status = rc.table->rowStatusPos;
    if (!InterfaceExists(store, InterfaceOf(rc)))
        return {kInconsistentValue, status};
    if (table == "dhcpRelayServerEntry") {
        const std::string name = LeadingName(rc.index);
        int servers = 0;
        for (const auto& [index, row] : Rows(store, "dhcpRelayServerEntry")->rows)
            servers += LeadingName(index) == name;
        // Servers already on the interface are counted. If there are kMaxRelayServers of them, one
        // more is refused with resourceUnavailable.
        if (servers >= kMaxRelayServers)
            return {kResourceUnavailable, status};
    }
    return {};
}

} // namespace qrxsim
