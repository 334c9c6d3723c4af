/*
 * Tests the constraint-format mini-language that edit fields use. ParseConstraintFormat turns a
 * text such as "%i{n1x4094l4}" into a ConstraintFormat, or throws NxException for any malformed
 * text. FirstRefusedCharacter filters typing one character at a time. CheckConstraintText
 * validates the finished text and returns the messages to show. The address checkers (CheckIPv4,
 * CheckMac and the others) can also be called on their own. Every message comes from replaceable
 * message tables, so SetUp resets them, and one test loads a replacement and sees the wording
 * change.
 */
#include "snmp/ConstraintFormat.h"
#include "snmp/Messages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// This is the smallest positive normalized double, not the most negative value. It is the minimum
// reported for %s, %f and %h when no n option is given, so by default %f refuses 0 and any
// negative number.
constexpr double kDMin = std::numeric_limits<double>::min();
constexpr double kDMax = std::numeric_limits<double>::max();

// Every refused format carries exactly this text, leading space included.
const QString kBadFormat = " Bad format specifier of edit's constraint!";
const QString kMacHint = "Please in put MAC Address like '01-02-03-04-05-06' or '01.02.03.04.05.06'";

struct ConstraintFormatTest : ::testing::Test {
    // Each test starts from the default message tables, so the exact message strings compared
    // below hold even if an earlier test loaded its own table.
    void SetUp() override { ResetMessageTables(); }
};

