// Walk speed: the request engine against net-snmp's snmpwalk over the same
// 10,000-row column of qrx5112-sim on loopback. Prints the medians; the last
// line is "ratio=<engine one-column median / snmpwalk median>".
//
//   qrx5112-bench-walk [runs]      (default 5 runs each)
#include "snmp/Request.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "snmp/Syntax.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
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

uint16_t FreePort() {
    QUdpSocket s;
    if (!s.bind(QHostAddress(QHostAddress::LocalHost), 0))
        return 0;
    return s.localPort();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Processor time of this process (the engine's side of a walk).
double CpuSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// One asynchronous walk, one get-next per row; returns seconds, -1 on error.
// `cpu` gets the processor seconds the walk took in this process.
double EngineWalk(uint16_t port, const VarDescriptor* rows, int& rowCount, double& cpu) {
    NxSNMPRequest request;
    request.Device.address = QStringLiteral("127.0.0.1");
    request.Device.port = port;
    request.Security.version = 0;
    request.VarList = NxSNMPVarList(rows, MVT_FMV, 1);
    rowCount = 0;
    bool done = false, failed = false;
    NxSNMPRequest::Handler handler = [&](NxSNMPRequest2Controls*, const NxSNMPError& e, NxSNMPVarList&) {
        if (e.code != 0) {
            std::fprintf(stderr, "walk error %d: %s\n", e.code, qPrintable(e.text));
            failed = done = true;
            return;
        }
        if (e.endOfWalk) {
            done = true;
            return;
        }
        ++rowCount;
        if (!request.GetAsync(handler, nullptr, false))
            failed = done = true;
    };
    QElapsedTimer t;
    t.start();
    const double cpu0 = CpuSeconds();
    if (!request.GetAsync(handler, nullptr, true))
        return -1;
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double s = double(t.nsecsElapsed()) / 1e9;
    cpu = CpuSeconds() - cpu0;
    return failed ? -1 : s;
}

double ToolWalk(uint16_t port, int& lines) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MIBS"), QString());
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("snmpwalk"), {"-v1", "-c", "fennel", "-m", "", "-On", "-Cc",
                                         QStringLiteral("127.0.0.1:%1").arg(port), kCounterColumn});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return -1;
    const double s = double(t.nsecsElapsed()) / 1e9;
    lines = int(p.readAllStandardOutput().count('\n'));
    return s;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
#ifndef QRX_SIM_PATH
    std::fprintf(stderr, "qrx5112-sim was not built\n");
    return 1;
#else
    if (QStandardPaths::findExecutable(QStringLiteral("snmpwalk")).isEmpty()) {
        std::fprintf(stderr, "snmpwalk not found (package snmp)\n");
        return 1;
    }
    QTemporaryDir dir;
    const uint16_t port = FreePort();
    QProcess sim;
    sim.start(QStringLiteral(QRX_SIM_PATH),
              {"--listen", QStringLiteral("udp:127.0.0.1:%1").arg(port), "--state", dir.filePath("state"),
               "--data", QStringLiteral(QRX_SIM_DATA_DIR), "--synthetic-rows", QString::number(kRows)});
    QByteArray out;
    QDeadlineTimer deadline(30000);
    while (!out.contains("listening on") && !deadline.hasExpired() && sim.state() != QProcess::NotRunning)
        if (sim.waitForReadyRead(100))
            out += sim.readAllStandardOutput();
    if (!out.contains("listening on")) {
        std::fprintf(stderr, "qrx5112-sim did not start: %s\n", sim.readAllStandardError().constData());
        return 1;
    }
    CreateGlobalSession(dir.path());

    std::vector<double> engine, tool, whole, engineCpu;
    int rows = 0, lines = 0, wholeRows = 0;
    double cpu = 0, wholeCpu = 0;
    // One walk each to warm up the agent, the caches and the session.
    EngineWalk(port, kOneColumn, rows, cpu);
    ToolWalk(port, lines);
    for (int i = 0; i < runs; ++i) {
        const double e = EngineWalk(port, kOneColumn, rows, cpu);
        const double w = ToolWalk(port, lines);
        const double t = EngineWalk(port, kWholeTable, wholeRows, wholeCpu);
        if (e < 0 || w < 0 || t < 0 || rows != kRows || lines != kRows || wholeRows != kRows) {
            std::fprintf(stderr, "run %d failed: engine %d rows, snmpwalk %d lines, table %d rows\n", i, rows,
                         lines, wholeRows);
            return 1;
        }
        engine.push_back(e);
        tool.push_back(w);
        whole.push_back(t);
        engineCpu.push_back(cpu);
        std::printf("run %d: engine one column %.3f s (processor %.3f s), snmpwalk %.3f s, "
                    "engine whole table %.3f s (processor %.3f s)\n",
                    i + 1, e, cpu, w, t, wholeCpu);
    }
    sim.terminate();
    sim.waitForFinished(5000);
    const double me = Median(engine), mw = Median(tool), mt = Median(whole);
    std::printf("rows=%d runs=%d\n", kRows, runs);
    std::printf("engine one column median: %.3f s (processor %.3f s)\n", me, Median(engineCpu));
    std::printf("snmpwalk -v1 one column median: %.3f s\n", mw);
    std::printf("engine whole 4-column table median: %.3f s\n", mt);
    std::printf("ratio=%.3f\n", me / mw);
    return 0;
#endif
}
