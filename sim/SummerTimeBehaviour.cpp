/*
 * Validates summer-time start and end scalars before a set is applied. CheckScalars finds each
 * start/end pair among the writes and refuses a malformed written value with wrongValue. It then
 * compares the months the pair would have after the request, taking an unwritten half from the
 * store. The returned index points into the request's scalar writes.
 */
#include "SummerTimeBehaviour.h"

#include "ErrorStatus.h"
#include "SimValues.h"

namespace qrxsim {

namespace {

struct Pair {
    const char* start;
    const char* end;
    bool repeating;
};
constexpr Pair kPairs[] = {{"summerTimeRepeatStart", "summerTimeRepeatEnd", true},
                           {"summerTimeAnnualStart", "summerTimeAnnualEnd", false}};

unsigned Octet(const std::string& s, size_t i) {
    return static_cast<unsigned char>(s[i]);
}

bool ValidClock(unsigned hour, unsigned minute) {
    return hour <= 23 && minute <= 59;
}

// The month octet of a value, or 0.
unsigned MonthOf(const MibValue* v, bool repeating) {
    // Repeating values keep the month at octet 3 and annual ones at octet 1; a missing or short
    // value yields 0, which turns off the month comparison.
    const size_t at = repeating ? 3 : 1;
    return v && v->bytes.size() > at ? Octet(v->bytes, at) : 0;
}

} // namespace

bool SummerTimeBehaviour::ValidRepeating(const std::string& s) {
    if (s.size() != 6)
        return false;
    // The day of the week is big-endian: octets {0, 7} give 7 (Sat).
    const unsigned week = Octet(s, 0), day = Octet(s, 1) * 256 + Octet(s, 2), month = Octet(s, 3);
    return ((week >= 1 && week <= 4) || week == 255) && day >= 1 && day <= 7 && month >= 1 && month <= 12 &&
           ValidClock(Octet(s, 4), Octet(s, 5));
}

bool SummerTimeBehaviour::ValidAnnual(const std::string& s) {
    // February allows 29, so 29 Feb is accepted in every year.
    static constexpr unsigned kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (s.size() != 4)
        return false;
    const unsigned day = Octet(s, 0), month = Octet(s, 1);
    return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1] &&
           ValidClock(Octet(s, 2), Octet(s, 3));
}

Behaviour::Verdict SummerTimeBehaviour::CheckScalars(const MibStore& store,
                                                     const std::vector<ScalarChange>& scalars) {
    for (const Pair& pair : kPairs) {
        // Each is -1 when the request does not write that half.
        const int start = WriteOf(scalars, pair.start), end = WriteOf(scalars, pair.end);
        for (int at : {start, end})
            if (at >= 0 && !(pair.repeating ? ValidRepeating(scalars[size_t(at)].after.bytes)
                                            : ValidAnnual(scalars[size_t(at)].after.bytes)))
                return {kWrongValue, at};
        if (start < 0 && end < 0)
            continue;
        const unsigned from = MonthOf(ScalarAfter(store, scalars, pair.start), pair.repeating);
        const unsigned to = MonthOf(ScalarAfter(store, scalars, pair.end), pair.repeating);
        // Example: an annual start {1, 3, 2, 0} and end {31, 3, 3, 0} both fall in March and are
        // refused; the start write is blamed when there is one.
        if (from != 0 && from == to)
            return {kInconsistentValue, start >= 0 ? start : end};
    }
    return {};
}

} // namespace qrxsim
