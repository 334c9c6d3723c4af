/*
 * Enforces the trunk-group rules on swTrunkEntry writes and keeps the group count in step.
 * CheckRow first copies the master into the flooding column. It then checks the member list's size
 * and range, whether the master is a member, overlap with every other stored group and, for an
 * enabled group, the enabled mirror target. Committed refreshes swTrunkCurrentEntries after any
 * trunk change.
 */
#include "TrunkBehaviour.h"

#include "ErrorStatus.h"
#include "MirrorBehaviour.h"
#include "SimValues.h"
#include "VlanInfoBehaviour.h"

namespace qrxsim {

namespace {

constexpr int64_t kEnabled = 1; // the row status active

bool Overlap(const std::string& a, const std::string& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] & b[i])
            return true;
    return false;
}

struct TrunkColumns {
    int master, members, flooding, state;
    explicit TrunkColumns(const MibSchema& schema)
        : master(schema.Object("swTrunkMasterPort")->position),
          members(schema.Object("swTrunkMember")->position),
          flooding(schema.Object("swTrunkFloodingPort")->position),
          state(schema.Object("swTrunkState")->position) {}
};

} // namespace

bool TrunkBehaviour::HasPort(const std::string& list, int port) {
    // Example: port 10 is octet 1, bit 0x80 >> 1 = 0x40. Ports below 1 or beyond the list's length
    // are absent.
    if (port < 1 || size_t(port - 1) / 8 >= list.size())
        return false;
    return static_cast<uint8_t>(list[size_t(port - 1) / 8]) & (0x80 >> ((port - 1) % 8));
}

int TrunkBehaviour::PortCount(const std::string& list) {
    int count = 0;
    for (char octet : list)
        for (int bit = 0; bit < 8; ++bit)
            count += (static_cast<uint8_t>(octet) >> bit) & 1;
    return count;
}

bool TrunkBehaviour::InEnabledTrunk(const MibStore& store, int port) {
    const TableDef* table = store.Schema().Table("swTrunkEntry");
    const TableData* data = table ? const_cast<MibStore&>(store).Table(table) : nullptr;
    if (!data)
        return false;
    const TrunkColumns col(store.Schema());
    // Reads stored rows only, so a change that is still being checked is not seen.
    for (const auto& [index, row] : data->rows)
        if (row[col.state].asInt() == kEnabled && HasPort(row[col.members].bytes, port))
            return true;
    return false;
}

Behaviour::Verdict TrunkBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    if (rc.table->name != "swTrunkEntry" || rc.remove)
        return {};
    const TrunkColumns col(store.Schema());
    const MibValue& members = rc.after[col.members];
    const MibValue& master = rc.after[col.master];
    // Runs before the checks, so the flooding port follows the master even in a createAndWait row
    // that is not yet complete.
    if (master.present())
        rc.after[col.flooding] = master;
    if (!members.present())
        return {}; // a group made with createAndWait, not yet complete
    const std::string& list = members.bytes;
    const int count = PortCount(list);
    if (VlanInfoBehaviour::BeyondLastPort(list) || count < kMinMembers || count > kMaxMembers)
        return {kWrongValue, col.members};
    // The blame for an overlap with another group: the members when the request wrote them,
    // otherwise the master.
    const int blame = rc.Wrote(col.members) ? col.members : col.master;
    if (master.present() && !HasPort(list, int(master.asInt())))
        return {kInconsistentValue, rc.Wrote(col.master) ? col.master : col.members};

    // No port in two groups.
    const TableData* data = const_cast<MibStore&>(store).Table(rc.table);
    // Other rows are compared as stored; the row being changed is skipped by its index.
    for (const auto& [index, row] : data->rows)
        if (index != rc.index && row[col.members].present() && Overlap(row[col.members].bytes, list))
            return {kInconsistentValue, blame};

    // An enabled group takes no port that an enabled mirror copies to.
    const int target = MirrorBehaviour::EnabledTarget(store, {});
    // Checked only when the group would be enabled after the request; blamed on the members when
    // written, otherwise on the state.
    if (target > 0 && rc.after[col.state].asInt() == kEnabled && HasPort(list, target))
        return {kInconsistentValue, rc.Wrote(col.members) ? col.members : col.state};
    return {};
}

void TrunkBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                               const std::vector<ScalarChange>&, uint64_t) {
    for (const RowChange& rc : rows)
        if (rc.table->name == "swTrunkEntry") {
            // The count covers the whole table, so the first trunk change is enough.
            SetScalarInt(store, "swTrunkCurrentEntries", int64_t(store.Table(rc.table)->rows.size()));
            return;
        }
}

} // namespace qrxsim
