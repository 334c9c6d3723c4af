#include "snmp/SnmpStack.h"

#include "snmp/EventProcessor.h"
#include "snmp/Log.h"
#include "snmp/Messages.h"
#include "snmp/StackResults.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

// net-snmp last: its headers define macros that Qt's do not expect.
#include <net-snmp/net-snmp-config.h>
// (this order: the configuration first, then the library)
#include <net-snmp/net-snmp-includes.h>

#include <net-snmp/library/keytools.h>
#include <net-snmp/library/large_fd_set.h>
#include <net-snmp/library/lcd_time.h>
#include <net-snmp/library/scapi.h>
#include <net-snmp/library/snmpUDPBaseDomain.h>
#include <net-snmp/library/snmpusm.h>
#include <net-snmp/library/snmpv3.h>
#include <net-snmp/library/transform_oids.h>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kAppType[] = "qrx5112";
// A stack PDU holds at most this many varbinds.
constexpr size_t kMaxVarBinds = 50;
// Sessions kept open at once; idle ones beyond this are closed.
constexpr size_t kMaxSessions = 16;
// Datagrams read per readable notification before yielding to other events.
constexpr int kMaxReadsPerWake = 256;
// A request the stack has not finished by its time-out x (retries + 1) plus
// this grace is finished here (safety net; the stack's own time-out is first).
constexpr int kGraceMs = 1000;

// Auth and privacy numbers of the configuration -> the stack's protocol
// types (see usm_lookup_*_type); 0 = none, -1 = not available.
struct ProtocolRow {
    int number;
    int stackType;
};
constexpr ProtocolRow kAuthProtocols[] = {
    {1, NETSNMP_USMAUTH_NOAUTH},        {2, NETSNMP_USMAUTH_HMACMD5},
    {3, NETSNMP_USMAUTH_HMACSHA1},      {4, NETSNMP_USMAUTH_HMAC128SHA224},
    {5, NETSNMP_USMAUTH_HMAC192SHA256}, {6, NETSNMP_USMAUTH_HMAC256SHA384},
    {7, NETSNMP_USMAUTH_HMAC384SHA512},
};
constexpr ProtocolRow kPrivProtocols[] = {
    {1, USM_CREATE_USER_PRIV_NONE},   {2, USM_CREATE_USER_PRIV_DES},    {4, USM_CREATE_USER_PRIV_AES},
    {5, USM_CREATE_USER_PRIV_AES192}, {6, USM_CREATE_USER_PRIV_AES256},
};

std::vector<oid> AuthOid(int number) {
    for (const ProtocolRow& r : kAuthProtocols)
        if (r.number == number) {
            size_t len = 0;
            const oid* p = sc_get_auth_oid(r.stackType, &len);
            if (p && len)
                return std::vector<oid>(p, p + len);
        }
    return {};
}

std::vector<oid> PrivOid(int number) {
    for (const ProtocolRow& r : kPrivProtocols)
        if (r.number == number) {
            if (r.stackType == USM_CREATE_USER_PRIV_NONE)
                return std::vector<oid>(usmNoPrivProtocol,
                                        usmNoPrivProtocol + sizeof(usmNoPrivProtocol) / sizeof(oid));
            size_t len = 0;
            const oid* p = sc_get_priv_oid(r.stackType, &len);
            if (p && len)
                return std::vector<oid>(p, p + len);
        }
    return {};
}

int WireVersion(const NxTarget& t) {
    if (t.userBased)
        return SNMP_VERSION_3;
    return t.version == 0 ? SNMP_VERSION_1 : SNMP_VERSION_2c;
}

// What distinguishes one stack session from another. Communities, security
// level and context travel in each PDU, so they are not part of it.
struct SessionKey {
    QString address;
    bool ipv6 = false;
    uint16_t port = 0;
    int wireVersion = 0;
    int timeout = 0;
    int retries = 0;
    QString securityName;
    int authProtocol = 0;
    int privProtocol = 0;
    QString authPassPhrase;
    QString privPassPhrase;

    bool operator<(const SessionKey& o) const {
        return std::tie(address, ipv6, port, wireVersion, timeout, retries, securityName, authProtocol,
                        privProtocol, authPassPhrase, privPassPhrase) <
               std::tie(o.address, o.ipv6, o.port, o.wireVersion, o.timeout, o.retries, o.securityName,
                        o.authProtocol, o.privProtocol, o.authPassPhrase, o.privPassPhrase);
    }
};

SessionKey KeyOf(const NxTarget& t) {
    SessionKey k;
    k.address = t.address;
    k.ipv6 = t.ipv6;
    k.port = t.port;
    k.wireVersion = WireVersion(t);
    k.timeout = t.timeout;
    k.retries = t.retries;
    if (t.userBased) {
        k.securityName = t.securityName;
        k.authProtocol = t.authProtocol;
        k.privProtocol = t.privProtocol;
        k.authPassPhrase = t.authPassPhrase;
        k.privPassPhrase = t.privPassPhrase;
    }
    return k;
}

QString Where(const NxTarget& t) {
    return t.address + QLatin1Char('/') + QString::number(t.port);
}

int LogToQt(int, int, void* serverArg, void*) {
    const auto* m = static_cast<const snmp_log_message*>(serverArg);
    if (m && m->msg)
        qCDebug(lcSnmp).noquote() << "stack:" << QString::fromLocal8Bit(m->msg).trimmed();
    return 0;
}

int StackCallback(int op, netsnmp_session* ss, int reqid, netsnmp_pdu* pdu, void* magic);

struct EnvOverride {
    QByteArray name;
    bool had;
    QByteArray old;
    EnvOverride(const char* n, const QByteArray& value)
        : name(n), had(qEnvironmentVariableIsSet(n)), old(qgetenv(n)) {
        qputenv(n, value);
    }
    ~EnvOverride() {
        if (had)
            qputenv(name.constData(), old);
        else
            qunsetenv(name.constData());
    }
};

} // namespace

struct SnmpStack::Impl {
    struct Session {
        void* handle = nullptr;
        qintptr socket = -1;
        uint64_t lastUsed = 0;
        bool stale = false; // the agent no longer knows us (engine changed)
        // SNMPv3: our own engine discovery (the stack's would wait in the
        // send). Sends made while it runs wait in `queued`, in order.
        int discoveryId = 0;
        std::vector<int> queued;
    };
    // What a send waiting for the engine discovery will send.
    struct Deferred {
        NxTarget target;
        PduKind kind = PduKind::Get;
        std::vector<VarBind> varbinds;
        int repetitions = 0; // get-bulk only
    };
    struct Context {
        ReplyHandler handler;
        void* session = nullptr;
        QString address;
        int port = 0;
        Clock::time_point deadline;
        int budgetMs = 0;
        int lastReportRaw = 0;
        bool finished = false;
        bool discovery = false;          // this is an engine discovery, not a caller's send
        std::optional<Deferred> waiting; // queued behind the discovery; no deadline of its own
        // Sends with a follow-up keep what the follow-up is sent with.
        FollowUp followUp;
        std::shared_ptr<const NxTarget> target;
        PduKind kind = PduKind::Get;
        // A follow-up nobody has claimed yet: what it asked, and its answer
        // when that came first.
        bool unclaimed = false;
        std::vector<VarBind> asked;
        std::optional<StackReply> parked;
    };

