/*
 * Tests TableReader and ViewerWindow against a local FakeAgent whose answers come from scripted
 * functions. StoreAgent answers get, get-next and get-bulk from an ordered map and records each
 * request's command, so a test can check both the rows read and which requests produced them. The
 * fixture creates the global session once per suite; targetFor points a target at a fake agent
 * with a short timeout and no retries, and read() starts a reader and waits for Finished. The
 * cases cover a sparse table over v1 and v2c, a scalar group missing one object, agents that never
 * progress, go backwards, stay silent or report errors, and auto-refresh ticks arriving while a
 * read is outstanding.
 */
#include "snmp/Session.h"
#include "tests/support/FakeAgent.h"
#include "viewer/TableReader.h"
#include "viewer/ViewerModel.h"
#include "viewer/ViewerWindow.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

// PDU type bytes compared against FakeRequest::command; kGetBulk also selects three repetitions in
// StoreAgent.
constexpr uint8_t kGet = 0xA0, kGetNext = 0xA1, kGetBulk = 0xA5;
constexpr long kNoSuchName = 2, kGenErr = 5;

// Base of the test table; Col appends a column and then an instance, so Col(3, {2}) is kBase
// followed by 3, 2: column 3 at instance 2.
const Oid kBase{1, 3, 6, 1, 4, 1, 32473, 999, 7, 1};
Oid Col(uint32_t column, Oid instance = {}) {
    Oid o = kBase;
    o.push_back(column);
    o.insert(o.end(), instance.begin(), instance.end());
    return o;
}

// A value with only a type set, used for the v2c markers NoSuchObject and EndOfMibView.
SnmpValue Exception(uint8_t type) {
    SnmpValue v;
    v.type = type;
    return v;
}
// An answer for which the fake agent sends nothing, so the request times out.
FakeAnswer Silent() {
    FakeAnswer a;
    a.kind = FakeAnswer::Silent;
    return a;
}

// Each column OID is kBase plus the column number, matching the keys Col builds.
constexpr ViewerColumn kColumns[] = {
    {"first", "1.3.6.1.4.1.32473.999.7.1.1", SynInteger},
    {"second", "1.3.6.1.4.1.32473.999.7.1.2", SynDisplayString},
    {"third", "1.3.6.1.4.1.32473.999.7.1.3", SynCounter},
};
constexpr ViewerSection kTable{"testTable", SectionKind::Table, kColumns};
constexpr ViewerColumn kScalars[] = {
    {"one", "1.3.6.1.4.1.32473.999.8.1", SynInteger},
    {"two", "1.3.6.1.4.1.32473.999.8.2", SynInteger},
    {"three", "1.3.6.1.4.1.32473.999.8.3", SynDisplayString},
};
// Scalars under another subtree; the group test's store has the .0 instance of "one" and "three"
// only.
constexpr ViewerSection kGroup{"testGroup", SectionKind::Group, kScalars};
constexpr ViewerSection kTableSections[] = {kTable};
constexpr ViewerEntry kEntry{"/TTest_Table", "Test Table", kTableSections};

