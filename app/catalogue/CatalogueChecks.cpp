/*
 * Checks and normalises the text of catalogue line edits: netmasks, up to four hex digits, and
 * IPv6 hex octets. Each Check function returns false for a null edit and otherwise tests the
 * edit's current text.
 */
#include "app/catalogue/CatalogueChecks.h"

#include "snmp/AddressChecks.h"

#include <QLineEdit>

bool IsNetMaskText(const QString& text) {
    // Parts of up to four digits fill the 16 characters the item allows.
    if (text.size() > 16)
        return false;
    const std::optional<uint32_t> mask = ParseDottedQuad(text, 4);
    return mask && IsNetMaskValue(*mask);
}

bool CheckNetMask(QLineEdit* edit) {
    return edit && IsNetMaskText(edit->text());
}

// The text is upper-cased and then left-padded with zeros, so "a1" gives "00A1" and "" gives
// "0000". Five or more characters, or any character outside 0-9 and A-F, give nullopt.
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
    // Only text that differs is written back, so an entry already in padded form is left
    // untouched.
    if (edit->text() != *padded)
        edit->setText(*padded);
    return true;
}

bool CheckIpv6HexDigits(QLineEdit* edit) {
    return edit && IsHexOctets(edit->text(), 16);
}
