/*
 * Simulates Ethernet port behaviour in the store. Refresh adds pause frames at fixed rates to
 * ports whose ifOperStatus is up, counting whole seconds since the previous refresh; CheckRow
 * makes every written pause admin mode set the matching oper mode in the same change; CheckScalars
 * rejects inconsistent spanning-tree timers before commit; Committed zeroes port counters when the
 * clean-all scalar is set to active. lastCs_ and started_ carry Refresh's clock from call to call.
 */
#include "PortControlBehaviour.h"

#include "ErrorStatus.h"
#include "SimValues.h"

namespace qrxsim {

namespace {

constexpr int64_t kPauseDisabled = 1;
constexpr int64_t kCleanNormal = 1, kCleanActive = 2;
constexpr int64_t kIfUp = 1;

// Counted per second on a port with a link: pause frames in and out.
struct Growth {
    const char* column;
    uint64_t perSecond;
};
constexpr Growth kGrowth[] = {{"dot3PauseInFrames", 3}, {"dot3PauseOutFrames", 1}};
constexpr const char* kCleared[] = {"dot3PauseInFrames", "dot3PauseOutFrames", "dot3ControlInUnknownOpcodes",
                                    "dot3StatsAlignmentErrors", "dot3StatsFCSErrors"};

// Reads ifOperStatus.<port index>; an empty index, a missing instance or any status other than
// up(1) counts as no link.
bool LinkUp(const MibStore& store, const Oid& port) {
    const ObjectDef* status = store.Schema().Object("ifOperStatus");
    if (!status || port.empty())
        return false;
    Oid instance = status->oid;
    instance.insert(instance.end(), port.begin(), port.end());
    MibStore::Miss miss;
    const MibValue* v = store.Get(instance, miss);
    return v && v->asInt() == kIfUp;
}

int64_t TimerAfter(const MibStore& store, const std::vector<ScalarChange>& scalars, const char* name) {
    const MibValue* v = ScalarAfter(store, scalars, name);
    return v ? v->asInt() : 0;
}

} // namespace

void PortControlBehaviour::Refresh(MibStore& store, uint64_t nowCs) {
    // The first refresh only sets the clock, so no frames are counted for time before it.
    if (!started_) {
        started_ = true;
        lastCs_ = nowCs;
        return;
    }
    const uint64_t seconds = (nowCs - lastCs_) / 100;
    if (seconds == 0)
        return;
    // Only whole seconds are consumed: from 1000 to 1250 counts 2 seconds and leaves lastCs_ at
    // 1200, carrying 50 forward.
    lastCs_ += seconds * 100;
    for (const Growth& g : kGrowth) {
        const ObjectDef* column = store.Schema().Object(g.column);
        TableData* table = column && column->table ? store.Table(column->table) : nullptr;
        if (!table)
            continue;
        for (auto& [index, row] : table->rows) {
            if (!LinkUp(store, index))
                continue;
            MibValue& cell = row[size_t(column->position)];
            // Adds perSecond per elapsed second and wraps at 2^32 through the uint32_t cast.
            cell = MibValue::Unsigned(ValueType::Counter32,
                                      uint32_t(uint64_t(cell.asInt()) + g.perSecond * seconds));
        }
    }
}

Behaviour::Verdict PortControlBehaviour::CheckRow(const MibStore& store, RowChange& change) {
    const ObjectDef* admin = store.Schema().Object("dot3PauseAdminMode");
    const ObjectDef* oper = store.Schema().Object("dot3PauseOperMode");
    if (!admin || !oper || change.table != admin->table || !change.Wrote(admin->position))
        return {};
    const int64_t mode = change.after[size_t(admin->position)].asInt();
    // Link up copies the admin mode; no link forces disabled(1). Nothing is ever rejected here.
    change.after[size_t(oper->position)] = MibValue::Int(LinkUp(store, change.index) ? mode : kPauseDisabled);
    return {};
}

Behaviour::Verdict PortControlBehaviour::CheckScalars(const MibStore& store,
                                                      const std::vector<ScalarChange>& scalars) {
    const int maxAgeAt = WriteOf(scalars, "swStpMaxAge");
    const int helloAt = WriteOf(scalars, "swStpHelloTime");
    const int delayAt = WriteOf(scalars, "swStpForwardDelay");
    if (maxAgeAt < 0 && helloAt < 0 && delayAt < 0)
        return {};
    const int64_t maxAge = TimerAfter(store, scalars, "swStpMaxAge");
    const int64_t hello = TimerAfter(store, scalars, "swStpHelloTime");
    const int64_t delay = TimerAfter(store, scalars, "swStpForwardDelay");
    // For example max age 2000, hello 200, forward delay 1500: 2800 >= 2000 >= 600, so the SET
    // passes.
    if (2 * (delay - 100) >= maxAge && maxAge >= 2 * (hello + 100))
        return {};
    // The error points at max age when written, else at whichever of hello and delay comes first
    // among the written scalars.
    if (maxAgeAt >= 0)
        return {kInconsistentValue, maxAgeAt};
    if (helloAt >= 0 && (delayAt < 0 || helloAt < delayAt))
        return {kInconsistentValue, helloAt};
    return {kInconsistentValue, delayAt};
}

void PortControlBehaviour::Committed(MibStore& store, const std::vector<RowChange>&,
                                     const std::vector<ScalarChange>& scalars, uint64_t) {
    const int at = WriteOf(scalars, "swDevCtrlCleanAllStatistic");
    // Acts only when this SET wrote active(2); the scalar is then put back to normal(1).
    if (at < 0 || scalars[size_t(at)].after.asInt() != kCleanActive)
        return;
    for (const char* name : kCleared) {
        const ObjectDef* column = store.Schema().Object(name);
        TableData* table = column && column->table ? store.Table(column->table) : nullptr;
        if (!table)
            continue;
        for (auto& [index, row] : table->rows)
            row[size_t(column->position)] = MibValue::Unsigned(ValueType::Counter32, 0);
    }
    SetScalarInt(store, "swDevCtrlCleanAllStatistic", kCleanNormal);
}

} // namespace qrxsim
