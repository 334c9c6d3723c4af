/*
 * Checks and maintains access-list and CPU-filter rules against the masks they live under. Each
 * RuleTable ties a rule table to its mask table, to the match fields the mask must select, and to
 * the cells copied from the mask. CheckRow reads the mask through MaskView, keyed by the rule's
 * first index component (the profile ID). Committed erases what hangs on removed rules and adds
 * counter rows for new access rules, then calls Recount to rebuild the unused-entry cells and
 * totals. Refresh advances the enabled counters by the time elapsed between calls.
 */
#include "AclRuleBehaviour.h"

#include "AclMaskBehaviour.h"
#include "ErrorStatus.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace qrxsim {

namespace {

// The mask a rule lives under, read cell by cell.
class MaskView {
public:
    // The mask table pointer may be null. Only Exists tests it; Int, AnyBits and In dereference
    // it, so callers check Exists first, as CheckRow does.
    MaskView(const MibStore& store, const TableDef* mask, uint32_t profile)
        : store_(store), mask_(mask), profile_(profile) {}

    // A mask exists when its row-status cell at this profile ID is stored.
    bool Exists() const {
        return mask_ && mask_->rowStatusPos >= 0 && Cell(mask_->columns[mask_->rowStatusPos]->column);
    }
    // An absent cell reads as 0. That equals none of the states the predicates test, so the field
    // counts as not selected.
    int64_t Int(uint32_t column) const {
        const MibValue* v = Cell(column);
        return v ? v->asInt() : 0;
    }
    bool AnyBits(uint32_t column) const {
        const MibValue* v = Cell(column);
        // True when the cell is present and holds at least one non-zero byte.
        return v && std::any_of(v->bytes.begin(), v->bytes.end(), [](char c) { return c != 0; });
    }
    bool In(uint32_t column, std::initializer_list<int64_t> values) const {
        return std::find(values.begin(), values.end(), Int(column)) != values.end();
    }

private:
    const MibValue* Cell(uint32_t column) const {
        Oid oid = mask_->entry;
        oid.push_back(column);
        oid.push_back(profile_);
        MibStore::Miss miss;
        return store_.Get(oid, miss);
    }
    const MibStore& store_;
    const TableDef* mask_;
    uint32_t profile_;
};

// Whether the mask selects a rule's match field, given the value written.
using Selects = bool (*)(const MaskView& mask, const MibValue& value);

struct Field {
    uint32_t column; // the rule's column
    Selects selects;
};

// Mask states of the address fields: 2 destination, 3 source, 4 both.
bool SelectsSource(const MaskView& m, uint32_t state) {
    return m.In(state, {3, 4});
}
bool SelectsDestination(const MaskView& m, uint32_t state) {
    return m.In(state, {2, 4});
}

// Ethernet masks (access list and CPU filter alike): 2 VLAN, 3 MAC state,
// 6 802.1p, 7 Ethernet type.
bool EtherVlan(const MaskView& m, const MibValue&) {
    return m.Int(2) == 1;
}
bool EtherSrcMac(const MaskView& m, const MibValue&) {
    return SelectsSource(m, 3);
}
bool EtherDstMac(const MaskView& m, const MibValue&) {
    return SelectsDestination(m, 3);
}
bool Ether8021p(const MaskView& m, const MibValue&) {
    return m.Int(6) == 1;
}
bool EtherType(const MaskView& m, const MibValue&) {
    return m.Int(7) == 1;
}

// IP masks: 2 VLAN, 3 address state, 6 DSCP, 7 protocol (1 none, 2 icmp,
// 3 igmp, 4 tcp, 5 udp, 6 protocol ID), 8 ICMP option, 9 IGMP option,
// 10 TCP and 11 UDP port option, 14 TCP flags, 16 protocol ID option.
bool IpVlan(const MaskView& m, const MibValue&) {
    return m.Int(2) == 1;
}
bool IpSrc(const MaskView& m, const MibValue&) {
    return SelectsSource(m, 3);
}
bool IpDst(const MaskView& m, const MibValue&) {
    return SelectsDestination(m, 3);
}
bool IpDscp(const MaskView& m, const MibValue&) {
    return m.Int(6) == 1;
}
// The written protocol must equal the mask's column 7, default or not. For example, a rule writing
// 4 under a mask whose column 7 is 5 is refused.
bool IpProtocol(const MaskView& m, const MibValue& v) {
    return v.asInt() == m.Int(7);
}
bool IpType(const MaskView& m, const MibValue&) {
    // An ICMP type is allowed under ICMP with option 2 or 4, or under IGMP with option 1.
    return (m.Int(7) == 2 && m.In(8, {2, 4})) || (m.Int(7) == 3 && m.Int(9) == 1);
}
bool IpCode(const MaskView& m, const MibValue&) {
    return m.Int(7) == 2 && m.In(8, {3, 4});
}
bool IpSrcPort(const MaskView& m, const MibValue&) {
    return (m.Int(7) == 4 && SelectsSource(m, 10)) || (m.Int(7) == 5 && SelectsSource(m, 11));
}
bool IpDstPort(const MaskView& m, const MibValue&) {
    return (m.Int(7) == 4 && SelectsDestination(m, 10)) || (m.Int(7) == 5 && SelectsDestination(m, 11));
}
bool IpFlags(const MaskView& m, const MibValue&) {
    return m.Int(7) == 4 && m.Int(14) == 1;
}
bool IpProtoId(const MaskView& m, const MibValue&) {
    return m.Int(7) == 6 && m.Int(16) == 1;
}

// IPv6 masks: 2 class, 3 flow label, 4 address state; the access masks also
// 11 protocol (1 none, 2 tcp, 3 udp), 12 TCP and 13 UDP port option.
bool V6Class(const MaskView& m, const MibValue&) {
    return m.Int(2) == 1;
}
bool V6Flow(const MaskView& m, const MibValue&) {
    return m.Int(3) == 1;
}
bool V6Src(const MaskView& m, const MibValue&) {
    return SelectsSource(m, 4);
}
bool V6Dst(const MaskView& m, const MibValue&) {
    return SelectsDestination(m, 4);
}
bool V6Protocol(const MaskView& m, const MibValue& v) {
    return v.asInt() == m.Int(11);
}
bool V6SrcPort(const MaskView& m, const MibValue&) {
    return (m.Int(11) == 2 && SelectsSource(m, 12)) || (m.Int(11) == 3 && SelectsSource(m, 13));
}
bool V6DstPort(const MaskView& m, const MibValue&) {
    return (m.Int(11) == 2 && SelectsDestination(m, 12)) || (m.Int(11) == 3 && SelectsDestination(m, 13));
}

// Packet-content access masks: chunk N enabled in column 2 + 3(N-1); the
// rule's chunk N data is column 2N + 2. CPU masks: offset block N (1-5) in
// column N + 1, the rule's in column N + 2.
template <uint32_t N> bool Chunk(const MaskView& m, const MibValue&) {
    return m.Int(2 + 3 * (N - 1)) == 1;
}
// For example, Offset<3> reads mask column 4 and needs any non-zero byte in it.
template <uint32_t N> bool Offset(const MaskView& m, const MibValue&) {
    return m.AnyBits(N + 1);
}

// Each entry maps a rule column to the predicate that must hold when that column is written. Two
// columns may share a predicate, as 3 and 21 both use EtherVlan.
constexpr Field kEtherFields[] = {{3, EtherVlan},  {4, EtherSrcMac}, {5, EtherDstMac},
                                  {6, Ether8021p}, {7, EtherType},   {21, EtherVlan}};
constexpr Field kCpuEtherFields[] = {{3, EtherVlan},  {4, EtherSrcMac}, {5, EtherDstMac},
                                     {6, Ether8021p}, {7, EtherType},   {11, EtherVlan}};
constexpr Field kIpFields[] = {{3, IpVlan},     {4, IpSrc},    {5, IpDst},      {6, IpDscp},
                               {7, IpProtocol}, {8, IpType},   {9, IpCode},     {10, IpSrcPort},
                               {11, IpDstPort}, {12, IpFlags}, {13, IpProtoId}, {14, IpProtoId},
                               {29, IpVlan}};
constexpr Field kCpuIpFields[] = {{3, IpVlan},   {4, IpSrc},      {5, IpDst},      {6, IpDscp},
                                  {8, IpType},   {9, IpCode},     {10, IpSrcPort}, {11, IpDstPort},
                                  {12, IpFlags}, {13, IpProtoId}, {14, IpProtoId}, {18, IpVlan}};
constexpr Field kIpv6Fields[] = {{3, V6Class},     {4, V6Flow},     {5, V6Src},     {6, V6Dst},
                                 {20, V6Protocol}, {21, V6SrcPort}, {22, V6DstPort}};
constexpr Field kCpuIpv6Fields[] = {{3, V6Class}, {4, V6Flow}, {5, V6Src}, {6, V6Dst}};
constexpr Field kPktFields[] = {{4, Chunk<1>}, {6, Chunk<2>}, {8, Chunk<3>}, {10, Chunk<4>}};
constexpr Field kCpuPktFields[] = {
    {3, Offset<1>}, {4, Offset<2>}, {5, Offset<3>}, {6, Offset<4>}, {7, Offset<5>}};

// A cell the switch copies from the mask into a new rule.
struct Copied {
    uint32_t ruleColumn, maskColumn;
};
// Rule columns 3, 5, 7 and 9 take mask columns 3, 6, 9 and 12 when the rule is created.
constexpr Copied kPktCopied[] = {{3, 3}, {5, 6}, {7, 9}, {9, 12}};
constexpr Copied kCpuIpCopied[] = {{7, 7}};

struct RuleTable {
    std::string_view rule, mask;
    // Recount walks only kAccessRules, so the empty unused name of the CPU entries is never looked
    // up.
    std::string_view unused; // the mask's unused entries; empty for the CPU filter
    std::span<const Field> fields;
    std::span<const Copied> copied;
};

constexpr RuleTable kAccessRules[] = {
    {"swAclEtherRuleEntry", "swAclEtherEntry", "swAclEtherUnusedEntries", kEtherFields, {}},
    {"swAclIpRuleEntry", "swAclIpEntry", "swAclIpUnusedEntries", kIpFields, {}},
    {"swAclIpv6RuleEntry", "swAclIpv6Entry", "swAclIpv6UnusedEntries", kIpv6Fields, {}},
    {"swAclPktContRuleEntry", "swAclPktContentEntry", "swAclPktContentUnusedEntries", kPktFields, kPktCopied},
};
constexpr RuleTable kCpuRules[] = {
    {"swCpuAclEtherRuleEntry", "swCpuAclEtherEntry", {}, kCpuEtherFields, {}},
    {"swCpuAclIpRuleEntry", "swCpuAclIpEntry", {}, kCpuIpFields, kCpuIpCopied},
    {"swCpuAclIpv6RuleEntry", "swCpuAclIpv6Entry", {}, kCpuIpv6Fields, {}},
    {"swCpuAclPktContRuleEntry", "swCpuAclPktContentEntry", {}, kCpuPktFields, {}},
};

// What hangs on an access rule, keyed like it.
constexpr std::string_view kAccessRuleCompanions[] = {"swAclCounterEntry", "swAclMeterEntry",
                                                      "swTimeRangeAclEntry"};
constexpr std::string_view kCpuRuleCompanions[] = {"swTimeRangeCpuAclEntry"};

// The optional flag reports whether the rule table is an access table or a CPU-filter table.
const RuleTable* RuleTableOf(const TableDef* def, bool* access = nullptr) {
    for (const RuleTable& t : kAccessRules)
        if (def->name == t.rule) {
            if (access)
                *access = true;
            return &t;
        }
    for (const RuleTable& t : kCpuRules)
        if (def->name == t.rule) {
            if (access)
                *access = false;
            return &t;
        }
    return nullptr;
}

const RuleTable* CpuMaskTable(const TableDef* def) {
    for (const RuleTable& t : kCpuRules)
        if (def->name == t.mask)
            return &t;
    return nullptr;
}

// A cell's value as the table's default would have it: written but saying
// nothing (a zero address, an empty name, VID 0).
bool IsDefault(const ObjectDef& column, const MibValue& value) {
    // A column without a default never counts as default, so a write to it is always checked
    // against the mask.
    return column.defaultValue && *column.defaultValue == value;
}

// Counts the rows whose first index component is the profile ID. It walks GET-NEXT over the
// row-status column from column.profile and stops when the name leaves the column or the profile
// changes; rows sort by index, so one profile's rows are contiguous. It returns 0 when the table
// is not in the schema.
size_t RulesUnder(const MibStore& store, std::string_view ruleTable, uint32_t profile) {
    const TableDef* def = store.Schema().Table(std::string(ruleTable));
    if (!def)
        return 0;
    // Counting through GET-NEXT keeps this usable on a const store.
    size_t n = 0;
    Oid from = def->columns[def->rowStatusPos]->oid;
    const Oid limit = from;
    from.push_back(profile);
    Oid name;
    MibValue value;
    // Each step continues from the last name found, so each row is counted once.
    bool inclusive = false;
    while (store.Next(from, inclusive, limit, name, value) && name.size() > limit.size() &&
           name[limit.size()] == profile) {
        ++n;
        from = name;
    }
    return n;
}

void Erase(MibStore& store, std::string_view table, const Oid& index) {
    if (TableData* data = store.Table(std::string(table)))
        data->rows.erase(index);
}

void SetInt(MibStore& store, const char* name, int64_t value) {
    if (MibValue* v = store.Scalar(name))
        *v = MibValue::Int(value);
}

// A new rule's counter row: counting off, nothing counted.
void AddCounters(MibStore& store, const Oid& index) {
    TableData* counters = store.Table("swAclCounterEntry");
    if (!counters)
        return;
    Row row(counters->def->columns.size());
    for (const ObjectDef* c : counters->def->columns)
        if (c->defaultValue && c->readable())
            row[size_t(c->position)] = *c->defaultValue;
    MibStore::FillFromIndex(*counters->def, index, row);
    counters->rows[index] = std::move(row);
}

// Absent cells stay absent, so a counter column without a value is never started.
void Advance(MibValue& cell, uint64_t by) {
    if (cell.present())
        cell.num += by;
}

} // namespace

