/*
 * Simulates the RMON statistics, history, alarm and event groups from the interface counters held
 * in the store. CheckRow enforces the EntryStatus rules before a SET commits, Committed starts or
 * stops per-row tracking afterwards, and Refresh brings the statistics, history buckets and alarm
 * samples up to the current time, in that order. Tracking lives in statsBase_, history_ and
 * alarms_, keyed by each control row's single index, and each start keeps the time its totals were
 * read so they can be moved to the moment the row became valid. lastRefreshCs_ records when the
 * store's counters were last read.
 */
#include "RmonBehaviour.h"

#include "ErrorStatus.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

namespace qrxsim {

namespace {

// The EntryStatus tables and the columns that cannot change while a row is
// valid.
struct EntryTable {
    const char* table;
    const char* dataSource; // a column naming an interface (null: none)
    std::vector<const char*> frozen;
};
// Only these four tables get EntryStatus handling; a null dataSource means the table names no
// interface.
const EntryTable kEntryTables[] = {
    {"etherStatsEntry", "etherStatsDataSource", {"etherStatsDataSource"}},
    {"historyControlEntry",
     "historyControlDataSource",
     {"historyControlDataSource", "historyControlInterval"}},
    {"alarmEntry",
     nullptr,
     {"alarmInterval", "alarmVariable", "alarmSampleType", "alarmStartupAlarm", "alarmRisingThreshold",
      "alarmFallingThreshold", "alarmRisingEventIndex", "alarmFallingEventIndex"}},
    {"eventEntry", nullptr, {}},
};

const EntryTable* EntryTableOf(const std::string& name) {
    for (const EntryTable& t : kEntryTables)
        if (name == t.table)
            return &t;
    return nullptr;
}

// The ifIndex column of ifTable; a data source must be this OID plus exactly one arc.
const Oid kIfIndex{1, 3, 6, 1, 2, 1, 2, 2, 1, 1};
constexpr double kTwo32 = 4294967296.0;
constexpr int64_t kLog = 2, kLogAndTrap = 4;
constexpr int64_t kAbsoluteValue = 1;
constexpr int64_t kRisingAlarm = 1, kFallingAlarm = 2, kRisingOrFalling = 3;
constexpr int kRose = 1, kFell = 2;

// Shares of the received packets by length, up to 1024-1518 octets which
// takes the rest: about 730 octets a packet, as the interface counters give.
constexpr double kLengthShares[] = {0.22, 0.13, 0.05, 0.04, 0.06};
// With 1000 packets the buckets get 220, 130, 50, 40 and 60, and the 1024-1518 column takes the
// remaining 500.
constexpr const char* kLengthColumns[] = {"etherStatsPkts64Octets",        "etherStatsPkts65to127Octets",
                                          "etherStatsPkts128to255Octets",  "etherStatsPkts256to511Octets",
                                          "etherStatsPkts512to1023Octets", "etherStatsPkts1024to1518Octets"};

// Returns -1 when the schema lacks the column.
int Pos(const MibStore& store, const char* column) {
    const ObjectDef* def = store.Schema().Object(column);
    return def ? def->position : -1;
}

MibValue Counter(double value) {
    // Negative values read 0; the rest is floored and wrapped at 2^32, so 4294967300.7 becomes 4.
    const double v = value > 0 ? value : 0;
    return MibValue::Unsigned(ValueType::Counter32, uint64_t(std::fmod(std::floor(v), kTwo32)));
}

double CellNumber(MibStore& store, const char* column, uint32_t port) {
    // An absent or missing cell counts as 0.
    const MibValue* v = store.Cell(column, {port});
    return v && v->present() ? double(v->num) : 0.0;
}

// 0 when `value` names an existing interface (ifIndex.N); wrongValue when it
// names no interface at all, inconsistentValue when there is no such one.
int CheckDataSource(const MibStore& store, const MibValue& value, uint32_t* port = nullptr) {
    if (value.type != ValueType::ObjectId)
        return kWrongValue;
    const Oid o = value.asOid();
    if (o.size() != kIfIndex.size() + 1 || !OidHasPrefix(o, kIfIndex))
        return kWrongValue;
    Oid instance = kIfIndex;
    instance.push_back(o.back());
    MibStore::Miss miss;
    if (!store.Get(instance, miss))
        return kInconsistentValue;
    // The port is written only on success.
    if (port)
        *port = o.back();
    return 0;
}

} // namespace

// With no base recorded yet, rows loaded with the data show the port's full totals. Valid history
// and alarm rows start tracking at time 0.
RmonBehaviour::RmonBehaviour(MibStore& store) {
    // The rows the data brings have counted since the switch came up.
    RefreshStatistics(store, 0);
    if (const TableData* t = store.Table("historyControlEntry"))
        for (const auto& [index, row] : t->rows)
            if (row[size_t(t->def->deletePos)].asInt() == kValid)
                StartHistory(store, index[0], row, 0);
    if (const TableData* t = store.Table("alarmEntry"))
        for (const auto& [index, row] : t->rows)
            if (row[size_t(t->def->deletePos)].asInt() == kValid)
                StartAlarm(store, index[0], row, 0);
}

bool RmonBehaviour::PortOf(const MibStore& store, const MibValue& dataSource, uint32_t& port) {
    return CheckDataSource(store, dataSource, &port) == 0;
}

RmonBehaviour::Totals RmonBehaviour::PortTotals(MibStore& store, uint32_t port) {
    Totals t;
    t.octets = CellNumber(store, "ifHCInOctets", port);
    t.broadcast = CellNumber(store, "ifHCInBroadcastPkts", port);
    t.multicast = CellNumber(store, "ifHCInMulticastPkts", port);
    // Packets are inbound unicast, broadcast and multicast together; CRC/alignment errors are FCS
    // plus alignment errors.
    t.pkts = CellNumber(store, "ifHCInUcastPkts", port) + t.broadcast + t.multicast;
    t.crcAlign =
        CellNumber(store, "dot3StatsFCSErrors", port) + CellNumber(store, "dot3StatsAlignmentErrors", port);
    return t;
}

bool RmonBehaviour::Sample(const MibStore& store, const MibValue& variable, double& raw, bool& counter32) {
    if (variable.type != ValueType::ObjectId)
        return false;
    MibStore::Miss miss;
    const MibValue* v = store.Get(variable.asOid(), miss);
    if (!v)
        return false;
    // counter32 marks values that wrap at 2^32 so alarm deltas can undo the wrap; only Integer,
    // Counter32, Gauge32 and TimeTicks are accepted.
    counter32 = v->type == ValueType::Counter32;
    switch (v->type) {
    case ValueType::Integer:
        raw = double(v->asInt());
        return true;
    case ValueType::Counter32:
    case ValueType::Gauge32:
    case ValueType::TimeTicks:
        raw = double(v->num);
        return true;
    default:
        return false;
    }
}

void RmonBehaviour::Refresh(MibStore& store, uint64_t nowCs) {
    RefreshStatistics(store, nowCs);
    RefreshHistory(store, nowCs);
    RefreshAlarms(store, nowCs);
    // Stamped after all three passes; starts taken later use it as the time the store's counters
    // were read.
    lastRefreshCs_ = nowCs;
}

RmonBehaviour::Totals RmonBehaviour::Between(const Totals& a, const Totals& b, double f) {
    Totals t;
    // Linear interpolation per field: f 0 gives a, f 1 gives b.
    t.octets = a.octets + (b.octets - a.octets) * f;
    t.pkts = a.pkts + (b.pkts - a.pkts) * f;
    t.broadcast = a.broadcast + (b.broadcast - a.broadcast) * f;
    t.multicast = a.multicast + (b.multicast - a.multicast) * f;
    t.crcAlign = a.crcAlign + (b.crcAlign - a.crcAlign) * f;
    return t;
}

RmonBehaviour::Totals RmonBehaviour::Difference(const Totals& from, const Totals& to) {
    return {to.octets - from.octets, to.pkts - from.pkts, to.broadcast - from.broadcast,
            to.multicast - from.multicast, to.crcAlign - from.crcAlign};
}

void RmonBehaviour::Settle(Start& start, const Totals& now, uint64_t nowCs) {
    // Does nothing once measuredCs has reached atCs, or when no time has passed since the read.
    if (start.measuredCs >= start.atCs || nowCs <= start.measuredCs)
        return;
    // The port's traffic runs steadily between two reads.
    const double f =
        double(std::min(start.atCs, nowCs) - start.measuredCs) / double(nowCs - start.measuredCs);
    // Read at 1000 with 5000 octets, start at 1200, now 1400 with 9000 octets: f is 0.5, so the
    // base becomes 7000 octets at 1200.
    start.totals = Between(start.totals, now, f);
    start.measuredCs = std::min(start.atCs, nowCs);
}

void RmonBehaviour::RefreshStatistics(MibStore& store, uint64_t nowCs) {
    TableData* t = store.Table("etherStatsEntry");
    if (!t)
        return;
    const int source = Pos(store, "etherStatsDataSource");
    const int octets = Pos(store, "etherStatsOctets"), pkts = Pos(store, "etherStatsPkts");
    const int bcast = Pos(store, "etherStatsBroadcastPkts"), mcast = Pos(store, "etherStatsMulticastPkts");
    const int crc = Pos(store, "etherStatsCRCAlignErrors");
    for (auto& [index, row] : t->rows) {
        uint32_t port = 0;
        // Only valid rows whose data source still resolves are updated; others keep their last
        // values.
        if (row[size_t(t->def->deletePos)].asInt() != kValid || !PortOf(store, row[size_t(source)], port))
            continue;
        Totals now = PortTotals(store, port);
        // Rows created by a SET count from their base; rows without one show the port's raw
        // totals.
        if (auto base = statsBase_.find(index[0]); base != statsBase_.end()) {
            Settle(base->second, now, nowCs);
            now = Difference(base->second.totals, now);
        }
        row[size_t(octets)] = Counter(now.octets);
        row[size_t(pkts)] = Counter(now.pkts);
        row[size_t(bcast)] = Counter(now.broadcast);
        row[size_t(mcast)] = Counter(now.multicast);
        row[size_t(crc)] = Counter(now.crcAlign);
        // The split uses whole, non-negative packets so the six columns add up exactly.
        const double total = std::floor(std::max(now.pkts, 0.0));
        double counted = 0;
        for (size_t i = 0; i < std::size(kLengthShares); ++i) {
            const double n = std::floor(total * kLengthShares[i]);
            row[size_t(Pos(store, kLengthColumns[i]))] = Counter(n);
            counted += n;
        }
        row[size_t(Pos(store, kLengthColumns[std::size(kLengthShares)]))] = Counter(total - counted);
    }
}

void RmonBehaviour::StartHistory(MibStore& store, uint32_t index, const Row& row, uint64_t nowCs) {
    History h;
    // The totals read now date from the last refresh, so measuredCs is set no later than it for
    // Settle to move them forward to nowCs.
    h.from.atCs = nowCs;
    h.from.measuredCs = std::min(nowCs, lastRefreshCs_);
    uint32_t port = 0;
    if (PortOf(store, row[size_t(Pos(store, "historyControlDataSource"))], port))
        h.from.totals = PortTotals(store, port);
    history_[index] = h;
    // Removes every bucket whose first index arc is this control index, all rows from {index} up
    // to {index + 1}.
    if (TableData* buckets = store.Table("etherHistoryEntry"))
        buckets->rows.erase(buckets->rows.lower_bound({index}), buckets->rows.lower_bound({index + 1}));
}

void RmonBehaviour::RefreshHistory(MibStore& store, uint64_t nowCs) {
    TableData* control = store.Table("historyControlEntry");
    TableData* buckets = store.Table("etherHistoryEntry");
    if (!control || !buckets)
        return;
    const int source = Pos(store, "historyControlDataSource");
    const int granted = Pos(store, "historyControlBucketsGranted");
    const int interval = Pos(store, "historyControlInterval");
    for (auto& [index, row] : control->rows) {
        uint32_t port = 0;
        if (row[size_t(control->def->deletePos)].asInt() != kValid ||
            !PortOf(store, row[size_t(source)], port))
            continue;
        // A valid row with no tracking starts here at the current time.
        if (!history_.count(index[0]))
            StartHistory(store, index[0], row, nowCs);
        History& h = history_[index[0]];
        const Totals now = PortTotals(store, port);
        Settle(h.from, now, nowCs);
        // Intervals under one second become one second; granted counts under one keep one bucket.
        const uint64_t stepCs = uint64_t(std::max<int64_t>(1, row[size_t(interval)].asInt())) * 100;
        const int64_t keep = std::max<int64_t>(1, row[size_t(granted)].asInt());
        // Only whole intervals since the last bucket are counted; the rest of the elapsed time
        // waits for a later refresh.
        uint64_t steps = nowCs > h.from.atCs ? (nowCs - h.from.atCs) / stepCs : 0;
        if (steps > 0) {
            // The port's traffic between the last bucket and now, spread
            // evenly over the intervals that ended since.
            const double share = double(stepCs) / double(nowCs - h.from.atCs);
            // With the last bucket ending at 0, now 9500 and a 30 s interval, steps is 3 and each
            // bucket gets 3000/9500 of the traffic since then.
            const Totals each = Between({}, Difference(h.from.totals, now), share);
            // Intervals beyond the granted count are skipped wholesale: the start time, totals and
            // sample number move past them so the kept buckets stay contiguous and numbered in
            // sequence.
            if (steps > uint64_t(keep)) {
                const uint64_t skip = steps - uint64_t(keep);
                h.from.atCs += skip * stepCs;
                h.nextSample += uint32_t(skip);
                h.from.totals = Between(h.from.totals, now, share * double(skip));
                steps = uint64_t(keep);
            }
            const double speed = CellNumber(store, "ifSpeed", port);
            // Utilization in hundredths of a per cent: each frame also takes
            // its preamble and inter-frame gap (160 bit times).
            const double bits = each.pkts * 160 + each.octets * 8;
            // Capacity is interval seconds times ifSpeed bits: 30 s at 100000000 bit/s with 50000
            // packets and 37500000 octets gives 308000000 bits of 3000000000, about 1027.
            const double util = speed > 0 ? bits / (double(stepCs) / 100 * speed) * 10000 : 0;
            for (uint64_t s = 0; s < steps; ++s) {
                Row b(buckets->def->columns.size());
                auto set = [&](const char* column, MibValue v) {
                    b[size_t(Pos(store, column))] = std::move(v);
                };
                set("etherHistoryIntervalStart",
                    MibValue::Unsigned(ValueType::TimeTicks, h.from.atCs & 0xffffffffu));
                set("etherHistoryOctets", Counter(std::round(each.octets)));
                set("etherHistoryPkts", Counter(std::round(each.pkts)));
                set("etherHistoryBroadcastPkts", Counter(std::round(each.broadcast)));
                set("etherHistoryMulticastPkts", Counter(std::round(each.multicast)));
                set("etherHistoryCRCAlignErrors", Counter(std::round(each.crcAlign)));
                for (const char* zeroColumn :
                     {"etherHistoryDropEvents", "etherHistoryUndersizePkts", "etherHistoryOversizePkts",
                      "etherHistoryFragments", "etherHistoryJabbers", "etherHistoryCollisions"})
                    set(zeroColumn, Counter(0));
                set("etherHistoryUtilization",
                    MibValue::Int(std::clamp<int64_t>(std::llround(util), 0, 10000)));
                // Buckets are indexed by control index and a rising sample number.
                Oid bucketIndex{index[0], h.nextSample++};
                MibStore::FillFromIndex(*buckets->def, bucketIndex, b);
                buckets->rows[bucketIndex] = std::move(b);
                // Each bucket advances the start by one interval and adds its share, so after the
                // loop the totals stand at the new start time.
                h.from.atCs += stepCs;
                h.from.totals.octets += each.octets;
                h.from.totals.pkts += each.pkts;
                h.from.totals.broadcast += each.broadcast;
                h.from.totals.multicast += each.multicast;
                h.from.totals.crcAlign += each.crcAlign;
            }
            // The totals are now exact at atCs, so nothing is left for Settle to move.
            h.from.measuredCs = h.from.atCs;
        }
        // Fewer buckets granted (or a request lowered): the oldest go.
        auto first = buckets->rows.lower_bound({index[0]});
        const auto end = buckets->rows.lower_bound({index[0] + 1});
        int64_t count = std::distance(first, end);
        // Map order puts the lowest sample numbers first, so erasing from the front drops the
        // oldest until keep remain.
        while (count-- > keep)
            first = buckets->rows.erase(first);
    }
}

void RmonBehaviour::StartAlarm(MibStore& store, uint32_t index, const Row& row, uint64_t nowCs) {
    Alarm a;
    a.lastCs = nowCs;
    // As in StartHistory, the first sample comes from counters read at the last refresh; if the
    // variable cannot be read, lastRaw keeps its default.
    a.measuredCs = std::min(nowCs, lastRefreshCs_);
    bool counter32 = false;
    Sample(store, row[size_t(Pos(store, "alarmVariable"))], a.lastRaw, counter32);
    alarms_[index] = a;
}

void RmonBehaviour::RefreshAlarms(MibStore& store, uint64_t nowCs) {
    TableData* t = store.Table("alarmEntry");
    if (!t)
        return;
    auto cell = [&](const Row& row, const char* column) { return row[size_t(Pos(store, column))].asInt(); };
    // Rows to drop are gathered and erased after the loop so the iteration over t->rows is not
    // disturbed.
    std::vector<Oid> lost;
    for (auto& [index, row] : t->rows) {
        if (row[size_t(t->def->deletePos)].asInt() != kValid)
            continue;
        if (!alarms_.count(index[0]))
            StartAlarm(store, index[0], row, nowCs);
        Alarm& a = alarms_[index[0]];
        double raw = 0;
        bool counter32 = false;
        if (!Sample(store, row[size_t(Pos(store, "alarmVariable"))], raw, counter32)) {
            // The variable went away: the alarm goes with it.
            lost.push_back(index);
            continue;
        }
        auto changeTo = [&](double value) {
            const double change = value - a.lastRaw;
            // Counter32 deltas undo one wrap: last 4294967000 and now 200 gives a change of 496.
            return counter32 && change < 0 ? change + kTwo32 : change;
        };
        if (a.measuredCs < a.lastCs && nowCs > a.measuredCs) {
            // Sampled at the last read before the alarm became valid: move
            // the first sample to its start.
            a.lastRaw += changeTo(raw) * double(std::min(a.lastCs, nowCs) - a.measuredCs) /
                         double(nowCs - a.measuredCs);
            if (counter32)
                a.lastRaw = std::fmod(a.lastRaw, kTwo32);
            a.measuredCs = std::min(a.lastCs, nowCs);
        }
        // alarmInterval is in seconds, at least one.
        const uint64_t stepCs = uint64_t(std::max<int64_t>(1, cell(row, "alarmInterval"))) * 100;
        uint64_t steps = nowCs > a.lastCs ? (nowCs - a.lastCs) / stepCs : 0;
        if (steps == 0)
            continue;
        const double change = changeTo(raw);
        // The change is spread evenly over the elapsed time and scaled to one interval.
        const double each = change * double(stepCs) / double(nowCs - a.lastCs);
        if (steps > 2) { // only the last two samples can still fire anything new
            a.lastRaw += each * double(steps - 2);
            a.lastCs += (steps - 2) * stepCs;
            steps = 2;
        }
        const bool absolute = cell(row, "alarmSampleType") == kAbsoluteValue;
        const int64_t rising = cell(row, "alarmRisingThreshold"),
                      falling = cell(row, "alarmFallingThreshold");
        const int64_t startup = cell(row, "alarmStartupAlarm");
        for (uint64_t s = 0; s < steps; ++s) {
            a.lastRaw += each;
            if (counter32)
                a.lastRaw = std::fmod(a.lastRaw, kTwo32);
            a.lastCs += stepCs;
            a.measuredCs = a.lastCs;
            // absoluteValue compares the running value; deltaValue compares the change over one
            // interval.
            const double sampled = absolute ? a.lastRaw : each;
            // Clamped to the 32-bit range before compare and storage.
            const int64_t value = std::clamp<int64_t>(std::llround(sampled), INT32_MIN, INT32_MAX);
            row[size_t(Pos(store, "alarmValue"))] = MibValue::Int(value);
            const std::string what = " (alarm " + std::to_string(index[0]) + ": " + std::to_string(value);
            // Hysteresis: a rising event fires only if the last crossing was not rising, and
            // likewise for falling, so a value staying above the threshold fires once.
            if (value >= rising && a.lastEvent != kRose) {
                // While a.first is set, a crossing fires only if alarmStartupAlarm allows that
                // direction, yet lastEvent is still set, so a suppressed rising startup alarm
                // blocks rising events until a falling one.
                if (!a.first || startup == kRisingAlarm || startup == kRisingOrFalling)
                    Fire(store, cell(row, "alarmRisingEventIndex"), a.lastCs,
                         what + " >= " + std::to_string(rising) + ")");
                a.lastEvent = kRose;
            } else if (value <= falling && a.lastEvent != kFell) {
                if (!a.first || startup == kFallingAlarm || startup == kRisingOrFalling)
                    Fire(store, cell(row, "alarmFallingEventIndex"), a.lastCs,
                         what + " <= " + std::to_string(falling) + ")");
                a.lastEvent = kFell;
            }
            a.first = false;
        }
    }
    for (const Oid& index : lost) {
        t->rows.erase(index);
        alarms_.erase(index[0]);
    }
}

void RmonBehaviour::Fire(MibStore& store, int64_t eventIndex, uint64_t atCs, const std::string& what) {
    TableData* events = store.Table("eventEntry");
    TableData* log = store.Table("logEntry");
    // Event index 0 or below, or missing tables, fire nothing; the event row must exist and be
    // valid.
    if (eventIndex <= 0 || !events || !log)
        return;
    auto event = events->rows.find({uint32_t(eventIndex)});
    if (event == events->rows.end() || event->second[size_t(events->def->deletePos)].asInt() != kValid)
        return;
    Row& e = event->second;
    // The last-sent time is updated for any valid event; only log(2) and log-and-trap(4) also
    // write a log row.
    e[size_t(Pos(store, "eventLastTimeSent"))] = MibValue::Unsigned(ValueType::TimeTicks, atCs & 0xffffffffu);
    const int64_t type = e[size_t(Pos(store, "eventType"))].asInt();
    if (type != kLog && type != kLogAndTrap)
        return;
    const uint32_t ev = uint32_t(eventIndex);
    auto first = log->rows.lower_bound({ev});
    auto end = log->rows.lower_bound({ev + 1});
    // Log rows number from 1 per event: one past the highest existing number.
    const uint32_t next = first == end ? 1 : std::prev(end)->first[1] + 1;
    std::string text = e[size_t(Pos(store, "eventDescription"))].bytes + what;
    // Description plus alarm text, cut to 255 octets.
    if (text.size() > 255)
        text.resize(255);
    Row r(log->def->columns.size());
    r[size_t(Pos(store, "logTime"))] = MibValue::Unsigned(ValueType::TimeTicks, atCs & 0xffffffffu);
    r[size_t(Pos(store, "logDescription"))] = MibValue::Octets(std::move(text));
    Oid index{ev, next};
    MibStore::FillFromIndex(*log->def, index, r);
    log->rows[index] = std::move(r);
    // Past kMaxLogRows entries for this event, the lowest-numbered one is removed; one new row
    // means one removal suffices.
    if (size_t(std::distance(log->rows.lower_bound({ev}), log->rows.lower_bound({ev + 1}))) > kMaxLogRows)
        log->rows.erase(log->rows.lower_bound({ev}));
}

Behaviour::Verdict RmonBehaviour::CheckRow(const MibStore& store, RowChange& rc) {
    const EntryTable* entry = EntryTableOf(rc.table->name);
    if (!entry || rc.remove)
        return {};
    const int status = rc.table->deletePos;
    const bool wroteStatus = rc.Wrote(status);
    if (!rc.existed) {
        // A new row must be created with createRequest, which is stored as underCreation;
        // otherwise inconsistentName, pointing at the status when written and at -1 when not.
        if (!wroteStatus || rc.after[size_t(status)].asInt() != kCreateRequest)
            return {kInconsistentName, wroteStatus ? status : -1};
        rc.after[size_t(status)] = MibValue::Int(kUnderCreation);
    } else if (wroteStatus && rc.after[size_t(status)].asInt() == kCreateRequest) {
        // createRequest on an existing row is refused.
        return {kInconsistentValue, status};
    }

    const int source = entry->dataSource ? Pos(store, entry->dataSource) : -1;
    // A written data source returns CheckDataSource's own error, wrongValue or inconsistentValue.
    if (source >= 0 && rc.Wrote(source))
        if (int e = CheckDataSource(store, rc.after[size_t(source)]))
            return {e, source};
    const int variable = rc.table->name == "alarmEntry" ? Pos(store, "alarmVariable") : -1;
    double raw = 0;
    bool counter32 = false;
    // A written alarm variable must be readable as a number now.
    if (variable >= 0 && rc.Wrote(variable) && !Sample(store, rc.after[size_t(variable)], raw, counter32))
        return {kWrongValue, variable};

    const bool wasValid = rc.existed && rc.before[size_t(status)].asInt() == kValid;
    const bool isValid = rc.after[size_t(status)].asInt() == kValid;
    // Between valid states, frozen columns may only be rewritten with their current values.
    if (wasValid && isValid)
        for (const char* column : entry->frozen) {
            const int at = Pos(store, column);
            if (rc.Wrote(at) && !(rc.after[size_t(at)] == rc.before[size_t(at)]))
                return {kInconsistentValue, at};
        }
    // Becoming valid rechecks the source and variable as they stand after the change, failing on
    // the status column.
    if (isValid && !wasValid) {
        if (source >= 0 && CheckDataSource(store, rc.after[size_t(source)]) != 0)
            return {kInconsistentValue, status};
        if (variable >= 0 && !Sample(store, rc.after[size_t(variable)], raw, counter32))
            return {kInconsistentValue, status};
    }
    if (rc.table->name == "historyControlEntry") {
        const int requested = Pos(store, "historyControlBucketsRequested");
        // Granted is recomputed on every change of the row: requested capped at kMaxBuckets.
        rc.after[size_t(Pos(store, "historyControlBucketsGranted"))] =
            MibValue::Int(std::min(rc.after[size_t(requested)].asInt(), kMaxBuckets));
    }
    return {};
}

void RmonBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                              const std::vector<ScalarChange>&, uint64_t nowCs) {
    bool statistics = false;
    for (const RowChange& rc : rows) {
        // Only the four EntryStatus tables with one-arc indexes are tracked here.
        if (!EntryTableOf(rc.table->name) || rc.index.size() != 1)
            continue;
        const uint32_t index = rc.index[0];
        const int status = rc.table->deletePos;
        const bool wasValid = rc.existed && rc.before[size_t(status)].asInt() == kValid;
        const bool isValid = !rc.remove && rc.after[size_t(status)].asInt() == kValid;
        const std::string& table = rc.table->name;
        if (table == "etherStatsEntry") {
            if (isValid && !wasValid) {
                uint32_t port = 0;
                if (PortOf(store, rc.after[size_t(Pos(store, "etherStatsDataSource"))], port))
                    statsBase_[index] = {PortTotals(store, port), std::min(nowCs, lastRefreshCs_), nowCs};
                statistics = true;
            } else if (rc.remove) {
                // Only removal forgets the base; a row set invalid keeps it.
                statsBase_.erase(index);
            }
        } else if (table == "historyControlEntry") {
            // Becoming valid clears old buckets through StartHistory; going invalid stops
            // sampling, but buckets are erased only when the row is removed.
            if (isValid && !wasValid) {
                StartHistory(store, index, rc.after, nowCs);
            } else if (!isValid) {
                history_.erase(index);
                if (TableData* buckets = store.Table("etherHistoryEntry"); buckets && rc.remove)
                    buckets->rows.erase(buckets->rows.lower_bound({index}),
                                        buckets->rows.lower_bound({index + 1}));
            }
        } else if (table == "alarmEntry") {
            if (isValid && !wasValid)
                StartAlarm(store, index, rc.after, nowCs);
            else if (!isValid)
                alarms_.erase(index);
        } else if (table == "eventEntry" && rc.remove) {
            // Removing an event drops every log row it wrote.
            if (TableData* log = store.Table("logEntry"))
                log->rows.erase(log->rows.lower_bound({index}), log->rows.lower_bound({index + 1}));
        }
    }
    // The new base equals the counters being read, so a newly valid statistics row reads zero at
    // once.
    if (statistics)
        RefreshStatistics(store, lastRefreshCs_); // the store's counters are those of the last read
}

} // namespace qrxsim