TEST_F(ConstraintFormatTest, ParsesEveryConversionAndOption) {
    // A zero delimiter or exit character means "none" and is compared as a null QChar. The default
    // ranges are -2147483648..2147483647 for %i, 0..4294967295 for %u, and kDMin..kDMax for the
    // rest.
    struct Case {
        const char* format;
        char conversion;
        char delimiter;
        double minimum;
        double maximum;
        int length;
        int lengthOptions;
        AddressKind address;
        bool custom;
        char exitCharacter;
        int width;
    } cases[] = {
        {"%s{l32}", 's', 0, kDMin, kDMax, 32, 0, AddressKind::None, false, 0, 0},
        {"%i{n1x4094l4}", 'i', 0, 1, 4094, 4, 0, AddressKind::None, false, 0, 0},
        {"%i{n0x65535l5}", 'i', 0, 0, 65535, 5, 0, AddressKind::None, false, 0, 0},
        {"%i{n1x200}", 'i', 0, 1, 200, 0, 0, AddressKind::None, false, 0, 0},
        {"%h{l8f}", 'h', 0, kDMin, kDMax, 8, LengthExact, AddressKind::None, false, 0, 0},
        {"%h{l32f}", 'h', 0, kDMin, kDMax, 32, LengthExact, AddressKind::None, false, 0, 0},
        {"%s{Z}", 's', 0, kDMin, kDMax, 0, 0, AddressKind::None, true, 0, 0},
        {"%s{I}", 's', 0, kDMin, kDMax, 0, 0, AddressKind::IPv4, false, 0, 0},
        {"%i{n600x4000l4a}", 'i', 0, 600, 4000, 4, LengthAdvance, AddressKind::None, false, 0, 0},
        {"%i{n148810x100000000l9}", 'i', 0, 148810, 100000000, 9, 0, AddressKind::None, false, 0, 0},
        {"%i{}", 'i', 0, -2147483648.0, 2147483647.0, 0, 0, AddressKind::None, false, 0, 0},
        {"%i", 'i', 0, -2147483648.0, 2147483647.0, 0, 0, AddressKind::None, false, 0, 0},
        {"%s", 's', 0, kDMin, kDMax, 0, 0, AddressKind::None, false, 0, 0},
        {"%u", 'u', 0, 0, 4294967295.0, 0, 0, AddressKind::None, false, 0, 0},
        {"%f", 'f', 0, kDMin, kDMax, 0, 0, AddressKind::None, false, 0, 0},
        {"%h", 'h', 0, kDMin, kDMax, 0, 0, AddressKind::None, false, 0, 0},
        {"%n.{n0x255l4f}", 'n', '.', 0, 255, 4, LengthExact, AddressKind::None, false, 0, 0},
        {"%n,", 'n', ',', kDMin, kDMax, 0, 0, AddressKind::None, false, 0, 0},
        {"%f{n-1.5x.5}", 'f', 0, -1.5, 0.5, 0, 0, AddressKind::None, false, 0, 0},
        {"%s{w120l16n}", 's', 0, kDMin, kDMax, 16, LengthNotEmpty, AddressKind::None, false, 0, 120},
        {"%s{l8afn}", 's', 0, kDMin, kDMax, 8, 7, AddressKind::None, false, 0, 0},
        {"%s{l8nw40}", 's', 0, kDMin, kDMax, 8, LengthNotEmpty, AddressKind::None, false, 0, 40},
        {"%i{n0x255l3e.}", 'i', 0, 0, 255, 3, 0, AddressKind::None, false, '.', 0},
        {"%s{Im}", 's', 0, kDMin, kDMax, 0, 0, AddressKind::MulticastIPv4, false, 0, 0},
        {"%h{I6l32f}", 'h', 0, kDMin, kDMax, 32, LengthExact, AddressKind::IPv6, false, 0, 0},
        {"%h{I6m}", 'h', 0, kDMin, kDMax, 0, 0, AddressKind::MulticastIPv6, false, 0, 0},
        {"%s{M}", 's', 0, kDMin, kDMax, 0, 0, AddressKind::Mac, false, 0, 0},
        {"%s{Mm}", 's', 0, kDMin, kDMax, 0, 0, AddressKind::MulticastMac, false, 0, 0},
        {"%s{Mul17}", 's', 0, kDMin, kDMax, 17, 0, AddressKind::UnicastMac, false, 0, 0},
        // Options read left to right: a later one wins.
        {"%i{n5n7}", 'i', 0, 7, 2147483647.0, 0, 0, AddressKind::None, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The formats are plain ASCII, so Latin-1 conversion keeps them unchanged.
        const ConstraintFormat f = ParseConstraintFormat(QString::fromLatin1(c.format));
        EXPECT_EQ(f.conversion, QLatin1Char(c.conversion));
        EXPECT_EQ(f.delimiter, c.delimiter ? QChar(QLatin1Char(c.delimiter)) : QChar());
        EXPECT_EQ(f.minimum, c.minimum);
        EXPECT_EQ(f.maximum, c.maximum);
        EXPECT_EQ(f.length, c.length);
        EXPECT_EQ(f.lengthOptions, c.lengthOptions);
        EXPECT_EQ(f.addressKind, c.address);
        EXPECT_EQ(f.custom, c.custom);
        EXPECT_EQ(f.exitCharacter, c.exitCharacter ? QChar(QLatin1Char(c.exitCharacter)) : QChar());
        EXPECT_EQ(f.width, c.width);
    }
}

// Each entry must throw NxException. A format that parses is recorded with ADD_FAILURE, and the
// loop goes on so one run lists every wrongly accepted format.
TEST_F(ConstraintFormatTest, RefusesBadFormats) {
    const char* bad[] = {
        "",
        "%",
        "i",
        "x%i",
        "%q",
        "%I",
        "%i{k1}",
        "%i{n1x4094l4", // missing "}"
        "%i}",
        "%i(l4)",
        "%i{",
        "%i{l4}x",
        // number options without digits
        "%i{n}",
        "%i{x}",
        "%i{l}",
        "%i{w}",
        "%i{n-}",
        "%i{x.}",
        "%i{la}",
        "%i{n1-2}",   // not a number
        "%i{e}",      // exit option without its character
        "%s{l4afna}", // at most three letters follow the length
        "%s{l99999999999}",
        "%n",    // no delimiter
        "%n5{}", // a digit cannot delimit numbers
        "%n.{n0x255l4f",
        "%s{M6}",
        "%s{I7}",
    };
    for (const char* format : bad) {
        try {
            ParseConstraintFormat(QString::fromLatin1(format));
            ADD_FAILURE() << "accepted " << format;
        } catch (const NxException& e) {
            // Malformed formats are expected to report code -2 along with kBadFormat, whatever the
            // specific fault.
            EXPECT_EQ(e.code(), -2) << format;
            EXPECT_EQ(e.text(), kBadFormat) << format;
        }
    }
}

// The result has one entry per conversion, in order, each keeping its own brace options. An empty
// text gives an empty list, not a list holding one empty string.
TEST_F(ConstraintFormatTest, SplitsSeveralConversions) {
    EXPECT_EQ(SplitConstraintFormats("%i{n0x255l3e.}%i{n0x255l3e.}%i{n0x255l3e.}%i{n0x255l3}"),
              (QStringList{"%i{n0x255l3e.}", "%i{n0x255l3e.}", "%i{n0x255l3e.}", "%i{n0x255l3}"}));
    EXPECT_EQ(SplitConstraintFormats("%s{l32}"), QStringList{"%s{l32}"});
    EXPECT_EQ(SplitConstraintFormats("%s%u"), (QStringList{"%s", "%u"}));
    EXPECT_EQ(SplitConstraintFormats(""), QStringList{});
}

// This is a per-character filter, not a range check: the result is the index of the first
// character the conversion cannot take, or -1. For example, in "1.5.2" under %f the second '.' at
// index 3 is refused, and in "1-2" under %i a minus is only allowed first, so index 1 is refused.
// "4294967295" passes the %u filter, and a non-ASCII digit is refused at 0.
TEST_F(ConstraintFormatTest, ChangeFilterFindsFirstRefusedCharacter) {
    struct Case {
        const char* format;
        const char* text;
        int refused;
    } cases[] = {
        {"%i{n1x4094l4}", "12a", 2},
        {"%i", "-12", -1},
        {"%i", "1-2", 1},
        {"%i", "", -1},
        {"%i", "1.5", 1},
        {"%u", "-1", 0},
        {"%u", "4294967295", -1},
        {"%f", "-1.5", -1},
        {"%f", "1.5.2", 3},
        {"%f", "1e5", 1},
        {"%f", ".5", -1},
        {"%h{l8f}", "1aF9", -1},
        {"%h", "1G", 1},
        {"%h", "-1", 0},
        {"%n.{l4}", "10.90", -1},
        {"%n.{l4}", ".1", 0},
        {"%n.{l4}", "1..2", 2},
        {"%n.{l4}", "1,2", 1},
        {"%n,", "1,2,", -1},
        {"%n,", "1.2", 1},
        {"%s{l32}", "any text! -.%", -1},
        {"%i", "\xd9\xa1", 0}, // Arabic-Indic digit one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstRefusedCharacter(ParseConstraintFormat(c.format), QString::fromUtf8(c.text)),
                  c.refused)
            << c.format << " " << c.text;
    }
}

