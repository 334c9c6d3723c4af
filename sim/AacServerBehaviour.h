#pragma once
#include "Behaviour.h"

#include <string>

namespace qrxsim {

// The switch's rules for authentication method lists, server groups and
// servers:
// - the method lists named "default" (login and enable) cannot be destroyed;
// - the built-in server groups (tacacs, xtacacs, tacacs+, radius) cannot be
//   destroyed; a new group starts with its 8 member slots empty;
// - a new server takes its protocol's port (49, RADIUS 1812) unless the
//   request names one; destroying a server takes it out of every group;
// - a write to the membership table is an instruction, not a row: add(1)
//   puts the server into the group's first free slot, delete(2) clears its
//   slot. Refused (nothing changes): an unknown group or server
//   (inconsistentName), a full group or one that already holds the server
//   on add (resourceUnavailable, inconsistentValue), a server that is not a
//   member on delete (inconsistentValue).
class AacServerBehaviour : public Behaviour {
public:
    static constexpr int kSlots = 8;
    static constexpr int kRadius = 4;
    static constexpr int kNoProtocol = 5; // an empty slot

    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

    static bool BuiltInGroup(const std::string& name);

private:
    Verdict checkMembership(const MibStore& store, const RowChange& change) const;
};

} // namespace qrxsim
