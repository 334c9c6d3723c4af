/*
 * Tests the viewer's table model, its sorting and filtering proxy, the CSV quoting helpers, the
 * counter rate and history helpers, and the window's copy and export. Rows built here go into a
 * ViewerModel through SetRows together with a read time. A ViewerProxy sorts and filters them, and
 * IndexOrder reads them back in view order. The per-second tests need two SetRows calls with
 * different times, because a rate comes from the difference between reads. The window tests put
 * rows straight into the window's first section and never show it, so nothing is read from a
 * device.
 */
#include "viewer/CounterGraph.h"
#include "viewer/ViewerModel.h"
#include "viewer/ViewerValues.h"
#include "viewer/ViewerWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

SnmpValue Int(int32_t v) {
    return SnmpValue::MakeInteger(v);
}
SnmpValue C32(uint64_t v) {
    return SnmpValue::MakeUnsigned(Asn::Counter32, v);
}
SnmpValue C64(uint64_t v) {
    return SnmpValue::MakeUnsigned(Asn::Counter64, v);
}
SnmpValue Ip(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return SnmpValue::MakeIpAddress(a, b, c, d);
}
// Only the type is set, which gives an exception value such as NoSuchInstance with every other
// field left as in a default-constructed SnmpValue.
SnmpValue Exception(uint8_t type) {
    SnmpValue v;
    v.type = type;
    return v;
}
SnmpValue Str(const char* s) {
    return SnmpValue::MakeOctets(QByteArray(s));
}

// A table with one column of each kind that orders differently from its text.
constexpr ViewerColumn kColumns[] = {
    {"number", "1.3.6.1.4.1.32473.999.1.1", SynInteger},
    {"address", "1.3.6.1.4.1.32473.999.1.2", SynIpAddress},
    {"name", "1.3.6.1.4.1.32473.999.1.3", SynDisplayString},
    {"octets", "1.3.6.1.4.1.32473.999.1.4", SynCounter},
    {"hc", "1.3.6.1.4.1.32473.999.1.5", SynCounter64},
    {"state", "1.3.6.1.4.1.32473.999.1.6", SynInteger, "1:up|2:down"},
};
// A single table section over kColumns; kEntry wraps it as the window entry that the ViewerWindow
// fixture opens.
constexpr ViewerSection kTable[] = {{"testTable", SectionKind::Table, kColumns}};
constexpr ViewerEntry kEntry = {"/TTest_Table", "Test Table", kTable};

// The instance is a one-sub-identifier Oid. The cells follow kColumns order, so octets becomes a
// Counter32 and hc a Counter64.
ViewerRow Row(uint32_t instance, SnmpValue number, SnmpValue address, SnmpValue name, uint64_t octets,
              uint64_t hc, int32_t state) {
    return {{instance}, {number, address, name, C32(octets), C64(hc), Int(state)}};
}

// Read in instance order 1..5.
std::vector<ViewerRow> FiveRows() {
    // The values are picked so each column's value order differs from its text order: 100 sorts
    // after 9 as a number but before it as text. hc holds 2^64-1 and 2^63, which lie past the
    // signed 64-bit range.
    return {
        Row(1, Int(10), Ip(10, 0, 0, 10), Str("beta"), 5, 18446744073709551615ull, 2),
        Row(2, Int(9), Ip(10, 0, 0, 9), Str("Alpha"), 4000000000u, 1, 1),
        Row(3, Int(100), Ip(9, 0, 0, 1), Str("gamma, with comma"), 7, 9223372036854775808ull, 1),
        Row(4, Int(-3), Ip(192, 168, 0, 1), Str("delta \"quoted\""), 0, 2, 2),
        Row(5, Int(0), Ip(10, 0, 0, 100), Str("eta\nsecond line"), 300, 3, 1),
    };
}

// Column 0 is the index, so this lists the rows' instances in the order the proxy shows them.
QStringList IndexOrder(ViewerProxy& proxy) {
    QStringList out;
    for (int r = 0; r < proxy.rowCount(); ++r)
        out << proxy.data(proxy.index(r, 0)).toString();
    return out;
}

class ViewerGrid : public ::testing::Test {
protected:
    void SetUp() override { model.SetRows(FiveRows(), std::chrono::steady_clock::now()); }
    ViewerModel model{kTable[0]};
    // Members are built in declaration order, so model exists before proxy takes its address.
    ViewerProxy proxy{&model};
};

