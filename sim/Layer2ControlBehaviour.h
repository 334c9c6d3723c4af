#pragma once
#include "Behaviour.h"

namespace qrxsim {

// The layer-2 device control group: the web and telnet servers cannot
// listen on one TCP port. A SET that would leave both ports equal (the
// stored one where it writes only the other) is refused with
// inconsistentValue on the port it writes.
class Layer2ControlBehaviour : public Behaviour {
public:
    Verdict CheckScalars(const MibStore& store, const std::vector<ScalarChange>& scalars) override;
};

} // namespace qrxsim
