#pragma once
#include "Behaviour.h"

namespace qrxsim {

// The switch's rules for access-list rules (swAclEtherRuleTable,
// swAclIpRuleTable, swAclIpv6RuleTable, swAclPktContRuleTable) and CPU
// filter rules (swCpuAcl*RuleTable):
// - a rule lives under a mask of its own kind: creating one whose profile ID
//   names no mask of that kind is refused with inconsistentValue;
// - a rule matches only on what its mask selects: writing a match field the
//   mask leaves out (a non-zero value, or a protocol other than the mask's)
//   is refused with inconsistentValue, blamed on that field;
// - the switch copies what the mask fixes into the rule (the IP filter
//   rule's protocol, the packet-content rule's chunk offsets);
// - an access rule comes with a counter row (counting off) and takes its
//   counters, meter and time range with it when destroyed; the mask's unused
//   entries and the switch's used/unused totals follow the rules;
// - counters count only while counting is enabled for their rule;
// - a CPU filter mask that still has rules cannot be destroyed, and the CPU
//   filter's "delete all masks" clears its masks and rules.
//
//     AclRuleBehaviour rules;
//     SimAgent agent(store, {&masks, &rules});
class AclRuleBehaviour : public Behaviour {
public:
    // Rule entries the switch's filter memory holds over all access masks.
    static constexpr int kRuleCapacity = 768;
    // Frames a second a counting rule sees: green, yellow, red.
    static constexpr uint64_t kGreenPerSecond = 20000, kYellowPerSecond = 400, kRedPerSecond = 100;

    void Refresh(MibStore& store, uint64_t nowCs) override;
    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

    // The mask's unused entries and the switch's totals from the rules served.
    static void Recount(MibStore& store);

private:
    uint64_t lastCs_ = 0;
    bool started_ = false;
};

} // namespace qrxsim