    QTemporaryDir privateDir;
    std::map<SessionKey, Session> sessions;
    std::unordered_map<int, Context> contexts;
    std::deque<std::pair<int, StackReply>> ready;
    int nextId = 1;
    uint64_t useCounter = 0;
    bool closing = false;
    bool drainQueued = false;
    // Inside ReadSocket or ProcessPending, which arm the timer when they
    // return: a send made from a reply's handler leaves it to them.
    int pumping = 0;
    QByteArray engineId;
    uint32_t engineBoots = 0;

    Session* FindOrOpen(const NxTarget& t, int& failRaw);
    void CloseSession(std::map<SessionKey, Session>::iterator it);
    void EvictIdle();
    bool SessionBusy(void* handle, bool claimedOnly = false) const;
    void RegisterUser(netsnmp_session* ss, const NxTarget& t);
    netsnmp_pdu* BuildPdu(const NxTarget& t, PduKind kind, const std::vector<VarBind>& vbs, int repetitions,
                          int& failRaw);
    int NewId() {
        const int id = nextId++;
        if (nextId <= 0)
            nextId = 1;
        return id;
    }
    void Finish(int id, StackReply reply);
    int SendFollowUp(const Context& parent, const StackReply& reply);
    void FailLater(int id, int raw);
    void SendNow(int id, Session& s, const NxTarget& t, PduKind kind, const std::vector<VarBind>& vbs,
                 int repetitions = 0);
    void StartDiscovery(Session& s, const NxTarget& t);
    void DiscoveryEnded(void* handle, const StackReply& reply);
    Session* SessionOf(void* handle);
    void QueueDrain();
    void Drain();
    void CheckDeadlines();
    int NextDueMs() const;
    int OnStackEvent(int op, netsnmp_session* ss, netsnmp_pdu* pdu, int id);
};

namespace {
SnmpStack* g_stack = nullptr;
SnmpStack::Impl* g_impl = nullptr;

int StackCallback(int op, netsnmp_session* ss, int, netsnmp_pdu* pdu, void* magic) {
    // Requests are known by our own id (reports may carry request id 0).
    if (!g_impl)
        return 1;
    return g_impl->OnStackEvent(op, ss, pdu, int(reinterpret_cast<intptr_t>(magic)));
}
} // namespace

namespace {

std::vector<oid> ToStackOid(const Oid& o) {
    return std::vector<oid>(o.begin(), o.end());
}

Oid FromStackOid(const oid* p, size_t len) {
    Oid r;
    r.reserve(len);
    for (size_t i = 0; i < len; ++i)
        r.push_back(uint32_t(p[i]));
    return r;
}

SnmpValue DecodeValue(const netsnmp_variable_list* v) {
    SnmpValue r;
    r.type = v->type;
    switch (v->type) {
    case ASN_INTEGER:
        if (v->val.integer)
            r.integer = int32_t(*v->val.integer);
        break;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER:
        if (v->val.integer)
            r.unsignedValue = uint32_t(*v->val.integer);
        break;
    case ASN_COUNTER64:
        if (v->val.counter64)
            r.unsignedValue =
                (uint64_t(uint32_t(v->val.counter64->high)) << 32) | uint32_t(v->val.counter64->low);
        break;
    case ASN_OCTET_STR:
    case ASN_OPAQUE:
    case ASN_IPADDRESS:
    case ASN_NSAP:
        if (v->val.string)
            r.octets = QByteArray(reinterpret_cast<const char*>(v->val.string), int(v->val_len));
        break;
    case ASN_OBJECT_ID:
        if (v->val.objid)
            r.oid = FromStackOid(v->val.objid, v->val_len / sizeof(oid));
        break;
    default:
        // Null, the three exceptions and opaque-wrapped types carry nothing we show.
        break;
    }
    return r;
}

// Adds one varbind; false when the value cannot be encoded.
bool AddVarBind(netsnmp_pdu* pdu, const VarBind& vb, bool withValue) {
    const std::vector<oid> name = ToStackOid(vb.oid);
    if (name.empty() || name.size() > MAX_OID_LEN)
        return false;
    if (!withValue)
        return snmp_add_null_var(pdu, name.data(), name.size()) != nullptr;
    const SnmpValue& v = vb.value;
    switch (v.type) {
    case Asn::Integer: {
        long x = long(v.integer);
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_INTEGER, &x, sizeof x);
    }
    case Asn::Counter32:
    case Asn::Gauge32:
    case Asn::TimeTicks:
    case Asn::UInteger32: {
        u_long x = u_long(v.unsignedValue & 0xFFFFFFFFu);
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), v.type, &x, sizeof x);
    }
    case Asn::Counter64: {
        counter64 x;
        x.high = u_long(v.unsignedValue >> 32);
        x.low = u_long(v.unsignedValue & 0xFFFFFFFFu);
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_COUNTER64, &x, sizeof x);
    }
    case Asn::IpAddress:
        if (v.octets.size() != 4)
            return false;
        [[fallthrough]];
    case Asn::OctetString:
    case Asn::Opaque:
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), v.type,
                                     reinterpret_cast<const u_char*>(v.octets.constData()),
                                     size_t(v.octets.size())) != nullptr;
    case Asn::ObjectId: {
        const std::vector<oid> o = ToStackOid(v.oid);
        if (o.size() > MAX_OID_LEN)
            return false;
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_OBJECT_ID, o.data(),
                                     o.size() * sizeof(oid));
    }
    case Asn::Null:
        return snmp_add_null_var(pdu, name.data(), name.size()) != nullptr;
    default:
        return false;
    }
}

// Sessions' sockets never block: the event pump reads until a read would
// block instead of asking select() before every read.
bool SetNonBlocking(qintptr socket) {
#ifdef _WIN32
    u_long on = 1;
    return ioctlsocket(SOCKET(socket), FIONBIO, &on) == 0;
#else
    const int flags = fcntl(int(socket), F_GETFL, 0);
    return flags >= 0 && fcntl(int(socket), F_SETFL, flags | O_NONBLOCK) == 0;
#endif
}

bool WouldBlock(int error) {
#ifdef _WIN32
    return error == WSAEWOULDBLOCK;
#else
    return error == EAGAIN || error == EWOULDBLOCK;
#endif
}