// Sorting by a column orders its values as what they are, not as text;
// equal values and the unsorted view keep the order read.
TEST_F(ViewerGrid, SortsEachColumnByItsValues) {
    // The proxy's column 0 is the index, so the data columns are shifted by one: column 1 is
    // number and column 6 is state.
    EXPECT_EQ(IndexOrder(proxy), (QStringList{"1", "2", "3", "4", "5"})) << "unsorted: the order read";
    const struct {
        int column;
        Qt::SortOrder order;
        QStringList expected;
    } cases[] = {
        {1, Qt::AscendingOrder, {"4", "5", "2", "1", "3"}},  // -3 0 9 10 100
        {1, Qt::DescendingOrder, {"3", "1", "2", "5", "4"}},
        {2, Qt::AscendingOrder, {"3", "2", "1", "5", "4"}},  // 9.0.0.1 10.0.0.9 10.0.0.10 10.0.0.100 192...
        {3, Qt::AscendingOrder, {"2", "1", "4", "5", "3"}},  // Alpha beta delta eta gamma (case ignored)
        {4, Qt::AscendingOrder, {"4", "1", "3", "5", "2"}},  // 0 5 7 300 4e9
        {5, Qt::AscendingOrder, {"2", "4", "5", "3", "1"}},  // 1 2 3 2^63 2^64-1
        {6, Qt::AscendingOrder, {"2", "3", "5", "1", "4"}},  // up(1) x3 in read order, then down(2)
        {0, Qt::DescendingOrder, {"5", "4", "3", "2", "1"}}, // the index by instance
    };
    // The cases run in turn on the same proxy, and each sort replaces the one before it.
    for (const auto& c : cases) {
        proxy.sort(c.column, c.order);
        EXPECT_EQ(IndexOrder(proxy), c.expected) << "column " << c.column;
    }
}

// Instances compare sub-identifier by sub-identifier as numbers, with a prefix first. 9.30 comes
// before 9.200 because 30 < 200, where text order would put 9.200 first. 10 comes before 10.1.
TEST_F(ViewerGrid, SortsInstancesByTheirSubIdentifiers) {
    std::vector<ViewerRow> rows;
    for (Oid instance : {Oid{10, 1}, Oid{9, 200}, Oid{10}, Oid{9, 30}})
        rows.push_back({instance, {Int(0), Ip(0, 0, 0, 0), Str(""), C32(0), C64(0), Int(1)}});
    model.SetRows(rows, std::chrono::steady_clock::now());
    proxy.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(IndexOrder(proxy), (QStringList{"9.30", "9.200", "10", "10.1"}));
}

TEST_F(ViewerGrid, FilterMatchesAnyColumnIgnoringCase) {
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"", {"1", "2", "3", "4", "5"}},
        {"ALPHA", {"2"}},            // a name, case ignored
        {"192.168", {"4"}},          // an address as shown
        {"down", {"1", "4"}},        // an enumeration's name
        {"10.0.0.1", {"1", "5"}},    // 10.0.0.10 and 10.0.0.100
        {"4000000000", {"2"}},       // a counter
        {"no such text", {}},
    };
    // Each filter replaces the previous one; the empty filter shows every row in read order.
    for (const auto& c : cases) {
        proxy.setFilterFixedString(c.filter);
        EXPECT_EQ(IndexOrder(proxy), c.expected) << c.filter;
    }
}

// A field is quoted when it holds a comma, a quote, a line feed, a carriage return or a leading
// space, and inner quotes are doubled. Text with dots alone stays bare.
TEST(ViewerCsv, QuotesWhatWouldSplitAField) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {" padded", "\" padded\""},
        {"10.0.0.1", "10.0.0.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
    // The trailing empty field leaves the line ending in a comma.
    EXPECT_EQ(CsvLine({"a", "b,c", ""}), "a,\"b,c\",");
}

