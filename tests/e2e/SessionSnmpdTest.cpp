// The stack adapter against Debian's snmpd over loopback UDP.
#include "snmp/BootCounter.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "tests/support/FreePort.h"
#include "tests/support/Snmpd.h"
#include "tests/support/Wait.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Scalar instances (trailing .0) used throughout: sysDescr is read in every check and is also the
// read-only object the error test tries to write; sysLocation and sysContact are the writable
// targets, one per round-trip test.
const Oid kSysDescr{1, 3, 6, 1, 2, 1, 1, 1, 0};
const Oid kSysLocation{1, 3, 6, 1, 2, 1, 1, 6, 0};
const Oid kSysContact{1, 3, 6, 1, 2, 1, 1, 4, 0};

// Creates the process-wide stack only when none exists yet, so every suite and test may call it in
// any order. The boot directory passed here is the one LocalEngineAndBootCounter later reads the
// counter file from.
void EnsureGlobalSession() {
    if (!SnmpStack::Instance())
        CreateGlobalSession(BootDir().path());
}

// One SNMPv3 user as the agent knows it. User() copies level, auth and priv into NxSNMPSecurity
// unchanged, and privPass stays empty for users without a privacy key.
struct UserCase {
    const char* label;
    const char* name;
    int level;
    int auth;
    const char* authPass;
    int priv;
    const char* privPass;
};

// Tests pick entries by index: 0 is an MD5 user without privacy, 2 and 3 carry privacy pass
// phrases. Reordering the table changes what FailuresGiveTheirCodeAndText and
// OtherCredentialsForTheSameUserAreNotReused exercise.
const UserCase kUsers[] = {
    {"MD5", "md5user", 2, 2, "md5authpass", 1, ""},
    {"SHA", "shauser", 2, 3, "shaauthpass", 1, ""},
    {"MD5+DES", "desuser", 3, 2, "desauthpass", 2, "desprivpass"},
    {"SHA+AES", "aesuser", 3, 3, "aesauthpass", 4, "aesprivpass"},
    {"SHA+AES-192", "aes192user", 3, 3, "aes192authpass", 5, "aes192privpass"},
    {"SHA-256+AES-256", "aes256user", 3, 5, "aes256authpass", 6, "aes256privpass"},
};

// One snmpd process serves the whole suite: values written by one test, such as sysLocation, are
// still there in the next, and a restart in RestartedAgentIsDiscoveredAgain affects every test
// that runs after it.
class SessionSnmpdTest : public ::testing::Test {
protected:
    // The Snmpd object is created even when snmpd is not installed. Each test's SetUp then skips
    // instead of failing.
    static void SetUpTestSuite() {
        EnsureGlobalSession();
        agent = std::make_unique<Snmpd>();
    }
    static void TearDownTestSuite() { agent.reset(); }
    // The message tables are reset before each test so the texts NormaliseResult returns do not
    // depend on an earlier test. The availability check comes before agent->Ok() so a missing
    // binary is reported as a skip rather than a failure.
    void SetUp() override {
        ResetMessageTables();
        if (!Snmpd::Available())
            GTEST_SKIP() << "snmpd not installed";
        ASSERT_TRUE(agent->Ok()) << agent->Error().toStdString();
    }

    // Community target to the agent's loopback port. Version 0, 1 or 2 is passed straight through.
    // The default communities are the read and write ones the agent accepts, and 50 and 1 go to
    // BuildTarget as time-out and retry count.
    static NxTarget Community(int version, const QString& read = "fennel", const QString& write = "harbour") {
        NxSNMPDevice device{"127.0.0.1", agent->Port()};
        NxSNMPSecurity security;
        security.version = uint8_t(version);
        security.readCommunity = read;
        security.writeCommunity = write;
        return BuildTarget(device, NxSNMPScope{}, security, 50, 1);
    }
    // Always version 3 with security model 3. A copy of a kUsers entry with one field changed
    // therefore yields a target that differs only in that credential.
    static NxTarget User(const UserCase& u) {
        NxSNMPDevice device{"127.0.0.1", agent->Port()};
        NxSNMPSecurity security;
        security.version = 3;
        security.securityModel = 3;
        security.securityLevel = u.level;
        security.securityName = u.name;
        security.authProtocol = u.auth;
        security.authPassPhrase = u.authPass;
        security.privProtocol = u.priv;
        security.privPassPhrase = u.privPass;
        return BuildTarget(device, NxSNMPScope{}, security, 50, 1);
    }