// Reads one waiting datagram of the session through the stack; false when
// nothing was waiting (the read would have blocked). (The stack's large
// descriptor sets: no FD_SETSIZE limit.)
bool ReadOne(void* handle, qintptr socket) {
    netsnmp_session* ss = snmp_sess_session(handle);
    // An empty socket is not an error of the session: keep what it said last.
    const int stackErrno = ss ? ss->s_snmp_errno : 0;
    const int sysErrno = ss ? ss->s_errno : 0;
    netsnmp_large_fd_set set;
    netsnmp_large_fd_set_init(&set, int(socket) + 1);
    NETSNMP_LARGE_FD_SET(socket, &set);
    const int rc = snmp_sess_read2(handle, &set);
    netsnmp_large_fd_set_cleanup(&set);
    if (rc < 0 && ss && WouldBlock(ss->s_errno)) {
        ss->s_snmp_errno = stackErrno;
        ss->s_errno = sysErrno;
        return false;
    }
    return true;
}

#ifndef _WIN32
// The stack's own UDP receive also learns each datagram's local address and
// interface (a control message and a getsockname per datagram), which only
// an agent answering on the right address needs. Ours reads the datagram and
// its sender, into the same transport data.
int ReceiveDatagram(netsnmp_transport* t, void* buf, int size, void** opaque, int* olength) {
    *opaque = nullptr;
    *olength = 0;
    if (!t || t->sock < 0)
        return -1;
    auto* pair = static_cast<netsnmp_indexed_addr_pair*>(calloc(1, sizeof(netsnmp_indexed_addr_pair)));
    if (!pair)
        return -1;
    socklen_t fromLength = sizeof pair->remote_addr;
    ssize_t rc;
    do
        rc = recvfrom(t->sock, buf, size_t(size), MSG_DONTWAIT, &pair->remote_addr.sa, &fromLength);
    while (rc < 0 && errno == EINTR);
    if (rc < 0) {
        const int error = errno;
        free(pair);
        errno = error; // the caller tells an empty socket by it
        return -1;
    }
    *opaque = pair;
    *olength = int(sizeof(netsnmp_indexed_addr_pair));
    return int(rc);
}
#endif

// The reply's source (transport data starts with the peer's socket address).
// A walk hears from the same agent thousands of times: the text of the last
// address is kept and reused while the address stays the same.
bool SourceOf(const netsnmp_pdu* pdu, QString& address, int& port) {
    if (!pdu->transport_data || pdu->transport_data_length < int(sizeof(sockaddr_in)))
        return false;
    const auto* sa = static_cast<const sockaddr*>(pdu->transport_data);
    const void* host = nullptr;
    size_t hostSize = 0;
    int sourcePort = 0;
    if (sa->sa_family == AF_INET) {
        const auto* in = static_cast<const sockaddr_in*>(pdu->transport_data);
        host = &in->sin_addr;
        hostSize = sizeof in->sin_addr;
        sourcePort = ntohs(in->sin_port);
    } else if (sa->sa_family == AF_INET6 && pdu->transport_data_length >= int(sizeof(sockaddr_in6))) {
        const auto* in6 = static_cast<const sockaddr_in6*>(pdu->transport_data);
        host = &in6->sin6_addr;
        hostSize = sizeof in6->sin6_addr;
        sourcePort = ntohs(in6->sin6_port);
    } else {
        return false;
    }
    static struct {
        int family = AF_UNSPEC;
        unsigned char host[sizeof(in6_addr)] = {};
        QString text;
    } last;
    if (last.family == sa->sa_family && memcmp(last.host, host, hostSize) == 0) {
        address = last.text;
        port = sourcePort;
        return true;
    }
    char text[INET6_ADDRSTRLEN] = {};
    if (!inet_ntop(sa->sa_family, host, text, sizeof text))
        return false;
    last.family = sa->sa_family;
    memcpy(last.host, host, hostSize);
    last.text = QString::fromLatin1(text);
    address = last.text;
    port = sourcePort;
    return true;
}

} // namespace

// ---- sessions -----------------------------------------------------------------

bool SnmpStack::Impl::SessionBusy(void* handle, bool claimedOnly) const {
    for (const auto& [id, c] : contexts)
        if (c.session == handle && !c.finished && !(claimedOnly && c.unclaimed))
            return true;
    return false;
}

void SnmpStack::Impl::CloseSession(std::map<SessionKey, Session>::iterator it) {
    SnmpEventProcessor::Instance().UnwatchSocket(it->second.socket);
    // Closing calls the stack's callbacks of what is still pending with a
    // time-out; those belong to requests already finished or cancelled.
    const bool wasClosing = closing;
    closing = true;
    snmp_sess_close(it->second.handle);
    closing = wasClosing;
    for (auto& [id, c] : contexts)
        if (c.session == it->second.handle)
            c.session = nullptr;
    sessions.erase(it);
}

void SnmpStack::Impl::EvictIdle() {
    // Drop stale sessions as soon as they are idle, and the least recently
    // used idle ones beyond the limit.
    for (auto it = sessions.begin(); it != sessions.end();) {
        auto next = std::next(it);
        if (it->second.stale && !SessionBusy(it->second.handle))
            CloseSession(it);
        it = next;
    }
    while (sessions.size() >= kMaxSessions) {
        auto victim = sessions.end();
        for (auto it = sessions.begin(); it != sessions.end(); ++it)
            if (!SessionBusy(it->second.handle) &&
                (victim == sessions.end() || it->second.lastUsed < victim->second.lastUsed))
                victim = it;
        if (victim == sessions.end())
            break;
        CloseSession(victim);
    }
}

