#pragma once
#include "Behaviour.h"

namespace qrxsim {

// The port mirror (swMirror scalars): while it is enabled its target port is
// set, is none of the source ports and in no enabled trunk group
// (inconsistentValue); source lists name front ports only (wrongValue).
class MirrorBehaviour : public Behaviour {
public:
    Verdict CheckScalars(const MibStore& store, const std::vector<ScalarChange>& scalars) override;

    // The target port of the mirror as `scalars` would leave it, when it is
    // enabled; 0 otherwise.
    static int EnabledTarget(const MibStore& store, const std::vector<ScalarChange>& scalars);
};

} // namespace qrxsim
