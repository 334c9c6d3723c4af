/*
 * Converts SNMP varbind values to and from the display texts of list items, and index columns to
 * and from instance sub-identifiers, choosing the coding by the item's syntax code. Values from an
 * agent go through printable, which uses a syntax-specific form when the ASN.1 type fits and
 * otherwise falls back to genericText; ValueToText then maps the result through the option list.
 * Texts going the other way are mapped through the options first, parsed strictly by the *OrThrow
 * helpers, which raise the library's bad-syntax error, and packed into an SnmpValue with a fixed
 * tag per syntax. DecodeIndexValue consumes sub-identifiers from the front of a span and returns
 * the remainder, so the columns of one instance are decoded in order. EncodeIndexValue produces
 * the matching sub-identifiers.
 */
#include "snmp/Syntax.h"

#include "snmp/DateTime.h"
#include "snmp/Messages.h"
#include "snmp/OptionList.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

// The two ranges depend on the enum codes staying contiguous (1..6 and 64..78), so any code added
// between them is accepted here too.
bool IsItemSyntax(int32_t syntax) {
    return (syntax >= SynBoolean && syntax <= SynObjectId) ||
           (syntax >= SynIpAddress && syntax <= SynBitList);
}

bool IsHexSyntax(int32_t syntax) {
    switch (syntax) {
    case SynBitString:
    case SynOctetString:
    case SynOpaque:
    case SynMacAddress:
    case SynIpv6Address:
    case SynBitList:
        return true;
    default:
        return false;
    }
}

QString OctetsToHex(const QByteArray& octets) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The string is sized once to twice the octet count and filled through a raw pointer, high
    // nibble first: 0xA0 gives "A0".
    QString s(octets.size() * 2, Qt::Uninitialized);
    QChar* out = s.data();
    for (char c : octets) {
        const auto b = uint8_t(c);
        *out++ = QLatin1Char(kDigits[b >> 4]);
        *out++ = QLatin1Char(kDigits[b & 0xF]);
    }
    return s;
}

QByteArray HexToOctets(QStringView text) {
    // First pass: each kept character becomes one nibble value. The second pass pairs these
    // nibbles into octets.
    QByteArray digits;
    digits.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        const char16_t u = c.unicode();
        // A character that is neither a blank nor a hex digit still adds a zero nibble, so "G1"
        // reads as 0x01 rather than failing.
        if (u >= '0' && u <= '9')
            digits.append(char(u - '0'));
        else if (u >= 'a' && u <= 'f')
            digits.append(char(u - 'a' + 10));
        else if (u >= 'A' && u <= 'F')
            digits.append(char(u - 'A' + 10));
        else
            digits.append(char(0));
    }
    QByteArray octets;
    octets.reserve((digits.size() + 1) / 2);
    qsizetype i = 0;
    // With an odd digit count the first nibble alone is the first octet: "ABC" gives 0x0A, 0xBC.
    if (digits.size() % 2 == 1)
        octets.append(digits[i++]);
    for (; i + 1 < digits.size(); i += 2)
        octets.append(char((digits[i] << 4) | digits[i + 1]));
    return octets;
}

QString TimeTicksToText(uint32_t hundredths) {
    // 8640000 hundredths per day, 360000 per hour, 6000 per minute. For example, 8640000 + 366104
    // gives "1 day 1:01:01.04". Hours are not zero-padded; the other fields are.
    const uint32_t days = hundredths / 8640000u;
    const uint32_t rest = hundredths % 8640000u;
    const QString time = QStringLiteral("%1:%2:%3.%4")
                             .arg(rest / 360000u)
                             .arg((rest % 360000u) / 6000u, 2, 10, QLatin1Char('0'))
                             .arg((rest % 6000u) / 100u, 2, 10, QLatin1Char('0'))
                             .arg(rest % 100u, 2, 10, QLatin1Char('0'));
    if (days == 0)
        return time;
    if (days == 1)
        return QStringLiteral("1 day ") + time;
    return QStringLiteral("%1 days, ").arg(days) + time;
}

