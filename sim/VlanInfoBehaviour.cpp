/*
 * Applies the switch's rules to rows written in the tables around the static VLANs, and keeps
 * those tables in step once a write is committed. CheckRow picks a rule by the row's table name,
 * covering protocol group entries, port PVIDs, static unicast and multicast entries, and the
 * forward-all and forward-unregistered entries. For the forwarding tables it also rewrites the
 * pending "all" column. A VLAN counts as existing when the store holds a dot1qVlanStaticRowStatus
 * instance for it. Committed acts only when a batch touched dot1qVlanStaticEntry: it rebuilds the
 * forwarding rows from the static VLAN rows and moves orphaned PVIDs to VLAN 1.
 */
#include "VlanInfoBehaviour.h"

#include "ErrorStatus.h"
#include "VlanBehaviour.h"

#include <set>

namespace qrxsim {

namespace {

// The PVID that Committed gives a port whose VLAN no longer has a static row.
constexpr uint32_t kDefaultVlan = 1;

// The tables of per-VLAN forwarding ports: all (read-only), static, forbidden.
constexpr const char* kForwardingTables[][4] = {
    {"dot1qForwardAllEntry", "dot1qForwardAllPorts", "dot1qForwardAllStaticPorts",
     "dot1qForwardAllForbiddenPorts"},
    {"dot1qForwardUnregisteredEntry", "dot1qForwardUnregisteredPorts", "dot1qForwardUnregisteredStaticPorts",
     "dot1qForwardUnregisteredForbiddenPorts"},
};

// Static filtering tables: the first index part is the VLAN, then the
// port-list columns.
struct StaticTable {
    const char* table;
    const char* egress;
    const char* forbidden; // null: none
};
// The unicast table has no forbidden column, so CheckLists only range-checks its egress list and
// never tests it for overlap.
constexpr StaticTable kStaticTables[] = {
    {"dot1qStaticUnicastEntry", "dot1qStaticUnicastAllowedToGoTo", nullptr},
    {"dot1qStaticMulticastEntry", "dot1qStaticMulticastStaticEgressPorts",
     "dot1qStaticMulticastForbiddenEgressPorts"},
};

// Compares octet by octet only up to the shorter list, so the extra octets of a longer list never
// count as overlap; "\x80" and "\x00\x80" do not overlap.
bool Overlap(const std::string& a, const std::string& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] & b[i])
            return true;
    return false;
}

// Returns false when the schema lacks the status object; the reason for a failed Get is discarded,
// so any miss means the VLAN is absent.
bool VlanExists(const MibStore& store, uint32_t vlan) {
    const ObjectDef* status = store.Schema().Object("dot1qVlanStaticRowStatus");
    if (!status)
        return false;
    Oid instance = status->oid;
    instance.push_back(vlan);
    MibStore::Miss miss = MibStore::Miss::None;
    return store.Get(instance, miss) != nullptr;
}

// A protocol template's value: two octets, five for snapOther (OUI and
// protocol ID). The index is the frame type, the length, the octets.
constexpr uint32_t kSnapOther = 4;
// With index {4,5,...} (snapOther, length 5) or {1,2,...} the template fits; {4,2,...} and an
// index shorter than two parts do not.
bool TemplateFits(const Oid& index) {
    return index.size() >= 2 && index[1] == (index[0] == kSnapOther ? 5u : 2u);
}

// -1 when the schema has no object of that name.
int Position(const MibStore& store, const char* name) {
    const ObjectDef* object = store.Schema().Object(name);
    return object ? object->position : -1;
}

// Checks two port lists of one row: each within the ports, never both
// naming a port.
Behaviour::Verdict CheckLists(const MibStore& store, const RowChange& rc, const char* first,
                              const char* second) {
    // Only lists this request wrote are range-checked, so a stored list is not judged again; the
    // overlap test below uses the after-image of both lists whether written or not.
    const int a = Position(store, first);
    const int b = second ? Position(store, second) : -1;
    for (int at : {a, b})
        if (at >= 0 && rc.Wrote(at) && VlanInfoBehaviour::BeyondLastPort(rc.after[at].bytes))
            return {kWrongValue, at};
    if (a >= 0 && b >= 0 && Overlap(rc.after[a].bytes, rc.after[b].bytes))
        return {kInconsistentValue, rc.Wrote(b) ? b : a};
    return {};
}

} // namespace

// Octet i bit 0x80>>bit is port i*8+bit+1. For example, "\x00\x10" is port 12 and passes, while
// "\x00\x08" is port 13 and is refused, as is any bit in a third or later octet.
bool VlanInfoBehaviour::BeyondLastPort(const std::string& list) {
    for (size_t i = 0; i < list.size(); ++i)
        for (int bit = 0; bit < 8; ++bit)
            if (int(i) * 8 + bit + 1 > VlanBehaviour::kPorts &&
                (static_cast<uint8_t>(list[i]) & (0x80 >> bit)))
                return true;
    return false;
}

