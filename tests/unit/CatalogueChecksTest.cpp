/*
 * Tests the catalogue's line-edit checks for net masks, four-digit hex values and 32-digit IPv6
 * hex, using both the text function where one exists and the check on a QLineEdit. The mask and
 * IPv6 checks only judge the text. The four-digit check also writes its padded, uppercase form
 * back into the edit. Every check refuses a null edit.
 */
#include "app/catalogue/CatalogueChecks.h"
#include "tests/support/ParamName.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The expected verdict for one mask text. The name generator also reads it to name the test
// instance.
struct MaskCase {
    const char* text;
    bool accepted;
};

class NetMaskCheck : public ::testing::TestWithParam<MaskCase> {};

// The text function and the edit check must give the same verdict, and the edit's text must come
// back unchanged.
TEST_P(NetMaskCheck, AcceptsOnlyContiguousMasks) {
    const MaskCase c = GetParam();
    EXPECT_EQ(IsNetMaskText(c.text), c.accepted) << c.text;
    QLineEdit edit(QString::fromLatin1(c.text));
    EXPECT_EQ(CheckNetMask(&edit), c.accepted) << c.text;
    EXPECT_EQ(edit.text(), QString::fromLatin1(c.text)) << "the mask check leaves the text alone";
}

// "255.255.255.0000" is 16 characters and passes with its last part read as 0, while
// "255.255.255.00000" has 17 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Masks, NetMaskCheck,
    ::testing::Values(
        MaskCase{"255.255.255.0", true}, MaskCase{"255.255.255.255", true}, MaskCase{"255.255.240.0", true},
        MaskCase{"128.0.0.0", true}, MaskCase{"255.255.255.254", true},
        // 16 characters are allowed, and a part is read as a number
        MaskCase{"255.255.255.0000", true},
        // holes, growth, and a non-zero part after one below 255
        MaskCase{"255.0.255.0", false}, MaskCase{"255.254.255.0", false}, MaskCase{"255.255.192.128", false},
        MaskCase{"0.0.0.0", false},
        // parts that are no mask octet or no octet at all
        MaskCase{"255.255.255.1", false}, MaskCase{"255.255.255.25", false}, MaskCase{"255.255.256.0", false},
        // shape: part count, empty parts, signs, blanks, length
        MaskCase{"255.255.255", false}, MaskCase{"255.255.255.0.0", false}, MaskCase{"255..255.0", false},
        MaskCase{"255.255.255.", false}, MaskCase{"255.255.255.-0", false}, MaskCase{"255.255.255.+0", false},
        MaskCase{" 255.255.255.0", false}, MaskCase{"255.255.255.00000", false}, MaskCase{"", false},
        MaskCase{"ff.ff.ff.0", false}),
    [](const auto& info) {
        return ParamName({info.param.text, info.param.accepted ? "accepted" : "refused"});
    });

// written is the text expected after padding, both from FourHexDigitsText and in the edit.
struct TpidCase {
    const char* typed;
    const char* written; // nullptr: refused
};

class FourHexDigitsCheck : public ::testing::TestWithParam<TpidCase> {};

// Accepted text is padded on the left with zeros to four digits and uppercased: "aBc" becomes
// "0ABC", and even an empty text becomes "0000". A prefix, a blank, a sign or a fifth digit makes
// the text refused.
TEST_P(FourHexDigitsCheck, PadsAcceptedTextAndLeavesRefusedTextAlone) {
    const TpidCase c = GetParam();
    const std::optional<QString> padded = FourHexDigitsText(c.typed);
    QLineEdit edit(QString::fromLatin1(c.typed));
    const bool accepted = CheckFourHexDigits(&edit);
    if (c.written) {
        ASSERT_TRUE(padded.has_value()) << c.typed;
        EXPECT_EQ(*padded, QString::fromLatin1(c.written));
        EXPECT_TRUE(accepted);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.written)) << "written back into the edit";
    } else {
        EXPECT_FALSE(padded.has_value()) << c.typed;
        EXPECT_FALSE(accepted);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.typed)) << "a refused text is not touched";
    }
}

INSTANTIATE_TEST_SUITE_P(Tpids, FourHexDigitsCheck,
                         ::testing::Values(TpidCase{"88a8", "88A8"}, TpidCase{"1", "0001"},
                                           TpidCase{"8100", "8100"}, TpidCase{"", "0000"},
                                           TpidCase{"aBc", "0ABC"}, TpidCase{"fFfF", "FFFF"},
                                           TpidCase{"12345", nullptr}, TpidCase{"81G0", nullptr},
                                           TpidCase{"0x81", nullptr}, TpidCase{"81 0", nullptr},
                                           TpidCase{"-1", nullptr}),
                         [](const auto& info) {
                             return ParamName({info.param.typed, info.param.written ? "written" : "refused"});
                         });

// Only the bare 32-digit form passes. Colon notation such as "2001:db8:20::" is refused even
// though it is an IPv6 address.
TEST(Ipv6HexDigitsCheck, TakesExactly32HexDigits) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"20010DB8002000000000000000000000", true},
        {"fe800000000000000000000000000001", true},
        {"20010DB800200000000000000000000", false},   // 31 digits
        {"20010DB80020000000000000000000000", false}, // 33 digits
        {"2001:db8:20::", false},
        {"20010DB800200000000000000000000G", false},
        {"", false},
    };
    for (const auto& c : cases) {
        QLineEdit edit(QString::fromLatin1(c.text));
        EXPECT_EQ(CheckIpv6HexDigits(&edit), c.accepted) << c.text;
    }
}

// Each check gives false for a null edit.
TEST(CatalogueChecks, NoEditIsRefused) {
    EXPECT_FALSE(CheckNetMask(nullptr));
    EXPECT_FALSE(CheckFourHexDigits(nullptr));
    EXPECT_FALSE(CheckIpv6HexDigits(nullptr));
}

} // namespace