namespace {

// The number at the front of a text part (blanks skipped), 0 when there is
// none. Held at 10^12 so the sums below cannot overflow.
uint64_t leadingNumber(QStringView part) {
    qsizetype i = 0;
    while (i < part.size() && part[i].isSpace())
        ++i;
    uint64_t n = 0;
    // Reading stops at the first non-digit, so "12abc" gives 12 and "abc" gives 0.
    for (; i < part.size() && part[i] >= QLatin1Char('0') && part[i] <= QLatin1Char('9'); ++i)
        n = std::min<uint64_t>(n * 10 + (part[i].unicode() - '0'), 1000000000000ull);
    return n;
}

} // namespace

uint32_t TextToTimeTicks(QStringView text) {
    uint64_t total = 0;
    QStringView rest = text;
    // "days" is tried before "day" so the right number of characters is skipped. In "3 days,
    // 1:02:03.04" the 3 adds 25920000, and the rest after trimming and the comma is "1:02:03.04".
    qsizetype at = rest.indexOf(QLatin1String("days"), 0, Qt::CaseInsensitive);
    qsizetype len = 4;
    if (at < 0) {
        at = rest.indexOf(QLatin1String("day"), 0, Qt::CaseInsensitive);
        len = 3;
    }
    if (at >= 0) {
        total += leadingNumber(rest.left(at)) * 8640000ull;
        rest = rest.mid(at + len).trimmed();
        if (rest.startsWith(QLatin1Char(',')))
            rest = rest.mid(1);
    }
    const qsizetype c1 = rest.indexOf(QLatin1Char(':'));
    // A text without the full time part gives 0 even when a day count was read, so "2 days" gives
    // 0.
    if (c1 < 0)
        return 0;
    const qsizetype c2 = rest.indexOf(QLatin1Char(':'), c1 + 1);
    if (c2 < 0)
        return 0;
    const qsizetype dot = rest.indexOf(QLatin1Char('.'), c2 + 1);
    if (dot < 0)
        return 0;
    // The parts are only scaled and added, not range-checked: "25:00:00.00" gives 9000000, more
    // than one day.
    total += leadingNumber(rest.left(c1)) * 360000ull;
    total += leadingNumber(rest.mid(c1 + 1, c2 - c1 - 1)) * 6000ull;
    total += leadingNumber(rest.mid(c2 + 1, dot - c2 - 1)) * 100ull;
    total += leadingNumber(rest.mid(dot + 1));
    return uint32_t(std::min<uint64_t>(total, std::numeric_limits<uint32_t>::max()));
}

namespace {

[[noreturn]] void badSyntax() {
    ThrowLibraryError(LibBadSyntax);
}

// Decimal digits only, at most `max`.
std::optional<uint64_t> digitsOnly(QStringView text, uint64_t max) {
    // An empty text is refused, so both "" and a lone "+" fail.
    if (text.isEmpty())
        return std::nullopt;
    uint64_t n = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const unsigned d = c.unicode() - '0';
        // This tests n * 10 + d <= max without overflowing. With max 255, n 25 and d 6: (255 - 6)
        // / 10 is 24, so 256 is refused.
        if (n > (max - d) / 10)
            return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

// Strict decimal numbers: blanks around, an optional sign, digits only.
std::optional<uint64_t> readUnsigned(QStringView text, uint64_t max) {
    // A leading '-' is not stripped, so it reaches digitsOnly as a non-digit and the text is
    // refused.
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('+')))
        text = text.mid(1);
    return digitsOnly(text, max);
}

std::optional<int64_t> readSigned(QStringView text, int64_t min, int64_t max) {
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('-'))) {
        // The magnitude limit is computed as -(min + 1) + 1 so that negating min cannot overflow.
        // For INT32_MIN it is 2147483648.
        const auto n = digitsOnly(text.mid(1), uint64_t(-(min + 1)) + 1);
        if (!n)
            return std::nullopt;
        // The negation is done in unsigned arithmetic and then converted, so the magnitude of
        // int64 min still gives min.
        return int64_t(0 - *n);
    }
    if (text.startsWith(QLatin1Char('+')))
        text = text.mid(1);
    const auto n = digitsOnly(text, uint64_t(max));
    if (!n)
        return std::nullopt;
    return int64_t(*n);
}

