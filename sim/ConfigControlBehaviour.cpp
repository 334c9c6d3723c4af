/*
 * Validates and carries out the configuration-slot actions written to agentConfigCtrlEntry.
 * CheckRow refuses any action other than delete on a slot without an information row, and refuses
 * deleting the slot in current use. Committed then acts: activate records the slot as current and
 * starts a silent period, delete drops the slot's information row, and boot-up records the boot
 * slot. It finally resets the action to none, so each write acts once.
 */
#include "ConfigControlBehaviour.h"

#include "ErrorStatus.h"
#include "SimValues.h"

namespace qrxsim {

namespace {

enum ConfigAction { kActive = 1, kDelete = 2, kApply = 3, kNone = 4, kBootUp = 5 };

// A slot holds a configuration while its information row exists.
bool SlotHolds(const MibStore& store, const Oid& slot) {
    Oid cell = store.Schema().Object("agentConfigInfoVersion")->oid;
    cell.insert(cell.end(), slot.begin(), slot.end());
    MibStore::Miss miss;
    return store.Get(cell, miss) != nullptr;
}

} // namespace

Behaviour::Verdict ConfigControlBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    if (rc.table->name != "agentConfigCtrlEntry" || rc.remove || rc.index.size() != 1)
        return {};
    const int action = store.Schema().Object("agentConfigCtrlAction")->position;
    if (!rc.Wrote(action))
        return {};
    const int64_t what = rc.after[action].asInt();
    if (what == kNone)
        return {};
    // For example, activating slot 2 while agentConfigInfoVersion.2 is absent is refused on the
    // action cell.
    if (what != kDelete && !SlotHolds(store, rc.index))
        return {kInconsistentValue, action};
    const MibValue* current = StoredScalar(store, "agentConfigCurrentUsed");
    if (what == kDelete && current && current->asInt() == int64_t(rc.index[0]))
        return {kInconsistentValue, action};
    return {};
}

void ConfigControlBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                                       const std::vector<ScalarChange>&, uint64_t nowCs) {
    for (const RowChange& rc : rows) {
        if (rc.table->name != "agentConfigCtrlEntry" || rc.remove || rc.index.size() != 1)
            continue;
        const int action = store.Schema().Object("agentConfigCtrlAction")->position;
        Row& row = store.Table(rc.table)->rows[rc.index];
        const int64_t slot = rc.index[0];
        switch (row[action].asInt()) {
        case kActive:
            SetScalarInt(store, "agentConfigCurrentUsed", slot);
            // The silent period runs from the commit time for m_silenceCs hundredths of a second.
            m_silentUntil = nowCs + m_silenceCs;
            break;
        case kDelete:
            store.Table("agentConfigInfoEntry")->rows.erase(rc.index);
            break;
        case kBootUp:
            SetScalarInt(store, "agentConfigBootUp", slot);
            break;
        default:
            break;
        }
        // kApply and unknown values fall through to here too, so they only reset the cell.
        row[action] = MibValue::Int(kNone);
    }
}

} // namespace qrxsim
