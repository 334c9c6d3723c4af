/*
 * Tests conversion between hex bit strings and comma-joined names from a list. BitNamesText and
 * BitNamesJoined read the hex, and BitNamesToHex writes it back. Name index 0 is the most
 * significant bit of the first octet, and the text form differs from the joined form only by a
 * leading blank.
 */
#include "snmp/BitNames.h"

#include <gtest/gtest.h>

namespace {

// Four names cover only the top four bits of the first octet, so "F0" names all of them and "0F"
// names none.
constexpr const char* kTlv[] = {"Port Description", "System Name", "System Description",
                                "System Capabilities"};
// 0x28 is 00101000, which sets bits 2 and 4 and names bridge and router. Zero octets after the
// first add nothing.
constexpr const char* kCaps[] = {"other",     "repeater",          "bridge",     "wlanAccessPoint", "router",
                                 "telephone", "docsisCableDevice", "stationOnly"};
// Sixteen names span two octets: "8001" sets bit 0 of the first octet and the last bit of the
// second, naming b0 and bF.
constexpr const char* kSixteen[] = {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7",
                                    "b8", "b9", "bA", "bB", "bC", "bD", "bE", "bF"};

TEST(BitNamesTest, ValuesOfAnyLengthNameTheirBitsFromTheFirstOctet) {
    struct Case {
        BitNameList names;
        const char* hex;
        const char* text;
        const char* joined;
    } cases[] = {
        {kTlv, "F0", " Port Description,System Name,System Description,System Capabilities",
         "Port Description,System Name,System Description,System Capabilities"},
        {kTlv, "40", " System Name", "System Name"},
        {kTlv, "0", " ", ""},
        {kTlv, "", " ", ""},
        {kTlv, "0F", " ", ""}, // bits the list has no names for
        {kCaps, "28", " bridge,router", "bridge,router"},
        {kCaps, "2800", " bridge,router", "bridge,router"},     // two octets
        {kCaps, "28000000", " bridge,router", "bridge,router"}, // four octets
        {kCaps, "01", " stationOnly", "stationOnly"},
        {kSixteen, "8001", " b0,bF", "b0,bF"},             // second octet
        {kSixteen, "80", " b0", "b0"},                     // shorter than the list
        {kCaps, "2 8", " bridge,router", "bridge,router"}, // blanks ignored
    };
    for (const auto& c : cases) {
        // Even an empty or all-zero value gives " " as text, but it gives an empty joined string.
        EXPECT_EQ(BitNamesText(c.hex, c.names), c.text) << c.hex;
        EXPECT_EQ(BitNamesJoined(c.hex, c.names), c.joined) << c.hex;
    }
}

TEST(BitNamesTest, NamesAreFoundAnywhereAndWrittenAsOneOctetPerEightNames) {
    struct Case {
        BitNameList names;
        const char* text;
        const char* hex;
    } cases[] = {
        {kTlv, " Port Description,System Name,System Description,System Capabilities", "F0"},
        {kTlv, " System Name", "40"},
        {kTlv, " ", "00"},
        {kTlv, "System Capabilities; Port Description", "90"}, // any order, any separators
        {kTlv, "system name", "00"},                           // names are matched exactly
        {kCaps, " bridge,router", "28"},
        {kSixteen, "bF b0", "8001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BitNamesToHex(c.text, c.names), c.hex) << c.text;
    // Text made from a hex value turns back into the same hex. "A0" sets bits 0 and 2, which are
    // Port Description and System Description.
    for (const char* hex : {"F0", "40", "00", "A0"})
        EXPECT_EQ(BitNamesToHex(BitNamesText(hex, kTlv), kTlv), hex);
}

} // namespace
