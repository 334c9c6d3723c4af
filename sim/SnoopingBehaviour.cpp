/*
 * Refuses snooping rows the switch would not accept. A new static group needs a multicast address
 * in its index, and a router-port row may not list a port as both static and forbidden. Removals
 * and other tables pass unchanged.
 */
#include "SnoopingBehaviour.h"

#include "ErrorStatus.h"

namespace qrxsim {

namespace {

// The group address is the index after the VLAN: 4 sub-identifiers for IPv4,
// 16 for IPv6.
bool MulticastGroup(const Oid& index, bool ipv6) {
    if (index.size() != (ipv6 ? 17u : 5u))
        return false;
    return ipv6 ? index[1] == 0xff : index[1] >= 224 && index[1] <= 239;
}

bool Overlap(const std::string& a, const std::string& b) {
    // Compares only up to the shorter list's length, so a missing octet counts as no ports.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (static_cast<unsigned char>(a[i]) & static_cast<unsigned char>(b[i]))
            return true;
    return false;
}

} // namespace

Behaviour::Verdict SnoopingBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    const std::string& name = rc.table->name;
    if (rc.remove)
        return {};
    if (name == "l2mIgmpStaticGroupEntry" || name == "l2mMldStaticGroupEntry") {
        // Only creation is checked; an existing row keeps its index.
        if (!rc.existed && !MulticastGroup(rc.index, name == "l2mMldStaticGroupEntry"))
            return {kNoCreation, -1};
        return {};
    }
    const char* prefix = name == "l2mIgmpRouterPortEntry" ? "l2mIgmpRouter"
                         : name == "l2mMldRouterPortEntry" ? "l2mMldRouter"
                                                            : nullptr;
    if (!prefix)
        return {};
    const MibSchema& schema = store.Schema();
    const int fixed = schema.Object(std::string(prefix) + "StaticPorts")->position;
    const int forbidden = schema.Object(std::string(prefix) + "ForbiddenPorts")->position;
    if (Overlap(rc.after[fixed].bytes, rc.after[forbidden].bytes))
        return {kInconsistentValue, rc.Wrote(forbidden) ? forbidden : fixed};
    return {};
}

} // namespace qrxsim
