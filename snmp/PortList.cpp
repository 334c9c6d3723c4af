#include "snmp/PortList.h"

#include <QList>
#include <vector>

namespace {

// The ports of a hex text, four per digit, most significant bit first. Read
// digit by digit so that a text of an odd number of digits gives the same
// ports TextToPortList wrote into it.
std::vector<bool> portBits(QStringView hex) {
    std::vector<bool> bits;
    bits.reserve(size_t(hex.size()) * 4);
    for (QChar c : hex) {
        if (c.isSpace())
            continue;
        const char16_t u = c.unicode();
        int n = 0;
        if (u >= '0' && u <= '9')
            n = u - '0';
        else if (u >= 'a' && u <= 'f')
            n = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            n = u - 'A' + 10;
        for (int b = 3; b >= 0; --b)
            bits.push_back(((n >> b) & 1) != 0);
    }
    return bits;
}

} // namespace

QString PortListToText(const QString& hex, bool withHex) {
    const std::vector<bool> bits = portBits(hex);
    const int ports = int(bits.size());
    QString text;
    for (int port = 1; port <= ports; ++port) {
        if (!bits[size_t(port - 1)])
            continue;
        int last = port;
        while (last < ports && bits[size_t(last)])
            ++last;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(port);
        if (last > port)
            text += QLatin1Char('-') + QString::number(last);
        port = last;
    }
    if (withHex)
        text += QLatin1Char('[') + hex + QLatin1Char(']');
    return text;
}

QString HexFromPortListText(const QString& text) {
    const qsizetype open = text.indexOf(QLatin1Char('['));
    if (open < 0)
        return {};
    const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return {};
    return text.mid(open + 1, close - open - 1);
}

namespace {

// A port number of at most six digits (more cannot name a port of a list
// that fits in a PDU); anything else is refused.
std::optional<int> readPort(QStringView part) {
    part = part.trimmed();
    if (part.isEmpty() || part.size() > 6)
        return std::nullopt;
    int n = 0;
    for (QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

} // namespace

std::optional<QString> TextToPortList(const QString& text, const QString& sizeHex) {
    int digits = 0;
    for (QChar c : sizeHex)
        if (!c.isSpace())
            ++digits;
    const int portCount = digits * 4;
    // One nibble per hex digit, most significant bit first.
    std::vector<uint8_t> nibbles(size_t(digits), 0);
    const auto setPort = [&](int port) {
        nibbles[size_t((port - 1) / 4)] |= uint8_t(0x8 >> ((port - 1) % 4));
    };

    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        std::fill(nibbles.begin(), nibbles.end(), uint8_t(0xF));
    } else if (!trimmed.isEmpty()) {
        for (QStringView part : QStringView(trimmed).split(QLatin1Char(','))) {
            const qsizetype dash = part.indexOf(QLatin1Char('-'));
            std::optional<int> first, last;
            if (dash >= 0) {
                first = readPort(part.left(dash));
                last = readPort(part.mid(dash + 1));
            } else {
                first = last = readPort(part);
            }
            if (!first || !last || *first < 1 || *last > portCount || *first > *last)
                return std::nullopt;
            for (int port = *first; port <= *last; ++port)
                setPort(port);
        }
    }
    QString hex;
    hex.reserve(digits);
    for (uint8_t n : nibbles)
        hex += QLatin1Char("0123456789abcdef"[n]);
    return hex;
}
