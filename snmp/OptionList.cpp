/*
 * Builds option lists from constant OptionEntry tables or row by row, and translates between a
 * variable's value and the text shown for it in both directions. Each item keeps a number, a value
 * text and a display text. Integer lists match on the parsed number, text lists compare whole
 * texts, and prefix lists match a leading part and carry the rest of the text across. The
 * library's three lists are function-local statics built from constant tables on first use.
 */
#include "snmp/OptionList.h"

namespace {

// The value texts of integer lists are decimal numbers; anything else
// (including "(NULL)") names no item.
bool readNumber(const QString& text, int32_t& number) {
    bool ok = false;
    // The text is trimmed first, so " 6 " reads as 6; on failure number keeps its old value.
    const int n = text.trimmed().toInt(&ok, 10);
    if (ok)
        number = n;
    return ok;
}

} // namespace

NxOptionList::NxOptionList(const OptionEntry* entries, int32_t valueKind, bool caseSensitive)
    : m_valueKind(valueKind), m_caseSensitive(caseSensitive) {
    // A null entries pointer gives an empty list. For integer lists the value text is formed from
    // Number and ValueText is not read; for other kinds Number is 0.
    for (const OptionEntry* e = entries; e && e->Text; ++e) {
        if (valueKind == OptIntegerValues)
            m_items.push_back({e->Number, QString::number(e->Number), QString::fromUtf8(e->Text)});
        else
            m_items.push_back({0, QString::fromUtf8(e->ValueText), QString::fromUtf8(e->Text)});
    }
}

NxOptionList::NxOptionList(std::span<const OptionEntry> entries, int32_t valueKind, bool caseSensitive)
    : m_valueKind(valueKind), m_caseSensitive(caseSensitive) {
    // Same rules as the pointer form, but a table with no terminating row ends at the span's end.
    for (const OptionEntry& e : entries) {
        if (!e.Text)
            break;
        if (valueKind == OptIntegerValues)
            m_items.push_back({e.Number, QString::number(e.Number), QString::fromUtf8(e.Text)});
        else
            m_items.push_back({0, QString::fromUtf8(e.ValueText), QString::fromUtf8(e.Text)});
    }
}

void NxOptionList::Append(const QString& value, const QString& text) {
    if (m_valueKind == OptIntegerValues) {
        int32_t n = 0;
        readNumber(value, n);
        // The value text is rebuilt from the number, so "007" is stored as "7" and "abc" as "0".
        m_items.push_back({n, QString::number(n), text});
    } else {
        m_items.push_back({0, value, text});
    }
}

bool NxOptionList::sameText(const QString& a, const QString& b) const {
    return a.compare(b, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

bool NxOptionList::hasPrefix(const QString& text, const QString& prefix) const {
    return text.startsWith(prefix, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

int NxOptionList::FindText(const QString& text) const {
    for (size_t i = 0; i < m_items.size(); ++i) {
        const QString& t = m_items[i].text;
        // The first match in list order wins. For prefix lists the item text must begin the given
        // text, so of two overlapping prefixes the earlier item is the one found.
        if (m_valueKind == OptTextPrefixes ? hasPrefix(text, t) : sameText(text, t))
            return int(i);
    }
    return -1;
}

int NxOptionList::FindValue(const QString& value) const {
    if (m_valueKind == OptIntegerValues) {
        int32_t n = 0;
        if (!readNumber(value, n))
            return -1;
        // Integer lists match only exact numbers, never prefixes or texts.
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].number == n)
                return int(i);
        return -1;
    }
    for (size_t i = 0; i < m_items.size(); ++i) {
        const QString& v = m_items[i].value;
        if (m_valueKind == OptTextPrefixes ? hasPrefix(value, v) : sameText(value, v))
            return int(i);
    }
    return -1;
}

QString NxOptionList::ValueToText(const QString& value) const {
    const int i = FindValue(value);
    if (i < 0)
        return value;
    const Item& item = m_items[size_t(i)];
    // With the kAuth example, value "1.3.6.1.6.3.10.1.1.1.2" matches item value
    // "1.3.6.1.6.3.10.1.1.1" and gives "None.2".
    if (m_valueKind == OptTextPrefixes)
        return item.text + value.mid(item.value.size());
    return item.text;
}

QString NxOptionList::TextToValue(const QString& text) const {
    const int i = FindText(text);
    if (i < 0)
        return text;
    const Item& item = m_items[size_t(i)];
    if (m_valueKind == OptTextPrefixes)
        return item.value + text.mid(item.text.size());
    return item.value;
}

int NxOptionList::SelectIndex(const QString& text) const {
    const int i = FindText(text);
    // The text is tried before the value, so in the syntax list both "integer" and "2" select item
    // 0.
    return i >= 0 ? i : FindValue(text);
}

namespace {

// List order is not numeric order, and positions are what the finders return, e.g. value 1
// ("boolean") is item 11.
constexpr OptionEntry kSyntaxNames[] = {
    {2, "integer"},    {3, "bitstr"},       {4, "octetstr"},    {5, "null"},
    {6, "objectid"},   {64, "ipaddress"},   {65, "counter"},    {66, "guage"},
    {67, "timeticks"}, {68, "opaque"},      {70, "counter64"},  {1, "boolean"},
    {69, "nsapaddr"},  {71, "uinteger"},    {72, "double"},     {73, "macaddress"},
    {74, "datetime"},  {75, "bcdatetime"},  {76, "displaystr"}, {193, "bool8"},
    {194, "int8"},     {195, "uint8"},      {196, "bool16"},    {197, "int16"},
    {198, "uint16"},   {77, "ipv6address"}, {78, "bitlist"},    {},
};

// readwrite 6 is readonly 2 plus writeonly 4. FindValue matches only exact numbers, so a combined
// value such as 18 finds no item.
constexpr OptionEntry kAccessNames[] = {
    {1, "notaccess"}, {2, "readonly"}, {4, "writeonly"}, {6, "readwrite"},
    {8, "derived"},   {16, "hidden"},  {32, "invalid"},  {},
};

constexpr OptionEntry kListKindNames[] = {{0, "SVT_SV"}, {1, "MVT_SV"}, {2, "MVT_FMV"}, {3, "MVT_UMV"}, {}};

} // namespace

const NxOptionList& SyntaxOptions() {
    // The table's empty last row ends the list.
    static const NxOptionList list(kSyntaxNames, OptIntegerValues, false);
    return list;
}

const NxOptionList& AccessOptions() {
    static const NxOptionList list(kAccessNames, OptIntegerValues, false);
    return list;
}

const NxOptionList& ListKindOptions() {
    static const NxOptionList list(kListKindNames, OptIntegerValues, false);
    return list;
}
