/*
 * Runs SNMP get, get-next and set exchanges for a request whose VarList holds the items, their
 * object identifiers and their values as text. A read goes from prepareRead to SnmpStack to
 * ReadReply, which asks walkStep which columns ended and which row the reply describes before it
 * writes values and instances into the list; a write goes from PrepareSet to SnmpStack to
 * SetReply. Asynchronous sends pass through sendAsync, which may first resolve the agent's name in
 * the background, and sendTo, which reuses a get-next the stack sent early from nextRead's
 * prediction. Callbacks hold only weak copies of m_self, and Outstanding, m_lookups and m_pending
 * let the destructor wait for and cancel what is still in flight.
 */
#include "snmp/Request.h"

#include "snmp/EventProcessor.h"
#include "snmp/Log.h"
#include "snmp/StackResults.h"
#include "snmp/Syntax.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include <unordered_map>
#include <utility>

namespace {

// Item i's object identifiers as a request last parsed them: its base (for
// its Oid text and the list's suffix) and the instance its value came from
// (for the InstanceOid text the last reply stored). A walk sends the same
// texts row after row, and parsing them every time was most of its cost.
// The texts are compared before use, so a list its owner changed or
// replaced is parsed again. Kept beside the requests (UI thread only) and
// dropped with them.
struct ParsedOids {
    bool haveBase = false;
    QString oidText;
    QString suffix;
    // Empty when the text did not parse; the failure is cached too, so baseOid keeps returning
    // nullopt without parsing again until the item's Oid or the list's suffix changes.
    std::optional<Oid> base;
    bool haveInstance = false;
    QString instanceText;
    Oid instance;
};
// Keyed by request address; the destructor erases its entry, so a later request built at the same
// address starts with no cached texts.
std::unordered_map<const NxSNMPRequest*, std::vector<ParsedOids>> g_parsed;

// Grows the request's vector so index i exists: asking for item 3 of an empty vector makes four
// default entries, whose false flags force a parse on first use.
ParsedOids& Parsed(const NxSNMPRequest* request, int i) {
    std::vector<ParsedOids>& items = g_parsed[request];
    if (items.size() <= size_t(i))
        items.resize(size_t(i) + 1);
    return items[size_t(i)];
}

// Hands back the cached instance only when `text` equals what StoreInstance last wrote for item i;
// any other text is parsed and the result is not cached.
std::optional<Oid> ParsedInstance(const NxSNMPRequest* request, int i, const QString& text) {
    const ParsedOids& p = Parsed(request, i);
    if (p.haveInstance && p.instanceText == text)
        return p.instance;
    return OidFromText(text);
}

// Writes the item's text and the cache from the same Oid, so the next ParsedInstance of that text
// finds it without parsing.
void StoreInstance(const NxSNMPRequest* request, int i, QString& text, const Oid& oid) {
    ParsedOids& p = Parsed(request, i);
    text = OidToText(oid);
    p.instanceText = text;
    p.instance = oid;
    p.haveInstance = true;
}

// How long destruction waits for replies still on their way.
constexpr int kCloseWaitMs = 6000;
// The agent's error status for "no such name" (SNMPv1).
constexpr int kNoSuchName = 2;

Oid Joined(const Oid& a, const Oid& b) {
    Oid r;
    r.reserve(a.size() + b.size());
    r.insert(r.end(), a.begin(), a.end());
    r.insert(r.end(), b.begin(), b.end());
    return r;
}

// Under the column: the column's OID, ".", and at least one more sub-identifier.
bool UnderColumn(const Oid& column, const Oid& oid) {
    return oid.size() > column.size() && OidStartsWith(oid, column);
}

NxSNMPError OkRecord(const StackReply& reply, bool endOfWalk) {
    NxSNMPError e;
    e.code = 0;
    e.text = LibraryMessage(LibOk);
    e.agentAddress = reply.agentAddress;
    e.agentPort = reply.agentPort;
    e.endOfWalk = endOfWalk;
    return e;
}

// Maps a stack result code through NormaliseResult; a given reply adds its error index and agent.
// Every record made here ends the walk.
NxSNMPError RawRecord(int raw, const StackReply* reply = nullptr) {
    const NormalisedResult n = NormaliseResult(raw);
    NxSNMPError e;
    e.code = n.code;
    e.text = n.text;
    if (reply) {
        e.errorIndex = reply->errorIndex;
        e.agentAddress = reply->agentAddress;
        e.agentPort = reply->agentPort;
    }
    e.endOfWalk = true;
    return e;
}

NxSNMPError LibraryRecord(int entry) {
    NxSNMPError e;
    // Library errors are numbered below -500: entry 9 gives code -509.
    e.code = -(500 + entry);
    e.text = LibraryMessage(entry);
    e.endOfWalk = true;
    return e;
}

} // namespace