Behaviour::Verdict AclRuleBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    const MibSchema& schema = store.Schema();
    if (rc.remove) {
        // A CPU filter mask with rules stays, as an access mask does.
        const RuleTable* cpu = rc.existed ? CpuMaskTable(rc.table) : nullptr;
        // The first index component is the mask's profile ID. Access masks are not checked here.
        if (cpu && !rc.index.empty() && RulesUnder(store, cpu->rule, rc.index.front()) > 0)
            return {kInconsistentValue, rc.table->rowStatusPos};
        return {};
    }
    const RuleTable* table = RuleTableOf(rc.table);
    // Rows outside the rule tables, and rows without an index, pass unchecked.
    if (!table || rc.index.empty())
        return {};
    const MaskView mask(store, schema.Table(std::string(table->mask)), rc.index.front());
    // Any write to a rule, not only its creation, is refused while its mask is missing. The
    // refusal is blamed on the row status.
    if (!mask.Exists())
        return {kInconsistentValue, rc.table->rowStatusPos};
    // Only cells the request wrote are checked. A field column the table does not have is skipped.
    for (const Field& f : table->fields) {
        const int at = rc.table->PositionOf(f.column);
        if (at < 0 || !rc.Wrote(at))
            continue;
        const MibValue& value = rc.after[size_t(at)];
        const bool protocol = f.selects == IpProtocol || f.selects == V6Protocol;
        // Non-protocol fields left at their default say nothing and pass. For example, writing VID
        // 0 passes under a mask without VLAN. Protocol fields are always compared with the mask.
        if (!protocol && IsDefault(*rc.table->columns[size_t(at)], value))
            continue;
        if (!f.selects(mask, value))
            return {kInconsistentValue, at};
    }
    // On creation only, each copied cell takes the mask's value, or 0 if the mask cell is absent,
    // whether or not the request wrote it.
    if (!rc.existed)
        for (const Copied& c : table->copied) {
            const int at = rc.table->PositionOf(c.ruleColumn);
            if (at >= 0)
                rc.after[size_t(at)] = MibValue::Int(mask.Int(c.maskColumn));
        }
    return {};
}

void AclRuleBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                                 const std::vector<ScalarChange>& scalars, uint64_t /*nowCs*/) {
    bool changed = false;
    // Only creating or destroying a rule needs follow-up. Rewriting an existing rule changes no
    // count, so it does not trigger a Recount.
    for (const RowChange& rc : rows) {
        bool access = false;
        if (!RuleTableOf(rc.table, &access))
            continue;
        if (rc.remove && rc.existed) {
            for (std::string_view companion : access
                                                  ? std::span<const std::string_view>(kAccessRuleCompanions)
                                                  : std::span<const std::string_view>(kCpuRuleCompanions))
                Erase(store, companion, rc.index);
            changed = true;
        } else if (!rc.remove && !rc.existed) {
            if (access)
                AddCounters(store, rc.index);
            changed = true;
        }
    }
    // Writing 2 clears the CPU rule, mask and time-range tables and resets the scalar to 1. This
    // does not set changed, because Recount covers only access masks.
    for (const ScalarChange& s : scalars)
        if (s.object->name == "swCpuAclMaskDeleteAllState" && s.after.asInt() == 2) {
            for (const RuleTable& t : kCpuRules)
                for (std::string_view name : {t.rule, t.mask})
                    if (TableData* data = store.Table(std::string(name)))
                        data->rows.clear();
            for (std::string_view name : kCpuRuleCompanions)
                if (TableData* data = store.Table(std::string(name)))
                    data->rows.clear();
            SetInt(store, "swCpuAclMaskDeleteAllState", 1);
        }
    if (changed)
        Recount(store);
}

