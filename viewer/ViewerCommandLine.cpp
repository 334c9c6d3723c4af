/*
 * Parses the viewer program's switches into a ViewerCommandLine: a target holding address, port,
 * version and v3 security, plus the table entry to read. Parameters are first gathered into a map
 * from switch letter to value. Each value is then checked and copied, and the /T argument is
 * rebuilt, with the program's own name as group when it names one, and looked up with
 * FindViewerEntry. Every failure returns nullopt with a message through the optional error
 * pointer.
 */
#include "viewer/ViewerCommandLine.h"

#include <QFileInfo>
#include <QMap>

namespace {

// Program names that are also group names; IsViewerGroup compares them case-sensitively.
constexpr const char* kGroups[] = {"MIB", "IFMib", "EthernetLike", "Rmon", "Bridge"};
// The letters accepted after a slash; any other letter makes the switch unknown.
constexpr char kSwitches[] = "IRWtvdmnlapAPcT";

// Returning false lets a caller set the message and fail in one expression; a null error pointer
// drops the message.
bool Fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

// A decimal number in [low, high]; an empty value keeps `out`.
bool Number(const QString& value, QChar name, int low, int high, int32_t& out, QString* error) {
    if (value.isEmpty())
        return true;
    bool ok = false;
    // A leading plus sign is rejected on its own test, on top of the number and range checks.
    // Example for /t: "0" and "70000" fall outside 1 to 65535, "+161" is refused and "161" passes.
    const int n = value.toInt(&ok, 10);
    if (!ok || n < low || n > high || value.startsWith(QLatin1Char('+')))
        return Fail(error, QStringLiteral("The value of /%1 must be a number from %2 to %3, not \"%4\".")
                               .arg(name)
                               .arg(low)
                               .arg(high)
                               .arg(value));
    out = n;
    return true;
}

} // namespace

bool IsViewerGroup(const QString& name) {
    for (const char* g : kGroups)
        if (name == QLatin1String(g))
            return true;
    return false;
}

// The text ends with a "tables:" heading that has no list after it.
QString ViewerUsage(const QString& programName) {
    return QStringLiteral("usage: %1 /I<address> [/R<read community> /W<write community>] "
                          "[/t<port> /v<1|2|3> /d<context engine ID> /m<security model> /n<user> "
                          "/l<level 1-3> /a<auth protocol> /p<privacy protocol> /A<auth pass phrase> "
                          "/P<privacy pass phrase> /c<context>] /T<group>_<table>\n")
               .arg(programName) +
           QStringLiteral("tables:");
}

