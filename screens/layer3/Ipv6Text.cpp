/*
 * Turns typed IPv6 text into 16 octets and classifies next-hop addresses for the route dialogs.
 */
#include "screens/layer3/Ipv6Text.h"

#include "snmp/AddressChecks.h"
#include "snmp/Syntax.h"

std::optional<QByteArray> Ipv6Octets(const QString& typed) {
    const QString text = typed.trimmed();
    // The hex form is tried first. Text with no colon that is not 32 hex digits is refused before
    // ParseIPv6.
    if (IsHexOctets(text, 16))
        return HexToOctets(text);
    if (!text.contains(QLatin1Char(':')))
        return std::nullopt;
    return ParseIPv6(text);
}

bool IsIpv6NextHop(const QByteArray& octets) {
    if (octets.size() != 16)
        return false;
    const auto first = uint8_t(octets[0]), second = uint8_t(octets[1]);
    // fe80::/10 means the first octet is 0xfe and the top two bits of the second are 10. For
    // example, 0x80 and 0xbf pass, while 0xc0 fails.
    const bool linkLocal = first == 0xfe && (second & 0xc0) == 0x80;
    // 2000::/3 means the top three bits are 001, so first octets 0x20 to 0x3f.
    const bool globalUnicast = (first & 0xe0) == 0x20;
    return linkLocal || globalUnicast;
}
