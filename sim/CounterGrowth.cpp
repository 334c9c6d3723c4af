/*
 * Counters whose schema object has a positive growPerSecond rise in step with agent time, in a
 * scalar or in every row of their table. The constructor picks those objects once. The first
 * Refresh only records the start time, and each later Refresh adds the whole units earned since
 * the previous one.
 */
#include "CounterGrowth.h"

namespace qrxsim {

namespace {

void Advance(MibValue& value, uint64_t by) {
    if (value.type == ValueType::Counter32)
        value.num = (value.num + by) & 0xFFFFFFFFull;
    else if (value.type == ValueType::Counter64)
        value.num += by;
}

} // namespace

CounterGrowth::CounterGrowth(const MibSchema& schema) {
    for (const auto& [oid, o] : schema.Objects())
        if (o->growPerSecond > 0)
            growing_.push_back(o);
}

void CounterGrowth::Refresh(MibStore& store, uint64_t nowCs) {
    if (!started_) {
        started_ = true;
        lastCs_ = nowCs;
        return;
    }
    // Whole hundredths only, so that slow polling loses nothing.
    const uint64_t elapsedCs = nowCs > lastCs_ ? nowCs - lastCs_ : 0;
    if (elapsedCs == 0)
        return;
    for (const ObjectDef* o : growing_) {
        // Both ends are computed from absolute time, so fractions carry over. With grow=3, lastCs_
        // 50 gives 1 and nowCs 120 gives 3, so by is 2, and the remaining half unit is not lost.
        const uint64_t before = lastCs_ * o->growPerSecond / 100;
        const uint64_t after = nowCs * o->growPerSecond / 100;
        const uint64_t by = after - before;
        if (by == 0)
            continue;
        if (!o->table) {
            if (MibValue* v = store.Scalar(o))
                Advance(*v, by);
            continue;
        }
        if (TableData* t = store.Table(o->table))
            for (auto& [index, row] : t->rows)
                if (o->position >= 0 && size_t(o->position) < row.size())
                    Advance(row[size_t(o->position)], by);
    }
    lastCs_ = nowCs;
}

} // namespace qrxsim
