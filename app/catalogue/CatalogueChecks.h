#pragma once
#include <QString>
#include <optional>

class QLineEdit;

// Checks of the "%s{Z}" items of generic screens. Each takes the item's value
// edit and returns true when its text may be written; the constraint puts the
// last accepted text back otherwise.

// A subnet mask in dotted decimal form, e.g. 255.255.255.0: at most 16
// characters, four parts of 0..255 that never grow from left to right, each
// a mask octet, and nothing but 0 after an octet below 255; 0.0.0.0 is no
// mask.
bool IsNetMaskText(const QString& text);
bool CheckNetMask(QLineEdit* edit);

// A TPID as up to four hex digits: upper-cased and padded to four digits with
// leading zeros ("88a8" -> "88A8", "1" -> "0001", "" -> "0000"); nullopt when
// the text is longer or holds anything else.
std::optional<QString> FourHexDigitsText(const QString& text);
// Writes the padded text back into the edit when accepted.
bool CheckFourHexDigits(QLineEdit* edit);

// An IPv6 address as its 32 hex digits (the constraint language's IPv6 check).
bool CheckIpv6HexDigits(QLineEdit* edit);
