#pragma once
#include "Behaviour.h"

namespace qrxsim {

// The RMON probe's reset control (probeResetControl): a warm or cold boot
// restarts the probe, which then reads running again.
class ProbeBehaviour : public Behaviour {
public:
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;
};

} // namespace qrxsim