// m_self points back at this object; callbacks keep weak copies and find them expired once the
// destructor resets it.
NxSNMPRequest::NxSNMPRequest() : m_self(std::make_shared<NxSNMPRequest*>(this)) {
    const NxSessionDefaults& d = SessionDefaults();
    TimeOut = d.timeout;
    Device = d.device;
    Scope = d.scope;
    Security = d.security;
}

NxSNMPRequest::~NxSNMPRequest() {
    // m_destroying is set before waiting, so every reply handled during the wait is dropped and
    // can quit the loop.
    Active = false;
    m_destroying = true;
    // Sends still waiting for their address name never went out: nothing to
    // wait for on their account.
    if (Outstanding - m_lookups > 0 && QCoreApplication::instance()) {
        // Let the replies on their way arrive (they are dropped), so that the
        // agent's answers do not outlive us; but never wait for long.
        QEventLoop loop;
        // The reply handler quits this loop when the last reply on the wire arrives; otherwise the
        // timer ends it after kCloseWaitMs.
        m_closeWait = &loop;
        QTimer::singleShot(kCloseWaitMs, &loop, &QEventLoop::quit);
        if (Outstanding - m_lookups > 0)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_closeWait = nullptr;
    }
    if (SnmpStack* stack = SnmpStack::Instance()) {
        // Cancels what is still pending after the wait, including an early get-next nobody
        // claimed.
        for (int id : m_pending)
            stack->Cancel(id);
        stack->Cancel(m_followUp);
    }
    m_pending.clear();
    // Expires every weak copy, so queued error reports and name lookups that finish later do
    // nothing.
    m_self.reset();
    g_parsed.erase(this);
}

// ---- overridable steps ----

QString NxSNMPRequest::SubstituteVariables(const QString& expression, bool quoteTexts, QChar marker) {
    // Replaces the marker followed by digits with item i's value, quoted when quoteTexts is set:
    // with marker '$' and item 1 holding 7, "$1+2" gives "7+2". A number not below
    // VarList.Count(), or too large for int, is copied unchanged.
    QString out;
    out.reserve(expression.size());
    for (qsizetype p = 0; p < expression.size();) {
        if (expression[p] == marker && p + 1 < expression.size() && expression[p + 1].isDigit()) {
            qsizetype q = p + 1;
            while (q < expression.size() && expression[q].isDigit())
                ++q;
            bool ok = false;
            const int i = expression.mid(p + 1, q - p - 1).toInt(&ok);
            if (ok && i < VarList.Count()) {
                const QString& v = VarList.Item(i).Value;
                out += quoteTexts ? QLatin1Char('"') + v + QLatin1Char('"') : v;
                p = q;
                continue;
            }
        }
        out += expression[p++];
    }
    return out;
}

std::span<const uint32_t> NxSNMPRequest::DecodeIndex(int i, std::span<const uint32_t> instanceRest) {
    return VarList.DecodeIndex(i, instanceRest);
}

Oid NxSNMPRequest::EncodeIndex(int i) {
    return VarList.EncodeIndex(i);
}

// Throws LibBadSyntax when IsItemSyntax rejects the item's syntax; otherwise the value becomes
// text through the item's syntax and options.
void NxSNMPRequest::DecodeValue(int i, const VarBind& varbind) {
    NxSNMPVarItem& item = VarList.Item(i);
    if (!IsItemSyntax(item.Syntax))
        ThrowLibraryError(LibBadSyntax);
    item.Value = ValueToText(item.Syntax, varbind.value, item.Options);
}

void NxSNMPRequest::EncodeValue(int i, VarBind& varbind) {
    const NxSNMPVarItem& item = VarList.Item(i);
    varbind.value = TextToValue(item.Syntax, item.Value, item.Options);
}

// Default steps: no derived values, and every row passes the filter.
void NxSNMPRequest::ComputeValue(int, bool) {}

bool NxSNMPRequest::EvaluateFilter(const QString&) {
    return true;
}

bool NxSNMPRequest::IsEndOfColumn(const Oid& columnOid, const Oid& lastInstanceOid, const Oid& returnedOid) {
    if (VarList.Kind == SVT_SV || VarList.Kind == MVT_SV)
        return false;
    return !(UnderColumn(columnOid, returnedOid) && returnedOid != lastInstanceOid);
}

// ---- building PDUs ----

QString NxSNMPRequest::baseText(int i) const {
    const QString oid = VarList.Item(i).Oid.trimmed();
    if (VarList.InstanceSuffix.isEmpty())
        return oid;
    return oid + QLatin1Char('.') + VarList.InstanceSuffix;
}

