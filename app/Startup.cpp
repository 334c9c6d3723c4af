/*
 * Runs start-up for the main window. It loads the message files from beside the help path, finds
 * the folder of per-device files from the host's registry, and turns the command line into session
 * defaults plus the settings texts the window shows. Run does these steps in order and ends with
 * NoParameters, after an information box, when the command line is empty. ApplyCommandLine walks
 * the parameters in order: "/I" sets the address, and every other parameter first re-reads that
 * address's device file, then applies at most one switch. Numbers from the file and from switches
 * pass one decimal parser and raise ConvertError when bad.
 */
#include "app/Startup.h"

#include "app/ConvertError.h"
#include "app/HostRegistry.h"
#include "app/NxIni.h"
#include "snmp/LocalFile.h"
#include "snmp/Log.h"
#include "snmp/Messages.h"
#include "views/Dialogs.h"

#include <QDir>
#include <limits>
#include <optional>

// This is one program-wide text, created empty on the first call and returned by reference so
// callers can write it.
QString& DeviceAddressText() {
    static QString text;
    return text;
}

namespace Startup {
namespace {

// These are the bounds of settings stored as int32_t, widened to qint64 so they can be compared
// with parsed values.
constexpr qint64 kInt32Min = std::numeric_limits<int32_t>::min();
constexpr qint64 kInt32Max = std::numeric_limits<int32_t>::max();

struct MessageFileRow {
    MessageTable table;
    const char* name;
};
// Loaded in this order; SnmpClassMessages has no file.
constexpr MessageFileRow kMessageFiles[] = {
    {MessageTable::Common, "common.err"},  {MessageTable::SnmpError, "snmp.err"},
    {MessageTable::SnmpV3, "snmpv3.err"},  {MessageTable::Usm, "snmpusm.err"},
    {MessageTable::Library, "nxsnmp.err"}, {MessageTable::StatusFormats, "snmp.msg"},
};

enum class Setting {
    ReadCommunity,
    WriteCommunity,
    Version,
    Port,
    ContextName,
    ContextEngineId,
    SecurityModel,
    SecurityLevel,
    SecurityName,
    AuthPassPhrase,
    PrivPassPhrase,
    AuthProtocol,
    PrivProtocol,
};

// A v3Only row is matched only when isVersion3 holds at the time its parameter is read.
struct SwitchRow {
    const char* text;
    Setting setting;
    bool v3Only;
};
// A switch is the start of a parameter: the host passes each switch as its
// own parameter, and a value (a pass phrase, a community) may well hold "/I"
// or "/R" without being meant as one.
constexpr SwitchRow kSwitches[] = {
    {"/R", Setting::ReadCommunity, false}, {"/W", Setting::WriteCommunity, false},
    {"/v", Setting::Version, false},       {"/t", Setting::Port, true},
    {"/c", Setting::ContextName, true},    {"/d", Setting::ContextEngineId, true},
    {"/m", Setting::SecurityModel, true},  {"/l", Setting::SecurityLevel, true},
    {"/n", Setting::SecurityName, true},   {"/A", Setting::AuthPassPhrase, true},
    {"/P", Setting::PrivPassPhrase, true}, {"/a", Setting::AuthProtocol, true},
    {"/p", Setting::PrivProtocol, true},
};
// This prefix is checked before the switch table and is never gated by the version; the address is
// the rest of the parameter after its two characters.
constexpr char kAddressSwitch[] = "/I";

// Optional sign and ASCII digits only; leading zeros are fine.
std::optional<qint64> parseDecimal(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))) {
        negative = text[0] == QLatin1Char('-');
        i = 1;
    }
    // Empty text and a lone sign are rejected.
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // This cap stops the accumulation long before qint64 could overflow: a 14-digit text
        // passes 2^40 and is rejected.
        if (value > (qint64(1) << 40)) // far beyond every range we accept
            return std::nullopt;
    }
    // A leading "+" is accepted and ignored: "+007" gives 7, and "-0" gives 0.
    return negative ? -value : value;
}

QString shown(const QString& value) {
    // A text longer than 40 characters is cut to 40 plus "...", so an error message stays short.
    constexpr int kMax = 40;
    return value.size() > kMax ? value.left(kMax) + QStringLiteral("...") : value;
}

