#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The address and value checks of the hand-written screens, one module for
// all of them. Each takes the operator's text as typed and says whether it
// may be written; none changes it.

// Dotted decimal: four parts of 1 to `maxDigits` decimal digits, each at
// most 255; nothing else (no blanks, signs or empty parts). The address as a
// number, first part highest.
std::optional<uint32_t> ParseDottedQuad(const QString& text, int maxDigits = 3);

// The dotted address an operator types for a mask, a binding or a server:
// four parts as ParseDottedQuad reads them, where a part of value 0 is
// written without "00" ("1.2.3.00" is refused, "1.2.3.0" and "0.0.0.255"
// pass).
bool CheckAddressText(const QString& text);

enum class ZeroAddress : uint8_t { Refused, Allowed };
// A unicast host address: first part 1 to 223 and not 127; 0.0.0.0 only
// where the screen allows it.
bool IsUnicastIPv4(const QString& text, ZeroAddress zero = ZeroAddress::Refused);
// A multicast group address: first part 224 to 239.
bool IsMulticastIPv4(const QString& text);
// A net mask: ones from the left, then zeros (255.255.255.0); 0.0.0.0 is no
// mask.
bool IsNetMaskValue(uint32_t mask);
bool IsNetMask(const QString& text);

// IPv6 text form (2001:db8::1, ::ffff:192.0.2.1): the 16 octets, or nothing.
std::optional<QByteArray> ParseIPv6(const QString& text);
bool IsIPv6(const QString& text);
// An IPv6 multicast group: in ff00::/8.
bool IsMulticastIPv6(const QString& text);

// Exactly 2 x `octets` hex digits, no separators.
bool IsHexOctets(const QString& text, int octets);
// A MAC address as its 12 hex digits.
inline bool IsMacHex(const QString& text) {
    return IsHexOctets(text, 6);
}
