/*
 * Refuses an actor admin key on an aggregation port that differs from the key a fellow member of
 * its trunk group holds. Only non-removing, single-index changes to dot3adAggPortEntry that write
 * the key are checked. Each trunk group whose member list has the port is scanned against the
 * stored keys of the other ports it lists.
 */
#include "LagBehaviour.h"

#include "ErrorStatus.h"
#include "TrunkBehaviour.h"

namespace qrxsim {

namespace {

TableData* Rows(const MibStore& store, const char* table) {
    return const_cast<MibStore&>(store).Table(std::string(table));
}

} // namespace

Behaviour::Verdict LagBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    if (rc.table->name != "dot3adAggPortEntry" || rc.remove || rc.index.size() != 1)
        return {};
    const int key = store.Schema().Object("dot3adAggPortActorAdminKey")->position;
    if (!rc.Wrote(key))
        return {};
    const int port = int(rc.index[0]);
    const int members = store.Schema().Object("swTrunkMember")->position;
    const TableData* groups = Rows(store, "swTrunkEntry");
    const TableData* ports = Rows(store, "dot3adAggPortEntry");
    for (const auto& [index, group] : groups->rows) {
        const std::string& list = group[members].bytes;
        if (!TrunkBehaviour::HasPort(list, port))
            continue;
        // The changed row itself is skipped, so its old key never conflicts with the new one.
        for (const auto& [other, row] : ports->rows)
            if (other != rc.index && other.size() == 1 && TrunkBehaviour::HasPort(list, int(other[0])) &&
                row[key].asInt() != rc.after[key].asInt())
                return {kInconsistentValue, key};
    }
    return {};
}

} // namespace qrxsim