// Errors from the device file name the key and the file and echo the offending text through
// shown().
qint64 fileNumber(const QString& text, const char* key, const QString& path, qint64 min, qint64 max) {
    const QString where = QStringLiteral("(key \"%1\" in file \"%2\")").arg(QLatin1String(key), path);
    const std::optional<qint64> v = parseDecimal(text);
    if (!v)
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value %2").arg(shown(text), where));
    // The range is checked after parsing: "70000" for AgentPort is out of range 0 to 65535.
    if (*v < min || *v > max)
        throw ConvertError(
            QStringLiteral("'%1' is out of range %2 to %3 %4").arg(shown(text)).arg(min).arg(max).arg(where));
    return *v;
}

// The value is not echoed: a mistyped parameter may hold a secret.
qint64 switchNumber(const QString& value, const char* sw, int position, qint64 min, qint64 max) {
    // Both messages name the switch and its 1-based parameter position.
    const std::optional<qint64> v = parseDecimal(value);
    if (!v)
        throw ConvertError(
            QStringLiteral("The value of switch \"%1\" (parameter %2) is not a valid integer value")
                .arg(QLatin1String(sw))
                .arg(position));
    if (*v < min || *v > max)
        throw ConvertError(
            QStringLiteral("The value of switch \"%1\" (parameter %2) is out of range %3 to %4")
                .arg(QLatin1String(sw))
                .arg(position)
                .arg(min)
                .arg(max));
    return *v;
}

// Only the device file writes the version text; both the file and "/v" write the number. Either
// one being 3 counts.
bool isVersion3(const NxSessionDefaults& d, const MainSettingsText& t) {
    return t.version == QLatin1String("3") || d.security.version == 3;
}

// Each switch writes its session value. The text copy is written too, except for "/v", and for
// some switches only when the value is not empty or not zero.
void applySwitch(const SwitchRow& row, const QString& value, int position, NxSessionDefaults& d,
                 MainSettingsText& t) {
    NxSNMPSecurity& sec = d.security;
    switch (row.setting) {
    case Setting::ReadCommunity:
        sec.readCommunity = value;
        t.readCommunity = value;
        break;
    case Setting::WriteCommunity:
        sec.writeCommunity = value;
        t.writeCommunity = value;
        break;
    case Setting::Version:
        // The version is range-checked to fit a byte; "/v" leaves the version text as it was.
        sec.version = uint8_t(switchNumber(value, row.text, position, 0, 255));
        break;
    case Setting::Port: {
        const qint64 port = switchNumber(value, row.text, position, 0, 65535);
        d.device.port = uint16_t(port);
        t.port = QString::number(port);
        break;
    }
    case Setting::ContextName:
        d.scope.contextName = value;
        // An empty context name clears the session value but keeps the earlier text.
        if (!value.isEmpty())
            t.contextName = value;
        break;
    case Setting::ContextEngineId:
        d.scope.contextEngineId = value;
        t.contextEngineId = value;
        break;
    case Setting::SecurityModel: {
        const qint64 model = switchNumber(value, row.text, position, kInt32Min, kInt32Max);
        sec.securityModel = int32_t(model);
        t.securityModel = QString::number(model);
        break;
    }
    case Setting::SecurityLevel: {
        const qint64 level = switchNumber(value, row.text, position, kInt32Min, kInt32Max);
        sec.securityLevel = int32_t(level);
        // Unlike the device file, a switch's level is stored as given, not shifted by one; level 0
        // leaves the text unchanged.
        if (level != 0)
            t.securityLevel = QString::number(level);
        break;
    }
    case Setting::SecurityName:
        sec.securityName = value;
        t.securityName = value;
        break;
    case Setting::AuthPassPhrase:
        sec.authPassPhrase = value;
        // An empty pass phrase clears the session value but leaves the text as it was.
        if (!value.isEmpty())
            t.authPassPhrase = value;
        break;
    case Setting::PrivPassPhrase:
        sec.privPassPhrase = value;
        if (!value.isEmpty())
            t.privPassPhrase = value;
        break;
    case Setting::AuthProtocol: {
        const qint64 p = switchNumber(value, row.text, position, kInt32Min, kInt32Max);
        sec.authProtocol = int32_t(p);
        if (t.authProtocol != QLatin1String("0"))
            t.authProtocol = QString::number(p);
        break;
    }
    case Setting::PrivProtocol: {
        const qint64 p = switchNumber(value, row.text, position, kInt32Min, kInt32Max);
        sec.privProtocol = int32_t(p);
        if (t.privProtocol != QLatin1String("0"))
            t.privProtocol = QString::number(p);
        break;
    }
    }
}

