#pragma once
#include "Behaviour.h"

namespace qrxsim {

// IGMP and MLD snooping: a static group is made only for a multicast group
// address (224-239.x.x.x, ff00::/8; anything else is noCreation), and a
// VLAN's static and forbidden router ports never overlap (inconsistentValue,
// blamed on the list the request wrote). "clear" of a data-driven group is
// the schema's delete rule.
class SnoopingBehaviour : public Behaviour {
public:
    Verdict CheckRow(const MibStore& store, RowChange& change) override;
};

} // namespace qrxsim
