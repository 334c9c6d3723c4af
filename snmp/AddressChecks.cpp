/*
 * Parses and judges address text typed on the screens using Qt splitting and hand-written digit
 * loops, keeping no state. ParseDottedQuad underlies every IPv4 check and yields the address as a
 * number, first part highest. ParseIPv6 splits the text at a single "::" and reads each side with
 * Groups and Group. It then fills the gap with zero groups and returns 16 octets, on which IsIPv6
 * and IsMulticastIPv6 rest.
 */
#include "snmp/AddressChecks.h"

#include <QStringList>
#include <vector>

namespace {

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Accepts both letter cases; -1 marks a character that is not a hex digit.
int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// One group of an IPv6 text: 1 to 4 hex digits.
std::optional<uint16_t> Group(const QString& text) {
    // At most four digits, so the value always fits 16 bits.
    if (text.isEmpty() || text.size() > 4)
        return std::nullopt;
    uint16_t value = 0;
    for (const QChar c : text) {
        const int digit = HexValue(c);
        if (digit < 0)
            return std::nullopt;
        value = uint16_t(value * 16 + digit);
    }
    return value;
}

// The groups of one side of "::" (may be empty); a dotted IPv4 address is
// allowed as the last piece of the text.
bool Groups(const QString& text, bool lastSide, std::vector<uint16_t>& out) {
    // An empty side is the head of "::1" or the tail of "1::".
    if (text.isEmpty())
        return true;
    // A colon at either end of a side leaves an empty piece, which Group refuses; "1:" is
    // rejected.
    const QStringList pieces = text.split(QLatin1Char(':'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (lastSide && i == pieces.size() - 1 && pieces[i].contains(QLatin1Char('.'))) {
            const std::optional<uint32_t> v4 = ParseDottedQuad(pieces[i]);
            if (!v4)
                return false;
            out.push_back(uint16_t(*v4 >> 16));
            out.push_back(uint16_t(*v4 & 0xffff));
            continue;
        }
        const std::optional<uint16_t> group = Group(pieces[i]);
        if (!group)
            return false;
        out.push_back(*group);
    }
    return true;
}

} // namespace

std::optional<uint32_t> ParseDottedQuad(const QString& text, int maxDigits) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    uint32_t address = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > maxDigits)
            return std::nullopt;
        uint32_t value = 0;
        for (const QChar c : part) {
            if (!IsDigit(c))
                return std::nullopt;
            value = value * 10 + uint32_t(c.unicode() - '0');
        }
        // maxDigits caps the length first, and this caps the value, so "256" fails here.
        if (value > 255)
            return std::nullopt;
        address = (address << 8) | value;
    }
    return address;
}

bool CheckAddressText(const QString& text) {
    if (!ParseDottedQuad(text))
        return false;
    for (const QString& part : text.split(QLatin1Char('.')))
        if (part.toInt() == 0 && part.contains(QLatin1String("00")))
            return false;
    return true;
}

bool IsUnicastIPv4(const QString& text, ZeroAddress zero) {
    const std::optional<uint32_t> address = ParseDottedQuad(text);
    if (!address)
        return false;
    if (*address == 0)
        return zero == ZeroAddress::Allowed;
    const uint32_t first = *address >> 24;
    // Loopback 127 and everything from 224 upward are refused.
    return first >= 1 && first <= 223 && first != 127;
}

bool IsMulticastIPv4(const QString& text) {
    const std::optional<uint32_t> address = ParseDottedQuad(text);
    return address && (*address >> 24) >= 224 && (*address >> 24) <= 239;
}

bool IsNetMaskValue(uint32_t mask) {
    // Ones from the left: the inverted mask plus one is a power of two.
    const uint32_t hostBits = ~mask;
    // For 0xFFFFFF00, hostBits is 0xFF and 0xFF & 0x100 = 0, so it passes; for 0xFF00FF00 the AND
    // is non-zero. 0xFFFFFFFF passes with hostBits 0.
    return mask != 0 && (hostBits & (hostBits + 1)) == 0;
}

bool IsNetMask(const QString& text) {
    const std::optional<uint32_t> mask = ParseDottedQuad(text);
    return mask && IsNetMaskValue(*mask);
}

std::optional<QByteArray> ParseIPv6(const QString& text) {
    std::vector<uint16_t> head, tail;
    const int gap = text.indexOf(QLatin1String("::"));
    if (gap >= 0) {
        // The search restarts one past the first colon, so ":::" is found and refused.
        if (text.indexOf(QLatin1String("::"), gap + 1) >= 0)
            return std::nullopt; // "::" at most once
        if (!Groups(text.left(gap), false, head) || !Groups(text.mid(gap + 2), true, tail))
            return std::nullopt;
        // A "::" must stand for at least one zero group, so seven written groups is the most
        // allowed.
        if (head.size() + tail.size() > 7)
            return std::nullopt;
    } else if (!Groups(text, true, head) || head.size() != 8) {
        return std::nullopt;
    }
    std::vector<uint16_t> groups = head;
    // For "2001:db8::1", two head groups are padded with zeros to seven, then the one tail group
    // makes eight.
    groups.resize(8 - tail.size(), 0);
    groups.insert(groups.end(), tail.begin(), tail.end());
    QByteArray octets;
    for (uint16_t g : groups) {
        // Each group is stored high octet first.
        octets.append(char(g >> 8));
        octets.append(char(g & 0xff));
    }
    return octets;
}

bool IsIPv6(const QString& text) {
    return ParseIPv6(text).has_value();
}

bool IsMulticastIPv6(const QString& text) {
    const std::optional<QByteArray> octets = ParseIPv6(text);
    return octets && uint8_t(octets->at(0)) == 0xff;
}

bool IsHexOctets(const QString& text, int octets) {
    // A negative count or any other length fails before the digits are looked at.
    if (octets < 0 || text.size() != 2 * octets)
        return false;
    for (const QChar c : text)
        if (HexValue(c) < 0)
            return false;
    return true;
}
