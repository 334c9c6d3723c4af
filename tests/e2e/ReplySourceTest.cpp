// Every reply names the agent that sent it (address and port), also when
// replies from several agents on different loopback addresses alternate:
// the stack keeps the text of the last source address and must not hand it
// to a reply from another one.
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "tests/support/FakeAgent.h"
#include "tests/support/Wait.h"

#include <QHostAddress>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const Oid kSysName{1, 3, 6, 1, 2, 1, 1, 5, 0};

FakeAnswer NameAnswer(const FakeRequest& r) {
    FakeAnswer a;
    a.varbinds = {{r.varbinds.at(0).oid, SnmpValue::MakeOctets("agent")}};
    return a;
}

} // namespace

TEST(ReplySourceTest, RepliesFromAlternatingAgentsNameTheirOwnSource) {
    if (!SnmpStack::Instance())
        CreateGlobalSession(BootDir().path());
    struct Agent {
        QString address; // as the request names it and the reply must say it
        std::unique_ptr<FakeAgent> fake;
    };
    std::vector<Agent> agents;
    for (const char* address : {"127.0.0.1", "127.0.0.2", "::1"}) {
        auto fake = std::make_unique<FakeAgent>(NameAnswer, QHostAddress(QString::fromLatin1(address)));
        if (!fake->Ok()) {
            ASSERT_STRNE(address, "127.0.0.1") << "no agent on 127.0.0.1";
            continue; // no second IPv4 loopback address or no IPv6 here
        }
        agents.push_back({QString::fromLatin1(address), std::move(fake)});
    }
    ASSERT_GE(agents.size(), 2u) << "needs agents on two loopback addresses";

    // 0, 1, 0, 2, 1, 2, 0: each agent right after each other one.
    for (size_t k : {0, 1, 0, 2, 1, 2, 0}) {
        if (k >= agents.size())
            continue;
        const Agent& agent = agents[k];
        NxSNMPDevice device{agent.address, agent.fake->port()};
        NxSNMPSecurity security;
        security.version = 1;
        security.readCommunity = QStringLiteral("fennel");
        const NxTarget target = BuildTarget(device, NxSNMPScope{}, security, 50, 0);
        const StackReply reply = SnmpStack::Instance()->SendSync(target, PduKind::Get, {{kSysName, {}}});
        ASSERT_EQ(reply.raw, 0) << agent.address.toStdString() << ": "
                                << NormaliseResult(reply.raw).text.toStdString();
        EXPECT_EQ(reply.agentAddress.toStdString(), agent.address.toStdString());
        EXPECT_EQ(reply.agentPort, agent.fake->port()) << agent.address.toStdString();
    }
}
