#include "StpPortBehaviour.h"

namespace qrxsim {

namespace {

// An admin column, the operational column that follows it and the admin
// value that leaves it alone (-1: none).
struct Follow {
    const char* admin;
    const char* oper;
    int64_t automatic;
};
constexpr Follow kFollow[] = {
    {"mstpCistPortAdminHelloTime", "mstpCistPortOperHelloTime", -1},
    {"mstpCistPortAdminEdge", "mstpCistPortOperEdge", 3},
    {"mstpCistPortAdminP2P", "mstpCistPortOperP2P", 2},
};

} // namespace

Behaviour::Verdict StpPortBehaviour::CheckRow(const MibStore& store, RowChange& change) {
    for (const Follow& f : kFollow) {
        const ObjectDef* admin = store.Schema().Object(f.admin);
        const ObjectDef* oper = store.Schema().Object(f.oper);
        if (!admin || !oper || change.table != admin->table || change.remove ||
            !change.Wrote(admin->position))
            continue;
        const MibValue& value = change.after[size_t(admin->position)];
        if (value.asInt() != f.automatic)
            change.after[size_t(oper->position)] = value;
    }
    return {};
}

} // namespace qrxsim