std::optional<Oid> NxSNMPRequest::baseOid(int i) const {
    ParsedOids& p = Parsed(this, i);
    const NxSNMPVarItem& item = VarList.Item(i);
    // Reparses only when the item's Oid text or the suffix differ from the last parse; the method
    // is const yet updates the cache, which lives outside the object.
    if (!p.haveBase || p.oidText != item.Oid || p.suffix != VarList.InstanceSuffix) {
        p.base = OidFromText(baseText(i));
        p.oidText = item.Oid;
        p.suffix = VarList.InstanceSuffix;
        p.haveBase = true;
    }
    return p.base;
}

std::optional<NxSNMPRequest::Pdu> NxSNMPRequest::PrepareRead(bool first) {
    return prepareRead(first, false);
}

std::optional<NxSNMPRequest::Pdu> NxSNMPRequest::prepareRead(bool first, bool later) {
    const uint8_t kind = VarList.Kind;
    if (kind != SVT_SV && kind != MVT_SV && !VarList.IsTable()) {
        // `later` is set by GetAsync, whose caller learns the error from the event loop as it
        // would a reply.
        later ? reportLater(LibraryRecord(LibBadItemType)) : report(LibraryRecord(LibBadItemType));
        return std::nullopt;
    }
    // A non-table has nothing to continue from, so continuing throws instead of reporting.
    if (!first && !VarList.IsTable())
        ThrowLibraryError(LibGetNextSingleValue);
    Pdu sent;
    sent.kind = VarList.IsTable() ? PduKind::GetNext : PduKind::Get;
    sent.first = first;
    if (first)
        m_walkRows = 0;
    for (int i = 0; i < VarList.Count(); ++i) {
        if (!VarList.IsRequested(i))
            continue;
        std::optional<Oid> base = baseOid(i);
        if (!base || base->empty()) {
            qCWarning(lcSnmp) << "item" << i << "has no valid object identifier:" << VarList.Item(i).Oid;
            later ? reportLater(RawRecord(RawResult::InvalidOid)) : report(RawRecord(RawResult::InvalidOid));
            return std::nullopt;
        }
        Oid oid;
        if (first) {
            VarList.Item(i).InstanceOid.clear();
            oid = kind == SVT_SV ? Joined(*base, Oid{0}) : *base;
        } else {
            // A column never asked before starts at its beginning.
            std::optional<Oid> last = ParsedInstance(this, i, VarList.Item(i).InstanceOid);
            // An unparsable stored instance also falls back to the base.
            oid = last && !last->empty() ? std::move(*last) : *base;
        }
        // items maps varbind k back to item i, and bases keeps that item's base at the same k, for
        // ReadReply and walkStep.
        sent.items.push_back(i);
        sent.bases.push_back(std::move(*base));
        sent.varbinds.push_back({std::move(oid), SnmpValue{}});
    }
    return sent;
}

// Errors throw instead of being reported. Restore moves the copied list back on every exit, a
// throw included, so ComputeValue's results are dropped too; only the encoded varbinds keep what
// was written.
NxSNMPRequest::Pdu NxSNMPRequest::PrepareSet(const QString& columns, const QStringList* valueSource) {
    const uint8_t kind = VarList.Kind;
    if (kind != SVT_SV && kind != MVT_SV && !VarList.IsTable())
        ThrowLibraryError(LibBadItemType);
    Pdu sent;
    sent.kind = PduKind::Set;

    // The marks and substituted values live only while the PDU is built.
    struct Restore {
        NxSNMPVarList& list;
        NxSNMPVarList saved;
        ~Restore() { list = std::move(saved); }
    } restore{VarList, VarList};

    const QString chosen = columns.trimmed();
    std::set<int> listed;
    // `columns` lists item indices; non-numbers are skipped, so "1, x, 3" chooses 1 and 3, and a
    // non-blank text without any number marks every item AccInvalid.
    for (const QString& part : chosen.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int i = part.trimmed().toInt(&ok);
        if (ok)
            listed.insert(i);
    }
    for (int i = 0; i < VarList.Count(); ++i) {
        NxSNMPVarItem& item = VarList.Item(i);
        // A blank `columns` chooses every item and leaves the flags as they are.
        const bool isListed = chosen.isEmpty() || listed.count(i);
        if (!chosen.isEmpty()) {
            if (isListed)
                item.Flags &= ~AccInvalid;
            else
                item.Flags |= AccInvalid;
        }
        if (isListed && valueSource && i < valueSource->size())
            item.Value = valueSource->at(i);
    }
    for (int i = 0; i < VarList.Count(); ++i)
        ComputeValue(i, false);

    Oid instance;
    const bool table = VarList.IsTable();
    // A row's instance is the key items' encoded indexes in key order; the key items form the
    // instance and are not written themselves.
    if (table)
        for (int i = 0; i < VarList.KeyCount && i < VarList.Count(); ++i) {
            const Oid part = EncodeIndex(i);
            instance.insert(instance.end(), part.begin(), part.end());
        }
    for (int i = 0; i < VarList.Count(); ++i) {
        if (!VarList.IsWritten(i) || (table && i < VarList.KeyCount))
            continue;
        std::optional<Oid> base = baseOid(i);
        if (!base || base->empty()) {
            qCWarning(lcSnmp) << "item" << i << "has no valid object identifier:" << VarList.Item(i).Oid;
            ThrowLibraryError(LibBadSyntax);
        }
        VarBind vb;
        // SVT_SV writes instance 0, a table writes its column at the row instance, MVT_SV writes
        // the base.
        vb.oid = kind == SVT_SV ? Joined(*base, Oid{0}) : table ? Joined(*base, instance) : *base;
        if (table && VarList.KeyCount == 0) {
            // Without index items the row's instance is only known from the
            // read: write where the value came from (".0" for scalars shown
            // as a table), not to the bare object identifier.
            const std::optional<Oid> read = OidFromText(VarList.Item(i).InstanceOid);
            if (read && read->size() > base->size() && std::equal(base->begin(), base->end(), read->begin()))
                vb.oid = *read;
        }
        EncodeValue(i, vb);
        sent.items.push_back(i);
        sent.bases.push_back(std::move(*base));
        sent.varbinds.push_back(std::move(vb));
    }
    return sent;
}

