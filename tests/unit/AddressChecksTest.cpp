/*
 * Checks the address-text validators against a table of texts and the verdict each must give, then
 * checks that the parsers turn accepted texts into the expected binary addresses. Each table row
 * pairs a label, a one-argument check and a text, and the first test runs every row through its
 * check, so a new case needs only a new row. Checks with a further argument are reached through
 * small wrappers that fix that argument.
 */
#include "snmp/AddressChecks.h"

#include <gtest/gtest.h>

namespace {

using Check = bool (*)(const QString&);

// These wrappers give each check the single const QString& signature of Check, fixing any further
// argument, so they can share the table with IsMulticastIPv4 and the other checks taken directly.
bool Unicast(const QString& t) {
    return IsUnicastIPv4(t);
}
bool UnicastOrZero(const QString& t) {
    return IsUnicastIPv4(t, ZeroAddress::Allowed);
}
bool Mac(const QString& t) {
    return IsMacHex(t);
}
// Two octets means exactly four hex digits: "88A8" passes, while three or five digits fail.
bool TwoOctets(const QString& t) {
    return IsHexOctets(t, 2);
}

// One table row. check is only a label for the failure message, and rows with the same label may
// use different functions, as the unicast rows do with Unicast and UnicastOrZero.
struct Case {
    const char* check;
    Check fn;
    const char* text;
    bool accepted;
};

// The faults these checks replace are listed with the case that shows them.
constexpr Case kCases[] = {
    {"unicast", Unicast, "10.90.90.90", true},
    {"unicast", Unicast, "1.0.0.1", true},
    {"unicast", Unicast, "223.255.255.254", true}, // a check refused the valid 223.x
    {"unicast", Unicast, "224.0.0.1", false},      // multicast
    {"unicast", Unicast, "248.1.1.1", false},      // a check accepted 248-254.x
    {"unicast", Unicast, "254.1.1.1", false},
    {"unicast", Unicast, "127.0.0.1", false},
    {"unicast", Unicast, "0.1.2.3", false},
    {"unicast", Unicast, "0.0.0.0", false},
    {"unicast", UnicastOrZero, "0.0.0.0", true},
    {"unicast", UnicastOrZero, "0.0.0.1", false},
    {"unicast", Unicast, "10.90.90", false},
    {"unicast", Unicast, "10.90.90.90.1", false},
    {"unicast", Unicast, "10.90.90.256", false},
    {"unicast", Unicast, "10.90.90.", false},
    {"unicast", Unicast, "10..90.90", false},
    {"unicast", Unicast, "10.90.90.-1", false},
    {"unicast", Unicast, " 10.90.90.90", false},
    {"unicast", Unicast, "10.90.90.0090", false},
    {"unicast", Unicast, "10.9O.90.90", false},
    {"unicast", Unicast, "", false},
    {"multicast v4", IsMulticastIPv4, "224.0.0.1", true},
    {"multicast v4", IsMulticastIPv4, "239.255.255.255", true},
    {"multicast v4", IsMulticastIPv4, "223.1.1.1", false},
    {"multicast v4", IsMulticastIPv4, "240.0.0.1", false},
    {"multicast v4", IsMulticastIPv4, "224.0.0", false},
    {"net mask", IsNetMask, "255.255.255.0", true},
    {"net mask", IsNetMask, "255.255.255.255", true},
    {"net mask", IsNetMask, "128.0.0.0", true},
    {"net mask", IsNetMask, "255.255.240.0", true},
    {"net mask", IsNetMask, "0.0.0.0", false},
    {"net mask", IsNetMask, "255.0.255.0", false},
    {"net mask", IsNetMask, "255.255.255.1", false},
    {"net mask", IsNetMask, "255.255.192.128", false},
    {"ipv6", IsIPv6, "2001:db8::1", true},
    {"ipv6", IsIPv6, "::", true},
    {"ipv6", IsIPv6, "::1", true},
    {"ipv6", IsIPv6, "fe80::", true},
    {"ipv6", IsIPv6, "2001:0db8:0000:0000:0000:ff00:0042:8329", true}, // 39 characters: no cut after 15
    {"ipv6", IsIPv6, "::ffff:192.0.2.1", true},
    {"ipv6", IsIPv6, "1:2:3:4:5:6:7:8", true},
    {"ipv6", IsIPv6, "1:2:3:4:5:6:7:8:9", false},
    {"ipv6", IsIPv6, "1:2:3:4:5:6:7", false},
    {"ipv6", IsIPv6, "1::2::3", false},
    {"ipv6", IsIPv6, "1:2:3:4:5:6:7::8", false},
    {"ipv6", IsIPv6, "12345::1", false},
    {"ipv6", IsIPv6, "2001:db8::g", false},
    {"ipv6", IsIPv6, ":1:2:3:4:5:6:7", false},
    {"ipv6", IsIPv6, "::ffff:192.0.2.256", false},
    {"ipv6", IsIPv6, "", false},
    {"multicast v6", IsMulticastIPv6, "ff02::1", true},
    {"multicast v6", IsMulticastIPv6, "FF0E::101", true},
    {"multicast v6", IsMulticastIPv6, "fe80::1", false},
    {"multicast v6", IsMulticastIPv6, "::ff", false},
    {"address text", CheckAddressText, "10.90.90.90", true},
    {"address text", CheckAddressText, "0.0.0.255", true},
    {"address text", CheckAddressText, "255.255.255.0", true},
    {"address text", CheckAddressText, "1.2.3.0", true},
    {"address text", CheckAddressText, "192.168.001.010", true},
    {"address text", CheckAddressText, "1.2.3.00", false},
    {"address text", CheckAddressText, "1.000.3.4", false},
    {"address text", CheckAddressText, "1.2.3", false},
    {"address text", CheckAddressText, "1..2.3", false},
    {"address text", CheckAddressText, ".1.2.3", false},
    {"address text", CheckAddressText, "1.2.3.", false},
    {"address text", CheckAddressText, "1.2.3.x", false},
    {"address text", CheckAddressText, "256.1.1.1", false},
    {"address text", CheckAddressText, "-1.2.3.4", false},
    {"address text", CheckAddressText, "1.2.3.4.5", false},
    {"address text", CheckAddressText, "1.2.3.0255", false},
    {"address text", CheckAddressText, "", false},
    {"mac", Mac, "001A2B3C4D5E", true},
    {"mac", Mac, "aabbccddeeff", true},
    {"mac", Mac, "001A2B3C4D5", false}, // an odd number of digits made a wrong MAC
    {"mac", Mac, "001A2B3C4D5E0", false},
    {"mac", Mac, "00-1A-2B-3C-4D-5E", false},
    {"mac", Mac, "001A2B3C4D5G", false},
    {"hex octets", TwoOctets, "88A8", true},
    {"hex octets", TwoOctets, "88a", false},
    {"hex octets", TwoOctets, "88A80", false},
};

TEST(AddressChecks, AcceptExactlyTheValidTexts) {
    for (const Case& c : kCases)
        EXPECT_EQ(c.fn(QString::fromLatin1(c.text)), c.accepted) << c.check << " \"" << c.text << "\"";
}

TEST(AddressChecks, ParsedValuesAreTheAddresses) {
    // The first octet lands in the high byte: 10 is 0x0A and 90 is 0x5A, giving 0x0A5A5A5A.
    EXPECT_EQ(ParseDottedQuad("10.90.90.90"), std::optional<uint32_t>(0x0A5A5A5A));
    // The :: stands for five zero groups, so together with 2001, db8 and 1 the eight groups fill
    // 16 bytes, each group written high byte first.
    EXPECT_EQ(ParseIPv6("2001:db8::1"), QByteArray::fromHex("20010db8000000000000000000000001"));
    EXPECT_EQ(ParseIPv6("::ffff:192.0.2.1"), QByteArray::fromHex("00000000000000000000ffffc0000201"));
    EXPECT_EQ(ParseIPv6("1:2:3:4:5:6:7:8"), QByteArray::fromHex("00010002000300040005000600070008"));
}

} // namespace
