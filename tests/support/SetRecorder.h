#pragma once
#include "snmp/SnmpStack.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QUdpSocket>
#include <cstdint>
#include <vector>

// A UDP relay between the program and an agent on loopback: passes datagrams
// unchanged both ways and keeps the set requests it saw, decoded, so a test
// checks what a screen sent. It can also hold the agent's answers back, to
// keep a walk in progress as long as a test wants.
//
//   SetRecorder relay(sim.port());
//   SessionDefaults().device = NxSNMPDevice{"127.0.0.1", relay.port()};
//   ... press "Add" ...
//   EXPECT_EQ(relay.Oids(0), QStringList({...}));
class SetRecorder : public QObject {
public:
    explicit SetRecorder(uint16_t agentPort);

    // The port the program sends to.
    uint16_t port() const { return m_front.localPort(); }
    // Passes on this many more answers, then keeps the rest until Release.
    int HoldAfter = -1;
    void Release();
    // The OIDs of set k's varbinds, dotted.
    QStringList Oids(size_t k) const;

    std::vector<std::vector<VarBind>> Sets;

private:
    uint16_t m_agentPort;
    QUdpSocket m_front, m_back;
    QHostAddress m_client;
    quint16 m_clientPort = 0;
    std::vector<QByteArray> m_held;
};
