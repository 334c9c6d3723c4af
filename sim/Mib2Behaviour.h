#pragma once
#include "Behaviour.h"

#include <cstddef>
#include <map>
#include <string>

namespace qrxsim {

// The standard groups that mirror what the switch does elsewhere:
// - the SNMP group reads the agent library's own message counts;
// - the UDP and IP groups count those SNMP datagrams on top of what they
//   were loaded with, and the ICMP group an echo request answered each
//   second, so that the totals stay consistent (IP delivers what UDP and
//   ICMP take in);
// - the bridge's forwarding and static tables (BRIDGE-MIB) show the 802.1Q
//   forwarding database and static unicast entries, one row a MAC address.
//
//     Mib2Behaviour mib2(store); // after the tables are filled (--fdb-rows)
class Mib2Behaviour : public Behaviour {
public:
    explicit Mib2Behaviour(MibStore& store);
    void Refresh(MibStore& store, uint64_t nowCs) override;

private:
    void MirrorForwarding(MibStore& store);
    void MirrorStatic(MibStore& store);

    std::map<std::string, uint64_t> loaded_; // counters that move, as the data gave them
    size_t mirroredFdbRows_ = 0;
    bool mirrored_ = false;
};

} // namespace qrxsim
