/*
 * Turns the SNMP values the viewer read into text, orders them for sorting, and derives per-second
 * rates for counters. The helpers in the anonymous namespace serve these three: which types carry
 * their number in `unsignedValue`, whether octets can be shown as text, hex formatting and a
 * three-way sign. ViewerValueText picks the text first by the value's ASN type and, for octet
 * strings, by the column's syntax. CompareViewerValues puts numbers before any other kind, then
 * orders by type code, then by content.
 */
#include "viewer/ViewerValues.h"

#include <algorithm>
#include <cmath>

namespace {

// These are the types whose number `unsignedValue` carries; an Integer carries it in `integer`
// instead.
bool IsUnsignedType(uint8_t type) {
    return type == Asn::Counter32 || type == Asn::Gauge32 || type == Asn::TimeTicks || type == Asn::UInteger32 ||
           type == Asn::Counter64;
}

// Control bytes other than tab, LF and CR, and DEL, make the octets non-printable; bytes from 0x80
// up pass, so UTF-8 text stays text.
bool Printable(const QByteArray& octets) {
    for (char c : octets) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0x7f)
            return false;
    }
    return true;
}

// Upper-case pairs joined by the separator, e.g. 0x0a 0xff with ':' gives "0A:FF"; no octets give
// an empty string.
QString HexPairs(const QByteArray& octets, QChar separator) {
    QString out;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        if (i)
            out += separator;
        out += QStringLiteral("%1").arg(static_cast<unsigned char>(octets[i]), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

// Uses only `<`, so it works for any ordered type and mixes no signed and unsigned arithmetic.
int Sign(auto a, auto b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

QString ViewerValueText(const ViewerColumn& column, const SnmpValue& v) {
    switch (v.type) {
    case Asn::NoSuchObject:
        return QStringLiteral("noSuchObject");
    case Asn::NoSuchInstance:
        return QStringLiteral("noSuchInstance");
    case Asn::EndOfMibView:
        return QStringLiteral("endOfMibView");
    case Asn::Null:
        return QString();
    case Asn::Integer: {
        // With an enumeration naming 1 "up", the value 1 reads "up(1)"; a value the enumeration
        // does not name stays a bare number.
        const QString name = EnumName(column, v.integer);
        return name.isEmpty() ? QString::number(v.integer)
                              : QStringLiteral("%1(%2)").arg(name).arg(v.integer);
    }
    case Asn::TimeTicks:
        // Time ticks are 32-bit, so only the low 32 bits are formatted.
        return TimeTicksToText(uint32_t(v.unsignedValue));
    case Asn::Counter32:
    case Asn::Gauge32:
    case Asn::UInteger32:
    case Asn::Counter64:
        return QString::number(v.unsignedValue);
    case Asn::ObjectId:
        return OidToText(v.oid);
    case Asn::IpAddress:
        if (v.octets.size() == 4)
            return QStringLiteral("%1.%2.%3.%4")
                .arg(uint8_t(v.octets[0]))
                .arg(uint8_t(v.octets[1]))
                .arg(uint8_t(v.octets[2]))
                .arg(uint8_t(v.octets[3]));
        // An IpAddress that is not exactly 4 octets long is shown as hex rather than dotted.
        return HexPairs(v.octets, QLatin1Char(' '));
    default:
        break;
    }
    // Every type the switch did not return for lands here and is shown by the column's syntax; a
    // MAC column whose value is not 6 octets falls through to hex.
    if (column.Syntax == SynMacAddress && v.octets.size() == 6)
        return HexPairs(v.octets, QLatin1Char(':'));
    if (column.Syntax == SynDisplayString && Printable(v.octets))
        return QString::fromUtf8(v.octets);
    return HexPairs(v.octets, QLatin1Char(' '));
}

int CompareOids(const Oid& a, const Oid& b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (ia != a.end() && ib != b.end())
        return Sign(*ia, *ib);
    return Sign(a.size(), b.size());
}

int CompareViewerValues(const SnmpValue* a, const SnmpValue* b) {
    // A null sorts first: Sign(false, true) is -1; two nulls are equal.
    if (!a || !b)
        return Sign(a != nullptr, b != nullptr);
    const bool aNum = a->type == Asn::Integer || IsUnsignedType(a->type);
    const bool bNum = b->type == Asn::Integer || IsUnsignedType(b->type);
    if (aNum && bNum) {
        // An Integer is signed 32-bit, the others unsigned up to 64 bits:
        // negatives first, then the magnitudes.
        const bool aNeg = a->type == Asn::Integer && a->integer < 0;
        const bool bNeg = b->type == Asn::Integer && b->integer < 0;
        if (aNeg || bNeg)
            return aNeg && bNeg ? Sign(a->integer, b->integer) : (aNeg ? -1 : 1);
        // Both sides are non-negative here, so a widened Integer and a Counter64 compare as
        // magnitudes, e.g. Integer 7 > Counter32 3.
        const uint64_t ua = a->type == Asn::Integer ? uint64_t(a->integer) : a->unsignedValue;
        const uint64_t ub = b->type == Asn::Integer ? uint64_t(b->integer) : b->unsignedValue;
        return Sign(ua, ub);
    }
    // Any number sorts before any non-number.
    if (aNum != bNum)
        return aNum ? -1 : 1;
    if (a->type == Asn::ObjectId && b->type == Asn::ObjectId)
        return CompareOids(a->oid, b->oid);
    // Non-numbers of different types order by their type code, not by content.
    if (a->type != b->type)
        return Sign(a->type, b->type);
    // Addresses of equal length compare octet by octet as unsigned numbers;
    // texts too, which keeps "a" < "b" and "10.0.0.2" < "10.0.0.10" as IpAddress.
    const auto& x = a->octets;
    const auto& y = b->octets;
    // IpAddresses of different lengths: shorter first, before any octet is looked at.
    if (a->type == Asn::IpAddress && x.size() != y.size())
        return Sign(x.size(), y.size());
    const int n = int(std::min(x.size(), y.size()));
    for (int i = 0; i < n; ++i)
        if (x[i] != y[i])
            return Sign(uint8_t(x[i]), uint8_t(y[i]));
    // Equal up to the shorter length: the shorter, i.e. the prefix, sorts first.
    return Sign(x.size(), y.size());
}

std::optional<double> CounterRate(const SnmpValue& previous, const SnmpValue& current, double seconds) {
    // `!(seconds > 0)` also rejects a NaN interval, which `seconds <= 0` would let through.
    if (previous.type != current.type || !(seconds > 0))
        return std::nullopt;
    uint64_t delta = 0;
    if (current.type == Asn::Counter32) {
        // Modulo 2^32: a reading below the last one wrapped once.
        delta = uint64_t(uint32_t(uint32_t(current.unsignedValue) - uint32_t(previous.unsignedValue)));
    } else if (current.type == Asn::Counter64) {
        // Unsigned 64-bit subtraction wraps by itself, so a Counter64 that rolled over still gives
        // the right delta.
        delta = current.unsignedValue - previous.unsignedValue; // modulo 2^64
    } else {
        // Gauges, time ticks and every other type have no rate.
        return std::nullopt;
    }
    return double(delta) / seconds;
}
