#pragma once
#include "Behaviour.h"

#include <string>

namespace qrxsim {

// The switch's trunk groups (swTrunkEntry): a group has 2 to 8 members among
// the front ports (wrongValue otherwise), its master port among them, and no
// port belongs to two groups (inconsistentValue); an enabled group holds no
// target of an enabled mirror (inconsistentValue). The flooding port is the
// master, and the current-entries count follows the groups.
class TrunkBehaviour : public Behaviour {
public:
    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

    static constexpr int kMinMembers = 2;
    static constexpr int kMaxMembers = 8;

    // Port n is bit 0x80 >> ((n - 1) % 8) of octet (n - 1) / 8.
    static bool HasPort(const std::string& list, int port);
    static int PortCount(const std::string& list);
    // Whether `port` is a member of an enabled group as stored.
    static bool InEnabledTrunk(const MibStore& store, int port);
};

} // namespace qrxsim
