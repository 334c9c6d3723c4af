/*
 * Implements the delimited number list for int and unsigned int. Parse rebuilds the value vector
 * from text, rounding and clamping each number, and Get, IndexOf, AllWithin and ToText read only
 * that vector. The two explicit instantiations at the end are the only element types compiled.
 */
#include "snmp/NumList.h"

#include "snmp/Messages.h"

#include <cmath>
#include <limits>

namespace {

// Rounds half up, then holds the result at the ends of T, e.g. 2.5 becomes 3 and 5000000000
// becomes 4294967295 for unsigned int.
template <typename T> T RoundToElement(double value) {
    const double rounded = std::floor(value + 0.5);
    if (rounded >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(rounded);
}

} // namespace

template <typename T> void NxNumList<T>::Parse(const QString& text) {
    // Cleared first, so an empty text leaves an empty list rather than the old values.
    m_values.clear();
    if (text.isEmpty())
        return;
    // Accumulate in double: a long run of digits must not wrap around into
    // an accepted range.
    double current = 0;
    bool decimals = false;
    double weight = 0.1; // of the next decimal place
    // With ',' as the delimiter, "10.5,3" gives 11 and 3, "1,,2" gives 1, 0 and 2, and "x" gives a
    // single 0. With the default '.' delimiter, a '.' always splits and never starts decimals.
    for (const QChar c : text) {
        if (c == m_delimiter) {
            m_values.push_back(RoundToElement<T>(current));
            current = 0;
            decimals = false;
            weight = 0.1;
        } else if (c.isDigit() && c.unicode() < 128) {
            const int d = c.unicode() - '0';
            if (decimals) {
                current += d * weight;
                weight /= 10;
            } else {
                current = current * 10 + d;
            }
        } else if (c == QLatin1Char('.')) {
            // A further '.' changes nothing: "1.2.3" with ',' builds 1.23 and gives 1.
            decimals = true;
        }
    }
    // The number after the last delimiter, so a trailing delimiter adds a 0.
    m_values.push_back(RoundToElement<T>(current));
}

template <typename T> T NxNumList<T>::Get(int index) const {
    if (index < 0 || index >= Count())
        throw NxException(CommonMessage(12), -12);
    return m_values[static_cast<size_t>(index)];
}

template <typename T> int NxNumList<T>::IndexOf(T value) const {
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i] == value)
            return static_cast<int>(i);
    }
    return -1;
}

template <typename T> bool NxNumList<T>::AllWithin(T min, T max) const {
    for (const T v : m_values) {
        if (v < min || v > max)
            return false;
    }
    return true;
}

template <typename T> QString NxNumList<T>::ToText() const {
    QString out;
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (i > 0)
            out += m_delimiter;
        out += QString::number(m_values[i]);
    }
    return out;
}

template class NxNumList<int>;
template class NxNumList<unsigned int>;
