/*
 * Tests NxNumList, which parses delimited text into unsigned or signed integers, writes the list
 * back as text, and answers look-ups by index and value. Each Parse replaces the whole list. An
 * empty field counts as zero, and an oversized number is held at the top of the element type's
 * range.
 */
#include "snmp/NumList.h"
#include "snmp/Messages.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(NumListTest, ParseUnsigned) {
    struct Case {
        const char* text;
        char delimiter;
        std::vector<unsigned int> values;
    } cases[] = {
        {"", '.', {}},
        {"10.90.90.90", '.', {10, 90, 90, 90}},
        {"0,1,2", ',', {0, 1, 2}},
        {"7", ',', {7}},
        {"1,,3", ',', {1, 0, 3}},
        {",", ',', {0, 0}},
        // A "." that is not the delimiter starts decimal places; the sum is rounded.
        {"1.5,2.4", ',', {2, 2}},
        {"2.45", ',', {2}},
        {"0.5", ',', {1}},
        {"3.4.9", ',', {3}}, // a second "." keeps adding decimal places: 3.49
        // No sign and no other characters count.
        {"-5,a12", ',', {5, 12}},
        // Too large a number is held at the top of the range, never wrapped.
        {"99999999999,4294967295", ',', {4294967295u, 4294967295u}},
    };
    // The cases include "1,,3", which keeps a zero for the empty field, and ",", which yields two
    // zero fields.
    for (const Case& c : cases) {
        NxNumList<unsigned int> list{QChar::fromLatin1(c.delimiter)};
        list.Parse(QString::fromLatin1(c.text));
        EXPECT_EQ(list.Values(), c.values) << c.text;
        EXPECT_EQ(list.Count(), static_cast<int>(c.values.size())) << c.text;
    }
}

TEST(NumListTest, ParseSignedSaturatesAndReplacesContents) {
    NxNumList<int> list(QLatin1Char(','));
    list.Parse("1,2,3");
    // The second Parse drops 1, 2, 3 entirely, and 4294967296 does not fit int, so it becomes
    // 2147483647.
    list.Parse("4294967296,5");
    EXPECT_EQ(list.Values(), (std::vector<int>{2147483647, 5}));
}

TEST(NumListTest, DefaultDelimiterIsDotAndTextFormRoundTrips) {
    NxNumList<unsigned int> list;
    EXPECT_EQ(list.Delimiter(), QLatin1Char('.'));
    list.Parse("192.168.001.20");
    // Leading zeros are not kept, because ToText writes the stored numbers.
    EXPECT_EQ(list.ToText(), "192.168.1.20");
    list.SetDelimiter(QLatin1Char(','));
    EXPECT_EQ(list.ToText(), "192,168,1,20");
    list.Parse("");
    EXPECT_EQ(list.ToText(), "");
}

TEST(NumListTest, LookupAndRange) {
    NxNumList<unsigned int> list(QLatin1Char(','));
    list.Parse("5,9,5,0");
    EXPECT_EQ(list.Get(1), 9u);
    // IndexOf returns the first match: 5 is stored at 0 and 2, and gives 0.
    EXPECT_EQ(list.IndexOf(5), 0);
    EXPECT_EQ(list.IndexOf(0), 3);
    EXPECT_EQ(list.IndexOf(6), -1);
    EXPECT_TRUE(list.AllWithin(0, 9));
    EXPECT_FALSE(list.AllWithin(1, 9));
    EXPECT_FALSE(list.AllWithin(0, 8));
    list.Parse("");
    // An empty list has nothing outside any range, so AllWithin holds.
    EXPECT_TRUE(list.AllWithin(1, 2));
}

TEST(NumListTest, GetOutsideTheListThrows) {
    NxNumList<int> list(QLatin1Char(','));
    list.Parse("1,2");
    // 2 equals Count, the first index past the end; -1 and 100 cover the other side and far
    // beyond.
    for (int index : {-1, 2, 100}) {
        try {
            list.Get(index);
            ADD_FAILURE() << "no exception for index " << index;
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -12);
            EXPECT_EQ(e.text(), " Out of range at index of array or list!");
        }
    }
}

} // namespace
