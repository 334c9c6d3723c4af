#pragma once
#include "Behaviour.h"

#include <string>

namespace qrxsim {

// The switch's rules for the tables around the static VLANs:
// - a port's PVID names an existing VLAN (inconsistentValue);
// - a protocol template's value has 2 octets, 5 for snapOther (noCreation);
// - a static unicast or multicast entry is made only in an existing VLAN
//   (noCreation); port lists name only ports 1-12 (wrongValue);
// - a multicast entry's static and forbidden egress ports, and a VLAN's
//   forward-all or forward-unregistered static and forbidden ports, do not
//   overlap (inconsistentValue); each "all" list is the static ports plus
//   those learned dynamically, less the forbidden ones;
// - the forward-all and forward-unregistered rows follow the static VLANs,
//   and the ports whose PVID was a deleted VLAN go back to VLAN 1.
class VlanInfoBehaviour : public Behaviour {
public:
    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

    // Whether a port list names a port past the switch's last one.
    static bool BeyondLastPort(const std::string& list);
};

} // namespace qrxsim
