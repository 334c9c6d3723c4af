#pragma once
#include "Behaviour.h"

namespace qrxsim {

// The aggregation ports (dot3adAggPortTable): the members of one trunk group
// aggregate only under one key, so a port of a group takes no actor admin
// key other than its fellow members' (inconsistentValue).
class LagBehaviour : public Behaviour {
public:
    Verdict CheckRow(const MibStore& store, RowChange& change) override;
};

} // namespace qrxsim