// ---- replies ----

NxSNMPError NxSNMPRequest::record(const StackReply& reply) const {
    return RawRecord(reply.raw, &reply);
}

// Checks in a fixed order: row limit, SNMPv1 end of MIB, agent error, varbind count, stuck walk;
// only a reply that passes all of them changes the list.
NxSNMPRequest::ReadOutcome NxSNMPRequest::ReadReply(const Pdu& sent, const StackReply& reply,
                                                    NxSNMPError& error, bool& more) {
    more = false;
    const bool table = VarList.IsTable();
    const size_t n = sent.items.size();
    const bool countOk = reply.varbinds.size() == n;

    // Applied only to continuing reads, so a walk's first reply is never stopped; m_walkRows
    // counts rows stored since then, filtered ones included.
    if (table && !sent.first && m_walkRows >= kMaxWalkRows) {
        qCDebug(lcSnmp) << "walk stopped at" << m_walkRows << "rows";
        error = LibraryRecord(LibWalkRowLimit);
        error.text = FillPlaceholder(error.text, QStringLiteral("MAXROWS"), QString::number(kMaxWalkRows));
        error.agentAddress = reply.agentAddress;
        error.agentPort = reply.agentPort;
        return ReadOutcome::Error;
    }

    // With a valid error index only that varbind is compared; otherwise every varbind must match,
    // and an empty request never counts as its own.
    if (reply.raw == kNoSuchName && table && countOk) {
        // An SNMPv1 agent answers get-next past the end of its MIB with
        // noSuchName and the request's own varbinds: the walk is over.
        bool own = n > 0;
        if (reply.errorIndex >= 1 && size_t(reply.errorIndex) <= n) {
            const size_t k = size_t(reply.errorIndex) - 1;
            own = reply.varbinds[k].oid == sent.varbinds[k].oid;
        } else
            for (size_t j = 0; j < n; ++j)
                own = own && reply.varbinds[j].oid == sent.varbinds[j].oid;
        if (own) {
            error = OkRecord(reply, true);
            return ReadOutcome::EndOfWalk;
        }
    }
    if (reply.raw != 0) {
        error = record(reply);
        return ReadOutcome::Error;
    }
    if (!countOk) {
        qCDebug(lcSnmp) << "reply with" << reply.varbinds.size() << "varbinds to a request of" << n;
        error = RawRecord(RawResult::InvalidPdu, &reply);
        return ReadOutcome::Error;
    }

    // First decide which columns ended and find the row's instance; only then
    // touch the list.
    const WalkStep step = walkStep(sent, reply);
    const std::vector<char>& ended = step.ended;
    const Oid& rowInstance = step.rowInstance;
    const bool haveRow = step.haveRow;
    if (const int k = step.stuck; k >= 0) {
        qCDebug(lcSnmp) << "get-next answer" << OidToText(reply.varbinds[size_t(k)].oid)
                        << "does not advance past" << OidToText(sent.varbinds[size_t(k)].oid);
        error = LibraryRecord(LibWalkNotAdvancing);
        error.errorIndex = k + 1;
        error.agentAddress = reply.agentAddress;
        error.agentPort = reply.agentPort;
        return ReadOutcome::Error;
    }

    // Ended columns are parked at the current row, or at the previous one when no column answered
    // a row; with neither they go back to the base.
    const Oid& endedInstance = haveRow ? rowInstance : m_lastRowInstance;
    for (size_t k = 0; k < n; ++k) {
        const int i = sent.items[k];
        NxSNMPVarItem& item = VarList.Item(i);
        const Oid& returned = reply.varbinds[k].oid;
        // ahead: the column answered a later row than the lowest; with row 2 and an answer at
        // base.5, base.2 is stored, and the next get-next from there can answer base.5 again for
        // its own row.
        const bool ahead = table && haveRow && !ended[k] &&
                           !std::equal(returned.begin() + std::ptrdiff_t(sent.bases[k].size()),
                                       returned.end(), rowInstance.begin(), rowInstance.end());
        if (ended[k]) {
            item.Value = NotDoneText();
            StoreInstance(this, i, item.InstanceOid,
                          endedInstance.empty() ? sent.bases[k] : Joined(sent.bases[k], endedInstance));
        } else if (ahead) {
            // Not read for this row; the next request asks from this row
            // again, so the later row gets the value answered now.
            item.Value = NotDoneText();
            StoreInstance(this, i, item.InstanceOid, Joined(sent.bases[k], rowInstance));
        } else {
            DecodeValue(i, reply.varbinds[k]);
            StoreInstance(this, i, item.InstanceOid, reply.varbinds[k].oid);
        }
    }

    // Values and instances were already stored above, so an ended walk leaves every sent item at
    // NotDoneText.
    if (n > 0 && step.endedCount == n) {
        error = OkRecord(reply, true);
        return ReadOutcome::EndOfWalk;
    }
    if (table) {
        // Key items take their values from the row instance; m_lastRowInstance parks columns that
        // end in a later reply.
        decodeRowIndex(rowInstance);
        m_lastRowInstance = rowInstance;
    }
    for (int i = 0; i < VarList.Count(); ++i)
        ComputeValue(i, true);
    more = table;
    error = OkRecord(reply, !more);
    ++m_walkRows;
    return EvaluateFilter(FilterExpression) ? ReadOutcome::Row : ReadOutcome::Filtered;
}

