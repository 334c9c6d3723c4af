#include "app/catalogue/CatalogueChecks.h"

#include "snmp/ConstraintFormat.h"

#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <array>

bool IsNetMaskText(const QString& text) {
    if (text.size() > 16)
        return false;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    static constexpr std::array<int, 9> kMaskOctets = {0, 128, 192, 224, 240, 248, 252, 254, 255};
    int previous = 255;
    bool belowFull = false; // an octet below 255 was seen: only zeros may follow
    bool allZero = true;
    for (const QString& part : parts) {
        if (part.isEmpty() || !std::all_of(part.begin(), part.end(), [](QChar c) {
                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
            }))
            return false;
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value > 255 || value > previous)
            return false;
        if (std::find(kMaskOctets.begin(), kMaskOctets.end(), value) == kMaskOctets.end())
            return false;
        if (belowFull && value != 0)
            return false;
        belowFull = belowFull || value != 255;
        allZero = allZero && value == 0;
        previous = value;
    }
    return !allZero;
}

bool CheckNetMask(QLineEdit* edit) {
    return edit && IsNetMaskText(edit->text());
}

std::optional<QString> FourHexDigitsText(const QString& text) {
    const QString upper = text.toUpper();
    if (upper.size() > 4)
        return std::nullopt;
    for (const QChar c : upper) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hexLetter = c >= QLatin1Char('A') && c <= QLatin1Char('F');
        if (!digit && !hexLetter)
            return std::nullopt;
    }
    return upper.rightJustified(4, QLatin1Char('0'));
}

bool CheckFourHexDigits(QLineEdit* edit) {
    if (!edit)
        return false;
    const std::optional<QString> padded = FourHexDigitsText(edit->text());
    if (!padded)
        return false;
    if (edit->text() != *padded)
        edit->setText(*padded);
    return true;
}

bool CheckIpv6HexDigits(QLineEdit* edit) {
    return edit && CheckIPv6(edit->text());
}