// An agent over an ordered store: get, get-next and get-bulk (three
// repetitions) as a v1 or v2c agent answers them; a column after the store's
// end is noSuchName (v1) or endOfMibView (v2c).
class StoreAgent {
public:
    explicit StoreAgent(std::map<Oid, SnmpValue> store) : m_store(std::move(store)) {}
    // For get, each varbind's OID is looked up exactly; for get-next and get-bulk, the first
    // stored OID strictly above the current position is returned. Get-bulk runs the pass three
    // times, so three requested columns yield nine varbinds, interleaved column by column.
    FakeAnswer operator()(const FakeRequest& r) {
        // Recorded before answering, including requests that end in an error, so the count can be
        // compared with reader.Requests().
        commands.push_back(r.command);
        FakeAnswer a;
        // upper_bound yields the first key strictly greater than o in the map's order, which is
        // what get-next returns.
        const auto next = [&](const Oid& o) { return m_store.upper_bound(o); };
        const int repetitions = r.command == kGetBulk ? 3 : 1;
        std::vector<Oid> position;
        for (const VarBind& vb : r.varbinds)
            position.push_back(vb.oid);
        for (int rep = 0; rep < repetitions; ++rep) {
            for (size_t k = 0; k < r.varbinds.size(); ++k) {
                if (r.command == kGet) {
                    const auto it = m_store.find(position[k]);
                    if (it != m_store.end()) {
                        a.varbinds.push_back({it->first, it->second});
                    } else if (r.version == 0) {
                        // v1 has no exception values: the whole answer becomes noSuchName, and any
                        // varbinds already gathered are dropped.
                        return noSuchName(k);
                    } else {
                        a.varbinds.push_back({position[k], Exception(Asn::NoSuchObject)});
                    }
                    continue;
                }
                const auto it = next(position[k]);
                if (it == m_store.end()) {
                    if (r.version == 0)
                        return noSuchName(k);
                    // The requested OID is kept; a later get-bulk repetition asks from the same
                    // position and gets EndOfMibView again.
                    a.varbinds.push_back({position[k], Exception(Asn::EndOfMibView)});
                    continue;
                }
                a.varbinds.push_back({it->first, it->second});
                // Advancing the position lets the next repetition continue the walk; after Col(1,
                // {300}), the next answer is Col(2, {1}).
                position[k] = it->first;
            }
        }
        return a;
    }
    std::vector<int> commands;

private:
    static FakeAnswer noSuchName(size_t k) {
        FakeAnswer a;
        a.errorStatus = kNoSuchName;
        // errorIndex is 1-based: the first varbind (k = 0) gives 1.
        a.errorIndex = long(k + 1);
        return a;
    }
    std::map<Oid, SnmpValue> m_store;
};

class ViewerReader : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static QTemporaryDir bootDir;
        CreateGlobalSession(bootDir.path());
    }
    // Judging by the later test (150 means 1.5 s), 50 is half a second. With no retries, a silent
    // agent fails a read after one timeout.
    ViewerTarget targetFor(const FakeAgent& agent, uint8_t version) {
        ViewerTarget t;
        t.device.address = "127.0.0.1";
        t.device.port = agent.port();
        t.security.version = version;
        t.security.readCommunity = "fennel";
        t.timeout = 50;
        t.retries = 0;
        return t;
    }
    // Runs a read to its end (bounded: the reader always finishes).
    static bool read(TableReader& reader) {
        // The spy is attached before Start, so a Finished emitted during Start is still caught.
        QSignalSpy done(&reader, &TableReader::Finished);
        EXPECT_TRUE(reader.Start());
        EXPECT_TRUE(done.wait(10000)) << "the read did not finish";
        // The first argument of the first Finished is the success flag; the result is false when
        // no signal came.
        return !done.isEmpty() && done.first().first().toBool();
    }
};

// A sparse table (column 3 misses instance 2, column 2 has an extra one),
// followed by other objects that are not part of it.
std::map<Oid, SnmpValue> SparseTable() {
    // Oid keys compare numerically, so instances sort as 1, 2, 3, 10, 11, 12, 300. Column 2's
    // extra instance 400 makes eight rows in all, and the object under .9.1 sorts after every
    // column, so a walk past column 3 leaves the table.
    std::map<Oid, SnmpValue> s;
    for (uint32_t i : {1u, 2u, 3u, 10u, 11u, 12u, 300u}) {
        s[Col(1, {i})] = SnmpValue::MakeInteger(int32_t(i));
        s[Col(2, {i})] = SnmpValue::MakeOctets(QByteArray("row ") + QByteArray::number(i));
        if (i != 2)
            s[Col(3, {i})] = SnmpValue::MakeUnsigned(Asn::Counter32, i * 1000);
    }
    s[Col(2, {400})] = SnmpValue::MakeOctets("only here");
    s[{1, 3, 6, 1, 4, 1, 32473, 999, 9, 1}] = SnmpValue::MakeInteger(99); // after the table
    return s;
}

