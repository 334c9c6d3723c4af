#include "snmp/Log.h"
#include "snmp/Messages.h"
#include "viewer/ViewerCommandLine.h"
#include "viewer/ViewerWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

// qrx5112-viewer: the built-in MIB viewer as a program of its own, for the
// command line the main window composes for the host's viewers. Installed
// (or linked) under a group's name it shows that group's tables.
int main(int argc, char** argv) {
    // The command line is checked before any window system is needed, so a
    // bad one is reported on any terminal, with or without a display.
    const QString program = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "qrx5112-viewer")).fileName();
    QStringList parameters;
    for (int i = 1; i < argc; ++i)
        parameters << QString::fromLocal8Bit(argv[i]);

    if (parameters.contains(QStringLiteral("--help")) || parameters.contains(QStringLiteral("-h"))) {
        QString text = ViewerUsage(program);
        for (const ViewerEntry& e : ViewerEntries())
            text += QStringLiteral(" ") + QString::fromLatin1(e.Argument);
        std::fprintf(stdout, "%s\n", qPrintable(text));
        return 0;
    }
    QString error;
    const auto line = ParseViewerCommandLine(program, parameters, &error);
    if (!line) {
        std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(program), qPrintable(error),
                     qPrintable(ViewerUsage(program) + QStringLiteral(" see --help")));
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QRX-5100-12"));
    // The SNMPv3 boot counter goes to the user's data directory, not to
    // wherever the viewer was started.
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dataDir);
    try {
        CreateGlobalSession(dataDir);
    } catch (const NxException& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(e.text()));
        return 1;
    }
    ViewerWindow window(*line->entry, line->target);
    window.show();
    return QApplication::exec();
}
