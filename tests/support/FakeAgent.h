#pragma once
#include "snmp/SnmpStack.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>
#include <cstdint>
#include <functional>
#include <vector>

// A small scripted SNMP v1/v2c agent on loopback (127.0.0.1 unless told) for tests of how the
// program copes with agents that misbehave: requests are decoded and answers
// encoded by a BER coder of its own (independent of the program's stack, so
// that the stack's decoding faults show), and a script decides what each
// answer holds — or sends bytes that are no SNMP message at all.
//
//   FakeAgent agent([](const FakeRequest& r) {
//       FakeAnswer a;
//       a.varbinds = {{r.varbinds[0].oid, SnmpValue::MakeInteger(1)}};
//       return a;
//   });
//   request.Device.port = agent.port();
class FakeRequest {
public:
    long version = 0; // 0 v1, 1 v2c
    QByteArray community;
    int command = 0; // 0xA0 get, 0xA1 get-next, 0xA3 set
    long requestId = 0;
    std::vector<VarBind> varbinds;
};

struct FakeAnswer {
    enum Kind {
        Reply,  // a response PDU built from the fields below
        Raw,    // `raw` sent as it is
        Silent, // no answer
    };
    Kind kind = Reply;
    long errorStatus = 0;
    long errorIndex = 0;
    std::vector<VarBind> varbinds;
    // Value types SnmpValue does not express (e.g. a tag of its own):
    // varbind k gets type rawTypes[k] when it is non-zero, with the varbind's
    // octets as content.
    std::vector<uint8_t> rawTypes;
    long requestIdDelta = 0; // answer a request id other than the one asked
    int truncateTo = -1;     // cut the encoded message to this many octets
    QByteArray raw;
};

using FakeScript = std::function<FakeAnswer(const FakeRequest&)>;

class FakeAgent : public QObject {
    Q_OBJECT
public:
    explicit FakeAgent(FakeScript script, QObject* parent = nullptr);
    // On another loopback address (127.0.0.2, ::1).
    FakeAgent(FakeScript script, const QHostAddress& loopback, QObject* parent = nullptr);
    ~FakeAgent() override;

    bool Ok() const { return m_ok; }
    uint16_t port() const { return m_port; }
    // Requests decoded so far, and datagrams that did not decode.
    int Requests() const { return m_requests; }
    int Undecodable() const { return m_undecodable; }
    // Stop answering after this many requests (a bound for runaway tests).
    void SetAnswerLimit(int limit) { m_limit = limit; }
    void SetScript(FakeScript script) { m_script = std::move(script); }

    // The encoded response for a request (exposed for tests of the agent).
    static QByteArray Encode(const FakeRequest& request, const FakeAnswer& answer);
    static bool Decode(const QByteArray& datagram, FakeRequest& request);

private:
    void onReadyRead();

    FakeScript m_script;
    QUdpSocket m_socket;
    uint16_t m_port = 0;
    bool m_ok = false;
    int m_requests = 0;
    int m_undecodable = 0;
    int m_limit = 1000000;
};
