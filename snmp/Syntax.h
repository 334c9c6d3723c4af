#pragma once
#include "snmp/Oid.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

class NxOptionList;

// Syntax codes of descriptor rows and list items. Their names are the texts
// of SyntaxOptions().
enum SyntaxCode : int32_t {
    SynBoolean = 1,
    SynInteger = 2,
    SynBitString = 3,
    SynOctetString = 4,
    SynNull = 5,
    SynObjectId = 6,
    SynIpAddress = 64,
    SynCounter = 65,
    SynGauge = 66,
    SynTimeTicks = 67,
    SynOpaque = 68,
    SynNsapAddress = 69,
    SynCounter64 = 70,
    SynUInteger = 71,
    SynDouble = 72,
    SynMacAddress = 73,
    SynDateTime = 74,
    SynBcDateTime = 75,
    SynDisplayString = 76,
    SynIpv6Address = 77,
    SynBitList = 78,
    // Slices of an octet string shown in one control; never an item's syntax.
    SynBool8 = 193,
    SynInt8 = 194,
    SynUInt8 = 195,
    SynBool16 = 196,
    SynInt16 = 197,
    SynUInt16 = 198,
};

// True for the codes of list items (1-6, 64-78); false for the slice codes
// and anything else.
bool IsItemSyntax(int32_t syntax);
// The syntaxes whose value text is hex text (3, 4, 68, 73, 77, 78).
bool IsHexSyntax(int32_t syntax);

// Value texts with a fixed meaning.
inline QString NullText() {
    return QStringLiteral("(NULL)");
}
inline QString NotDoneText() {
    return QStringLiteral("(NOTDONE)");
}

// ASN.1 tags of the values that travel in varbinds.
namespace Asn {
constexpr uint8_t Integer = 0x02;
constexpr uint8_t OctetString = 0x04;
constexpr uint8_t Null = 0x05;
constexpr uint8_t ObjectId = 0x06;
constexpr uint8_t IpAddress = 0x40;
constexpr uint8_t Counter32 = 0x41;
constexpr uint8_t Gauge32 = 0x42; // also Unsigned32
constexpr uint8_t TimeTicks = 0x43;
constexpr uint8_t Opaque = 0x44;
constexpr uint8_t NsapAddress = 0x45;
constexpr uint8_t Counter64 = 0x46;
constexpr uint8_t UInteger32 = 0x47;
constexpr uint8_t NoSuchObject = 0x80;
constexpr uint8_t NoSuchInstance = 0x81;
constexpr uint8_t EndOfMibView = 0x82;
} // namespace Asn
// The tags' name in the value-text code.
namespace WireType = Asn;

// One varbind value, without the stack's types: what the stack adapter
// decodes from a reply and encodes into a request, and what the value texts
// are made from. Which field holds the value depends on `type`: Integer ->
// integer; Counter32, Gauge32, TimeTicks, UInteger32, Counter64 ->
// unsignedValue; OctetString, Opaque, IpAddress (4 octets), NsapAddress ->
// octets; ObjectId -> oid; Null and the three exceptions carry nothing.
struct SnmpValue {
    uint8_t type = Asn::Null;
    int64_t integer = 0;
    uint64_t unsignedValue = 0;
    QByteArray octets;
    Oid oid;

    static SnmpValue MakeNull() { return {}; }
    static SnmpValue MakeInteger(int32_t v);
    static SnmpValue MakeUnsigned(uint8_t type, uint64_t v);
    static SnmpValue MakeOctets(const QByteArray& v, uint8_t type = Asn::OctetString);
    static SnmpValue MakeOid(const Oid& v);
    static SnmpValue MakeIpAddress(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    bool IsException() const { return type >= Asn::NoSuchObject && type <= Asn::EndOfMibView; }

    bool operator==(const SnmpValue&) const = default;
};
// The value's name in the value-text code (the same type).
using WireValue = SnmpValue;

// Hex text: two upper-case digits per octet, no separators ("00A0C9FF").
QString OctetsToHex(const QByteArray& octets);
// Reads hex text: blanks are ignored, either case is accepted, any other
// character counts as 0, and with an odd number of digits the first digit
// alone is the first octet.
QByteArray HexToOctets(QStringView text);

// "1:02:03.04" below one day, "1 day 1:02:03.04", "3 days, 1:02:03.04".
QString TimeTicksToText(uint32_t hundredths);
// Reads that text back; a text without the ":", ":" and "." of the time part
// gives 0. Held at 4294967295 when the text says more.
uint32_t TextToTimeTicks(QStringView text);

// Display text of a varbind value for an item of `syntax`, mapped through
// `options` (value to text) when given. A value of another type than the
// syntax expects (a hostile or confused agent) still gives a readable text.
// An empty printable form gives "" for "displaystr" and the hex syntaxes and
// "(NULL)" for the others.
QString ValueToText(int32_t syntax, const SnmpValue& value, const NxOptionList* options);

// The value a set sends for a value text, after mapping `text` through
// `options` (text to value). "(NULL)" is sent as NULL whatever the syntax.
// Throws NxException "Bad SNMP syntax!" (-511) for a syntax that cannot be
// sent or a text that is not a value of the syntax (e.g. "abc" as integer).
SnmpValue TextToValue(int32_t syntax, const QString& text, const NxOptionList* options);

// Instance coding of one index column. DecodeIndexValue takes the column's
// sub-identifiers from the front of `rest` (all of them for an implied
// octet-string, OID or IPv6 index), stores the value text (mapped through
// `options`) in `text` and returns what follows. Throws NxException -511 for
// an unknown syntax and -514 when `rest` is too short.
std::span<const uint32_t> DecodeIndexValue(int32_t syntax, bool impliedLast, const NxOptionList* options,
                                           std::span<const uint32_t> rest, QString& text);
// The sub-identifiers of an index value text. MAC and IPv6 texts shorter than
// 6 or 16 octets give none. Throws NxException -511 for an unknown syntax or a
// text that is not a value of the syntax.
Oid EncodeIndexValue(int32_t syntax, bool impliedLast, const NxOptionList* options, const QString& text);
