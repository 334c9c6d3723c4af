#include "snmp/BootCounter.h"

#include "snmp/LocalFile.h"
#include "snmp/Log.h"
#include "snmp/Messages.h"

#include <QDir>
#include <QFileInfo>

namespace {

// engineBoots is an Integer32 that stops at its maximum (RFC 3414).
constexpr uint32_t kMaxBoots = 2147483647u;
// A counter file is a few lines; anything bigger is not ours.
constexpr qint64 kMaxFileSize = 64 * 1024;

struct Entry {
    QByteArray engineHex;
    uint32_t boots = 0;
};

bool IsHex(const QByteArray& s) {
    if (s.isEmpty() || s.size() % 2 != 0)
        return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

bool ParseLine(const QByteArray& line, Entry& out) {
    const QList<QByteArray> parts = line.simplified().split(' ');
    if (parts.size() != 2 || !IsHex(parts[0]))
        return false;
    const QByteArray& n = parts[1];
    if (n.isEmpty() || n.size() > 10)
        return false;
    for (char c : n)
        if (c < '0' || c > '9')
            return false;
    const qulonglong v = n.toULongLong();
    if (v > kMaxBoots)
        return false;
    out.engineHex = parts[0].toLower();
    out.boots = uint32_t(v);
    return true;
}

// The library's message, then the file's full path and what is wrong with it,
// so the operator can find and mend the file.
[[noreturn]] void Fail(int entry, const QString& path, const QString& why) {
    const QString where = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    qCWarning(lcSnmp).noquote() << "boot counter file" << where << why;
    throw NxException(LibraryMessage(entry) + QStringLiteral("\nFile: %1 (%2)").arg(where, why),
                      -(500 + entry));
}

} // namespace

QString BootCounterPath(const QString& directory) {
    if (directory.isEmpty())
        return QString::fromLatin1(kBootCounterFileName);
    QString path = directory;
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QDir::separator();
    return path + QLatin1String(kBootCounterFileName);
}

uint32_t UpdateBootCounter(const QString& path, const QByteArray& engineId) {
    const QByteArray ownHex = engineId.toHex();
    uint32_t boots = 0;
    bool found = false;
    QList<QByteArray> kept; // other engines' lines, unchanged

    // A file that is missing or cannot be opened is a first run; anything
    // else at that name that is not a plain counter file stops the start. A
    // link is not followed: the counter would be written where it points.
    const LocalFile::ReadResult in = LocalFile::Read(path, kMaxFileSize, LocalFile::Links::Refuse);
    switch (in.status) {
    case LocalFile::Status::Ok:
    case LocalFile::Status::Missing:
    case LocalFile::Status::Unreadable:
        break;
    case LocalFile::Status::SymbolicLink:
    case LocalFile::Status::NotRegular:
    case LocalFile::Status::TooLarge:
        Fail(LibLoadBootCounter, path, LocalFile::Describe(in.status, kMaxFileSize));
    }
    if (in.data.contains('\0'))
        Fail(LibLoadBootCounter, path, QStringLiteral("is not a text file"));
    int lineNo = 0;
    for (const QByteArray& raw : in.data.split('\n')) {
        ++lineNo;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        Entry e;
        if (!ParseLine(line, e))
            Fail(LibLoadBootCounter, path,
                 QStringLiteral("line %1 is not \"<engine ID in hex> <boots>\"").arg(lineNo));
        if (e.engineHex == ownHex) {
            if (!found)
                boots = e.boots;
            found = true;
        } else {
            kept.append(line);
        }
    }

    const uint32_t next = boots < kMaxBoots ? boots + 1 : kMaxBoots;

    QByteArray text = ownHex + ' ' + QByteArray::number(next) + '\n';
    for (const QByteArray& line : kept)
        text += line + '\n';
    QString why;
    if (!LocalFile::Replace(path, text, &why))
        Fail(LibSaveBootCounter, path, why);
    return next;
}