// Only analyses the reply and changes nothing, so nextRead can run it before ReadReply and reach
// the same answer. On a stuck column it returns at once with the other fields partly filled.
NxSNMPRequest::WalkStep NxSNMPRequest::walkStep(const Pdu& sent, const StackReply& reply) {
    const bool table = VarList.IsTable();
    const size_t n = sent.items.size();
    WalkStep step;
    step.ended.assign(n, 0);
    for (size_t k = 0; k < n; ++k) {
        const Oid& base = sent.bases[k];
        const Oid& returned = reply.varbinds[k].oid;
        static const Oid kNone;
        // On a first read there is no last instance, so the stuck test is skipped.
        const Oid& last = sent.first ? kNone : sent.varbinds[k].oid;
        const bool end = IsEndOfColumn(base, last, returned);
        // An exception value at the same instance is not stuck: IsEndOfColumn has already ended
        // that column.
        if (table && !last.empty() && UnderColumn(base, returned) && UnderColumn(base, last) &&
            (returned < last || (returned == last && !reply.varbinds[k].value.IsException()))) {
            // Inside the column but not past the last instance: following it
            // would ask for the same rows again and again.
            step.stuck = int(k);
            return step;
        }
        if (end) {
            step.ended[k] = 1;
            ++step.endedCount;
        } else if (table && returned.size() > base.size()) {
            // The row is the lowest instance any column answered: a column
            // that skipped it has no value there (a hole in the table), and
            // what it answered belongs to a later row.
            const std::span<const uint32_t> instance(returned.begin() + std::ptrdiff_t(base.size()),
                                                     returned.end());
            // Instances compare sub-identifier by sub-identifier: 1.10 is lower than 2, so 1.10
            // becomes the row.
            if (!step.haveRow ||
                std::lexicographical_compare(instance.begin(), instance.end(), step.rowInstance.begin(),
                                             step.rowInstance.end()))
                step.rowInstance.assign(instance.begin(), instance.end());
            step.haveRow = true;
        } else if (!step.haveRow && returned.size() > base.size()) {
            // Non-table kinds take the first answer longer than its base as the row.
            step.rowInstance.assign(returned.begin() + std::ptrdiff_t(base.size()), returned.end());
            step.haveRow = true;
        }
    }
    return step;
}

