#pragma once
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "snmp/VarList.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

class NxSNMPRequest2Controls;
class QEventLoop;

// Turns one variable list into SNMP exchanges with the agent: a get of a
// scalar group or of one instance, a table walk one row per get-next, and a
// set of chosen items; synchronously or asynchronously. Only get, get-next
// and set are used, and a list always travels in one PDU.
//
// Asynchronous walk (one request outstanding at a time):
//   request.GetAsync(onRow, binding, true);
//   void onRow(NxSNMPRequest2Controls* b, const NxSNMPError& e, NxSNMPVarList& list) {
//       if (e.code != 0 || e.endOfWalk) return;          // error or walk over
//       ... show the row held by `list` ...
//       request.GetAsync(onRow, b, false);             // no-op once Active is cleared
//   }
// Synchronous walk:
//   for (auto r = request.GetSync(true); r.ok; r = request.GetSync(false)) {
//       if (r.row) ... show the row ...
//       if (!r.more) break;
//   }
class NxSNMPRequest {
public:
    // Called with the binding given to GetAsync/SetAsync, the result (code 0
    // "Ok!" for a row or a finished walk; endOfWalk says whether more follows)
    // and the request's list, which holds the row.
    using Handler =
        std::function<void(NxSNMPRequest2Controls* binding, const NxSNMPError& error, NxSNMPVarList& list)>;
    // Receives the errors the engine itself detects (see GetSync).
    using ErrorHandlerFn = std::function<void(const NxSNMPError& error)>;

    struct GetResult {
        bool more = false; // a table walk continues with GetSync(false)
        bool ok = false;   // false after an error (or when not Active)
        bool row = false;  // the list now holds a row (or the scalar group)
    };
    struct SetResult {
        bool ok = false;
        NxSNMPError error; // code 0 "Ok!" on success
    };

    // A walk ends with LibraryMessages entry 30 (-530) after this many rows:
    // far above any table of the switch (its forwarding table holds 16k
    // entries), and it bounds what an agent whose get-next never ends costs.
    static constexpr int kMaxWalkRows = 100000;

    // Copies SessionDefaults (device, scope, security, time-out).
    NxSNMPRequest();
    // Clears Active, lets replies still on their way arrive (at most 6000 ms)
    // without handing them to their handlers (the binding that owns us is
    // going away), then cancels whatever is left.
    virtual ~NxSNMPRequest();
    NxSNMPRequest(const NxSNMPRequest&) = delete;
    NxSNMPRequest& operator=(const NxSNMPRequest&) = delete;

    ErrorHandlerFn ErrorHandler;
    int32_t TimeOut = 100; // hundredths of a second
    int32_t Retries = 1;
    NxSNMPDevice Device;
    NxSNMPScope Scope;
    NxSNMPSecurity Security;
    NxSNMPVarList VarList;
    QString FilterExpression; // "" = every row passes
    bool Active = true;
    int32_t Outstanding = 0;
    uint64_t ErrorCount = 0;

    // ---- overridable steps, in this order ----
    // Each marker followed by an item number (0-based position) becomes that
    // item's value text, in double quotes with `quoteTexts`.
    virtual QString SubstituteVariables(const QString& expression, bool quoteTexts, QChar marker);
    // Index item i from the front of a row's instance; returns the rest.
    virtual std::span<const uint32_t> DecodeIndex(int i, std::span<const uint32_t> instanceRest);
    virtual ::Oid EncodeIndex(int i);
    // A reply's value into item i's value text, and back for a set.
    virtual void DecodeValue(int i, const VarBind& varbind);
    virtual void EncodeValue(int i, VarBind& varbind);
    // GetExpression after a reply, SetExpression before a set. No list of
    // this program carries an expression, so the base derives nothing.
    virtual void ComputeValue(int i, bool afterReply);
    // The row filter; the base lets every row pass.
    virtual bool EvaluateFilter(const QString& expression);
    // Whether a get-next answer left the column: true unless `returnedOid`
    // lies under `columnOid` and differs from `lastInstanceOid`. Also asked
    // when an answer arrives, before it is stored (for the walk's next
    // get-next): it must not change anything.
    virtual bool IsEndOfColumn(const ::Oid& columnOid, const ::Oid& lastInstanceOid,
                               const ::Oid& returnedOid);

