/*
 * Simulates switch rules for the AAC tables. CheckRow runs before a change is applied. It refuses
 * to delete the "default" method lists and the built-in server groups, clears every server slot of
 * a new group, and gives a new RADIUS server port 1812 when no port was written. For control rows,
 * it checks that the group and server exist and that the membership can be added or removed.
 * Committed then applies each control row to its group's slots, erases the control row, and clears
 * a deleted server from every group that holds it.
 */
#include "AacServerBehaviour.h"

#include "ErrorStatus.h"

#include <algorithm>
#include <string_view>

namespace qrxsim {

namespace {

// Group names whose existing rows cannot be deleted.
constexpr std::string_view kBuiltInGroups[] = {"tacacs", "xtacacs", "tacacs+", "radius"};
// Values of the control row's state column: 1 adds the server to the group, 2 removes it.
constexpr int kAdd = 1;
constexpr int kDelete = 2;

// The text of a length-prefixed octet-string index part starting at `at`.
std::string IndexText(const Oid& index, size_t at, size_t* next = nullptr) {
    std::string text;
    if (at >= index.size())
        return text;
    // Example: an index of 3,'a','b','c',... gives "abc" and next 4. A length running past the end
    // yields only the octets present, while next still points past them.
    const size_t length = index[at];
    for (size_t k = 0; k < length && at + 1 + k < index.size(); ++k)
        text += char(index[at + 1 + k]);
    if (next)
        *next = at + 1 + length;
    return text;
}

// Where a server (address, protocol) sits in a group row: its slot 0-7, or -1.
int SlotOf(const MibSchema& schema, const Row& group, const std::string& ip, int protocol) {
    // Slot columns are numbered from 1 in the schema, but slots are numbered from 0 here.
    for (int k = 1; k <= AacServerBehaviour::kSlots; ++k) {
        const int ipAt = schema.Object("secAacServerGroupIp" + std::to_string(k))->position;
        const int protocolAt = schema.Object("secAacServerGroupProtocol" + std::to_string(k))->position;
        // The address is compared as four raw bytes, the same form it has in the index octets.
        if (group[ipAt].bytes == ip && group[protocolAt].asInt() == protocol)
            return k - 1;
    }
    return -1;
}

int FreeSlot(const MibSchema& schema, const Row& group) {
    // The first slot whose protocol is kNoProtocol counts as free, whatever its address.
    for (int k = 1; k <= AacServerBehaviour::kSlots; ++k)
        if (group[schema.Object("secAacServerGroupProtocol" + std::to_string(k))->position].asInt() ==
            AacServerBehaviour::kNoProtocol)
            return k - 1;
    return -1;
}

void SetSlot(const MibSchema& schema, Row& group, int slot, const std::string& ip, int protocol) {
    const std::string n = std::to_string(slot + 1);
    group[schema.Object("secAacServerGroupIp" + n)->position] = MibValue{ValueType::IpAddress, 0, ip};
    group[schema.Object("secAacServerGroupProtocol" + n)->position] = MibValue::Int(protocol);
}

// The membership instance: group name, then the 4 address octets, then the protocol.
struct Member {
    Oid group;
    std::string ip;
    int protocol = 0;
};

Member MemberOf(const Oid& index) {
    Member m;
    size_t at = 0;
    IndexText(index, 0, &at);
    // The group part keeps its length prefix, so it can be appended directly to a column OID; at
    // is clamped for a short index.
    m.group.assign(index.begin(), index.begin() + std::min(at, index.size()));
    for (size_t k = 0; k < 4 && at + k < index.size(); ++k)
        m.ip += char(index[at + k]);
    // A missing protocol octet leaves the protocol at 0.
    if (at + 4 < index.size())
        m.protocol = int(index[at + 4]);
    return m;
}

// A group's row as the agent serves it.
Row GroupRow(const MibStore& store, const Oid& index) {
    const TableDef* def = store.Schema().Table("secAacServerGroupEntry");
    Row row(def->columns.size());
    for (const ObjectDef* c : def->columns) {
        // Unreadable columns, and cells the store does not hold, keep the row's default value.
        if (!c->readable())
            continue;
        Oid cell = c->oid;
        cell.insert(cell.end(), index.begin(), index.end());
        MibStore::Miss miss;
        if (const MibValue* v = store.Get(cell, miss))
            row[c->position] = *v;
    }
    return row;
}

Oid ServerIndex(const Member& m) {
    Oid index;
    for (char c : m.ip)
        index.push_back(uint8_t(c));
    // The server table's index is the four address octets followed by the protocol, matching
    // CheckRow's test of size 5 with the protocol at position 4.
    index.push_back(uint32_t(m.protocol));
    return index;
}

} // namespace

bool AacServerBehaviour::BuiltInGroup(const std::string& name) {
    for (std::string_view g : kBuiltInGroups)
        if (name == g)
            return true;
    return false;
}

Behaviour::Verdict AacServerBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    const std::string& table = rc.table->name;
    const MibSchema& schema = store.Schema();
    if (table == "secAacLoginMethodListEntry" || table == "secAacEnableMethodListEntry") {
        // Removing an existing "default" method list is refused, with the error placed on its row
        // status.
        if (rc.remove && rc.existed && IndexText(rc.index, 0) == "default")
            return {kInconsistentValue, rc.table->rowStatusPos};
    } else if (table == "secAacServerGroupEntry") {
        if (rc.remove && rc.existed && BuiltInGroup(IndexText(rc.index, 0)))
            return {kInconsistentValue, rc.table->rowStatusPos};
        // A newly created group starts with every slot cleared to a zero address and no protocol.
        if (!rc.remove && !rc.existed)
            for (int slot = 0; slot < kSlots; ++slot)
                SetSlot(schema, rc.after, slot, std::string(4, '\0'), kNoProtocol);
    } else if (table == "secAacServerEntry") {
        const int port = schema.Object("secAacServerPort")->position;
        // Applies only when the row is new, the index is address plus protocol, the protocol is
        // RADIUS and the request set no port.
        if (!rc.remove && !rc.existed && !rc.Wrote(port) && rc.index.size() == 5 && rc.index[4] == kRadius)
            rc.after[port] = MibValue::Int(1812);
    } else if (table == "secAacServerControlEntry") {
        return checkMembership(store, rc);
    }
    return {};
}