// Predicts the next get-next so the stack can send it before this reply is handled; it must build
// the OIDs prepareRead will build from what ReadReply stores, and sends none for a reply the row
// limit would refuse.
std::optional<std::vector<VarBind>> NxSNMPRequest::nextRead(const Pdu& sent, const StackReply& reply) {
    // Only where ReadReply will store a row and the walk goes on; anything
    // else ends the walk or reports, and needs no next request.
    const size_t n = sent.items.size();
    if (!Active || m_destroying || sent.kind != PduKind::GetNext || !VarList.IsTable() || n == 0 ||
        reply.raw != 0 || reply.varbinds.size() != n || m_walkRows + 1 >= kMaxWalkRows)
        return std::nullopt;
    const WalkStep step = walkStep(sent, reply);
    if (step.stuck >= 0 || step.endedCount == n || !step.haveRow)
        return std::nullopt;
    // What ReadReply leaves in the items' instances, as prepareRead reads
    // them: ended columns and columns ahead of the row ask from the row.
    std::vector<VarBind> next(n);
    for (size_t k = 0; k < n; ++k) {
        const Oid& returned = reply.varbinds[k].oid;
        const Oid& base = sent.bases[k];
        const bool atRow =
            !step.ended[k] && std::equal(returned.begin() + std::ptrdiff_t(base.size()), returned.end(),
                                         step.rowInstance.begin(), step.rowInstance.end());
        next[k].oid = atRow ? returned : Joined(base, step.rowInstance);
    }
    return next;
}

// Each key item consumes its part of the instance through DecodeIndex: with two keys and instance
// 3.7, the first may take 3 and leave 7 for the second. Running out before the last key throws
// LibBadKeyCount.
void NxSNMPRequest::decodeRowIndex(std::span<const uint32_t> instance) {
    for (int i = 0; i < VarList.KeyCount && i < VarList.Count(); ++i) {
        if (instance.empty())
            ThrowLibraryError(LibBadKeyCount);
        // A key item not read itself gets its InstanceOid from its base and the instance left
        // before its own decoding.
        if (!VarList.IsRequested(i)) {
            const QString base = baseText(i);
            const QString rest = OidToText(Oid(instance.begin(), instance.end()));
            VarList.Item(i).InstanceOid = base.isEmpty() ? rest : base + QLatin1Char('.') + rest;
        }
        instance = DecodeIndex(i, instance);
    }
}

// With readBack the reply's values are decoded into the items and ComputeValue runs; without it
// only the error status is checked.
bool NxSNMPRequest::SetReply(const Pdu& sent, const StackReply& reply, bool readBack, NxSNMPError& error) {
    if (reply.raw != 0) {
        error = record(reply);
        return false;
    }
    if (readBack) {
        if (reply.varbinds.size() != sent.items.size()) {
            error = RawRecord(RawResult::InvalidPdu, &reply);
            return false;
        }
        for (size_t k = 0; k < sent.items.size(); ++k) {
            DecodeValue(sent.items[k], reply.varbinds[k]);
            VarList.Item(sent.items[k]).InstanceOid = OidToText(reply.varbinds[k].oid);
        }
        for (int i = 0; i < VarList.Count(); ++i)
            ComputeValue(i, true);
    }
    error = OkRecord(reply, true);
    return true;
}

// ---- sending ----

void NxSNMPRequest::report(NxSNMPError error) {
    // Calls ErrorHandler inside the current call; every report counts in ErrorCount and ends the
    // walk.
    ++ErrorCount;
    error.errorCount = ErrorCount;
    error.endOfWalk = true;
    qCDebug(lcSnmp) << "request error" << error.code << error.text;
    if (ErrorHandler)
        ErrorHandler(error);
}

void NxSNMPRequest::reportLater(NxSNMPError error) {
    // What an asynchronous send finds before sending reaches ErrorHandler
    // the way its reply would have: later, from the event loop, never inside
    // the call that the caller is still in.
    ++ErrorCount;
    error.errorCount = ErrorCount;
    error.endOfWalk = true;
    qCDebug(lcSnmp) << "request error (before sending)" << error.code << error.text;
    std::weak_ptr<NxSNMPRequest*> weak = m_self;
    // Posted to the event processor; the weak copy drops the report when the request is gone or
    // being destroyed.
    QTimer::singleShot(0, &SnmpEventProcessor::Instance(), [weak, error] {
        const std::shared_ptr<NxSNMPRequest*> self = weak.lock();
        if (!self || (*self)->m_destroying)
            return;
        if ((*self)->ErrorHandler)
            (*self)->ErrorHandler(error);
    });
}

bool NxSNMPRequest::targetFor(NxTarget& target) {
    // BuildTarget may throw for a bad address; false means only that no stack exists.
    target = BuildTarget(Device, Scope, Security, TimeOut, Retries);
    return SnmpStack::Instance() != nullptr;
}

