// The request engine against qrx5112-sim over loopback UDP.
#include "snmp/Messages.h"
#include "snmp/OptionList.h"
#include "snmp/Request.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "snmp/Syntax.h"
#include "tests/support/FreePort.h"
#include "tests/support/SimProcess.h"
#include "tests/support/Wait.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Upper bound for each qWaitFor. A walk still running by then fails instead of hanging.
constexpr int kWaitMs = 30000;

// Maps integer values to names. The empty entry ends the list.
constexpr OptionEntry kColourRows[] = {{1, "red"}, {2, "green"}, {3, "blue"}, {}};
// A static built on first use, so kScalars can take its address.
const NxOptionList& Colours() {
    static const NxOptionList list(kColourRows, OptIntegerValues);
    return list;
}

// The first scalar. RefusedSetReachesTheCaller uses it and expects its value 42 to be left
// unchanged.
const char* const kTestInteger = "1.3.6.1.4.1.32473.999.4.1";

// The test subtree's scalars; Counter64 last (version 1 cannot carry it).
const VarDescriptor kScalars[] = {
    {"1.3.6.1.4.1.32473.999.4.1", "Integer", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.2", "String", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.3", "Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.4", "Octets", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.6", "Ticks", SynTimeTicks, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.4.7", "Object", SynObjectId, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.8", "Gauge", SynGauge, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.9", "Counter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.4.10", "Colour", SynInteger, AccReadWrite, &Colours()},
    {"1.3.6.1.4.1.32473.999.4.5", "Counter64", SynCounter64, AccReadOnly},
    {},
};
// Expected values in kScalars order. "green" is the Colour integer shown through Colours().
// Counter64 comes last, so version 0 simply drops the final entry.
const QStringList kScalarValues = {"42",         "hello",
                                   "192.0.2.10", "00FF10A0",
                                   "0:20:34.56", "1.3.6.1.4.1.32473.999",
                                   "3000000000", "4294967295",
                                   "green",      "18446744073709551615"};

// The generated table: row i is "row-i", i * 1000, MAC 02:00:00:00:hh:ll.
constexpr VarDescriptor kSynTable[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.1.1.2", "Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.1.1.3", "Counter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.1.1.4", "MAC", SynMacAddress, AccReadOnly},
    {},
};

// Index, name, counter, and a MAC of 02000000 followed by the index as four uppercase hex digits.
// For i = 20 the row is "20", "row-20", "20000", "020000000014".
QStringList SynRow(int i) {
    return {QString::number(i), QStringLiteral("row-%1").arg(i), QString::number(i * 1000),
            QStringLiteral("02000000%1").arg(i, 4, 16, QLatin1Char('0')).toUpper()};
}

// Five rows; the name column holds only the first three.
constexpr VarDescriptor kSparseTable[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.2.1.2", "Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.2.1.3", "Value", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.2.1.4", "Gauge", SynGauge, AccReadOnly},
    {},
};

// A table the simulator serves with no rows: the walk ends on its first reply.
constexpr VarDescriptor kEmptyTable[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.3.1.2", "Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.3.1.3", "Value", SynInteger, AccReadOnly},
    {},
};

// The last table of the agent's MIB view, indexed by an implied name.
constexpr VarDescriptor kTargetAddrTable[] = {
    {" ", "Name", SynDisplayString, AccNotAccess | Implied},
    {"1.3.6.1.6.3.12.1.2.1.8", "Storage", SynInteger, AccReadOnly},
    {"1.3.6.1.6.3.12.1.2.1.9", "Status", SynInteger, AccReadOnly},
    {},
};

// One string per item, index items included, in list order.
QStringList Values(const NxSNMPVarList& list) {
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out << list.Item(i).Value;
    return out;
}

struct Walk {
    std::vector<QStringList> rows;
    // The record from the most recent handler call.
    NxSNMPError last;
    bool finished = false;
    bool stopped = false; // GetAsync refused to send (not Active)
    // Handler calls, counting the one that ends the walk.
    int replies = 0;
};

