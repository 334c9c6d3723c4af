#pragma once
#include "Behaviour.h"

#include <string>

namespace qrxsim {

// The switch's check of its summer-time values: a repeating value is week
// (1-4 or last 255), day of the week (two octets, most significant first,
// 1 Sun .. 7 Sat), month 1-12, hour 0-23, minute 0-59; an annual value day
// (1 to the month's length, 29 in February), month, hour, minute. A value
// out of range is refused with wrongValue; a start and end that would fall
// in the same month with inconsistentValue.
class SummerTimeBehaviour : public Behaviour {
public:
    Verdict CheckScalars(const MibStore& store, const std::vector<ScalarChange>& scalars) override;

    static bool ValidRepeating(const std::string& octets);
    static bool ValidAnnual(const std::string& octets);
};

} // namespace qrxsim
