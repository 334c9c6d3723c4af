#pragma once
#include "MibStore.h"

#include <cstdint>
#include <vector>

namespace qrxsim {

// One row a SET changes: the row before, the row it would become (or its
// removal) and which cells the request itself wrote.
struct RowChange {
    const TableDef* table = nullptr;
    Oid index;
    bool existed = false;
    Row before;
    bool remove = false;
    Row after;
    std::vector<int> written;  // cell positions set by the request
    std::vector<size_t> items; // the request's varbinds for this row

    bool Wrote(int position) const;
};

struct ScalarChange {
    const ObjectDef* object = nullptr;
    MibValue before;
    MibValue after;
    size_t item = 0;
};

// What moves on the device beyond stored values: derived objects refreshed
// before reads, consistency rules of particular tables checked within a SET,
// and follow-ups once a SET has been committed.
class Behaviour {
public:
    virtual ~Behaviour() = default;

    // Before a read; `nowCs` is the agent's up-time in hundredths of a second.
    virtual void Refresh(MibStore& /*store*/, uint64_t /*nowCs*/) {}

    struct Verdict {
        int status = 0;    // SNMP error status, 0 to accept
        int position = -1; // cell position of the varbind to blame (-1: the row's first)
    };
    // May adjust `change.after` (cells the request did not write) or refuse it.
    virtual Verdict CheckRow(const MibStore& /*store*/, RowChange& /*change*/) { return {}; }
    // The scalars a SET writes, together; Verdict::position is the index in
    // `scalars` of the one to blame.
    virtual Verdict CheckScalars(const MibStore& /*store*/, const std::vector<ScalarChange>& /*scalars*/) {
        return {};
    }
    virtual void Committed(MibStore& /*store*/, const std::vector<RowChange>& /*rows*/,
                           const std::vector<ScalarChange>& /*scalars*/, uint64_t /*nowCs*/) {}
    // Until this up-time (hundredths of a second) the device answers nothing,
    // as a switch busy applying a configuration.
    virtual uint64_t SilentUntilCs() const { return 0; }
};

} // namespace qrxsim
