// The viewer crawl: each of the menu's viewer commands chosen from the main
// window with no host viewer program on the search path, so the built-in
// viewer opens, against qrx5112-sim. Every section must read without error
// and show the rows and values net-snmp's snmpbulkwalk (tables) or snmpget
// (groups) read from the same simulator. One line per entry, then:
//   viewer crawl: <passed> of <total> entries passed
//
// Options: --entry <text in the table argument>, --verbose.
#include "app/MainForm.h"
#include "app/catalogue/MenuEntry.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "tests/crawl/CrawlSwitch.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/SimProcess.h"
#include "tests/support/Wait.h"
#include "viewer/ViewerModel.h"
#include "viewer/ViewerWindow.h"
#include "views/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <cstdio>
#include <map>
#include <set>

namespace {

// A value as the tools print it with -Oqn -Ot -Ox, and the viewer's value
// brought to the same form: numbers in decimal, OIDs with a leading dot,
// octet strings as hex digits without blanks.
QString ToolForm(QString text) {
    // Trims the line, drops one pair of surrounding quotes, then removes blanks and line breaks
    // and uppercases, so the tool's "02 1A 2B" becomes 021A2B, the same text as the viewer's
    // uppercase hex.
    text = text.trimmed();
    // The size check keeps a lone quote character, which both starts and ends the text, from being
    // cut to nothing.
    if (text.startsWith('"') && text.endsWith('"') && text.size() >= 2)
        text = text.mid(1, text.size() - 2);
    return text.remove(' ').remove('\n').toUpper();
}

// Brings the viewer's value to the tool's printed form: signed integers from integer, the unsigned
// types from unsignedValue, OIDs with a leading dot.
QString ViewerForm(const SnmpValue& v) {
    switch (v.type) {
    case Asn::Integer:
        return QString::number(v.integer);
    case Asn::Counter32:
    case Asn::Gauge32:
    case Asn::TimeTicks:
    case Asn::UInteger32:
    case Asn::Counter64:
        return QString::number(v.unsignedValue);
    case Asn::ObjectId:
        return "." + OidToText(v.oid);
    case Asn::IpAddress:
        if (v.octets.size() == 4)
            return QStringLiteral("%1.%2.%3.%4")
                .arg(uint8_t(v.octets[0]))
                .arg(uint8_t(v.octets[1]))
                .arg(uint8_t(v.octets[2]))
                .arg(uint8_t(v.octets[3]));
        return QString::fromLatin1(v.octets.toHex()).toUpper();
    // Octet strings and every other type become uppercase hex, the form -Ox makes the tool print.
    default:
        return QString::fromLatin1(v.octets.toHex()).toUpper();
    }
}

// Counters and time ticks move on between the viewer's read and the tool's.
bool Moves(const SnmpValue& v) {
    return v.type == Asn::Counter32 || v.type == Asn::Counter64 || v.type == Asn::TimeTicks;
}

// Equal forms match; for a moving type the tool's later number must be at least the viewer's, e.g.
// viewer 1200 with tool 1234 matches, tool 1100 does not.
bool SameValue(const SnmpValue& viewer, const QString& tool) {
    const QString a = ViewerForm(viewer);
    const QString b = ToolForm(tool);
    if (a == b)
        return true;
    if (Moves(viewer)) {
        bool ok = false;
        // A tool text that does not parse as a number fails the match.
        const qulonglong later = b.toULongLong(&ok);
        return ok && later >= viewer.unsignedValue;
    }
    return false;
}

// OID -> printed value of everything below `oid`, read with the tool.
std::optional<std::map<Oid, QString>> Walk(const QString& target, const QString& tool, const QString& oid,
                                           QString& why) {
    // Numeric OIDs, raw time ticks and hex strings (-Oqn -Ot -Ox) give one form per value; -t 3 -r
    // 1 sets a three-second timeout with one retry.
    const ToolResult r = RunNetSnmpTool(
        tool, {"-v2c", "-c", "fennel", "-Oqn", "-Ot", "-Ox", "-t", "3", "-r", "1", target, oid}, 120000);
    std::map<Oid, QString> out;
    // A failing exit is tolerated when the output mentions "No Such", since an absent object is
    // judged by the caller rather than here.
    if (r.exitCode != 0 && !r.all().contains("No Such")) {
        why = QStringLiteral("%1 %2 failed: %3").arg(tool, oid, r.all().trimmed());
        return std::nullopt;
    }
    // last is the OID of the newest dotted line, so lines without a leading dot can be added to
    // its value.
    Oid last;
    for (const QString& line : r.out.split('\n')) {
        if (line.startsWith('.')) {
            const qsizetype blank = line.indexOf(' ');
            // The OID runs up to the first blank; a line with no blank gets an empty value.
            const auto o = OidFromText(line.left(blank < 0 ? line.size() : blank));
            if (!o)
                continue;
            last = *o;
            out[last] = blank < 0 ? QString() : line.mid(blank + 1);
        } else if (!last.empty() && !line.trimmed().isEmpty()) {
            out[last] += ' ' + line; // a long hex string goes on over several lines
        }
    }
    return out;
}

// Returns the empty text when section i matches the tools, else a text naming the first mismatch
// found.
QString CheckSection(ViewerWindow& w, int i, const QString& target) {
    const ViewerSection& s = w.Entry().Sections[size_t(i)];
    const QString title = QString::fromLatin1(s.Title);
    if (!w.ErrorText(i).isEmpty())
        return QStringLiteral("%1: read failed: %2").arg(title, w.ErrorText(i));
    const std::vector<ViewerRow>& rows = w.Reader(i).Rows();
    // A group shows one grid row per column once anything was read, a table one row per instance:
    // a group of 5 columns read gives 5 rows, a group read as empty gives 0.
    if (w.Model(i).rowCount() !=
        (s.Kind == SectionKind::Group ? (rows.empty() ? 0 : int(s.Columns.size())) : int(rows.size())))
        return QStringLiteral("%1: the grid shows %2 rows of %3 read")
            .arg(title)
            .arg(w.Model(i).rowCount())
            .arg(rows.size());
    // served counts objects the tools return across all columns; toolInstances collects every
    // table index any column has.
    int served = 0;
    std::set<Oid> toolInstances;
    for (size_t c = 0; c < s.Columns.size(); ++c) {
        const ViewerColumn& col = s.Columns[c];
        // The dereference relies on each column's OID text being parseable.
        const Oid base = *OidFromText(col.Oid);
        QString why;
        if (s.Kind == SectionKind::Group) {
            // Group members are scalars, so each is read with snmpget at instance .0.
            const auto got = Walk(target, "snmpget", QString::fromLatin1(col.Oid) + ".0", why);
            if (!got)
                return why;
            Oid instance = base;
            instance.push_back(0);
            const auto it = got->find(instance);
            // The tools' "No Such" text and the viewer's exception value both count as absent, so
            // only served values are compared.
            const bool toolHas = it != got->end() && !it->second.contains("No Such");
            const auto& cell = rows.empty() ? std::optional<SnmpValue>() : rows[0].cells[c];
            const bool viewerHas = cell && !cell->IsException();
            if (toolHas != viewerHas)
                return QStringLiteral("%1: %2 is %3 for the tools but %4 for the viewer")
                    .arg(title, col.Name, toolHas ? "served" : "absent", viewerHas ? "served" : "absent");
            if (toolHas && !SameValue(*cell, it->second))
                return QStringLiteral("%1: %2 is %3 for the tools, %4 for the viewer")
                    .arg(title, col.Name, it->second, ViewerForm(*cell));
            served += toolHas;
            continue;
        }
        const auto got = Walk(target, "snmpbulkwalk", QString::fromLatin1(col.Oid), why);
        if (!got)
            return why;
        // Maps each row's instance to this column's value; rows with no value in the column are
        // left out, so sparse columns compare by what is actually held.
        std::map<Oid, const SnmpValue*> mine;
        for (const ViewerRow& r : rows)
            if (r.cells[c])
                mine[r.instance] = &*r.cells[c];
        std::map<Oid, QString> theirs;
        for (const auto& [oid, text] : *got)
            if (OidStartsWith(oid, base) && oid.size() > base.size())
                theirs[Oid(oid.begin() + qsizetype(base.size()), oid.end())] = text;
        // With equal counts, finding every tool instance in the viewer proves both sets of
        // instances are the same.
        if (mine.size() != theirs.size())
            return QStringLiteral("%1: %2 has %3 instances for the tools, %4 in the viewer")
                .arg(title, col.Name)
                .arg(theirs.size())
                .arg(mine.size());
        for (const auto& [instance, text] : theirs) {
            toolInstances.insert(instance);
            const auto m = mine.find(instance);
            if (m == mine.end())
                return QStringLiteral("%1: %2.%3 is missing in the viewer")
                    .arg(title, col.Name, OidToText(instance));
            if (!SameValue(*m->second, text))
                return QStringLiteral("%1: %2.%3 is %4 for the tools, %5 for the viewer")
                    .arg(title, col.Name, OidToText(instance), text, ViewerForm(*m->second));
        }
        served += int(theirs.size());
    }
    // The union of instances over all columns must equal the viewer's row count, which also
    // catches viewer rows that hold nothing in any column.
    if (s.Kind == SectionKind::Table && toolInstances.size() != rows.size())
        return QStringLiteral("%1: %2 rows for the tools, %3 in the viewer")
            .arg(title)
            .arg(toolInstances.size())
            .arg(rows.size());
    // A section whose every column the tools find empty fails, so an unserved section cannot pass
    // silently.
    if (!served)
        return QStringLiteral("%1: the simulator serves none of its objects").arg(title);
    return QString();
}

// Opens the entry with PATH pointing at an empty directory so no host viewer program is found,
// then finds the new ViewerWindow by comparing top-level widgets before and after.
QString CrawlEntry(TMainForm& main, const MenuEntry& entry, const QString& target, const QString& emptyPath) {
    QAction* action = main.EntryAction(entry);
    if (!action)
        return "no menu action";
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", emptyPath.toLocal8Bit());
    action->trigger();
    // PATH is restored straight after the trigger, so the net-snmp tools that Walk runs are found
    // again.
    qputenv("PATH", savedPath);
    ViewerWindow* w = nullptr;
    // Only windows absent before the trigger count; if several appear, the last one found is used.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<ViewerWindow*>(t); v && !before.contains(t))
            w = v;
    if (!w)
        return "no built-in viewer opened (status: " + main.statusBar()->currentMessage() + ")";
    if (!w->isVisible())
        return "the viewer window is not shown";
    QString why;
    if (!WaitUntil([&] { return !w->Busy(); }, 120000)) {
        why = "the read did not end";
    } else {
        // Sections are checked in order and the loop stops at the first one that returns a reason.
        for (int i = 0; i < w->SectionCount() && why.isEmpty(); ++i)
            why = CheckSection(*w, i, target);
    }
    w->close(); // deletes itself
    // Handles pending events once so the close is dealt with before the next entry opens.
    QCoreApplication::processEvents();
    return why;
}

} // namespace

