// The request engine against an agent that never answers: asynchronous sends
// return at once and the UI thread is never held while the time-out runs.
#include "snmp/Messages.h"
#include "snmp/Request.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "tests/support/BlockMeter.h"
#include "tests/support/FakeAgent.h"
#include "tests/support/FreePort.h"
#include "tests/support/ParamName.h"
#include "tests/support/Wait.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Far above a send that only queues a datagram, far below the 2 s time-out
// that a send waiting on the network would take.
constexpr qint64 kBlockedMs = 250;

constexpr VarDescriptor kSysGroup[] = {
    {"1.3.6.1.2.1.1.1", "sysDescr", SynDisplayString, AccReadOnly},
    {"1.3.6.1.2.1.1.5", "sysName", SynDisplayString, AccReadWrite},
    {},
};

struct VersionCase {
    const char* label;
    uint8_t version;
    int level;
    int auth;
    int priv;
};

class SilentAgentTest : public ::testing::TestWithParam<VersionCase> {
protected:
    void SetUp() override {
        if (!SnmpStack::Instance())
            CreateGlobalSession(BootDir().path());
        ResetMessageTables();
    }

    // A request to a loopback port where nothing listens, 2 s time-out.
    std::unique_ptr<NxSNMPRequest> Request(uint16_t port) {
        const VersionCase& c = GetParam();
        auto r = std::make_unique<NxSNMPRequest>();
        r->Device.address = QStringLiteral("127.0.0.1");
        r->Device.port = port;
        r->Security.version = c.version;
        r->Security.securityLevel = c.level;
        r->Security.securityName = QStringLiteral("silentuser");
        r->Security.authProtocol = c.auth;
        r->Security.authPassPhrase = QStringLiteral("silentauthpass");
        r->Security.privProtocol = c.priv;
        r->Security.privPassPhrase = QStringLiteral("silentprivpass");
        r->TimeOut = 200;
        r->Retries = 0;
        r->VarList = NxSNMPVarList(kSysGroup, SVT_SV, 0);
        r->ErrorHandler = [this](const NxSNMPError& e) { reported.push_back(e); };
        return r;
    }

    std::vector<NxSNMPError> reported;
};

TEST_P(SilentAgentTest, AsynchronousSendsNeverHoldTheUiThread) {
    const uint16_t port = FreeUdpPort();
    ASSERT_NE(port, 0);
    struct Sent {
        std::unique_ptr<NxSNMPRequest> request;
        std::vector<NxSNMPError> results;
    };
    std::vector<std::unique_ptr<Sent>> sent;
    qint64 slowestCall = 0;
    auto send = [&] {
        auto s = std::make_unique<Sent>();
        s->request = Request(port);
        Sent* raw = s.get();
        QElapsedTimer call;
        call.start();
        const bool ok = s->request->GetAsync([raw](NxSNMPRequest2Controls*, const NxSNMPError& e,
                                                   NxSNMPVarList&) { raw->results.push_back(e); },
                                             nullptr, true);
        slowestCall = std::max(slowestCall, call.elapsed());
        EXPECT_TRUE(ok);
        sent.push_back(std::move(s));
    };
    auto allAnswered = [&] {
        for (const auto& s : sent)
            if (s->results.empty())
                return false;
        return true;
    };

    BlockMeter meter;
    // Two sends at once (for v3 the second waits behind the engine
    // discovery), one while the first is still waiting, and one after all
    // of them failed (for v3 a new discovery).
    send();
    send();
    QTest::qWait(300);
    send();
    ASSERT_TRUE(WaitUntil(allAnswered, 15000));
    send();
    ASSERT_TRUE(WaitUntil(allAnswered, 15000));
    const qint64 gap = meter.LargestGap();

    EXPECT_LT(slowestCall, kBlockedMs) << "a send waited on the network";
    EXPECT_LT(gap, kBlockedMs) << "the UI thread was held";
    for (const auto& s : sent) {
        ASSERT_EQ(s->results.size(), 1u);
        EXPECT_EQ(s->results[0].code, -405);
        EXPECT_EQ(s->results[0].text, "(SNMPClass) SNMP request timed out!");
        EXPECT_TRUE(s->results[0].endOfWalk);
        EXPECT_EQ(s->request->Outstanding, 0);
    }
    EXPECT_TRUE(reported.empty());
    std::printf("[ figures  ] %s: slowest send call %lld ms, largest UI gap %lld ms\n", GetParam().label,
                slowestCall, gap);
}

INSTANTIATE_TEST_SUITE_P(Versions, SilentAgentTest,
                         ::testing::Values(VersionCase{"v2c", 1, 1, 1, 1},
                                           VersionCase{"v3_noAuthNoPriv", 3, 1, 1, 1},
                                           VersionCase{"v3_authPriv", 3, 3, 3, 4}),
                         [](const auto& info) { return ParamName({info.param.label}); });

// A name server that never answers: the look-up runs beside the UI thread,
// its failure reaches the handler, and it is remembered, so the next sends
// are refused at once instead of waiting again.
std::atomic<int> g_lookUps{0};

