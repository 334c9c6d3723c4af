#pragma once
#include <QString>
#include <span>

// Bit maps (TLV selections, capabilities, aggregation status) shown as names.
// Name i stands for bit 0x80 >> (i % 8) of octet i / 8 of the value, whatever
// the value's length: a one-octet "28" and a two-octet "2800" name the same
// bits, and a value shorter than the names list simply has the rest unset.
//
//   constexpr const char* kTlvNames[] = {"Port Description", "System Name", ...};
//   BitNamesText("C0", kTlvNames)              -> " Port Description,System Name"
//   BitNamesToHex(" System Name", kTlvNames)   -> "40"
using BitNameList = std::span<const char* const>;

// The value's hex text (two digits per octet, blanks ignored) as a blank
// followed by the names of the set bits joined by commas; " " when none is
// set. The leading blank keeps an empty selection distinguishable from a
// value that was never read.
QString BitNamesText(const QString& hex, BitNameList names);

// The names of the set bits joined by commas without a leading blank; ""
// when none is set.
QString BitNamesJoined(const QString& hex, BitNameList names);

// Turns a names text back into hex text: a bit is set when its name occurs
// anywhere in `text` (order and separators do not matter). The result has
// as many octets as the names list needs, in upper-case digits ("F0", "40",
// "00"; "8000" for a sixteen-name list with only its first name).
QString BitNamesToHex(const QString& text, BitNameList names);
