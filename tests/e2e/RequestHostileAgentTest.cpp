// The request engine against a scripted agent that misbehaves: it must
// report an error or end the walk, never crash or hang.
#include "snmp/Messages.h"
#include "snmp/Request.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "snmp/Syntax.h"
#include "tests/support/FakeAgent.h"
#include "tests/support/Wait.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <random>

namespace {

// Upper bound for each qWaitFor in WalkAsync: a walk that has not ended by then fails the test
// instead of hanging it.
constexpr int kWaitMs = 30000;
// Compared with FakeRequest::command in HostileScript, so that only get-next requests get a
// following instance appended in damages 0 and 1.
constexpr int kGetNext = 0xA1;

// Dereferences the parse result without a check, so callers pass only literal dotted OIDs.
Oid O(const char* text) {
    return *OidFromText(QString::fromLatin1(text));
}

// The agent sends nothing back, so a request answered this way can only end by its time-out.
FakeAnswer Silent() {
    FakeAnswer a;
    a.kind = FakeAnswer::Silent;
    return a;
}

// Takes base by value and appends to the copy. For example, Plus(kColumn, {5}) is the column OID
// followed by 5, which is the instance of row index 5.
Oid Plus(Oid base, std::initializer_list<uint32_t> more) {
    base.insert(base.end(), more);
    return base;
}

// The one column both keyed lists ask for. StuckAfterRow5 spots the opening get-next by comparing
// the request's single varbind with it.
const Oid kColumn = O("1.3.6.1.4.1.32473.999.7.1.2");

// The " " entry is the index item: it has no column of its own, and its value comes from the
// instance suffix (kColumn.5 shows as "5"). The value-initialised last entry ends the list.
constexpr VarDescriptor kOneColumn[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.7.1.2", "Name", SynDisplayString, AccReadOnly},
    {},
};

// Two integer index items for one column.
constexpr VarDescriptor kTwoKeys[] = {
    {" ", "Unit", SynInteger, AccNotAccess},
    {" ", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.7.1.2", "Name", SynDisplayString, AccReadOnly},
    {},
};

// Four scalars that ValuesOfUnexpectedTypesAndSizesAreStillShown answers with types other than the
// declared syntaxes.
constexpr VarDescriptor kMixed[] = {
    {"1.3.6.1.4.1.32473.999.7.2.1", "Integer", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.7.2.2", "Text", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.7.2.3", "MAC", SynMacAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.7.2.4", "Ticks", SynTimeTicks, AccReadOnly},
    {},
};

struct Outcome {
    std::vector<NxSNMPError> records; // what the handler got, in order
    // One entry per accepted row, holding each item's value in list order, with the index first.
    std::vector<QStringList> rows;
    // Set once the walk stops asking for more or a send is refused. WalkAsync polls it.
    bool finished = false;
};

// An asynchronous walk that follows every row, as a binding does.
Outcome WalkAsync(NxSNMPRequest& request, int maxRows = 1000) {
    // Outcome and handler sit behind shared_ptr because the lambda captures them by value. The
    // handler keeps a pointer to itself so it can pass *handler to the next GetAsync.
    auto out = std::make_shared<Outcome>();
    // The self-capture is a reference cycle. Assigning nullptr after the wait breaks it, or the
    // lambda and the Outcome would never be freed.
    auto handler = std::make_shared<NxSNMPRequest::Handler>();
    *handler = [&request, out, handler, maxRows](NxSNMPRequest2Controls*, const NxSNMPError& e,
                                                 NxSNMPVarList& list) {
        // Every call is kept, including the final error or end-of-walk record, so tests count
        // replies with records.size().
        out->records.push_back(e);
        // On a table, the reply that ends the walk carries no row. On a scalar list, the single
        // reply is both row and end. In the stuck-walk case the first reply (code 0) adds row 5
        // and the second (-529) adds nothing.
        if (e.code == 0 && (list.IsTable() ? !e.endOfWalk : true)) {
            QStringList row;
            for (int i = 0; i < list.Count(); ++i)
                row << list.Item(i).Value;
            out->rows.push_back(row);
        }
        // The walk stops on an error, at the end, at maxRows, or when GetAsync refuses. Otherwise
        // the GetAsync call in this condition already sends the next get-next, with false because
        // only the first call of a walk passes true.
        if (e.code != 0 || e.endOfWalk || int(out->rows.size()) >= maxRows ||
            !request.GetAsync(*handler, nullptr, false))
            out->finished = true;
    };
    // If the first send is refused the handler never runs, so finished is set here instead of
    // waiting out kWaitMs.
    if (!request.GetAsync(*handler, nullptr, true))
        out->finished = true;
    // qWaitFor spins the event loop, which is where replies reach the handler.
    EXPECT_TRUE(QTest::qWaitFor([&] { return out->finished; }, kWaitMs)) << "the walk did not end";
    *handler = nullptr;
    // Returns a copy, so the shared Outcome goes away with the last handler reference.
    return *out;
}

// Each test gets a session, reset message tables and an empty `reported`. The stack is a
// process-wide instance that persists across tests.
class RequestHostileAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the first test to run creates the global session. Later tests reuse it.
        if (!SnmpStack::Instance())
            CreateGlobalSession(BootDir().path());
        ResetMessageTables();
    }

    // Builds a request for the fake agent on IPv4 loopback, using the given descriptors, list kind
    // and key count.
    std::unique_ptr<NxSNMPRequest> Request(const FakeAgent& agent, const VarDescriptor* rows, uint8_t kind,
                                           int keys) {
        auto r = std::make_unique<NxSNMPRequest>();
        r->Device.address = QStringLiteral("127.0.0.1");
        r->Device.port = agent.port();
        r->Security.version = 1;
        r->TimeOut = 10;
        // No retries: an unanswered request ends at its first time-out, and the agent sees exactly
        // one request per step, which the Requests() counts rely on.
        r->Retries = 0;
        r->VarList = NxSNMPVarList(rows, kind, keys);
        // Captures the fixture by pointer, so every request must be destroyed before the fixture
        // is.
        r->ErrorHandler = [this](const NxSNMPError& e) { reported.push_back(e); };
        return r;
    }

    // Errors that synchronous calls pass to ErrorHandler. Tests clear it before a pass whose
    // errors they count.
    std::vector<NxSNMPError> reported;
};

// Answers the first get-next with row 5, every later one with `next`.
FakeScript StuckAfterRow5(Oid next, SnmpValue value) {
    // The first request is recognised as a single varbind equal to kColumn and is answered with
    // row 5. Every later request gets `next`. With next = kColumn.3, the walk jumps from .5 back
    // to .3.
    return [next, value](const FakeRequest& r) {
        FakeAnswer a;
        const bool first = r.varbinds.size() == 1 && r.varbinds[0].oid == kColumn;
        a.varbinds = {{first ? Plus(kColumn, {5}) : next, first ? SnmpValue::MakeOctets("five") : value}};
        return a;
    };
}

// The walk yields row 5, then gets an answer that does not move past it. The engine must end with
// -529 after exactly two requests, both asynchronously and synchronously.
TEST_F(RequestHostileAgentTest, AgentThatDoesNotAdvanceStopsTheWalk) {
    struct Case {
        const char* label;
        Oid next;
        SnmpValue value;
    };
    const Case cases[] = {
        {"back to an earlier row", Plus(kColumn, {3}), SnmpValue::MakeOctets("three")},
        {"the same row again", Plus(kColumn, {5}), SnmpValue::MakeOctets("five")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FakeAgent agent(StuckAfterRow5(c.next, c.value));
        agent.SetAnswerLimit(100);
        ASSERT_TRUE(agent.Ok());

        // keys = 1 matches the one index item of kOneColumn.
        auto r = Request(agent, kOneColumn, MVT_FMV, 1);
        const Outcome o = WalkAsync(*r);
        ASSERT_EQ(o.rows.size(), 1u);
        EXPECT_EQ(o.rows[0], (QStringList{"5", "five"}));
        // Two records: the row-5 reply, then the stop.
        ASSERT_EQ(o.records.size(), 2u);
        EXPECT_EQ(o.records[1].code, -529);
        EXPECT_EQ(o.records[1].text, "The agent's get-next answer did not advance; the walk was stopped!");
        EXPECT_TRUE(o.records[1].endOfWalk);
        EXPECT_EQ(o.records[1].agentPort, agent.port());
        // Exactly two get-nexts: no further request follows the non-advancing answer.
        EXPECT_EQ(agent.Requests(), 2);

        // Synchronous calls report through ErrorHandler rather than a handler, so `reported` is
        // emptied first to count only this pass.
        reported.clear();
        // true starts the walk over, and row 5 comes back.
        EXPECT_TRUE(r->GetSync(true).row);
        // The following get-next meets the stuck answer again and fails.
        const NxSNMPRequest::GetResult g = r->GetSync(false);
        EXPECT_FALSE(g.ok);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].code, -529);
        // The record carries the request's error count at the time of the failure.
        EXPECT_EQ(reported[0].errorCount, r->ErrorCount);
    }
}