std::optional<ViewerCommandLine> ParseViewerCommandLine(const QString& programName, const QStringList& parameters,
                                                        QString* error) {
    // Switches in order; a later one replaces an earlier one.
    QMap<QChar, QString> values;
    QChar last;
    for (const QString& p : parameters) {
        // The second check keeps non-ASCII characters out, since the cast to char could otherwise
        // turn one of them into a switch letter.
        if (p.size() >= 2 && p[0] == QLatin1Char('/') && QByteArray(kSwitches).contains(char(p[1].unicode())) &&
            p[1].unicode() < 128) {
            last = p[1];
            // A repeated switch overwrites its earlier value; the value is whatever follows the
            // letter, and may be empty.
            values[last] = p.mid(2);
        } else if (p.startsWith(QLatin1Char('/'))) {
            Fail(error, QStringLiteral("Unknown switch \"%1\".").arg(p));
            return std::nullopt;
        } else if (!last.isNull()) {
            // A parameter without a slash is joined to the last switch's value with one blank,
            // rebuilding values the shell split. Example: "/nmy" then "user" gives n = "my user".
            values[last] += QLatin1Char(' ') + p;
        } else {
            Fail(error, QStringLiteral("\"%1\" is not a switch; switches start with \"/\".").arg(p));
            return std::nullopt;
        }
    }

    ViewerCommandLine line;
    ViewerTarget& t = line.target;
    // Version 1 here stands for v2c; the /v handling below stores 0 for v1 and 3 for v3.
    t.security.version = 1;
    const QString address = values.value(QLatin1Char('I')).trimmed();
    if (address.isEmpty()) {
        Fail(error, QStringLiteral("No switch address: give it with /I, e.g. /I10.90.90.90."));
        return std::nullopt;
    }
    t.device.address = address;
    if (values.contains(QLatin1Char('R')))
        t.security.readCommunity = values[QLatin1Char('R')];
    if (values.contains(QLatin1Char('W')))
        t.security.writeCommunity = values[QLatin1Char('W')];

    // Defaults for absent or empty switches, since Number leaves its output untouched for an empty
    // value.
    int32_t port = 161;
    int32_t model = 3, level = 1, auth = 1, priv = 1;
    if (!Number(values.value(QLatin1Char('t')), QLatin1Char('t'), 1, 65535, port, error) ||
        !Number(values.value(QLatin1Char('m')), QLatin1Char('m'), 0, 3, model, error) ||
        !Number(values.value(QLatin1Char('l')), QLatin1Char('l'), 1, 3, level, error) ||
        !Number(values.value(QLatin1Char('a')), QLatin1Char('a'), 1, 7, auth, error) ||
        !Number(values.value(QLatin1Char('p')), QLatin1Char('p'), 1, 6, priv, error))
        return std::nullopt;
    t.device.port = uint16_t(port);
    const QString version = values.value(QLatin1Char('v'));
    if (version == QLatin1String("1"))
        t.security.version = 0;
    else if (version.isEmpty() || version == QLatin1String("2") || version == QLatin1String("2c"))
        t.security.version = 1;
    else if (version == QLatin1String("3"))
        t.security.version = 3;
    else {
        Fail(error, QStringLiteral("The value of /v must be 1, 2 or 3, not \"%1\".").arg(version));
        return std::nullopt;
    }
    // The v3 settings are stored only for version 3; for v1 and v2c the numeric switches are still
    // range-checked, but not stored.
    if (t.security.version == 3) {
        t.security.securityModel = model;
        t.security.securityLevel = level;
        t.security.authProtocol = auth;
        t.security.privProtocol = priv;
        t.security.securityName = values.value(QLatin1Char('n'));
        t.security.authPassPhrase = values.value(QLatin1Char('A'));
        t.security.privPassPhrase = values.value(QLatin1Char('P'));
        t.scope.contextEngineId = values.value(QLatin1Char('d'));
        t.scope.contextName = values.value(QLatin1Char('c'));
        if (t.security.securityName.isEmpty()) {
            Fail(error, QStringLiteral("Version 3 needs a user name: give it with /n."));
            return std::nullopt;
        }
    }

    if (!values.contains(QLatin1Char('T'))) {
        Fail(error, QStringLiteral("No table: give it with /T, e.g. /TMIB_IFTable."));
        return std::nullopt;
    }
    // With the /T prefix added back, an underscore at index 2 would leave an empty group, so it
    // must be at index 3 or later. Example: in /TMIB_IFTable the underscore is at 5 and the group
    // is MIB.
    const QString argument = QStringLiteral("/T") + values[QLatin1Char('T')].trimmed();
    const qsizetype underscore = argument.indexOf(QLatin1Char('_'));
    if (underscore < 3) {
        Fail(error, QStringLiteral("\"%1\" names no table: the form is /T<group>_<table>.").arg(argument));
        return std::nullopt;
    }
    // The program's own name decides the group when it is one.
    QString group = argument.mid(2, underscore - 2);
    // completeBaseName drops the directory and the last suffix, so a program started through a
    // path with an extension still matches a group.
    const QString started = QFileInfo(programName).completeBaseName();
    if (IsViewerGroup(started))
        group = started;
    // Only the group is replaced; the underscore and the table part are kept. Example: started as
    // Rmon with /TMIB_Statistics, the lookup is /TRmon_Statistics.
    const QString wanted = QStringLiteral("/T") + group + argument.mid(underscore);
    // The lookup matches whole strings exactly, case included.
    line.entry = FindViewerEntry(wanted);
    if (!line.entry) {
        Fail(error, QStringLiteral("The viewer group \"%1\" has no table \"%2\".")
                        .arg(group, argument.mid(underscore + 1)));
        return std::nullopt;
    }
    return line;
}