// When ok is true, message is ignored and the check must return no messages at all.
struct CheckCase {
    const char* format;
    const char* text;
    bool ok;
    const char* message; // the only message of a refusal
};

// The trace pairs format and text, so a failure inside the loop names its case.
void RunChecks(const std::vector<CheckCase>& cases) {
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " [" + c.text + "]");
        const ConstraintCheck r =
            CheckConstraintText(ParseConstraintFormat(c.format), QString::fromUtf8(c.text));
        EXPECT_EQ(r.ok, c.ok);
        // A pass must carry no messages, and a refusal exactly one; the MAC hint case with two
        // messages is tested separately.
        if (c.ok)
            EXPECT_TRUE(r.messages.isEmpty());
        else
            EXPECT_EQ(r.messages, QStringList{QString::fromUtf8(c.message)});
    }
}

TEST_F(ConstraintFormatTest, NumberRanges) {
    // Bounds are inclusive, as 1 and 4094 passing while 0 and 4095 fail shows. Text that is not a
    // number, a lone "-", a fraction under %i and a value too large for %u all get the same range
    // message rather than a separate one. A trailing dot as in "5." is accepted under %f.
    RunChecks({
        {"%i{n1x4094l4}", "0", false, " Please enter a number between 1 and 4094!"},
        {"%i{n1x4094l4}", "1", true, ""},
        {"%i{n1x4094l4}", "4094", true, ""},
        {"%i{n1x4094l4}", "4095", false, " Please enter a number between 1 and 4094!"},
        {"%i{n148810x100000000l9}", "100000001", false,
         " Please enter a number between 148810 and 100000000!"},
        {"%i{n148810x100000000l9}", "148810", true, ""},
        {"%i", "-2147483648", true, ""},
        {"%i{}", "2147483648", false, " Please enter a number between -2147483648 and 2147483647!"},
        {"%i", "abc", false, " Please enter a number between -2147483648 and 2147483647!"},
        {"%i", "-", false, " Please enter a number between -2147483648 and 2147483647!"},
        {"%i", "12.5", false, " Please enter a number between -2147483648 and 2147483647!"},
        {"%u", "4294967295", true, ""},
        {"%u", "4294967296", false, " Please enter a number between 0 and 4294967295!"},
        {"%u", "99999999999999999999999", false, " Please enter a number between 0 and 4294967295!"},
        // The default real range starts at the smallest positive double.
        {"%f", "0", false,
         " Please enter a number between 2.2250738585072014e-308 and 1.7976931348623157e+308!"},
        {"%f", "0.5", true, ""},
        {"%f", "-1", false,
         " Please enter a number between 2.2250738585072014e-308 and 1.7976931348623157e+308!"},
        {"%f{n-1.5x.5}", "-1.5", true, ""},
        {"%f{n-1.5x.5}", ".6", false, " Please enter a number between -1.5 and 0.5!"},
        {"%f{n0x10}", "5.", true, ""},
    });
}

