/*
 * Walks one viewer section on an agent through the shared SNMP stack and collects the answers as
 * rows keyed by instance. Start() resets the per-column state and calls send(), which waits for
 * address resolution if needed, builds the target and lets sendTo() issue a get, get-next or
 * get-bulk for every column not yet done. Each reply goes through onReply(), which drops objects a
 * v1 agent reports missing; onGroupReply() or onTableReply() then record values and move positions
 * on, and either send again or call finish(). finish() publishes rows only on success and emits
 * Finished. The shared m_alive flag keeps late callbacks from touching a destroyed reader.
 */
#include "viewer/TableReader.h"

#include "snmp/Log.h"
#include "snmp/Messages.h"
#include "snmp/StackResults.h"
#include "viewer/ViewerValues.h"

#include <algorithm>

namespace {

// Compared with a reply's raw result; together with a valid error index it marks one varbind as
// absent instead of failing the whole read.
constexpr int kNoSuchName = 2; // the agent's error status (v1)

// Turns a reply's raw status into the stack's message text, which becomes the read's error.
QString ResultText(const StackReply& reply) {
    return NormaliseResult(reply.raw).text;
}

} // namespace

// Copies device, scope, security and timeout from the shared defaults; retries keeps the struct's
// default of 1.
ViewerTarget ViewerTarget::FromSessionDefaults() {
    const NxSessionDefaults& d = SessionDefaults();
    ViewerTarget t;
    t.device = d.device;
    t.scope = d.scope;
    t.security = d.security;
    t.timeout = d.timeout;
    return t;
}

// A column OID that does not parse becomes an empty Oid, so m_bases always has one entry per
// column and its indexes line up with m_section.Columns.
TableReader::TableReader(const ViewerSection& section, ViewerTarget target, QObject* parent)
    : QObject(parent), m_section(section), m_target(std::move(target)) {
    for (const ViewerColumn& c : m_section.Columns)
        m_bases.push_back(OidFromText(QString::fromLatin1(c.Oid)).value_or(Oid{}));
}

// The flag is cleared first, so queued or late callbacks that hold only the weak pointer do
// nothing; then the request in flight is cancelled if the stack still exists.
TableReader::~TableReader() {
    *m_alive = false;
    if (m_pendingId && SnmpStack::Instance())
        SnmpStack::Instance()->Cancel(m_pendingId);
}

// Shares about 60 values among the columns and clamps the result: 1 column gives 60, clamped to
// 50; 4 columns give 15; 12 give 5; 40 give 1, raised to 2. Zero or negative counts count as 1.
int TableReader::Repetitions(int columns) {
    return std::clamp(60 / std::max(1, columns), 2, 50);
}

bool TableReader::Start() {
    if (m_busy)
        return false;
    m_busy = true;
    m_requests = 0;
    m_found.clear();
    // Every column starts again at its base with none done, so a new read never mixes with
    // positions or rows of an earlier one.
    m_position = m_bases;
    m_done.assign(m_bases.size(), false);
    m_started = std::chrono::steady_clock::now();
    send();
    return true;
}

void TableReader::send() {
    // Failures go through a queued call, so Finished is never emitted from inside Start(); the
    // caller sees Start() return true before the failure arrives.
    if (!SnmpStack::Instance()) {
        QMetaObject::invokeMethod(this, [this] { finish(LibraryMessage(LibCannotCreateSession)); },
                                  Qt::QueuedConnection);
        return;
    }
    if (!AgentAddressReady(m_target.device.address)) {
        // Looked up off the UI thread; the read goes on when it answers.
        std::weak_ptr<bool> alive = m_alive;
        // The callback holds only the weak flag, so a reader destroyed during the lookup is left
        // alone; a live one calls send() again, which then finds the address ready.
        ResolveAgentInBackground(m_target.device.address, [this, alive] {
            if (const auto a = alive.lock(); a && *a)
                send();
        });
        return;
    }
    NxTarget target;
    // BuildTarget reports a bad setting by throwing; its message ends the read through the same
    // queued finish.
    try {
        target = BuildTarget(m_target.device, m_target.scope, m_target.security, m_target.timeout,
                             m_target.retries);
    } catch (const NxException& e) {
        const QString text = e.text();
        QMetaObject::invokeMethod(this, [this, text] { finish(text); }, Qt::QueuedConnection);
        return;
    }
    sendTo(target);
}

void TableReader::sendTo(const NxTarget& target) {
    // m_sent records which column each varbind stands for, because finished columns are left out
    // and varbind k is then not column k.
    std::vector<VarBind> vbs;
    m_sent.clear();
    const bool group = m_section.Kind == SectionKind::Group;
    for (size_t c = 0; c < m_bases.size(); ++c) {
        if (m_done[c])
            continue;
        Oid oid = m_position[c];
        // A group's bases are scalars, read with a plain get of instance .0.
        if (group)
            oid.push_back(0);
        vbs.push_back({oid, SnmpValue::MakeNull()});
        m_sent.push_back(int(c));
    }
    std::weak_ptr<bool> alive = m_alive;
    // The handler checks the weak flag as in send(), and clears m_pendingId before handling the
    // reply so that a follow-up request can set it.
    auto handler = [this, alive](const StackReply& reply) {
        if (const auto a = alive.lock(); a && *a) {
            m_pendingId = 0;
            onReply(reply);
        }
    };
    ++m_requests;
    SnmpStack& stack = *SnmpStack::Instance();
    // A v1 target is a community target with version 0, which has no get-bulk; v2c and v3 tables
    // use get-bulk sized by Repetitions().
    const bool v1 = !target.userBased && target.version == 0;
    if (group)
        m_pendingId = stack.SendAsync(target, PduKind::Get, vbs, handler);
    else if (v1)
        m_pendingId = stack.SendAsync(target, PduKind::GetNext, vbs, handler);
    else
        m_pendingId = stack.SendBulkAsync(target, vbs, Repetitions(int(vbs.size())), handler);
}

