/*
 * Converts between a bit-map value held as hex text and the names of its set bits. Both directions
 * number bits from the high bit of the first octet, so name i is bit 0x80 >> (i % 8) of octet i /
 * 8. setNames is shared by the two text forms, which differ only in the leading blank.
 */
#include "snmp/BitNames.h"

#include "snmp/Syntax.h"

#include <QByteArray>
#include <QStringList>

namespace {

bool bitSet(const QByteArray& octets, qsizetype i) {
    const qsizetype octet = i / 8;
    // A bit past the value's end counts as unset; i = 9 tests mask 0x40 of octet 1.
    return octet < octets.size() && (uchar(octets[octet]) & (0x80 >> (i % 8))) != 0;
}

QStringList setNames(const QString& hex, BitNameList names) {
    const QByteArray octets = HexToOctets(hex);
    QStringList set;
    for (size_t i = 0; i < names.size(); ++i)
        if (bitSet(octets, qsizetype(i)))
            set << QString::fromUtf8(names[i]);
    return set;
}

} // namespace

QString BitNamesText(const QString& hex, BitNameList names) {
    // The blank comes first even when no name is set, giving " ".
    return QLatin1Char(' ') + setNames(hex, names).join(QLatin1Char(','));
}

QString BitNamesJoined(const QString& hex, BitNameList names) {
    return setNames(hex, names).join(QLatin1Char(','));
}

QString BitNamesToHex(const QString& text, BitNameList names) {
    // The octet count rounds up, so 12 names give two octets, all zero until a name is found.
    QByteArray octets(qsizetype((names.size() + 7) / 8), '\0');
    for (size_t i = 0; i < names.size(); ++i)
        if (text.contains(QString::fromUtf8(names[i])))
            octets[qsizetype(i / 8)] = char(uchar(octets[qsizetype(i / 8)]) | (0x80 >> (i % 8)));
    return OctetsToHex(octets);
}
