#pragma once
#include "app/IniDocument.h"
#include "snmp/LocalFile.h"

#include <QString>

// Reads one value of an INI file the way the device module always has: the
// value comes back cut to the profile service's 4096-byte buffer (4095
// characters), trimmed of leading and trailing blanks and control characters;
// a key that is absent or empty gives `defaultValue` unchanged. Section and
// key names match without regard to case; within the first section of that
// name the first line with the key wins (see IniDocument for the line rules).
//
// The file is read once, when the reader is made, and only when it is a
// regular file within LocalFile::MaxBytes; `FileStatus` says what was found.
// A file that was not read gives the default for every key.
class NxIni {
public:
    static constexpr int BufferSize = 4096;

    explicit NxIni(QString fileName);

    const QString& FileName() const { return m_fileName; }
    LocalFile::Status FileStatus() const { return m_status; }
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;

private:
    QString m_fileName;
    LocalFile::Status m_status = LocalFile::Status::Missing;
    IniDocument m_document;
};
