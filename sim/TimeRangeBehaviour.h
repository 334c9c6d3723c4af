#pragma once
#include "Behaviour.h"

#include <string>

namespace qrxsim {

// The switch's check of a time range (swTimeRangeTable): week days are
// three-letter day names joined by commas, each at most once ("Mon,Thu");
// start and end times are hh:mm:ss on a 24-hour clock. A write of anything
// else is refused with wrongValue and changes nothing. A window may run past
// midnight (start after end).
class TimeRangeBehaviour : public Behaviour {
public:
    Verdict CheckRow(const MibStore& store, RowChange& change) override;

    static bool ValidWeekDays(const std::string& text);
    static bool ValidTime(const std::string& text);
};

} // namespace qrxsim
