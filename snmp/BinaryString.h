#pragma once
#include <QByteArray>

// An owned byte buffer, empty when made. Screens keep one as scratch space
// for an octet-string value.
class NxBinaryString {
public:
    NxBinaryString() = default;
    explicit NxBinaryString(const QByteArray& bytes) : m_bytes(bytes) {}

    qsizetype Count() const { return m_bytes.size(); }
    const QByteArray& Bytes() const { return m_bytes; }
    void Assign(const QByteArray& bytes) { m_bytes = bytes; }
    void Clear() { m_bytes.clear(); }

private:
    QByteArray m_bytes;
};
