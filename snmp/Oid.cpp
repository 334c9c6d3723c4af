#include "snmp/Oid.h"

#include <QStringList>

std::optional<Oid> OidFromText(const QString& text) {
    QStringView v(text);
    if (v.startsWith(QLatin1Char('.')))
        v = v.mid(1);
    if (v.isEmpty())
        return std::nullopt;
    Oid oid;
    for (QStringView part : v.split(QLatin1Char('.'))) {
        if (part.isEmpty() || part.size() > 10)
            return std::nullopt;
        uint64_t n = 0;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            n = n * 10 + (c.unicode() - '0');
        }
        if (n > 0xFFFFFFFFull)
            return std::nullopt;
        oid.push_back(uint32_t(n));
    }
    return oid;
}

QString OidToText(const Oid& oid) {
    // Digits written straight into one buffer: a walk turns every reply's
    // OID into text, and a QString per sub-identifier was most of that time.
    char buffer[512];
    char* out = buffer;
    char* const end = buffer + sizeof buffer;
    QString longer;
    for (size_t i = 0; i < oid.size(); ++i) {
        if (end - out < 12) { // no room for a dot and 10 digits: flush
            longer += QLatin1StringView(buffer, out - buffer);
            out = buffer;
        }
        if (i)
            *out++ = '.';
        char digits[10];
        int n = 0;
        uint32_t v = oid[i];
        do {
            digits[n++] = char('0' + v % 10);
            v /= 10;
        } while (v);
        while (n)
            *out++ = digits[--n];
    }
    if (longer.isEmpty())
        return QString::fromLatin1(buffer, out - buffer);
    return longer + QLatin1StringView(buffer, out - buffer);
}

bool OidStartsWith(const Oid& oid, const Oid& prefix) {
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}