    // Get, set and get back through the adapter, synchronously and not.
    static void GetSetRoundTrip(const NxTarget& target, const Oid& writable, const QString& label) {
        SnmpStack& stack = *SnmpStack::Instance();
        // The first get proves the target answers at all, and that replies carry the agent's
        // address and port.
        const StackReply get = stack.SendSync(target, PduKind::Get, {{kSysDescr, {}}});
        ASSERT_EQ(get.raw, 0) << NormaliseResult(get.raw).text.toStdString();
        ASSERT_EQ(get.varbinds.size(), 1u);
        EXPECT_EQ(get.varbinds[0].oid, kSysDescr);
        EXPECT_EQ(get.varbinds[0].value.type, Asn::OctetString);
        EXPECT_FALSE(get.varbinds[0].value.octets.isEmpty());
        EXPECT_EQ(get.agentAddress, QStringLiteral("127.0.0.1"));
        EXPECT_EQ(get.agentPort, agent->Port());

        // The millisecond timestamp makes the written text differ from anything an earlier loop
        // iteration or run left behind, so the read-back can only match if this write landed.
        const QByteArray text = (label + " " + QString::number(QDateTime::currentMSecsSinceEpoch())).toUtf8();
        const StackReply set =
            stack.SendSync(target, PduKind::Set, {{writable, SnmpValue::MakeOctets(text)}});
        ASSERT_EQ(set.raw, 0) << NormaliseResult(set.raw).text.toStdString();
        ASSERT_EQ(set.varbinds.size(), 1u);
        // A set reply echoes the value written.
        EXPECT_EQ(set.varbinds[0].value.octets, text);

        // called and async are captured by reference. Each WaitUntil keeps spinning until the
        // handler has run, so the handler never sees a dead frame on the success path.
        bool called = false;
        StackReply async;
        stack.SendAsync(target, PduKind::Get, {{writable, {}}}, [&](const StackReply& r) {
            async = r;
            called = true;
        });
        // SendAsync must only queue the request: a handler that ran before it returned would break
        // callers that set up state after the call.
        EXPECT_FALSE(called) << "handler ran inside SendAsync";
        ASSERT_TRUE(WaitUntil([&] { return called; }, 10000));
        ASSERT_EQ(async.raw, 0) << NormaliseResult(async.raw).text.toStdString();
        ASSERT_EQ(async.varbinds.size(), 1u);
        EXPECT_EQ(async.varbinds[0].value.octets, text);

        // An asynchronous set too.
        called = false;
        // Appending "!" makes the value differ from the one just read, so the final synchronous
        // get proves the asynchronous set was applied, not merely answered.
        stack.SendAsync(target, PduKind::Set, {{writable, SnmpValue::MakeOctets(text + "!")}},
                        [&](const StackReply& r) {
                            async = r;
                            called = true;
                        });
        ASSERT_TRUE(WaitUntil([&] { return called; }, 10000));
        EXPECT_EQ(async.raw, 0) << NormaliseResult(async.raw).text.toStdString();
        EXPECT_EQ(stack.SendSync(target, PduKind::Get, {{writable, {}}}).varbinds.at(0).value.octets,
                  text + "!");
    }

    // Shared by every test of the suite; reset in TearDownTestSuite, which stops the agent.
    static std::unique_ptr<Snmpd> agent;
};

std::unique_ptr<Snmpd> SessionSnmpdTest::agent;

// All three community versions use the same communities; each iteration writes its own "v0", "v1"
// or "v2" label to sysLocation.
TEST_F(SessionSnmpdTest, CommunityVersionsGetAndSet) {
    for (int version : {0, 1, 2}) {
        SCOPED_TRACE(version);
        GetSetRoundTrip(Community(version), kSysLocation, QStringLiteral("v%1").arg(version));
    }
}

