#pragma once
#include "snmp/LocalFile.h"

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

    static IniDocument Parse(const QByteArray& data);
    // A file that does not exist, cannot be read, is not a regular file or is
    // larger than LocalFile::MaxBytes gives an empty document; `status` says
    // which.
    static IniDocument Load(const QString& path, LocalFile::Status* status = nullptr);

    const QList<Section>& sections() const { return m_sections; }

private:
    QList<Section> m_sections;
};
