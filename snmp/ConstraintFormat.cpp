/*
 * Implements the edit-constraint language: ParseConstraintFormat turns one "%" format into a
 * ConstraintFormat, throwing NxException with code -2 on any malformed piece.
 * FirstRefusedCharacter filters text while it is typed. CheckConstraintText then checks the whole
 * text on exit, dispatching to a range, length, list or address check by conversion. Refusal
 * messages come from CommonMessage entries, with placeholders such as MIN, MAX or LEN filled in
 * through FillPlaceholder and ConstraintNumberText. The address checks can also be called on their
 * own.
 */
#include "snmp/ConstraintFormat.h"

#include "snmp/Messages.h"
#include "snmp/NumList.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// Indices into CommonMessage; BadFormatError throws the negated index, so a bad format carries
// code -2.
enum CommonEntry : int {
    BadFormat = 2,
    EmptyNotAllowed = 3,
    TextTooLong = 4,
    TextLength = 5,
    HexTooLong = 6,
    HexLength = 7,
    NumberRange = 8,
    ListTooLong = 9,
    ListCount = 10,
    ListRange = 11,
};

// Entries 19 to 25, by address kind.
constexpr int kAddressMessage[] = {0, 19, 20, 21, 22, 23, 24, 25};

// numeric_limits<double>::min() is the smallest positive normal double, not the lowest. For an "n"
// list it rounds to 0.
constexpr double kDoubleMin = std::numeric_limits<double>::min();
constexpr double kDoubleMax = std::numeric_limits<double>::max();

// Given as a hint only when a MAC text holds neither "-" nor ".".
const QString kMacHint =
    QStringLiteral("Please in put MAC Address like '01-02-03-04-05-06' or '01.02.03.04.05.06'");

[[noreturn]] void BadFormatError() {
    throw NxException(CommonMessage(BadFormat), -BadFormat);
}

