#pragma once
#include "Behaviour.h"

namespace qrxsim {

// MAC-based access and the 802.1X guest VLAN: a port cannot be in both the
// MAC-based access VLAN and the guest VLAN (a write that would put it there
// is refused with inconsistentValue); each VLAN's "delete" (start) clears its
// name and member ports and reads none again.
class MbaBehaviour : public Behaviour {
public:
    Verdict CheckScalars(const MibStore& store, const std::vector<ScalarChange>& scalars) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;
};

} // namespace qrxsim