    // ---- exchanges ----
    // `first`: the get, or the first get-next of a walk; else the next row.
    // Throws NxException: -509 bad address, -510 next row of a single-value
    // list, -511 bad syntax, -514 an instance too short for the index items.
    // Reports to ErrorHandler (ErrorCount + 1, ok false): a list of unknown
    // kind (-515), a PDU that cannot be sent, and the agent's or the stack's
    // errors (time-out -405, ...), except noSuchName at the end of a v1 walk.
    GetResult GetSync(bool first);
    // Sends and returns at once (false: not Active, or not sent — reported to
    // ErrorHandler, later on the UI thread like a reply, never inside this
    // call). The handler runs later on the UI thread, once; an address name
    // that is still being looked up is sent when it resolves, and one that
    // does not resolve reaches the handler as -509. Throws as GetSync for
    // what is wrong before sending. A walk's next get-next goes out as soon
    // as an answer holding a row arrives, before the handler runs: the
    // handler's GetAsync(..., false) takes it over when it asks the same
    // (else it is sent anew); a handler that does not read on cancels it
    // (the agent has then seen one get-next more than the rows shown).
    bool GetAsync(Handler handler, NxSNMPRequest2Controls* binding, bool first);
    // `columns`: "" for every written item, else comma-separated item positions
    // (0-based) to send alone; `valueSource`: entry i is item i's value text
    // for this set. The list's flags and values are as before afterwards;
    // with `readBack` the agent's answer is stored in the sent items.
    // Throws NxException -509, -511, -515 (list of unknown kind).
    SetResult SetSync(bool readBack, const QString& columns = QString(),
                      const QStringList* valueSource = nullptr);
    bool SetAsync(Handler handler, NxSNMPRequest2Controls* binding, bool readBack,
                  const QString& columns = QString(), const QStringList* valueSource = nullptr);

    // ---- the steps of an exchange, without the network ----
    // One PDU and what it asked for, to read its answer back.
    struct Pdu {
        PduKind kind = PduKind::Get;
        bool first = true;
        std::vector<VarBind> varbinds;
        std::vector<int> items;   // varbind k belongs to item items[k]
        std::vector<::Oid> bases; // item items[k]'s column (or scalar) OID
    };
    enum class ReadOutcome {
        Row,       // the list holds a row (or the scalar group)
        Filtered,  // a row the filter expression refused
        EndOfWalk, // no row: every column ended, or the v1 end of the MIB
        Error,     // `error` says what; the list holds no new row
    };
    // The get or get-next for the list; clears the items' InstanceOid when
    // `first` (and starts the walk's row count). Throws -510 as GetSync;
    // nullopt after reporting -515 or an item without a valid OID to
    // ErrorHandler.
    std::optional<Pdu> PrepareRead(bool first);
    // The set; the list is as before afterwards. Throws as SetSync.
    Pdu PrepareSet(const QString& columns, const QStringList* valueSource);
    // Stores a reply to PrepareRead's PDU in the list. `error` is the record
    // for the caller (code 0 "Ok!" unless Error); `more`: the walk goes on.
    // After kMaxWalkRows rows the next reply is the error -530.
    // Throws -511 and -514 (an instance too short for the index items).
    ReadOutcome ReadReply(const Pdu& pdu, const StackReply& reply, NxSNMPError& error, bool& more);
    // Checks a reply to PrepareSet's PDU; with `readBack` stores its values.
    bool SetReply(const Pdu& pdu, const StackReply& reply, bool readBack, NxSNMPError& error);

private:
    QString baseText(int i) const;
    std::optional<::Oid> baseOid(int i) const;
    void decodeRowIndex(std::span<const uint32_t> instance);
    NxSNMPError record(const StackReply& reply) const;
    void report(NxSNMPError error);
    void reportLater(NxSNMPError error);
    std::optional<Pdu> prepareRead(bool first, bool reportLater);
    // What a get-next answer says of the walk before the list is touched.
    struct WalkStep {
        int stuck = -1;          // the varbind that did not advance past the last row
        std::vector<char> ended; // per varbind: its column ended
        size_t endedCount = 0;
        ::Oid rowInstance; // the row: the lowest instance any column answered
        bool haveRow = false;
    };
    WalkStep walkStep(const Pdu& sent, const StackReply& reply);
    // The next get-next of a walk that this answer will leave the list
    // ready for, when it holds a row; nothing is changed.
    std::optional<std::vector<VarBind>> nextRead(const Pdu& sent, const StackReply& reply);
    bool targetFor(NxTarget& target);
    using ReplyFn = std::function<void(NxSNMPRequest*, const StackReply&)>;
    using FailFn = std::function<void(NxSNMPRequest*, const NxSNMPError&)>;
    bool sendAsync(PduKind kind, const std::vector<VarBind>& vbs, ReplyFn onReply, FailFn onFail,
                   FollowUp followUp = {});
    void sendTo(const NxTarget& target, PduKind kind, const std::vector<VarBind>& vbs, ReplyFn onReply,
                FollowUp followUp);

    // Alive while the request is; replies check it before touching anything.
    std::shared_ptr<NxSNMPRequest*> m_self;
    std::set<int> m_pending; // stack request ids still due
    bool m_destroying = false;
    int m_lookups = 0;       // sends waiting for their address name
    int m_walkRows = 0;      // rows of the walk so far
    ::Oid m_lastRowInstance; // instance of the last row received
    // The walk's next get-next, sent by the stack when the last answer came
    // (before its handler ran): the handler's next read takes it over, else
    // it is cancelled when the handler returns.
    int m_followUp = 0;
    QEventLoop* m_closeWait = nullptr; // the destructor's wait for replies
};