// Only whether a secret is set reaches the log, never its text.
QString masked(const QString& secret) {
    return secret.isEmpty() ? QStringLiteral("<empty>") : QStringLiteral("<set>");
}

} // namespace

// Backslashes become "/" first, so that toNativeSeparators turns every separator into the
// platform's own: on Windows "a/b\c" becomes "a\b\c".
QString NativePath(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(p);
}

// The help path ends in a file name HelpFileNameLength characters long, and cutting it off leaves
// the folder. A path no longer than that gives an empty directory, so the message files are then
// looked for relative to the working directory.
QString MessageDirectoryFrom(const QString& helpPath) {
    if (helpPath.size() <= HelpFileNameLength)
        return {};
    return helpPath.left(helpPath.size() - HelpFileNameLength);
}

void LoadMessageFiles(const QString& messageDirectory) {
    for (const MessageFileRow& row : kMessageFiles) {
        const QString path =
            NativePath(messageDirectory + QStringLiteral("errmsg\\") + QLatin1String(row.name));
        // A file that fails to load is not an error; it is only logged, and its table keeps the
        // built-in texts.
        const bool loaded = LoadMessageFile(row.table, path);
        qCDebug(lcStartup).noquote() << "message file" << path
                                     << (loaded ? "loaded" : "not loaded; built-in texts");
    }
}

QString DeviceFileDirectory(const HostRegistry& registry) {
    QString directory;
    if (registry.KeyExists(QLatin1String(ExePathKey)))
        directory = registry.ReadString(QLatin1String(ExePathKey), QLatin1String(PathValue)) +
                    QStringLiteral("..\\Conf\\MBF\\");
    // The MIB-file key, when present, replaces the folder taken from the program path; with
    // neither key the directory is empty.
    if (registry.KeyExists(QLatin1String(MibFileKey)))
        directory = registry.ReadString(QLatin1String(MibFileKey), QLatin1String(PathValue));
    return directory;
}

QStringList DeviceFilePaths(const QString& directory, const QString& address) {
    // No address, or one holding a slash, a backslash or a control character, gives no path, so
    // the name cannot point into another folder.
    if (address.isEmpty())
        return {};
    for (QChar c : address)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return {};
    if (!address.contains(QLatin1Char(':')))
        return {NativePath(directory) + address + QStringLiteral(".cfg")};

    // An IPv6 address: as given, without its brackets, then with every ":"
    // as "-" (a name Windows accepts); in the registry's folder, then in the
    // working directory.
    QString bare = address;
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
        bare = bare.mid(1, bare.size() - 2);
    QStringList names;
    for (const QString& name : {address, bare, QString(bare).replace(QLatin1Char(':'), QLatin1Char('-'))}) {
#ifdef Q_OS_WIN
        // Windows file names cannot hold ":", so there only the dashed form is kept: "[fe80::1]"
        // gives just "fe80--1".
        if (name.contains(QLatin1Char(':')))
            continue;
#endif
        // Duplicates are dropped: an address without brackets yields the same text twice.
        if (!names.contains(name))
            names << name;
    }
    QStringList directories{NativePath(directory)};
    // With a non-empty folder, the empty prefix adds a second pass in the working directory; with
    // an empty folder the first pass already looks there.
    if (!directory.isEmpty())
        directories << QString();
    QStringList paths;
    for (const QString& dir : directories)
        for (const QString& name : names)
            paths << dir + name + QStringLiteral(".cfg");
    return paths;
}

