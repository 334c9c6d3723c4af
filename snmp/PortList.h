#pragma once
#include <QString>
#include <optional>

// Texts of an 802.1Q PortList octet string, in which port n is bit
// 0x80 >> ((n - 1) mod 8) of octet (n - 1) div 8.

// The set ports as ranges in increasing order, e.g. "1-3,5"; "" for none.
// With `withHex` the hex text given follows in brackets: "1-3,5[E8000000]".
// `hex` is read four ports per digit (blanks ignored, other characters 0).
QString PortListToText(const QString& hex, bool withHex);

// The hex text between "[" and "]"; "" when there is no bracketed part.
QString HexFromPortListText(const QString& text);

// Reads "all", "" or a comma list of ports and ranges ("2,4-5") into hex text
// of as many lower-case digits as `sizeHex` has (the current value, which
// gives the size: four ports per digit). nullopt when a part is not a port
// number or range between 1 and the port count, or a range runs backwards.
std::optional<QString> TextToPortList(const QString& text, const QString& sizeHex);
