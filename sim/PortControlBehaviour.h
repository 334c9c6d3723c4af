#pragma once
#include "Behaviour.h"

namespace qrxsim {

// The Ethernet port rules of the layer-2 device:
// - a port's pause operational mode follows its admin mode while the port
//   has a link (ifOperStatus up) and reads "disabled" without one;
// - pause frames and unknown MAC-control opcodes are counted only on ports
//   with a link, a few a second while the agent runs;
// - "clean all statistic counter" set to active zeroes those counters and
//   goes back to normal.
// The spanning-tree timers of a SET (the stored ones where it writes none)
// keep 2 x (forward delay - 100) >= max age >= 2 x (hello time + 100), in
// hundredths of a second; otherwise inconsistentValue on the max age when
// it is written, else on the first timer written.
class PortControlBehaviour : public Behaviour {
public:
    void Refresh(MibStore& store, uint64_t nowCs) override;
    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    Verdict CheckScalars(const MibStore& store, const std::vector<ScalarChange>& scalars) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

private:
    uint64_t lastCs_ = 0;
    bool started_ = false;
};

} // namespace qrxsim
