/*
 * Tests the conversions between wire values and their text forms: hex strings, TimeTicks text,
 * ValueToText and TextToValue for each syntax code, and the syntax-set predicates. The small
 * builders set only the WireValue field that goes with its type, and tests compare whole values
 * with EXPECT_EQ. thrownCode turns an NxException into its code so refusals can be checked as
 * numbers. The round-trip test ties the two directions together: the text shown for a value must
 * convert back to an equal value.
 */
#include "snmp/Syntax.h"
#include "snmp/Messages.h"
#include "snmp/OptionList.h"

#include <gtest/gtest.h>

namespace {

// The empty entry ends the table. Values 1 and 2 map to names, and any other value has no name.
constexpr OptionEntry kState[] = {{1, "enabled"}, {2, "disabled"}, {}};
const NxOptionList kStateList(kState, OptIntegerValues, false);

WireValue integer(int64_t n) {
    WireValue w;
    w.type = WireType::Integer;
    w.integer = n;
    return w;
}
WireValue unsignedOf(uint8_t type, uint64_t n) {
    WireValue w;
    w.type = type;
    w.unsignedValue = n;
    return w;
}
WireValue octets(uint8_t type, QByteArray o) {
    WireValue w;
    w.type = type;
    w.octets = std::move(o);
    return w;
}
WireValue oidValue(Oid oid) {
    WireValue w;
    w.type = WireType::ObjectId;
    w.oid = std::move(oid);
    return w;
}
WireValue ofType(uint8_t type) {
    WireValue w;
    w.type = type;
    return w;
}

// Returns 0 when nothing is thrown, so a case that is accepted fails the comparison with the
// expected code. Exceptions other than NxException are not caught here.
int thrownCode(const std::function<void()>& f) {
    try {
        f();
    } catch (const NxException& e) {
        return e.code();
    }
    return 0;
}

TEST(SyntaxTest, HexText) {
    // Output is upper case with no separators.
    EXPECT_EQ(OctetsToHex(QByteArray::fromHex("00a0c9ff")), "00A0C9FF");
    EXPECT_EQ(OctetsToHex({}), "");
    struct Case {
        const char* text;
        const char* hex; // QByteArray::toHex of the octets read
    } cases[] = {
        {"00A0C9FF", "00a0c9ff"},
        {"00 a0 C9 ff", "00a0c9ff"},
        {"ABC", "0abc"}, // odd count: the first digit alone is the first octet
        {"1", "01"},
        {"zz12", "0012"}, // other characters count as 0
        {"", ""},
        {"  ", ""},
        {"0x1F", "001f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexToOctets(QString::fromLatin1(c.text)).toHex(), QByteArray(c.hex)) << c.text;
}

// Ticks are hundredths of a second: 12345 is 123.45 s, which is 0:02:03.45, and 8640000 is one
// day. One day is written "1 day" with no comma, while more days use "days,".
TEST(SyntaxTest, TimeTicksText) {
    struct Case {
        uint32_t ticks;
        const char* text;
    } cases[] = {
        {0, "0:00:00.00"},
        {12345, "0:02:03.45"},
        {8639999, "23:59:59.99"},
        {8640000, "1 day 0:00:00.00"},
        {8640000 + 372304, "1 day 1:02:03.04"},
        {26292304, "3 days, 1:02:03.04"},
        {4294967295u, "497 days, 2:27:52.95"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeTicksToText(c.ticks), c.text) << c.ticks;
        // Each text must read back to the same ticks, so these texts are exact inverses.
        EXPECT_EQ(TextToTimeTicks(QString::fromLatin1(c.text)), c.ticks) << c.text;
    }
}

TEST(SyntaxTest, TimeTicksReadBackRule) {
    struct Case {
        const char* text;
        uint32_t ticks;
    } cases[] = {
        {"3 days, 1:02:03.04", 26292304},
        {"12345", 0},
        {"2 days", 0},  // no time part after the days: 0
        {"1:02:03", 0}, // no "." for the seconds
        {"1:02.03", 0},
        {"0:0:1.5", 105}, // the number after "." counts hundredths
        {"x:y:z.w", 0},
        {"1 day 0:00:01.00", 8640100},
        {"99999999999999 days, 0:00:00.00", 4294967295u}, // held at the largest value
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToTimeTicks(QString::fromLatin1(c.text)), c.ticks) << c.text;
}

TEST(SyntaxTest, ValueToTextPerSyntax) {
    struct Case {
        int32_t syntax;
        WireValue value;
        const NxOptionList* options;
        const char* text;
    } cases[] = {
        {SynBoolean, integer(5), nullptr, "true"},
        {SynBoolean, integer(0), nullptr, "false"},
        {SynInteger, integer(-42), nullptr, "-42"},
        {SynInteger, integer(1), &kStateList, "enabled"},
        {SynInteger, integer(9), &kStateList, "9"},
        {SynOctetString, octets(WireType::OctetString, QByteArray::fromHex("00a0c9ff")), nullptr, "00A0C9FF"},
        {SynBitList, octets(WireType::OctetString, QByteArray::fromHex("fff00000")), nullptr, "FFF00000"},
        {SynMacAddress, octets(WireType::OctetString, QByteArray::fromHex("0001020a0b0c")), nullptr,
         "0001020A0B0C"},
        {SynNull, ofType(WireType::Null), nullptr, "(NULL)"},
        {SynObjectId, oidValue({1, 3, 6, 1, 4, 1, 32473}), nullptr, "1.3.6.1.4.1.32473"},
        {SynIpAddress, octets(WireType::IpAddress, QByteArray::fromHex("0a5a5a5a")), nullptr, "10.90.90.90"},
        {SynCounter, unsignedOf(WireType::Counter32, 4294967295u), nullptr, "4294967295"},
        {SynGauge, unsignedOf(WireType::Gauge32, 7), nullptr, "7"},
        {SynTimeTicks, unsignedOf(WireType::TimeTicks, 26292304), nullptr, "3 days, 1:02:03.04"},
        {SynCounter64, unsignedOf(WireType::Counter64, 18446744073709551615ull), nullptr,
         "18446744073709551615"},
        {SynDisplayString, octets(WireType::OctetString, "Port 1"), nullptr, "Port 1"},
        {SynDateTime, octets(WireType::OctetString, QByteArray::fromHex("07d90305131e0f002d051e")), nullptr,
         "2009-3-5,19:30:15.0,-5:30"},
        {SynDouble, octets(WireType::OctetString, QByteArray::fromHex("000000000000f83f")), nullptr, "1.5"},
        {SynBcDateTime, octets(WireType::OctetString, QByteArray::fromHex("0000000010cfe340")), nullptr,
         "2011/01/25 12:00:00"},
        // Empty printable forms.
        {SynDisplayString, octets(WireType::OctetString, {}), nullptr, ""},
        {SynOctetString, octets(WireType::OctetString, {}), nullptr, ""},
        {SynInteger, ofType(WireType::Null), &kStateList, "(NULL)"},
        {SynIpAddress, octets(WireType::IpAddress, {}), nullptr, "(NULL)"},
        {SynInteger, ofType(WireType::NoSuchObject), nullptr, "(NULL)"},
        {SynDisplayString, ofType(WireType::NoSuchInstance), nullptr, ""},
        {SynMacAddress, ofType(WireType::EndOfMibView), nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueToText(c.syntax, c.value, c.options), c.text) << "syntax " << c.syntax;
}

// When the wire type differs from the syntax, the text follows the value's own type. Printable
// octets read as text, others as hex, and numbers as decimal. TimeTicks formatting is used only
// for a plain integer value. An unknown wire type shows "(NULL)" and an unknown syntax shows the
// number.
TEST(SyntaxTest, ValueOfAnotherTypeStillReads) {
    struct Case {
        int32_t syntax;
        WireValue value;
        const char* text;
    } cases[] = {
        {SynInteger, octets(WireType::OctetString, "up"), "up"},
        {SynInteger, octets(WireType::OctetString, QByteArray("\x01\x02", 2)), "0102"},
        {SynInteger, unsignedOf(WireType::Gauge32, 12), "12"},
        {SynOctetString, integer(3), "3"},
        {SynDisplayString, oidValue({1, 3, 6}), "1.3.6"},
        {SynTimeTicks, integer(-1), "-1"},
        {SynTimeTicks, unsignedOf(WireType::Counter64, 1ull << 40), "1099511627776"},
        {SynTimeTicks, integer(100), "0:00:01.00"},
        {SynIpAddress, octets(WireType::OctetString, QByteArray::fromHex("0102")), "1.2"},
        {SynObjectId, integer(7), "7"},
        {SynDateTime, octets(WireType::OctetString, QByteArray::fromHex("010203")), "010203"},
        {SynDouble, octets(WireType::OctetString, QByteArray::fromHex("01")), "01"},
        {SynBcDateTime, octets(WireType::OctetString, QByteArray::fromHex("000000000000f07f")), "inf"},
        {SynBoolean, octets(WireType::OctetString, "true"), "true"},
        {SynCounter, ofType(0x99), "(NULL)"},
        {SynBool8, integer(1), "1"},
        {12345, integer(1), "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValueToText(c.syntax, c.value, nullptr), c.text) << "syntax " << c.syntax;
}

TEST(SyntaxTest, TextToValuePerSyntax) {
    struct Case {
        int32_t syntax;
        const char* text;
        const NxOptionList* options;
        WireValue value;
    } cases[] = {
        {SynBoolean, "true", nullptr, integer(1)},
        {SynBoolean, "FALSE", nullptr, integer(0)},
        {SynInteger, "-2147483648", nullptr, integer(INT32_MIN)},
        {SynInteger, " 17 ", nullptr, integer(17)},
        {SynInteger, "Disabled", &kStateList, integer(2)},
        {SynOctetString, "00 a0 c9 FF", nullptr,
         octets(WireType::OctetString, QByteArray::fromHex("00a0c9ff"))},
        {SynBitList, "E8000000", nullptr, octets(WireType::OctetString, QByteArray::fromHex("e8000000"))},
        {SynOpaque, "ABC", nullptr, octets(WireType::OctetString, QByteArray::fromHex("0abc"))},
        {SynObjectId, "1.3.6.1", nullptr, oidValue({1, 3, 6, 1})},
        {SynIpAddress, "10.90.90.90", nullptr, octets(WireType::IpAddress, QByteArray::fromHex("0a5a5a5a"))},
        {SynNsapAddress, "1.2.3.4", nullptr, octets(WireType::IpAddress, QByteArray::fromHex("01020304"))},
        {SynCounter, "4294967295", nullptr, unsignedOf(WireType::Gauge32, 4294967295u)},
        {SynUInteger, "5", nullptr, unsignedOf(WireType::Gauge32, 5)},
        {SynTimeTicks, "3 days, 1:02:03.04", nullptr, unsignedOf(WireType::TimeTicks, 26292304)},
        {SynTimeTicks, "12345", nullptr, unsignedOf(WireType::TimeTicks, 0)},
        {SynCounter64, "18446744073709551615", nullptr, unsignedOf(WireType::Counter64, UINT64_MAX)},
        {SynDisplayString, "Port 1", nullptr, octets(WireType::OctetString, "Port 1")},
        {SynDisplayString, "", nullptr, octets(WireType::OctetString, "")},
        {SynDateTime, "2009-3-5,19:30:15.0,-5:30", nullptr,
         octets(WireType::OctetString, QByteArray::fromHex("07d90305131e0f002d051e"))},
        {SynDouble, "1.5", nullptr, octets(WireType::OctetString, QByteArray::fromHex("000000000000f83f"))},
        {SynBcDateTime, "2011/01/25 12:00:00", nullptr,
         octets(WireType::OctetString, QByteArray::fromHex("0000000010cfe340"))},
        {SynNull, "anything", nullptr, ofType(WireType::Null)},
        // "(NULL)" is sent as NULL whatever the syntax.
        {SynInteger, "(NULL)", &kStateList, ofType(WireType::Null)},
        {SynOctetString, "(NULL)", nullptr, ofType(WireType::Null)},
        {SynIpAddress, "(NULL)", nullptr, ofType(WireType::Null)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToValue(c.syntax, c.text, c.options), c.value)
            << "syntax " << c.syntax << " " << c.text;
}

// Every refusal throws the same code, -(500 + LibBadSyntax), whatever the reason.
TEST(SyntaxTest, TextToValueRefusesWhatTheSyntaxCannotHold) {
    struct Case {
        int32_t syntax;
        const char* text;
    } cases[] = {
        {SynInteger, "abc"},
        {SynInteger, "2147483648"},
        {SynInteger, ""},
        {SynInteger, "1.5"},
        {SynBoolean, "yes"},
        {SynCounter, "-1"},
        {SynGauge, "4294967296"},
        {SynCounter64, "18446744073709551616"},
        {SynIpAddress, "1.2.3"},
        {SynIpAddress, "1.2.3.256"},
        {SynIpAddress, "1.2.3.+4"},
        {SynObjectId, "1..3"},
        {SynObjectId, ""},
        {SynDouble, "x"},
        {SynBcDateTime, "2011/02/30 00:00:00"},
        {SynBool8, "1"},
        {SynUInt16, "1"},
        {0, "1"},
        {999, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thrownCode([&] { TextToValue(c.syntax, c.text, nullptr); }), -(500 + LibBadSyntax))
            << "syntax " << c.syntax << " " << c.text;
}

// Edge values are covered: a negative integer, an OID arc at the 32-bit maximum, Counter64 above
// 32 bits, and a display string holding a byte above 0x7F.
TEST(SyntaxTest, ValueTextsRoundTrip) {
    // What a reply shows is what a set sends back unchanged.
    const WireValue values[] = {
        integer(-7),
        octets(WireType::OctetString, QByteArray::fromHex("00ff10")),
        oidValue({1, 3, 6, 1, 2, 1, 4294967295u}),
        octets(WireType::IpAddress, QByteArray::fromHex("7f000001")),
        unsignedOf(WireType::TimeTicks, 4294967295u),
        unsignedOf(WireType::Counter64, 4294967298ull),
        octets(WireType::OctetString, "caf\xe9"),
    };
    const int32_t syntaxes[] = {SynInteger,   SynOctetString, SynObjectId,     SynIpAddress,
                                SynTimeTicks, SynCounter64,   SynDisplayString};
    // values[i] is paired with syntaxes[i]; both arrays hold seven entries.
    for (size_t i = 0; i < std::size(values); ++i) {
        const QString text = ValueToText(syntaxes[i], values[i], nullptr);
        EXPECT_EQ(TextToValue(syntaxes[i], text, nullptr), values[i]) << text.toStdString();
    }
}

TEST(SyntaxTest, ItemAndHexSyntaxSets) {
    for (int32_t s : {1, 2, 3, 4, 5, 6, 64, 70, 78})
        EXPECT_TRUE(IsItemSyntax(s)) << s;
    for (int32_t s : {0, 7, 63, 79, 193, 198})
        EXPECT_FALSE(IsItemSyntax(s)) << s;
    int hex = 0;
    // Counts every syntax code below 256 that IsHexSyntax accepts; adding or removing one changes
    // the expected 6.
    for (int32_t s = 0; s < 256; ++s)
        hex += IsHexSyntax(s) ? 1 : 0;
    EXPECT_EQ(hex, 6);
    EXPECT_TRUE(IsHexSyntax(SynIpv6Address));
    EXPECT_FALSE(IsHexSyntax(SynDisplayString));
}

} // namespace