// Each reply here is unusable or does not match the request. The request must end with -405 as if
// unanswered, with no row and nothing written to the list.
TEST_F(RequestHostileAgentTest, UnreadableAnswersTimeOut) {
    // Created without a script: every case installs its own with SetScript on the same agent and
    // port.
    FakeAgent agent(nullptr);
    ASSERT_TRUE(agent.Ok());
    struct Case {
        const char* label;
        std::function<FakeAnswer(const FakeRequest&)> script;
    };
    // A well-formed one-row answer that the damaged cases start from.
    const auto row = [](const FakeRequest&) {
        FakeAnswer a;
        a.varbinds = {{Plus(kColumn, {1}), SnmpValue::MakeOctets("one")}};
        return a;
    };
    const Case cases[] = {
        {"bytes that are no message",
         [](const FakeRequest&) {
             FakeAnswer a;
             a.kind = FakeAnswer::Raw;
             // Raw sends these bytes as the datagram in place of an encoded reply.
             a.raw = QByteArray("\x30\x03\x02\x01\x01garbage", 12);
             return a;
         }},
        {"truncated message",
         [row](const FakeRequest& r) {
             FakeAnswer a = row(r);
             // The encoded reply is cut to its first 20 bytes before sending.
             a.truncateTo = 20;
             return a;
         }},
        {"a length far beyond the datagram",
         [row](const FakeRequest& r) {
             // The correct encoding of the answer. mid(2) drops its two leading bytes, which
             // relies on the outer length having the short one-octet form.
             QByteArray m = FakeAgent::Encode(r, row(r));
             FakeAnswer a;
             a.kind = FakeAnswer::Raw;
             // Replace the message's short length by a four-octet one.
             a.raw = QByteArray("\x30\x84\x7f\xff\xff\xff", 6) + m.mid(2);
             return a;
         }},
        {"another request id",
         [row](const FakeRequest& r) {
             FakeAnswer a = row(r);
             // The reply's request id is one off from the request's, so the stack cannot pair
             // them.
             a.requestIdDelta = 1;
             return a;
         }},
        {"no answer", [](const FakeRequest&) { return Silent(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        agent.SetScript(c.script);
        auto r = Request(agent, kOneColumn, MVT_FMV, 1);
        const Outcome o = WalkAsync(*r);
        // One record only, the time-out, with no row before it.
        ASSERT_EQ(o.records.size(), 1u);
        EXPECT_EQ(o.records[0].code, -405);
        EXPECT_TRUE(o.rows.empty());
        // Item 1 is the Name column: its empty value shows that no rejected reply was stored.
        EXPECT_EQ(r->VarList.Item(1).Value, "") << "nothing stored";
    }
}

// Values whose ASN type differs from the item's syntax are still shown as text, and a 60000-byte
// octet string in a MAC item is shown as hex.
TEST_F(RequestHostileAgentTest, ValuesOfUnexpectedTypesAndSizesAreStillShown) {
    // The first pass uses only 10 of these bytes. The second sends all 60000.
    const QByteArray huge(60000, 'x');
    FakeAgent agent([&](const FakeRequest& r) {
        FakeAnswer a;
        // Answers by position in the request, so the varbind order follows kMixed: Integer, Text,
        // MAC, Ticks.
        a.varbinds = {
            {r.varbinds[0].oid, SnmpValue::MakeOctets("abc")},         // integer item, text value
            {r.varbinds[1].oid, SnmpValue::MakeInteger(7)},            // text item, integer value
            {r.varbinds[2].oid, SnmpValue::MakeOid(O("1.3.6"))},       // MAC item, OID value
            {r.varbinds[3].oid, SnmpValue::MakeOctets(huge.left(10))}, // time ticks item, text
        };
        return a;
    });
    ASSERT_TRUE(agent.Ok());
    auto r = Request(agent, kMixed, SVT_SV, 0);
    ASSERT_TRUE(r->GetSync(true).ok);
    EXPECT_EQ(r->VarList.Item(0).Value, "abc");
    EXPECT_EQ(r->VarList.Item(1).Value, "7");
    EXPECT_EQ(r->VarList.Item(2).Value, "1.3.6");
    EXPECT_EQ(r->VarList.Item(3).Value, "xxxxxxxxxx");

    // An octet string as large as a datagram allows.
    agent.SetScript([&](const FakeRequest& r) {
        FakeAnswer a;
        // Only the third varbind, the MAC item, gets the large string. The others get empty octet
        // strings to keep the datagram within size.
        for (const VarBind& vb : r.varbinds)
            a.varbinds.push_back(
                {vb.oid, SnmpValue::MakeOctets(vb.oid == r.varbinds[2].oid ? huge : QByteArray())});
        return a;
    });
    // Raised from the fixture's 10 for the large reply.
    r->TimeOut = 100;
    ASSERT_TRUE(r->GetSync(true).ok) << (reported.empty() ? "" : reported.back().text.toStdString());
    // Two hex digits per byte: 60000 bytes give 120000 characters.
    EXPECT_EQ(r->VarList.Item(2).Value.size(), 120000) << "as hex text";
}

// The instance kColumn.4 holds one sub-identifier, but kTwoKeys needs two integers. Synchronously
// this throws -514; asynchronously it is a single end-of-walk record.
TEST_F(RequestHostileAgentTest, InstanceTooShortForTheIndexIsAnError) {
    FakeAgent agent([](const FakeRequest&) {
        FakeAnswer a;
        a.varbinds = {{Plus(kColumn, {4}), SnmpValue::MakeOctets("four")}}; // one sub-identifier for two keys
        return a;
    });
    ASSERT_TRUE(agent.Ok());
    auto r = Request(agent, kTwoKeys, MVT_FMV, 2);
    // GetSync signals this failure by an NxException rather than through ErrorHandler.
    try {
        r->GetSync(true);
        ADD_FAILURE() << "no exception";
    } catch (const NxException& e) {
        EXPECT_EQ(e.code(), -514);
    }
    // The same request object is reused after the exception.
    const Outcome o = WalkAsync(*r);
    ASSERT_EQ(o.records.size(), 1u);
    EXPECT_EQ(o.records[0].code, -514);
    EXPECT_EQ(o.records[0].text, "Bad key count of SNMP variable list!");
    EXPECT_TRUE(o.records[0].endOfWalk);
    EXPECT_TRUE(o.rows.empty());
}

// Each reply is well-formed, but its PDU content does not fit the request. The walk must end with
// that case's code and a non-empty text.
TEST_F(RequestHostileAgentTest, MalformedResponsePdusAreErrors) {
    struct Case {
        const char* label;
        FakeScript script;
        int code;
    };
    // One varbind was asked for: FakeAnswer{} returns none, and the second case returns two.
    const Case cases[] = {
        {"no varbind", [](const FakeRequest&) { return FakeAnswer{}; }, -411},
        {"a varbind too many",
         [](const FakeRequest&) {
             FakeAnswer a;
             a.varbinds = {{Plus(kColumn, {1}), SnmpValue::MakeOctets("a")},
                           {Plus(kColumn, {2}), SnmpValue{}}};
             return a;
         },
         -411},
        {"error status beyond SNMP's",
         [](const FakeRequest& r) {
             FakeAnswer a;
             // Both status and index lie outside what one requested varbind allows. The index 1000
             // points far past it.
             a.errorStatus = 99;
             a.errorIndex = 1000;
             a.varbinds = r.varbinds;
             return a;
         },
         -528},
        {"genErr",
         [](const FakeRequest& r) {
             FakeAnswer a;
             // A status the engine maps to -105, paired with a negative error index.
             a.errorStatus = 5;
             a.errorIndex = -3;
             a.varbinds = r.varbinds;
             return a;
         },
         -105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FakeAgent agent(c.script);
        ASSERT_TRUE(agent.Ok());
        auto r = Request(agent, kOneColumn, MVT_FMV, 1);
        const Outcome o = WalkAsync(*r);
        ASSERT_EQ(o.records.size(), 1u);
        EXPECT_EQ(o.records[0].code, c.code);
        EXPECT_FALSE(o.records[0].text.isEmpty());
        EXPECT_TRUE(o.records[0].endOfWalk);
    }
}

// Once the request is destroyed, nothing is outstanding in the stack, and a reply that comes later
// must not reach the handler.
TEST_F(RequestHostileAgentTest, ReplyAfterDestructionIsDropped) {
    // The agent keeps quiet until the request is gone, then answers the
    // stack's retransmission of it.
    FakeAgent agent([](const FakeRequest&) { return Silent(); });
    ASSERT_TRUE(agent.Ok());
    auto r = Request(agent, kOneColumn, MVT_FMV, 1);
    r->TimeOut = 700; // the retransmission goes out after the destructor gave up waiting
    // One retry, so the stack sends a second copy that the agent answers once the script below is
    // installed.
    r->Retries = 1;
    bool called = false;
    ASSERT_TRUE(r->GetAsync(
        [&](NxSNMPRequest2Controls*, const NxSNMPError&, NxSNMPVarList&) { called = true; }, nullptr, true));
    // Destroys the request while its get-next is still unanswered.
    r.reset();
    EXPECT_EQ(SnmpStack::Instance()->Outstanding(), 0) << "pending sends are cancelled";
    // From here on the agent answers with the instance after the requested OID.
    agent.SetScript([](const FakeRequest& req) {
        FakeAnswer a;
        a.varbinds = {{Plus(req.varbinds[0].oid, {1}), SnmpValue::MakeOctets("late")}};
        return a;
    });
    // Waits until the agent has seen a second request before checking the handler.
    EXPECT_TRUE(QTest::qWaitFor([&] { return agent.Requests() >= 2; }, 5000)) << "no retransmission seen";
    // Gives the answer time to come back and be dispatched.
    QTest::qWait(100);
    EXPECT_FALSE(called);
}

// ------------------------------------------------------------ random replies --

// A bounded random hostile agent: every case is one get, walk or set whose
// answers are drawn from kinds of damage. Deterministic seed.
class HostileScript {
public:
    // Holds a reference to the test's generator, so script answers and case shapes draw from one
    // sequence. The generator must outlive the script.
    explicit HostileScript(std::mt19937& rng) : m_rng(rng) {}

    // Starts from an echo of the request's varbinds with random values, then applies one damage
    // drawn for this answer.
    FakeAnswer operator()(const FakeRequest& r) {
        FakeAnswer a;
        // From the 13th answer of a case on, the agent is silent, so any walk ends by time-out at
        // the latest. NewCase resets the count.
        if (++m_answers > 12)
            return Silent();
        // Draws 0 to 11: two draws give plausible rows, 2 to 10 give one damage each, and 11 falls
        // to the default silence.
        const int damage = Pick(0, 11);
        ++damages[damage];
        a.varbinds = r.varbinds;
        for (VarBind& vb : a.varbinds)
            vb.value = RandomValue();
        switch (damage) {
        case 0: // plausible rows: the next instance of each column
        case 1:
            for (VarBind& vb : a.varbinds)
                vb.oid = r.command == kGetNext ? Plus(vb.oid, {uint32_t(Pick(0, 3))}) : vb.oid;
            break;
        case 2: // garbage OIDs
            for (VarBind& vb : a.varbinds)
                vb.oid = RandomOid(Pick(0, 12));
            break;
        case 3: // instances too short or too long for the index items
            for (VarBind& vb : a.varbinds) {
                // Each varbind takes the first requested OID, cut to at most 13 sub-identifiers,
                // then gets 0 to 40 random ones of 0 to 300. This makes instances of almost any
                // length.
                vb.oid = r.varbinds.front().oid;
                vb.oid.resize(std::min<size_t>(vb.oid.size(), 13));
                for (int n = Pick(0, 40); n > 0; --n)
                    vb.oid.push_back(uint32_t(Pick(0, 300)));
            }
            break;
        case 4: // huge octet strings
            // The length bound is shared over the varbinds: with 4 varbinds, each string is at
            // most 15000 bytes.
            for (VarBind& vb : a.varbinds)
                vb.value = SnmpValue::MakeOctets(
                    QByteArray(Pick(0, 60000 / std::max(1, int(a.varbinds.size()))), char(Pick(0, 255))));
            break;
        case 5: { // bytes that are no message
            a.kind = FakeAnswer::Raw;
            for (int n = Pick(1, 300); n > 0; --n)
                a.raw.append(char(Pick(0, 255)));
            // Half of these get a fixed six-byte prefix in front of the random bytes.
            if (Pick(0, 1))
                a.raw.prepend("\x30\x84\xff\xff\xff\xff", 6);
            break;
        }
        case 6: // truncated
            // The encoded reply is cut to 0 to 60 bytes.
            a.truncateTo = Pick(0, 60);
            break;
        case 7: // error status and index anywhere
            // Both ranges include negative values and values past the statuses the engine maps.
            a.errorStatus = Pick(-3, 30);
            a.errorIndex = Pick(-5, 10);
            break;
        case 8: // too few or too many varbinds
            // Resizes to 0 to 6 varbinds. Growing appends copies of one random varbind, because
            // the default argument is evaluated once.
            a.varbinds.resize(size_t(Pick(0, 6)), VarBind{RandomOid(8), RandomValue()});
            break;
        case 9: // exceptions where values belong, OIDs not advancing
            for (VarBind& vb : a.varbinds) {
                vb.value = SnmpValue{};
                // One of three consecutive type codes starting at NoSuchObject. The OIDs stay as
                // requested, so nothing advances.
                vb.value.type = uint8_t(Asn::NoSuchObject + Pick(0, 2));
            }
            break;
        case 10: // the walk goes backwards
            for (VarBind& vb : a.varbinds)
                if (!vb.oid.empty())
                    vb.oid.back() = vb.oid.back() > 0 ? vb.oid.back() - 1 : 0;
            break;
        default: // silence
            return Silent();
        }
        return a;
    }

    // Must be called before each case so that the 12-answer cap counts per case.
    void NewCase() { m_answers = 0; }
    std::map<int, int> damages;

private:
    // Both bounds inclusive.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    Oid RandomOid(int length) {
        Oid o;
        for (int i = 0; i < length; ++i)
            o.push_back(Pick(0, 3) ? uint32_t(Pick(0, 20)) : uint32_t(m_rng()));
        return o;
    }

    SnmpValue RandomValue() {
        // Cases 0 to 6 give typed values. Draw 7 falls to the default: 0 to 40 random octets.
        switch (Pick(0, 7)) {
        case 0:
            return SnmpValue::MakeInteger(int32_t(m_rng()));
        case 1:
            return SnmpValue::MakeUnsigned(Asn::Counter32, m_rng());
        case 2:
            return SnmpValue::MakeUnsigned(Asn::TimeTicks, m_rng());
        case 3:
            // Two 32-bit draws joined into one 64-bit value.
            return SnmpValue::MakeUnsigned(Asn::Counter64, (uint64_t(m_rng()) << 32) | m_rng());
        case 4:
            return SnmpValue::MakeOid(RandomOid(Pick(0, 20)));
        case 5:
            // Only the first octet is random.
            return SnmpValue::MakeIpAddress(uint8_t(m_rng()), 2, 3, 4);
        case 6:
            return SnmpValue{};
        default: {
            QByteArray b;
            for (int n = Pick(0, 40); n > 0; --n)
                b.append(char(Pick(0, 255)));
            return SnmpValue::MakeOctets(b);
        }
        }
    }

    std::mt19937& m_rng;
    // Answers given since the last NewCase.
    int m_answers = 0;
};

// Index items of every kind, the last sometimes implied.
constexpr int32_t kIndexSyntaxes[] = {SynInteger,    SynDisplayString, SynOctetString, SynIpAddress,
                                      SynMacAddress, SynObjectId,      SynCounter64,   SynIpv6Address,
                                      SynBoolean,    SynUInteger,      SynDateTime,    SynBitList};
constexpr int32_t kValueSyntaxes[] = {SynInteger,    SynDisplayString, SynOctetString, SynIpAddress,
                                      SynMacAddress, SynObjectId,      SynCounter64,   SynTimeTicks,
                                      SynDateTime,   SynBcDateTime,    SynDouble,      SynBitList,
                                      SynBoolean,    SynNull,          SynIpv6Address};
const char* const kColumns[] = {"1.3.6.1.4.1.32473.999.7.1.2", "1.3.6.1.4.1.32473.999.7.1.3",
                                "1.3.6.1.4.1.32473.999.7.1.4", "1.3.6.1.4.1.32473.999.7.1.5"};

// 2000 cases, each with a random list shape, version and mode. Every case must end, keep its list
// size, and leave nothing outstanding. Taken together, the cases must reach the ok, time-out,
// malformed-PDU and bad-key endings.
TEST_F(RequestHostileAgentTest, RandomHostileAnswersNeverCrashOrHang) {
    // Fixed seed: every run draws the same cases. Because the script and the shapes share rng,
    // changing either changes every later draw.
    std::mt19937 rng(20240611);
    HostileScript script(rng);
    // Forwards to `script` by reference, so one object and its answer count serve every request.
    FakeAgent agent([&](const FakeRequest& r) { return script(r); });
    ASSERT_TRUE(agent.Ok());
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    // Each case is counted under its final code: the last record, the reported error, the set's
    // code, or the exception's.
    std::map<int, int> endings; // code -> cases (0: the walk or get ended well)
    int rows = 0;
    constexpr int kCases = 2000;
    for (int n = 0; n < kCases; ++n) {
        SCOPED_TRACE(n);
        script.NewCase();
        // A list of random shape.
        std::vector<VarDescriptor> desc;
        // Kind 0 to 3. Kinds from MVT_FMV upward are treated as tables here, and only tables get
        // index items.
        const uint8_t kind = uint8_t(pick(0, 3));
        const bool table = kind >= MVT_FMV;
        // 0 to 3 index items.
        const int keys = table ? pick(0, 3) : 0;
        for (int k = 0; k < keys; ++k)
            desc.push_back(
                {" ", "Key", kIndexSyntaxes[pick(0, 11)], AccNotAccess | (pick(0, 1) ? Implied : 0)});
        // 1 to 4 columns, always taken from the start of kColumns.
        for (int c = pick(1, 4), i = 0; i < c; ++i)
            desc.push_back({kColumns[i], "Column", kValueSyntaxes[pick(0, 14)], AccReadWrite});
        // The terminating entry.
        desc.push_back({});

        auto r = Request(agent, desc.data(), kind, keys);
        r->Security.version = uint8_t(pick(0, 1));
        // A short time-out, because many cases end by silence.
        r->TimeOut = 2;
        // Draws 0 to 4 give an asynchronous walk, 5 to 8 a synchronous walk, and 9 a set.
        const int mode = pick(0, 9);
        int code = 0;
        try {
            if (mode < 5) { // asynchronous walk
                // At most 15 rows. Together with the script's 12-answer cap, this bounds each
                // case.
                const Outcome o = WalkAsync(*r, 15);
                ASSERT_TRUE(o.finished);
                ASSERT_FALSE(o.records.empty());
                // Every error record must have a negative code, a text, and end the walk.
                for (const NxSNMPError& e : o.records)
                    if (e.code != 0) {
                        EXPECT_LT(e.code, 0);
                        EXPECT_FALSE(e.text.isEmpty());
                        EXPECT_TRUE(e.endOfWalk);
                    }
                code = o.records.back().code;
                rows += int(o.rows.size());
            } else if (mode < 9) { // synchronous walk
                reported.clear();
                NxSNMPRequest::GetResult g = r->GetSync(true);
                // Up to 15 follow-up calls, stopping at the first failure or when no more rows
                // come.
                for (int i = 0; g.ok && g.more && i < 15; ++i) {
                    rows += g.row ? 1 : 0;
                    g = r->GetSync(false);
                }
                // A failed synchronous call reports exactly one error.
                if (!g.ok) {
                    ASSERT_EQ(reported.size(), 1u);
                    code = reported[0].code;
                    EXPECT_LT(code, 0);
                    EXPECT_FALSE(reported[0].text.isEmpty());
                }
            } else { // a set with read-back
                // Gives every item a value, index items included, before the set.
                for (int i = 0; i < r->VarList.Count(); ++i)
                    r->VarList.Item(i).Value = "1";
                const NxSNMPRequest::SetResult s = r->SetSync(true);
                code = s.error.code;
                // ok must be true exactly when the code is 0.
                EXPECT_EQ(s.ok, code == 0);
            }
        } catch (const NxException& e) {
            // Index values the list cannot hold or encode.
            EXPECT_TRUE(e.code() == -511 || e.code() == -514) << e.code() << " " << e.text().toStdString();
            code = e.code();
        }
        ++endings[code];
        // The list keeps its item count whatever the agent sent.
        EXPECT_EQ(r->VarList.Count(), int(desc.size()) - 1);
        r.reset();
        // After each destroyed request, no sends remain in the stack, so the next case starts
        // empty.
        ASSERT_EQ(SnmpStack::Instance()->Outstanding(), 0);
    }
    QString summary;
    for (const auto& [code, count] : endings)
        summary += QStringLiteral(" %1:%2").arg(code).arg(count);
    std::cout << "endings (code:cases):" << summary.toStdString() << "; rows " << rows << std::endl;
    // The damage reached the engine in its different forms.
    EXPECT_GT(endings[0], 0);
    EXPECT_GT(endings[-405], 0);
    EXPECT_GT(endings[-411], 0);
    EXPECT_GT(endings[-514], 0);
    EXPECT_GT(rows, 0);
}

} // namespace
