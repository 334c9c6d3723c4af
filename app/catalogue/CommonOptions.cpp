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
constexpr OptionEntry kTruthValue[] = {{1, "true"}, {2, "false"}, {}};
} // namespace

const NxOptionList RowStatusOptions(kRowStatus, OptIntegerValues);
const NxOptionList TruthValueOptions(kTruthValue, OptIntegerValues);
