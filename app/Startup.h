#pragma once
#include "snmp/Session.h"

#include <QString>
#include <QStringList>
#include <functional>

class HostRegistry;

// The main window's own text copies of the SNMP settings, as start-up leaves
// them; the external MIB viewer gets them on its command line. Levels and
// protocols are the stack's 1-based numbers. `version` is the device file's
// text only: the "/v" switch does not change it.
struct MainSettingsText {
    QString address;
    QString readCommunity;
    QString writeCommunity;
    QString port;
    QString version;
    QString contextName;
    QString contextEngineId;
    QString securityModel;
    QString securityLevel;
    QString securityName;
    QString authProtocol;
    QString privProtocol;
    QString authPassPhrase;
    QString privPassPhrase;
};

// The address given with "/I"; screens append it to their captions.
QString& DeviceAddressText();

// Turning the built-in defaults, the host's registry keys, the device file
// and the command line into SessionDefaults. Everything here works on plain
// data, so it can be driven without a window or a network.
namespace Startup {

inline constexpr char HelpPathKey[] = "\\SOFTWARE\\Halvik\\Modules\\HelpPath";
inline constexpr char HelpPathValue[] = "1.3.6.1.4.1.32473.10.101.1.1";
inline constexpr char ExePathKey[] = "\\SOFTWARE\\Halvik\\Pellam5.1\\ExePath";
inline constexpr char MibFileKey[] = "\\SOFTWARE\\Halvik\\Pellam5.1\\MibFile";
inline constexpr char PathValue[] = "Path";
inline constexpr char DeviceSection[] = "Program Information";
inline constexpr char NoParameterText[] = "No parameter input";
// The help file's name is this long; cutting it leaves the message directory.
inline constexpr int HelpFileNameLength = 12;

// Where start-up writes: the library's defaults, the main window's copies and
// the global address text.
struct Target {
    NxSessionDefaults& defaults;
    MainSettingsText& text;
    QString& addressText;
};

enum class Outcome { Ready, NoParameters };

// `path` with both "\" and "/" turned into the platform's separator.
QString NativePath(const QString& path);

// The registry's help-file path without its file name; "" when it is not
// longer than the file name.
QString MessageDirectoryFrom(const QString& helpPath);
// Loads the six message files from <messageDirectory>errmsg/.
void LoadMessageFiles(const QString& messageDirectory);
// <ExePath>..\Conf\MBF\, replaced by the MibFile path when that key exists.
QString DeviceFileDirectory(const HostRegistry& registry);
// The device files tried for an address, in order; the first that exists is
// read. An IPv4 address or a name: <directory><address>.cfg alone. An IPv6
// address (with or without brackets and zone) in <directory>, then, when
// that is a folder of its own, in the working directory: the address as
// given, without its brackets, then with each ":" replaced by "-"
// ("fe80--1%eth0.cfg"); names holding ":" are not tried on Windows, which
// refuses them. None when the address cannot be a file name (empty, or
// holding a path separator or control character), so a command line cannot
// make us read an arbitrary file.
QStringList DeviceFilePaths(const QString& directory, const QString& address);

// Reads every key of the device file into the target, in the file's fixed
// order, and returns true. A file that does not exist, or that is refused (not
// a regular file, larger than LocalFile::MaxBytes) and logged, is not read:
// false. Throws ConvertError naming the key and the file when a number is
// absent, empty, not decimal or out of range.
bool ReadDeviceFile(const QString& path, NxSessionDefaults& defaults, MainSettingsText& text);

// Applies the command-line parameters in order (the device file is read again
// before every parameter that is not an address). A switch counts only at the
// start of a parameter ("/Ax/Iy" is the pass phrase "x/Iy"). Throws ConvertError naming
// the switch when a numeric switch's value is not a decimal number.
void ApplyCommandLine(const QStringList& parameters, const QString& deviceFileDirectory, Target target);

// Steps 2 to 5 of the main window's start-up: message directory (calling
// `adjustFileMenus` when the help-path key exists), message files, device-file
// directory, command line. With no parameters it shows "No parameter input"
// and returns NoParameters; the caller must then end the program.
Outcome Run(const QStringList& parameters, const HostRegistry& registry, Target target,
            const std::function<void()>& adjustFileMenus);

// Debug log of what start-up left, communities and pass phrases masked.
void LogSettings(const NxSessionDefaults& defaults, const MainSettingsText& text);

} // namespace Startup