// Walks asynchronously as a binding does: one get-next per row. `afterSend`
// runs once the request for the next row is on its way.
Walk WalkAsync(NxSNMPRequest& request, const std::function<void(Walk&)>& afterSend = {}) {
    // Same shared-state and self-holding handler pattern as in RequestHostileAgentTest: the cycle
    // is broken after the wait.
    auto walk = std::make_shared<Walk>();
    auto handler = std::make_shared<NxSNMPRequest::Handler>();
    *handler = [&request, walk, handler, afterSend](NxSNMPRequest2Controls*, const NxSNMPError& e,
                                                    NxSNMPVarList& list) {
        ++walk->replies;
        walk->last = e;
        // For a scalar list, the ending reply is the only reply and carries the values, so it is
        // kept. For a table it carries no row. A 25-row walk thus gives 25 rows and 26 replies.
        if (e.code != 0 || e.endOfWalk) {
            if (e.code == 0 && !list.IsTable())
                walk->rows.push_back(Values(list));
            walk->finished = true;
            return;
        }
        walk->rows.push_back(Values(list));
        // A refused send, for example with Active cleared, ends the walk without an error record.
        if (!request.GetAsync(*handler, nullptr, false)) {
            walk->stopped = true;
            walk->finished = true;
        } else if (afterSend) {
            afterSend(*walk);
        }
    };
    // A refused first send yields an empty Walk with finished false.
    if (!request.GetAsync(*handler, nullptr, true))
        return {};
    EXPECT_TRUE(QTest::qWaitFor([&] { return walk->finished; }, kWaitMs)) << "the walk did not end";
    *handler = nullptr; // breaks the handler's hold on itself
    return *walk;
}

// The first call passes true, then false for each further row. The walk is finished only when a
// call says no more rows come. A failed call leaves finished false.
Walk WalkSync(NxSNMPRequest& request) {
    Walk walk;
    for (NxSNMPRequest::GetResult r = request.GetSync(true); r.ok; r = request.GetSync(false)) {
        if (r.row)
            walk.rows.push_back(Values(request.VarList));
        if (!r.more) {
            walk.finished = true;
            break;
        }
    }
    return walk;
}

class RequestSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SnmpStack::Instance())
            CreateGlobalSession(BootDir().path());
        ResetMessageTables();
    }

    // Uses EXPECT rather than ASSERT because an ASSERT cannot return from a function that returns
    // a value. Callers assert Ok() again.
    static std::unique_ptr<SimProcess> Start(const SimProcess::Options& options = {}) {
        auto sim = std::make_unique<SimProcess>(options);
        EXPECT_TRUE(sim->Ok()) << sim->Error().toStdString();
        return sim;
    }

    // A request aimed at the simulator, its engine errors collected.
    std::unique_ptr<NxSNMPRequest> Request(const SimProcess& sim, int version, const VarDescriptor* rows,
                                           uint8_t kind, int keys, int count = -1) {
        auto r = std::make_unique<NxSNMPRequest>();
        r->Device.address = QStringLiteral("127.0.0.1");
        r->Device.port = sim.port();
        r->Security.version = uint8_t(version);
        // Counts descriptors up to the terminator's null Oid. A count below 0 takes them all.
        // Otherwise the first `count` are used, such as Integer to Octets for 4.
        int n = 0;
        while (rows[n].Oid)
            ++n;
        // The span excludes the terminator.
        r->VarList =
            NxSNMPVarList(std::span<const VarDescriptor>(rows, size_t(count < 0 ? n : count)), kind, keys);
        r->ErrorHandler = [this](const NxSNMPError& e) { reported.push_back(e); };
        return r;
    }

    std::vector<NxSNMPError> reported;
};

