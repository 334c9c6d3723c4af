#pragma once
#include "Behaviour.h"

#include <map>

namespace qrxsim {

// Ping tests that run: a test whose admin status becomes enabled(1) starts
// its results row over (enabled, nothing sent) and sends one probe a second
// to its target, every probe answered within a few milliseconds; the sent
// and received counts, round-trip times and the time of the last good probe
// rise in the results table until the probe count is reached. Then the
// results read completed(3) and the test's admin status disabled(2).
// Destroying a test removes its results.
class PingBehaviour : public Behaviour {
public:
    void Refresh(MibStore& store, uint64_t nowCs) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

private:
    std::map<Oid, uint64_t> m_running; // test index -> start (hundredths of a second)
};

} // namespace qrxsim
