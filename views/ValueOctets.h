#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

// Octet forms of value texts. A binding that shows a slice of an item (one
// octet of a mask, two octets of a packed structure, the bits of a port list)
// turns the item's value text into octets, cuts the slice out, and writes the
// slice back into the octets the same way.
//
// Octets by syntax: the 32-bit numbers (boolean, integer, counter, guage,
// uinteger, timeticks) are 4 octets least significant first; counter64 8
// octets, low half first; double and bcdatetime the 8 octets of the double;
// objectid 4 octets per sub-identifier; ipaddress one octet per number; the
// hex syntaxes the octets of the hex text; datetime the 11 DateAndTime octets;
// displaystr the characters; null nothing. The slice codes: bool8, int8,
// uint8 one octet; bool16, int16, uint16 two octets, most significant first.

// "", "(NULL)" and "(NOTDONE)" give no octets. Throws NxException -518 for a
// text that is not a value of the syntax and -517 for an unknown syntax.
QByteArray ValueTextToOctets(int32_t syntax, const QString& text);

// The value text of an item's octets. No octets give "" for the hex syntaxes
// and "displaystr", "(NULL)" for the others. Throws -518 when the octets are
// too few for the syntax and -517 for an unknown syntax.
QString OctetsToValueText(int32_t syntax, const QByteArray& octets);

// How many octets a slice of `displaySyntax` covers; kRestOfOctets for the
// variable-length syntaxes, 0 for "null".
inline constexpr int kRestOfOctets = -1;
int SliceLength(int32_t displaySyntax);

// The slice of `octets` at `part`. Empty octets give an empty slice; too few
// octets throw -519.
QByteArray SliceOf(const QByteArray& octets, int part, int32_t displaySyntax);

// The text of a slice: "(NULL)" for an empty slice, "true"/"false" for bool8
// and bool16, int8 signed, uint8 unsigned, int16 and uint16 both unsigned, the
// other syntaxes as their value texts.
QString SliceToText(int32_t displaySyntax, const QByteArray& slice);

// Copies `piece` into `octets` at `part`, adding zero octets as needed.
void PutSlice(QByteArray& octets, int part, const QByteArray& piece);
