/*
 * Enforces the switch's rules for the four access-list mask tables. CheckRow refuses destroying a
 * mask whose unused-entry cell shows rules still under it, and refuses creating a mask under a
 * profile ID that already has a row in another mask table. Committed watches the delete-all
 * scalar: writing 2 runs DeleteAll, which empties the masks and every table keyed by their profile
 * ID and returns the rule-entry totals to all unused.
 */
#include "AclMaskBehaviour.h"

#include "ErrorStatus.h"

#include <string_view>

namespace qrxsim {

namespace {

struct MaskTable {
    std::string_view table;
    std::string_view unused; // the mask's unused rule entries
};

// Pairs each mask table with the object name of its unused-entries column, which CheckRow reads
// from the mask row.
constexpr MaskTable kMasks[] = {
    {"swAclEtherEntry", "swAclEtherUnusedEntries"},
    {"swAclIpEntry", "swAclIpUnusedEntries"},
    {"swAclIpv6Entry", "swAclIpv6UnusedEntries"},
    {"swAclPktContentEntry", "swAclPktContentUnusedEntries"},
};

// The rules under the masks and the tables keyed like them (profile ID,
// access ID).
constexpr std::string_view kRuleTables[] = {
    "swAclEtherRuleEntry", "swAclIpRuleEntry", "swAclIpv6RuleEntry", "swAclPktContRuleEntry",
    "swAclCounterEntry",   "swAclMeterEntry",  "swTimeRangeAclEntry"};

const MaskTable* MaskOf(const TableDef* def) {
    for (const MaskTable& m : kMasks)
        if (def->name == m.table)
            return &m;
    return nullptr;
}

void SetInt(MibStore& store, const char* name, int value) {
    if (MibValue* v = store.Scalar(name))
        *v = MibValue::Int(value);
}

} // namespace

Behaviour::Verdict AclMaskBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    const MaskTable* mask = MaskOf(rc.table);
    if (!mask)
        return {};
    const MibSchema& schema = store.Schema();
    if (rc.remove) {
        if (!rc.existed)
            return {};
        // This reads the row as it was before removal. If the cell is absent, the removal goes
        // through. For example, 120 unused of kRulesPerMask 128 means 8 rules remain, so the
        // removal is refused.
        const int unused = schema.Object(std::string(mask->unused))->position;
        if (rc.before[unused].present() && rc.before[unused].asInt() < kRulesPerMask)
            return {kInconsistentValue, rc.table->rowStatusPos};
        return {};
    }
    // Only creation checks this. It builds each other mask table's row-status cell at the new
    // row's index, and any stored cell means the profile ID is taken. Tables without a row status
    // are skipped.
    if (!rc.existed) {
        for (const MaskTable& other : kMasks) {
            const TableDef* def = schema.Table(std::string(other.table));
            if (!def || def == rc.table || def->rowStatusPos < 0)
                continue;
            Oid status = def->columns[def->rowStatusPos]->oid;
            status.insert(status.end(), rc.index.begin(), rc.index.end());
            MibStore::Miss miss;
            if (store.Get(status, miss))
                return {kInconsistentValue, rc.table->rowStatusPos};
        }
    }
    return {};
}

void AclMaskBehaviour::Committed(MibStore& store, const std::vector<RowChange>& /*rows*/,
                                 const std::vector<ScalarChange>& scalars, uint64_t /*nowCs*/) {
    for (const ScalarChange& s : scalars)
        if (s.object->name == "swAclMaskDeleteAllState" && s.after.asInt() == 2)
            DeleteAll(store);
}

void AclMaskBehaviour::DeleteAll(MibStore& store) {
    for (const MaskTable& m : kMasks)
        if (TableData* data = store.Table(std::string(m.table)))
            data->rows.clear();
    for (std::string_view name : kRuleTables)
        if (TableData* data = store.Table(std::string(name)))
            data->rows.clear();
    // The used total is moved into unused before used is zeroed, so the order matters: used 40 and
    // unused 728 become unused 768, then used 0. If either scalar is absent, unused is left as it
    // was.
    if (const MibValue* used = store.Scalar("swAclTotalUsedRuleEntries"))
        if (MibValue* unused = store.Scalar("swAclTotalUnusedRuleEntries"))
            *unused = MibValue::Int(unused->asInt() + used->asInt());
    SetInt(store, "swAclTotalUsedRuleEntries", 0);
    SetInt(store, "swAclMeterNumOfEntryInUse", 0);
    // Setting the scalar back to 1 lets a later write of 2 run DeleteAll again.
    SetInt(store, "swAclMaskDeleteAllState", 1);
}

} // namespace qrxsim