int main(int argc, char** argv) {
    // Without a platform set, the offscreen one lets the crawl run with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietUnlessVerbose);
    QApplication app(argc, argv);
    QString entryFilter;
    const QStringList args = app.arguments();
    // An unknown argument, or --entry without its text, prints the usage and exits with 2, apart
    // from the 0 and 1 the summary returns.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--entry" && i + 1 < args.size())
            entryFilter = args[++i];
        else if (args[i] == "--verbose")
            gVerbose = true;
        else {
            std::fprintf(stderr, "usage: qrx_viewer_crawl [--entry TEXT] [--verbose]\n");
            return 2;
        }
    }
    QTextStream out(stdout);
    auto summary = [&out](int passed, int total) {
        out << "viewer crawl: " << passed << " of " << total << " entries passed\n";
        out.flush();
        // Passes only when every entry passed and at least one ran, so a filter matching nothing
        // fails.
        return passed == total && total > 0 ? 0 : 1;
    };

    QTemporaryDir emptyPath;
    CrawlSwitch sw;
    // A missing scratch directory or a reason from CrawlSwitch is printed and reported as 0 of 0,
    // which exits with 1.
    if (!emptyPath.isValid() || !sw.Why().isEmpty()) {
        out << (sw.Why().isEmpty() ? QStringLiteral("no scratch directory") : sw.Why()) << "\n";
        return summary(0, 0);
    }
    SimProcess& sim = sw.Sim();

    TMainForm main({"/I127.0.0.1", "/Rfennel", "/Wharbour"});
    // Only reported: 0 is labelled v1, 3 v3 and any other value v2c.
    const int version = SessionDefaults().security.version;
    out << "reading over "
        << (version == 0   ? "v1 (get-next)"
            : version == 3 ? "v3 (get-bulk)"
                           : "v2c (get-bulk)")
        << "\n";
    int passed = 0;
    int total = 0;
    for (const TopMenu& top : MenuCatalogue()) {
        for (const std::span<const MenuEntry>& part : top.Parts) {
            for (const MenuEntry& entry : part) {
                if (entry.Kind != EntryKind::Viewer)
                    continue;
                const QString argument = QString::fromUtf8(entry.ViewerArgument);
                // --entry keeps only the entries whose viewer argument contains its text.
                if (!entryFilter.isEmpty() && !argument.contains(entryFilter))
                    continue;
                ++total;
                QString why = CrawlEntry(main, entry, sim.Target(), emptyPath.path());
                // Tables that gain rows with time (history buckets, logs) may
                // still be empty just after the start, or gain a row between
                // the viewer's read and the tools': again after an interval.
                for (int again = 0; again < 2 && !why.isEmpty(); ++again) {
                    // Up to two more attempts, 6000 ms apart, each opening a new window; fail,
                    // fail, pass still counts as passed.
                    QTest::qWait(6000);
                    why = CrawlEntry(main, entry, sim.Target(), emptyPath.path());
                }
                if (why.isEmpty())
                    ++passed;
                // Failures always print a line; passes print only with --verbose.
                if (!why.isEmpty() || gVerbose)
                    out << (why.isEmpty() ? "PASS " : "FAIL ") << argument << " (" << top.Caption << " > "
                        << entry.Path << ")" << (why.isEmpty() ? QString() : ": " + why) << "\n";
                out.flush();
            }
        }
    }
    return summary(passed, total);
}