// Both versions, synchronously and asynchronously. The asynchronous get of scalars takes a single
// reply that both holds the values and ends the walk.
TEST_F(RequestSimTest, ScalarGroupGet) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    for (int version : {0, 1}) {
        // Version 1 has no Counter64: leave it out there.
        const int count = version == 0 ? int(kScalarValues.size()) - 1 : int(kScalarValues.size());
        const QStringList expected = kScalarValues.mid(0, count);
        for (bool async : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("version %1 %2").arg(version).arg(async ? "async" : "sync").toStdString());
            auto r = Request(*sim, version, kScalars, SVT_SV, 0, count);
            if (async) {
                const Walk w = WalkAsync(*r);
                ASSERT_TRUE(w.finished);
                EXPECT_EQ(w.replies, 1);
                EXPECT_EQ(w.last.code, 0) << w.last.text.toStdString();
                EXPECT_EQ(w.last.text, "Ok!");
                EXPECT_TRUE(w.last.endOfWalk);
                EXPECT_EQ(w.last.agentAddress, "127.0.0.1");
                EXPECT_EQ(w.last.agentPort, sim->port());
                ASSERT_EQ(w.rows.size(), 1u);
                EXPECT_EQ(w.rows[0], expected);
            } else {
                const NxSNMPRequest::GetResult g = r->GetSync(true);
                EXPECT_TRUE(g.ok);
                EXPECT_TRUE(g.row);
                EXPECT_FALSE(g.more);
                EXPECT_EQ(Values(r->VarList), expected);
            }
            // A scalar's instance is its OID followed by .0.
            EXPECT_EQ(r->VarList.Item(0).InstanceOid, QStringLiteral("1.3.6.1.4.1.32473.999.4.1.0"));
            EXPECT_EQ(r->Outstanding, 0);
        }
    }
    // No pass reported an engine error.
    EXPECT_TRUE(reported.empty());
}

TEST_F(RequestSimTest, TableWalkHasEveryRowAndColumn) {
    SimProcess::Options options;
    // Has the simulator generate 25 rows for the kSynTable columns.
    options.extraArgs = {"--synthetic-rows", "25"};
    auto sim = Start(options);
    ASSERT_TRUE(sim->Ok());
    std::vector<QStringList> expected;
    for (int i = 1; i <= 25; ++i)
        expected.push_back(SynRow(i));
    for (int version : {0, 1}) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("version %1 %2").arg(version).arg(async ? "async" : "sync").toStdString());
            auto r = Request(*sim, version, kSynTable, MVT_FMV, 1);
            const Walk w = async ? WalkAsync(*r) : WalkSync(*r);
            EXPECT_TRUE(w.finished);
            EXPECT_EQ(w.rows, expected);
            if (async) {
                EXPECT_EQ(w.last.code, 0);
                EXPECT_EQ(w.last.text, "Ok!");
                EXPECT_TRUE(w.last.endOfWalk);
                EXPECT_EQ(w.replies, 26) << "one reply per row and the one that ends the walk";
            }
        }
    }
    EXPECT_TRUE(reported.empty());
}

// In the sparse table the Name column has no instance for rows 4 and 5. The walk still returns
// those rows, with "(NOTDONE)" for the missing value.
TEST_F(RequestSimTest, ShorterSecondColumnShowsNotDone) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    const std::vector<QStringList> expected = {
        {"1", "alpha", "-1", "10"},
        {"2", "beta", "0", "20"},
        {"3", "gamma", "1", "30"},
        {"4", "(NOTDONE)", "2147483647", "40"},
        {"5", "(NOTDONE)", "-2147483648", "4294967295"},
    };
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "sync");
        auto r = Request(*sim, 1, kSparseTable, MVT_UMV, 1);
        const Walk w = async ? WalkAsync(*r) : WalkSync(*r);
        EXPECT_TRUE(w.finished);
        EXPECT_EQ(w.rows, expected);
    }
    EXPECT_TRUE(reported.empty());
}

TEST_F(RequestSimTest, EmptyTableEndsWithOk) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "sync");
        // Version 0 on a table without rows: one reply, ending with Ok and no row.
        auto r = Request(*sim, 0, kEmptyTable, MVT_FMV, 1);
        const Walk w = async ? WalkAsync(*r) : WalkSync(*r);
        EXPECT_TRUE(w.finished);
        EXPECT_TRUE(w.rows.empty());
        if (async) {
            EXPECT_EQ(w.replies, 1);
            EXPECT_EQ(w.last.code, 0);
            EXPECT_EQ(w.last.text, "Ok!");
            EXPECT_TRUE(w.last.endOfWalk);
        }
    }
    EXPECT_TRUE(reported.empty());
}

