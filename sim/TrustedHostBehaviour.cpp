/*
 * After a committed set of agentTrustedHostDeleteAll to start(2), deletes every trusted host row
 * and sets the scalar back to other(1), so the next read shows the idle value. Other values and
 * other scalars are ignored.
 */
#include "TrustedHostBehaviour.h"

namespace qrxsim {

void TrustedHostBehaviour::Committed(MibStore& store, const std::vector<RowChange>& /*rows*/,
                                     const std::vector<ScalarChange>& scalars, uint64_t /*nowCs*/) {
    for (const ScalarChange& s : scalars) {
        if (s.object->name != "agentTrustedHostDeleteAll" || s.after.asInt() != 2)
            continue;
        if (TableData* hosts = store.Table("agentTrustedHostEntry"))
            hosts->rows.clear();
        if (MibValue* v = store.Scalar("agentTrustedHostDeleteAll"))
            *v = MibValue::Int(1);
    }
}

} // namespace qrxsim
