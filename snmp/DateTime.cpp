/*
 * Converts the NxDateTime fields between a "Y-M-D,h:m:s.d[,±h:m]" text, the 8- or 11-octet SNMP
 * DateAndTime encoding and the current local time. Text is read by a small local scanner that
 * tries the pattern with a "+" offset, then with a "-" offset, then without any offset. Writing
 * produces the same text form or 11 octets. Reading octets accepts both lengths and supplies a
 * "+0:0" offset for the short one.
 */
#include "snmp/DateTime.h"

#include <QDateTime>
#include <array>

namespace {

// A small scanf of "%d" and literal characters over a text: returns how many
// numbers were read before the first mismatch. Numbers are held in the int
// range instead of overflowing.
int scan(QStringView text, const char* pattern, std::array<int, 9>& out) {
    // Each "d" skips leading white space and takes an optional sign; any other pattern character
    // must match the text exactly. For example, "12-3" against "d-d-d" returns 2.
    qsizetype pos = 0;
    int count = 0;
    for (const char* p = pattern; *p; ++p) {
        if (*p == 'd') {
            while (pos < text.size() && text[pos].isSpace())
                ++pos;
            bool negative = false;
            if (pos < text.size() && (text[pos] == QLatin1Char('-') || text[pos] == QLatin1Char('+'))) {
                negative = text[pos] == QLatin1Char('-');
                ++pos;
            }
            const qsizetype start = pos;
            int64_t n = 0;
            while (pos < text.size() && text[pos] >= QLatin1Char('0') && text[pos] <= QLatin1Char('9')) {
                // Capped at INT32_MAX so a long digit run cannot overflow; the negated cap still
                // fits in int.
                n = std::min<int64_t>(n * 10 + (text[pos].unicode() - '0'), INT32_MAX);
                ++pos;
            }
            if (pos == start || count >= int(out.size()))
                return count;
            out[size_t(count++)] = int(negative ? -n : n);
        } else {
            if (pos >= text.size() || text[pos] != QLatin1Char(*p))
                return count;
            ++pos;
        }
    }
    return count;
}

} // namespace

// Fills the date and clock fields from the local current time; the fields not named here are not
// assigned.
NxDateTime::NxDateTime() {
    const QDateTime now = QDateTime::currentDateTime();
    Year = now.date().year();
    Month = now.date().month();
    Day = now.date().day();
    Hour = now.time().hour();
    Minutes = now.time().minute();
    Seconds = now.time().second();
}

NxDateTime::NxDateTime(const QString& text) {
    std::array<int, 9> n{};
    // 'd' stands for one decimal number in these patterns.
    if (scan(text, "d-d-d,d:d:d.d,+d:d", n) == 9) {
        Direction = '+';
    } else {
        n = {};
        if (scan(text, "d-d-d,d:d:d.d,-d:d", n) == 9) {
            Direction = '-';
        } else {
            n = {};
            scan(text, "d-d-d,d:d:d.d", n);
            Direction = '+';
        }
    }
    Year = n[0];
    Month = n[1];
    Day = n[2];
    Hour = n[3];
    Minutes = n[4];
    Seconds = n[5];
    DeciSeconds = n[6];
    UtcHours = n[7];
    UtcMinutes = n[8];
}

// Fields are written without zero padding. The offset is appended only when it is non-zero and the
// direction is "+" or "-".
QString NxDateTime::ToText() const {
    QString s = QStringLiteral("%1-%2-%3,%4:%5:%6.%7")
                    .arg(Year)
                    .arg(Month)
                    .arg(Day)
                    .arg(Hour)
                    .arg(Minutes)
                    .arg(Seconds)
                    .arg(DeciSeconds);
    if ((UtcHours != 0 || UtcMinutes != 0) && (Direction == '+' || Direction == '-'))
        s += QStringLiteral(",%1%2:%3").arg(QLatin1Char(Direction)).arg(UtcHours).arg(UtcMinutes);
    return s;
}

QByteArray NxDateTime::ToOctets() const {
    // Year is stored big-endian in two octets (2000 gives 0x07, 0xD0); the other fields take one
    // octet each, truncated to 8 bits.
    QByteArray o(11, '\0');
    o[0] = char((Year >> 8) & 0xFF);
    o[1] = char(Year & 0xFF);
    o[2] = char(Month);
    o[3] = char(Day);
    o[4] = char(Hour);
    o[5] = char(Minutes);
    o[6] = char(Seconds);
    o[7] = char(DeciSeconds);
    o[8] = Direction;
    o[9] = char(UtcHours);
    o[10] = char(UtcMinutes);
    return o;
}

// Any length other than 8 or 11 is refused and leaves the fields unchanged. Octets are read as
// unsigned, so 0xD0 reads as 208, not as a negative value.
bool NxDateTime::FromOctets(const QByteArray& octets) {
    if (octets.size() != 8 && octets.size() != 11)
        return false;
    const auto u = [&](int i) { return int(uint8_t(octets[i])); };
    Year = (u(0) << 8) | u(1);
    Month = u(2);
    Day = u(3);
    Hour = u(4);
    Minutes = u(5);
    Seconds = u(6);
    DeciSeconds = u(7);
    if (octets.size() == 11) {
        Direction = octets[8];
        UtcHours = u(9);
        UtcMinutes = u(10);
    } else {
        Direction = '+';
        UtcHours = 0;
        UtcMinutes = 0;
    }
    return true;
}