SnmpStack::Impl::Session* SnmpStack::Impl::FindOrOpen(const NxTarget& t, int& failRaw) {
    EvictIdle();
    const SessionKey key = KeyOf(t);
    auto it = sessions.find(key);
    if (it != sessions.end()) {
        it->second.lastUsed = ++useCounter;
        return &it->second;
    }

    netsnmp_session in;
    snmp_sess_init(&in);
    QByteArray peer = t.ipv6 ? "udp6:[" + t.address.toLatin1() + "]:" : "udp:" + t.address.toLatin1() + ":";
    peer += QByteArray::number(t.port);
    in.peername = peer.data();
    in.version = WireVersion(t);
    in.retries = t.retries < 0 ? 0 : t.retries;
    in.timeout = long(t.timeout < 1 ? 1 : t.timeout) * 10000L; // hundredths -> microseconds
    in.callback = nullptr;
    in.callback_magic = nullptr;
    // The stack would discover a v3 agent's engine ID synchronously, when the
    // session opens and again in every send until it knows it: against a
    // silent agent each send would hold the UI thread for the whole time-out.
    // We discover it ourselves through the event pump (StartDiscovery).
    in.flags |= SNMP_FLAGS_DONT_PROBE;

    QByteArray community = t.readCommunity.toUtf8();
    QByteArray secName = t.securityName.toUtf8();
    std::vector<oid> authOid, privOid;
    if (t.userBased) {
        in.securityModel = SNMP_SEC_MODEL_USM;
        in.securityName = secName.data();
        in.securityNameLen = size_t(secName.size());
        in.securityLevel = SNMP_SEC_LEVEL_NOAUTH;
        authOid = AuthOid(t.authProtocol);
        if (authOid.empty()) {
            failRaw = RawResult::UsmUnsupportedAuthProtocol;
            return nullptr;
        }
        privOid = PrivOid(t.privProtocol);
        if (privOid.empty()) {
            failRaw = RawResult::UsmUnsupportedPrivProtocol;
            return nullptr;
        }
        in.securityAuthProto = authOid.data();
        in.securityAuthProtoLen = authOid.size();
        in.securityPrivProto = privOid.data();
        in.securityPrivProtoLen = privOid.size();
        // Master keys from the pass phrases; the stack localises them for the
        // agent's engine once it knows it.
        const bool hasAuth = t.authProtocol != 1;
        const QByteArray authPass = t.authPassPhrase.toUtf8();
        const QByteArray privPass = t.privPassPhrase.toUtf8();
        if (hasAuth && !authPass.isEmpty()) {
            in.securityAuthKeyLen = USM_AUTH_KU_LEN;
            if (generate_Ku(in.securityAuthProto, u_int(in.securityAuthProtoLen),
                            reinterpret_cast<const u_char*>(authPass.constData()), size_t(authPass.size()),
                            in.securityAuthKey, &in.securityAuthKeyLen) != SNMPERR_SUCCESS) {
                qCDebug(lcSnmp) << "cannot derive the authentication key for" << Where(t)
                                << "(pass phrase too short?)";
                failRaw = RawResult::UsmError;
                return nullptr;
            }
        }
        if (hasAuth && t.privProtocol != 1 && !privPass.isEmpty()) {
            in.securityPrivKeyLen = USM_PRIV_KU_LEN;
            if (generate_Ku(in.securityAuthProto, u_int(in.securityAuthProtoLen),
                            reinterpret_cast<const u_char*>(privPass.constData()), size_t(privPass.size()),
                            in.securityPrivKey, &in.securityPrivKeyLen) != SNMPERR_SUCCESS) {
                qCDebug(lcSnmp) << "cannot derive the privacy key for" << Where(t)
                                << "(pass phrase too short?)";
                failRaw = RawResult::UsmError;
                return nullptr;
            }
        }
    } else {
        in.community = reinterpret_cast<u_char*>(community.data());
        in.community_len = size_t(community.size());
    }

    void* handle = snmp_sess_open(&in);
    // The stack copied what it needs; wipe our copies of the keys.
    memset(in.securityAuthKey, 0, sizeof in.securityAuthKey);
    memset(in.securityPrivKey, 0, sizeof in.securityPrivKey);
    if (!handle) {
        int sysErr = 0, stackErr = 0;
        char* text = nullptr;
        snmp_error(&in, &sysErr, &stackErr, &text);
        qCDebug(lcSnmp) << "cannot open a session to" << Where(t) << ":" << (text ? text : "");
        SNMP_FREE(text);
        failRaw = RawFromStackCode(stackErr ? stackErr : SNMPERR_GENERR);
        return nullptr;
    }
    // The open session keeps its own copy of the flags; make sure it never
    // probes either.
    snmp_sess_session(handle)->flags |= SNMP_FLAGS_DONT_PROBE;
    Session s;
    s.handle = handle;
    if (netsnmp_transport* tr = snmp_sess_transport(handle)) {
        s.socket = tr->sock;
#ifndef _WIN32
        if (tr->f_recv == netsnmp_udpbase_recv)
            tr->f_recv = ReceiveDatagram;
#endif
    }
    if (s.socket >= 0 && !SetNonBlocking(s.socket))
        qCWarning(lcSnmp) << "cannot make the socket of the session to" << Where(t) << "non-blocking";
    s.lastUsed = ++useCounter;
    SnmpEventProcessor::Instance().WatchSocket(s.socket);
    auto [pos, inserted] = sessions.emplace(key, s);
    Q_UNUSED(inserted);
    qCDebug(lcSnmp) << "opened a session to" << Where(t) << "version" << in.version;
    return &pos->second;
}

namespace {
void DropUser(usmUser* u) {
    usm_remove_user(u); // returns the list's head, not the user
    u->next = nullptr;
    u->prev = nullptr;
    usm_free_user(u);
}
} // namespace

void SnmpStack::Impl::RegisterUser(netsnmp_session* ss, const NxTarget& t) {
    // The stack keeps USM users process-wide by (engine, name) and keeps the
    // first keys it saw. Register this target's user afresh on every send, so
    // that other credentials for the same name never "work" by accident.
    const QByteArray name = t.securityName.toUtf8();
    if (name.isEmpty())
        return;
    if (ss->securityEngineIDLen) {
        if (usmUser* u = usm_get_user(ss->securityEngineID, ss->securityEngineIDLen, name.constData()))
            DropUser(u);
    } else {
        // Engine not yet discovered: the send discovers it and registers the
        // user then; drop any earlier user of that name so it cannot be reused.
        for (usmUser* u = usm_get_userList(); u;) {
            usmUser* next = u->next;
            if (u->name && name == u->name)
                DropUser(u);
            u = next;
        }
    }
    ss->flags &= ~SNMP_FLAGS_USER_CREATED;
    if (ss->securityEngineIDLen)
        usm_create_user_from_session(ss);
}

netsnmp_pdu* SnmpStack::Impl::BuildPdu(const NxTarget& t, PduKind kind, const std::vector<VarBind>& vbs,
                                       int repetitions, int& failRaw) {
    if (vbs.empty() || vbs.size() > kMaxVarBinds ||
        (kind == PduKind::GetBulk && !t.userBased && t.version == 0)) {
        failRaw = RawResult::InvalidPdu;
        return nullptr;
    }
    const int command = kind == PduKind::Get       ? SNMP_MSG_GET
                        : kind == PduKind::GetNext ? SNMP_MSG_GETNEXT
                        : kind == PduKind::GetBulk ? SNMP_MSG_GETBULK
                                                   : SNMP_MSG_SET;
    netsnmp_pdu* pdu = snmp_pdu_create(command);
    if (!pdu) {
        failRaw = RawResult::ResourceUnavailable;
        return nullptr;
    }
    if (kind == PduKind::GetBulk) {
        pdu->non_repeaters = 0;
        pdu->max_repetitions = std::max(1, repetitions);
    }
    for (const VarBind& vb : vbs) {
        if (!AddVarBind(pdu, vb, kind == PduKind::Set)) {
            snmp_free_pdu(pdu);
            failRaw =
                vb.oid.empty() || vb.oid.size() > MAX_OID_LEN ? RawResult::InvalidOid : RawResult::InvalidPdu;
            return nullptr;
        }
    }
    if (t.userBased) {
        pdu->securityModel = SNMP_SEC_MODEL_USM;
        pdu->securityLevel = t.securityLevel;
    } else {
        const QByteArray community = (kind == PduKind::Set ? t.writeCommunity : t.readCommunity).toUtf8();
        pdu->community = static_cast<u_char*>(malloc(size_t(community.size()) + 1));
        memcpy(pdu->community, community.constData(), size_t(community.size()) + 1);
        pdu->community_len = size_t(community.size());
    }
    // Scope: in every PDU (the stack uses it for v3 only).
    const QByteArray contextName = t.contextName.toUtf8();
    pdu->contextName = static_cast<char*>(malloc(size_t(contextName.size()) + 1));
    memcpy(pdu->contextName, contextName.constData(), size_t(contextName.size()) + 1);
    pdu->contextNameLen = size_t(contextName.size());
    if (!t.contextEngineId.isEmpty()) {
        const QByteArray engine = t.contextEngineId.toUtf8();
        pdu->contextEngineID = static_cast<u_char*>(malloc(size_t(engine.size())));
        memcpy(pdu->contextEngineID, engine.constData(), size_t(engine.size()));
        pdu->contextEngineIDLen = size_t(engine.size());
    }
    return pdu;
}

