/*
 * Stands in for an SNMP agent on a loopback UDP port: each datagram is decoded as a v1 or v2c
 * message, handed to the test's script, and the script's FakeAnswer decides the reply. A reply is
 * either an encoded GetResponse that echoes the request's version, community and request id, or
 * raw bytes sent as they are, or nothing at all. Encoding and decoding are done here from the BER
 * rules alone, with bounds checks at every step. The agent counts requests and undecodable
 * datagrams, and past a set limit it keeps counting but stops answering.
 */
#include "FakeAgent.h"

#include <QHostAddress>
#include <QNetworkDatagram>

// The agent codes its messages itself, from the BER rules (X.690) and the
// SNMP message layout (RFC 1157, RFC 3416), and shares nothing with the
// stack adapter's coding: a fault in how the program's stack decodes a reply
// shows as a wrong value in a test instead of cancelling out.
namespace {

// A datagram never exceeds what UDP over IPv4 carries.
constexpr int kMaxDatagram = 65507;

constexpr uint8_t kSequence = 0x30;
constexpr uint8_t kGetResponse = 0xA2;

// ---- encoding ----

QByteArray Length(size_t n) {
    QByteArray out;
    // Short form for lengths below 128; otherwise the long form: 300 gives digits 01 2C, so the
    // output is 82 01 2C.
    if (n < 0x80) {
        out.append(char(n));
        return out;
    }
    QByteArray digits;
    for (; n; n >>= 8)
        digits.prepend(char(n & 0xFF));
    out.append(char(0x80 | digits.size()));
    return out + digits;
}

QByteArray Tlv(uint8_t tag, const QByteArray& content) {
    return char(tag) + Length(size_t(content.size())) + content;
}

// Two's complement in the fewest octets.
QByteArray SignedContent(int64_t v) {
    QByteArray out;
    // Writes all eight octets big-endian, then drops a leading 00 or FF while the next octet still
    // carries the same sign: 200 stops at 00 C8, and -1 shrinks to FF.
    for (int i = 7; i >= 0; --i)
        out.append(char((uint64_t(v) >> (8 * i)) & 0xFF));
    while (out.size() > 1 &&
           ((out[0] == char(0x00) && !(out[1] & 0x80)) || (out[0] == char(0xFF) && (out[1] & 0x80))))
        out.remove(0, 1);
    return out;
}

// Unsigned: the fewest octets, with a leading zero when the top bit is set.
QByteArray UnsignedContent(uint64_t v) {
    QByteArray out;
    do {
        out.prepend(char(v & 0xFF));
        v >>= 8;
    } while (v);
    // Without the extra zero, 0x80 would decode as negative; with it, the content becomes 00 80.
    if (out[0] & 0x80)
        out.prepend('\0');
    return out;
}

QByteArray Base128(uint64_t v) {
    QByteArray out;
    // Low seven bits go last with no continuation bit, and higher groups are set with 0x80: 300
    // gives 82 2C.
    out.prepend(char(v & 0x7F));
    for (v >>= 7; v; v >>= 7)
        out.prepend(char(0x80 | (v & 0x7F)));
    return out;
}

// The first two arcs share one sub-identifier (40 x + y); an OID of one arc
// is coded as that arc followed by 0, none as 0.0.
QByteArray OidContent(const Oid& o) {
    const uint64_t first = o.empty() ? 0 : o[0];
    const uint64_t second = o.size() < 2 ? 0 : o[1];
    // 1.3.6 starts with 1*40+3 = 43, which is 0x2B.
    QByteArray out = Base128(first * 40 + second);
    for (size_t i = 2; i < o.size(); ++i)
        out += Base128(o[i]);
    return out;
}

QByteArray ValueTlv(const SnmpValue& v, uint8_t rawType) {
    // A raw type puts the value's octets under any tag the test names, whatever the value's own
    // type.
    if (rawType)
        return Tlv(rawType, v.octets);
    switch (v.type) {
    case Asn::Integer:
        // The integer is narrowed to 32 bits before coding.
        return Tlv(v.type, SignedContent(int32_t(v.integer)));
    case Asn::Counter32:
    case Asn::Gauge32:
    case Asn::TimeTicks:
    case Asn::UInteger32:
        return Tlv(v.type, UnsignedContent(v.unsignedValue & 0xFFFFFFFFu));
    case Asn::Counter64:
        return Tlv(v.type, UnsignedContent(v.unsignedValue));
    case Asn::OctetString:
    case Asn::Opaque:
    case Asn::IpAddress:
    case Asn::NsapAddress:
        return Tlv(v.type, v.octets);
    case Asn::ObjectId:
        return Tlv(v.type, OidContent(v.oid));
    case Asn::NoSuchObject:
    case Asn::NoSuchInstance:
    case Asn::EndOfMibView:
        return Tlv(v.type, {});
    default:
        // Any type not listed goes out as Null.
        return Tlv(Asn::Null, {});
    }
}

// ---- decoding ----

// Reads TLVs from a span of octets; every step checks its bounds.
class Reader {
public:
    explicit Reader(QByteArrayView data) : m_data(data) {}
    bool AtEnd() const { return m_pos >= m_data.size(); }