TEST_F(ConstraintFormatTest, TextAndHexLengths) {
    // Without f, the l value is a maximum that may be reached ("abcd" passes l4), though the
    // message says "less than". With f, the length must match exactly. Empty text passes unless n
    // is given, even for %i, whose range is then not checked.
    RunChecks({
        {"%h{l8f}", "1A2B3", false, " Please enter a hex string whose length is 8!"},
        {"%h{l8f}", "1A2B3C4D", true, ""},
        {"%h{l8}", "1A2B3C4D5", false, " Please enter a hex string whose length is less than 8!"},
        {"%h{l8}", "1A2", true, ""},
        {"%s{l16}", "", true, ""},
        {"%s{l16n}", "", false, " Empty value is not allowed!"},
        {"%i{n1x4094l4n}", "", false, " Empty value is not allowed!"},
        {"%i{n1x4094l4}", "", true, ""},
        {"%s{l4}", "abcde", false, " Please enter a string whose length is less than 4!"},
        {"%s{l4}", "abcd", true, ""},
        {"%s{l4f}", "abc", false, " Please enter a string whose length is 4!"},
        {"%s{l32}", "abcdefghijklmnopqrstuvwxyz012345", true, ""},
        {"%s", "any length at all, no limit given", true, ""},
    });
}

TEST_F(ConstraintFormatTest, NumberLists) {
    // For %n, l counts numbers, not characters, and n/x bound each number separately. "%n." with
    // no range still accepts 4294967295 as one part.
    RunChecks({
        {"%n.{n0x255l4f}", "10.90.90.90", true, ""},
        {"%n.{n0x255l4f}", "10.90.90", false,
         " Please enter a delimited number string with delimiter '.'.\nHere,the count of the number is equal "
         "to 4!"},
        {"%n.{n0x255l4f}", "10.90.90.256", false,
         " Please enter a delimited number string with delimiter '.'.\nHere,each number is between 0 and "
         "255!"},
        {"%n,{l3}", "1,2,3,4", false,
         " Please enter a delimited number string with delimiter ','.\nHere,the count of the number is less "
         "than 3!"},
        {"%n,{l3}", "1,2", true, ""},
        // Bounds are rounded to integers: 0.6 allows 1 but not 0.
        {"%n,{n0.6x10.4}", "1,10", true, ""},
        {"%n,{n0.6x10.4}", "1,0", false,
         " Please enter a delimited number string with delimiter ','.\nHere,each number is between 1 and "
         "10!"},
        {"%n,{n1x10}", "1,99999999999", false,
         " Please enter a delimited number string with delimiter ','.\nHere,each number is between 1 and "
         "10!"},
        {"%n.", "0.4294967295", true, ""},
    });
}

TEST_F(ConstraintFormatTest, PlaceholdersPassEveryCheck) {
    // The two placeholder texts pass whatever the format demands: length, exact length, range,
    // address or not-empty. The match is case-sensitive, so "(null)" is ordinary text.
    const char* formats[] = {"%s{l16n}", "%i{n1x4094l4}", "%h{l8f}", "%s{I}", "%s{Mu}", "%n.{n0x255l4f}",
                             "%f",       "%u{l2fn}",      "%s{l3f}"};
    for (const char* format : formats) {
        const ConstraintFormat f = ParseConstraintFormat(format);
        for (const QString& text : {QString("(NULL)"), QString("(NOTDONE)")}) {
            EXPECT_TRUE(CheckConstraintText(f, text).ok) << format << " " << text.toStdString();
        }
    }
    EXPECT_TRUE(IsConstraintPlaceholder("(NULL)"));
    EXPECT_FALSE(IsConstraintPlaceholder("(null)"));
}