// ---- results --------------------------------------------------------------------

void SnmpStack::Impl::Finish(int id, StackReply reply) {
    auto it = contexts.find(id);
    if (it == contexts.end() || it->second.finished)
        return;
    it->second.finished = true;
    if (reply.raw != 0)
        qCDebug(lcSnmp) << "request" << id << "to" << it->second.address << "/" << it->second.port
                        << "ended with" << reply.raw << NormaliseResult(reply.raw).text;
    if (reply.raw == RawResult::UsmUnknownEngineId || reply.raw == RawResult::Timeout) {
        // A v3 agent that no longer answers may have come back as another
        // engine (its reports then fail our checks and look like silence):
        // discover it again on the next send.
        for (auto& [key, s] : sessions) {
            if (s.handle != it->second.session)
                continue;
            const netsnmp_session* ss = snmp_sess_session(s.handle);
            if (ss && ss->version == SNMP_VERSION_3 && ss->securityEngineIDLen > 0)
                s.stale = true;
        }
    }
    ready.emplace_back(id, std::move(reply));
}

int SnmpStack::Impl::SendFollowUp(const Context& parent, const StackReply& reply) {
    std::optional<std::vector<VarBind>> next;
    try {
        next = parent.followUp(reply);
    } catch (const std::exception& e) {
        qCWarning(lcSnmp) << "follow-up failed:" << e.what();
    } catch (...) {
        qCWarning(lcSnmp) << "follow-up failed";
    }
    Session* s = SessionOf(parent.session);
    if (!next || next->empty() || next->size() > kMaxVarBinds || !s || s->stale || s->discoveryId)
        return 0;
    const std::shared_ptr<const NxTarget> target = parent.target;
    const PduKind kind = parent.kind;
    const int budgetMs = parent.budgetMs;
    const int id = NewId();
    Context& c = contexts[id]; // `parent` may be invalid from here
    c.session = s->handle;
    c.address = target->address;
    c.port = target->port;
    c.budgetMs = budgetMs; // SendNow starts the deadline
    c.target = target;
    c.kind = kind;
    c.unclaimed = true;
    c.asked = std::move(*next);
    SendNow(id, *s, *target, kind, c.asked);
    return id;
}

void SnmpStack::Impl::FailLater(int id, int raw) {
    auto it = contexts.find(id);
    StackReply r;
    r.raw = raw;
    if (it != contexts.end()) {
        r.agentAddress = it->second.address;
        r.agentPort = it->second.port;
    }
    Finish(id, std::move(r));
    QueueDrain();
}

void SnmpStack::Impl::QueueDrain() {
    if (drainQueued)
        return;
    drainQueued = true;
    QTimer::singleShot(0, &SnmpEventProcessor::Instance(), [] {
        if (g_impl) {
            g_impl->drainQueued = false;
            g_impl->Drain();
        }
    });
}

void SnmpStack::Impl::Drain() {
    // One at a time: a handler may send, wait synchronously (which drains
    // further in its own loop) or cancel other requests.
    while (!ready.empty()) {
        auto [id, reply] = std::move(ready.front());
        ready.pop_front();
        auto it = contexts.find(id);
        if (it == contexts.end())
            continue; // cancelled
        if (it->second.unclaimed) {
            it->second.parked = std::move(reply); // for Claim
            continue;
        }
        ReplyHandler handler = std::move(it->second.handler);
        contexts.erase(it);
        if (handler) {
            // An exception must not unwind through the event loop.
            try {
                handler(reply);
            } catch (const std::exception& e) {
                qCWarning(lcSnmp) << "reply handler of request" << id << "failed:" << e.what();
            } catch (...) {
                qCWarning(lcSnmp) << "reply handler of request" << id << "failed";
            }
        }
        if (g_impl != this)
            return; // shut down by the handler
    }
}

void SnmpStack::Impl::CheckDeadlines() {
    const auto now = Clock::now();
    std::vector<int> late;
    for (const auto& [id, c] : contexts)
        if (!c.finished && !c.waiting && now >= c.deadline)
            late.push_back(id);
    for (int id : late) {
        const int raw = contexts[id].lastReportRaw ? contexts[id].lastReportRaw : RawResult::Timeout;
        qCDebug(lcSnmp) << "request" << id << "not finished by the stack in time";
        FailLater(id, raw);
    }
}

int SnmpStack::Impl::NextDueMs() const {
    int best = -1;
    for (const auto& [key, s] : sessions) {
        int numfds = 0;
        netsnmp_large_fd_set fds;
        netsnmp_large_fd_set_init(&fds, FD_SETSIZE);
        timeval tv{3600, 0};
        int block = 1;
        snmp_sess_select_info2_flags(s.handle, &numfds, &fds, &tv, &block, NETSNMP_SELECT_NOALARMS);
        netsnmp_large_fd_set_cleanup(&fds);
        if (!block) {
            const int ms = int(tv.tv_sec * 1000 + (tv.tv_usec + 999) / 1000);
            if (best < 0 || ms < best)
                best = ms;
        }
    }
    // Our own safety deadlines.
    const auto now = Clock::now();
    for (const auto& [id, c] : contexts) {
        if (c.finished || c.waiting)
            continue;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(c.deadline - now).count();
        const int ms = left < 0 ? 0 : int(left);
        if (best < 0 || ms < best)
            best = ms;
    }
    return best;
}

