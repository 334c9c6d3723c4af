/*
 * Checks the time-range columns that a set request writes. CheckRow tests the week days first,
 * then the start time, then the end time, and returns wrongValue at the first bad column. Columns
 * the request does not write are not checked, whatever they hold.
 */
#include "TimeRangeBehaviour.h"

#include "ErrorStatus.h"

namespace qrxsim {

namespace {

constexpr const char* kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Two digits at `at` forming a number up to `max`.
bool TwoDigits(const std::string& text, size_t at, int max) {
    // The caller must ensure that at + 1 is in range; ValidTime checks the length before it calls.
    const char hi = text[at], lo = text[at + 1];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9')
        return false;
    return (hi - '0') * 10 + (lo - '0') <= max;
}

} // namespace

bool TimeRangeBehaviour::ValidWeekDays(const std::string& text) {
    if (text.empty())
        return false;
    unsigned seen = 0;
    size_t from = 0;
    // Splits on commas; an empty piece from "Mon,,Tue" or from a trailing comma matches no name
    // and fails.
    while (true) {
        const size_t comma = text.find(',', from);
        const std::string day =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        int found = -1;
        for (int d = 0; d < 7; ++d)
            if (day == kDays[d])
                found = d;
        // The bitmask remembers days already seen, so "Mon,Mon" fails.
        if (found < 0 || (seen & (1u << found)))
            return false;
        seen |= 1u << found;
        if (comma == std::string::npos)
            return true;
        from = comma + 1;
    }
}

bool TimeRangeBehaviour::ValidTime(const std::string& text) {
    // "23:59:59" passes; "24:00:00" and "7:00:00" fail.
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && TwoDigits(text, 0, 23) &&
           TwoDigits(text, 3, 59) && TwoDigits(text, 6, 59);
}

Behaviour::Verdict TimeRangeBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    if (rc.table->name != "swTimeRangeEntry" || rc.remove)
        return {};
    const MibSchema& schema = store.Schema();
    const int days = schema.Object("swTimeRangeWeekDays")->position;
    if (rc.Wrote(days) && !ValidWeekDays(rc.after[days].bytes))
        return {kWrongValue, days};
    for (const char* name : {"swTimeRangeStartTime", "swTimeRangeEndTime"}) {
        const int at = schema.Object(name)->position;
        if (rc.Wrote(at) && !ValidTime(rc.after[at].bytes))
            return {kWrongValue, at};
    }
    return {};
}

} // namespace qrxsim
