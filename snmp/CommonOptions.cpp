/*
 * Declares the shared option lists that pair SNMP enumeration values with the words shown for
 * them. Each list is built from a constant table of value and name entries, passed with
 * OptIntegerValues. The values come from the enumerations in CommonOptions.h or are written as
 * numbers, so a screen's selection maps to the same integer the agent uses.
 */
#include "snmp/CommonOptions.h"

#include "snmp/OptionList.h"

namespace {
// Each table ends with a value-initialized entry {}, after the named values.
constexpr OptionEntry kRowStatus[] = {{RowStatus::Active, "active"},
                                      {RowStatus::NotInService, "notInService"},
                                      {RowStatus::NotReady, "notReady"},
                                      {RowStatus::CreateAndGo, "createAndGo"},
                                      {RowStatus::CreateAndWait, "createAndWait"},
                                      {RowStatus::Destroy, "destroy"},
                                      {}};
constexpr OptionEntry kTruthValue[] = {{TruthValue::True, "true"}, {TruthValue::False, "false"}, {}};
constexpr OptionEntry kEnabledDisabled[] = {
    {OnOffState::Enabled, "enabled"}, {OnOffState::Disabled, "disabled"}, {}};
// Written as numbers, matching OtherOnOffState: other(1), disabled(2), enabled(3).
constexpr OptionEntry kOtherDisabledEnabled[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {}};
// The values are not contiguous: dns is 16, so no entry's value equals its position here.
constexpr OptionEntry kInetAddressType[] = {{0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"},
                                            {4, "ipv6z"},   {16, "dns"}, {}};
constexpr OptionEntry kPortIdSubtype[] = {
    {1, "interfaceAlias"}, {2, "portComponent"},  {3, "macAddress"}, {4, "networkAddress"},
    {5, "interfaceName"},  {6, "agentCircuitId"}, {7, "local"},      {}};
constexpr OptionEntry kStpVersion[] = {
    {StpVersion::Stp, "stp"}, {StpVersion::Rstp, "rstp"}, {StpVersion::Mstp, "mstp"}, {}};
// Both one-shot tables use 1 for the idle word, matching OneShotAction::Idle.
constexpr OptionEntry kOtherStart[] = {{1, "other"}, {2, "start"}, {}};
constexpr OptionEntry kNoneStart[] = {{1, "none"}, {2, "start"}, {}};
} // namespace

// Every list here is built with OptIntegerValues.
const NxOptionList RowStatusOptions(kRowStatus, OptIntegerValues);
const NxOptionList TruthValueOptions(kTruthValue, OptIntegerValues);
const NxOptionList EnabledDisabledOptions(kEnabledDisabled, OptIntegerValues);
const NxOptionList OtherDisabledEnabledOptions(kOtherDisabledEnabled, OptIntegerValues);
const NxOptionList InetAddressTypeOptions(kInetAddressType, OptIntegerValues);
const NxOptionList PortIdSubtypeOptions(kPortIdSubtype, OptIntegerValues);
const NxOptionList StpVersionOptions(kStpVersion, OptIntegerValues);
const NxOptionList OtherStartOptions(kOtherStart, OptIntegerValues);
const NxOptionList NoneStartOptions(kNoneStart, OptIntegerValues);