int SnmpStack::Impl::OnStackEvent(int op, netsnmp_session* ss, netsnmp_pdu* pdu, int id) {
    if (closing)
        return 1;
    auto it = contexts.find(id);
    if (it == contexts.end() || it->second.finished)
        return 1; // cancelled or already ended (late answer)
    Context& c = it->second;
    qCDebug(lcSnmp) << "request" << id << "stack event" << op << "pdu" << (pdu ? pdu->command : 0)
                    << "report type"
                    << (pdu && pdu->command == SNMP_MSG_REPORT ? snmpv3_get_report_type(pdu) : 0)
                    << "session error" << (ss ? ss->s_snmp_errno : 0);
    StackReply r;
    r.agentAddress = c.address;
    r.agentPort = c.port;
    if (c.discovery) {
        // Any answer that names the agent's engine ends the discovery well
        // (normally a report of an unknown engine ID).
        if (pdu && pdu->securityEngineIDLen > 0 &&
            (op == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE || op == NETSNMP_CALLBACK_OP_SEC_ERROR)) {
            if (ss && ss->securityEngineIDLen == 0) {
                ss->securityEngineID = static_cast<u_char*>(malloc(pdu->securityEngineIDLen));
                memcpy(ss->securityEngineID, pdu->securityEngineID, pdu->securityEngineIDLen);
                ss->securityEngineIDLen = pdu->securityEngineIDLen;
            }
            if (ss && ss->contextEngineIDLen == 0) {
                ss->contextEngineID = static_cast<u_char*>(malloc(pdu->securityEngineIDLen));
                memcpy(ss->contextEngineID, pdu->securityEngineID, pdu->securityEngineIDLen);
                ss->contextEngineIDLen = pdu->securityEngineIDLen;
            }
            SourceOf(pdu, r.agentAddress, r.agentPort);
            r.raw = RawResult::Ok;
        } else if (op == NETSNMP_CALLBACK_OP_TIMED_OUT) {
            r.raw = RawResult::Timeout;
        } else if (op == NETSNMP_CALLBACK_OP_SEND_FAILED) {
            r.raw = RawFromStackCode(ss && ss->s_snmp_errno ? ss->s_snmp_errno : SNMPERR_BAD_SENDTO);
        } else if (op == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE || op == NETSNMP_CALLBACK_OP_SEC_ERROR) {
            r.raw = RawResult::UsmUnknownEngineId; // an answer without an engine ID
        } else {
            return 1;
        }
        Finish(id, std::move(r));
        return 1;
    }
    const bool report = pdu && pdu->command == SNMP_MSG_REPORT;
    if (report && (op == NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE || op == NETSNMP_CALLBACK_OP_SEC_ERROR)) {
        // SNMPv3 reports (the stack hands them over as security errors):
        // the counter they carry names the problem.
        const int type = snmpv3_get_report_type(pdu);
        int raw = pdu->variables
                      ? RawFromReportOid(FromStackOid(pdu->variables->name, pdu->variables->name_length))
                      : 0;
        if (!raw)
            raw = RawFromStackCode(type);
        if (type == SNMPERR_NOT_IN_TIME_WINDOW) {
            // The stack re-sends with the agent's time; keep waiting (the
            // deadline ends it if the agent keeps saying so).
            c.lastReportRaw = raw;
            return 1;
        }
        r.raw = raw;
    } else {
        switch (op) {
        case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
            if (!pdu)
                return 1;
            r.raw = RawFromErrorStatus(pdu->errstat);
            r.errorIndex = int(pdu->errindex);
            for (netsnmp_variable_list* v = pdu->variables; v; v = v->next_variable)
                r.varbinds.push_back({FromStackOid(v->name, v->name_length), DecodeValue(v)});
            if (r.raw == 0 && c.followUp)
                r.followUpId = SendFollowUp(c, r); // `c` may be gone now
            SourceOf(pdu, r.agentAddress, r.agentPort);
            break;
        case NETSNMP_CALLBACK_OP_TIMED_OUT:
            r.raw = c.lastReportRaw ? c.lastReportRaw : RawResult::Timeout;
            break;
        case NETSNMP_CALLBACK_OP_SEND_FAILED:
            r.raw = RawFromStackCode(ss && ss->s_snmp_errno ? ss->s_snmp_errno : SNMPERR_BAD_SENDTO);
            break;
        case NETSNMP_CALLBACK_OP_SEC_ERROR:
            r.raw = ss && ss->s_snmp_errno ? RawFromStackCode(ss->s_snmp_errno) : RawResult::UsmError;
            break;
        default:
            return 1; // resends and connection events are not results
        }
    }
    Finish(id, std::move(r));
    return 1;
}

// ---- the public face ------------------------------------------------------------

SnmpStack::SnmpStack() : d(std::make_unique<Impl>()) {}

SnmpStack::~SnmpStack() = default;

SnmpStack* SnmpStack::Instance() {
    return g_stack;
}

SnmpStack& SnmpStack::Create() {
    if (g_stack)
        return *g_stack;
    auto stack = std::unique_ptr<SnmpStack>(new SnmpStack);
    Impl& d = *stack->d;
    if (!d.privateDir.isValid()) {
        qCWarning(lcSnmp) << "no private directory for the SNMP stack";
        ThrowLibraryError(LibCannotCreateSession);
    }
    const QByteArray dir = QDir::toNativeSeparators(d.privateDir.path()).toLocal8Bit();
    const QByteArray mibDir =
        QDir::toNativeSeparators(d.privateDir.filePath(QStringLiteral("mibs"))).toLocal8Bit();
    QDir(d.privateDir.path()).mkpath(QStringLiteral("mibs"));

    // The stack's log goes to our category, never to stderr.
    snmp_disable_stderrlog();
    snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, LogToQt, nullptr);
    snmp_enable_calllog();

    // A manager library that reads and writes nothing of its own.
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES, 1);
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, dir.constData());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, dir.constData());
    netsnmp_set_mib_directory(mibDir.constData());
    {
        // No MIB modules: objects are numeric everywhere. Only for the
        // stack's start, so that programs we launch keep the user's setting.
        EnvOverride mibs("MIBS", QByteArray());
        EnvOverride mibdirs("MIBDIRS", mibDir);
        init_snmp(kAppType);
    }

    // Check that a session can be made at all: a socket on a free local port.
    netsnmp_session probe;
    snmp_sess_init(&probe);
    char peer[] = "udp:127.0.0.1:161";
    probe.peername = peer;
    probe.version = SNMP_VERSION_1;
    void* handle = snmp_sess_open(&probe);
    if (!handle) {
        qCWarning(lcSnmp) << "the SNMP stack cannot open a UDP socket";
        snmp_shutdown(kAppType);
        ThrowLibraryError(LibCannotCreateSession);
    }
    snmp_sess_close(handle);

    g_stack = stack.release();
    g_impl = g_stack->d.get();
    qAddPostRoutine(&SnmpStack::Shutdown);
    return *g_stack;
}