// Passes only if every user in kUsers may write sysContact on this agent.
TEST_F(SessionSnmpdTest, UserBasedGetAndSet) {
    for (const UserCase& u : kUsers) {
        SCOPED_TRACE(u.label);
        GetSetRoundTrip(User(u), kSysContact, QString::fromLatin1(u.label));
    }
}

// A get-next of the bare system-group prefix must return its first instance, sysDescr.0. The
// two-varbind request then checks that each varbind gets its own successor, in request order.
TEST_F(SessionSnmpdTest, GetNextWalksInOrder) {
    SnmpStack& stack = *SnmpStack::Instance();
    const NxTarget target = Community(1);
    const StackReply r = stack.SendSync(target, PduKind::GetNext, {{{1, 3, 6, 1, 2, 1, 1}, {}}});
    ASSERT_EQ(r.raw, 0);
    ASSERT_EQ(r.varbinds.size(), 1u);
    EXPECT_EQ(r.varbinds[0].oid, kSysDescr);
    // sysObjectID (an OID) and sysUpTime (time ticks) follow.
    const StackReply r2 =
        stack.SendSync(target, PduKind::GetNext, {{kSysDescr, {}}, {{1, 3, 6, 1, 2, 1, 1, 2, 0}, {}}});
    ASSERT_EQ(r2.raw, 0);
    ASSERT_EQ(r2.varbinds.size(), 2u);
    EXPECT_EQ(r2.varbinds[0].value.type, Asn::ObjectId);
    EXPECT_FALSE(r2.varbinds[0].value.oid.empty());
    EXPECT_EQ(r2.varbinds[1].value.type, Asn::TimeTicks);
    // A running agent has a non-zero up time, which shows the time-ticks value is decoded.
    EXPECT_GT(r2.varbinds[1].value.unsignedValue, 0u);
}

TEST_F(SessionSnmpdTest, AgentErrorStatusReachesCaller) {
    SnmpStack& stack = *SnmpStack::Instance();
    // sysDescr is read-only; v1 says noSuchName/readOnly, v2c notWritable.
    const StackReply v2 =
        stack.SendSync(Community(1), PduKind::Set, {{kSysDescr, SnmpValue::MakeOctets("x")}});
    // Community(1) is the v2c target, hence the variable name. errorIndex 1 points at the only
    // varbind in the request.
    EXPECT_EQ(NormaliseResult(v2.raw).code, -117) << NormaliseResult(v2.raw).text.toStdString();
    EXPECT_EQ(v2.errorIndex, 1);
    // A wrong type for sysLocation.
    const StackReply wrongType =
        stack.SendSync(Community(1), PduKind::Set, {{kSysLocation, SnmpValue::MakeInteger(5)}});
    // The whole text is compared, so changing the message table entry breaks this check.
    EXPECT_EQ(NormaliseResult(wrongType.raw).text,
              QStringLiteral("(SNMP) Cannot create/modify variable, Wrong Type!"));
    // v2c exceptions come back as values, not errors.
    const StackReply missing =
        stack.SendSync(Community(1), PduKind::Get, {{{1, 3, 6, 1, 2, 1, 1, 99, 0}, {}}});
    // raw is 0 although the object does not exist: in v2c the missing object is reported inside
    // the varbind value, not as a request error.
    ASSERT_EQ(missing.raw, 0);
    ASSERT_EQ(missing.varbinds.size(), 1u);
    EXPECT_TRUE(missing.varbinds[0].value.IsException());
}