// For each version, every row of the union of columns must come back in instance order, every
// request must use that version's command, and the reader's request count must equal the agent's.
TEST_F(ViewerReader, ReadsEveryRowOverEachVersionWithItsOwnRequests) {
    const struct {
        const char* name;
        uint8_t version;
        uint8_t command;
    } cases[] = {{"v1 get-next", 0, kGetNext}, {"v2c get-bulk", 1, kGetBulk}};
    for (const auto& c : cases) {
        StoreAgent store(SparseTable());
        FakeAgent agent([&](const FakeRequest& r) { return store(r); });
        ASSERT_TRUE(agent.Ok());
        TableReader reader(kTable, targetFor(agent, c.version));
        ASSERT_TRUE(read(reader)) << c.name << ": " << reader.Error().toStdString();
        const auto& rows = reader.Rows();
        ASSERT_EQ(rows.size(), 8u) << c.name;
        const std::vector<Oid> instances{{1}, {2}, {3}, {10}, {11}, {12}, {300}, {400}};
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows[r].instance, instances[r]) << c.name << " row " << r;
        EXPECT_EQ(rows[1].cells[0]->integer, 2) << c.name;
        EXPECT_FALSE(rows[1].cells[2].has_value()) << c.name << ": column 3 has no instance 2";
        EXPECT_EQ(rows[6].cells[2]->unsignedValue, 300000u) << c.name;
        EXPECT_EQ(rows[7].cells[1]->octets, "only here") << c.name;
        EXPECT_FALSE(rows[7].cells[0].has_value()) << c.name;
        for (int command : store.commands)
            EXPECT_EQ(command, c.command) << c.name;
        EXPECT_EQ(reader.Requests(), int(store.commands.size())) << c.name;
        // Get-bulk needs fewer round trips than a row each.
        if (c.command == kGetBulk) {
            // Each get-bulk answer carries three repetitions per column, so fewer requests than
            // the eight rows suffice.
            EXPECT_LT(reader.Requests(), 8) << c.name;
        }
    }
}

TEST_F(ViewerReader, GroupShowsWhatTheAgentHasAndMarksWhatItLacks) {
    const std::map<Oid, SnmpValue> store{
        {{1, 3, 6, 1, 4, 1, 32473, 999, 8, 1, 0}, SnmpValue::MakeInteger(7)},
        {{1, 3, 6, 1, 4, 1, 32473, 999, 8, 3, 0}, SnmpValue::MakeOctets("text")},
    };
    for (uint8_t version : {uint8_t(0), uint8_t(1)}) {
        StoreAgent agentStore(store);
        FakeAgent agent([&](const FakeRequest& r) { return agentStore(r); });
        TableReader reader(kGroup, targetFor(agent, version));
        ASSERT_TRUE(read(reader)) << reader.Error().toStdString();
        ASSERT_EQ(reader.Rows().size(), 1u);
        const auto& cells = reader.Rows()[0].cells;
        EXPECT_EQ(cells[0]->integer, 7);
        EXPECT_EQ(cells[2]->octets, "text");
        // v1 drops the object it does not have and asks again; v2c says so
        // in the value.
        if (version == 0) {
            EXPECT_FALSE(cells[1].has_value());
        } else {
            EXPECT_EQ(cells[1]->type, Asn::NoSuchObject);
        }
        for (int command : agentStore.commands)
            EXPECT_EQ(command, kGet);

        // The model shows a group as one row per object, name then value, so there are three rows;
        // a missing object's value is empty text under v1 and the exception's name under v2c.
        ViewerModel model(kGroup);
        model.SetRows(reader.Rows(), reader.ReadTime());
        ASSERT_EQ(model.rowCount(), 3);
        EXPECT_EQ(model.RowTexts(0), (QStringList{"one", "7"}));
        EXPECT_EQ(model.RowTexts(1).at(1), version == 0 ? "" : "noSuchObject");
    }
}

