#include "app/NxIni.h"

#include <optional>

namespace {

// What the profile service finds for the key, before our own trimming.
std::optional<QString> lookup(const IniDocument& doc, const QString& section, const QString& key) {
    for (const IniDocument::Section& s : doc.sections()) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (const IniDocument::Entry& e : s.entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0)
                return e.value;
        return std::nullopt; // only the first section of that name is searched
    }
    return std::nullopt;
}

QString trimControls(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 0x20)
        ++a;
    while (b > a && s[b - 1].unicode() <= 0x20)
        --b;
    return s.mid(a, b - a);
}

} // namespace

NxIni::NxIni(QString fileName)
    : m_fileName(std::move(fileName)), m_document(IniDocument::Load(m_fileName, &m_status)) {}

QString NxIni::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    // Like the service, an absent key fills the buffer with the default.
    QString buffer = lookup(m_document, section, key).value_or(defaultValue);
    if (buffer.size() > BufferSize - 1) {
        buffer.truncate(BufferSize - 1);
        if (buffer.back().isHighSurrogate())
            buffer.chop(1);
    }
    if (buffer.isEmpty())
        return defaultValue;
    return trimControls(buffer);
}
