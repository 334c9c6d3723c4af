#pragma once
#include "Behaviour.h"

namespace qrxsim {

// The switch's check of its CPU-load protection thresholds: the falling
// threshold stays below the rising one, whichever of them a SET writes (the
// other keeps its value); otherwise inconsistentValue on the one written
// (the falling one when both are). Lowering both therefore takes the falling
// one first, raising both the rising one first.
class BulwarkBehaviour : public Behaviour {
public:
    Verdict CheckScalars(const MibStore& store, const std::vector<ScalarChange>& scalars) override;
};

} // namespace qrxsim
