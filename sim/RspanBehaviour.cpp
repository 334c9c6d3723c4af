/*
 * Enforces the RSPAN session table's rules while a SET is checked and keeps its bookkeeping right
 * after commit. CheckRow judges each new or changed session row on its values after the write.
 * Committed erases sessions whose VLAN row a commit removed and then rewrites the current-entries
 * scalar from the session count.
 */
#include "RspanBehaviour.h"

#include "ErrorStatus.h"
#include "SimValues.h"
#include "VlanInfoBehaviour.h"

namespace qrxsim {

namespace {

constexpr const char* kSessions = "swRspanEntry";
constexpr const char* kVlans = "dot1qVlanStaticEntry";

// Reads a table through a const store, which is why the cast is there; the result may be null, and
// callers check for that.
TableData* Rows(const MibStore& store, const char* table) {
    return const_cast<MibStore&>(store).Table(std::string(table));
}

// Port lists are bitmaps, so a shared set bit at the same byte means a shared port; for example,
// 0x80 and 0xC0 overlap. Only the shorter length is compared.
bool Overlap(const std::string& a, const std::string& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] & b[i])
            return true;
    return false;
}

} // namespace

Behaviour::Verdict RspanBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    if (rc.table->name != kSessions || rc.remove)
        return {};
    const MibSchema& schema = store.Schema();
    const int ingress = schema.Object("swRspanSourceIngress")->position;
    const int egress = schema.Object("swRspanSourceEgress")->position;
    const int redirect = schema.Object("swRspanRedirect")->position;
    for (int at : {ingress, egress, redirect})
        if (rc.Wrote(at) && VlanInfoBehaviour::BeyondLastPort(rc.after[at].bytes))
            return {kWrongValue, at};
    // For a new session, the count is taken before the row is added: with a maximum of 4 and 4
    // rows stored, the fifth is refused.
    if (!rc.existed) {
        const TableData* vlans = Rows(store, kVlans);
        if (!vlans || !vlans->rows.count(rc.index))
            return {kInconsistentValue, -1};
        const MibValue* most = StoredScalar(store, "swRspanMaxEntries");
        if (most && int64_t(Rows(store, kSessions)->rows.size()) >= most->asInt())
            return {kResourceUnavailable, -1};
    }
    // Uses the values after the write, so changing only one list cannot bring in an overlap with
    // the stored other list.
    for (int source : {ingress, egress})
        if (Overlap(rc.after[source].bytes, rc.after[redirect].bytes))
            return {kInconsistentValue, rc.Wrote(redirect) ? redirect : source};
    return {};
}

void RspanBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                               const std::vector<ScalarChange>&, uint64_t) {
    bool touched = false;
    TableData* sessions = store.Table(std::string(kSessions));
    for (const RowChange& rc : rows) {
        // A session shares its index with its VLAN, so removing that VLAN also erases the session.
        if (rc.table->name == kVlans && rc.remove)
            touched |= sessions->rows.erase(rc.index) > 0;
        touched |= rc.table->name == kSessions;
    }
    if (touched)
        SetScalarInt(store, "swRspanCurrentEntries", int64_t(sessions->rows.size()));
}

} // namespace qrxsim