// Returns false only when no stack exists; otherwise true, even while the name is still being
// looked up. onFail is used only on that deferred path, where errors can no longer throw to the
// caller.
bool NxSNMPRequest::sendAsync(PduKind kind, const std::vector<VarBind>& vbs, ReplyFn onReply, FailFn onFail,
                              FollowUp followUp) {
    if (!SnmpStack::Instance()) {
        reportLater(LibraryRecord(LibCannotCreateSession));
        return false;
    }
    if (AgentAddressReady(Device.address)) {
        NxTarget target;
        targetFor(target); // throws -509 for a bad address, at once
        sendTo(target, kind, vbs, std::move(onReply), std::move(followUp));
        return true;
    }
    // A name not known yet: look it up off the UI thread and send then. It
    // counts as outstanding meanwhile.
    ++Outstanding;
    ++m_lookups;
    std::weak_ptr<NxSNMPRequest*> weak = m_self;
    auto sendResolved = [weak, kind, vbs, onReply = std::move(onReply), onFail = std::move(onFail),
                         followUp = std::move(followUp)]() mutable {
        const std::shared_ptr<NxSNMPRequest*> self = weak.lock();
        if (!self)
            return;
        NxSNMPRequest* request = *self;
        // Counts drop before the m_destroying check, so the destructor's wait sees them balanced.
        --request->m_lookups;
        --request->Outstanding;
        if (request->m_destroying)
            return;
        NxTarget target;
        try {
            if (!request->targetFor(target)) {
                onFail(request, LibraryRecord(LibCannotCreateSession));
                return;
            }
        } catch (const NxException& e) {
            // The name did not resolve (or the device changed meanwhile): the
            // caller learns it where it waits for the reply.
            NxSNMPError error = LibraryRecord(LibInvalidAddress);
            error.code = e.code();
            error.text = e.text();
            onFail(request, error);
            return;
        }
        request->sendTo(target, kind, vbs, std::move(onReply), std::move(followUp));
    };
    ResolveAgentInBackground(Device.address, std::move(sendResolved));
    return true;
}

void NxSNMPRequest::sendTo(const NxTarget& target, PduKind kind, const std::vector<VarBind>& vbs,
                           ReplyFn onReply, FollowUp followUp) {
    SnmpStack* stack = SnmpStack::Instance();
    // Shared with the handler, which learns its own id only after SendAsync or Claim returns it.
    auto id = std::make_shared<int>(0);
    std::weak_ptr<NxSNMPRequest*> weak = m_self;
    ReplyHandler handler = [weak, id, onReply = std::move(onReply)](const StackReply& reply) {
        NxSNMPRequest* request = nullptr;
        if (const std::shared_ptr<NxSNMPRequest*> self = weak.lock())
            request = *self;
        SnmpStack* stack = SnmpStack::Instance();
        // No request is left to claim the early get-next, so the stack drops it.
        if (!request) {
            if (stack)
                stack->Cancel(reply.followUpId);
            return; // the request is gone
        }
        request->m_pending.erase(*id);
        --request->Outstanding;
        if (request->m_destroying || reply.raw == RawResult::Closing) {
            if (stack)
                stack->Cancel(reply.followUpId);
            if (request->m_destroying && request->Outstanding - request->m_lookups <= 0 &&
                request->m_closeWait)
                request->m_closeWait->quit();
            return; // closing: nobody is waiting for this
        }
        // A follow-up not claimed since the last reply is cancelled before the new one is
        // remembered.
        if (stack)
            stack->Cancel(request->m_followUp);
        request->m_followUp = reply.followUpId;
        // When the handler has not read on (also when it threw), the early
        // request is not wanted. The handler may delete the request: only
        // `weak` tells afterwards.
        struct DropUnclaimed {
            const std::weak_ptr<NxSNMPRequest*>& weak;
            NxSNMPRequest* request;
            int followUpId;
            ~DropUnclaimed() {
                // m_followUp still equal means onReply sent nothing, because sendTo's exchange
                // would have zeroed it.
                if (!followUpId || !weak.lock() || request->m_followUp != followUpId)
                    return;
                request->m_followUp = 0;
                if (SnmpStack* now = SnmpStack::Instance())
                    now->Cancel(followUpId);
            }
        } drop{weak, request, reply.followUpId};
        onReply(request, reply);
    };
    // Taking the waiting follow-up zeroes m_followUp at once; when Claim refuses it, a fresh
    // request is sent.
    const int claim = std::exchange(m_followUp, 0);
    if (claim && stack->Claim(claim, target, kind, vbs, std::move(handler), std::move(followUp)))
        *id = claim;
    else
        *id = stack->SendAsync(target, kind, vbs, std::move(handler), std::move(followUp));
    // Only ids above zero went out; the destructor cancels those still in m_pending.
    if (*id > 0) {
        m_pending.insert(*id);
        ++Outstanding;
    }
}

