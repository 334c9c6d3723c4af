#pragma once
#include "viewer/TableReader.h"
#include "viewer/ViewerTables.h"

#include <QString>
#include <QStringList>
#include <optional>

// The viewer's command line, as the main window composes it for the host's
// viewer programs:
//   <group> /I<address> /R<read community> /W<write community> /T<group>_<table>
//   <group> /I<address> /t<port> /v3 /d<engine> /m<model> /n<user> /l<level>
//           /a<auth> /p<priv> /A<auth pass> /P<priv pass> /c<context> /T<group>_<table>
// Started under a group's name (MIB, IFMib, EthernetLike, Rmon, Bridge) the
// program's name is the group; started under any other name, the group of
// the /T argument. A parameter that does not start with a switch continues
// the value before it (values with blanks arrive split). Without "/v" the
// version is v2c; "/v1" asks for v1.
struct ViewerCommandLine {
    const ViewerEntry* entry = nullptr;
    ViewerTarget target;
};

// The groups that name a viewer program.
bool IsViewerGroup(const QString& name);
// `programName`: the name the program was started under (a path and an
// extension are ignored). nullopt with `error` set for a bad command line.
std::optional<ViewerCommandLine> ParseViewerCommandLine(const QString& programName, const QStringList& parameters,
                                                        QString* error);
// One line per switch, for --help and errors.
QString ViewerUsage(const QString& programName);
