// Octet forms of value texts and the slices a binding shows, and the status
// line format.
#include "views/ValueOctets.h"
#include "snmp/Messages.h"
#include "snmp/Syntax.h"
#include "views/StatusTarget.h"

#include <QTime>
#include <gtest/gtest.h>

namespace {

// Octets from a hex literal; for example, Hex("fe") is the single octet 0xFE.
QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// Runs f and returns the code of the NxException it throws, or 0 if it returns; other exception
// types propagate.
int CodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const NxException& e) {
        return e.code();
    }
    return 0;
}

// One text, its syntax and its octets written as lowercase hex.
struct OctetCase {
    int32_t syntax;
    const char* text;
    const char* octetsHex;
};

// Each text gives these octets and comes back from them unchanged.
const OctetCase kRoundTrips[] = {
    {SynInteger, "-2", "feffffff"},
    {SynInteger, "83886208", "80000005"},
    {SynBoolean, "true", "01000000"},
    {SynCounter, "4294967295", "ffffffff"},
    {SynGauge, "258", "02010000"},
    {SynTimeTicks, "1 day 2:03:04.05", "651a8f00"},
    {SynCounter64, "4294967298", "0200000001000000"},
    {SynOctetString, "00A0C9FF", "00a0c9ff"},
    {SynBitList, "E8000000", "e8000000"},
    {SynMacAddress, "0001020A0B0C", "0001020a0b0c"},
    {SynObjectId, "1.3.258", "010000000300000002010000"},
    {SynIpAddress, "10.90.90.1", "0a5a5a01"},
    {SynDisplayString, "ab", "6162"},
    {SynDateTime, "2009-3-5,13:30:15.0,-5:30", "07d903050d1e0f002d051e"},
    {SynBool8, "true", "01"},
    {SynInt8, "-2", "fe"},
    {SynUInt8, "254", "fe"},
    {SynBool16, "false", "0000"},
    {SynUInt16, "32768", "8000"},
};

// Each case is checked both ways. Numbers of four and eight octets are little-endian: 258 is
// 0x102, stored 02 01 00 00. A 64-bit counter of 4294967298 is 2^32 + 2, stored 02000000 then
// 01000000. TimeTicks are centiseconds: 1 day 2:03:04.05 is 9378405 = 0x8F1A65, stored 65 1a 8f
// 00. The date-time year is high octet first: 07d9 is 2009.
TEST(ValueOctetsTest, TextsAndOctetsRoundTripBySyntax) {
    for (const OctetCase& c : kRoundTrips) {
        // Labels any failure with the case's text and syntax.
        SCOPED_TRACE(std::string(c.text) + " syntax " + std::to_string(c.syntax));
        EXPECT_EQ(ValueTextToOctets(c.syntax, c.text).toHex(), QByteArray(c.octetsHex));
        EXPECT_EQ(OctetsToValueText(c.syntax, Hex(c.octetsHex)), c.text);
    }
}

TEST(ValueOctetsTest, NoValueGivesNoOctetsAndEmptyOctetsGiveTheNullText) {
    for (const char* none : {"", "(NULL)", "(NOTDONE)"})
        EXPECT_TRUE(ValueTextToOctets(SynInteger, none).isEmpty()) << none;
    // Empty octets give "(NULL)" for a number but an empty text for the string syntaxes.
    EXPECT_EQ(OctetsToValueText(SynInteger, {}), "(NULL)");
    EXPECT_EQ(OctetsToValueText(SynOctetString, {}), "");
    EXPECT_EQ(OctetsToValueText(SynDisplayString, {}), "");
    // int16 is shown unsigned, as uint16 is.
    EXPECT_EQ(SliceToText(SynInt16, Hex("fffe")), "65534");
    // Sixteen-bit forms put the high octet first: fffe reads as 65534, and -2 writes fffe.
    EXPECT_EQ(ValueTextToOctets(SynInt16, "-2").toHex(), "fffe");
}

