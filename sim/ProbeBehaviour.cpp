/*
 * After any committed write of probeResetControl, whatever value was written, the object reads
 * running(1) again.
 */
#include "ProbeBehaviour.h"

#include "SimValues.h"

namespace qrxsim {

void ProbeBehaviour::Committed(MibStore& store, const std::vector<RowChange>&,
                               const std::vector<ScalarChange>& scalars, uint64_t) {
    constexpr int64_t kRunning = 1;
    if (WriteOf(scalars, "probeResetControl") >= 0)
        SetScalarInt(store, "probeResetControl", kRunning);
}

} // namespace qrxsim
