#pragma once
#include <QChar>
#include <QString>
#include <vector>

// A delimited list of numbers such as 0,1,2 or 10.90.90.90, of one element
// type: NxNumList<int> or NxNumList<unsigned int>.
template <typename T> class NxNumList {
public:
    explicit NxNumList(QChar delimiter = QLatin1Char('.')) : m_delimiter(delimiter) {}

    QChar Delimiter() const { return m_delimiter; }
    void SetDelimiter(QChar delimiter) { m_delimiter = delimiter; }

    // Replace the contents by the numbers of `text`. The count is 0 for an
    // empty text, else one more than the number of delimiters. Digits build
    // the current number in decimal; a "." that is not the delimiter starts
    // decimal places and the number is rounded to an integer. No sign is
    // recognised and other characters are skipped. A number beyond the range
    // of T is held at the range's end, so a range check still refuses it.
    void Parse(const QString& text);

    int Count() const { return static_cast<int>(m_values.size()); }
    // Throws NxException " Out of range at index of array or list!" (-12)
    // for a position outside the list.
    T Get(int index) const;
    // Position of the first value equal to `value`, or -1.
    int IndexOf(T value) const;
    // True when every value lies in [min, max] (also for an empty list).
    bool AllWithin(T min, T max) const;
    // The numbers in decimal joined by the delimiter.
    QString ToText() const;
    const std::vector<T>& Values() const { return m_values; }

private:
    QChar m_delimiter;
    std::vector<T> m_values;
};

extern template class NxNumList<int>;
extern template class NxNumList<unsigned int>;