TEST(ValueOctetsTest, SlicesTakeTheirLengthFromTheDisplaySyntax) {
    // Offsets used below: 0 for bool8, 2 for uint16, 4 for integer.
    const QByteArray octets = Hex("0102fffe80000005");
    EXPECT_EQ(SliceOf(octets, 0, SynBool8).toHex(), "01");
    EXPECT_EQ(SliceOf(octets, 2, SynUInt16).toHex(), "fffe");
    EXPECT_EQ(SliceOf(octets, 4, SynInteger).toHex(), "80000005");
    // A string syntax takes every octet from the offset to the end: offset 5 of 8 octets gives
    // three.
    EXPECT_EQ(SliceOf(octets, 5, SynOctetString).toHex(), "000005");
    EXPECT_EQ(SliceOf(octets, 2, SynMacAddress).toHex(), "fffe80000005");
    // No octets at all gives an empty slice rather than -519, and an empty slice shows as
    // "(NULL)".
    EXPECT_TRUE(SliceOf({}, 3, SynInteger).isEmpty());
    EXPECT_EQ(SliceToText(SynInteger, {}), "(NULL)");
    // The single octet fe reads -2 signed and 254 unsigned.
    EXPECT_EQ(SliceToText(SynInt8, Hex("fe")), "-2");
    EXPECT_EQ(SliceToText(SynUInt8, Hex("fe")), "254");
    // The 16-bit boolean 0100 is non-zero, hence true.
    EXPECT_EQ(SliceToText(SynBool16, Hex("0100")), "true");
}

TEST(ValueOctetsTest, PutSliceOverwritesInPlaceAndExtendsWithZeros) {
    QByteArray octets = Hex("aabbcc");
    PutSlice(octets, 1, Hex("11"));
    EXPECT_EQ(octets.toHex(), "aa11cc");
    // Writing two octets at offset 5 of a three-octet array first pads offsets 3 and 4 with zeros.
    PutSlice(octets, 5, Hex("2233"));
    EXPECT_EQ(octets.toHex(), "aa11cc00002233");
}

TEST(ValueOctetsTest, FailuresCarryTheBindingCodes) {
    // Too few octets for the slice: -519.
    EXPECT_EQ(CodeOf([] { SliceOf(Hex("0102"), 0, SynInteger); }), -519);
    // An octet-string slice at offset 3 of two octets starts beyond the end.
    EXPECT_EQ(CodeOf([] { SliceOf(Hex("0102"), 3, SynOctetString); }), -519);
    // A four-octet number from fewer octets, or a text that is no value: -518.
    EXPECT_EQ(CodeOf([] { OctetsToValueText(SynInteger, Hex("0102")); }), -518);
    EXPECT_EQ(CodeOf([] { ValueTextToOctets(SynInteger, "twelve"); }), -518);
    // 256 does not fit in one unsigned octet.
    EXPECT_EQ(CodeOf([] { ValueTextToOctets(SynUInt8, "256"); }), -518);
    // Three octets are not a whole number of four-octet sub-identifiers.
    EXPECT_EQ(CodeOf([] { OctetsToValueText(SynObjectId, Hex("010000")); }), -518);
    // No such syntax: -517.
    EXPECT_EQ(CodeOf([] { ValueTextToOctets(99, "1"); }), -517);
    EXPECT_EQ(CodeOf([] { SliceOf(Hex("01"), 0, 99); }), -517);
}

TEST(StatusLineTest, CaptionPlaceholdersAndTime) {
    // A fixed time makes [TIME] predictable; it shows as hh:mm:ss.
    const QTime t(14, 2, 11);
    // With an empty caption, the part from after the error text through "[VARLIST]" and the one
    // character after it is dropped, as the first and third cases show.
    const QString get = "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].";
    struct Case {
        QString format, caption, text, expected;
    } cases[] = {
        {get, "", "Ok!", "Get: Ok! Receive at 14:02:11."},
        {get, " Led Status", "Ok!", "Get: Ok! Request: Led Status. Receive at 14:02:11."},
        {"Set: [ERROR] Request:[VARLIST]. Receive at [TIME].", "", "(SNMPClass) SNMP request timed out!",
         "Set: (SNMPClass) SNMP request timed out! Receive at 14:02:11."},
        // "[VARLIST]" before "[ERROR]": only replaced, even by nothing.
        {"[VARLIST]:[ERROR] at [TIME]", "", "Ok!", ":Ok! at 14:02:11"},
        // "[VARLIST]" at the very end: cut to the end.
        {"[ERROR] for [VARLIST]", "", "Ok!", "Ok!"},
        // Inserted texts are not scanned again by their own replacement.
        {"[ERROR] [VARLIST]", "[VARLIST]", "[ERROR]", "[ERROR] [VARLIST]"},
        {"[ERROR][ERROR] [TIME]", "x", "e", "ee 14:02:11"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatStatusLine(c.format, c.caption, c.text, t), c.expected) << c.format.toStdString();
}

} // namespace