Behaviour::Verdict AacServerBehaviour::checkMembership(const MibStore& store, const RowChange& rc) const {
    const MibSchema& schema = store.Schema();
    const int state = schema.Object("secAacControlRowState")->position;
    const Member m = MemberOf(rc.index);
    MibStore::Miss miss;
    Oid groupStatus = schema.Object("secAacServerGroupStatus")->oid;
    groupStatus.insert(groupStatus.end(), m.group.begin(), m.group.end());
    Oid serverStatus = schema.Object("secAacServerStatus")->oid;
    const Oid server = ServerIndex(m);
    serverStatus.insert(serverStatus.end(), server.begin(), server.end());
    // Both the group and the server must already exist; otherwise the name is reported as
    // inconsistent.
    if (!store.Get(groupStatus, miss) || !store.Get(serverStatus, miss))
        return {kInconsistentName, state};

    const Row group = GroupRow(store, m.group);
    const int slot = SlotOf(schema, group, m.ip, m.protocol);
    // Adding needs the pair to be absent and a slot to be free; any other state needs the pair to
    // be present.
    if (rc.after[state].asInt() == kAdd) {
        if (slot >= 0)
            return {kInconsistentValue, state};
        if (FreeSlot(schema, group) < 0)
            return {kResourceUnavailable, state};
    } else if (slot < 0) {
        return {kInconsistentValue, state};
    }
    return {};
}

void AacServerBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                                   const std::vector<ScalarChange>& /*scalars*/, uint64_t /*nowCs*/) {
    const MibSchema& schema = store.Schema();
    TableData* groups = store.Table("secAacServerGroupEntry");
    for (const RowChange& rc : rows) {
        if (rc.table->name == "secAacServerControlEntry") {
            const Member m = MemberOf(rc.index);
            // Relies on checkMembership having already required the group to exist and a free or
            // matching slot.
            Row& group = groups->rows.at(m.group);
            const int state = schema.Object("secAacControlRowState")->position;
            if (rc.after[state].asInt() == kAdd)
                SetSlot(schema, group, FreeSlot(schema, group), m.ip, m.protocol);
            else if (rc.after[state].asInt() == kDelete)
                SetSlot(schema, group, SlotOf(schema, group, m.ip, m.protocol), std::string(4, '\0'),
                        kNoProtocol);
            // An instruction, not a row the table keeps.
            store.Table(rc.table)->rows.erase(rc.index);
        } else if (rc.table->name == "secAacServerEntry" && rc.remove && rc.existed && rc.index.size() == 5) {
            std::string ip;
            for (size_t k = 0; k < 4; ++k)
                ip += char(rc.index[k]);
            // Scans every group, since one server may sit in several of them.
            for (auto& [name, group] : groups->rows) {
                const int slot = SlotOf(schema, group, ip, int(rc.index[4]));
                if (slot >= 0)
                    SetSlot(schema, group, slot, std::string(4, '\0'), kNoProtocol);
            }
        }
    }
}

} // namespace qrxsim
