/*
 * Keeps the port bitmaps of the MAC-based access VLAN and the guest VLAN disjoint, and carries out
 * each VLAN's delete action. CheckScalars runs before a SET and compares the two bitmaps as they
 * would stand afterwards. Committed runs after it: for each VLAN whose delete scalar was written,
 * it clears the name and ports when the value is start, then resets the scalar to none.
 */
#include "MbaBehaviour.h"

#include "ErrorStatus.h"
#include "SimValues.h"

namespace qrxsim {

namespace {

constexpr int64_t kNone = 1, kStart = 2;

bool Overlap(const MibValue* a, const MibValue* b) {
    if (!a || !b)
        return false;
    // Compares only up to the shorter bitmap; a missing value counts as no overlap.
    for (size_t i = 0; i < a->bytes.size() && i < b->bytes.size(); ++i)
        if (a->bytes[i] & b->bytes[i])
            return true;
    return false;
}

struct VlanNames {
    const char* name;
    const char* ports;
    const char* del;
};
constexpr VlanNames kVlans[] = {{"secMbaVlanName", "secMbaVlanMemberPorts", "secMbaVlanNameDelete"},
                                {"guestVlanName", "guestVlanPorts", "guestVlanDelete"}};

} // namespace

Behaviour::Verdict MbaBehaviour::CheckScalars(const MibStore& store,
                                              const std::vector<ScalarChange>& scalars) {
    for (const char* written : {"secMbaVlanMemberPorts", "guestVlanPorts"}) {
        const int at = WriteOf(scalars, written);
        if (at >= 0 && Overlap(ScalarAfter(store, scalars, "secMbaVlanMemberPorts"),
                               ScalarAfter(store, scalars, "guestVlanPorts")))
            return {kInconsistentValue, at};
    }
    return {};
}

void MbaBehaviour::Committed(MibStore& store, const std::vector<RowChange>&,
                             const std::vector<ScalarChange>& scalars, uint64_t) {
    for (const VlanNames& vlan : kVlans) {
        if (WriteOf(scalars, vlan.del) < 0)
            continue;
        MibValue* del = store.Scalar(vlan.del);
        if (del->asInt() == kStart) {
            *store.Scalar(vlan.name) = MibValue::Octets("");
            // The bitmap keeps its length, but every byte becomes zero.
            MibValue* ports = store.Scalar(vlan.ports);
            *ports = MibValue::Octets(std::string(ports->bytes.size(), '\0'));
        }
        *del = MibValue::Int(kNone);
    }
}

} // namespace qrxsim