void TableReader::onReply(const StackReply& reply) {
    // errorIndex is 1-based into the varbinds sent, hence the range check and the -1. Example:
    // with columns 0, 2 and 3 outstanding, errorIndex 2 marks column 2 done.
    if (reply.raw == kNoSuchName && reply.errorIndex >= 1 && reply.errorIndex <= int(m_sent.size())) {
        // v1: the object (group) or the rest of the MIB (get-next) is not
        // there; ask again without it.
        m_done[size_t(m_sent[size_t(reply.errorIndex - 1)])] = true;
        if (std::all_of(m_done.begin(), m_done.end(), [](bool d) { return d; }))
            finish(QString());
        else
            send();
        return;
    }
    // Any other failure, a timeout included, ends the read with the stack's text.
    if (reply.raw != RawResult::Ok) {
        finish(ResultText(reply));
        return;
    }
    if (reply.varbinds.empty()) {
        finish(QStringLiteral("The switch answered without any value."));
        return;
    }
    if (m_section.Kind == SectionKind::Group)
        onGroupReply(reply);
    else
        onTableReply(reply);
}

void TableReader::onGroupReply(const StackReply& reply) {
    // Each object asked for must get exactly one value; the group's single row is stored under the
    // empty Oid.
    if (reply.varbinds.size() != m_sent.size()) {
        finish(QStringLiteral("The switch answered %1 values for %2 objects.")
                   .arg(reply.varbinds.size())
                   .arg(m_sent.size()));
        return;
    }
    ViewerRow& row = m_found[Oid{}];
    row.cells.resize(m_bases.size());
    for (size_t k = 0; k < m_sent.size(); ++k) {
        const auto c = size_t(m_sent[k]);
        row.cells[c] = reply.varbinds[k].value;
        m_done[c] = true;
    }
    finish(QString());
}

void TableReader::onTableReply(const StackReply& reply) {
    const size_t n = m_sent.size();
    // A get-next answers each column once; a get-bulk up to max-repetitions
    // times, column after column, and may stop early when the answer is
    // full. Every value either moves its column on or ends it, so each
    // answer makes progress.
    for (size_t k = 0; k < reply.varbinds.size(); ++k) {
        // Get-bulk lays out values column after column for each repetition, so varbind k belongs
        // to the (k mod n)-th column sent. Example: with 3 columns sent, varbind 7 goes to
        // m_sent[1].
        const auto c = size_t(m_sent[k % n]);
        if (m_done[c])
            continue;
        const VarBind& vb = reply.varbinds[k];
        const Oid& base = m_bases[c];
        // The column ends where the answer leaves it, and where an agent
        // does not move forward (which would never end).
        if (vb.value.IsException() || !OidStartsWith(vb.oid, base) || vb.oid.size() == base.size() ||
            CompareOids(vb.oid, m_position[c]) <= 0) {
            m_done[c] = true;
            continue;
        }
        m_position[c] = vb.oid;
        // Rows are keyed by the OID suffix past the column's base; the map keeps them in instance
        // order and joins the cells of one instance coming from different columns.
        ViewerRow& row = m_found[Oid(vb.oid.begin() + qsizetype(base.size()), vb.oid.end())];
        if (row.cells.empty()) {
            row.instance = Oid(vb.oid.begin() + qsizetype(base.size()), vb.oid.end());
            row.cells.resize(m_bases.size());
        }
        row.cells[c] = vb.value;
    }
    // Checked after every answer, so a walk that keeps growing stops within one reply of passing
    // the bound.
    if (m_found.size() > size_t(kMaxRows)) {
        finish(QStringLiteral("The table has more than %1 rows; the read was stopped.").arg(kMaxRows));
        return;
    }
    // With columns left, send() asks again, starting from each column's latest position.
    if (std::all_of(m_done.begin(), m_done.end(), [](bool d) { return d; }))
        finish(QString());
    else
        send();
}

void TableReader::finish(const QString& error) {
    // Busy is cleared first so that a Finished handler can call Start() again.
    m_busy = false;
    m_pendingId = 0;
    m_error = error;
    // On success the rows replace the last result in the map's instance order; a failure keeps the
    // previous rows and read time, so Rows() still shows the last good read.
    if (error.isEmpty()) {
        m_rows.clear();
        m_rows.reserve(m_found.size());
        for (auto& [instance, row] : m_found)
            m_rows.push_back(std::move(row));
        // The start of the read is kept as its time; ViewerModel measures rates between these
        // times.
        m_readTime = m_started;
    } else {
        qCInfo(lcSnmp) << "viewer read of" << m_section.Title << "failed:" << error;
    }
    m_found.clear();
    emit Finished(error.isEmpty());
}