    // The next TLV's tag and content.
    bool Next(uint8_t& tag, QByteArrayView& content) {
        // A TLV needs at least a tag octet and a length octet.
        if (m_pos + 2 > m_data.size())
            return false;
        tag = uint8_t(m_data[m_pos++]);
        if ((tag & 0x1F) == 0x1F)
            return false; // multi-octet tags do not occur in SNMP
        size_t len = uint8_t(m_data[m_pos++]);
        if (len & 0x80) {
            const int n = int(len & 0x7F);
            // A count of zero is the indefinite form, which is refused, and more than four length
            // octets is refused too.
            if (n == 0 || n > 4 || m_pos + n > m_data.size())
                return false;
            len = 0;
            for (int i = 0; i < n; ++i)
                len = (len << 8) | uint8_t(m_data[m_pos++]);
        }
        // A declared length past the remaining octets fails instead of reading beyond the span.
        if (len > size_t(m_data.size() - m_pos))
            return false;
        content = m_data.sliced(m_pos, qsizetype(len));
        m_pos += qsizetype(len);
        return true;
    }
    bool Expect(uint8_t wanted, QByteArrayView& content) {
        uint8_t tag = 0;
        return Next(tag, content) && tag == wanted;
    }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

bool SignedOf(QByteArrayView c, int64_t& v) {
    if (c.isEmpty() || c.size() > 8)
        return false;
    // Seeding with -1 sign-extends, so FF 38 reads as -200.
    v = (c[0] & 0x80) ? -1 : 0;
    for (char b : c)
        v = int64_t((uint64_t(v) << 8) | uint8_t(b));
    return true;
}

bool UnsignedOf(QByteArrayView c, uint64_t& v) {
    // Nine octets are accepted only with a leading zero, which is how a 64-bit value with its top
    // bit set arrives.
    if (c.isEmpty() || c.size() > 9 || (c.size() == 9 && c[0] != 0))
        return false;
    v = 0;
    for (char b : c)
        v = (v << 8) | uint8_t(b);
    return true;
}

bool OidOf(QByteArrayView c, Oid& o) {
    o.clear();
    uint64_t sub = 0;
    bool first = true;
    for (qsizetype i = 0; i < c.size(); ++i) {
        sub = (sub << 7) | (uint8_t(c[i]) & 0x7F);
        // The check runs after each octet and stops the running sub-identifier from growing until
        // the shifts overflow 64 bits.
        if (sub > 0xFFFFFFFFull * 40 + 39)
            return false;
        if (uint8_t(c[i]) & 0x80)
            continue;
        if (first) {
            // The first sub-identifier splits into two arcs: 43 gives 1.3, and anything from 80 up
            // gives arc 2 plus the rest.
            const uint64_t x = sub < 40 ? 0 : sub < 80 ? 1 : 2;
            o.push_back(uint32_t(x));
            o.push_back(uint32_t(sub - 40 * x));
            first = false;
        } else {
            o.push_back(uint32_t(sub));
        }
        sub = 0;
    }
    // Empty content fails, and so does a last octet that still has its continuation bit set.
    return !c.isEmpty() && !(uint8_t(c.back()) & 0x80);
}

bool ValueOf(uint8_t tag, QByteArrayView c, SnmpValue& v) {
    v = SnmpValue{};
    // The type is set from the tag even when the content then fails to decode.
    v.type = tag;
    switch (tag) {
    case Asn::Integer:
        return SignedOf(c, v.integer);
    case Asn::Counter32:
    case Asn::Gauge32:
    case Asn::TimeTicks:
    case Asn::UInteger32:
    case Asn::Counter64:
        return UnsignedOf(c, v.unsignedValue);
    case Asn::OctetString:
    case Asn::Opaque:
    case Asn::IpAddress:
    case Asn::NsapAddress:
        v.octets = c.toByteArray();
        return true;
    case Asn::ObjectId:
        return OidOf(c, v.oid);
    case Asn::Null:
    case Asn::NoSuchObject:
    case Asn::NoSuchInstance:
    case Asn::EndOfMibView:
        // Null and the exception values must have empty content.
        return c.isEmpty();
    default:
        return false;
    }
}

} // namespace

FakeAgent::FakeAgent(FakeScript script, QObject* parent)
    : FakeAgent(std::move(script), QHostAddress(QHostAddress::LocalHost), parent) {}

FakeAgent::FakeAgent(FakeScript script, const QHostAddress& loopback, QObject* parent)
    : QObject(parent), m_script(std::move(script)) {
    // Loopback only, on a port the system picks.
    m_ok = loopback.isLoopback() && m_socket.bind(loopback, 0);
    if (m_ok)
        m_port = m_socket.localPort();
    connect(&m_socket, &QUdpSocket::readyRead, this, &FakeAgent::onReadyRead);
}

FakeAgent::~FakeAgent() = default;

bool FakeAgent::Decode(const QByteArray& datagram, FakeRequest& request) {
    // Message ::= SEQUENCE { version, community, PDU }
    Reader top(datagram);
    QByteArrayView message, field;
    // The datagram must be exactly one SEQUENCE with nothing after it.
    if (!top.Expect(kSequence, message) || !top.AtEnd())
        return false;
    Reader m(message);
    int64_t version = 0;
    // Only version 0 (v1) and 1 (v2c) are accepted.
    if (!m.Expect(Asn::Integer, field) || !SignedOf(field, version) || (version != 0 && version != 1))
        return false;
    if (!m.Expect(Asn::OctetString, field))
        return false;
    request.version = long(version);
    request.community = field.toByteArray();
    // PDU ::= [tag] { request-id, error-status, error-index, varbinds }
    uint8_t command = 0;
    QByteArrayView pdu;
    // The PDU tag must lie in 0xA0 to 0xA8, and the message must end after the PDU.
    if (!m.Next(command, pdu) || command < 0xA0 || command > 0xA8 || !m.AtEnd())
        return false;
    Reader p(pdu);
    int64_t id = 0, status = 0, index = 0;
    if (!p.Expect(Asn::Integer, field) || !SignedOf(field, id) || !p.Expect(Asn::Integer, field) ||
        !SignedOf(field, status) || !p.Expect(Asn::Integer, field) || !SignedOf(field, index))
        return false;
    QByteArrayView list;
    if (!p.Expect(kSequence, list) || !p.AtEnd())
        return false;
    request.command = command;
    request.requestId = long(id);
    request.varbinds.clear();
    for (Reader l(list); !l.AtEnd();) {
        QByteArrayView vb, name, value;
        uint8_t tag = 0;
        if (!l.Expect(kSequence, vb))
            return false;
        Reader r(vb);
        VarBind out;
        // Each varbind is an OID and exactly one value; any bad varbind rejects the whole
        // datagram.
        if (!r.Expect(Asn::ObjectId, name) || !OidOf(name, out.oid) || !r.Next(tag, value) ||
            !ValueOf(tag, value, out.value) || !r.AtEnd())
            return false;
        request.varbinds.push_back(std::move(out));
    }
    return true;
}

QByteArray FakeAgent::Encode(const FakeRequest& request, const FakeAnswer& answer) {
    QByteArray list;
    for (size_t k = 0; k < answer.varbinds.size(); ++k) {
        const VarBind& vb = answer.varbinds[k];
        // rawTypes may be shorter than varbinds; a missing entry counts as 0, which means normal
        // coding.
        const uint8_t rawType = k < answer.rawTypes.size() ? answer.rawTypes[k] : 0;
        list += Tlv(kSequence, Tlv(Asn::ObjectId, OidContent(vb.oid)) + ValueTlv(vb.value, rawType));
    }
    // requestIdDelta lets a test answer under a request id other than the one it was asked with.
    const QByteArray pdu =
        Tlv(Asn::Integer, SignedContent(int32_t(request.requestId + answer.requestIdDelta))) +
        Tlv(Asn::Integer, SignedContent(answer.errorStatus)) +
        Tlv(Asn::Integer, SignedContent(answer.errorIndex)) + Tlv(kSequence, list);
    QByteArray out = Tlv(kSequence, Tlv(Asn::Integer, SignedContent(request.version)) +
                                        Tlv(Asn::OctetString, request.community) + Tlv(kGetResponse, pdu));
    // A negative truncateTo, or one not shorter than the reply, leaves the reply whole.
    if (answer.truncateTo >= 0 && answer.truncateTo < out.size())
        out.truncate(answer.truncateTo);
    return out;
}

void FakeAgent::onReadyRead() {
    // One readyRead can stand for several datagrams, so every pending one is drained.
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram d = m_socket.receiveDatagram(kMaxDatagram);
        // Answer loopback peers only.
        if (!d.isValid() || !d.senderAddress().isLoopback())
            continue;
        FakeRequest request;
        if (!Decode(d.data(), request)) {
            // Undecodable datagrams are counted but never answered.
            ++m_undecodable;
            continue;
        }
        ++m_requests;
        // The request is counted before the limit check, so once past m_limit requests are still
        // counted but get no answer; the same happens when there is no script.
        if (m_requests > m_limit || !m_script)
            continue;
        const FakeAnswer answer = m_script(request);
        QByteArray out;
        switch (answer.kind) {
        case FakeAnswer::Silent:
            // Silent sends nothing, which leaves the client to time out.
            continue;
        case FakeAnswer::Raw:
            out = answer.raw;
            break;
        case FakeAnswer::Reply:
            out = Encode(request, answer);
            break;
        }
        // An empty reply or one larger than a datagram can carry is not sent.
        if (out.isEmpty() || out.size() > kMaxDatagram)
            continue;
        m_socket.writeDatagram(out, d.senderAddress(), d.senderPort());
    }
}