bool IsAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsHexDigit(QChar c) {
    return IsAsciiDigit(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// An odd second character is an odd low nibble of the first octet, i.e. the IEEE group (multicast)
// bit is set.
bool IsOddHexDigit(QChar c) {
    static const QString odd = QStringLiteral("13579BbDdFf");
    return odd.contains(c);
}

// Reads a run of characters from `allowed` starting at `pos`; the run must
// hold at least one digit.
QString ReadNumberRun(const QString& s, qsizetype& pos, const QString& allowed) {
    const qsizetype start = pos;
    bool digit = false;
    while (pos < s.size() && allowed.contains(s[pos])) {
        digit = digit || IsAsciiDigit(s[pos]);
        ++pos;
    }
    // A run such as "-" or "." with no digit, or an empty run, makes the format invalid.
    if (!digit)
        BadFormatError();
    return s.mid(start, pos - start);
}

// toInt fails on a count too large for int, e.g. "99999999999", which is refused as a bad format.
int ReadCount(const QString& s, qsizetype& pos) {
    bool ok = false;
    const int value = ReadNumberRun(s, pos, QStringLiteral("0123456789")).toInt(&ok);
    if (!ok)
        BadFormatError();
    return value;
}

double ReadBound(const QString& s, qsizetype& pos) {
    bool ok = false;
    const double value = ReadNumberRun(s, pos, QStringLiteral("0123456789-.")).toDouble(&ok);
    if (!ok)
        BadFormatError();
    return value;
}

// A decimal integer with an optional sign, as the address checks read parts.
bool ReadDecimal(const QString& s, long long* value) {
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    // Eighteen digits always fit in long long, so toLongLong cannot overflow; a bare sign or an
    // empty text is refused.
    if (i == s.size() || s.size() - i > 18)
        return false;
    for (qsizetype k = i; k < s.size(); ++k) {
        if (!IsAsciiDigit(s[k]))
            return false;
    }
    bool ok = false;
    *value = s.toLongLong(&ok, 10);
    return ok;
}

// Leading "-", digits and, for real numbers, one "." with digits on a side.
bool IsNumberText(const QString& s, bool real) {
    qsizetype i = 0;
    if (i < s.size() && s[i] == QLatin1Char('-'))
        ++i;
    bool digits = false;
    bool dot = false;
    for (; i < s.size(); ++i) {
        if (IsAsciiDigit(s[i])) {
            digits = true;
        } else if (real && !dot && s[i] == QLatin1Char('.')) {
            dot = true;
        } else {
            return false;
        }
    }
    return digits;
}

qsizetype CountOf(const QString& s, const QString& chars) {
    qsizetype n = 0;
    for (const QChar c : s) {
        if (chars.contains(c))
            ++n;
    }
    return n;
}

ConstraintCheck Refuse(QString message) {
    return ConstraintCheck{false, QStringList{std::move(message)}};
}

ConstraintCheck CheckAddress(AddressKind kind, const QString& text) {
    QString hint;
    bool ok = false;
    switch (kind) {
    case AddressKind::IPv4:
        ok = CheckIPv4(text);
        break;
    case AddressKind::MulticastIPv4:
        ok = CheckMulticastIPv4(text);
        break;
    case AddressKind::IPv6:
        ok = CheckIPv6(text);
        break;
    case AddressKind::MulticastIPv6:
        ok = CheckMulticastIPv6(text);
        break;
    case AddressKind::Mac:
        ok = CheckMac(text, &hint);
        break;
    case AddressKind::MulticastMac:
        ok = CheckMulticastMac(text, &hint);
        break;
    case AddressKind::UnicastMac:
        ok = CheckUnicastMac(text, &hint);
        break;
    case AddressKind::None:
        ok = true;
        break;
    }
    if (ok)
        return {};
    ConstraintCheck result{false, {}};
    if (!hint.isEmpty())
        result.messages << hint;
    // When a MAC hint is present it goes before the address-kind message, giving two messages.
    result.messages << CommonMessage(kAddressMessage[static_cast<int>(kind)]);
    return result;
}

} // namespace

// Example: "%i{n1x4094l4}" sets conversion 'i' with int32 defaults, then reads options
// "n1x4094l4": minimum 1, maximum 4094, length 4. The "n" conversion places the brace one
// character later, after its delimiter, as in "%n,{l8}".
ConstraintFormat ParseConstraintFormat(const QString& format) {
    if (format.size() < 2 || format[0] != QLatin1Char('%'))
        BadFormatError();
    ConstraintFormat f;
    f.conversion = format[1];
    qsizetype bracePos = 2;
    switch (f.conversion.unicode()) {
    case 'f':
    case 'h':
    case 's':
        f.minimum = kDoubleMin;
        f.maximum = kDoubleMax;
        break;
    case 'i':
        f.minimum = std::numeric_limits<int32_t>::min();
        f.maximum = std::numeric_limits<int32_t>::max();
        break;
    case 'u':
        f.minimum = 0;
        f.maximum = std::numeric_limits<uint32_t>::max();
        break;
    case 'n':
        // The delimiter follows the conversion; a digit could not delimit numbers.
        if (format.size() < 3 || IsAsciiDigit(format[2]))
            BadFormatError();
        f.delimiter = format[2];
        f.minimum = kDoubleMin;
        f.maximum = kDoubleMax;
        bracePos = 3;
        break;
    default:
        BadFormatError();
    }
    // A format with no braces keeps the defaults chosen by its conversion.
    if (format.size() == bracePos)
        return f;
    if (format[bracePos] != QLatin1Char('{') || !format.endsWith(QLatin1Char('}')) ||
        format.size() < bracePos + 2)
        BadFormatError();

    // The text between the braces, without the braces themselves; "%i{}" gives an empty option
    // list.
    const QString options = format.mid(bracePos + 1, format.size() - bracePos - 2);
    qsizetype pos = 0;
    while (pos < options.size()) {
        const QChar option = options[pos++];
        switch (option.unicode()) {
        case 'w':
            f.width = ReadCount(options, pos);
            break;
        case 'n':
            f.minimum = ReadBound(options, pos);
            break;
        case 'x':
            f.maximum = ReadBound(options, pos);
            break;
        case 'l':
            f.length = ReadCount(options, pos);
            // Up to three flag letters may follow the count. An "n" right after it is therefore
            // taken as the not-empty flag, not as a minimum: "l4n" sets LengthNotEmpty.
            for (int k = 0; k < 3 && pos < options.size(); ++k, ++pos) {
                const QChar c = options[pos];
                if (c == QLatin1Char('a'))
                    f.lengthOptions |= LengthAdvance;
                else if (c == QLatin1Char('f'))
                    f.lengthOptions |= LengthExact;
                else if (c == QLatin1Char('n'))
                    f.lengthOptions |= LengthNotEmpty;
                else
                    break;
            }
            break;
        // The exit character is the single character after "e", whatever it is.
        case 'e':
            if (pos >= options.size())
                BadFormatError();
            f.exitCharacter = options[pos++];
            break;
        case 'I':
            f.addressKind = AddressKind::IPv4;
            // "I", "I6", "Im" and "I6m" select IPv4, IPv6, multicast IPv4 and multicast IPv6.
            if (pos < options.size() && options[pos] == QLatin1Char('6')) {
                f.addressKind = AddressKind::IPv6;
                ++pos;
            }
            if (pos < options.size() && options[pos] == QLatin1Char('m')) {
                f.addressKind = f.addressKind == AddressKind::IPv6 ? AddressKind::MulticastIPv6
                                                                   : AddressKind::MulticastIPv4;
                ++pos;
            }
            break;
        case 'M':
            f.addressKind = AddressKind::Mac;
            if (pos < options.size() && options[pos] == QLatin1Char('m')) {
                f.addressKind = AddressKind::MulticastMac;
                ++pos;
            } else if (pos < options.size() && options[pos] == QLatin1Char('u')) {
                f.addressKind = AddressKind::UnicastMac;
                ++pos;
            }
            break;
        case 'Z':
            f.custom = true;
            break;
        default:
            BadFormatError();
        }
    }
    return f;
}

// Text before the first "%" stays in the first piece, since the scan starts at index 1. An empty
// format gives an empty list.
QStringList SplitConstraintFormats(const QString& format) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 1; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('%')) {
            pieces << format.mid(start, i - start);
            start = i;
        }
    }
    if (!format.isEmpty())
        pieces << format.mid(start);
    return pieces;
}

