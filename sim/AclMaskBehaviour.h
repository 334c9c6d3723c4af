#pragma once
#include "Behaviour.h"

namespace qrxsim {

// The switch's rules for the access-list masks (swAclEtherTable,
// swAclIpTable, swAclIpv6Table, swAclPktContentTable):
// - a profile ID names one mask over the four tables: creating a mask under
//   an ID another table holds is refused with inconsistentValue;
// - a mask that still has rules (fewer than kRulesPerMask unused rule
//   entries) cannot be destroyed: inconsistentValue, the operator removes
//   the rules first. The switch does not drop rules behind the operator's
//   back, so the refusal rather than a cascade;
// - "delete all masks" (swAclMaskDeleteAllState start) removes every mask
//   with all rules under them: the rules' meters and time ranges go, the
//   rule-entry counts return to "all unused", and the scalar reads none.
//
//     AclMaskBehaviour masks;
//     SimAgent agent(store, {&masks});
class AclMaskBehaviour : public Behaviour {
public:
    static constexpr int kRulesPerMask = 128;

    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

    // Removes every mask and what hangs on it.
    static void DeleteAll(MibStore& store);
};

} // namespace qrxsim