// kTargetAddrTable is the last table of the agent's view, so the walk runs past the end of the
// MIB. With version 0 this must end with code 0 and leave ErrorCount at 0.
TEST_F(RequestSimTest, Version1WalkToTheEndOfTheMibEndsWithoutError) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    // The index is an implied name, so "nms1" and "nms2" are read from the instance without a
    // length prefix.
    const std::vector<QStringList> expected = {{"nms1", "3", "1"}, {"nms2", "3", "1"}};
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "sync");
        auto r = Request(*sim, 0, kTargetAddrTable, MVT_FMV, 1);
        const Walk w = async ? WalkAsync(*r) : WalkSync(*r);
        EXPECT_TRUE(w.finished);
        EXPECT_EQ(w.rows, expected);
        if (async) {
            EXPECT_EQ(w.last.code, 0) << w.last.text.toStdString();
            EXPECT_TRUE(w.last.endOfWalk);
        }
        EXPECT_EQ(r->ErrorCount, 0u);
    }
    EXPECT_TRUE(reported.empty());
}

// A set restricted to column "2" sends only the Address item and leaves the list's values and
// flags as they were. The asynchronous set with read-back stores the agent's answer in the item it
// sent.
TEST_F(RequestSimTest, SetOfAChosenColumnSendsOnlyItAndKeepsTheList) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    // The first four scalars: Integer, String, Address, Octets.
    auto r = Request(*sim, 1, kScalars, SVT_SV, 0, 4);
    ASSERT_TRUE(r->GetSync(true).ok);
    // Marks Octets so the test can check that the set keeps flags it did not touch.
    r->VarList.Item(3).Flags |= AccInvalid;
    const QStringList valuesBefore = Values(r->VarList);
    std::vector<int32_t> flagsBefore;
    for (int i = 0; i < 4; ++i)
        flagsBefore.push_back(r->VarList.Item(i).Flags);

    const QStringList source = {"7", "changed", "10.9.8.7", "ABCD"};
    const NxSNMPRequest::SetResult s = r->SetSync(false, "2", &source);
    EXPECT_TRUE(s.ok) << s.error.text.toStdString();
    EXPECT_EQ(s.error.code, 0);
    EXPECT_EQ(s.error.text, "Ok!");
    EXPECT_EQ(Values(r->VarList), valuesBefore);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r->VarList.Item(i).Flags, flagsBefore[size_t(i)]) << i;

    // A separate request, so the agent's state is read without touching r's list.
    auto check = Request(*sim, 1, kScalars, SVT_SV, 0, 4);
    ASSERT_TRUE(check->GetSync(true).ok);
    EXPECT_EQ(Values(check->VarList), (QStringList{"42", "hello", "10.9.8.7", "00FF10A0"}));

    // Asynchronously, with the agent's answer read back into the sent item.
    bool done = false;
    NxSNMPError result;
    ASSERT_TRUE(r->SetAsync(
        [&](NxSNMPRequest2Controls*, const NxSNMPError& e, NxSNMPVarList&) {
            result = e;
            done = true;
        },
        nullptr, true, "1", &source));
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(result.endOfWalk);
    EXPECT_EQ(r->VarList.Item(1).Value, "changed");
    EXPECT_EQ(r->VarList.Item(0).Value, "42");
    // Item 3's flags are still AccReadWrite plus the AccInvalid added before the first set.
    EXPECT_EQ(r->VarList.Item(3).Flags, AccReadWrite | AccInvalid);
    ASSERT_TRUE(check->GetSync(true).ok);
    EXPECT_EQ(Values(check->VarList), (QStringList{"42", "changed", "10.9.8.7", "00FF10A0"}));
}

