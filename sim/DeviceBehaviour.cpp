/*
 * Simulates the switch's 12 ports, each with up to two media. The constructor seeds ports_ from
 * the loaded link status, negotiated speed, 64-bit counters and ifOperStatus. Derive turns cable,
 * admin state and speed setting into link and speed columns; WriteLed packs link, speed and
 * activity into the front-panel LED bytes. Refresh advances sysUpTime and the double counter
 * accumulators, then rewrites counters and LEDs. Committed reruns Derive and WriteLed after writes
 * to ifEntry or portCtrlEntry.
 */
#include "DeviceBehaviour.h"

#include <cmath>

namespace qrxsim {

namespace {

constexpr int kLinkPass = 2, kLinkFail = 3, kNwayLinkDown = 3;
constexpr int kAdminDisabled = 2, kAdminEnabled = 3;
constexpr int kIfUp = 1, kIfDown = 2;

// portCtrlNwayState forced settings -> the portInfoNwayStatus they give.
struct ForcedSpeed {
    int setting;
    int status;
};
// With setting 7 the status is 9. A setting not listed, such as the default 2, keeps the speed the
// cable negotiates.
constexpr ForcedSpeed kForcedSpeeds[] = {{3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 9}};

// The counters, in the order of Port::counters, and where they show.
struct CounterColumn {
    const char* ifColumn;  // ifTable Counter32 (null: none)
    const char* ifXColumn; // ifXTable Counter32 (null: none)
    const char* hcColumn;  // ifXTable Counter64
};
// Entry i matches Port::counters[i]; WriteCounters relies on indexes 2, 3, 6 and 7 being multicast
// and broadcast.
constexpr CounterColumn kCounterColumns[] = {
    {"ifInOctets", nullptr, "ifHCInOctets"},
    {"ifInUcastPkts", nullptr, "ifHCInUcastPkts"},
    {nullptr, "ifInMulticastPkts", "ifHCInMulticastPkts"},
    {nullptr, "ifInBroadcastPkts", "ifHCInBroadcastPkts"},
    {"ifOutOctets", nullptr, "ifHCOutOctets"},
    {"ifOutUcastPkts", nullptr, "ifHCOutUcastPkts"},
    {nullptr, "ifOutMulticastPkts", "ifHCOutMulticastPkts"},
    {nullptr, "ifOutBroadcastPkts", "ifHCOutBroadcastPkts"},
};
// Bytes per packet and share of multicast / broadcast, for believable ratios.
constexpr double kBytesPerPacketIn = 712, kBytesPerPacketOut = 655;
// Unicast gets the remainder, 1 - 1/48 - 1/97 of the packets.
constexpr double kMulticastShare = 1.0 / 48, kBroadcastShare = 1.0 / 97;

constexpr uint8_t kLedNoLink = 0x01, kLedLink = 0x02, kLedActivity = 0x80;
constexpr uint8_t kLedGigabit = 0x03, kLedSlow = 0x01;

// fallback is returned when the cell is absent or not present.
int64_t IntCell(MibStore& store, const char* column, const Oid& index, int64_t fallback) {
    const MibValue* v = store.Cell(column, index);
    return v && v->present() ? v->asInt() : fallback;
}

// Cells the store does not have are skipped, so a missing column is simply not written.
void SetCell(MibStore& store, const char* column, const Oid& index, MibValue value) {
    if (MibValue* v = store.Cell(column, index))
        *v = std::move(value);
}

} // namespace

DeviceBehaviour::DeviceBehaviour(MibStore& store) {
    for (int p = 1; p <= kPorts; ++p) {
        for (int m = 1; m <= 2; ++m) {
            Medium& md = ports_[p].media[m - 1];
            const MibValue* link = store.Cell("portInfoLinkStatus", {uint32_t(p), uint32_t(m)});
            // A medium counts only if its row carries a link status; Derive and WriteLed skip the
            // others.
            md.present = link && link->present();
            if (!md.present)
                continue;
            md.cable = link->asInt() == kLinkPass;
            int64_t nway = IntCell(store, "portInfoNwayStatus", {uint32_t(p), uint32_t(m)}, 9);
            // The negotiated code is kept only for a plugged cable reporting 4 or more; otherwise
            // it becomes 9, which SpeedMbps reads as 1000.
            md.cableNway = md.cable && nway >= 4 ? static_cast<int>(nway) : 9;
        }
        for (size_t c = 0; c < std::size(kCounterColumns); ++c)
            if (const MibValue* v = store.Cell(kCounterColumns[c].hcColumn, {uint32_t(p)}))
                ports_[p].counters[c] = static_cast<double>(v->num);
        ports_[p].oper = static_cast<int>(IntCell(store, "ifOperStatus", {uint32_t(p)}, kIfDown));
    }
    // Derive runs at time 0 to bring the link columns into line with the data before the first
    // request.
    Derive(store, 0);
    WriteLed(store, 0);
}

int DeviceBehaviour::LedOffset(int port, int medium) {
    if (port < 1 || port > kPorts)
        return -1;
    if (port < kFirstCombo)
        return medium == 1 ? 5 + 2 * (port - 1) : -1;
    return 21 + 4 * (port - kFirstCombo) + (medium == 1 ? 0 : 2);
}

int DeviceBehaviour::SpeedMbps(int nway) {
    if (nway == 4 || nway == 5)
        return 10;
    if (nway == 6 || nway == 7)
        return 100;
    // Every other code, including 3 and 9, counts as 1000.
    return 1000;
}

void DeviceBehaviour::Derive(MibStore& store, uint64_t nowCs) {
    bool anyChange = false;
    for (int p = 1; p <= kPorts; ++p) {
        Port& port = ports_[p];
        bool portUp = false, anyEnabled = false;
        int speed = 1000;
        for (int m = 1; m <= 2; ++m) {
            Medium& md = port.media[m - 1];
            if (!md.present)
                continue;
            Oid idx{uint32_t(p), uint32_t(m)};
            // A missing admin state counts as enabled. A missing speed setting reads 2, which
            // forces nothing.
            bool enabled = IntCell(store, "portCtrlAdminState", idx, kAdminEnabled) == kAdminEnabled;
            int64_t setting = IntCell(store, "portCtrlNwayState", idx, 2);
            md.up = md.cable && enabled;
            md.nway = md.cableNway;
            for (const auto& f : kForcedSpeeds)
                if (f.setting == setting)
                    md.nway = f.status;
            // Link down overrides any forced speed with code 3.
            if (!md.up)
                md.nway = kNwayLinkDown;
            SetCell(store, "portInfoLinkStatus", idx, MibValue::Int(md.up ? kLinkPass : kLinkFail));
            SetCell(store, "portInfoNwayStatus", idx, MibValue::Int(md.nway));
            anyEnabled = anyEnabled || enabled;
            if (md.up) {
                portUp = true;
                // If both media are up, the later medium's speed is the one used.
                speed = SpeedMbps(md.nway);
            }
        }
        Oid ifIdx{uint32_t(p)};
        int oper = portUp ? kIfUp : kIfDown;
        // port.oper is seeded from ifOperStatus, so ifLastChange and ifTableLastChange move only
        // when the derived state really changes.
        if (oper != port.oper) {
            port.oper = oper;
            SetCell(store, "ifLastChange", ifIdx,
                    MibValue::Unsigned(ValueType::TimeTicks, nowCs & 0xffffffffu));
            anyChange = true;
        }
        SetCell(store, "ifOperStatus", ifIdx, MibValue::Int(oper));
        // The interface is administratively up when any present medium is enabled.
        SetCell(store, "ifAdminStatus", ifIdx, MibValue::Int(anyEnabled ? kIfUp : kIfDown));
        // At 100 Mb/s ifSpeed is 100000000 and ifHighSpeed is 100. A port with no link reports
        // 1000.
        SetCell(store, "ifSpeed", ifIdx, MibValue::Unsigned(ValueType::Gauge32, uint64_t(speed) * 1000000));
        SetCell(store, "ifHighSpeed", ifIdx, MibValue::Unsigned(ValueType::Gauge32, uint64_t(speed)));
    }
    if (anyChange)
        if (MibValue* v = store.Scalar("ifTableLastChange"))
            *v = MibValue::Unsigned(ValueType::TimeTicks, nowCs & 0xffffffffu);
}

void DeviceBehaviour::WriteLed(MibStore& store, uint64_t nowCs) {
    MibValue* led = store.Cell("swUnitMgmtFrontPanelLedStatus", {1});
    if (!led || !led->present())
        return;
    std::string& b = led->bytes;
    // Padding to 37 bytes makes the highest offset, 35, and its colour byte at 36 writable. New
    // bytes show no link.
    if (b.size() < 37)
        b.resize(37, char(kLedNoLink));
    for (int p = 1; p <= kPorts; ++p) {
        for (int m = 1; m <= 2; ++m) {
            int at = LedOffset(p, m);
            if (at < 0)
                continue;
            const Medium& md = ports_[p].media[m - 1];
            uint8_t state = kLedNoLink, colour = kLedNoLink;
            if (md.up) {
                // Traffic comes in bursts of a few seconds, each port on its own beat.
                bool busy = (nowCs / 300 + uint64_t(p) * 2) % 5 < 3;
                state = kLedLink | (busy ? kLedActivity : 0);
                colour = SpeedMbps(md.nway) >= 1000 ? kLedGigabit : kLedSlow;
            }
            // Each medium owns two bytes: state at the offset, speed colour right after it.
            b[at] = static_cast<char>(state);
            b[at + 1] = static_cast<char>(colour);
        }
    }
}

void DeviceBehaviour::WriteCounters(MibStore& store) {
    for (int p = 1; p <= kPorts; ++p) {
        Oid idx{uint32_t(p)};
        const auto& c = ports_[p].counters;
        for (size_t i = 0; i < std::size(kCounterColumns); ++i) {
            // The accumulator is truncated to whole units. The 32-bit columns take only its low 32
            // bits, so they wrap while the 64-bit one keeps counting.
            uint64_t total = static_cast<uint64_t>(c[i]);
            SetCell(store, kCounterColumns[i].hcColumn, idx, MibValue::Unsigned(ValueType::Counter64, total));
            if (kCounterColumns[i].ifXColumn)
                SetCell(store, kCounterColumns[i].ifXColumn, idx,
                        MibValue::Unsigned(ValueType::Counter32, total & 0xffffffffu));
            if (kCounterColumns[i].ifColumn)
                SetCell(store, kCounterColumns[i].ifColumn, idx,
                        MibValue::Unsigned(ValueType::Counter32, total & 0xffffffffu));
        }
        // ifTable counts multicast and broadcast together.
        uint64_t inN = static_cast<uint64_t>(c[2]) + static_cast<uint64_t>(c[3]);
        // The sums are masked like the other 32-bit counters.
        uint64_t outN = static_cast<uint64_t>(c[6]) + static_cast<uint64_t>(c[7]);
        SetCell(store, "ifInNUcastPkts", idx, MibValue::Unsigned(ValueType::Counter32, inN & 0xffffffffu));
        SetCell(store, "ifOutNUcastPkts", idx, MibValue::Unsigned(ValueType::Counter32, outN & 0xffffffffu));
    }
}

void DeviceBehaviour::Refresh(MibStore& store, uint64_t nowCs) {
    if (MibValue* up = store.Scalar("sysUpTime"))
        *up = MibValue::Unsigned(ValueType::TimeTicks, nowCs & 0xffffffffu);
    // Time elapsed since the last call, in seconds. It is zero if the clock did not move forward,
    // and the first call counts from time 0.
    double seconds = nowCs > lastCs_ ? double(nowCs - lastCs_) / 100.0 : 0.0;
    lastCs_ = nowCs;
    for (int p = 1; p <= kPorts; ++p) {
        Port& port = ports_[p];
        // Only ports that are operationally up gain traffic.
        if (port.oper != kIfUp || seconds <= 0)
            continue;
        int speed = 1000;
        for (const Medium& md : port.media)
            if (md.up)
                speed = SpeedMbps(md.nway);
        // 1 to 4 per cent of the line rate, steady per port.
        double util = 0.01 * (1 + p % 4);
        // For port 1 at 1000 Mb/s, util is 0.02, so 125e6 bytes × 0.02 = 2.5e6 bytes in per second
        // and 1.65e6 out.
        double inBytes = speed * 1e6 / 8 * util * seconds;
        double outBytes = inBytes * 0.66;
        // Packet counts are the byte volumes divided by the average packet sizes.
        double inPk = inBytes / kBytesPerPacketIn, outPk = outBytes / kBytesPerPacketOut;
        auto& c = port.counters;
        c[0] += inBytes;
        c[1] += inPk * (1 - kMulticastShare - kBroadcastShare);
        c[2] += inPk * kMulticastShare;
        c[3] += inPk * kBroadcastShare;
        c[4] += outBytes;
        c[5] += outPk * (1 - kMulticastShare - kBroadcastShare);
        c[6] += outPk * kMulticastShare;
        c[7] += outPk * kBroadcastShare;
    }
    // Counters and LEDs are rewritten on every refresh, even with no time elapsed, so LED activity
    // keeps following the clock.
    WriteCounters(store);
    WriteLed(store, nowCs);
}

void DeviceBehaviour::Committed(MibStore& store, const std::vector<RowChange>& rows,
                                const std::vector<ScalarChange>& /*scalars*/, uint64_t nowCs) {
    bool touched = false;
    for (const RowChange& rc : rows) {
        const std::string& table = rc.table->name;
        // Any write to a single-part ifEntry index, not only to ifAdminStatus, leads to a new
        // Derive.
        if (table == "ifEntry" && !rc.remove && rc.index.size() == 1) {
            const ObjectDef* admin = store.Schema().Object("ifAdminStatus");
            if (admin && rc.Wrote(admin->position)) {
                // ifAdminStatus switches every medium of the port.
                int64_t v = rc.after[admin->position].asInt() == kIfUp ? kAdminEnabled : kAdminDisabled;
                for (uint32_t m = 1; m <= 2; ++m)
                    SetCell(store, "portCtrlAdminState", {rc.index[0], m}, MibValue::Int(v));
            }
            touched = true;
        } else if (table == "portCtrlEntry") {
            touched = true;
        }
    }
    if (!touched)
        return;
    // Derive runs first so that the LEDs show the new link state.
    Derive(store, nowCs);
    WriteLed(store, nowCs);
}

} // namespace qrxsim
