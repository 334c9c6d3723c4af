#pragma once
#include "Behaviour.h"

namespace qrxsim {

// Rules of the IP interface tables:
// - an interface sits on an existing VLAN (by name), one interface a VLAN;
//   "System", the switch's own interface, is never destroyed;
// - IPv6 addresses, static routes, neighbours and relay servers name an
//   existing interface;
// - an interface has at most four relay servers (a fifth: resourceUnavailable).
// A new interface takes the next free ifIndex.
class IpInterfaceBehaviour : public Behaviour {
public:
    Verdict CheckRow(const MibStore& store, RowChange& change) override;

    static constexpr int kMaxRelayServers = 4;
};

} // namespace qrxsim
