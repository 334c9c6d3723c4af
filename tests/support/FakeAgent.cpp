#include "FakeAgent.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <cstring>

// net-snmp last: its headers define macros that Qt's do not expect.
#include <net-snmp/net-snmp-config.h>
// (the configuration first, then the library)
#include <net-snmp/net-snmp-includes.h>

namespace {

// A datagram never exceeds what UDP over IPv4 carries.
constexpr int kMaxDatagram = 65507;

Oid FromStackOid(const oid* p, size_t len) {
    Oid r;
    r.reserve(len);
    for (size_t i = 0; i < len; ++i)
        r.push_back(uint32_t(p[i]));
    return r;
}

SnmpValue FromStackValue(const netsnmp_variable_list* v) {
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
        if (v->val.string)
            r.octets = QByteArray(reinterpret_cast<const char*>(v->val.string), int(v->val_len));
        break;
    case ASN_OBJECT_ID:
        if (v->val.objid)
            r.oid = FromStackOid(v->val.objid, v->val_len / sizeof(oid));
        break;
    default:
        break;
    }
    return r;
}

bool AddValue(netsnmp_pdu* pdu, const VarBind& vb, uint8_t rawType) {
    std::vector<oid> name(vb.oid.begin(), vb.oid.end());
    if (name.empty()) // the encoder needs at least one sub-identifier
        name = {0, 0};
    if (name.size() > MAX_OID_LEN)
        name.resize(MAX_OID_LEN);
    const SnmpValue& v = vb.value;
    if (rawType) {
        const QByteArray& o = v.octets;
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), rawType,
                                     o.isEmpty() ? nullptr : reinterpret_cast<const u_char*>(o.constData()),
                                     size_t(o.size())) != nullptr;
    }
    switch (v.type) {
    case ASN_INTEGER: {
        long x = long(v.integer);
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_INTEGER, &x, sizeof x);
    }
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER: {
        u_long x = u_long(v.unsignedValue & 0xFFFFFFFFu);
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), v.type, &x, sizeof x);
    }
    case ASN_COUNTER64: {
        counter64 x;
        x.high = u_long(v.unsignedValue >> 32);
        x.low = u_long(v.unsignedValue & 0xFFFFFFFFu);
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_COUNTER64, &x, sizeof x);
    }
    case ASN_OCTET_STR:
    case ASN_OPAQUE:
    case ASN_IPADDRESS:
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), v.type,
                                     reinterpret_cast<const u_char*>(v.octets.constData()),
                                     size_t(v.octets.size())) != nullptr;
    case ASN_OBJECT_ID: {
        std::vector<oid> o(v.oid.begin(), v.oid.end());
        if (o.size() > MAX_OID_LEN)
            o.resize(MAX_OID_LEN);
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_OBJECT_ID, o.data(),
                                     o.size() * sizeof(oid)) != nullptr;
    }
    case SNMP_NOSUCHOBJECT:
    case SNMP_NOSUCHINSTANCE:
    case SNMP_ENDOFMIBVIEW:
        return snmp_pdu_add_variable(pdu, name.data(), name.size(), v.type, nullptr, 0) != nullptr;
    default:
        return snmp_add_null_var(pdu, name.data(), name.size()) != nullptr;
    }
}

} // namespace

FakeAgent::FakeAgent(FakeScript script, QObject* parent) : QObject(parent), m_script(std::move(script)) {
    // Loopback only, on a port the system picks.
    m_ok = m_socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    if (m_ok)
        m_port = m_socket.localPort();
    connect(&m_socket, &QUdpSocket::readyRead, this, &FakeAgent::onReadyRead);
}

FakeAgent::~FakeAgent() = default;

bool FakeAgent::Decode(const QByteArray& datagram, FakeRequest& request) {
    netsnmp_session session;
    snmp_sess_init(&session);
    session.version = SNMP_DEFAULT_VERSION;
    netsnmp_pdu* pdu = static_cast<netsnmp_pdu*>(calloc(1, sizeof(netsnmp_pdu)));
    if (!pdu)
        return false;
    QByteArray copy = datagram; // the parser wants writable octets
    const int rc =
        snmp_parse(nullptr, &session, pdu, reinterpret_cast<u_char*>(copy.data()), size_t(copy.size()));
    bool ok = rc == 0 && (pdu->version == SNMP_VERSION_1 || pdu->version == SNMP_VERSION_2c);
    if (ok) {
        request.version = pdu->version;
        request.community =
            QByteArray(reinterpret_cast<const char*>(pdu->community), int(pdu->community_len));
        request.command = pdu->command;
        request.requestId = pdu->reqid;
        request.varbinds.clear();
        for (netsnmp_variable_list* v = pdu->variables; v; v = v->next_variable)
            request.varbinds.push_back({FromStackOid(v->name, v->name_length), FromStackValue(v)});
    }
    snmp_free_pdu(pdu);
    return ok;
}

QByteArray FakeAgent::Encode(const FakeRequest& request, const FakeAnswer& answer) {
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_RESPONSE);
    if (!pdu)
        return {};
    pdu->version = request.version;
    pdu->reqid = request.requestId + answer.requestIdDelta;
    pdu->errstat = answer.errorStatus;
    pdu->errindex = answer.errorIndex;
    pdu->community = static_cast<u_char*>(malloc(size_t(request.community.size()) + 1));
    memcpy(pdu->community, request.community.constData(), size_t(request.community.size()) + 1);
    pdu->community_len = size_t(request.community.size());
    for (size_t k = 0; k < answer.varbinds.size(); ++k) {
        const uint8_t rawType = k < answer.rawTypes.size() ? answer.rawTypes[k] : 0;
        if (!AddValue(pdu, answer.varbinds[k], rawType)) {
            snmp_free_pdu(pdu);
            return {};
        }
    }
    netsnmp_session session;
    snmp_sess_init(&session);
    session.version = request.version;
    QByteArray community = request.community;
    session.community = reinterpret_cast<u_char*>(community.data());
    session.community_len = size_t(community.size());

    // The stack encodes back to front into a buffer it may grow.
    size_t len = 4096;
    u_char* buf = static_cast<u_char*>(malloc(len));
    size_t offset = 0;
    const int rc = buf ? snmp_build(&buf, &len, &offset, &session, pdu) : -1;
    QByteArray out;
    if (rc == 0)
        out = QByteArray(reinterpret_cast<const char*>(buf + len - offset), int(offset));
    free(buf);
    snmp_free_pdu(pdu);
    if (answer.truncateTo >= 0 && answer.truncateTo < out.size())
        out.truncate(answer.truncateTo);
    return out;
}

void FakeAgent::onReadyRead() {
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram d = m_socket.receiveDatagram(kMaxDatagram);
        // Answer loopback peers only.
        if (!d.isValid() || !d.senderAddress().isLoopback())
            continue;
        FakeRequest request;
        if (!Decode(d.data(), request)) {
            ++m_undecodable;
            continue;
        }
        ++m_requests;
        if (m_requests > m_limit || !m_script)
            continue;
        const FakeAnswer answer = m_script(request);
        QByteArray out;
        switch (answer.kind) {
        case FakeAnswer::Silent:
            continue;
        case FakeAnswer::Raw:
            out = answer.raw;
            break;
        case FakeAnswer::Reply:
            out = Encode(request, answer);
            break;
        }
        if (out.isEmpty() || out.size() > kMaxDatagram)
            continue;
        m_socket.writeDatagram(out, d.senderAddress(), d.senderPort());
    }
}
