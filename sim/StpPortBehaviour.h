#pragma once
#include "Behaviour.h"

namespace qrxsim {

// The spanning-tree port settings: a port's operational hello time, edge
// and point-to-point state follow what is set for it. An admin value of
// "auto" leaves the operational one as the port found it.
class StpPortBehaviour : public Behaviour {
public:
    Verdict CheckRow(const MibStore& store, RowChange& change) override;
};

} // namespace qrxsim
