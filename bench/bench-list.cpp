// How fast a screen shows a long table: a 4-column table of N rows (default
// 10,000) walked from qrx5112-sim through NxSNMPRequest2Edits into a visible
// list view, against net-snmp's `snmpwalk -v1` of one column of the same
// table (the same number of round trips). The runs alternate (refresh,
// snmpwalk, then snmpwalk first) so that a busy machine slows both sides
// alike. Prints medians of wall and processor time (this process's usage for
// the binding, the child's for snmpwalk), per row too, the peak memory, and
// as its last line ratio=<binding / snmpwalk> (wall time).
//
//   qrx5112-bench-list [--rows N] [--runs N]
#include "bench/BenchCommon.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/Syntax.h"
#include "snmp/VarList.h"
#include "views/ListView.h"
#include "views/Request2Edits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

namespace {

const VarDescriptor kSynTable[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.1.1.2", "Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.1.1.3", "Counter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.1.1.4", "MAC", SynMacAddress, AccReadOnly},
    {},
};

int argValue(const QStringList& args, const QString& name, int fallback) {
    const int at = int(args.indexOf(name));
    return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QRX-5100-12"));
    const QStringList args = QCoreApplication::arguments();
    const int rows = argValue(args, QStringLiteral("--rows"), 10000);
    const int runs = std::max(1, argValue(args, QStringLiteral("--runs"), 5));

    bench::Sim sim({QStringLiteral("--synthetic-rows"), QString::number(rows)});
    if (!sim.Ok()) {
        std::fprintf(stderr, "qrx5112-sim did not start\n");
        return 1;
    }
    QTemporaryDir bootDir;
    try {
        CreateGlobalSession(bootDir.path());
    } catch (const NxException& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    SessionDefaults().device = NxSNMPDevice{QStringLiteral("127.0.0.1"), sim.Port()};
    SessionDefaults().security.version = 0;

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new NxListView(&window);
    auto* status = new QLabel(&window);
    layout->addWidget(list);
    layout->addWidget(status);
    window.resize(800, 600);
    window.show();

    NxSNMPRequest2Edits binding(&window);
    binding.Request.VarList.Assign(NxSNMPVarList(kSynTable, MVT_UMV, 1));
    binding.AttachListView(list, true);
    binding.SetStatusTarget(status);
    QEventLoop loop;
    binding.OnGetDone = [&loop](NxSNMPRequest2Controls*, const NxSNMPError&) { loop.quit(); };

    auto refresh = [&](double& seconds, double& cpu) -> bool {
        const double cpu0 = bench::CpuSeconds();
        QElapsedTimer t;
        t.start();
        if (!binding.Refresh()) {
            std::fprintf(stderr, "the refresh did not start\n");
            return false;
        }
        if (binding.Busy)
            loop.exec();
        QCoreApplication::processEvents(); // the last batch painted
        seconds = t.nsecsElapsed() / 1e9;
        cpu = bench::CpuSeconds() - cpu0;
        if (binding.RowCount != rows || list->Model()->rowCount() != rows) {
            std::fprintf(stderr, "%d rows shown, %d expected (%s)\n", binding.RowCount, rows,
                         qPrintable(status->text()));
            return false;
        }
        return true;
    };
    auto walk = [&](bench::WalkRun& w) -> bool {
        w = bench::RunSnmpWalk(sim.Target(), QStringLiteral("fennel"),
                               QStringLiteral("1.3.6.1.4.1.32473.999.1.1.2"));
        if (w.seconds < 0 || w.lines != rows) {
            std::fprintf(stderr, "snmpwalk failed (%d lines)\n", w.lines);
            return false;
        }
        return true;
    };

    std::vector<double> bindingSeconds, bindingCpu, walkSeconds, walkCpu;
    for (int r = 0; r < runs; ++r) {
        double seconds = 0, cpu = 0;
        bench::WalkRun w;
        const bool ok = r % 2 == 0 ? refresh(seconds, cpu) && walk(w) : walk(w) && refresh(seconds, cpu);
        if (!ok)
            return 1;
        bindingSeconds.push_back(seconds);
        bindingCpu.push_back(cpu);
        walkSeconds.push_back(w.seconds);
        walkCpu.push_back(w.cpu);
        std::printf("run %d: binding %.3f s (processor %.3f s), snmpwalk %.3f s (processor %.3f s)\n", r + 1,
                    seconds, cpu, w.seconds, w.cpu);
    }

    const double b = bench::Median(bindingSeconds), bc = bench::Median(bindingCpu);
    const double w = bench::Median(walkSeconds), wc = bench::Median(walkCpu);
    const auto perRow = [rows](double s) { return s * 1e6 / rows; };
    std::printf("rows=%d columns=4 runs=%d\n", rows, runs);
    std::printf("binding refresh median: %.3f s wall (%.1f us/row), processor %.3f s (%.1f us/row)\n", b,
                perRow(b), bc, perRow(bc));
    std::printf("snmpwalk -v1 one column median: %.3f s wall (%.1f us/row), processor %.3f s (%.1f us/row)\n",
                w, perRow(w), wc, perRow(wc));
    std::printf("peak RSS (VmHWM): %ld kB\n", bench::PeakRssKb());
    std::printf("processor ratio (binding / snmpwalk): %.2f\n", wc > 0 ? bc / wc : 0.0);
    std::printf("ratio=%.2f\n", w > 0 ? b / w : 0.0);
    return 0;
}