// Agents that would keep a careless walk going, or say nothing useful: the
// read ends, and a failure is a failure (an error text), not an empty table.
TEST_F(ViewerReader, HostileOrSilentAgentsEndTheRead) {
    const struct {
        const char* name;
        FakeScript script;
        bool ok;
        size_t rows;
    } cases[] = {
        {"always the same instance (no progress)",
         [&](const FakeRequest& r) {
             // Every answer is instance 5 in consecutive columns, whatever was asked, so the walk
             // never advances and yields one row.
             FakeAnswer a;
             for (size_t k = 0; k < r.varbinds.size(); ++k)
                 a.varbinds.push_back({Col(uint32_t(k + 1), {5}), SnmpValue::MakeInteger(1)});
             return a;
         },
         true, 1},
        {"backwards", [&](const FakeRequest& r) {
             // Each answer is one level deeper than the request: instances {0} up to five zeros
             // give five rows. The next step would be seven components past kBase, so the answer
             // jumps back to Col(column, {0}), before the last one.
             FakeAnswer a;
             for (const VarBind& vb : r.varbinds) {
                 Oid o = vb.oid;
                 o.push_back(0); // only ever deeper: under the column, but...
                 if (o.size() > kBase.size() + 6)
                     o = Col(o[kBase.size()], {0}); // ...then back to the column's first instance
                 a.varbinds.push_back({o, SnmpValue::MakeInteger(1)});
             }
             return a;
         },
         true, 5},
        {"silent", [](const FakeRequest&) { return Silent(); }, false, 0},
        {"error status", [](const FakeRequest&) {
             FakeAnswer a;
             a.errorStatus = kGenErr;
             a.errorIndex = 1;
             return a;
         },
         false, 0},
        {"no values", [](const FakeRequest&) { return FakeAnswer{}; }, false, 0},
    };
    for (const auto& c : cases) {
        FakeAgent agent(c.script);
        agent.SetAnswerLimit(500);
        for (uint8_t version : {uint8_t(0), uint8_t(1)}) {
            TableReader reader(kTable, targetFor(agent, version));
            const bool ok = read(reader);
            EXPECT_EQ(ok, c.ok) << c.name << " v" << int(version) << ": " << reader.Error().toStdString();
            // A failed read must carry an error text, and a successful one none.
            EXPECT_EQ(reader.Error().isEmpty(), c.ok) << c.name;
            if (ok) {
                EXPECT_EQ(reader.Rows().size(), c.rows) << c.name;
            }
            EXPECT_LT(agent.Requests(), 400) << c.name << ": the walk went on and on";
        }
    }
}

// The auto-refresh never overlaps reads: a tick while a read is outstanding
// sends nothing; the first tick after it ended reads again.
TEST_F(ViewerReader, AutoRefreshSkipsATickWhileAReadIsOutstanding) {
    FakeAgent agent([](const FakeRequest&) { return Silent(); });
    ViewerTarget target = targetFor(agent, 0);
    // One request and then a timeout, with the read outstanding for the whole time.
    target.timeout = 150; // 1.5 s without an answer, then the read fails
    ViewerWindow window(kEntry, target);
    QSignalSpy finished(&window, &ViewerWindow::ReadsFinished);
    window.Refresh();
    ASSERT_TRUE(window.Busy());
    // Gives the first request time to reach the agent.
    QTest::qWait(200);
    ASSERT_EQ(agent.Requests(), 1);

    // Both ticks fall inside the outstanding read and only increase SkippedTicks.
    window.AutoRefreshTick();
    window.AutoRefreshTick();
    QTest::qWait(200);
    EXPECT_EQ(window.SkippedTicks(), 2);
    EXPECT_EQ(agent.Requests(), 1) << "a tick sent a read while one was outstanding";

    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(window.Busy());
    EXPECT_FALSE(window.ErrorText(0).isEmpty()) << "a silent switch must show an error";
    EXPECT_EQ(window.Model(0).rowCount(), 0);

    // The first tick after the read ended starts a new read at once and is not counted as skipped.
    window.AutoRefreshTick();
    EXPECT_TRUE(window.Busy());
    QTest::qWait(200);
    EXPECT_EQ(agent.Requests(), 2);
    EXPECT_EQ(window.SkippedTicks(), 2);
}

} // namespace
