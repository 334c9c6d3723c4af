#pragma once
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// One static row {value, text} of an option table. The value is a number or
// a text, depending on the kind of list built from the table; a table ends
// with a row whose text is null. Usable in constexpr arrays:
//   constexpr OptionEntry kState[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}, {}};
//   constexpr OptionEntry kAuth[] = {{"1.3.6.1.6.3.10.1.1.1", "None"}, {}};
struct OptionEntry {
    int32_t Number = 0;
    const char* ValueText = nullptr;
    const char* Text = nullptr;

    constexpr OptionEntry() = default;
    constexpr OptionEntry(int32_t number, const char* text) : Number(number), Text(text) {}
    constexpr OptionEntry(const char* valueText, const char* text) : ValueText(valueText), Text(text) {}
};

// How the values of an option list are held and compared.
enum OptionValueKind : int32_t {
    OptIntegerValues = 1, // values are 32-bit integers, compared as numbers
    OptTextValues = 2,    // values are texts, compared whole
    OptTextPrefixes = 3,  // values and texts are prefixes of longer texts (OID subtrees)
};

// Maps the values of an SNMP variable to the words the operator sees. Lists
// are built once and shared by every descriptor that points to them.
class NxOptionList {
public:
    NxOptionList() = default;
    // Appends every row up to (not including) the first row whose text is null.
    NxOptionList(const OptionEntry* entries, int32_t valueKind, bool caseSensitive = false);
    NxOptionList(std::span<const OptionEntry> entries, int32_t valueKind, bool caseSensitive = false);

    int32_t ValueKind() const { return m_valueKind; }
    bool CaseSensitive() const { return m_caseSensitive; }

    // Appends one row; `value` is read as a decimal number for integer lists
    // (a text that is not one is stored as 0).
    void Append(const QString& value, const QString& text);

    // Items in list order, e.g. to fill a combo box or a radio group.
    int Count() const { return static_cast<int>(m_items.size()); }
    const QString& Text(int i) const { return m_items[size_t(i)].text; }
    // The value of item i as a text (decimal for integer lists).
    const QString& Value(int i) const { return m_items[size_t(i)].value; }
    // The value of item i of an integer list.
    int32_t Number(int i) const { return m_items[size_t(i)].number; }

    // Position of the item with this text, or -1 (prefix match for kind 3).
    int FindText(const QString& text) const;
    // Position of the item with this value, or -1. For integer lists -1 also
    // for "(NULL)" and for a text that is not a decimal integer.
    int FindValue(const QString& value) const;
    // The text shown for a value; an unknown value comes back unchanged.
    QString ValueToText(const QString& value) const;
    // The value of a text; an unknown text comes back unchanged.
    QString TextToValue(const QString& text) const;
    // Which item a combo box or radio group shows for `text`: the item with
    // that text, else the item with that value, else -1 (nothing selected).
    int SelectIndex(const QString& text) const;

private:
    struct Item {
        int32_t number = 0;
        QString value;
        QString text;
    };
    bool sameText(const QString& a, const QString& b) const;
    bool hasPrefix(const QString& text, const QString& prefix) const;

    int32_t m_valueKind = OptIntegerValues;
    bool m_caseSensitive = false;
    std::vector<Item> m_items;
};

// The library's own lists, whose texts name the syntax codes, the access
// bits and the list kinds (integer values, case-insensitive).
const NxOptionList& SyntaxOptions();
const NxOptionList& AccessOptions();
const NxOptionList& ListKindOptions();
