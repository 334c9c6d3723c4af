// Walk speed: the request engine against net-snmp's snmpwalk over the same
// 10,000-row column of qrx5112-sim on loopback. The runs alternate (engine,
// snmpwalk, engine whole table, then the next run starting with snmpwalk), so
// that a machine busy with other work slows both sides alike. Prints wall
// and processor time (per row too) of each side: the engine's from this
// process's usage, snmpwalk's from its child usage. The last line is
// "ratio=<engine one-column median / snmpwalk median>" (wall time).
//
//   qrx5112-bench-walk [runs]      (default 5 runs each)
#include "bench/BenchCommon.h"
#include "snmp/Request.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "snmp/Syntax.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRows = 10000;
const char* const kCounterColumn = "1.3.6.1.4.1.32473.999.1.1.3";

constexpr VarDescriptor kOneColumn[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.1.1.3", "Counter", SynCounter, AccReadOnly},
    {},
};

constexpr VarDescriptor kWholeTable[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.1.1.1", "Row", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.1.1.2", "Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.1.1.3", "Counter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.1.1.4", "MAC", SynMacAddress, AccReadOnly},
    {},
};

struct EngineRun {
    double seconds = -1;
    double cpu = 0;
    int rows = 0;
};

// One asynchronous walk, one get-next per row.
EngineRun EngineWalk(uint16_t port, const VarDescriptor* descriptors) {
    EngineRun run;
    NxSNMPRequest request;
    request.Device.address = QStringLiteral("127.0.0.1");
    request.Device.port = port;
    request.Security.version = 0;
    request.VarList = NxSNMPVarList(descriptors, MVT_FMV, 1);
    bool done = false, failed = false;
    // The handler reaches itself, the request and the flags by reference. They outlive every call
    // because the loop below does not return until done is set.
    NxSNMPRequest::Handler handler = [&](NxSNMPRequest2Controls*, const NxSNMPError& e, NxSNMPVarList&) {
        if (e.code != 0) {
            std::fprintf(stderr, "walk error %d: %s\n", e.code, qPrintable(e.text));
            failed = done = true;
            return;
        }
        // The end-of-walk answer is not counted, so rows equals the answers that came before it.
        if (e.endOfWalk) {
            done = true;
            return;
        }
        ++run.rows;
        if (!request.GetAsync(handler, nullptr, false))
            failed = done = true;
    };
    // Processor time is this whole process's usage, so the Qt event loop's work counts too.
    const double cpu0 = bench::CpuSeconds();
    QElapsedTimer t;
    t.start();
    if (!request.GetAsync(handler, nullptr, true))
        return run;
    // The loop has no timeout of its own and waits until an answer or an error sets done.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    run.cpu = bench::CpuSeconds() - cpu0;
    // A failed walk keeps seconds at -1, which main treats as failure, but it still reports cpu
    // and rows.
    if (!failed)
        run.seconds = seconds;
    return run;
}

double UsPerRow(double seconds) {
    // For example, 0.5 s over 10,000 rows gives 50 us per row.
    return seconds * 1e6 / kRows;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A non-numeric argument makes atoi return 0, and max raises that to 1 run.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    if (QStandardPaths::findExecutable(QStringLiteral("snmpwalk")).isEmpty()) {
        std::fprintf(stderr, "snmpwalk not found (package snmp)\n");
        return 1;
    }
    bench::Sim sim({QStringLiteral("--synthetic-rows"), QString::number(kRows)});
    if (!sim.Ok()) {
        std::fprintf(stderr, "qrx5112-sim did not start\n");
        return 1;
    }
    QTemporaryDir bootDir;
    try {
        // Session creation reports failure by throwing NxException. The walks below need the
        // session to exist.
        CreateGlobalSession(bootDir.path());
    } catch (const NxException& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    const QString community = QStringLiteral("fennel");

    // One walk each to warm up the agent, the caches and the session.
    EngineWalk(sim.Port(), kOneColumn);
    // Both warm-up results are thrown away.
    bench::RunSnmpWalk(sim.Target(), community, kCounterColumn);

    std::vector<double> engine, engineCpu, tool, toolCpu, whole, wholeCpu;
    for (int i = 0; i < runs; ++i) {
        EngineRun e, t;
        bench::WalkRun w;
        // Even runs start with the engine and odd runs with snmpwalk. The whole-table walk always
        // comes last.
        if (i % 2 == 0) {
            e = EngineWalk(sim.Port(), kOneColumn);
            w = bench::RunSnmpWalk(sim.Target(), community, kCounterColumn);
        } else {
            w = bench::RunSnmpWalk(sim.Target(), community, kCounterColumn);
            e = EngineWalk(sim.Port(), kOneColumn);
        }
        t = EngineWalk(sim.Port(), kWholeTable);
        // Any failure or short count aborts the whole benchmark with exit code 1. Every side must
        // return exactly kRows rows or lines.
        if (e.seconds < 0 || w.seconds < 0 || t.seconds < 0 || e.rows != kRows || w.lines != kRows ||
            t.rows != kRows) {
            std::fprintf(stderr, "run %d failed: engine %d rows, snmpwalk %d lines, table %d rows\n", i + 1,
                         e.rows, w.lines, t.rows);
            return 1;
        }
        engine.push_back(e.seconds);
        engineCpu.push_back(e.cpu);
        tool.push_back(w.seconds);
        toolCpu.push_back(w.cpu);
        whole.push_back(t.seconds);
        wholeCpu.push_back(t.cpu);
        std::printf(
            "run %d: engine one column %.3f s (processor %.3f s), snmpwalk %.3f s (processor %.3f s), "
            "engine whole table %.3f s (processor %.3f s)\n",
            i + 1, e.seconds, e.cpu, w.seconds, w.cpu, t.seconds, t.cpu);
    }
    const double me = bench::Median(engine), mec = bench::Median(engineCpu);
    const double mw = bench::Median(tool), mwc = bench::Median(toolCpu);
    const double mt = bench::Median(whole), mtc = bench::Median(wholeCpu);
    std::printf("rows=%d runs=%d\n", kRows, runs);
    std::printf("engine one column median: %.3f s wall (%.1f us/row), processor %.3f s (%.1f us/row)\n", me,
                UsPerRow(me), mec, UsPerRow(mec));
    std::printf("snmpwalk -v1 one column median: %.3f s wall (%.1f us/row), processor %.3f s (%.1f us/row)\n",
                mw, UsPerRow(mw), mwc, UsPerRow(mwc));
    std::printf(
        "engine whole 4-column table median: %.3f s wall (%.1f us/row), processor %.3f s (%.1f us/row)\n", mt,
        UsPerRow(mt), mtc, UsPerRow(mtc));
    // Both ratios print 0 instead of dividing when the snmpwalk median is 0.
    std::printf("processor ratio (engine / snmpwalk): %.3f\n", mwc > 0 ? mec / mwc : 0.0);
    std::printf("ratio=%.3f\n", mw > 0 ? me / mw : 0.0);
    return 0;
}
