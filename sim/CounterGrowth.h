#pragma once
#include "Behaviour.h"

namespace qrxsim {

// Counters declared with `grow=N` go up by N a second, in every row, while
// the agent runs: a screen refreshed twice shows traffic. Counter32 wraps
// at 2^32 as on the device.
class CounterGrowth : public Behaviour {
public:
    explicit CounterGrowth(const MibSchema& schema);
    void Refresh(MibStore& store, uint64_t nowCs) override;

private:
    std::vector<const ObjectDef*> growing_;
    uint64_t lastCs_ = 0;
    bool started_ = false;
};

} // namespace qrxsim