int64_t signedOrThrow(const QString& text, int64_t min, int64_t max) {
    const auto n = readSigned(text, min, max);
    if (!n)
        badSyntax();
    return *n;
}

uint64_t unsignedOrThrow(const QString& text, uint64_t max) {
    const auto n = readUnsigned(text, max);
    if (!n)
        badSyntax();
    return *n;
}

// "true" / "false" in any case, or a number (non-zero is true).
bool boolOrThrow(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Any integer in the int64 range is accepted: "2" is true, "0" is false, and "yes" throws.
    return signedOrThrow(t, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()) != 0;
}

QByteArray ipv4OrThrow(const QString& text) {
    // Exactly four dot-separated parts are required, each 0..255 with no blanks or sign inside,
    // since digitsOnly does not trim.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        badSyntax();
    QByteArray octets;
    for (const QString& p : parts) {
        const auto n = digitsOnly(p, 255);
        if (!n)
            badSyntax();
        octets.append(char(*n));
    }
    return octets;
}

Oid oidOrThrow(const QString& text) {
    const auto oid = OidFromText(text.trimmed());
    if (!oid)
        badSyntax();
    return *oid;
}

double doubleOrThrow(const QString& text) {
    bool ok = false;
    // The C locale makes '.' the decimal point whatever the user's locale is.
    const double d = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        badSyntax();
    return d;
}

