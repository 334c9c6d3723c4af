#pragma once
#include <QHash>
#include <QString>

// Read-only access to the host product's keys under HKEY_LOCAL_MACHINE.
//
// On Windows the real registry is read. Elsewhere, and on Windows too when
// the environment variable HALVIK_REGISTRY is set, the keys come from an INI
// file (default /etc/halvik/registry.ini) whose section names are key paths
// and whose entries are string values:
//
//     [SOFTWARE\Halvik\Pellam5.1\ExePath]
//     Path=/opt/pellam/bin/
//
// Key paths and value names match without regard to case, as in the
// registry; a leading "\" or "HKEY_LOCAL_MACHINE\" is optional; dots in value
// names are plain characters. A key "opens" when its section exists. A file
// that is missing, not text, not a regular file or larger than
// LocalFile::MaxBytes gives no keys. The program never writes here.
class HostRegistry {
public:
    // The registry of this machine (see above).
    HostRegistry();
    // Keys from the given INI file or text, whatever the platform.
    static HostRegistry FromIniFile(const QString& path);
    static HostRegistry FromIniText(const QByteArray& text);
    static QString IniPath();

    bool KeyExists(const QString& keyPath) const;
    // The string value; "" when the key or the value is missing.
    QString ReadString(const QString& keyPath, const QString& valueName) const;

private:
    struct FromIni {};
    HostRegistry(FromIni, const QByteArray& text);
    static QString normaliseKey(const QString& keyPath);

    bool m_native = false;
    QHash<QString, QHash<QString, QString>> m_keys; // normalised key -> folded value name -> value
};
