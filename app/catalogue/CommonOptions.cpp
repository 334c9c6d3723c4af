/*
 * Builds the shared integer enumerations that screens across the catalogue point at. Each internal
 * table pairs a value with its label and closes with an empty entry, and each exported list wraps
 * one table with OptIntegerValues.
 */
#include "app/catalogue/CommonOptions.h"

#include "snmp/OptionList.h"

namespace {
constexpr OptionEntry kRowStatus[] = {{1, "active"},
                                      {2, "notInService"},
                                      {3, "notReady"},
                                      {4, "createAndGo"},
                                      {5, "createAndWait"},
                                      {6, "destroy"},
                                      {}};
// TruthValue follows the SNMPv2-TC numbering, where true is 1 and false is 2, not 1 and 0;
// kRowStatus likewise keeps the SNMPv2-TC values 1 to 6.
constexpr OptionEntry kTruthValue[] = {{1, "true"}, {2, "false"}, {}};
constexpr OptionEntry kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {}};
constexpr OptionEntry kOtherDisabledEnabled[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {}};
} // namespace

const NxOptionList RowStatusOptions(kRowStatus, OptIntegerValues);
const NxOptionList TruthValueOptions(kTruthValue, OptIntegerValues);
const NxOptionList EnabledDisabledOptions(kEnabledDisabled, OptIntegerValues);
const NxOptionList OtherDisabledEnabledOptions(kOtherDisabledEnabled, OptIntegerValues);
