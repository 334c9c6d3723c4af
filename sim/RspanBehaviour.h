#pragma once
#include "Behaviour.h"

namespace qrxsim {

// RSPAN sessions (swRspanEntry): a session is made only on an existing static
// VLAN (inconsistentValue) and only while fewer than swRspanMaxEntries exist
// (resourceUnavailable); its port lists name front ports only (wrongValue)
// and no port is both a source and a redirect port (inconsistentValue). A
// session goes with its VLAN; the current-entries count follows the sessions.
class RspanBehaviour : public Behaviour {
public:
    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;
};

} // namespace qrxsim
