/*
 * Turns a table argument and the main window's settings text into a viewer command, then either
 * starts the host's viewer program detached or opens the built-in viewer window. ViewerProgramName
 * takes the program out of the argument, ComposeViewerCommand puts that program, the switches and
 * the argument on one line, and LaunchViewer splits the line again, checks the program is on the
 * search path and starts it. ViewerProgramOnPath makes the same lookup without starting anything,
 * so a caller can fall back to OpenBuiltInViewer, which takes its settings from the session
 * defaults and not from a command line.
 */
#include "app/ViewerLaunch.h"

#include "app/Startup.h"
#include "snmp/Log.h"
#include "viewer/ViewerWindow.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

// The first two characters are skipped whatever they are. An argument with no "_" gives -1, and
// one with "_" in its first two characters gives 0 or 1; both return "". For "/TMIB_IFTable" the
// "_" is at 4, so mid(2, 2) gives "MIB", and "/T_x" gives mid(2, 0), which is "".
QString ViewerProgramName(const QString& argument) {
    const qsizetype underscore = argument.indexOf(QLatin1Char('_'));
    if (underscore < 2)
        return QString();
    return argument.mid(2, underscore - 2);
}

QString ComposeViewerCommand(const QString& argument, const MainSettingsText& s) {
    QString command = ViewerProgramName(argument) + QStringLiteral(" /I") + s.address;
    // The version text must be exactly "3"; any other text, "v3" or "3 " included, takes the
    // community branch.
    if (s.version == QLatin1String("3")) {
        command += QStringLiteral(" /t") + s.port + QStringLiteral(" /v") + s.version +
                   QStringLiteral(" /d") + s.contextEngineId + QStringLiteral(" /m") + s.securityModel +
                   QStringLiteral(" /n") + s.securityName + QStringLiteral(" /l") + s.securityLevel +
                   QStringLiteral(" /a") + s.authProtocol + QStringLiteral(" /p") + s.privProtocol +
                   QStringLiteral(" /A") + s.authPassPhrase + QStringLiteral(" /P") + s.privPassPhrase +
                   QStringLiteral(" /c") + s.contextName;
    } else {
        command += QStringLiteral(" /R") + s.readCommunity + QStringLiteral(" /W") + s.writeCommunity;
    }
    return command + QLatin1Char(' ') + argument;
}

bool LaunchViewer(const QString& argument, const MainSettingsText& settings, QString* failure) {
    // The viewers take their switches unquoted: a value with blanks becomes
    // several arguments, as it would from a Windows command line.
    QStringList parts = ComposeViewerCommand(argument, settings).split(QLatin1Char(' '));
    // split always returns at least one piece, and the first is the program name. An empty name
    // makes the command start with a blank, so this piece is "" and is caught below.
    const QString program = parts.takeFirst();
    // Empty pieces come from values that start or end with a blank or hold two blanks in a row;
    // removing them keeps empty arguments off the viewer's command line.
    parts.removeAll(QString());
    // The command carries communities and pass phrases: log only the table.
    if (program.isEmpty()) {
        qCWarning(lcStartup) << "no viewer program named by" << argument;
        if (failure)
            *failure = QStringLiteral("No viewer program is named for %1.").arg(argument);
        return false;
    }
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        qCInfo(lcStartup) << "viewer" << program << "for" << argument << "not on the search path";
        if (failure)
            *failure =
                QStringLiteral("The MIB viewer \"%1\" was not found on the program search path (PATH).")
                    .arg(program);
        return false;
    }
    bool started = false;
    // Any exception from the start is handled like a refused start, so the caller only ever sees
    // false.
    try {
        started = QProcess::startDetached(program, parts);
    } catch (...) {
        started = false;
    }
    qCInfo(lcStartup) << "viewer" << program << "for" << argument << (started ? "started" : "not started");
    if (!started && failure)
        *failure = QStringLiteral("The MIB viewer \"%1\" could not be started.").arg(program);
    return started;
}

bool ViewerProgramOnPath(const QString& argument) {
    const QString program = ViewerProgramName(argument);
    return !program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty();
}

// The window is parented and deletes itself when closed, so a caller that keeps the returned
// pointer must not use it after the window closes.
ViewerWindow* OpenBuiltInViewer(const QString& argument, QWidget* parent, QString* failure) {
    const ViewerEntry* entry = FindViewerEntry(argument);
    if (!entry) {
        if (failure)
            *failure = QStringLiteral("No built-in view is known for %1.").arg(argument);
        return nullptr;
    }
    qCInfo(lcStartup) << "built-in viewer for" << argument;
    auto* window = new ViewerWindow(*entry, ViewerTarget::FromSessionDefaults(), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