TEST_F(RequestSimTest, RefusedSetReachesTheCaller) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    const VarDescriptor kRows[] = {
        {kTestInteger, "Integer", SynInteger, AccReadWrite},
        {"1.3.6.1.4.1.32473.999.4.5", "Counter64", SynCounter64, AccReadWrite}, // the agent's is read-only
        {},
    };
    struct Case {
        const char* label;
        int version;
        QString columns;
        QStringList values;
        int code;
        int index;
        const char* text;
    };
    // An empty column string sends every item: the refusal then points at item 2, Counter64.
    // Column "0" sends only Integer with 5000, which the agent refuses.
    const Case cases[] = {
        {"wrongValue", 1, "0", {"5000", "1"}, -110, 1, "(SNMP) Cannot create/set variable, Wrong Value!"},
        {"notWritable", 1, "", {"1", "5"}, -117, 2, "(SNMP) Cannot create/set variable, Not Writable!"},
        {"version 1 badValue", 0, "0", {"5000", "1"}, -103, 1, "(SNMP) Cannot modify variable: Bad Value!"},
    };
    for (const Case& c : cases) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (async ? " async" : " sync"));
            auto r = Request(*sim, c.version, kRows, SVT_SV, 0);
            NxSNMPError e;
            if (async) {
                bool done = false;
                ASSERT_TRUE(r->SetAsync(
                    [&](NxSNMPRequest2Controls*, const NxSNMPError& error, NxSNMPVarList&) {
                        e = error;
                        done = true;
                    },
                    nullptr, false, c.columns, &c.values));
                ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kWaitMs));
            } else {
                const NxSNMPRequest::SetResult s = r->SetSync(false, c.columns, &c.values);
                EXPECT_FALSE(s.ok);
                e = s.error;
            }
            EXPECT_EQ(e.code, c.code);
            EXPECT_EQ(e.errorIndex, c.index);
            EXPECT_EQ(e.text, c.text);
            EXPECT_EQ(e.agentPort, sim->port());
            // A fresh read of Integer: still 42 shows that no part of a refused set took effect.
            auto check = Request(*sim, 1, kRows, SVT_SV, 0, 1);
            ASSERT_TRUE(check->GetSync(true).ok);
            EXPECT_EQ(check->VarList.Item(0).Value, "42") << "nothing was applied";
        }
    }
}

TEST_F(RequestSimTest, NobodyListeningTimesOut) {
    // A port with nothing bound, so every request goes unanswered.
    const uint16_t port = FreeUdpPort();
    ASSERT_NE(port, 0);
    auto r = std::make_unique<NxSNMPRequest>();
    r->Device.address = QStringLiteral("127.0.0.1");
    r->Device.port = port;
    r->TimeOut = 20;
    r->VarList = NxSNMPVarList(kSynTable, MVT_FMV, 1);
    r->ErrorHandler = [this](const NxSNMPError& e) { reported.push_back(e); };

    const NxSNMPRequest::GetResult g = r->GetSync(true);
    EXPECT_FALSE(g.ok);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].code, -405);
    EXPECT_EQ(reported[0].text, "(SNMPClass) SNMP request timed out!");
    // Each failure adds 1, and the record carries the running count.
    EXPECT_EQ(reported[0].errorCount, 1u);
    EXPECT_EQ(r->ErrorCount, 1u);

    const Walk w = WalkAsync(*r);
    EXPECT_TRUE(w.finished);
    EXPECT_EQ(w.last.code, -405);
    EXPECT_EQ(w.last.text, "(SNMPClass) SNMP request timed out!");
    EXPECT_TRUE(w.last.endOfWalk);
    EXPECT_TRUE(w.rows.empty());

    // The set gets an index and a Name to send. It times out like the get and leaves nothing
    // outstanding.
    r->VarList.Item(0).Value = "1";
    r->VarList.Item(1).Value = "x";
    const NxSNMPRequest::SetResult s = r->SetSync(false, "1", nullptr);
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.error.code, -405);
    EXPECT_EQ(r->Outstanding, 0);
}

