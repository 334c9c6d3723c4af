/*
 * Runs simulated ping tests on pingCtlEntry and pingResultsEntry, keyed by one test index.
 * Committed starts a test when a SET enables an active control row, building a fresh results row
 * and noting the start time in m_running. Refresh recomputes every statistic from the whole
 * seconds elapsed, one probe a second up to pingCtlProbeCount, then marks the results completed
 * and the control row disabled.
 */
#include "PingBehaviour.h"

#include <algorithm>
#include <ctime>

namespace qrxsim {

namespace {

constexpr int kEnabled = 1;
constexpr int kDisabled = 2;
constexpr int kCompleted = 3;
constexpr int kActive = 1;

// Skips columns the schema does not know instead of writing at an unknown position.
void SetCell(MibStore& store, Row& row, const char* column, MibValue value) {
    if (const ObjectDef* def = store.Schema().Object(column))
        row[def->position] = std::move(value);
}

MibValue Gauge(uint64_t v) {
    return MibValue::Unsigned(ValueType::Gauge32, v);
}

// Dotted text as the 4 octets of an IPv4 address; empty when it is none.
std::string AddressOctets(const std::string& text) {
    std::string out;
    unsigned part = 0, digits = 0;
    for (char c : text + ".") {
        if (c >= '0' && c <= '9' && digits < 3) {
            part = part * 10 + unsigned(c - '0');
            ++digits;
        } else if (c == '.' && digits > 0 && part <= 255) {
            out += char(part);
            part = digits = 0;
        } else {
            return {};
        }
    }
    return out.size() == 4 ? out : std::string();
}

// DateAndTime (SNMPv2-TC), 8 octets, UTC.
std::string DateAndTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    const int year = t.tm_year + 1900;
    // Year as two octets, high byte first; month made 1-based; the deci-seconds octet stays zero.
    const char octets[8] = {char(year >> 8), char(year & 0xff), char(t.tm_mon + 1), char(t.tm_mday),
                            char(t.tm_hour), char(t.tm_min),    char(t.tm_sec),     0};
    return std::string(octets, 8);
}

// The round-trip time of probe `n` (1-based), in milliseconds.
uint64_t Rtt(uint64_t n) {
    // Cycles 2, 3, 1 ms for probes 1, 2, 3, and so on.
    return 1 + n % 3;
}

} // namespace

void PingBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                              const std::vector<ScalarChange>& /*scalars*/, uint64_t nowCs) {
    const MibSchema& schema = store.Schema();
    TableData* results = store.Table("pingResultsEntry");
    if (!results)
        return;
    for (const RowChange& rc : rows) {
        if (rc.table->name != "pingCtlEntry")
            continue;
        // Destroying a test drops its tracking entry and its results row.
        if (rc.remove) {
            m_running.erase(rc.index);
            results->rows.erase(rc.index);
            continue;
        }
        const int admin = schema.Object("pingCtlAdminStatus")->position;
        // Starts only when this change itself wrote enabled(1) and the row ends active(1); SETs of
        // other columns leave a running test alone.
        if (!rc.Wrote(admin) || rc.after[admin].asInt() != kEnabled ||
            rc.after[rc.table->rowStatusPos].asInt() != kActive)
            continue;
        const int target = schema.Object("pingCtlTargetAddress")->position;
        Row row(results->def->columns.size());
        SetCell(store, row, "pingResultsOperStatus", MibValue::Int(kEnabled));
        SetCell(store, row, "pingResultsIpTargetAddressType", MibValue::Int(1));
        SetCell(store, row, "pingResultsIpTargetAddress",
                MibValue::Octets(AddressOctets(rc.after[target].bytes)));
        for (const char* gauge :
             {"pingResultsMinRtt", "pingResultsMaxRtt", "pingResultsAverageRtt", "pingResultsProbeResponses",
              "pingResultsSentProbes", "pingResultsRttSumOfSquares"})
            SetCell(store, row, gauge, Gauge(0));
        SetCell(store, row, "pingResultsLastGoodProbe", MibValue::Octets(""));
        // Replacing the whole row means re-enabling a test starts it over from zero.
        results->rows[rc.index] = row;
        m_running[rc.index] = nowCs;
    }
}

void PingBehaviour::Refresh(MibStore& store, uint64_t nowCs) {
    TableData* results = store.Table("pingResultsEntry");
    TableData* tests = store.Table("pingCtlEntry");
    if (!results || !tests)
        return;
    const MibSchema& schema = store.Schema();
    for (auto it = m_running.begin(); it != m_running.end();) {
        auto test = tests->rows.find(it->first);
        auto result = results->rows.find(it->first);
        if (test == tests->rows.end() || result == results->rows.end()) {
            it = m_running.erase(it);
            continue;
        }
        const uint64_t count = uint64_t(test->second[schema.Object("pingCtlProbeCount")->position].asInt());
        // Started at 1000 and read at 1350 hundredths gives 3 probes, unless the probe count is
        // smaller.
        const uint64_t sent = std::min(count, (nowCs - it->second) / 100);
        uint64_t min = 0, max = 0, sum = 0, squares = 0;
        // For three probes: times 2, 3, 1, so min 1, max 3, average 2, sum of squares 14.
        for (uint64_t n = 1; n <= sent; ++n) {
            const uint64_t rtt = Rtt(n);
            min = n == 1 ? rtt : std::min(min, rtt);
            max = std::max(max, rtt);
            sum += rtt;
            squares += rtt * rtt;
        }
        Row& row = result->second;
        const int sentAt = schema.Object("pingResultsSentProbes")->position;
        // Taken before the write, so the last-good-probe time moves only on refreshes that saw a
        // new probe.
        const bool moved = uint64_t(row[sentAt].asInt()) != sent;
        SetCell(store, row, "pingResultsSentProbes", Gauge(sent));
        SetCell(store, row, "pingResultsProbeResponses", Gauge(sent));
        SetCell(store, row, "pingResultsMinRtt", Gauge(min));
        SetCell(store, row, "pingResultsMaxRtt", Gauge(max));
        SetCell(store, row, "pingResultsAverageRtt", Gauge(sent ? sum / sent : 0));
        SetCell(store, row, "pingResultsRttSumOfSquares", Gauge(squares));
        if (moved && sent > 0)
            SetCell(store, row, "pingResultsLastGoodProbe", MibValue::Octets(DateAndTimeNow()));
        // A probe count of zero completes on the first refresh.
        if (sent < count) {
            ++it;
            continue;
        }
        SetCell(store, row, "pingResultsOperStatus", MibValue::Int(kCompleted));
        SetCell(store, test->second, "pingCtlAdminStatus", MibValue::Int(kDisabled));
        it = m_running.erase(it);
    }
}

} // namespace qrxsim
