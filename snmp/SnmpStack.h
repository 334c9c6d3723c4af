#pragma once
#include "snmp/Oid.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The program's only door to the SNMP stack (net-snmp). Nothing of the stack's
// own types shows here: values, varbinds, targets and replies are ours.

// ASN.1 tags of the values a varbind can carry.
namespace Asn {
constexpr uint8_t Integer = 0x02;
constexpr uint8_t OctetString = 0x04;
constexpr uint8_t Null = 0x05;
constexpr uint8_t ObjectId = 0x06;
constexpr uint8_t IpAddress = 0x40;
constexpr uint8_t Counter32 = 0x41;
constexpr uint8_t Gauge32 = 0x42;
constexpr uint8_t TimeTicks = 0x43;
constexpr uint8_t Opaque = 0x44;
constexpr uint8_t Counter64 = 0x46;
constexpr uint8_t UInteger32 = 0x47;
constexpr uint8_t NoSuchObject = 0x80;
constexpr uint8_t NoSuchInstance = 0x81;
constexpr uint8_t EndOfMibView = 0x82;
} // namespace Asn

// One value. Which member holds it depends on the tag: `integer` for
// Integer; `unsignedValue` for Counter32, Gauge32, TimeTicks, UInteger32 and
// Counter64; `octets` for OctetString, Opaque and IpAddress (4 octets);
// `oid` for ObjectId. Null and the three exceptions carry nothing.
struct SnmpValue {
    uint8_t type = Asn::Null;
    int64_t integer = 0;
    uint64_t unsignedValue = 0;
    QByteArray octets;
    Oid oid;

    static SnmpValue MakeNull() { return {}; }
    static SnmpValue MakeInteger(int32_t v);
    static SnmpValue MakeUnsigned(uint8_t type, uint64_t v);
    static SnmpValue MakeOctets(const QByteArray& v, uint8_t type = Asn::OctetString);
    static SnmpValue MakeOid(const Oid& v);
    static SnmpValue MakeIpAddress(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    bool IsException() const { return type >= Asn::NoSuchObject && type <= Asn::EndOfMibView; }
};

struct VarBind {
    Oid oid;
    SnmpValue value;
};

enum class PduKind { Get, GetNext, Set };

// The stack's answer to one PDU. `raw` uses the program's raw numbering
// (snmp/StackResults.h): 0 ok, 1..18 the agent's error status, -5 time-out,
// 1401..1414 user-based security, -1402..-1418 v3 message processing. Give it
// to NormaliseResult for the code and text.
struct StackReply {
    int raw = 0;
    int errorIndex = 0;
    std::vector<VarBind> varbinds;
    QString agentAddress; // the reply's source address, else the target's
    int agentPort = 0;
};

// Where and how to send: what BuildTarget (snmp/Session.h) makes of a
// request's device, scope, security, time-out and retries.
struct NxTarget {
    bool userBased = false; // version 3: user-based security; else communities
    QString address;        // numeric address, resolved
    bool ipv6 = false;
    uint16_t port = 161;
    int version = 0; // as configured: 0 v1, 1 v2c, 3 v3, others sent as v2c
    int retries = 1;
    int timeout = 100; // hundredths of a second
    QString readCommunity;
    QString writeCommunity;
    int securityModel = 3;
    int securityLevel = 1; // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    QString securityName;
    QString authPassPhrase;
    QString privPassPhrase;
    int authProtocol = 1; // 1 none, 2 MD5, 3 SHA, 4..7 SHA-224/256/384/512
    int privProtocol = 1; // 1 none, 2 DES, 4 AES-128, 5 AES-192, 6 AES-256
    QString contextName;
    QString contextEngineId; // "" = the agent's own
};

using ReplyHandler = std::function<void(const StackReply&)>;

// The global session: one stack session per distinct target (address, port,
// version, time-out, retries, v3 credentials), each on its own free local UDP
// port; all requests to the same target share one. Lives from
// CreateGlobalSession to the end of the program; UI thread only.
class SnmpStack {
public:
    // Null until CreateGlobalSession succeeded.
    static SnmpStack* Instance();

    // Sends and returns at once with a request id (> 0). The handler runs later
    // on the UI thread, between events, exactly once (unless cancelled) —
    // never inside this call, also when the send fails at once. A first v3
    // send to an agent discovers its engine ID first; that waits at most
    // time-out x (retries + 1). Throws NxException -511 for a value the stack
    // cannot encode.
    int SendAsync(const NxTarget& target, PduKind kind, const std::vector<VarBind>& varbinds,
                  ReplyHandler handler);
    // The handler of `requestId` will not be called.
    void Cancel(int requestId);
    // Send and wait, keeping the events flowing but no user input; returns
    // within time-out x (retries + 1) (plus the discovery above).
    StackReply SendSync(const NxTarget& target, PduKind kind, const std::vector<VarBind>& varbinds);

    // Requests whose handler has not run yet.
    int Outstanding() const;
    // Open stack sessions (one per distinct target).
    int SessionCount() const;

    // Event pump entry points (snmp/EventProcessor): read what arrived, run
    // retransmissions and time-outs, hand replies to their handlers. Returns
    // the milliseconds until the next time-out is due, -1 for none.
    int ProcessPending();
    int ReadSocket(qintptr socket);

    // Initialise the stack quietly (no MIBs, no configuration or persistent
    // files of its own, its log into lcSnmp) and create the global session.
    // Throws NxException -506. A second call returns the same object.
    static SnmpStack& Create();
    // Close every stack session; requests still waiting get -8 (closing).
    // Runs by itself when the application object goes away.
    static void Shutdown();

    // The local SNMPv3 engine: ID and boots for message processing.
    void SetLocalEngine(const QByteArray& engineId, uint32_t boots);
    QByteArray LocalEngineId() const;
    uint32_t LocalEngineBoots() const;

    SnmpStack(const SnmpStack&) = delete;
    SnmpStack& operator=(const SnmpStack&) = delete;
    ~SnmpStack();

    struct Impl;

private:
    SnmpStack();
    std::unique_ptr<Impl> d;
};