TEST(UnansweredNameServerTest, SendsDoNotWaitAndTheFailureIsRemembered) {
    if (!SnmpStack::Instance())
        CreateGlobalSession(BootDir().path());
    ResetMessageTables();
    ForgetResolvedNames();
    g_lookUps = 0;
    ReplaceNameLookUp([](const QString&) -> std::optional<QString> {
        ++g_lookUps;
        std::this_thread::sleep_for(std::chrono::seconds(6));
        return std::nullopt;
    });
    NxSNMPRequest r;
    r.Device.address = QStringLiteral("silent-switch.test");
    r.Device.port = FreeUdpPort();
    r.Security.version = 1;
    r.VarList = NxSNMPVarList(kSysGroup, SVT_SV, 0);
    std::vector<NxSNMPError> results;
    auto handler = [&](NxSNMPRequest2Controls*, const NxSNMPError& e, NxSNMPVarList&) {
        results.push_back(e);
    };

    BlockMeter meter;
    QElapsedTimer call;
    call.start();
    ASSERT_TRUE(r.GetAsync(handler, nullptr, true));
    EXPECT_LT(call.elapsed(), kBlockedMs);
    EXPECT_EQ(r.Outstanding, 1) << "the look-up counts as outstanding";
    ASSERT_TRUE(WaitUntil([&] { return !results.empty(); }, 15000));
    EXPECT_LT(meter.LargestGap(), kBlockedMs) << "the UI thread waited for the name server";
    const QString text =
        "Invalid IP Address or DNS name! (The name silent-switch.test did not resolve; it is "
        "looked up again after 30 seconds.)";
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].code, -509);
    EXPECT_EQ(results[0].text, text);
    EXPECT_TRUE(results[0].endOfWalk);
    EXPECT_EQ(r.Outstanding, 0);

    // Remembered: refused at once, without asking again.
    for (int mode = 0; mode < 2; ++mode) {
        call.restart();
        try {
            mode == 0 ? (void)r.GetAsync(handler, nullptr, true) : (void)r.GetSync(true);
            ADD_FAILURE() << "sent to a name that did not resolve, mode " << mode;
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -509);
            EXPECT_EQ(e.text(), text);
        }
        EXPECT_LT(call.elapsed(), kBlockedMs);
    }
    EXPECT_EQ(g_lookUps, 1);

    // A name that resolves (after a while) is sent to once it did.
    FakeAgent agent([](const FakeRequest& q) {
        FakeAnswer a;
        for (const VarBind& vb : q.varbinds)
            a.varbinds.push_back({vb.oid, SnmpValue::MakeOctets("by name")});
        return a;
    });
    ASSERT_TRUE(agent.Ok());
    ReplaceNameLookUp([](const QString& name) -> std::optional<QString> {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return name == "agent.test" ? std::optional<QString>("127.0.0.1") : std::nullopt;
    });
    r.Device.address = QStringLiteral("agent.test");
    r.Device.port = agent.port();
    results.clear();
    call.restart();
    ASSERT_TRUE(r.GetAsync(handler, nullptr, true));
    EXPECT_LT(call.elapsed(), kBlockedMs);
    ASSERT_TRUE(WaitUntil([&] { return !results.empty(); }, 15000));
    EXPECT_EQ(results[0].code, 0) << results[0].text.toStdString();
    EXPECT_EQ(r.VarList.Item(0).Value, "by name");

    ReplaceNameLookUp({});
    ForgetResolvedNames();
}

// Closing the program while a synchronous read waits on a silent agent: the
// wait ends when the application is asked to quit, not at the time-out.
TEST(QuitDuringSynchronousWaitTest, WaitEndsWhenTheApplicationQuits) {
    if (!SnmpStack::Instance())
        CreateGlobalSession(BootDir().path());
    ResetMessageTables();
    NxSNMPRequest r;
    r.Device.port = FreeUdpPort();
    r.Security.version = 1;
    r.TimeOut = 1000; // 10 s
    r.Retries = 0;
    r.VarList = NxSNMPVarList(kSysGroup, SVT_SV, 0);
    std::vector<NxSNMPError> reported;
    r.ErrorHandler = [&](const NxSNMPError& e) { reported.push_back(e); };

    bool ran = false;
    bool ok = true;
    qint64 waited = 0;
    QTimer::singleShot(0, [&] {
        QElapsedTimer t;
        t.start();
        ok = r.GetSync(true).ok;
        waited = t.elapsed();
        ran = true;
    });
    QTimer::singleShot(300, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();

    ASSERT_TRUE(ran);
    EXPECT_FALSE(ok);
    EXPECT_LT(waited, 5000) << "the wait ran on after the quit";
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].code, -408);
    EXPECT_EQ(SnmpStack::Instance()->Outstanding(), 0);
    // Event loops run again afterwards.
    EXPECT_TRUE(QTest::qWaitFor([] { return true; }, 100));
    bool later = false;
    QTimer::singleShot(10, [&] { later = true; });
    EXPECT_TRUE(WaitUntil([&] { return later; }, 2000));
}

} // namespace