// For each access mask row, unused becomes 128 minus the rules under its profile ID; 5 rules give
// 123. The switch-wide unused total is kRuleCapacity minus the summed rules (used 10 gives 758).
// The meter count is the number of meter rows.
void AclRuleBehaviour::Recount(MibStore& store) {
    int64_t used = 0;
    for (const RuleTable& t : kAccessRules) {
        TableData* masks = store.Table(std::string(t.mask));
        const ObjectDef* unused = store.Schema().Object(std::string(t.unused));
        if (!masks || !unused)
            continue;
        for (auto& [index, row] : masks->rows) {
            const int64_t rules = int64_t(RulesUnder(store, t.rule, index.front()));
            row[size_t(unused->position)] = MibValue::Int(AclMaskBehaviour::kRulesPerMask - rules);
            used += rules;
        }
    }
    SetInt(store, "swAclTotalUsedRuleEntries", used);
    SetInt(store, "swAclTotalUnusedRuleEntries", kRuleCapacity - used);
    if (TableData* meters = store.Table("swAclMeterEntry"))
        SetInt(store, "swAclMeterNumOfEntryInUse", int64_t(meters->rows.size()));
}

void AclRuleBehaviour::Refresh(MibStore& store, uint64_t nowCs) {
    // On the first call, or when up-time went backwards, this only records the time and counts
    // nothing.
    if (!started_ || nowCs < lastCs_) {
        started_ = true;
        lastCs_ = nowCs;
        return;
    }
    // Whole frames from the agent's start, so that frequent reads lose none.
    auto grown = [&](uint64_t perSecond) { return nowCs * perSecond / 100 - lastCs_ * perSecond / 100; };
    const uint64_t green = grown(kGreenPerSecond), yellow = grown(kYellowPerSecond),
                   red = grown(kRedPerSecond);
    // Updated before the table lookups, so the elapsed time is never counted twice when a later
    // call finds the tables.
    lastCs_ = nowCs;
    TableData* counters = store.Table("swAclCounterEntry");
    const MibSchema& schema = store.Schema();
    const ObjectDef* state = schema.Object("swAclCounterState");
    if (!counters || !state)
        return;
    const int total = schema.Object("swAclCounterTotal")->position;
    const int g = schema.Object("swAclCounterGreen")->position;
    const int y = schema.Object("swAclCounterYellow")->position;
    const int r = schema.Object("swAclCounterRed")->position;
    for (auto& [index, row] : counters->rows) {
        // Only rows whose counter state is 1 advance.
        if (row[size_t(state->position)].asInt() != 1)
            continue;
        Advance(row[size_t(g)], green);
        Advance(row[size_t(y)], yellow);
        Advance(row[size_t(r)], red);
        Advance(row[size_t(total)], green + yellow + red);
    }
}

} // namespace qrxsim