TEST_F(SessionSnmpdTest, FailuresGiveTheirCodeAndText) {
    // A free port that nothing binds, so the "nothing listening" case can only end in a time-out.
    const uint16_t silentPort = FreeUdpPort();
    struct Case {
        const char* label;
        NxTarget target;
        int code;
        const char* text;
    };
    // Each failing target is a working target or user with exactly one field changed, so the
    // expected code can only come from that field.
    NxTarget silent = Community(0);
    silent.port = silentPort;
    UserCase unknownUser = kUsers[0];
    unknownUser.name = "nosuchuser";
    UserCase wrongAuth = kUsers[0];
    wrongAuth.authPass = "not-the-pass";
    UserCase tooHighLevel = kUsers[0]; // md5user has no privacy key
    tooHighLevel.level = 3;
    tooHighLevel.priv = 2;
    tooHighLevel.privPass = "whatever123";
    UserCase wrongPriv = kUsers[2];
    wrongPriv.privPass = "not-the-priv-pass";
    // A wrong community, a wrong privacy pass and an absent agent all end in the same time-out.
    // Unknown user, wrong authentication and unsupported level each give their own USM code and
    // text.
    const Case cases[] = {
        {"wrong community", Community(1, "wrong"), -405, "(SNMPClass) SNMP request timed out!"},
        // snmpd answers a v1 set with its read-only community by noSuchName.
        {"read community used to write", Community(0, "fennel", "fennel"), -102,
         "(SNMP) Variable does not exist!"},
        {"unknown user", User(unknownUser), -304, "(SNMPv3USM) Unknown SecurityName!"},
        {"wrong auth pass", User(wrongAuth), -308, "(SNMPv3USM) Authentication failure!"},
        {"unsupported level", User(tooHighLevel), -303, "(SNMPv3USM) Unsupported SecurityLevel!"},
        {"wrong privacy pass", User(wrongPriv), -405, "(SNMPClass) SNMP request timed out!"},
        {"nothing listening", silent, -405, "(SNMPClass) SNMP request timed out!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Only the case whose label contains "write" sends a set, to sysLocation; every other case
        // gets sysDescr. Renaming that label turns it into a get.
        const bool isSet = QByteArray(c.label).contains("write");
        QElapsedTimer timer;
        timer.start();
        const StackReply r = SnmpStack::Instance()->SendSync(
            c.target, isSet ? PduKind::Set : PduKind::Get,
            {{isSet ? kSysLocation : kSysDescr, isSet ? SnmpValue::MakeOctets("x") : SnmpValue{}}});
        const NormalisedResult n = NormaliseResult(r.raw);
        EXPECT_EQ(n.code, c.code) << n.text.toStdString();
        EXPECT_EQ(n.text, QString::fromLatin1(c.text));
        // Bounded by time-out x (retries + 1) (twice that with the v3
        // discovery); the generous bound only catches a hang.
        const qint64 budget = qint64(c.target.timeout) * 10 * (c.target.retries + 1);
        EXPECT_LT(timer.elapsed(), 3 * 2 * budget + 2000);
    }
}

TEST_F(SessionSnmpdTest, OtherCredentialsForTheSameUserAreNotReused) {
    // The stack caches users process-wide; a wrong pass phrase after a right
    // one must still fail, and the right one work again afterwards.
    SnmpStack& stack = *SnmpStack::Instance();
    // Entry 0 is authentication-only and entry 3 has privacy, so caching is checked for both kinds
    // of key.
    for (const UserCase& base : {kUsers[0], kUsers[3]}) {
        SCOPED_TRACE(base.label);
        UserCase wrong = base;
        wrong.authPass = "wrong-pass-phrase";
        // Right, wrong, right again: the third request must succeed, so the wrong pass phrase must
        // not replace the cached keys for the user.
        EXPECT_EQ(stack.SendSync(User(base), PduKind::Get, {{kSysDescr, {}}}).raw, 0);
        EXPECT_EQ(NormaliseResult(stack.SendSync(User(wrong), PduKind::Get, {{kSysDescr, {}}}).raw).code,
                  -308);
        EXPECT_EQ(stack.SendSync(User(base), PduKind::Get, {{kSysDescr, {}}}).raw, 0);
    }
}

TEST_F(SessionSnmpdTest, CancelledHandlerIsNeverCalled) {
    SnmpStack& stack = *SnmpStack::Instance();
    bool cancelledCalled = false;
    bool otherCalled = false;
    // Both requests are queued before any reply can arrive. The first is cancelled at once, while
    // its datagram may already be on its way.
    const int id = stack.SendAsync(Community(1), PduKind::Get, {{kSysDescr, {}}},
                                   [&](const StackReply&) { cancelledCalled = true; });
    stack.SendAsync(Community(1), PduKind::Get, {{kSysDescr, {}}},
                    [&](const StackReply&) { otherCalled = true; });
    stack.Cancel(id);
    // The second reply shows replies are flowing; the extra 100 ms leaves time for a late reply to
    // the cancelled request to reach a handler by mistake.
    ASSERT_TRUE(WaitUntil([&] { return otherCalled; }, 10000));
    QTest::qWait(100);
    EXPECT_FALSE(cancelledCalled);
    // A cancelled request must not stay counted as outstanding.
    EXPECT_EQ(stack.Outstanding(), 0);
}

TEST_F(SessionSnmpdTest, ThrowingHandlerDoesNotStopThePump) {
    SnmpStack& stack = *SnmpStack::Instance();
    bool thrown = false;
    stack.SendAsync(Community(1), PduKind::Get, {{kSysDescr, {}}}, [&](const StackReply&) {
        thrown = true;
        // The exception leaves the handler inside the stack's reply dispatch. The following
        // SendSync succeeding shows dispatch went on, and Outstanding 0 that the failed handler's
        // request was still cleared.
        ThrowLibraryError(LibInvalidAddress);
    });
    ASSERT_TRUE(WaitUntil([&] { return thrown; }, 10000));
    EXPECT_EQ(stack.SendSync(Community(1), PduKind::Get, {{kSysDescr, {}}}).raw, 0);
    EXPECT_EQ(stack.Outstanding(), 0);
}

// Errors found before anything is sent still reach the handler later, after SendAsync has
// returned, just as network replies do.
TEST_F(SessionSnmpdTest, ImmediateFailuresAlsoArriveLater) {
    SnmpStack& stack = *SnmpStack::Instance();
    UserCase badProtocol = kUsers[0];
    badProtocol.auth = 9; // no such authentication protocol
    struct Case {
        NxTarget target;
        std::vector<VarBind> vbs;
        int code;
    };
    // 51 copies of one varbind, a count this request expects to be refused with -411.
    std::vector<VarBind> tooMany(51, VarBind{kSysDescr, {}});
    const Case cases[] = {
        {User(badProtocol), {{kSysDescr, {}}}, -312},
        {Community(1), tooMany, -411},
        {Community(1), {{Oid{}, {}}}, -417},
    };
    for (const Case& c : cases) {
        bool called = false;
        StackReply reply;
        stack.SendAsync(c.target, PduKind::Get, c.vbs, [&](const StackReply& r) {
            reply = r;
            called = true;
        });
        // Checked for each case: even a failure known at once must not run the handler inside
        // SendAsync.
        EXPECT_FALSE(called);
        ASSERT_TRUE(WaitUntil([&] { return called; }, 5000));
        EXPECT_EQ(NormaliseResult(reply.raw).code, c.code);
    }
    // A value the stack cannot encode is the caller's fault: an exception.
    SnmpValue bad;
    bad.type = 0x99;
    // Unlike the failures above, an unencodable value throws from SendAsync itself. nullptr is
    // passed as the handler because it must never run.
    EXPECT_THROW(stack.SendAsync(Community(1), PduKind::Set, {{kSysLocation, bad}}, nullptr), NxException);
}

TEST_F(SessionSnmpdTest, RequestsToOneTargetShareASession) {
    SnmpStack& stack = *SnmpStack::Instance();
    // The first get makes sure this target's session exists before counting, so the count is taken
    // in steady state.
    stack.SendSync(Community(1), PduKind::Get, {{kSysDescr, {}}});
    const int before = stack.SessionCount();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(stack.SendSync(Community(1), PduKind::Get, {{kSysDescr, {}}}).raw, 0);
        // The write community travels in the PDU: same session.
        EXPECT_EQ(
            stack.SendSync(Community(1), PduKind::Set, {{kSysLocation, SnmpValue::MakeOctets("s")}}).raw, 0);
    }
    // Ten more requests with both communities must not have opened another session.
    EXPECT_EQ(stack.SessionCount(), before);
}

