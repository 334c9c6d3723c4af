#pragma once
#include "Behaviour.h"

namespace qrxsim {

// What the switch derives from its IP-MAC bindings (secImpbBindingTable):
// - a binding is active while one of its ports has binding enabled
//   (secImpbPortState), inactive otherwise;
// - bindings in acl mode get access rules of owner ipbind, rebuilt after
//   every change: the Ethernet mask (profile 1, on the Ethernet type) with
//   one ARP rule per binding, the IP mask (profile 2, whole source MAC and
//   IP address) with one IP rule per binding, access ID n for the n-th such
//   binding in address order, permitting on the binding's ports. Without
//   acl bindings the tables are empty.
//
//     ImpbBehaviour bindings(store);   // derives from the loaded data at once
//     SimAgent agent(store, {&bindings});
class ImpbBehaviour : public Behaviour {
public:
    explicit ImpbBehaviour(MibStore& store);
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

    static void Derive(MibStore& store);
};

} // namespace qrxsim
