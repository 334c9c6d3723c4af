#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// A plain reader of Windows-style INI text, shared by the device-file reader
// and the host-registry stand-in. It only splits the text; each caller decides
// how names are matched and which duplicate wins.
//
// What it accepts, as the Windows profile-string service does:
// - lines end in LF or CR LF; leading and trailing blanks and tabs are ignored;
// - "[name]" starts a section (a missing "]" takes the rest of the line);
// - a line starting with ";" is a comment; there are no comments after a value;
// - "key=value" splits at the first "="; key and value are trimmed of blanks
//   and tabs, and one pair of matching quotes ("..." or '...') around the whole
//   value is removed; nothing else is unescaped;
// - other lines, and keys before the first section, are ignored.
// Text is UTF-16 or UTF-8 when it starts with a byte-order mark, otherwise
// UTF-8 when it decodes cleanly, otherwise Latin-1. Text holding NUL bytes
// without a UTF-16 mark is not an INI file and yields no sections.
class IniDocument {
public:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    // Files larger than this are read only up to it; a settings file is a few
    // hundred bytes, and a hostile one must not exhaust memory.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    static IniDocument Parse(const QByteArray& data);
    // A file that does not exist or cannot be read gives an empty document;
    // `readable` says which.
    static IniDocument Load(const QString& path, bool* readable = nullptr);

    const QList<Section>& sections() const { return m_sections; }

private:
    QList<Section> m_sections;
};
