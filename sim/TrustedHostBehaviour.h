#pragma once
#include "Behaviour.h"

namespace qrxsim {

// "Delete all trusted hosts" (agentTrustedHostDeleteAll start(2)) empties
// the trusted host table and reads other(1) again.
class TrustedHostBehaviour : public Behaviour {
public:
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;
};

} // namespace qrxsim