TEST_F(ConstraintFormatTest, IPv4Addresses) {
    struct Case {
        const char* text;
        bool ok;
        bool multicast;
    } cases[] = {
        {"10.90.90.90", true, false}, {"10.90.90", false, false},          {"10.90.90.256", false, false},
        {"0.0.0.0", true, false},     {"255.255.255.255", true, false},    {"001.002.003.004", true, false},
        {"-1.2.3.4", true, false}, // negative parts pass
        {"1.2.3.x", false, false}, // a last part that is no number is refused, not an error
        {"1.2.3.", false, false},     {"a.2.3.4", false, false},           {"1..3.4", false, false},
        {"1.2.3.4.5", false, false},  {"0001.0002.0003.04", false, false}, // 17 characters
        {"", false, false},           {"224.0.0.1", true, true},           {"239.255.255.255", true, true},
        {"223.1.1.1", true, false},   {"240.0.0.1", true, false},          {"224.0.0.256", false, false},
    };
    // CheckIPv4 and CheckMulticastIPv4 are called directly. In these cases multicast means a first
    // part from 224 to 239 (223 and 240 are plain addresses), and a 17-character text is refused
    // even when its numbers are in range.
    for (const Case& c : cases) {
        EXPECT_EQ(CheckIPv4(c.text), c.ok) << c.text;
        EXPECT_EQ(CheckMulticastIPv4(c.text), c.multicast) << c.text;
    }
    // Empty text passes %s{I}, as for every format without n.
    RunChecks({
        {"%s{I}", "10.90.90.90", true, ""},
        {"%s{I}", "10.90.90", false, " Please enter a valid IP address!"},
        {"%s{I}", "10.90.90.256", false, " Please enter a valid IP address!"},
        {"%s{I}", "1.2.3.x", false, " Please enter a valid IP address!"},
        {"%s{Im}", "10.90.90.90", false, " Please enter a valid multicast IP address!"},
        {"%s{Im}", "239.1.1.1", true, ""},
        {"%s{I}", "", true, ""},
    });
}

TEST_F(ConstraintFormatTest, IPv6Addresses) {
    // An IPv6 address here is 32 hex digits with no colons, so "FE80::1" and a 31-digit text fail.
    // Multicast is judged without regard to case ("ff02..." passes), and a short "FF02" is
    // refused.
    RunChecks({
        {"%h{I6}", "FE800000000000000000000000000001", true, ""},
        {"%h{I6}", "fe80000000000000000000000000001", false, " Please enter a valid IPV6 address!"},
        {"%s{I6}", "FE80000000000000000000000000000G", false, " Please enter a valid IPV6 address!"},
        {"%s{I6}", "FE80::1", false, " Please enter a valid IPV6 address!"},
        {"%h{I6m}", "FF020000000000000000000000000001", true, ""},
        {"%h{I6m}", "ff020000000000000000000000000001", true, ""},
        {"%h{I6m}", "FE800000000000000000000000000001", false,
         " Please enter a valid multicast IPV6 address!"},
        {"%h{I6m}", "FF02", false, " Please enter a valid multicast IPV6 address!"},
    });
}

TEST_F(ConstraintFormatTest, MacAddresses) {
    struct Case {
        const char* text;
        bool mac;
        bool multicast;
        bool unicast;
    } cases[] = {
        {"00-11-22-33-44-55", true, false, true},
        {"00.11.22.33.44.55", true, false, true},
        {"01-00-5E-00-00-01", true, true, false},
        {"0b-00-5e-00-00-01", true, true, false},
        {"0D-12-34-56-78-9A", true, true, false},
        {"0a-12-34-56-78-9A", true, false, true},
        {"0E-12-34-56-78-9A", true, false, true},
        {"FF-FF-FF-FF-FF-FF", true, false, false}, // broadcast: neither
        {"ff.ff.ff.ff.ff.ff", true, false, false},
        {"01-00-00-00-00-00", true, false, false}, // ten zeros after the first octet
        {"01-00-00-00-00-10", true, true, false},  // nine
        {"00-00-00-00-00-00", true, false, false}, // all zero
        {"01-02-03-04-05-06x", true, true, false}, // only two digits of a piece are examined
        {"01-02-03-04-05", false, false, false},
        {"01-02-03-04-05-0", false, false, false},
        {"0G-02-03-04-05-06", false, false, false},
        {"01-02.03-04-05-06", false, false, false},
        {"010203040506", false, false, false},
    };
    // The three checks are independent: a text can be a valid MAC yet neither multicast nor
    // unicast (broadcast, all zeros). All five separators must be the same character, '-' or '.',
    // so mixing them is refused.
    for (const Case& c : cases) {
        EXPECT_EQ(CheckMac(c.text), c.mac) << c.text;
        EXPECT_EQ(CheckMulticastMac(c.text), c.multicast) << c.text;
        EXPECT_EQ(CheckUnicastMac(c.text), c.unicast) << c.text;
    }
    RunChecks({
        {"%s{M}", "01-02-03-04-05", false, " Please enter a valid MAC address!"},
        {"%s{Mm}", "00-11-22-33-44-55", false, " Please enter a valid multicast MAC address!"},
        {"%s{Mu}", "01-11-22-33-44-55", false, " Please enter a valid unicast MAC address!"},
        {"%s{Mu}", "00-11-22-33-44-55", true, ""},
    });
}