// Returns false when nothing was read, so the caller tries the next path, and true once all keys
// are applied. A bad number throws ConvertError, and any keys read before it stay applied.
bool ReadDeviceFile(const QString& path, NxSessionDefaults& d, MainSettingsText& t) {
    const NxIni ini(path);
    switch (ini.FileStatus()) {
    case LocalFile::Status::Missing:
        return false;
    // These kinds are refused with a warning; a missing file is passed over silently.
    case LocalFile::Status::SymbolicLink:
    case LocalFile::Status::NotRegular:
    case LocalFile::Status::TooLarge:
        qCWarning(lcStartup).noquote() << QStringLiteral("device file %1 %2; read as missing")
                                              .arg(path, LocalFile::Describe(ini.FileStatus()));
        return false;
    case LocalFile::Status::Unreadable: // its keys read as "", which names the file below
    case LocalFile::Status::Ok:
        break;
    }
    const QString section = QLatin1String(DeviceSection);
    // With an empty default an absent key reads as "". The emptiness checks below then keep
    // earlier values, and fileNumber rejects an absent number.
    const QString none;
    auto read = [&](const char* key) { return ini.ReadString(section, QLatin1String(key), none); };
    NxSNMPSecurity& sec = d.security;

    // AgentPort, Version and SecurityModel must be present and numeric, or ConvertError is thrown.
    const qint64 port = fileNumber(read("AgentPort"), "AgentPort", path, 0, 65535);
    d.device.port = uint16_t(port);
    t.port = QString::number(port);

    const QString version = read("Version");
    // The text is kept as written, so "03" stays "03" while the number is 3; isVersion3 still
    // holds through the number.
    t.version = version;
    sec.version = uint8_t(fileNumber(version, "Version", path, 0, 255));

    if (const QString name = read("ContextName"); !name.isEmpty()) {
        d.scope.contextName = name;
        t.contextName = name;
    }

    d.scope.contextEngineId = read("ContextEngineID");
    t.contextEngineId = d.scope.contextEngineId;

    sec.securityModel =
        int32_t(fileNumber(read("SecurityModel"), "SecurityModel", path, kInt32Min, kInt32Max));
    t.securityModel = QString::number(sec.securityModel);

    // The host counts levels and protocols from 0 (none); the stack from 1.
    if (const QString level = read("SecurityLevel"); level != QLatin1String("0")) {
        // A file value of 2 is stored as 3, and the upper bound is one less so that the +1 stays
        // within int32. "0" leaves the level and its text untouched; an absent key reads as "", is
        // parsed, and throws.
        sec.securityLevel = int32_t(fileNumber(level, "SecurityLevel", path, kInt32Min, kInt32Max - 1) + 1);
        t.securityLevel = QString::number(sec.securityLevel);
    }

    sec.securityName = read("SecurityName");
    t.securityName = sec.securityName;

    if (const QString p = read("AuthProtocol"); p != QLatin1String("0")) {
        // This uses the same shift as the level: "1" in the file becomes 2.
        sec.authProtocol = int32_t(fileNumber(p, "AuthProtocol", path, kInt32Min, kInt32Max - 1) + 1);
        t.authProtocol = QString::number(sec.authProtocol);
    }
    if (const QString p = read("PrivProtocol"); p != QLatin1String("0")) {
        sec.privProtocol = int32_t(fileNumber(p, "PrivProtocol", path, kInt32Min, kInt32Max - 1) + 1);
        t.privProtocol = QString::number(sec.privProtocol);
    }

    // A pass phrase from the file replaces an earlier one only when it is not empty.
    if (const QString phrase = read("AuthPassword"); !phrase.isEmpty()) {
        sec.authPassPhrase = phrase;
        t.authPassPhrase = phrase;
    }
    if (const QString phrase = read("PrivPassword"); !phrase.isEmpty()) {
        sec.privPassPhrase = phrase;
        t.privPassPhrase = phrase;
    }
    return true;
}

