/*
 * Relays UDP through two loopback sockets: the front socket takes the program's requests, records
 * the decoded set requests and forwards each datagram through the back socket to the agent.
 * Answers arriving on the back socket go to the last client address seen, or are held while
 * HoldAfter is zero until Release sends them.
 */
#include "tests/support/SetRecorder.h"

#include "snmp/Oid.h"
#include "tests/support/FakeAgent.h"

namespace {
constexpr int kSetRequest = 0xA3;
}

SetRecorder::SetRecorder(uint16_t agentPort) : m_agentPort(agentPort) {
    m_front.bind(QHostAddress::LocalHost, 0);
    m_back.bind(QHostAddress::LocalHost, 0);
    connect(&m_front, &QUdpSocket::readyRead, this, [this] {
        while (m_front.hasPendingDatagrams()) {
            QByteArray d(int(m_front.pendingDatagramSize()), '\0');
            // The sender is remembered so answers go back to it; with several clients, only the
            // latest gets them.
            m_front.readDatagram(d.data(), d.size(), &m_client, &m_clientPort);
            FakeRequest r;
            // A datagram that does not decode is still forwarded; only its recording is skipped.
            if (FakeAgent::Decode(d, r) && r.command == kSetRequest)
                Sets.push_back(r.varbinds);
            m_back.writeDatagram(d, QHostAddress::LocalHost, m_agentPort);
        }
    });
    connect(&m_back, &QUdpSocket::readyRead, this, [this] {
        while (m_back.hasPendingDatagrams()) {
            QByteArray d(int(m_back.pendingDatagramSize()), '\0');
            m_back.readDatagram(d.data(), d.size());
            // HoldAfter counts down: at 2, two answers pass and every later one is held; -1 holds
            // none.
            if (HoldAfter == 0) {
                m_held.push_back(d);
                continue;
            }
            if (HoldAfter > 0)
                --HoldAfter;
            m_front.writeDatagram(d, m_client, m_clientPort);
        }
    });
}

void SetRecorder::Release() {
    // Set to -1 first so answers arriving after the flush pass straight through.
    HoldAfter = -1;
    for (const QByteArray& d : m_held)
        m_front.writeDatagram(d, m_client, m_clientPort);
    m_held.clear();
}

QStringList SetRecorder::Oids(size_t k) const {
    QStringList out;
    for (const VarBind& vb : Sets.at(k))
        out << OidToText(vb.oid);
    return out;
}
