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
    QString s;
    s.reserve(int(oid.size()) * 4);
    for (size_t i = 0; i < oid.size(); ++i) {
        if (i)
            s += QLatin1Char('.');
        s += QString::number(oid[i]);
    }
    return s;
}

bool OidStartsWith(const Oid& oid, const Oid& prefix) {
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}