void ApplyCommandLine(const QStringList& parameters, const QString& deviceFileDirectory, Target target) {
    NxSessionDefaults& d = target.defaults;
    MainSettingsText& t = target.text;
    // Positions count from 1 and appear in switch errors and in the log.
    int position = 0;
    for (const QString& parameter : parameters) {
        ++position;
        if (parameter.startsWith(QLatin1String(kAddressSwitch))) {
            const QString address = parameter.mid(2);
            d.device.address = address;
            target.addressText = address;
            t.address = address;
            qCDebug(lcStartup).noquote().nospace()
                << "parameter " << position << ": device address " << address;
            continue;
        }

        // Re-read for every parameter, so the file wins over earlier switches.
        for (const QString& path : DeviceFilePaths(deviceFileDirectory, target.addressText)) {
            // The first path that reads wins. Before any "/I" the address is empty, the path list
            // is empty, and nothing is read.
            if (ReadDeviceFile(path, d, t)) {
                qCDebug(lcStartup).noquote().nospace()
                    << "parameter " << position << ": read device file " << path;
                break;
            }
        }

        // The version is tested after the file read, so a file whose Version is 3 unlocks the
        // v3-only switches for this same parameter.
        const bool v3 = isVersion3(d, t);
        for (const SwitchRow& row : kSwitches) {
            if (row.v3Only && !v3)
                continue;
            // Matching is by prefix and case-sensitive, so "/a" and "/A" are different switches.
            // At most one switch applies per parameter, and a parameter that matches none is
            // ignored.
            if (!parameter.startsWith(QLatin1String(row.text)))
                continue;
            applySwitch(row, parameter.mid(2), position, d, t);
            qCDebug(lcStartup).noquote().nospace()
                << "parameter " << position << ": switch " << row.text << " applied";
            break;
        }
    }
}

// The message files load and the device folder is found before the empty-parameter check, so both
// happen even when the program then ends. A ConvertError from the command line is not caught here
// and reaches the caller.
Outcome Run(const QStringList& parameters, const HostRegistry& registry, Target target,
            const std::function<void()>& adjustFileMenus) {
    QString messageDirectory;
    try {
        // Only reading the help path is guarded. adjustFileMenus runs once the key exists and its
        // value has been read; a std::exception leaves the message directory empty.
        if (registry.KeyExists(QLatin1String(HelpPathKey))) {
            const QString helpPath =
                registry.ReadString(QLatin1String(HelpPathKey), QLatin1String(HelpPathValue));
            if (adjustFileMenus)
                adjustFileMenus();
            messageDirectory = MessageDirectoryFrom(helpPath);
        }
    } catch (const std::exception& e) {
        // The help path is optional; without it the built-in texts serve.
        qCDebug(lcStartup) << "help path not read:" << e.what();
    }
    qCDebug(lcStartup).noquote() << "message directory" << messageDirectory;
    LoadMessageFiles(messageDirectory);

    const QString deviceFileDirectory = DeviceFileDirectory(registry);
    qCDebug(lcStartup).noquote() << "device file directory" << deviceFileDirectory;

    if (parameters.isEmpty()) {
        // The operator is told here; ending the program is left to the caller through the returned
        // Outcome.
        Dialogs::Info(nullptr, QLatin1String(NoParameterText));
        return Outcome::NoParameters;
    }
    ApplyCommandLine(parameters, deviceFileDirectory, target);
    LogSettings(target.defaults, target.text);
    return Outcome::Ready;
}

// Both the numeric version and the file's version text are logged, since they can differ, as "03"
// against 3 shows.
void LogSettings(const NxSessionDefaults& d, const MainSettingsText& t) {
    const NxSNMPSecurity& s = d.security;
    qCDebug(lcStartup).noquote().nospace()
        << "settings: address " << d.device.address << " port " << d.device.port << " version "
        << int(s.version) << " (device file version text '" << t.version << "')"
        << " read community " << masked(s.readCommunity) << " write community " << masked(s.writeCommunity)
        << " context name '" << d.scope.contextName << "' context engine ID '" << d.scope.contextEngineId
        << "'"
        << " security model " << s.securityModel << " level " << s.securityLevel << " name '"
        << s.securityName << "' auth protocol " << s.authProtocol << " priv protocol " << s.privProtocol
        << " auth pass phrase " << masked(s.authPassPhrase) << " priv pass phrase "
        << masked(s.privPassPhrase) << " time-out " << d.timeout;
}

} // namespace Startup
