/*
 * Builds table rows in place of rows from the data files. The forwarding-database and synthetic
 * generators clear their table first. They fail with an error naming the option when the data
 * lacks the table or a column. The DSCP map fills only an empty table and otherwise does nothing.
 * Each row is a new Row sized to the table's columns, with only the named columns set.
 */
#include "TableGenerators.h"

namespace qrxsim {

namespace {

constexpr int kFdbLearned = 3;
constexpr uint32_t kFdbPorts[] = {1, 2, 3, 5, 6, 8, 9, 10, 12};

} // namespace

bool TableGenerators::FillForwardingDatabase(MibStore& store, long rows, std::string& error) {
    TableData* tp = store.Table("dot1qTpFdbEntry");
    const ObjectDef* port = store.Schema().Object("dot1qTpFdbPort");
    const ObjectDef* status = store.Schema().Object("dot1qTpFdbStatus");
    if (!tp || !port || !status) {
        error = "--fdb-rows: the data has no dot1qTpFdbTable";
        return false;
    }
    tp->rows.clear();
    const size_t columns = tp->def->columns.size();
    for (long i = 0; i < rows; ++i) {
        auto n = static_cast<uint32_t>(i + 1);
        // The index is fdbId 1 followed by the six MAC octets; n = 1 gives 02:5b:00:00:00:01. The
        // low three octets hold 24 bits, and the option's cap of 10000000 stays below 16777216, so
        // no MAC repeats.
        Oid index{1, 0x02, 0x5b, 0x00, (n >> 16) & 0xff, (n >> 8) & 0xff, n & 0xff}; // fdbId, MAC
        Row r(columns);
        // Cycles through the ports: row i = 9 wraps back to port 1.
        r[port->position] = MibValue::Int(kFdbPorts[i % std::size(kFdbPorts)]);
        r[status->position] = MibValue::Int(kFdbLearned);
        tp->rows.emplace_hint(tp->rows.end(), std::move(index), std::move(r));
    }
    return true;
}

bool TableGenerators::FillSyntheticTable(MibStore& store, long rows, std::string& error) {
    TableData* t = store.Table("testSynEntry");
    const ObjectDef* name = store.Schema().Object("testSynName");
    const ObjectDef* counter = store.Schema().Object("testSynCounter");
    const ObjectDef* mac = store.Schema().Object("testSynMac");
    if (!t || !name || !counter || !mac) {
        error = "--synthetic-rows: the data has no test table testSynEntry";
        return false;
    }
    t->rows.clear();
    // Row 5 gets the name "row-5", counter 5000 and MAC 02:00:00:00:00:05; the counter wraps at 32
    // bits.
    for (long i = 1; i <= rows; ++i) {
        auto n = static_cast<uint32_t>(i);
        Row r(t->def->columns.size());
        r[name->position] = MibValue::Octets("row-" + std::to_string(i));
        r[counter->position] = MibValue::Unsigned(ValueType::Counter32, (uint64_t(n) * 1000) & 0xffffffffu);
        const char m[6] = {0x02, 0, char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
        r[mac->position] = MibValue::Octets(std::string(m, 6));
        Oid index{n};
        MibStore::FillFromIndex(*t->def, index, r);
        t->rows.emplace_hint(t->rows.end(), std::move(index), std::move(r));
    }
    return true;
}

void TableGenerators::FillDscpColourMap(MibStore& store) {
    TableData* t = store.Table("swSredDscpMapEntry");
    const MibSchema& schema = store.Schema();
    const ObjectDef* priority = schema.Object("swSredDscpMapPriority");
    const ObjectDef* newDscp = schema.Object("swSredDscpMapNewDscp");
    const ObjectDef* colour = schema.Object("swSredDscpMapColor");
    // A table that already has rows from the data is left as it is.
    if (!t || !priority || !newDscp || !colour || !t->rows.empty())
        return;
    constexpr uint32_t kPorts = 12, kExpedited = 46;
    // 12 ports times 64 code points make 768 rows, indexed {port, dscp}.
    for (uint32_t port = 1; port <= kPorts; ++port)
        for (uint32_t dscp = 0; dscp < 64; ++dscp) {
            Row r(t->def->columns.size());
            // DSCP 26 gives priority 26 / 8 = 3.
            r[priority->position] = MibValue::Int(dscp == kExpedited ? 5 : dscp / 8);
            r[newDscp->position] = MibValue::Int(dscp);
            r[colour->position] = MibValue::Int(1);
            Oid index{port, dscp};
            MibStore::FillFromIndex(*t->def, index, r);
            t->rows.emplace_hint(t->rows.end(), std::move(index), std::move(r));
        }
}

} // namespace qrxsim
