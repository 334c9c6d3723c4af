// The built-in viewer's forwarding table against net-snmp: the viewer reads
// every column of the table (get-bulk over v2c), shows it and sorts it by
// address; the reference is snmpbulkwalk -v2c of each column one after
// another, on the same simulator with --fdb-rows rows. Runs are interleaved.
// The last line is "ratio=<viewer median / snmpbulkwalk total median>".
//
//   qrx5112-bench-viewer [--rows N] [--runs N]
#include "bench/BenchCommon.h"
#include "snmp/Session.h"
#include "viewer/ViewerModel.h"
#include "viewer/ViewerWindow.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTableView>
#include <cstdio>

namespace {

// One snmpbulkwalk of `oid`; the lines it printed (-1 on failure).
int BulkWalk(const QString& target, const QString& oid, double& seconds) {
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("snmpbulkwalk"), {"-v2c", "-c", "fennel", "-m", "", "-On", "-Cr50", target, oid});
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return -1;
    seconds = t.nsecsElapsed() / 1e9;
    return int(p.readAllStandardOutput().count('\n'));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int rows = 10000;
    int runs = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--rows")
            rows = args[i + 1].toInt();
        else if (args[i] == "--runs")
            runs = args[i + 1].toInt();
    }
    if (QStandardPaths::findExecutable(QStringLiteral("snmpbulkwalk")).isEmpty()) {
        std::fprintf(stderr, "snmpbulkwalk not found (package snmp)\n");
        return 1;
    }
    bench::Sim sim({QStringLiteral("--fdb-rows"), QString::number(rows)});
    if (!sim.Ok()) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    QTemporaryDir boot;
    CreateGlobalSession(boot.path());
    const ViewerEntry& entry = *FindViewerEntry(QStringLiteral("/TBridge_Forwarding"));
    ViewerTarget target;
    target.device.address = QStringLiteral("127.0.0.1");
    target.device.port = sim.Port();
    target.security.version = 1;
    target.security.readCommunity = QStringLiteral("fennel");
    target.timeout = 500;

    std::vector<double> viewer, tool;
    for (int run = 0; run < runs; ++run) {
        // The viewer: read, shown in a visible window, sorted by address.
        ViewerWindow w(entry, target);
        QElapsedTimer t;
        t.start();
        w.show();
        while (!w.Reader(0).Requests() || w.Busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        w.View(0).sortByColumn(1, Qt::AscendingOrder);
        QCoreApplication::processEvents();
        const double v = t.nsecsElapsed() / 1e9;
        const int shown = w.Model(0).rowCount();
        if (!w.ErrorText(0).isEmpty() || shown < rows) {
            std::fprintf(stderr, "run %d: the viewer showed %d rows of %d%s%s\n", run, shown, rows,
                         w.ErrorText(0).isEmpty() ? "" : ": ", qPrintable(w.ErrorText(0)));
            return 1;
        }
        // The tool: each column one after another.
        double total = 0;
        for (const ViewerColumn& c : entry.Sections[0].Columns) {
            double s = 0;
            if (BulkWalk(sim.Target(), QString::fromLatin1(c.Oid), s) < rows) {
                std::fprintf(stderr, "run %d: snmpbulkwalk of %s failed or came short\n", run, c.Name);
                return 1;
            }
            total += s;
        }
        viewer.push_back(v);
        tool.push_back(total);
        std::printf("run %d: viewer %.3f s (%d rows, %d requests), snmpbulkwalk of %zu columns %.3f s\n", run, v,
                    shown, w.Reader(0).Requests(), entry.Sections[0].Columns.size(), total);
        std::fflush(stdout);
    }
    const double mv = bench::Median(viewer), mt = bench::Median(tool);
    std::printf("viewer median: %.3f s\nsnmpbulkwalk total median: %.3f s\n", mv, mt);
    std::printf("ratio=%.3f\n", mv / mt);
    return 0;
}