bool IsConstraintPlaceholder(const QString& text) {
    return text == QLatin1String("(NULL)") || text == QLatin1String("(NOTDONE)");
}

// Conversions "s" and any other unlisted letter accept every character, so only f, h, i, u and n
// can refuse.
int FirstRefusedCharacter(const ConstraintFormat& format, const QString& text) {
    const char conversion = static_cast<char>(format.conversion.unicode());
    bool dotSeen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        bool ok = true;
        switch (conversion) {
        case 'f':
            if (c == QLatin1Char('.')) {
                ok = !dotSeen;
                dotSeen = true;
            } else {
                ok = IsAsciiDigit(c) || (c == QLatin1Char('-') && i == 0);
            }
            break;
        case 'h':
            ok = IsHexDigit(c);
            break;
        case 'i':
            ok = IsAsciiDigit(c) || (c == QLatin1Char('-') && i == 0);
            break;
        case 'u':
            ok = IsAsciiDigit(c);
            break;
        case 'n':
            // A delimiter may not open the text or follow another one: for "1,,2" the result is 2.
            if (c == format.delimiter)
                ok = i > 0 && text[i - 1] != format.delimiter;
            else
                ok = IsAsciiDigit(c);
            break;
        default:
            break;
        }
        if (!ok)
            return static_cast<int>(i);
    }
    return -1;
}

// Placeholder texts pass before any other test. An empty text passes unless LengthNotEmpty is set,
// even for a number or address format.
ConstraintCheck CheckConstraintText(const ConstraintFormat& format, const QString& text) {
    if (IsConstraintPlaceholder(text))
        return {};
    if (text.isEmpty()) {
        if (format.lengthOptions & LengthNotEmpty)
            return Refuse(CommonMessage(EmptyNotAllowed));
        return {};
    }
    const bool exact = format.lengthOptions & LengthExact;
    switch (format.conversion.unicode()) {
    case 'f':
    case 'i':
    case 'u': {
        // A text that is no number at all is refused like one out of range.
        const bool isNumber = IsNumberText(text, format.conversion == QLatin1Char('f'));
        // Every number is compared as a double, so "%u" text "5000000000" is refused against the
        // maximum 4294967295.
        const double value = isNumber ? text.toDouble() : 0;
        if (!isNumber || value < format.minimum || value > format.maximum) {
            QString m = FillPlaceholder(CommonMessage(NumberRange), QStringLiteral("MIN"),
                                        ConstraintNumberText(format.minimum));
            return Refuse(FillPlaceholder(m, QStringLiteral("MAX"), ConstraintNumberText(format.maximum)));
        }
        return {};
    }
    case 'h':
    case 's': {
        if (format.addressKind != AddressKind::None)
            return CheckAddress(format.addressKind, text);
        // A length of 0 means no length limit for plain text or hex.
        if (format.length < 1)
            return {};
        const bool hex = format.conversion == QLatin1Char('h');
        if (exact && text.size() != format.length)
            return Refuse(FillPlaceholder(CommonMessage(hex ? HexLength : TextLength), QStringLiteral("LEN"),
                                          QString::number(format.length)));
        if (!exact && text.size() > format.length)
            return Refuse(FillPlaceholder(CommonMessage(hex ? HexTooLong : TextTooLong),
                                          QStringLiteral("MAXLEN"), QString::number(format.length)));
        return {};
    }
    case 'n': {
        // Values are collected by NxNumList with the format's delimiter; the count and each value
        // are then checked against the format.
        NxNumList<unsigned int> list(format.delimiter);
        list.Parse(text);
        const QString delimiter(format.delimiter);
        if (format.length >= 1) {
            if (exact && list.Count() != format.length) {
                QString m = FillPlaceholder(CommonMessage(ListCount), QStringLiteral("DELIMITER"), delimiter);
                return Refuse(FillPlaceholder(m, QStringLiteral("COUNT"), QString::number(format.length)));
            }
            if (!exact && list.Count() > format.length) {
                QString m =
                    FillPlaceholder(CommonMessage(ListTooLong), QStringLiteral("DELIMITER"), delimiter);
                return Refuse(FillPlaceholder(m, QStringLiteral("MAXCOUNT"), QString::number(format.length)));
            }
        }
        // The bounds are rounded to whole numbers before comparison: a minimum of 0.6 becomes 1,
        // and the double-min default becomes 0.
        const double low = std::floor(format.minimum + 0.5);
        const double high = std::floor(format.maximum + 0.5);
        for (const unsigned int v : list.Values()) {
            if (v < low || v > high) {
                QString m = FillPlaceholder(CommonMessage(ListRange), QStringLiteral("DELIMITER"), delimiter);
                m = FillPlaceholder(m, QStringLiteral("MIN"), ConstraintNumberText(low));
                return Refuse(FillPlaceholder(m, QStringLiteral("MAX"), ConstraintNumberText(high)));
            }
        }
        return {};
    }
    default:
        return {};
    }
}