void SnmpStack::Shutdown() {
    SnmpStack* stack = g_stack;
    if (!stack)
        return;
    Impl& d = *stack->d;
    SnmpEventProcessor::Instance().Stop();
    while (!d.sessions.empty())
        d.CloseSession(d.sessions.begin());
    // Whoever still waits learns that the session closed.
    std::vector<std::pair<int, ReplyHandler>> waiting;
    for (auto& [id, c] : d.contexts)
        if (!c.finished && c.handler)
            waiting.emplace_back(id, std::move(c.handler));
    d.contexts.clear();
    d.ready.clear();
    g_impl = nullptr;
    g_stack = nullptr;
    for (auto& [id, handler] : waiting) {
        StackReply r;
        r.raw = RawResult::Closing;
        handler(r);
    }
    snmp_shutdown(kAppType);
    delete stack;
}

void SnmpStack::SetLocalEngine(const QByteArray& engineId, uint32_t boots) {
    d->engineId = engineId;
    d->engineBoots = boots;
    set_exact_engineID(reinterpret_cast<const u_char*>(engineId.constData()), size_t(engineId.size()));
    // engineBoots_conf stores its argument + 1, as read from a persistent file.
    QByteArray previous = QByteArray::number(boots > 0 ? boots - 1 : 0);
    engineBoots_conf("engineBoots", previous.data());
    set_enginetime(reinterpret_cast<const u_char*>(engineId.constData()), size_t(engineId.size()), boots,
                   snmpv3_local_snmpEngineTime(), TRUE);
}

QByteArray SnmpStack::LocalEngineId() const {
    u_char buf[64];
    const size_t len = snmpv3_get_engineID(buf, sizeof buf);
    return QByteArray(reinterpret_cast<const char*>(buf), int(len));
}

uint32_t SnmpStack::LocalEngineBoots() const {
    return uint32_t(snmpv3_local_snmpEngineBoots());
}

int SnmpStack::SendBulkAsync(const NxTarget& target, const std::vector<VarBind>& varbinds, int maxRepetitions,
                             ReplyHandler handler) {
    return sendAsync(target, PduKind::GetBulk, varbinds, maxRepetitions, std::move(handler));
}

int SnmpStack::SendAsync(const NxTarget& target, PduKind kind, const std::vector<VarBind>& varbinds,
                         ReplyHandler handler, FollowUp followUp) {
    return sendAsync(target, kind, varbinds, 0, std::move(handler), std::move(followUp));
}

bool SnmpStack::Claim(int requestId, const NxTarget& target, PduKind kind,
                      const std::vector<VarBind>& varbinds, ReplyHandler&& handler, FollowUp&& followUp) {
    auto it = d->contexts.find(requestId);
    if (it == d->contexts.end() || !it->second.unclaimed)
        return false;
    Impl::Context& c = it->second;
    const bool same = kind == c.kind && *c.target == target &&
                      std::equal(varbinds.begin(), varbinds.end(), c.asked.begin(), c.asked.end(),
                                 [](const VarBind& a, const VarBind& b) { return a.oid == b.oid; });
    if (!same || (c.parked && c.parked->raw == RawResult::Timeout)) {
        d->contexts.erase(it);
        return false;
    }
    c.unclaimed = false;
    c.asked.clear();
    c.handler = std::move(handler);
    c.followUp = std::move(followUp);
    if (c.parked) {
        d->ready.emplace_back(requestId, std::move(*c.parked));
        c.parked.reset();
        d->QueueDrain();
    }
    return true;
}

int SnmpStack::sendAsync(const NxTarget& target, PduKind kind, const std::vector<VarBind>& varbinds,
                         int repetitions, ReplyHandler handler, FollowUp followUp) {
    for (const VarBind& vb : varbinds) {
        if (kind != PduKind::Set)
            break;
        switch (vb.value.type) {
        case Asn::Integer:
        case Asn::OctetString:
        case Asn::Null:
        case Asn::ObjectId:
        case Asn::IpAddress:
        case Asn::Counter32:
        case Asn::Gauge32:
        case Asn::TimeTicks:
        case Asn::Opaque:
        case Asn::Counter64:
        case Asn::UInteger32:
            break;
        default:
            ThrowLibraryError(LibBadSyntax);
        }
    }

    const int id = d->NewId();
    Impl::Context& c = d->contexts[id];
    c.handler = std::move(handler);
    if (followUp && (kind == PduKind::Get || kind == PduKind::GetNext)) {
        c.followUp = std::move(followUp);
        c.target = std::make_shared<const NxTarget>(target);
        c.kind = kind;
    }
    c.address = target.address;
    c.port = target.port;
    c.budgetMs = std::max(1, target.timeout) * 10 * (std::max(0, target.retries) + 1);
    c.deadline = Clock::now() + std::chrono::milliseconds(c.budgetMs + kGraceMs);

    int failRaw = 0;
    Impl::Session* s = d->FindOrOpen(target, failRaw);
    if (!s) {
        d->FailLater(id, failRaw);
        return id;
    }
    c.session = s->handle;
    if (target.userBased) {
        if (target.securityLevel < SNMP_SEC_LEVEL_NOAUTH || target.securityLevel > SNMP_SEC_LEVEL_AUTHPRIV) {
            d->FailLater(id, RawResult::UsmUnsupportedSecurityLevel);
            return id;
        }
        const netsnmp_session* ss = snmp_sess_session(s->handle);
        if (!ss->securityEngineIDLen) {
            // The agent's engine is not known yet: this send waits for the
            // discovery (started now unless one runs), which ends it too
            // when the agent does not answer.
            c.waiting = Impl::Deferred{target, kind, varbinds, repetitions};
            s->queued.push_back(id);
            if (!s->discoveryId)
                d->StartDiscovery(*s, target);
            SnmpEventProcessor::Instance().ArmTimeout(d->NextDueMs());
            return id;
        }
    }
    d->SendNow(id, *s, target, kind, varbinds, repetitions);
    return id;
}

void SnmpStack::Impl::SendNow(int id, Session& s, const NxTarget& target, PduKind kind,
                              const std::vector<VarBind>& varbinds, int repetitions) {
    netsnmp_session* ss = snmp_sess_session(s.handle);
    if (target.userBased)
        RegisterUser(ss, target);
    int failRaw = 0;
    netsnmp_pdu* pdu = BuildPdu(target, kind, varbinds, repetitions, failRaw);
    if (!pdu) {
        FailLater(id, failRaw);
        return;
    }
    if (!snmp_sess_async_send(s.handle, pdu, StackCallback, reinterpret_cast<void*>(intptr_t(id)))) {
        int sysErr = 0, stackErr = 0;
        char* text = nullptr;
        snmp_sess_error(s.handle, &sysErr, &stackErr, &text);
        qCDebug(lcSnmp) << "send to" << Where(target) << "failed:" << (text ? text : "");
        SNMP_FREE(text);
        snmp_free_pdu(pdu);
        FailLater(id, RawFromStackCode(stackErr ? stackErr : SNMPERR_GENERR));
        return;
    }
    // A send that waited for the discovery has its whole budget from now on.
    auto it = contexts.find(id);
    if (it != contexts.end() && !it->second.finished)
        it->second.deadline = Clock::now() + std::chrono::milliseconds(it->second.budgetMs + kGraceMs);
    if (pumping <= 0)
        SnmpEventProcessor::Instance().ArmTimeout(NextDueMs());
}