Behaviour::Verdict VlanInfoBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    const std::string& name = rc.table->name;
    // Removing a row is never refused here.
    if (rc.remove)
        return {};
    if (name == "dot1vProtocolGroupEntry")
        return rc.existed || TemplateFits(rc.index) ? Verdict{} : Verdict{kNoCreation, -1};
    if (name == "dot1qPortVlanEntry") {
        const int pvid = Position(store, "dot1qPvid");
        if (rc.Wrote(pvid) && !VlanExists(store, uint32_t(rc.after[pvid].num)))
            return {kInconsistentValue, pvid};
        return {};
    }
    for (const StaticTable& t : kStaticTables) {
        if (name != t.table)
            continue;
        // A new entry's VLAN is the first index part; rows that already exist are not checked
        // against the VLAN table.
        if (!rc.existed && !VlanExists(store, rc.index.front()))
            return {kNoCreation, -1};
        return CheckLists(store, rc, t.egress, t.forbidden);
    }
    for (const auto& t : kForwardingTables) {
        if (name != t[0])
            continue;
        if (Verdict v = CheckLists(store, rc, t[2], t[3]); v.status)
            return v;
        // The dynamic part of "all" stays; the static part is what was written.
        const int all = Position(store, t[1]), fixed = Position(store, t[2]), barred = Position(store, t[3]);
        // New all = (new static | learned) & ~forbidden, where learned = old all & ~old static.
        // For example, old all 0xC0 and old static 0x80 give learned 0x40; new static 0x20 with
        // forbidden 0x40 gives (0x20|0x40)&~0x40 = 0x20. The result has the new static list's
        // length, and missing octets of the other lists count as zero.
        std::string out = rc.after[fixed].bytes;
        const std::string& before = rc.before[all].bytes;
        const std::string& beforeFixed = rc.before[fixed].bytes;
        const std::string& forbidden = rc.after[barred].bytes;
        for (size_t i = 0; i < out.size(); ++i) {
            const char learned = static_cast<char>((i < before.size() ? before[i] : 0) &
                                                   ~(i < beforeFixed.size() ? beforeFixed[i] : 0));
            out[i] = static_cast<char>((out[i] | learned) & ~(i < forbidden.size() ? forbidden[i] : 0));
        }
        // Written into the pending change, so the commit stores the recomputed list with the row.
        rc.after[all] = MibValue::Octets(out);
        return {};
    }
    return {};
}

void VlanInfoBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                                  const std::vector<ScalarChange>& /*scalars*/, uint64_t /*nowCs*/) {
    bool vlansChanged = false;
    // Only a change to the static VLAN table can orphan forwarding rows or PVIDs; any other batch
    // leaves everything as it is.
    for (const RowChange& rc : rows)
        vlansChanged = vlansChanged || rc.table->name == "dot1qVlanStaticEntry";
    if (!vlansChanged)
        return;
    TableData* statics = store.Table("dot1qVlanStaticEntry");
    if (!statics)
        return;
    std::set<uint32_t> vlans;
    for (const auto& [index, row] : statics->rows)
        vlans.insert(index.front());

    for (const auto& t : kForwardingTables) {
        TableData* table = store.Table(t[0]);
        if (!table)
            continue;
        // erase returns the following iterator, so removing rows of vanished VLANs keeps the walk
        // valid.
        for (auto it = table->rows.begin(); it != table->rows.end();)
            it = vlans.count(it->first.front()) ? std::next(it) : table->rows.erase(it);
        for (uint32_t vlan : vlans) {
            if (table->rows.count(Oid{vlan}))
                continue;
            // A new row gets only its three port-list columns, each four zero octets; its other
            // columns stay as Row leaves them.
            Row row(table->def->columns.size());
            for (int i = 1; i <= 3; ++i)
                row[Position(store, t[i])] =
                    MibValue::Octets(std::string(VlanBehaviour::kPortListOctets, '\0'));
            table->rows.emplace(Oid{vlan}, std::move(row));
        }
    }
    if (TableData* ports = store.Table("dot1qPortVlanEntry")) {
        const int pvid = Position(store, "dot1qPvid");
        // Only ports with a PVID value are looked at.
        for (auto& [index, row] : ports->rows)
            if (row[pvid].present() && !vlans.count(uint32_t(row[pvid].num)))
                row[pvid] = MibValue::Unsigned(ValueType::Gauge32, kDefaultVlan);
    }
}

} // namespace qrxsim