bool CheckIPv4(const QString& text) {
    if (text.size() > 16)
        return false;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 3; ++i) {
        long long value = 0;
        if (!ReadDecimal(parts[i], &value))
            value = 999;
        if (value >= 256)
            return false;
    }
    // The last part must itself be a number; a text such as 1.2.3.x is
    // refused here like any other bad address.
    long long last = 0;
    return ReadDecimal(parts[3], &last) && last < 256;
}

bool CheckMulticastIPv4(const QString& text) {
    if (!CheckIPv4(text))
        return false;
    long long first = 0;
    // The first part is already known to be a number, so the read result is not needed; 224 to 239
    // is the IPv4 multicast range.
    ReadDecimal(text.section(QLatin1Char('.'), 0, 0), &first);
    return first >= 224 && first <= 239;
}

// The address is written as 32 hex digits with no colons.
bool CheckIPv6(const QString& text) {
    if (text.size() != 32)
        return false;
    for (const QChar c : text) {
        if (!IsHexDigit(c))
            return false;
    }
    return true;
}

// An IPv6 multicast address is one in ff00::/8.
bool CheckMulticastIPv6(const QString& text) {
    return CheckIPv6(text) && text.startsWith(QLatin1String("ff"), Qt::CaseInsensitive);
}

// The separator is "-" if present, otherwise "."; the text must split into six pieces, each
// starting with two hex digits.
bool CheckMac(const QString& text, QString* hint) {
    QChar separator;
    if (text.contains(QLatin1Char('-'))) {
        separator = QLatin1Char('-');
    } else if (text.contains(QLatin1Char('.'))) {
        separator = QLatin1Char('.');
    } else {
        if (hint)
            *hint = kMacHint;
        return false;
    }
    const QStringList pieces = text.split(separator);
    if (pieces.size() != 6)
        return false;
    for (const QString& piece : pieces) {
        if (piece.size() < 2 || !IsHexDigit(piece[0]) || !IsHexDigit(piece[1]))
            return false;
    }
    return true;
}

bool CheckMulticastMac(const QString& text, QString* hint) {
    if (!CheckMac(text, hint))
        return false;
    // Twelve "F"s is the broadcast address, which is refused. More than nine zeros after the first
    // two characters are also refused. For example, "01-00-5e-00-00-01" has seven zeros there and
    // an odd "1" in second place, so it passes.
    if (CountOf(text, QStringLiteral("Ff")) == 12 || CountOf(text.mid(2), QStringLiteral("0")) > 9)
        return false;
    return IsOddHexDigit(text[1]);
}

bool CheckUnicastMac(const QString& text, QString* hint) {
    if (!CheckMac(text, hint))
        return false;
    // The all-zero address is refused; an even second character means the group bit is clear.
    if (CountOf(text, QStringLiteral("0")) == 12)
        return false;
    return !IsOddHexDigit(text[1]);
}

// Plain decimal form is used for zero and for magnitudes from 1e-4 up to but not including 1e15;
// everything else uses exponent form, e.g. the double maximum as "1.7976931348623157e+308".
QString ConstraintNumberText(double value) {
    const double magnitude = std::fabs(value);
    if (std::isfinite(value) && magnitude < 1e15 && (magnitude == 0 || magnitude >= 1e-4))
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
