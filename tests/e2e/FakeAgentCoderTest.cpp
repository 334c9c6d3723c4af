// The test agent's own BER coder, checked against net-snmp's message parser
// and builder: the agent must speak SNMP correctly before its answers can
// show faults in the program's decoding.
#include "snmp/Syntax.h"
#include "tests/support/FakeAgent.h"

#include <gtest/gtest.h>

#include <cstring>

// net-snmp last: its headers define macros that Qt's do not expect.
#include <net-snmp/net-snmp-config.h>
// (the configuration first, then the library)
#include <net-snmp/net-snmp-includes.h>

namespace {

// `p` points to `len` arcs in net-snmp's `oid` type; each one is copied into the program's `Oid`.
Oid FromStackOid(const oid* p, size_t len) {
    return Oid(p, p + len);
}

// The value net-snmp parsed, in the program's terms.
SnmpValue StackValue(const netsnmp_variable_list* v) {
    SnmpValue r;
    r.type = v->type;
    // The unsigned 32-bit types come through `val.integer` and are cut to 32 bits. Counter64 joins
    // its halves: high 1 and low 2 give 0x100000002. Any type not listed here, such as null or
    // endOfMibView, keeps only its type.
    switch (v->type) {
    case ASN_INTEGER:
        r.integer = *v->val.integer;
        break;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER:
        r.unsignedValue = uint32_t(*v->val.integer);
        break;
    case ASN_COUNTER64:
        r.unsignedValue = (uint64_t(v->val.counter64->high) << 32) | uint32_t(v->val.counter64->low);
        break;
    case ASN_OCTET_STR:
    case ASN_IPADDRESS:
    case ASN_OPAQUE:
        r.octets = QByteArray(reinterpret_cast<const char*>(v->val.string), int(v->val_len));
        break;
    case ASN_OBJECT_ID:
        // `val_len` counts bytes, so it is divided by `sizeof(oid)` to get the number of arcs.
        r.oid = FromStackOid(v->val.objid, v->val_len / sizeof(oid));
        break;
    default:
        break;
    }
    return r;
}

struct ValueCase {
    const char* label;
    SnmpValue value;
};

std::vector<ValueCase> Values() {
    SnmpValue exception;
    exception.type = Asn::EndOfMibView;
    return {
        {"integer 0", SnmpValue::MakeInteger(0)},
        {"integer 127", SnmpValue::MakeInteger(127)},
        {"integer 128", SnmpValue::MakeInteger(128)},
        {"integer -1", SnmpValue::MakeInteger(-1)},
        {"integer -129", SnmpValue::MakeInteger(-129)},
        {"integer min", SnmpValue::MakeInteger(INT32_MIN)},
        {"integer max", SnmpValue::MakeInteger(INT32_MAX)},
        {"counter top bit", SnmpValue::MakeUnsigned(Asn::Counter32, 0xFFFFFFFFu)},
        {"gauge 0", SnmpValue::MakeUnsigned(Asn::Gauge32, 0)},
        {"time ticks", SnmpValue::MakeUnsigned(Asn::TimeTicks, 26292304)},
        {"counter64 max", SnmpValue::MakeUnsigned(Asn::Counter64, UINT64_MAX)},
        {"empty octets", SnmpValue::MakeOctets({})},
        {"long octets", SnmpValue::MakeOctets(QByteArray(300, '\xA5'))},
        {"ip address", SnmpValue::MakeIpAddress(10, 90, 90, 90)},
        {"oid, big arcs", SnmpValue::MakeOid({1, 3, 6, 1, 4, 1, 4294967295u, 128, 0})},
        {"oid 2.999", SnmpValue::MakeOid({2, 999, 1})},
        {"null", SnmpValue::MakeNull()},
        {"endOfMibView", exception},
    };
}

TEST(FakeAgentCoderTest, AnswersParseWithNetSnmp) {
    FakeRequest request;
    request.version = 1;
    request.community = "fennel";
    request.requestId = 0x12345678;
    FakeAnswer answer;
    answer.errorStatus = 2;
    answer.errorIndex = 3;
    const std::vector<ValueCase> cases = Values();
    // Each value gets its own OID, with `k` as an arc, so net-snmp's order and names can be
    // matched case by case.
    for (size_t k = 0; k < cases.size(); ++k)
        answer.varbinds.push_back({Oid{1, 3, 6, 1, 4, 1, 32473, uint32_t(k), 200}, cases[k].value});

    QByteArray encoded = FakeAgent::Encode(request, answer);
    ASSERT_FALSE(encoded.isEmpty());
    netsnmp_session session;
    snmp_sess_init(&session);
    netsnmp_pdu* pdu = static_cast<netsnmp_pdu*>(calloc(1, sizeof(netsnmp_pdu)));
    ASSERT_EQ(
        snmp_parse(nullptr, &session, pdu, reinterpret_cast<u_char*>(encoded.data()), size_t(encoded.size())),
        0);
    EXPECT_EQ(pdu->version, SNMP_VERSION_2c);
    EXPECT_EQ(pdu->command, SNMP_MSG_RESPONSE);
    EXPECT_EQ(pdu->reqid, 0x12345678);
    EXPECT_EQ(pdu->errstat, 2);
    EXPECT_EQ(pdu->errindex, 3);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pdu->community), int(pdu->community_len)), "fennel");
    size_t k = 0;
    for (netsnmp_variable_list* v = pdu->variables; v; v = v->next_variable, ++k) {
        ASSERT_LT(k, cases.size());
        SCOPED_TRACE(cases[k].label);
        EXPECT_EQ(FromStackOid(v->name, v->name_length), answer.varbinds[k].oid);
        EXPECT_EQ(StackValue(v), cases[k].value);
    }
    EXPECT_EQ(k, cases.size());
    snmp_free_pdu(pdu);
}

