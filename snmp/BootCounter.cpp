#include "snmp/BootCounter.h"

#include "snmp/Log.h"
#include "snmp/Messages.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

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

    QFile in(path);
    // A file that cannot be opened (missing, a directory, no access) is a
    // first run; only what we read can be wrong.
    if (in.open(QIODevice::ReadOnly)) {
        if (in.size() > kMaxFileSize) {
            qCDebug(lcSnmp) << "boot counter file too large:" << path;
            ThrowLibraryError(LibLoadBootCounter);
        }
        const QByteArray content = in.read(kMaxFileSize + 1);
        if (content.size() > kMaxFileSize || content.contains('\0')) {
            qCDebug(lcSnmp) << "boot counter file not a text file:" << path;
            ThrowLibraryError(LibLoadBootCounter);
        }
        for (const QByteArray& raw : content.split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line.isEmpty())
                continue;
            Entry e;
            if (!ParseLine(line, e)) {
                qCDebug(lcSnmp) << "boot counter file garbled:" << path;
                ThrowLibraryError(LibLoadBootCounter);
            }
            if (e.engineHex == ownHex) {
                if (!found)
                    boots = e.boots;
                found = true;
            } else {
                kept.append(line);
            }
        }
    }

    const uint32_t next = boots < kMaxBoots ? boots + 1 : kMaxBoots;

    QSaveFile out(path);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly)) {
        qCDebug(lcSnmp) << "boot counter file cannot be written:" << path << out.errorString();
        ThrowLibraryError(LibSaveBootCounter);
    }
    QByteArray text = ownHex + ' ' + QByteArray::number(next) + '\n';
    for (const QByteArray& line : kept)
        text += line + '\n';
    if (out.write(text) != text.size() || !out.commit()) {
        qCDebug(lcSnmp) << "boot counter file cannot be written:" << path << out.errorString();
        ThrowLibraryError(LibSaveBootCounter);
    }
    return next;
}
