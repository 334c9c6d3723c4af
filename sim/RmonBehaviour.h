#pragma once
#include "Behaviour.h"

#include <map>
#include <string>

namespace qrxsim {

// The switch's RMON probe (RFC 2819) on its front ports:
// - Ethernet statistics count what a port receives, as its interface
//   counters do (errors from the EtherLike table); a row made later counts
//   from when it becomes valid;
// - each valid history control row adds a bucket of what its port received
//   at the end of every interval and keeps at most the granted number (the
//   probe grants up to 50);
// - each valid alarm samples its variable every interval (absolute or delta)
//   and fires its rising or falling event on crossing a threshold, once until
//   the other threshold is crossed; an event that logs adds a log row.
// The control tables are EntryStatus rows: createRequest on a missing row
// makes it underCreation, valid needs the row complete (a data source that is
// an existing interface, an alarm variable) and then freezes its settings,
// invalid removes it with its buckets or log. A write to a missing row
// without createRequest is refused (inconsistentName), createRequest on an
// existing row too (inconsistentValue).
//
//     RmonBehaviour rmon(store); // once the data is loaded: sampling starts at up-time 0
class RmonBehaviour : public Behaviour {
public:
    explicit RmonBehaviour(MibStore& store);
    void Refresh(MibStore& store, uint64_t nowCs) override;
    Verdict CheckRow(const MibStore& store, RowChange& change) override;
    void Committed(MibStore& store, const std::vector<RowChange>& rows,
                   const std::vector<ScalarChange>& scalars, uint64_t nowCs) override;

    static constexpr int64_t kValid = 1, kCreateRequest = 2, kUnderCreation = 3, kInvalid = 4;
    static constexpr int64_t kMaxBuckets = 50;
    static constexpr size_t kMaxLogRows = 50; // an event's log keeps the latest

private:
    struct Totals {
        double octets = 0, pkts = 0, broadcast = 0, multicast = 0, crcAlign = 0;
    };
    // Values the store held when a SET came are those of the last read; a
    // start taken then is moved to the SET's time once the next read shows
    // where the traffic went meanwhile.
    struct Start {
        Totals totals;
        uint64_t measuredCs = 0; // when `totals` held
        uint64_t atCs = 0;       // the start they stand for
    };
    struct History {
        Start from; // totals at the start of the running interval
        uint32_t nextSample = 1;
    };
    struct Alarm {
        uint64_t measuredCs = 0, lastCs = 0;
        double lastRaw = 0;
        bool first = true;
        int lastEvent = 0; // 0 none, 1 rising, 2 falling
    };

    static bool PortOf(const MibStore& store, const MibValue& dataSource, uint32_t& port);
    static Totals PortTotals(MibStore& store, uint32_t port);
    static bool Sample(const MibStore& store, const MibValue& variable, double& raw, bool& counter32);

    static Totals Between(const Totals& a, const Totals& b, double f); // a + (b - a) x f
    static Totals Difference(const Totals& from, const Totals& to);
    static void Settle(Start& start, const Totals& now, uint64_t nowCs);
    void RefreshStatistics(MibStore& store, uint64_t nowCs);
    void RefreshHistory(MibStore& store, uint64_t nowCs);
    void RefreshAlarms(MibStore& store, uint64_t nowCs);
    void StartHistory(MibStore& store, uint32_t index, const Row& row, uint64_t nowCs);
    void StartAlarm(MibStore& store, uint32_t index, const Row& row, uint64_t nowCs);
    void Fire(MibStore& store, int64_t eventIndex, uint64_t atCs, const std::string& what);

    std::map<uint32_t, Start> statsBase_; // rows made after start: totals when they became valid
    std::map<uint32_t, History> history_;
    std::map<uint32_t, Alarm> alarms_;
    uint64_t lastRefreshCs_ = 0;
};

} // namespace qrxsim