SnmpStack::Impl::Session* SnmpStack::Impl::SessionOf(void* handle) {
    for (auto& [key, s] : sessions)
        if (s.handle == handle)
            return &s;
    return nullptr;
}

void SnmpStack::Impl::StartDiscovery(Session& s, const NxTarget& target) {
    // An unauthenticated get without varbinds for the empty user and engine:
    // the agent answers with a report that carries its engine ID (RFC 3414
    // 4). It is sent and answered through the event pump like any request.
    const int id = NewId();
    Context& c = contexts[id];
    c.discovery = true;
    c.session = s.handle;
    c.address = target.address;
    c.port = target.port;
    c.budgetMs = std::max(1, target.timeout) * 10 * (std::max(0, target.retries) + 1);
    c.deadline = Clock::now() + std::chrono::milliseconds(c.budgetMs + kGraceMs);
    void* handle = s.handle;
    c.handler = [this, handle](const StackReply& reply) { DiscoveryEnded(handle, reply); };
    s.discoveryId = id;
    qCDebug(lcSnmp) << "discovering the engine of" << Where(target);

    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
    if (!pdu) {
        FailLater(id, RawResult::ResourceUnavailable);
        return;
    }
    pdu->version = SNMP_VERSION_3;
    pdu->securityName = strdup("");
    pdu->securityNameLen = 0;
    pdu->securityModel = SNMP_SEC_MODEL_USM;
    pdu->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
    if (!snmp_sess_async_send(handle, pdu, StackCallback, reinterpret_cast<void*>(intptr_t(id)))) {
        int sysErr = 0, stackErr = 0;
        char* text = nullptr;
        snmp_sess_error(handle, &sysErr, &stackErr, &text);
        qCDebug(lcSnmp) << "engine discovery to" << Where(target) << "failed:" << (text ? text : "");
        SNMP_FREE(text);
        snmp_free_pdu(pdu);
        FailLater(id, RawFromStackCode(stackErr ? stackErr : SNMPERR_GENERR));
    }
}

void SnmpStack::Impl::DiscoveryEnded(void* handle, const StackReply& reply) {
    Session* s = SessionOf(handle);
    if (!s)
        return; // closed meanwhile; its sends were ended with it
    s->discoveryId = 0;
    std::vector<int> queued;
    queued.swap(s->queued);
    const netsnmp_session* ss = snmp_sess_session(handle);
    const bool known = ss && ss->securityEngineIDLen > 0;
    qCDebug(lcSnmp) << "engine discovery ended:" << (known ? "engine known" : "no engine") << reply.raw;
    for (int id : queued) {
        auto it = contexts.find(id);
        if (it == contexts.end() || it->second.finished || !it->second.waiting)
            continue; // cancelled
        Deferred w = std::move(*it->second.waiting);
        it->second.waiting.reset();
        if (!known) {
            // A silent agent: what waited ends as the discovery did.
            FailLater(id, reply.raw ? reply.raw : RawResult::Timeout);
            continue;
        }
        // SendNow may reorder the session map only by opening sessions,
        // which it does not; `s` stays valid.
        SendNow(id, *s, w.target, w.kind, w.varbinds, w.repetitions);
    }
}

void SnmpStack::Cancel(int requestId) {
    // The stack's request runs out on its own; its answer finds no context.
    d->contexts.erase(requestId);
}

StackReply SnmpStack::SendSync(const NxTarget& target, PduKind kind, const std::vector<VarBind>& varbinds) {
    struct Wait {
        StackReply reply;
        bool done = false;
        QEventLoop loop;
    };
    auto wait = std::make_shared<Wait>();
    std::weak_ptr<Wait> weak = wait;
    const int id = SendAsync(target, kind, varbinds, [weak](const StackReply& r) {
        if (auto w = weak.lock()) {
            w->reply = r;
            w->done = true;
            w->loop.quit();
        }
    });
    if (!wait->done)
        wait->loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!wait->done) {
        // Only the reply quits this loop; anything else that ended it was
        // the application quitting (which ends every loop, and makes a new
        // one return at once). The program is going away: stop waiting.
        Cancel(id);
        qCDebug(lcSnmp) << "synchronous request" << id << "given up: the application is quitting";
        StackReply r;
        r.raw = RawResult::Closing;
        r.agentAddress = target.address;
        r.agentPort = target.port;
        return r;
    }
    return wait->reply;
}

int SnmpStack::Outstanding() const {
    int n = 0;
    for (const auto& [id, c] : d->contexts)
        n += c.discovery ? 0 : 1;
    return n;
}

int SnmpStack::SessionCount() const {
    return int(d->sessions.size());
}

namespace {
// Counts the stack as pumping for a scope. A reply's handler may close the
// stack, so the count is reached through g_impl, never kept.
struct Pumping {
    Pumping() {
        if (g_impl)
            ++g_impl->pumping;
    }
    ~Pumping() {
        if (g_impl && g_impl->pumping > 0)
            --g_impl->pumping;
    }
    Pumping(const Pumping&) = delete;
    Pumping& operator=(const Pumping&) = delete;
};
} // namespace

int SnmpStack::ReadSocket(qintptr socket) {
    void* handle = nullptr;
    for (const auto& [key, s] : d->sessions)
        if (s.socket == socket)
            handle = s.handle;
    // Read until the socket would block, or until no request of the session
    // waits for an answer (follow-ups nobody claimed yet not counted): a walk
    // has one request out at a time, so its reply costs one read and no
    // probe. Anything else that arrived wakes the (level-triggered) notifier
    // again. Replies are only queued while reading, so the session stays
    // valid.
    {
        const Pumping pumping;
        if (handle)
            for (int i = 0; i < kMaxReadsPerWake; ++i)
                if (!ReadOne(handle, socket) || !d->SessionBusy(handle, true))
                    break;
        d->Drain();
    }
    return g_impl ? g_impl->NextDueMs() : -1;
}

int SnmpStack::ProcessPending() {
    std::vector<std::pair<void*, qintptr>> handles;
    for (const auto& [key, s] : d->sessions)
        handles.emplace_back(s.handle, s.socket);
    {
        const Pumping pumping;
        for (const auto& [handle, socket] : handles) {
            for (int i = 0; i < kMaxReadsPerWake; ++i)
                if (!ReadOne(handle, socket))
                    break;
            snmp_sess_timeout(handle);
        }
        d->CheckDeadlines();
        d->Drain();
    }
    return g_impl ? g_impl->NextDueMs() : -1;
}
