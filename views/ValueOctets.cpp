/*
 * Converts item values between their value texts and their octet forms, and cuts and writes slices
 * of those octets. Text becomes octets through sliceTextToOctets for the slice codes, or otherwise
 * through TextToValue and a WireValue. Octets return to text through a WireValue and ValueToText.
 * SliceLength, SliceOf, SliceToText and PutSlice then work on positions within the octets. Bad
 * values throw -518, unknown syntaxes -517 and bad positions -519.
 */
#include "views/ValueOctets.h"

#include "snmp/DateTime.h"
#include "snmp/Messages.h"
#include "snmp/Syntax.h"

namespace {

[[noreturn]] void badPartialSyntax() {
    ThrowLibraryError(LibBadPartialSyntax);
}
[[noreturn]] void badPartialValue() {
    ThrowLibraryError(LibBadPartialValue);
}

// Depends on the slice codes from SynBool8 to SynUInt16 forming one contiguous range.
bool isSliceSyntax(int32_t syntax) {
    return syntax >= SynBool8 && syntax <= SynUInt16;
}

// Example: 0x01020304 with 4 octets appends 04 03 02 01.
void appendLittle(QByteArray& out, uint64_t value, int octets) {
    for (int i = 0; i < octets; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// Callers must check that at + count stays within the octets.
uint64_t readLittle(const QByteArray& octets, qsizetype at, int count) {
    uint64_t v = 0;
    for (int i = 0; i < count; ++i)
        v |= uint64_t(uint8_t(octets[at + i])) << (8 * i);
    return v;
}

uint32_t readBig16(const QByteArray& octets) {
    return (uint32_t(uint8_t(octets[0])) << 8) | uint8_t(octets[1]);
}

// "TRUE" and " 5 " give true, and "0" gives false. A text such as "yes" sets ok to false.
bool isTrueText(const QString& text, bool& ok) {
    const QString t = text.trimmed();
    ok = true;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    const long long n = t.toLongLong(&ok);
    return ok && n != 0;
}

// A decimal number within [min, max], else -518.
int64_t numberIn(const QString& text, int64_t min, int64_t max) {
    bool ok = false;
    const long long n = text.trimmed().toLongLong(&ok);
    if (!ok || n < min || n > max)
        badPartialValue();
    return n;
}

QByteArray sliceTextToOctets(int32_t syntax, const QString& text) {
    QByteArray out;
    switch (syntax) {
    case SynBool8:
    case SynBool16: {
        bool ok = false;
        const bool on = isTrueText(text, ok);
        if (!ok)
            badPartialValue();
        if (syntax == SynBool16)
            out.append('\0');
        out.append(char(on ? 1 : 0));
        return out;
    }
    case SynInt8:
        // The range accepts both signed and unsigned readings, so "-1" and "255" both give FF.
        out.append(char(numberIn(text, -128, 255) & 0xFF));
        return out;
    case SynUInt8:
        out.append(char(numberIn(text, 0, 255)));
        return out;
    case SynInt16:
    case SynUInt16: {
        // Example: int16 "-2" becomes 0xFFFE and is written FF FE. The uint16 range rejects
        // negatives.
        const auto n = uint32_t(numberIn(text, syntax == SynInt16 ? -32768 : 0, 65535)) & 0xFFFF;
        out.append(char(n >> 8));
        out.append(char(n & 0xFF));
        return out;
    }
    default:
        badPartialSyntax();
    }
}

} // namespace

QByteArray ValueTextToOctets(int32_t syntax, const QString& text) {
    // These texts give no octets before the syntax is checked, so even an unknown syntax returns
    // empty here.
    if (text.isEmpty() || text == NullText() || text == NotDoneText())
        return {};
    if (isSliceSyntax(syntax))
        return sliceTextToOctets(syntax, text);
    if (!IsItemSyntax(syntax))
        badPartialSyntax();
    WireValue w;
    // Any NxException from TextToValue is rethrown as the bad-value error.
    try {
        w = TextToValue(syntax, text, nullptr);
    } catch (const NxException&) {
        badPartialValue();
    }
    QByteArray out;
    switch (w.type) {
    case WireType::Integer:
        // Example: integer -2 becomes FE FF FF FF.
        appendLittle(out, uint64_t(w.integer), 4);
        break;
    case WireType::Counter64:
        appendLittle(out, w.unsignedValue, 8);
        break;
    case WireType::Counter32:
    case WireType::Gauge32:
    case WireType::TimeTicks:
    case WireType::UInteger32:
        appendLittle(out, w.unsignedValue, 4);
        break;
    case WireType::ObjectId:
        // Example: sub-identifiers 1, 3 and 6 give twelve octets, 01 00 00 00 03 00 00 00 06 00 00
        // 00.
        for (uint32_t sub : w.oid)
            appendLittle(out, sub, 4);
        break;
    case WireType::Null:
        break;
    default: // octet strings and addresses
        out = w.octets;
        break;
    }
    return out;
}

QString OctetsToValueText(int32_t syntax, const QByteArray& octets) {
    if (isSliceSyntax(syntax))
        return SliceToText(syntax, octets);
    if (!IsItemSyntax(syntax))
        badPartialSyntax();
    // Runs before the size checks below, so an empty value never reaches them.
    if (octets.isEmpty())
        return (IsHexSyntax(syntax) || syntax == SynDisplayString) ? QString() : NullText();
    WireValue w;
    switch (syntax) {
    case SynBoolean:
    case SynInteger:
        // Only the first 4 octets are read, so longer octets are accepted and the rest ignored.
        if (octets.size() < 4)
            badPartialValue();
        w.type = WireType::Integer;
        w.integer = int32_t(uint32_t(readLittle(octets, 0, 4)));
        break;
    case SynCounter:
    case SynGauge:
    case SynUInteger:
    case SynTimeTicks:
        if (octets.size() < 4)
            badPartialValue();
        // Counter, gauge and uinteger share the Gauge32 form. ValueToText still receives the exact
        // syntax.
        w.type = syntax == SynTimeTicks ? WireType::TimeTicks : WireType::Gauge32;
        w.unsignedValue = readLittle(octets, 0, 4);
        break;
    case SynCounter64:
        if (octets.size() < 8)
            badPartialValue();
        w.type = WireType::Counter64;
        w.unsignedValue = readLittle(octets, 0, 8);
        break;
    case SynDouble:
    case SynBcDateTime:
        if (octets.size() < 8)
            badPartialValue();
        w.type = WireType::OctetString;
        w.octets = octets.left(8);
        break;
    case SynObjectId:
        // Empty octets have already returned, so this requires a non-zero multiple of 4.
        if (octets.size() % 4 != 0)
            badPartialValue();
        w.type = WireType::ObjectId;
        for (qsizetype i = 0; i < octets.size(); i += 4)
            w.oid.push_back(uint32_t(readLittle(octets, i, 4)));
        break;
    case SynIpAddress:
    case SynNsapAddress:
        w.type = WireType::IpAddress;
        w.octets = octets;
        break;
    case SynDateTime: {
        NxDateTime dt;
        // Octets beyond the first 11 are ignored. Shorter octets go to FromOctets as they are.
        if (!dt.FromOctets(octets.size() > 11 ? octets.left(11) : octets))
            badPartialValue();
        return dt.ToText();
    }
    case SynNull:
        return NullText();
    default: // hex syntaxes and displaystr
        w.type = WireType::OctetString;
        w.octets = octets;
        break;
    }
    return ValueToText(syntax, w, nullptr);
}

int SliceLength(int32_t displaySyntax) {
    switch (displaySyntax) {
    case SynBool8:
    case SynInt8:
    case SynUInt8:
        return 1;
    case SynBool16:
    case SynInt16:
    case SynUInt16:
        return 2;
    case SynBoolean:
    case SynInteger:
    case SynIpAddress:
    case SynNsapAddress:
    case SynCounter:
    case SynGauge:
    case SynUInteger:
    case SynTimeTicks:
        return 4;
    case SynMacAddress:
        return 6;
    case SynCounter64:
    case SynDouble:
    case SynBcDateTime:
        return 8;
    case SynDateTime:
        return 11;
    case SynIpv6Address:
        return 16;
    case SynNull:
        return 0;
    case SynBitString:
    case SynOctetString:
    case SynObjectId:
    case SynOpaque:
    case SynBitList:
    case SynDisplayString:
        return kRestOfOctets;
    default:
        // Unknown syntaxes throw -517 instead of returning a length.
        badPartialSyntax();
    }
}

QByteArray SliceOf(const QByteArray& octets, int part, int32_t displaySyntax) {
    const int length = SliceLength(displaySyntax);
    // Empty octets or the null syntax return an empty slice before any range check, whatever part
    // is.
    if (octets.isEmpty() || length == 0)
        return {};
    // A part equal to the size passes here and gives an empty rest-of-octets slice. For a fixed
    // length, the next check then throws.
    if (part < 0 || part > octets.size())
        ThrowLibraryError(LibPartialIndexRange);
    if (length == kRestOfOctets)
        return octets.mid(part);
    // Example: with 6 octets, int16 at part 4 takes octets 4 and 5. At part 5 only one octet
    // remains, so the index-range error is thrown.
    if (octets.size() - part < length)
        ThrowLibraryError(LibPartialIndexRange);
    return octets.mid(part, length);
}

QString SliceToText(int32_t displaySyntax, const QByteArray& slice) {
    if (slice.isEmpty())
        return NullText();
    switch (displaySyntax) {
    case SynBool8:
        // Any non-zero octet reads as true.
        return uint8_t(slice[0]) ? QStringLiteral("true") : QStringLiteral("false");
    case SynBool16:
        if (slice.size() < 2)
            badPartialValue();
        return readBig16(slice) ? QStringLiteral("true") : QStringLiteral("false");
    case SynInt8:
        // Octet FF reads as -1 here and as 255 under uint8.
        return QString::number(int8_t(slice[0]));
    case SynUInt8:
        return QString::number(uint8_t(slice[0]));
    case SynInt16:
    case SynUInt16:
        // Both read as the unsigned 16-bit number: screens that show such a
        // field expect it that way.
        if (slice.size() < 2)
            badPartialValue();
        return QString::number(readBig16(slice));
    default:
        return OctetsToValueText(displaySyntax, slice);
    }
}

void PutSlice(QByteArray& octets, int part, const QByteArray& piece) {
    if (part < 0)
        ThrowLibraryError(LibPartialIndexRange);
    const qsizetype end = qsizetype(part) + piece.size();
    // Example: 2 octets, part 4 and a 2-octet piece give an end of 6. Four zero octets are added,
    // octets 4 and 5 take the piece, and octets 2 and 3 stay zero.
    if (octets.size() < end)
        octets.append(QByteArray(end - octets.size(), '\0'));
    for (qsizetype i = 0; i < piece.size(); ++i)
        octets[part + i] = piece[i];
}