QString doubleText(double d) {
    // This is the shortest text that reads back to the same double.
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

uint64_t doubleBits(double d) {
    uint64_t bits = 0;
    // The byte copy reads the bit pattern without type punning through pointers.
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

double bitsDouble(uint64_t bits) {
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Doubles travel as their 8 octets, least significant first (the order of
// the machines that wrote them).
QByteArray doubleOctets(double d) {
    // The shifts fix the octet order regardless of the host's byte order.
    const uint64_t bits = doubleBits(d);
    QByteArray o(8, '\0');
    for (int i = 0; i < 8; ++i)
        o[i] = char((bits >> (8 * i)) & 0xFF);
    return o;
}

double octetsDouble(const QByteArray& o) {
    uint64_t bits = 0;
    // This reads o[0..7] without a size check; printable checks for 8 octets before calling.
    for (int i = 0; i < 8; ++i)
        bits |= uint64_t(uint8_t(o[i])) << (8 * i);
    return bitsDouble(bits);
}

// "bcdatetime" values are day numbers counted from 1899-12-30, the fraction
// being the time of day (before that date the fraction still counts forward).
const QDate kDayZero(1899, 12, 30);

QString dayNumberText(double d) {
    // Years 1 to 9999 only; anything else is shown as the number itself.
    if (!std::isfinite(d) || d < -693593.0 || d >= 2958466.0)
        return doubleText(d);
    const double days = std::trunc(d);
    // The fraction is taken as an absolute value, so -1.25 gives 1899-12-29 06:00:00.
    int64_t ms = std::llround(std::fabs(d - days) * 86400000.0);
    // llround can reach 86400000 for a fraction just below 1; capping at 23:59:59.999 keeps the
    // date from rolling over.
    ms = std::min<int64_t>(ms, 86399999);
    const QDate date = kDayZero.addDays(int64_t(days));
    const int64_t secs = ms / 1000;
    // Milliseconds are dropped, so 1.5 reads "1899/12/31 12:00:00".
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(secs / 3600, 2, 10, QLatin1Char('0'))
        .arg((secs / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(secs % 60, 2, 10, QLatin1Char('0'));
}

double dayNumberOrThrow(const QString& text) {
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\d{1,4})/(\\d{1,2})/(\\d{1,2})(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        badSyntax();
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int h = m.captured(4).toInt(), n = m.captured(5).toInt(), s = m.captured(6).toInt();
    if (!date.isValid() || h > 23 || n > 59 || s > 59)
        badSyntax();
    const double days = double(kDayZero.daysTo(date));
    const double frac = (h * 3600 + n * 60 + s) / 86400.0;
    // Before day zero the fraction is subtracted, matching dayNumberText's forward-counting
    // fraction: 1899/12/29 06:00 gives -1.25, which prints back the same.
    return days < 0 ? days - frac : days + frac;
}

// Works for any octet count; four octets give the usual "a.b.c.d" form.
QString dottedOctets(const QByteArray& octets) {
    QString s;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        if (i)
            s += QLatin1Char('.');
        s += QString::number(uint8_t(octets[i]));
    }
    return s;
}

bool isOctetType(uint8_t t) {
    return t == Asn::OctetString || t == Asn::Opaque || t == Asn::IpAddress || t == Asn::NsapAddress;
}

bool isUnsignedType(uint8_t t) {
    return t == Asn::Counter32 || t == Asn::Gauge32 || t == Asn::TimeTicks || t == Asn::UInteger32 ||
           t == Asn::Counter64;
}

bool isNumericType(uint8_t t) {
    return t == Asn::Integer || isUnsignedType(t);
}

QString decimal(const SnmpValue& v) {
    return v.type == Asn::Integer ? QString::number(v.integer) : QString::number(v.unsignedValue);
}

// What any value looks like when its type does not fit the item's syntax.
QString genericText(const SnmpValue& v) {
    // OctetString and Opaque show as Latin-1 text only when every octet is printable ASCII
    // (0x20..0x7E); otherwise they show as hex, so "AB\n" gives "41420A".
    if (isNumericType(v.type))
        return decimal(v);
    switch (v.type) {
    case Asn::OctetString:
    case Asn::Opaque: {
        for (char c : v.octets)
            if (uint8_t(c) < 0x20 || uint8_t(c) > 0x7E)
                return OctetsToHex(v.octets);
        return QString::fromLatin1(v.octets);
    }
    case Asn::IpAddress:
    case Asn::NsapAddress:
        return dottedOctets(v.octets);
    case Asn::ObjectId:
        return OidToText(v.oid);
    default: // NULL, noSuchObject, noSuchInstance, endOfMibView, unknown tags
        // An empty text here is turned by ValueToText into "(NULL)" or "", depending on the
        // syntax.
        return {};
    }
}

QString printable(int32_t syntax, const SnmpValue& v) {
    // Each case returns only when the value's tag suits the syntax; otherwise it breaks out to
    // genericText.
    switch (syntax) {
    case SynBoolean:
        if (isNumericType(v.type))
            return (v.type == Asn::Integer ? v.integer != 0 : v.unsignedValue != 0) ? QStringLiteral("true")
                                                                                    : QStringLiteral("false");
        break;
    case SynInteger:
    case SynCounter:
    case SynGauge:
    case SynUInteger:
    case SynCounter64:
        break; // numbers print alike whatever their type
    case SynTimeTicks:
        // An Integer in 0..4294967295 is accepted as well as any unsigned type that fits. A
        // Counter64 above 32 bits shows as a plain decimal.
        if (v.type == Asn::Integer && v.integer >= 0 && v.integer <= int64_t(UINT32_MAX))
            return TimeTicksToText(uint32_t(v.integer));
        if (isUnsignedType(v.type) && v.unsignedValue <= UINT32_MAX)
            return TimeTicksToText(uint32_t(v.unsignedValue));
        break;
    case SynBitString:
    case SynOctetString:
    case SynOpaque:
    case SynMacAddress:
    case SynIpv6Address:
    case SynBitList:
        if (isOctetType(v.type))
            return OctetsToHex(v.octets);
        break;
    case SynIpAddress:
    case SynNsapAddress:
        if (isOctetType(v.type))
            return dottedOctets(v.octets);
        break;
    case SynDouble:
        // Any octet count other than 8 falls back to hex or text.
        if (isOctetType(v.type) && v.octets.size() == 8)
            return doubleText(octetsDouble(v.octets));
        break;
    case SynBcDateTime:
        if (isOctetType(v.type) && v.octets.size() == 8)
            return dayNumberText(octetsDouble(v.octets));
        break;
    case SynDateTime:
        if (isOctetType(v.type)) {
            NxDateTime dt;
            // When FromOctets fails, the value shows in generic form instead.
            if (dt.FromOctets(v.octets))
                return dt.ToText();
        }
        break;
    case SynDisplayString:
        // Unlike genericText, there is no printability check here; every octet is shown as a
        // Latin-1 character.
        if (v.type == Asn::OctetString || v.type == Asn::Opaque)
            return QString::fromLatin1(v.octets);
        break;
    default:
        break;
    }
    return genericText(v);
}

SnmpValue makeInteger(int64_t n) {
    SnmpValue w;
    w.type = Asn::Integer;
    w.integer = n;
    return w;
}

SnmpValue makeUnsigned(uint8_t type, uint64_t n) {
    SnmpValue w;
    w.type = type;
    w.unsignedValue = n;
    return w;
}

SnmpValue makeOctets(uint8_t type, QByteArray octets) {
    SnmpValue w;
    w.type = type;
    w.octets = std::move(octets);
    return w;
}

} // namespace

QString ValueToText(int32_t syntax, const SnmpValue& value, const NxOptionList* options) {
    const QString text = printable(syntax, value);
    // An empty printable form skips the option mapping.
    if (text.isEmpty())
        return (syntax == SynDisplayString || IsHexSyntax(syntax)) ? QString() : NullText();
    return options ? options->ValueToText(text) : text;
}

SnmpValue TextToValue(int32_t syntax, const QString& text, const NxOptionList* options) {
    // The comparison is made on the raw text, before the option mapping.
    if (text == NullText())
        return SnmpValue{};
    const QString v = options ? options->TextToValue(text) : text;
    switch (syntax) {
    case SynBoolean:
        // A boolean is sent as INTEGER 1 or 0.
        return makeInteger(boolOrThrow(v) ? 1 : 0);
    case SynInteger:
        return makeInteger(signedOrThrow(v, INT32_MIN, INT32_MAX));
    case SynBitString:
    case SynOctetString:
    case SynOpaque:
    case SynMacAddress:
    case SynIpv6Address:
    case SynBitList:
        // All hex syntaxes are sent as OCTET STRING with no length check, MAC and IPv6 included.
        return makeOctets(Asn::OctetString, HexToOctets(v));
    case SynNull:
        return SnmpValue{};
    case SynObjectId: {
        SnmpValue w;
        w.type = Asn::ObjectId;
        w.oid = oidOrThrow(v);
        return w;
    }
    case SynIpAddress:
    case SynNsapAddress:
        // NSAP text is parsed as four dotted octets and sent with the IpAddress tag.
        return makeOctets(Asn::IpAddress, ipv4OrThrow(v));
    case SynCounter:
    case SynGauge:
    case SynUInteger:
        // Counter, Gauge and UInteger are all sent with the Gauge32 tag and limited to
        // 0..4294967295.
        return makeUnsigned(Asn::Gauge32, unsignedOrThrow(v, UINT32_MAX));
    case SynTimeTicks:
        // This never throws: an unreadable text is sent as 0 ticks.
        return makeUnsigned(Asn::TimeTicks, TextToTimeTicks(v));
    case SynCounter64:
        return makeUnsigned(Asn::Counter64, unsignedOrThrow(v, UINT64_MAX));
    case SynDouble:
        // A double is sent as its 8 octets, least significant first, inside an OCTET STRING;
        // BcDateTime uses the same layout for its day number.
        return makeOctets(Asn::OctetString, doubleOctets(doubleOrThrow(v)));
    case SynBcDateTime:
        return makeOctets(Asn::OctetString, doubleOctets(dayNumberOrThrow(v)));
    case SynDateTime:
        return makeOctets(Asn::OctetString, NxDateTime(v).ToOctets());
    case SynDisplayString:
        return makeOctets(Asn::OctetString, v.toLatin1());
    default:
        // The slice codes and unknown codes throw here.
        badSyntax();
    }
}

namespace {

// Takes n sub-identifiers from the front of `rest`; a short instance means
// the row's index does not match the list's key columns.
std::span<const uint32_t> take(std::span<const uint32_t>& rest, size_t n) {
    // Because rest is taken by reference, each call leaves the caller's span just past what it
    // returned.
    if (rest.size() < n)
        ThrowLibraryError(LibBadKeyCount);
    const auto head = rest.first(n);
    rest = rest.subspan(n);
    return head;
}

// Only the low 8 bits of each sub-identifier are kept, so 300 becomes 44.
QByteArray lowOctets(std::span<const uint32_t> subs) {
    QByteArray o;
    o.reserve(qsizetype(subs.size()));
    for (uint32_t s : subs)
        o.append(char(s & 0xFF));
    return o;
}

// The content of a length-prefixed index, or the whole rest when implied.
std::span<const uint32_t> content(std::span<const uint32_t>& rest, bool impliedLast) {
    if (impliedLast)
        return take(rest, rest.size());
    // The first sub-identifier is the length: [3, 65, 66, 67, 9] gives [65, 66, 67] and leaves
    // [9].
    const uint32_t n = take(rest, 1)[0];
    return take(rest, n);
}

void appendOctets(Oid& out, const QByteArray& octets) {
    // The cast to uint8_t keeps octet 0xFF as 255 instead of sign-extending a negative char.
    for (char c : octets)
        out.push_back(uint8_t(c));
}

} // namespace

std::span<const uint32_t> DecodeIndexValue(int32_t syntax, bool impliedLast, const NxOptionList* options,
                                           std::span<const uint32_t> rest, QString& text) {
    QString t;
    switch (syntax) {
    case SynBoolean:
        t = take(rest, 1)[0] != 0 ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case SynInteger:
        // The sub-identifier is reinterpreted as int32, so 4294967295 reads as -1, matching how
        // EncodeIndexValue stores negatives.
        t = QString::number(int32_t(take(rest, 1)[0]));
        break;
    case SynBitString:
    case SynOctetString:
    case SynOpaque:
    case SynBitList:
        t = OctetsToHex(lowOctets(content(rest, impliedLast)));
        break;
    case SynDisplayString:
        t = QString::fromLatin1(lowOctets(content(rest, impliedLast)));
        break;
    case SynObjectId: {
        const auto subs = content(rest, impliedLast);
        t = OidToText(Oid(subs.begin(), subs.end()));
        break;
    }
    case SynNull:
        t = NullText();
        break;
    case SynIpAddress:
    case SynNsapAddress:
        t = dottedOctets(lowOctets(take(rest, 4)));
        break;
    case SynCounter:
    case SynGauge:
    case SynUInteger:
        t = QString::number(take(rest, 1)[0]);
        break;
    case SynTimeTicks:
        t = TimeTicksToText(take(rest, 1)[0]);
        break;
    case SynCounter64: {
        const auto s = take(rest, 2);
        // The high word comes first: [1, 2] gives 4294967298.
        t = QString::number((uint64_t(s[0]) << 32) | s[1]);
        break;
    }
    case SynDouble:
    case SynBcDateTime: {
        const auto s = take(rest, 2);
        // The low word comes first here, the reverse of Counter64, matching EncodeIndexValue.
        const double d = bitsDouble((uint64_t(s[1]) << 32) | s[0]);
        t = syntax == SynDouble ? doubleText(d) : dayNumberText(d);
        break;
    }
    case SynMacAddress:
        t = OctetsToHex(lowOctets(take(rest, 6)));
        break;
    case SynDateTime: {
        NxDateTime dt;
        // Exactly 11 sub-identifiers are taken; unlike printable, a failed FromOctets is not
        // checked before ToText.
        dt.FromOctets(lowOctets(take(rest, 11)));
        t = dt.ToText();
        break;
    }
    case SynIpv6Address:
        // Sixteen sub-identifiers are taken, or all that remain when the index is implied.
        t = OctetsToHex(lowOctets(take(rest, impliedLast ? rest.size() : 16)));
        break;
    default:
        ThrowLibraryError(LibBadSyntax);
    }
    text = options ? options->ValueToText(t) : t;
    return rest;
}

Oid EncodeIndexValue(int32_t syntax, bool impliedLast, const NxOptionList* options, const QString& text) {
    const QString v = options ? options->TextToValue(text) : text;
    Oid out;
    const auto lengthAndOctets = [&](const QByteArray& octets) {
        // The length prefix is left out only for an implied last column.
        if (!impliedLast)
            out.push_back(uint32_t(octets.size()));
        appendOctets(out, octets);
    };
    switch (syntax) {
    case SynBoolean:
        out.push_back(boolOrThrow(v) ? 1 : 0);
        break;
    case SynInteger:
        // A negative integer is stored in two's complement, so -1 becomes 4294967295.
        out.push_back(uint32_t(int32_t(signedOrThrow(v, INT32_MIN, INT32_MAX))));
        break;
    case SynBitString:
    case SynOctetString:
    case SynOpaque:
    case SynBitList:
        lengthAndOctets(HexToOctets(v));
        break;
    case SynDisplayString:
        lengthAndOctets(v.toLatin1());
        break;
    case SynObjectId: {
        // A blank text gives an empty OID, with length 0 when not implied, instead of throwing.
        const Oid oid = v.trimmed().isEmpty() ? Oid{} : oidOrThrow(v);
        if (!impliedLast)
            out.push_back(uint32_t(oid.size()));
        out.insert(out.end(), oid.begin(), oid.end());
        break;
    }
    case SynNull:
        break;
    case SynIpAddress:
    case SynNsapAddress:
        appendOctets(out, ipv4OrThrow(v));
        break;
    case SynCounter:
    case SynGauge:
    case SynUInteger:
        out.push_back(uint32_t(unsignedOrThrow(v, UINT32_MAX)));
        break;
    case SynTimeTicks:
        out.push_back(TextToTimeTicks(v));
        break;
    case SynCounter64: {
        const uint64_t n = unsignedOrThrow(v, UINT64_MAX);
        // High word first, the same order DecodeIndexValue reads.
        out.push_back(uint32_t(n >> 32));
        out.push_back(uint32_t(n & 0xFFFFFFFFu));
        break;
    }
    case SynDouble:
    case SynBcDateTime: {
        const uint64_t bits = doubleBits(syntax == SynDouble ? doubleOrThrow(v) : dayNumberOrThrow(v));
        // Low word first for doubles, unlike Counter64.
        out.push_back(uint32_t(bits & 0xFFFFFFFFu));
        out.push_back(uint32_t(bits >> 32));
        break;
    }
    case SynMacAddress: {
        const QByteArray o = HexToOctets(v);
        // A MAC text shorter than 6 octets adds nothing; a longer one is cut to its first 6
        // octets.
        if (o.size() >= 6)
            appendOctets(out, o.left(6));
        break;
    }
    case SynDateTime:
        appendOctets(out, NxDateTime(v).ToOctets());
        break;
    case SynIpv6Address: {
        const QByteArray o = HexToOctets(v);
        if (o.size() >= 16)
            appendOctets(out, impliedLast ? o : o.left(16));
        break;
    }
    default:
        ThrowLibraryError(LibBadSyntax);
    }
    return out;
}

// ---- values ----

SnmpValue SnmpValue::MakeInteger(int32_t v) {
    // The int32 argument is widened into the int64 field.
    SnmpValue r;
    r.type = Asn::Integer;
    r.integer = v;
    return r;
}

SnmpValue SnmpValue::MakeUnsigned(uint8_t type, uint64_t v) {
    SnmpValue r;
    r.type = type;
    // Every tag except Counter64 keeps only the low 32 bits: 0x100000005 as Gauge32 becomes 5.
    r.unsignedValue = type == Asn::Counter64 ? v : (v & 0xFFFFFFFFu);
    return r;
}

SnmpValue SnmpValue::MakeOctets(const QByteArray& v, uint8_t type) {
    SnmpValue r;
    r.type = type;
    r.octets = v;
    return r;
}

SnmpValue SnmpValue::MakeOid(const Oid& v) {
    SnmpValue r;
    r.type = Asn::ObjectId;
    r.oid = v;
    return r;
}

SnmpValue SnmpValue::MakeIpAddress(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    SnmpValue r;
    r.type = Asn::IpAddress;
    // The octets are stored in argument order, so a is the first octet of a.b.c.d.
    const char bytes[4] = {char(a), char(b), char(c), char(d)};
    r.octets = QByteArray(bytes, 4);
    return r;
}