// The other direction: net-snmp builds a SET in both v1 and v2c, and `FakeAgent::Decode` must read
// back every value.
TEST(FakeAgentCoderTest, RequestsBuiltByNetSnmpDecode) {
    const std::vector<ValueCase> cases = Values();
    for (int version : {SNMP_VERSION_1, SNMP_VERSION_2c}) {
        netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_SET);
        pdu->version = version;
        pdu->reqid = 4242;
        for (size_t k = 0; k < cases.size(); ++k) {
            const SnmpValue& v = cases[k].value;
            const oid name[] = {1, 3, 6, 1, 2, 1, 1, 5, k};
            // Each value is prepared in all three forms; only the one that matches its type is
            // passed. Counter64 is split into its high and low 32-bit halves.
            long integer = long(v.integer);
            u_long word = u_long(v.unsignedValue);
            counter64 wide{u_long(v.unsignedValue >> 32), u_long(v.unsignedValue & 0xFFFFFFFFu)};
            std::vector<oid> arcs(v.oid.begin(), v.oid.end());
            switch (v.type) {
            case Asn::Integer:
                snmp_pdu_add_variable(pdu, name, 9, v.type, &integer, sizeof integer);
                break;
            case Asn::Counter64:
                snmp_pdu_add_variable(pdu, name, 9, v.type, &wide, sizeof wide);
                break;
            case Asn::Counter32:
            case Asn::Gauge32:
            case Asn::TimeTicks:
                snmp_pdu_add_variable(pdu, name, 9, v.type, &word, sizeof word);
                break;
            case Asn::ObjectId:
                snmp_pdu_add_variable(pdu, name, 9, v.type, arcs.data(), arcs.size() * sizeof(oid));
                break;
            default:
                // Octets, IP address, null and endOfMibView pass their octets; the last two have
                // none.
                snmp_pdu_add_variable(pdu, name, 9, v.type, v.octets.constData(), size_t(v.octets.size()));
                break;
            }
        }
        netsnmp_session session;
        snmp_sess_init(&session);
        session.version = version;
        char community[] = "harbour";
        session.community = reinterpret_cast<u_char*>(community);
        session.community_len = strlen(community);
        size_t len = 8192, offset = 0;
        u_char* buf = static_cast<u_char*>(malloc(len));
        ASSERT_EQ(snmp_build(&buf, &len, &offset, &session, pdu), 0);
        // The code takes the message as the last `offset` bytes of the buffer, which is where
        // `snmp_build` left it.
        const QByteArray datagram(reinterpret_cast<const char*>(buf + len - offset), int(offset));
        free(buf);
        snmp_free_pdu(pdu);

        FakeRequest request;
        ASSERT_TRUE(FakeAgent::Decode(datagram, request)) << version;
        // `FakeRequest.version` holds the wire number: 0 for v1, 1 for v2c.
        EXPECT_EQ(request.version, version == SNMP_VERSION_1 ? 0 : 1);
        EXPECT_EQ(request.community, "harbour");
        EXPECT_EQ(request.command, SNMP_MSG_SET);
        EXPECT_EQ(request.requestId, 4242);
        ASSERT_EQ(request.varbinds.size(), cases.size());
        for (size_t k = 0; k < cases.size(); ++k) {
            SCOPED_TRACE(cases[k].label);
            EXPECT_EQ(request.varbinds[k].oid, (Oid{1, 3, 6, 1, 2, 1, 1, 5, uint32_t(k)}));
            EXPECT_EQ(request.varbinds[k].value, cases[k].value);
        }
        // Cut anywhere, the datagram is refused rather than misread.
        for (int cut = 0; cut < datagram.size(); cut += 7)
            EXPECT_FALSE(FakeAgent::Decode(datagram.left(cut), request)) << cut;
    }
}

} // namespace
