#pragma once
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "snmp/VarDescriptor.h"

// The spanning-tree objects the layer-2 screens share: the switch-wide
// algorithm state of the device-control group and the protocol version.

inline constexpr OptionEntry kStpAlgorithmStates[] = {{2, "disabled"}, {3, "enabled"}, {}};
inline const NxOptionList StpAlgorithmOptions(kStpAlgorithmStates, OptIntegerValues);

inline constexpr VarDescriptor StpAlgorithmDescriptors[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.1", "Spanning Tree Algorithm", SynInteger, AccReadWrite,
     &StpAlgorithmOptions},
    {},
};

inline constexpr OptionEntry kStpVersions[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {}};
inline const NxOptionList StpVersionOptions(kStpVersions, OptIntegerValues);
