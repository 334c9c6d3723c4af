/*
 * Backs HostRegistry either with the native registry through QSettings or with a map built once
 * from INI text. Native mode is used only on Windows when the override variable is empty. The INI
 * route turns each section name into a normalised key and each entry into a case-folded value
 * name. KeyExists and ReadString normalise the caller's key the same way, so lookups ignore case,
 * slash direction, repeated separators and an HKLM prefix.
 */
#include "app/HostRegistry.h"

#include "app/IniDocument.h"
#include "snmp/LocalFile.h"
#include "snmp/Log.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace {
constexpr char kDefaultIniPath[] = "/etc/halvik/registry.ini";
constexpr char kEnvName[] = "HALVIK_REGISTRY";

// Only a regular file of a sane size: a FIFO would hang start-up. A file
// refused for that reads as a missing one.
QByteArray readIniFile(const QString& path) {
    const LocalFile::ReadResult file = LocalFile::Read(path);
    switch (file.status) {
    case LocalFile::Status::Ok:
        return file.data;
    case LocalFile::Status::Missing:
    case LocalFile::Status::Unreadable:
        qCDebug(lcStartup).noquote() << "host registry file" << path << "not readable; no keys";
        break;
    case LocalFile::Status::SymbolicLink:
    case LocalFile::Status::NotRegular:
    case LocalFile::Status::TooLarge:
        qCWarning(lcStartup).noquote() << QStringLiteral("host registry file %1 %2; no keys")
                                              .arg(path, LocalFile::Describe(file.status));
        break;
    }
    // Every failing status falls through to an empty byte array, which parses into a registry with
    // no keys.
    return {};
}
} // namespace

QString HostRegistry::IniPath() {
    const QString fromEnv = qEnvironmentVariable(kEnvName);
    // An empty variable counts as unset, so the default path is used.
    return fromEnv.isEmpty() ? QString::fromLatin1(kDefaultIniPath) : fromEnv;
}

HostRegistry::HostRegistry() {
#ifdef Q_OS_WIN
    // In native mode m_keys stays empty and every lookup goes to QSettings instead.
    if (qEnvironmentVariableIsEmpty(kEnvName)) {
        m_native = true;
        return;
    }
#endif
    *this = HostRegistry(FromIni{}, readIniFile(IniPath()));
}

HostRegistry HostRegistry::FromIniFile(const QString& path) {
    return HostRegistry(FromIni{}, readIniFile(path));
}

HostRegistry HostRegistry::FromIniText(const QByteArray& text) {
    return HostRegistry(FromIni{}, text);
}

HostRegistry::HostRegistry(FromIni, const QByteArray& text) {
    const IniDocument doc = IniDocument::Parse(text);
    for (const IniDocument::Section& s : doc.sections()) {
        const QString key = normaliseKey(s.name);
        // A section whose name normalises to nothing, such as "[HKLM]" or "[\]", is skipped.
        if (key.isEmpty())
            continue;
        // operator[] creates the key even for a section with no entries, so an empty section still
        // makes KeyExists true; sections that normalise to the same name merge.
        QHash<QString, QString>& values = m_keys[key];
        for (const IniDocument::Entry& e : s.entries) {
            const QString name = e.key.toCaseFolded();
            // The first occurrence wins: a later duplicate name, whether in the same section or a
            // merged one, is ignored.
            if (!values.contains(name))
                values.insert(name, e.value);
        }
    }
}

QString HostRegistry::normaliseKey(const QString& keyPath) {
    QString k = keyPath.trimmed();
    k.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Example: " /HKLM//SOFTWARE/Vendor/ " is trimmed, its slashes become backslashes, it splits
    // into HKLM, SOFTWARE and Vendor, the prefix is dropped, and the result is "software\vendor".
    QStringList kept = k.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!kept.isEmpty() &&
        (kept.front().compare(QLatin1String("HKEY_LOCAL_MACHINE"), Qt::CaseInsensitive) == 0 ||
         kept.front().compare(QLatin1String("HKLM"), Qt::CaseInsensitive) == 0))
        kept.removeFirst();
    return kept.join(QLatin1Char('\\')).toCaseFolded();
}

bool HostRegistry::KeyExists(const QString& keyPath) const {
#ifdef Q_OS_WIN
    if (m_native) {
        QSettings s(QStringLiteral("HKEY_LOCAL_MACHINE\\") + normaliseKey(keyPath), QSettings::NativeFormat);
        // A native key counts as existing only when it holds at least one value or subkey, so an
        // empty key reads as missing.
        return !s.childKeys().isEmpty() || !s.childGroups().isEmpty();
    }
#endif
    return m_keys.contains(normaliseKey(keyPath));
}

QString HostRegistry::ReadString(const QString& keyPath, const QString& valueName) const {
#ifdef Q_OS_WIN
    if (m_native) {
        QSettings s(QStringLiteral("HKEY_LOCAL_MACHINE\\") + normaliseKey(keyPath), QSettings::NativeFormat);
        // A missing native value converts to an empty QString.
        return s.value(valueName).toString();
    }
#endif
    const auto key = m_keys.constFind(normaliseKey(keyPath));
    if (key == m_keys.constEnd())
        return {};
    // The value name is folded to match the map's keys; QHash::value gives an empty string when
    // the name is absent.
    return key->value(valueName.toCaseFolded());
}
