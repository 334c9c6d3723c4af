/*
 * Checks a SET's changes to the swMirror scalars as one batch, reading each scalar through
 * ScalarAfter as the pending changes would leave it. A verdict pairs an SNMP error status with the
 * position in `scalars` of the change to blame.
 */
#include "MirrorBehaviour.h"

#include "ErrorStatus.h"
#include "SimValues.h"
#include "TrunkBehaviour.h"
#include "VlanInfoBehaviour.h"

namespace qrxsim {

namespace {

constexpr int64_t kMirrorEnabled = 3;
constexpr const char* kSources[] = {"swMirrorSourceIngress", "swMirrorSourceEgress"};

} // namespace

int MirrorBehaviour::EnabledTarget(const MibStore& store, const std::vector<ScalarChange>& scalars) {
    const MibValue* state = ScalarAfter(store, scalars, "swMirrorState");
    const MibValue* target = ScalarAfter(store, scalars, "swMirrorTargetPort");
    // 0 unless both scalars exist and the state equals kMirrorEnabled.
    if (!state || !target || state->asInt() != kMirrorEnabled)
        return 0;
    return int(target->asInt());
}

Behaviour::Verdict MirrorBehaviour::CheckScalars(const MibStore& store,
                                                 const std::vector<ScalarChange>& scalars) {
    // Each entry is that scalar's position in `scalars`, negative when the batch leaves it
    // untouched; the blame goes to the first written entry in this array's order, and with none
    // written there is nothing to check.
    const int written[] = {WriteOf(scalars, "swMirrorTargetPort"), WriteOf(scalars, kSources[0]),
                           WriteOf(scalars, kSources[1]), WriteOf(scalars, "swMirrorState")};
    int blame = -1;
    for (int at : written)
        if (at >= 0 && blame < 0)
            blame = at;
    if (blame < 0)
        return {};
    for (int i = 0; i < 2; ++i)
        if (written[1 + i] >= 0 &&
            VlanInfoBehaviour::BeyondLastPort(scalars[size_t(written[1 + i])].after.bytes))
            return {kWrongValue, written[1 + i]};

    // Consistency is checked only when the mirror ends up enabled; a target below 1, one of the
    // source ports or a port in an enabled trunk fails, blamed on the target's write when there is
    // one.
    const MibValue* state = ScalarAfter(store, scalars, "swMirrorState");
    if (!state || state->asInt() != kMirrorEnabled)
        return {};
    const int target = EnabledTarget(store, scalars);
    const int targetAt = written[0] >= 0 ? written[0] : blame;
    if (target < 1)
        return {kInconsistentValue, targetAt};
    for (const char* source : kSources) {
        const MibValue* list = ScalarAfter(store, scalars, source);
        if (list && TrunkBehaviour::HasPort(list->bytes, target))
            return {kInconsistentValue, targetAt};
    }
    if (TrunkBehaviour::InEnabledTrunk(store, target))
        return {kInconsistentValue, targetAt};
    return {};
}

} // namespace qrxsim