// The per-second view: the difference of the last two reads over the time
// between them, across a wrap of the counter's width.
TEST(ViewerCounterRate, HandlesWrapAndRefusesWhatIsNoRate) {
    // This is 2^32. For the wrap case: from 2^32-100 up to the top is 100, plus 100 after zero, so
    // 200 over 1 s gives 200/s. For the 64-bit wrap: 2^64-6 to 4 is 6 + 4 = 10 over 2 s, giving
    // 5/s.
    constexpr uint64_t k2to32 = 4294967296ull;
    const struct {
        const char* name;
        SnmpValue previous, current;
        double seconds;
        std::optional<double> rate;
    } cases[] = {
        {"counter32 grows", C32(100), C32(300), 2.0, 100.0},
        {"counter32 wraps", C32(k2to32 - 100), C32(100), 1.0, 200.0},
        {"counter32 at its top", C32(k2to32 - 1), C32(0), 1.0, 1.0},
        {"counter32 unchanged", C32(5), C32(5), 5.0, 0.0},
        {"counter64 grows past 2^32", C64(k2to32 - 1), C64(k2to32 + 9), 10.0, 1.0},
        {"counter64 wraps", C64(18446744073709551610ull), C64(4), 2.0, 5.0},
        {"no time passed", C32(1), C32(2), 0.0, std::nullopt},
        {"types differ", C32(1), C64(2), 1.0, std::nullopt},
        {"a gauge is no counter", SnmpValue::MakeUnsigned(Asn::Gauge32, 1),
         SnmpValue::MakeUnsigned(Asn::Gauge32, 2), 1.0, std::nullopt},
        {"an exception", Exception(Asn::NoSuchInstance), C32(2), 1.0, std::nullopt},
    };
    // Presence is asserted first, so the value is compared only when both sides have one.
    for (const auto& c : cases) {
        const auto rate = CounterRate(c.previous, c.current, c.seconds);
        ASSERT_EQ(rate.has_value(), c.rate.has_value()) << c.name;
        if (rate) {
            EXPECT_DOUBLE_EQ(*rate, *c.rate) << c.name;
        }
    }
}

// The graph keeps the last minutes only: older points go, a counter left
// without points goes, and a reading dated before the last one is ignored.
TEST(ViewerCounterHistory, KeepsTheSpanInTimeOrder) {
    using namespace std::chrono_literals;
    // The window is 60 s. Trim at t0+70s keeps only points from t0+10s onward. So "1/ifInOctets"
    // keeps 11 (t0+30s) and 12 (t0+70s), and "2/ifInOctets", whose only point was at t0, is left
    // empty and no longer counted.
    CounterHistory history(60s);
    const auto t0 = CounterHistory::Clock::time_point{} + 1h;
    history.Add("1/ifInOctets", t0, 10);
    history.Add("2/ifInOctets", t0, 20);
    history.Add("1/ifInOctets", t0 + 30s, 11);
    history.Add("1/ifInOctets", t0 + 20s, 99); // before the last: ignored
    history.Add("1/ifInOctets", t0 + 70s, 12);
    history.Trim(t0 + 70s);
    const auto& points = history.Points("1/ifInOctets");
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points.front().rate, 11);
    EXPECT_EQ(points.back().rate, 12);
    EXPECT_TRUE(history.Points("2/ifInOctets").empty());
    EXPECT_EQ(history.Counters(), 1);
}

TEST_F(ViewerGrid, PerSecondShowsRatesFromTheLastTwoReads) {
    // Without a prior read the first SetRows has nothing to difference against, so every counter
    // cell shows "…".
    model.Clear(); // no read before this one
    const auto t0 = std::chrono::steady_clock::now();
    model.SetRows(FiveRows(), t0);
    model.SetPerSecond(true);
    EXPECT_EQ(model.CellText(0, 4), "…") << "no second read yet";
    EXPECT_EQ(model.CellText(0, 1), "10") << "not a counter: the value";

    std::vector<ViewerRow> next = FiveRows();
    next[0].cells[3] = C32(25);          // +20 in 2 s
    // Row 2 read 4000000000 before. 2^32 - 4000000000 = 294967296, plus 704967296, is 999934592,
    // and over 2 s that is 499967296/s.
    next[1].cells[3] = C32(704967296);   // 4e9 -> wrapped: +999934592 in 2 s
    next[0].cells[4] = C64(1);           // 2^64-1 -> 1: +2 in 2 s
    next.erase(next.begin() + 2);        // row 3 gone
    next.push_back(Row(6, Int(1), Ip(1, 1, 1, 1), Str("new"), 50, 50, 1)); // a new row
    // After the erase, model row 4 is the newly added instance 6, which has no earlier read to
    // compare with.
    model.SetRows(next, t0 + 2s);
    EXPECT_EQ(model.CellText(0, 4), "10.0/s");
    EXPECT_EQ(model.CellText(1, 4), "499967296.0/s");
    EXPECT_EQ(model.CellText(0, 5), "1.0/s");
    EXPECT_EQ(model.CellText(4, 4), "…") << "a row new in this read has no rate";
    EXPECT_TRUE(model.HeaderTexts()[4].endsWith("/s"));

    // Sorting the per-second view sorts by rate.
    proxy.sort(4, Qt::DescendingOrder);
    // Descending by rate puts row 2 (about 5e8/s) first and row 1 (10/s) second.
    EXPECT_EQ(IndexOrder(proxy).mid(0, 2), (QStringList{"2", "1"}));

    model.SetPerSecond(false);
    // With per-second off, the cell shows the raw counter again, not the rate.
    EXPECT_EQ(model.CellText(1, 4), "704967296");
}

