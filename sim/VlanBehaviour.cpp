/*
 * Applies the switch's 802.1Q rules to VLAN writes and keeps the derived tables in step. CheckRow
 * refuses port bits past the last port in any port-list column and keeps VLAN 1 from being
 * deleted. For a static VLAN it reconciles the egress, forbidden and untagged lists before
 * checking them. Committed raises the delete counter and calls Sync whenever a static VLAN row
 * changed; the constructor calls Sync once with time 0. Sync rebuilds the current VLAN table, the
 * VLAN count, the next free VLAN index and the per-VLAN forwarding databases from the static
 * table.
 */
#include "VlanBehaviour.h"

#include "ErrorStatus.h"

#include <map>
#include <set>

namespace qrxsim {

namespace {

// Port-list columns: bits past the last port are refused.
constexpr const char* kPortListColumns[] = {"dot1qVlanStaticEgressPorts", "dot1qVlanForbiddenEgressPorts",
                                            "dot1qVlanStaticUntaggedPorts",
                                            "dot1qStaticUnicastAllowedToGoTo"};

constexpr int kFdbLearned = 3;
constexpr int kVlanPermanent = 2;
constexpr uint32_t kMaxVlanId = 4094;

// Port numbers start at 1 in the top bit of octet 0; any set bit numbered above kPorts is refused.
bool BeyondLastPort(const std::string& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        auto octet = static_cast<uint8_t>(list[i]);
        for (int bit = 0; bit < 8; ++bit) {
            int port = int(i) * 8 + bit + 1;
            if (port > VlanBehaviour::kPorts && (octet & (0x80 >> bit)))
                return true;
        }
    }
    return false;
}

// The result has a's length; octets past the end of b count as 0, so And clears them and AndNot
// keeps them.
std::string And(const std::string& a, const std::string& b) {
    std::string out(a.size(), '\0');
    for (size_t i = 0; i < a.size(); ++i)
        out[i] = static_cast<char>(a[i] & (i < b.size() ? b[i] : 0));
    return out;
}

std::string AndNot(const std::string& a, const std::string& b) {
    std::string out(a.size(), '\0');
    for (size_t i = 0; i < a.size(); ++i)
        out[i] = static_cast<char>(a[i] & ~(i < b.size() ? b[i] : 0));
    return out;
}

// Compares only the length the two lists share.
bool Overlap(const std::string& a, const std::string& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] & b[i])
            return true;
    return false;
}

} // namespace

VlanBehaviour::VlanBehaviour(MibStore& store) {
    Sync(store, 0);
}

Behaviour::Verdict VlanBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    const MibSchema& schema = store.Schema();
    for (const char* name : kPortListColumns) {
        const ObjectDef* col = schema.Object(name);
        // Applies to whichever table owns the column, not only to the static VLAN table.
        if (col && col->table == rc.table && rc.Wrote(col->position) && !rc.remove &&
            BeyondLastPort(rc.after[col->position].bytes))
            return {kWrongValue, col->position};
    }
    if (rc.table->name != "dot1qVlanStaticEntry")
        return {};
    if (rc.remove) {
        // Removing the existing VLAN 1 is refused and blamed on the row status column; removing a
        // row that does not exist passes.
        if (rc.existed && rc.index == Oid{1})
            return {kInconsistentValue, rc.table->rowStatusPos}; // the default VLAN stays
        return {};
    }
    const int e = schema.Object("dot1qVlanStaticEgressPorts")->position;
    const int f = schema.Object("dot1qVlanForbiddenEgressPorts")->position;
    const int u = schema.Object("dot1qVlanStaticUntaggedPorts")->position;
    std::string& egress = rc.after[e].bytes;
    std::string& forbidden = rc.after[f].bytes;
    std::string& untagged = rc.after[u].bytes;
    bool wroteE = rc.Wrote(e), wroteF = rc.Wrote(f), wroteU = rc.Wrote(u);

    // Writing one list alone makes room for it: egress ports leave the forbidden list and
    // forbidden ports leave egress. Example: egress written as ports 1-2 with forbidden 2-3 stored
    // leaves only port 3 forbidden.
    if (wroteE && !wroteF)
        forbidden = AndNot(forbidden, egress);
    if (wroteF && !wroteE)
        egress = AndNot(egress, forbidden);
    // An untagged list the request did not write is trimmed to the new egress ports.
    if (!wroteU && (wroteE || wroteF))
        untagged = And(untagged, egress);

    // Only a request that writes both lists can still overlap here; the forbidden list is blamed
    // if it was written.
    if (Overlap(egress, forbidden))
        return {kInconsistentValue, wroteF ? f : e};
    // Untagged must be a subset of egress. Egress 0xC0 with untagged 0xE0 leaves port 3 untagged
    // but not egress, so it is refused, blamed on untagged when the request wrote it.
    if (Overlap(untagged, AndNot(std::string(untagged.size(), '\xff'), egress)))
        return {kInconsistentValue, wroteU ? u : e};
    return {};
}

void VlanBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                              const std::vector<ScalarChange>& /*scalars*/, uint64_t nowCs) {
    bool touched = false;
    uint64_t deletes = 0;
    for (const RowChange& rc : rows) {
        if (rc.table->name != "dot1qVlanStaticEntry")
            continue;
        touched = true;
        // Only removals of rows that existed count as deletes.
        if (rc.remove && rc.existed)
            ++deletes;
    }
    if (!touched)
        return;
    if (deletes)
        if (MibValue* v = store.Scalar("dot1qVlanNumDeletes"))
            *v = MibValue::Unsigned(ValueType::Counter32, (v->num + deletes) & 0xffffffffu);
    Sync(store, nowCs);
}

void VlanBehaviour::Sync(MibStore& store, uint64_t nowCs) {
    TableData* statics = store.Table("dot1qVlanStaticEntry");
    TableData* current = store.Table("dot1qVlanCurrentEntry");
    if (!statics)
        return;
    const MibSchema& schema = store.Schema();
    std::set<uint32_t> vlans;
    // The VLAN id is the first element of a static row's index.
    for (auto& [index, row] : statics->rows)
        vlans.insert(index[0]);

    if (current) {
        const TableDef* cur = current->def;
        auto pos = [&](const char* name) { return schema.Object(name)->position; };
        const int se = schema.Object("dot1qVlanStaticEgressPorts")->position;
        const int su = schema.Object("dot1qVlanStaticUntaggedPorts")->position;
        std::map<Oid, Row> rebuilt;
        // The table is rebuilt from scratch, so a VLAN removed from the static table also
        // disappears here.
        for (auto& [index, row] : statics->rows) {
            // Current rows are indexed {0, vid}.
            Oid ci{0, index[0]};
            Row r(cur->columns.size());
            auto old = current->rows.find(ci);
            r[pos("dot1qVlanFdbId")] = MibValue::Unsigned(ValueType::Gauge32, index[0]);
            r[pos("dot1qVlanCurrentEgressPorts")] = MibValue::Octets(row[se].bytes);
            r[pos("dot1qVlanCurrentUntaggedPorts")] = MibValue::Octets(row[su].bytes);
            r[pos("dot1qVlanStatus")] = MibValue::Int(kVlanPermanent);
            // Keeps the creation time of a VLAN already present; otherwise stamps nowCs modulo
            // 2^32, which is 0 for rows built by the constructor.
            r[pos("dot1qVlanCreationTime")] =
                old != current->rows.end() ? old->second[pos("dot1qVlanCreationTime")]
                                           : MibValue::Unsigned(ValueType::TimeTicks, nowCs & 0xffffffffu);
            rebuilt.emplace(std::move(ci), std::move(r));
        }
        current->rows = std::move(rebuilt);
    }
    if (MibValue* n = store.Scalar("dot1qNumVlans"))
        *n = MibValue::Unsigned(ValueType::Gauge32, vlans.size());
    if (MibValue* next = store.Scalar("dot1qNextFreeLocalVlanIndex")) {
        uint32_t free = 0;
        // The lowest unused id in 1..4094, or 0 when all are taken: VLANs {1, 2, 4} give 3.
        for (uint32_t id = 1; id <= kMaxVlanId && !free; ++id)
            if (!vlans.count(id))
                free = id;
        *next = MibValue::Int(free);
    }

    // One forwarding database per VLAN, counting the entries it learned.
    TableData* fdb = store.Table("dot1qFdbEntry");
    TableData* tp = store.Table("dot1qTpFdbEntry");
    if (fdb && tp) {
        const int status = schema.Object("dot1qTpFdbStatus")->position;
        const int count = schema.Object("dot1qFdbDynamicCount")->position;
        std::map<uint32_t, uint64_t> learned;
        for (uint32_t v : vlans)
            learned[v] = 0;
        // Counts only learned entries whose first index element, the fdbId, is an existing VLAN;
        // all other entries are skipped.
        for (auto& [index, row] : tp->rows)
            if (row[status].present() && row[status].asInt() == kFdbLearned && learned.count(index[0]))
                ++learned[index[0]];
        // The table is rebuilt with one row per VLAN, including VLANs with no learned entries,
        // which get a count of 0.
        fdb->rows.clear();
        for (auto& [v, n] : learned) {
            Row r(fdb->def->columns.size());
            r[count] = MibValue::Unsigned(ValueType::Counter32, n & 0xffffffffu);
            fdb->rows.emplace(Oid{v}, std::move(r));
        }
    }
}

} // namespace qrxsim
