/*
 * Tests NxDateTime in both directions: the text form "Y-M-D,h:m:s.d" with an optional ",±h:m"
 * offset, and the octet form. Reading accepts 8 or 11 octets, writing always gives 11. A
 * default-constructed value takes the current date with a zero offset, and numbers too large for
 * 32 bits are clamped instead of wrapping.
 */
#include "snmp/DateTime.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Each int is cast to char, so values above 127 still go in as the raw byte.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

TEST(DateTimeTest, TextForms) {
    // Leading zeros are dropped on output, and a zero offset "+0:0" is omitted altogether.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"2009-3-5,13:30:15.0", "2009-3-5,13:30:15.0"},
        {"2009-3-5,13:30:15.0,+8:0", "2009-3-5,13:30:15.0,+8:0"},
        {"2009-03-05,13:30:15.0,-5:30", "2009-3-5,13:30:15.0,-5:30"},
        {"2009-3-5,13:30:15.0,+0:0", "2009-3-5,13:30:15.0"},
        {"2009-3-5", "2009-3-5,0:0:0.0"},                  // numbers not found are 0
        {"2009-3-5,13:30:15.0,+8", "2009-3-5,13:30:15.0"}, // offset incomplete: ignored
        {"", "0-0-0,0:0:0.0"},
        {"garbage", "0-0-0,0:0:0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NxDateTime(c.in).ToText(), c.out) << c.in;
    EXPECT_EQ(NxDateTime("2009-3-5,13:30:15.0,-5:30").Direction, '-');
}

TEST(DateTimeTest, NegativeOffsetRoundTripsThroughOctets) {
    const QByteArray octets = bytes({0x07, 0xD9, 3, 5, 13, 30, 15, 0, '-', 5, 30});
    // This starts from empty text, which gives all-zero fields that FromOctets then overwrites.
    NxDateTime dt(QString{});
    ASSERT_TRUE(dt.FromOctets(octets));
    EXPECT_EQ(dt.ToText(), "2009-3-5,13:30:15.0,-5:30");
    EXPECT_EQ(dt.ToOctets(), octets);
    // The text produced from the octets parses back to the same 11 octets.
    EXPECT_EQ(NxDateTime(dt.ToText()).ToOctets(), octets);
}

TEST(DateTimeTest, EightOctetsHaveNoOffsetAndOtherLengthsAreRefused) {
    NxDateTime dt("2000-1-1,0:0:0.0,+1:0");
    // An 8-octet value carries no offset, so the earlier "+1:0" is dropped from the text.
    ASSERT_TRUE(dt.FromOctets(bytes({0x07, 0xD0, 12, 31, 23, 59, 59, 9})));
    EXPECT_EQ(dt.ToText(), "2000-12-31,23:59:59.9");
    // Output is always 11 octets; with no offset read, index 8 holds '+'.
    EXPECT_EQ(dt.ToOctets().size(), 11);
    EXPECT_EQ(dt.ToOctets()[8], '+');
    for (int n : {0, 7, 9, 10, 12}) {
        // A refused length leaves the last good value in place, as the unchanged text shows.
        EXPECT_FALSE(dt.FromOctets(QByteArray(n, '\x01'))) << n;
        EXPECT_EQ(dt.ToText(), "2000-12-31,23:59:59.9");
    }
}

TEST(DateTimeTest, CurrentTimeStartsWithoutOffset) {
    const QDate before = QDate::currentDate();
    const NxDateTime now;
    const QDate after = QDate::currentDate();
    // Both dates are allowed in case the construction crosses midnight.
    EXPECT_TRUE(QDate(now.Year, now.Month, now.Day) == before ||
                QDate(now.Year, now.Month, now.Day) == after);
    EXPECT_EQ(now.DeciSeconds, 0);
    EXPECT_EQ(now.Direction, '+');
    EXPECT_EQ(now.UtcHours, 0);
    EXPECT_EQ(now.UtcMinutes, 0);
}

TEST(DateTimeTest, HugeNumbersDoNotOverflow) {
    const NxDateTime dt("99999999999999999999-1-1,1:1:1.1");
    // The year saturates at INT32_MAX rather than overflowing, and the value still serializes to
    // 11 octets.
    EXPECT_EQ(dt.Year, INT32_MAX);
    EXPECT_EQ(dt.ToOctets().size(), 11);
}

} // namespace