TEST_F(SessionSnmpdTest, LocalEngineAndBootCounter) {
    SnmpStack& stack = *SnmpStack::Instance();
    // The engine ID is the 21-byte application string, and the boot counter file holds its hex
    // form, a space, the count and a newline.
    EXPECT_EQ(stack.LocalEngineId(), QByteArray("NxSNMP_PP_Application"));
    EXPECT_EQ(stack.LocalEngineId().size(), 21);
    QFile f(BootCounterPath(BootDir().path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("NxSNMP_PP_Application").toHex() + " 1\n");
    // A count of 1 holds only if the boot directory had no counter file when the global session
    // was created.
    EXPECT_EQ(stack.LocalEngineBoots(), 1u);
    // Built-in defaults after creation.
    EXPECT_EQ(SessionDefaults().device.address, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(SessionDefaults().timeout, 100);
}

TEST_F(SessionSnmpdTest, RestartedAgentIsDiscoveredAgain) {
    // snmpd comes back with a new engine ID; the stack drops its reports for
    // the old one, so one request times out, and the next one works.
    SnmpStack& stack = *SnmpStack::Instance();
    const NxTarget target = User(kUsers[0]);
    ASSERT_EQ(stack.SendSync(target, PduKind::Get, {{kSysDescr, {}}}).raw, 0);
    // After the restart the agent has a new engine ID, while the stack still holds the old one for
    // this user.
    ASSERT_TRUE(agent->Restart(false)) << agent->Error().toStdString();
    const int first = stack.SendSync(target, PduKind::Get, {{kSysDescr, {}}}).raw;
    // Either success or -5 is accepted for the first request after the restart; the second must
    // succeed outright.
    EXPECT_TRUE(first == 0 || first == -5) << first;
    EXPECT_EQ(stack.SendSync(target, PduKind::Get, {{kSysDescr, {}}}).raw, 0);
    // Community targets are not affected.
    EXPECT_EQ(stack.SendSync(Community(1), PduKind::Get, {{kSysDescr, {}}}).raw, 0);
}

// Not a check of speed: prints how long a long chain of round trips takes.
TEST_F(SessionSnmpdTest, ManyGetNextRoundTrips) {
    SnmpStack& stack = *SnmpStack::Instance();
    const NxTarget target = Community(1);
    constexpr int kCount = 2000;
    int done = 0;
    int errors = 0;
    Oid next{1, 3, 6, 1, 2, 1};
    std::function<void(const StackReply&)> onReply;
    // Each reply sends the next get-next from the OID just returned, so exactly one request is in
    // flight at a time. At endOfMibView the walk starts over at the mib-2 prefix, so the 2000
    // replies are reached whatever the agent's MIB size.
    onReply = [&](const StackReply& r) {
        ++done;
        // An error ends the chain, and the wait condition stops on errors > 0 instead of running
        // to the 120 s limit.
        if (r.raw != 0 || r.varbinds.empty()) {
            ++errors;
            return;
        }
        const VarBind& vb = r.varbinds[0];
        // onReply is a std::function captured by reference so the lambda can pass itself to
        // SendAsync for the next step.
        next = vb.value.type == Asn::EndOfMibView ? Oid{1, 3, 6, 1, 2, 1} : vb.oid;
        if (done < kCount)
            stack.SendAsync(target, PduKind::GetNext, {{next, {}}}, onReply);
    };
    QElapsedTimer timer;
    timer.start();
    stack.SendAsync(target, PduKind::GetNext, {{next, {}}}, onReply);
    ASSERT_TRUE(WaitUntil([&] { return done >= kCount || errors > 0; }, 120000));
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(done, kCount);
    std::printf("[ figures  ] %d get-next round trips to snmpd: %lld ms\n", kCount, timer.elapsed());
}

TEST(BuildTargetTest, InvalidAddressesThrow) {
    for (const char* address :
         {"10.1.1.300", "agent.invalid", "", "1.2.3", "10.1.1.1.1", "a b", "-", "1::2::3", "fe80::zz", "[::1",
          "::1%", "::1%no-such-if0", "fe80::1%eth0/x", "[::1]%lo"}) {
        NxSNMPDevice device{QString::fromLatin1(address), 161};
        try {
            BuildTarget(device, {}, {}, 100, 1);
            // Reached only when BuildTarget returned. Every rejection must carry code -509 with
            // the same text.
            ADD_FAILURE() << "accepted " << address;
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -509) << address;
            EXPECT_EQ(e.text(), QStringLiteral("Invalid IP Address or DNS name!"));
        }
    }
}

TEST(BuildTargetTest, VersionChoosesTheTargetKind) {
    NxSNMPDevice device{"127.0.0.1", 16161};
    NxSNMPScope scope{"ctxengine", "ctx"};
    NxSNMPSecurity security;
    security.readCommunity = "r";
    security.writeCommunity = "w";
    security.securityName = "u";
    // Every version other than 3, including the out-of-range 7, builds a community target that
    // keeps both communities, the time-out, the retries, the port and the context name.
    for (int version : {0, 1, 2, 7}) {
        security.version = uint8_t(version);
        const NxTarget t = BuildTarget(device, scope, security, 250, 3);
        EXPECT_FALSE(t.userBased) << version;
        EXPECT_EQ(t.version, version);
        EXPECT_EQ(t.readCommunity, QStringLiteral("r"));
        EXPECT_EQ(t.writeCommunity, QStringLiteral("w"));
        EXPECT_EQ(t.timeout, 250);
        EXPECT_EQ(t.retries, 3);
        EXPECT_EQ(t.port, 16161);
        EXPECT_EQ(t.contextName, QStringLiteral("ctx"));
    }
    security.version = 3;
    // Version 3 gives a user target carrying the security name and context engine ID, with the
    // communities left empty.
    const NxTarget v3 = BuildTarget(device, scope, security, 100, 1);
    EXPECT_TRUE(v3.userBased);
    EXPECT_EQ(v3.securityName, QStringLiteral("u"));
    EXPECT_TRUE(v3.readCommunity.isEmpty());
    EXPECT_EQ(v3.contextEngineId, QStringLiteral("ctxengine"));
}

// IPv6 with or without brackets and with a zone (an interface name this
// machine has, or a number) becomes the canonical address the stack is given.
TEST(BuildTargetTest, Ipv6AddressesWithBracketsAndZones) {
    struct Case {
        const char* given;
        const char* address;
        bool ipv6;
    } cases[] = {
        {"::1", "::1", true},
        {"[::1]", "::1", true},
        {"0:0:0:0:0:0:0:1", "::1", true},
        {"::1%lo", "::1%lo", true},
        {"[fe80::0001%1]", "fe80::1%1", true},
        {"FE80::A%lo", "fe80::a%lo", true},
        {"127.0.0.1", "127.0.0.1", false},
    };
    for (const Case& c : cases) {
        // The canonical form strips brackets, drops leading zeros and the longest zero run, and
        // lower-cases hex digits, while keeping the zone. For example, "[fe80::0001%1]" becomes
        // "fe80::1%1".
        const NxTarget t = BuildTarget({QString::fromLatin1(c.given), 161}, {}, {}, 100, 1);
        EXPECT_EQ(t.address, QString::fromLatin1(c.address)) << c.given;
        EXPECT_EQ(t.ipv6, c.ipv6) << c.given;
    }
}

// A name resolves to IPv6 when that is all it has.
TEST(BuildTargetTest, NamesResolveToIpv6Too) {
    // Clearing the name cache before and after keeps an earlier answer from being used here, and
    // this answer from leaking into later tests. The look-up is restored right after BuildTarget.
    ForgetResolvedNames();
    ReplaceNameLookUp([](const QString& name) -> std::optional<QString> {
        return name == "v6only.example" ? std::optional<QString>("::1") : std::nullopt;
    });
    const NxTarget t = BuildTarget({"v6only.example", 161}, {}, {}, 100, 1);
    ReplaceNameLookUp({});
    ForgetResolvedNames();
    EXPECT_EQ(t.address, "::1");
    EXPECT_TRUE(t.ipv6);
}

} // namespace
