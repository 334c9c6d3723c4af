/*
 * Turns rows of cell texts into comma-separated or tab-separated lines and orders two cell texts
 * for column sorting. CompareCellTexts tries three readings in turn: both texts as whole numbers
 * by sign and value, both as one hex-digit shape compared without regard to case, or else natural
 * order, where digit runs weigh by value and other characters are case-folded. A remaining tie
 * falls back to a plain comparison of the code units. No helper keeps state.
 */
#include "views/RowText.h"

#include <optional>

namespace {

// Only ASCII '0' to '9' count, so other Unicode digits are compared as ordinary characters.
bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsHexDigit(QChar c) {
    return IsDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Two runs of decimal digits by value, whatever their length.
int CompareDigitRuns(QStringView a, QStringView b) {
    // Leading zeros go but one digit stays, so "007" reads as "7" and "000" as "0". Then the
    // longer run is the larger number, and runs of equal length compare digit by digit. For
    // example, "0099" against "100" leaves two digits against three, giving -1. Nothing is
    // converted to an integer, so runs of any length compare without overflow.
    while (a.size() > 1 && a.front() == QLatin1Char('0'))
        a = a.mid(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0'))
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return Sign(a.compare(b));
}

// "-123" or "123": the sign and the digits.
struct WholeNumber {
    bool negative = false;
    QStringView digits;
};

// Accepts only an optional leading minus followed by at least one digit; "", "-", "+5" and "1.5"
// give nullopt. The digits view points into the caller's text.
std::optional<WholeNumber> ParseWholeNumber(QStringView text) {
    WholeNumber n;
    if (text.startsWith(QLatin1Char('-'))) {
        n.negative = true;
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text)
        if (!IsDigit(c))
            return std::nullopt;
    n.digits = text;
    return n;
}

int CompareWholeNumbers(const WholeNumber& a, const WholeNumber& b) {
    // "-0" is zero, not below it.
    const bool aNegative = a.negative && CompareDigitRuns(a.digits, u"0") != 0;
    const bool bNegative = b.negative && CompareDigitRuns(b.digits, u"0") != 0;
    if (aNegative != bNegative)
        return aNegative ? -1 : 1;
    // Both signs agree here. Among negatives the larger magnitude is the smaller number, so "-12"
    // against "-3" gives magnitude 1 and result -1.
    const int magnitude = CompareDigitRuns(a.digits, b.digits);
    return aNegative ? -magnitude : magnitude;
}

// The same length with separators in the same places, hex digits elsewhere.
bool SameHexShape(QStringView a, QStringView b) {
    if (a.size() != b.size() || a.isEmpty())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const bool ha = IsHexDigit(a[i]);
        const bool hb = IsHexDigit(b[i]);
        if (ha != hb)
            return false;
        // Separators must match exactly, so "00:1a" and "00-1a" differ in shape.
        if (!ha && a[i] != b[i])
            return false;
    }
    return true;
}

int CompareNatural(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            qsizetype ei = i;
            while (ei < a.size() && IsDigit(a[ei]))
                ++ei;
            qsizetype ej = j;
            while (ej < b.size() && IsDigit(b[ej]))
                ++ej;
            if (const int c = CompareDigitRuns(a.mid(i, ei - i), b.mid(j, ej - j)))
                return c;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a[i].toCaseFolded();
        const QChar cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // When one text is a prefix of the other, the shorter comes first: "port" before "port 2".
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return 0;
}

} // namespace

// Empty text stays empty and unquoted. A text with a leading blank is wrapped in quotes, and each
// quote inside is doubled.
QString CsvField(const QString& text) {
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                       (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text;
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString CsvLine(const QStringList& fields) {
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out << CsvField(f);
    return out.join(QLatin1Char(','));
}

// Fields are copied, so the replacements leave the caller's list untouched. No quoting is done,
// which is why tabs and line breaks become blanks.
QString TsvLine(const QStringList& fields) {
    QStringList out;
    out.reserve(fields.size());
    for (QString f : fields) {
        f.replace(QLatin1Char('\t'), QLatin1Char(' '));
        f.replace(QLatin1Char('\r'), QLatin1Char(' '));
        f.replace(QLatin1Char('\n'), QLatin1Char(' '));
        out << f;
    }
    return out.join(QLatin1Char('\t'));
}

int CompareCellTexts(QStringView a, QStringView b) {
    int order = 0;
    const std::optional<WholeNumber> na = ParseWholeNumber(a);
    const std::optional<WholeNumber> nb = ParseWholeNumber(b);
    // Whole numbers are tried first. "-1" and "-2" also share a hex shape, which would put "-1"
    // first, but by value "-2" comes first.
    if (na && nb)
        order = CompareWholeNumbers(*na, *nb);
    else if (SameHexShape(a, b))
        order = Sign(a.compare(b, Qt::CaseInsensitive));
    else
        order = CompareNatural(a, b);
    // Texts that read alike ("007" and "7", "ab" and "AB") still have one order.
    return order != 0 ? order : Sign(a.compare(b));
}