class ViewerWindowGrid : public ::testing::Test {
protected:
    void SetUp() override {
        ViewerTarget target;
        target.device.address = "127.0.0.1";
        // The window is built but never shown, so no read starts and the test sets the rows
        // itself.
        window = std::make_unique<ViewerWindow>(kEntry, target);
        // Not shown: nothing is read; the rows are put in directly.
        window->Model(0).SetRows(FiveRows(), std::chrono::steady_clock::now());
    }
    // Rows are view rows, meaning proxy positions after any sort or filter, and whole rows are
    // selected. An empty list leaves nothing selected.
    void select(std::initializer_list<int> viewRows) {
        QTableView& view = window->View(0);
        view.clearSelection();
        for (int r : viewRows)
            view.selectionModel()->select(view.model()->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    std::unique_ptr<ViewerWindow> window;
};

TEST_F(ViewerWindowGrid, CopyPutsTheSelectedRowsTabSeparatedInViewOrder) {
    // After sorting by number the view rows hold instances 4 5 2 1 3, so view rows 3 and 0 are
    // instances 1 and 4. The copy lists them in view order, 4 then 1, whatever order they were
    // selected in. Enumerations appear as name(value).
    window->Proxy(0).sort(1, Qt::AscendingOrder); // 4 5 2 1 3
    select({3, 0});
    const QString expected = "4\t-3\t192.168.0.1\tdelta \"quoted\"\t0\t2\tdown(2)\n"
                             "1\t10\t10.0.0.10\tbeta\t5\t18446744073709551615\tdown(2)\n";
    EXPECT_EQ(window->SelectionText(), expected);
    window->CopySelection();
    EXPECT_EQ(QApplication::clipboard()->text(), expected);

    // A line break inside a value does not break the row.
    select({1});
    // In copied text the line break inside a value becomes a space, so each row stays on one line.
    EXPECT_EQ(window->SelectionText(), "5\t0\t10.0.0.100\teta second line\t300\t3\tup(1)\n");
    select({});
    EXPECT_EQ(window->SelectionText(), "");
}

TEST_F(ViewerWindowGrid, ExportWritesTheRowsShownAsCsv) {
    // Only "Alpha" lacks a "t" in every column (beta, gamma with, delta, eta). Sorting by number
    // descending then gives 3 1 5 4.
    window->Proxy(0).setFilterFixedString("t"); // every row but the one of "Alpha"
    window->Proxy(0).sort(1, Qt::DescendingOrder);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    QString error;
    ASSERT_TRUE(window->ExportCsv(path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The export has a header starting with Index and CRLF line ends, and a line break inside a
    // quoted field is kept as it is.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              "Index,number,address,name,octets,hc,state\r\n"
              "3,100,9.0.0.1,\"gamma, with comma\",7,9223372036854775808,up(1)\r\n"
              "1,10,10.0.0.10,beta,5,18446744073709551615,down(2)\r\n"
              "5,0,10.0.0.100,\"eta\nsecond line\",300,3,up(1)\r\n"
              "4,-3,192.168.0.1,\"delta \"\"quoted\"\"\",0,2,down(2)\r\n");

    // Export into a folder that does not exist fails, and the error text names the path.
    EXPECT_FALSE(window->ExportCsv(dir.filePath("no/such/folder/out.csv"), &error));
    EXPECT_TRUE(error.contains("no/such/folder")) << error.toStdString();
}

} // namespace
