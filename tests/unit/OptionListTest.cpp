/*
 * Tests NxOptionList, a table of value and text rows that translates in both directions and finds
 * rows by value or text. A list is built from a terminated OptionEntry array or span, with a kind
 * (integer values, text values or text prefixes) and a case-sensitivity flag. A value with no row
 * passes through unchanged. The built-in syntax, access and list-kind lists are checked too.
 */
#include "snmp/OptionList.h"

#include <gtest/gtest.h>

namespace {

// The empty entry ends each array and is not counted, so kState has three rows.
constexpr OptionEntry kState[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {}};
constexpr OptionEntry kAuth[] = {
    {"1.3.6.1.6.3.10.1.1.1", "None"}, {"1.3.6.1.6.3.10.1.1.2", "MD5"}, {"1.3.6.1.6.3.10.1.1.3", "SHA"}, {}};
// The snmpV2 value is also a prefix of the snmpTraps value, so row order decides which one
// matches.
constexpr OptionEntry kTraps[] = {{"1.3.6.1.6.3.1.1.5", "snmpTraps"}, {"1.3.6", "snmpV2"}, {}};

TEST(OptionListTest, IntegerListLookups) {
    // false makes text comparison ignore case, as the next test shows by contrast.
    const NxOptionList list(kState, OptIntegerValues, false);
    ASSERT_EQ(list.Count(), 3);
    struct Case {
        const char* value;
        const char* text;
    } valueToText[] = {{"3", "enabled"}, {"1", "other"},      {"7", "7"}, {"(NULL)", "(NULL)"},
                       {"abc", "abc"},   {" 2 ", "disabled"}, {"", ""},   {"99999999999", "99999999999"}};
    for (const auto& c : valueToText)
        EXPECT_EQ(list.ValueToText(c.value), c.text) << c.value;

    EXPECT_EQ(list.TextToValue("Enabled"), "3");
    EXPECT_EQ(list.TextToValue("DISABLED"), "2");
    EXPECT_EQ(list.TextToValue("unknown"), "unknown");
    EXPECT_EQ(list.FindValue("(NULL)"), -1);
    // FindValue needs a whole number, so a trailing letter finds nothing.
    EXPECT_EQ(list.FindValue("2x"), -1);
    EXPECT_EQ(list.FindValue("3"), 2);
    EXPECT_EQ(list.FindText("other"), 0);
    EXPECT_EQ(list.FindText("othe"), -1); // whole texts only outside prefix lists
}

TEST(OptionListTest, CaseSensitiveListRespectsCase) {
    const NxOptionList list(kState, OptIntegerValues, true);
    EXPECT_EQ(list.FindText("Enabled"), -1);
    EXPECT_EQ(list.FindText("enabled"), 2);
    EXPECT_EQ(list.TextToValue("Enabled"), "Enabled");
}

TEST(OptionListTest, SelectIndexFallsBackToValue) {
    const NxOptionList list(kState, OptIntegerValues, false);
    EXPECT_EQ(list.SelectIndex("2"), 1); // not a text, but the value of "disabled"
    EXPECT_EQ(list.SelectIndex("ENABLED"), 2);
    EXPECT_EQ(list.SelectIndex("9"), -1);
    EXPECT_EQ(list.SelectIndex(""), -1);
}

TEST(OptionListTest, TextValuesMapWholeTexts) {
    const NxOptionList list(kAuth, OptTextValues, false);
    EXPECT_EQ(list.ValueToText("1.3.6.1.6.3.10.1.1.2"), "MD5");
    EXPECT_EQ(list.ValueToText("1.3.6.1.6.3.10.1.1.2.0"), "1.3.6.1.6.3.10.1.1.2.0");
    EXPECT_EQ(list.TextToValue("sha"), "1.3.6.1.6.3.10.1.1.3");
    EXPECT_EQ(list.Value(0), "1.3.6.1.6.3.10.1.1.1");
    EXPECT_EQ(list.FindValue("(NULL)"), -1);
}

TEST(OptionListTest, PrefixListsReplaceTheMatchedPart) {
    const NxOptionList list(kTraps, OptTextPrefixes, false);
    // The matched prefix is swapped for its text and the rest, .1, is kept; TextToValue swaps it
    // back.
    EXPECT_EQ(list.ValueToText("1.3.6.1.6.3.1.1.5.1"), "snmpTraps.1");
    EXPECT_EQ(list.TextToValue("snmpTraps.1"), "1.3.6.1.6.3.1.1.5.1");
    // The first matching row wins, in list order.
    EXPECT_EQ(list.ValueToText("1.3.6.9"), "snmpV2.9");
    EXPECT_EQ(list.ValueToText("2.5"), "2.5");
}

TEST(OptionListTest, SpanStopsAtTerminatorAndAppendKeepsKinds) {
    // The span covers all four entries, but counting stops at the empty terminator.
    NxOptionList list(std::span<const OptionEntry>(kState), OptIntegerValues, false);
    EXPECT_EQ(list.Count(), 3);
    list.Append("10", "ten");
    list.Append("x", "bad");
    EXPECT_EQ(list.ValueToText("10"), "ten");
    // Row 4 is the appended x, whose non-numeric value reads as 0 in an integer list.
    EXPECT_EQ(list.Number(4), 0);
    EXPECT_EQ(NxOptionList(nullptr, OptIntegerValues).Count(), 0);
}

TEST(OptionListTest, BuiltInNameLists) {
    struct Case {
        const NxOptionList& list;
        const char* value;
        const char* text;
    } cases[] = {
        {SyntaxOptions(), "66", "guage"},      {SyntaxOptions(), "78", "bitlist"},
        {SyntaxOptions(), "193", "bool8"},     {SyntaxOptions(), "1", "boolean"},
        {SyntaxOptions(), "76", "displaystr"}, {AccessOptions(), "6", "readwrite"},
        {AccessOptions(), "32", "invalid"},    {AccessOptions(), "64", "64"},
        {ListKindOptions(), "0", "SVT_SV"},    {ListKindOptions(), "3", "MVT_UMV"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.list.ValueToText(c.value), c.text) << c.value;
    // 27 rows are expected, and Text(11) below pins down their order.
    EXPECT_EQ(SyntaxOptions().Count(), 27);
    // The syntax list keeps its historic order: boolean after counter64.
    EXPECT_EQ(SyntaxOptions().Text(11), "boolean");
    EXPECT_EQ(SyntaxOptions().TextToValue("IPV6ADDRESS"), "77");
}

} // namespace
