/*
 * Defines the four option lists declared in PortOptions.h, each built from a constant table that
 * pairs an enumeration number with its text and from the OptIntegerValues flag. The tables stay in
 * an anonymous namespace, so other files see only the lists.
 */
#include "snmp/PortOptions.h"

#include "snmp/OptionList.h"

namespace {
// Each table closes with a value-initialised `{}` entry after its last pair.
constexpr OptionEntry kPortType[] = {{1, "other"},
                                     {2, "fastEthernet-100BASE-TX"},
                                     {3, "gigabitEthernet-1000BASE-T"},
                                     {4, "gigabitEthernet-1000BASE-X-SFP"},
                                     {5, "fastEthernet-100BASE-FX-SFP"},
                                     {}};
constexpr OptionEntry kLinkStatus[] = {{1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {}};
constexpr OptionEntry kNwayStatus[] = {
    {1, "other"},        {2, "empty"},        {3, "link-down"},     {4, "half-10Mbps"},   {5, "full-10Mbps"},
    {6, "half-100Mbps"}, {7, "full-100Mbps"}, {8, "half-1Gigabps"}, {9, "full-1Gigabps"}, {}};
constexpr OptionEntry kErrorDisable[] = {
    {1, "none"}, {2, "storm"}, {3, "loopback-detected"}, {4, "unknown"}, {}};
} // namespace

const NxOptionList PortTypeOptions(kPortType, OptIntegerValues);
const NxOptionList LinkStatusOptions(kLinkStatus, OptIntegerValues);
const NxOptionList NwayStatusOptions(kNwayStatus, OptIntegerValues);
const NxOptionList ErrorDisableOptions(kErrorDisable, OptIntegerValues);
