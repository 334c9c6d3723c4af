/*
 * Checks that the CPU-load thresholds a SET writes keep the falling threshold strictly below the
 * rising one. A threshold the SET leaves out takes its stored value, or 0 when it is absent.
 */
#include "BulwarkBehaviour.h"

#include "ErrorStatus.h"

namespace qrxsim {

Behaviour::Verdict BulwarkBehaviour::CheckScalars(const MibStore& store,
                                                  const std::vector<ScalarChange>& scalars) {
    const ObjectDef* rising = store.Schema().Object("secBulwarkRisingThreshold");
    const ObjectDef* falling = store.Schema().Object("secBulwarkFallingThreshold");
    if (!rising || !falling)
        return {};
    int blame = -1;
    auto value = [&](const ObjectDef* o, int64_t& out) {
        for (size_t i = 0; i < scalars.size(); ++i)
            if (scalars[i].object == o) {
                out = scalars[i].after.asInt();
                blame = int(i);
                return;
            }
        Oid instance = o->oid;
        instance.push_back(0);
        MibStore::Miss miss;
        const MibValue* v = store.Get(instance, miss);
        out = v ? v->asInt() : 0;
    };
    int64_t rise = 0, fall = 0;
    value(rising, rise);
    value(falling, fall); // blamed when both are written
    // blame stays -1 when neither threshold is written, so the check passes. Rising 80 with
    // falling 80 is refused, because equal counts as not below.
    if (blame < 0 || fall < rise)
        return {};
    return {kInconsistentValue, blame};
}

} // namespace qrxsim