TEST_F(ConstraintFormatTest, MacWithoutSeparatorShowsHowToTypeIt) {
    // Twelve digits with no separator give two messages: the typing hint first, then the normal
    // refusal for the MAC kind.
    for (const char* format : {"%s{M}", "%s{Mm}", "%s{Mu}"}) {
        const ConstraintCheck r = CheckConstraintText(ParseConstraintFormat(format), "001122334455");
        EXPECT_FALSE(r.ok);
        ASSERT_EQ(r.messages.size(), 2) << format;
        EXPECT_EQ(r.messages[0], kMacHint);
    }
    EXPECT_EQ(CheckConstraintText(ParseConstraintFormat("%s{Mm}"), "001122334455").messages[1],
              " Please enter a valid multicast MAC address!");
    // CheckMac fills the optional hint for the colon-separated form, but "01-02-03" leaves it
    // untouched.
    QString hint;
    EXPECT_FALSE(CheckMac("01:02:03:04:05:06", &hint));
    EXPECT_EQ(hint, kMacHint);
    // Cleared so that an untouched hint shows up as empty.
    hint.clear();
    EXPECT_FALSE(CheckMac("01-02-03", &hint));
    EXPECT_TRUE(hint.isEmpty());
}

TEST_F(ConstraintFormatTest, MessagesFollowReplacedTables) {
    QStringList lines;
    for (int i = 0; i < 9; ++i)
        lines << QString("line %1").arg(i);
    // Entry 8 of the common table is the one the number-range refusal uses; [MIN] and [MAX] are
    // replaced by the bounds.
    lines[8] = "Zahl von [MIN] bis [MAX]";
    // A replaced common table changes what the check reports.
    QTemporaryDir dir;
    // The temporary directory and its file are removed when dir goes out of scope at the end of
    // the test.
    const QString path = dir.filePath("common.err");
    {
        // Scoped so the QFile is closed and its data written before LoadMessageFile reads the
        // path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join('\n').toUtf8());
    }
    ASSERT_TRUE(LoadMessageFile(MessageTable::Common, path));
    const ConstraintCheck r = CheckConstraintText(ParseConstraintFormat("%i{n1x4094}"), "0");
    // The result is captured before the reset so later tests get the default tables back. The
    // expected text has no leading space, so the check adds nothing in front of the table's line.
    ResetMessageTables();
    EXPECT_EQ(r.messages, QStringList{"Zahl von 1 bis 4094"});
}

TEST_F(ConstraintFormatTest, BoundsInShortestDecimalForm) {
    // Bounds print as in the refusal messages: whole numbers without fraction or exponent, 0.1 as
    // typed, and kDMax in 17-digit exponent form.
    EXPECT_EQ(ConstraintNumberText(1), "1");
    EXPECT_EQ(ConstraintNumberText(4094), "4094");
    EXPECT_EQ(ConstraintNumberText(100000000), "100000000");
    EXPECT_EQ(ConstraintNumberText(4294967295.0), "4294967295");
    EXPECT_EQ(ConstraintNumberText(-2147483648.0), "-2147483648");
    EXPECT_EQ(ConstraintNumberText(0), "0");
    EXPECT_EQ(ConstraintNumberText(0.1), "0.1");
    EXPECT_EQ(ConstraintNumberText(kDMax), "1.7976931348623157e+308");
}

} // namespace
