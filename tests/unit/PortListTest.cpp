/*
 * Tests conversion between a port bit mask in hex and range text such as 1-3,5. Port 1 is the
 * highest bit of the first digit. PortListToText can append the hex in brackets, and
 * HexFromPortListText takes it back out. TextToPortList builds a mask with the same digit count as
 * a given size, or returns no value for malformed text.
 */
#include "snmp/PortList.h"

#include <gtest/gtest.h>

namespace {

TEST(PortListTest, PortListToText) {
    // For example, E8 is 1110 1000, which marks ports 1, 2, 3 and 5; 0180 marks the last bit of
    // the first octet and the first of the second, giving 8-9.
    struct Case {
        const char* hex;
        bool withHex;
        const char* text;
    } cases[] = {
        {"E8000000", false, "1-3,5"},
        {"E8000000", true, "1-3,5[E8000000]"},
        {"FF", false, "1-8"},
        {"8001", false, "1,16"},
        {"00", false, ""},
        {"00", true, "[00]"},
        {"", false, ""},
        {"FFF00000", false, "1-12"},
        {"55", false, "2,4,6,8"},
        {"0180", false, "8-9"},     // a run crosses the octet boundary
        {"c0 01", false, "1-2,16"}, // blanks ignored, lower case accepted
        {"FFFFFFFFFFFFFFFF", false, "1-64"},
        {"080", false, "5"}, // four ports per digit, also for an odd digit count
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortListToText(c.hex, c.withHex), c.text) << c.hex;
}

TEST(PortListTest, HexFromPortListText) {
    EXPECT_EQ(HexFromPortListText("1-3,5[E8000000]"), "E8000000");
    EXPECT_EQ(HexFromPortListText("[00]"), "00");
    EXPECT_EQ(HexFromPortListText("1-3,5"), "");
    // A bracket with no closing mark gives an empty result.
    EXPECT_EQ(HexFromPortListText("1-3[E8"), "");
    // A5C3 is 1010 0101 1100 0011, which marks ports 1, 3, 6, 8, 9, 10, 15 and 16, so the text
    // survives the round trip through the bracketed hex.
    EXPECT_EQ(PortListToText(HexFromPortListText(PortListToText("A5C3", true)), false), "1,3,6,8-10,15-16");
}

TEST(PortListTest, TextToPortListAccepts) {
    struct Case {
        // The size string sets only the digit count: its bits are replaced, as 1-3,5 over FFFFFFFF
        // shows, and the output is lower case.
        const char* text;
        const char* size;
        const char* hex;
    } cases[] = {
        {"2,4-5", "00000000", "58000000"},
        {"1-3,5", "FFFFFFFF", "e8000000"},
        {"all", "0000", "ffff"},
        {" ALL ", "00", "ff"},
        {"", "E8000000", "00000000"}, // an empty text clears every port
        {"8", "00", "01"},
        {"1-12", "00000000", "fff00000"},
        {"3-3", "0000", "2000"},
        {" 1 , 9 ", "0000", "8080"},
        {"5", "000", "080"}, // an odd size keeps its digit count
        {"1,1", "00", "80"},
    };
    for (const auto& c : cases) {
        const auto hex = TextToPortList(c.text, c.size);
        ASSERT_TRUE(hex.has_value()) << c.text;
        EXPECT_EQ(*hex, c.hex) << c.text;
    }
}

TEST(PortListTest, TextToPortListRefusesMalformedText) {
    // The refusals cover reversed or broken ranges, port 0, ports beyond the size (9 with two
    // digits, 33 with eight), an empty size and a number too large to hold.
    struct Case {
        const char* text;
        const char* size;
    } cases[] = {
        {"3-1", "00"},
        {"9", "00"},
        {"0", "00"},
        {"1,,2", "00"},
        {"1-", "00"},
        {"-3", "00"},
        {"a", "00"},
        {"1:2", "00"},
        {"2--4", "00"},
        {"1-2-3", "00"},
        {"+1", "00"},
        {"1", ""},
        {"4294967297", "00000000"},
        {"1 2", "0000"},
        {"1,", "00"},
        {"33", "00000000"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(TextToPortList(c.text, c.size).has_value()) << c.text;
}

TEST(PortListTest, TextAndHexRoundTrip) {
    for (const char* hex : {"e8000000", "fff00000", "80000001", "5a5a5a5a", "00000000"}) {
        // Each mask is turned into text and back, using the mask itself as the size, and must come
        // back unchanged.
        const auto back = TextToPortList(PortListToText(hex, false), hex);
        ASSERT_TRUE(back.has_value()) << hex;
        EXPECT_EQ(*back, hex);
    }
}

} // namespace
