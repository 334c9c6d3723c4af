#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

// The SNMP DateAndTime value (SNMPv2-TC): year (two octets, most significant
// first), month, day, hour, minutes, seconds, deci-seconds, then the direction
// from UTC ('+' or '-') with hours and minutes from UTC.
class NxDateTime {
public:
    // The current local date and time; deci-seconds 0, offset +0:0.
    NxDateTime();
    // Reads "y-m-d,h:n:s.d,+h:m", "y-m-d,h:n:s.d,-h:m" or "y-m-d,h:n:s.d";
    // numbers that are not found are 0.
    explicit NxDateTime(const QString& text);

    // "2009-3-5,13:30:15.0", with ",+8:0" when the offset is not 0:0.
    QString ToText() const;
    // Always 11 octets.
    QByteArray ToOctets() const;
    // Accepts 8 octets (no offset) or 11; any other length is refused and
    // leaves the value unchanged.
    bool FromOctets(const QByteArray& octets);

    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minutes = 0;
    int Seconds = 0;
    int DeciSeconds = 0;
    char Direction = '+';
    int UtcHours = 0;
    int UtcMinutes = 0;
};
