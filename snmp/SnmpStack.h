#pragma once
#include "snmp/Oid.h"
#include "snmp/Syntax.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The program's only door to the SNMP stack (net-snmp). Nothing of the stack's
// own types shows here: values (SnmpValue, snmp/Syntax.h), varbinds, targets
// and replies are ours.

struct VarBind {
    Oid oid;
    SnmpValue value;
};

// GetBulk is for the MIB viewer only (v2c/v3); the engine itself never uses it.
enum class PduKind { Get, GetNext, Set, GetBulk };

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
    // The request already sent for what comes after this answer (the send's
    // FollowUp), 0 for none: SnmpStack::Claim it, or Cancel it.
    int followUpId = 0;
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

    friend bool operator==(const NxTarget&, const NxTarget&) = default;
};

using ReplyHandler = std::function<void(const StackReply&)>;
// Asked as soon as an answer without error arrives, before its handler runs:
// the varbinds of the same kind of request to send at once (a walk's next
// get-next), so that the agent works on it while the handler runs; nullopt
// for none. It must not change anything: its request goes out whether or
// not the handler then wants it.
using FollowUp = std::function<std::optional<std::vector<VarBind>>(const StackReply&)>;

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
    // never inside this call, also when the send fails at once. Nothing here
    // waits on the network: a v3 send to an agent whose engine ID is not
    // known yet waits (in the background) for a discovery request, goes out
    // when the ID is known and ends with the discovery's result (time-out)
    // when it is not learned. Throws NxException -511 for a value the stack
    // cannot encode.
    // With a `followUp` (gets only), an answer's follow-up request is sent
    // before its handler runs; the reply names it (StackReply::followUpId).
    int SendAsync(const NxTarget& target, PduKind kind, const std::vector<VarBind>& varbinds,
                  ReplyHandler handler, FollowUp followUp = {});
    // Takes a follow-up request over as if it were sent now with these
    // arguments: true, and its answer goes to `handler` (one that came
    // already, on the next turn of the event loop). False, and the follow-up
    // is cancelled, when it is not for this target, kind and varbinds, or
    // already timed out (a send now may still be answered); the caller
    // sends instead (`handler` and `followUp` are then left as they were).
    bool Claim(int requestId, const NxTarget& target, PduKind kind, const std::vector<VarBind>& varbinds,
               ReplyHandler&& handler, FollowUp&& followUp);
    // A get-bulk of `varbinds` (no non-repeaters) with `maxRepetitions`; as
    // SendAsync otherwise. A version-1 target ends with an invalid PDU.
    int SendBulkAsync(const NxTarget& target, const std::vector<VarBind>& varbinds, int maxRepetitions,
                      ReplyHandler handler);
    // The handler of `requestId` will not be called (0: nothing).
    void Cancel(int requestId);
    // Send and wait, keeping the events flowing but no user input; returns
    // within time-out x (retries + 1) (twice that for a v3 agent whose engine
    // is discovered first), or at once when the application is quitting.
    StackReply SendSync(const NxTarget& target, PduKind kind, const std::vector<VarBind>& varbinds);

    // Requests whose handler has not run yet, follow-ups nobody claimed yet
    // among them (engine discoveries not counted).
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
    int sendAsync(const NxTarget& target, PduKind kind, const std::vector<VarBind>& varbinds, int repetitions,
                  ReplyHandler handler, FollowUp followUp = {});
    std::unique_ptr<Impl> d;
};