// Active is cleared once two rows are in, which is after the request for row 3 has gone out. That
// reply is still handled, and the next GetAsync is refused.
TEST_F(RequestSimTest, ClearingActiveStopsTheWalkAfterTheNextReply) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    auto r = Request(*sim, 1, kSynTable, MVT_FMV, 1);
    // Cleared while the request for row 3 is on its way.
    const Walk w = WalkAsync(*r, [&](Walk& walk) {
        if (walk.rows.size() == 2)
            r->Active = false;
    });
    EXPECT_TRUE(w.finished);
    EXPECT_TRUE(w.stopped);
    ASSERT_EQ(w.rows.size(), 3u) << "the reply on its way is still handled";
    EXPECT_EQ(w.rows[2], SynRow(3));
    EXPECT_EQ(r->Outstanding, 0);
    // Active stays false: both calls refuse, and since a refusal is no error, nothing is reported.
    EXPECT_FALSE(r->GetSync(false).ok) << "nothing is sent while not Active";
    EXPECT_FALSE(r->SetSync(false).ok);
    EXPECT_TRUE(reported.empty()) << "a refused send is not an error";
}

TEST_F(RequestSimTest, Version3AuthPrivWalk) {
    SimProcess::Options options;
    // Configures the simulator with a user that has both authentication and privacy pass phrases,
    // and grants that user read-write access at the privacy level.
    options.configText = "createUser walker SHA \"walkerauthpass\" AES \"walkerprivpass\"\n"
                         "rwuser walker priv\n";
    auto sim = Start(options);
    ASSERT_TRUE(sim->Ok());
    auto r = Request(*sim, 3, kSynTable, MVT_FMV, 1);
    r->Security.securityModel = 3;
    r->Security.securityLevel = 3;
    r->Security.securityName = "walker";
    r->Security.authProtocol = 3;
    r->Security.authPassPhrase = "walkerauthpass";
    r->Security.privProtocol = 4;
    r->Security.privPassPhrase = "walkerprivpass";
    const Walk w = WalkAsync(*r);
    EXPECT_TRUE(w.finished);
    EXPECT_EQ(w.last.code, 0) << w.last.text.toStdString();
    // Without --synthetic-rows the simulator's generated table has 20 rows, as checked here.
    ASSERT_EQ(w.rows.size(), 20u);
    EXPECT_EQ(w.rows[19], SynRow(20));

    // A wrong privacy pass phrase is dropped by the agent: a time-out.
    r->Security.privPassPhrase = "wrongprivpass";
    // Raised so the failing walk ends by its time-out.
    r->TimeOut = 30;
    const Walk bad = WalkAsync(*r);
    EXPECT_TRUE(bad.finished);
    EXPECT_NE(bad.last.code, 0);
    EXPECT_TRUE(bad.rows.empty());
}

// Destroying a request with a reply pending waits until that reply has arrived. Nothing is left
// outstanding, and the handler is never called.
TEST_F(RequestSimTest, DestroyingARequestWaitsForItsReplyAndCallsNoHandler) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    auto r = Request(*sim, 1, kSynTable, MVT_FMV, 1);
    bool called = false;
    ASSERT_TRUE(r->GetAsync(
        [&](NxSNMPRequest2Controls*, const NxSNMPError&, NxSNMPVarList&) { called = true; }, nullptr, true));
    // The get-next is in flight when the request is destroyed.
    EXPECT_EQ(r->Outstanding, 1);
    r.reset();
    EXPECT_EQ(SnmpStack::Instance()->Outstanding(), 0) << "the reply arrived during destruction";
    // Runs the event loop so that a late handler call would be caught.
    QTest::qWait(50);
    EXPECT_FALSE(called);
}

// The handler deletes its own request on the first reply. The walk must stop there, with the
// handler run exactly once.
TEST_F(RequestSimTest, HandlerMayDeleteItsRequest) {
    auto sim = Start();
    ASSERT_TRUE(sim->Ok());
    // Released so the unique_ptr does not delete the request a second time after the handler has.
    auto* r = Request(*sim, 1, kSynTable, MVT_FMV, 1).release();
    int rows = 0;
    NxSNMPRequest::Handler handler = [&](NxSNMPRequest2Controls*, const NxSNMPError& e, NxSNMPVarList& list) {
        EXPECT_EQ(e.code, 0);
        EXPECT_EQ(list.Item(1).Value, "row-1");
        ++rows;
        delete r;
        r = nullptr;
    };
    ASSERT_TRUE(r->GetAsync(handler, nullptr, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return r == nullptr; }, kWaitMs));
    QTest::qWait(50);
    EXPECT_EQ(rows, 1);
}

} // namespace