// Runs one read on the calling thread; errors go to ErrorHandler at once and give an empty result.
// The end of a walk returns like a filtered row but with no more to read.
NxSNMPRequest::GetResult NxSNMPRequest::GetSync(bool first) {
    if (!Active)
        return {};
    const std::optional<Pdu> pdu = PrepareRead(first);
    if (!pdu)
        return {};
    NxTarget target;
    if (!targetFor(target)) {
        report(LibraryRecord(LibCannotCreateSession));
        return {};
    }
    const StackReply reply = SnmpStack::Instance()->SendSync(target, pdu->kind, pdu->varbinds);
    NxSNMPError error;
    bool more = false;
    switch (ReadReply(*pdu, reply, error, more)) {
    case ReadOutcome::Row:
        return {more, true, true};
    case ReadOutcome::Filtered:
        return {more, true, false};
    case ReadOutcome::EndOfWalk:
        return {false, true, false};
    case ReadOutcome::Error:
        break;
    }
    report(error);
    return {};
}

// A filtered row sends the next get-next at once and does not reach the handler, which gets shown
// rows, the end of the walk and errors. When no next read goes out, it gets the filtered reply's
// record with the walk ended.
bool NxSNMPRequest::GetAsync(Handler handler, NxSNMPRequest2Controls* binding, bool first) {
    if (!Active)
        return false;
    std::optional<Pdu> pdu = prepareRead(first, true);
    if (!pdu)
        return false;
    // Shared by the reply handler and the follow-up, which both need the sent PDU after this call
    // returns.
    const auto sent = std::make_shared<const Pdu>(std::move(*pdu));
    auto onReply = [handler, binding, sent](NxSNMPRequest* request, const StackReply& reply) {
        NxSNMPError error;
        bool more = false;
        ReadOutcome outcome;
        try {
            outcome = request->ReadReply(*sent, reply, error, more);
        } catch (const NxException& e) {
            // A reply the list cannot hold (an instance too short for the
            // index items, ...): the handler learns it as this walk's error.
            error = RawRecord(0, &reply);
            error.code = e.code();
            error.text = e.text();
            error.errorIndex = 0;
            outcome = ReadOutcome::Error;
        }
        if (outcome == ReadOutcome::Filtered) {
            bool sentNext = false;
            try {
                sentNext = more && request->GetAsync(handler, binding, false);
            } catch (const NxException& e) {
                error.code = e.code();
                error.text = e.text();
            }
            if (sentNext)
                return;
            error.endOfWalk = true;
        }
        if (handler)
            handler(binding, error, request->VarList);
    };
    auto onFail = [handler, binding](NxSNMPRequest* request, const NxSNMPError& error) {
        if (handler)
            handler(binding, error, request->VarList);
    };
    // A walk asks for its next row as soon as an answer comes: the agent
    // works on it while the answer is stored and shown.
    FollowUp followUp;
    if (sent->kind == PduKind::GetNext)
        followUp = [weak = std::weak_ptr<NxSNMPRequest*>(m_self), sent](const StackReply& reply) {
            const std::shared_ptr<NxSNMPRequest*> self = weak.lock();
            return self ? (*self)->nextRead(*sent, reply) : std::nullopt;
        };
    return sendAsync(sent->kind, sent->varbinds, std::move(onReply), std::move(onFail), std::move(followUp));
}

NxSNMPRequest::SetResult NxSNMPRequest::SetSync(bool readBack, const QString& columns,
                                                const QStringList* valueSource) {
    if (!Active)
        return {};
    // Exceptions from PrepareSet reach the caller; a missing stack comes back in the result, not
    // through ErrorHandler.
    const Pdu pdu = PrepareSet(columns, valueSource);
    NxTarget target;
    if (!targetFor(target))
        return {false, LibraryRecord(LibCannotCreateSession)};
    const StackReply reply = SnmpStack::Instance()->SendSync(target, PduKind::Set, pdu.varbinds);
    SetResult result;
    result.ok = SetReply(pdu, reply, readBack, result.error);
    return result;
}

bool NxSNMPRequest::SetAsync(Handler handler, NxSNMPRequest2Controls* binding, bool readBack,
                             const QString& columns, const QStringList* valueSource) {
    if (!Active)
        return false;
    Pdu pdu = PrepareSet(columns, valueSource);
    // Copied before the PDU moves into the reply handler.
    std::vector<VarBind> varbinds = pdu.varbinds;
    auto onReply = [handler, binding, readBack, sent = std::move(pdu)](NxSNMPRequest* request,
                                                                       const StackReply& reply) {
        NxSNMPError error;
        try {
            request->SetReply(sent, reply, readBack, error);
        } catch (const NxException& e) {
            // Exceptions while storing the read-back reach the handler as its error.
            error = RawRecord(0, &reply);
            error.code = e.code();
            error.text = e.text();
        }
        if (handler)
            handler(binding, error, request->VarList);
    };
    auto onFail = [handler, binding](NxSNMPRequest* request, const NxSNMPError& error) {
        if (handler)
            handler(binding, error, request->VarList);
    };
    return sendAsync(PduKind::Set, varbinds, std::move(onReply), std::move(onFail));
}
