#pragma once
#include "Behaviour.h"

namespace qrxsim {

// The two configuration slots (agentConfigCtrlEntry): active(1) makes the
// slot's configuration the one in use (agentConfigCurrentUsed) and the
// device goes silent for a while as it applies it; delete(2) removes the
// slot's configuration (agentConfigInfoEntry), refused with
// inconsistentValue for the one in use; config-as-bootup-cfg(5) makes it the
// boot configuration. An action on an empty slot other than delete is
// refused with inconsistentValue. The action reads none(4) again.
//
//   ConfigControlBehaviour configs(300);   // silent for 3 s after active
class ConfigControlBehaviour : public Behaviour {
public:
    explicit ConfigControlBehaviour(uint64_t silenceCs) : m_silenceCs(silenceCs) {}

    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;
    uint64_t SilentUntilCs() const override { return m_silentUntil; }

private:
    uint64_t m_silenceCs;
    uint64_t m_silentUntil = 0;
};

} // namespace qrxsim
