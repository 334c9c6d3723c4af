#pragma once
#include "Behaviour.h"

namespace qrxsim {

// 802.1Q VLAN rules of the switch. Within the static VLAN table: port lists
// name only ports 1-12; untagged ports are egress ports; forbidden and
// egress ports do not overlap; VLAN 1 stays. A request that writes one of
// the three lists alone re-fits the others the way the switch does (the
// newest list wins: egress trims untagged and forbidden, forbidden trims
// egress and untagged); a request that writes conflicting lists together is
// refused with inconsistentValue. After a change the current VLAN table,
// dot1qNumVlans, dot1qVlanNumDeletes, dot1qNextFreeLocalVlanIndex and the
// forwarding database's per-VLAN counts follow.
class VlanBehaviour : public Behaviour {
public:
    static constexpr size_t kPortListOctets = 4;
    static constexpr int kPorts = 12;

    explicit VlanBehaviour(MibStore& store);

    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

    // Brings the derived objects in line with the static table and the
    // forwarding database.
    static void Sync(MibStore& store, uint64_t nowCs);
};

} // namespace qrxsim
