#pragma once
#include <QString>

struct MainSettingsText;
class QWidget;

// The host's MIB viewers show standard MIB tables this program has no screen
// for. A viewer gets the switch's address, the SNMP settings and the table
// to show on one command line; the program does not wait for it or talk to
// it afterwards.

// The program named by a table argument "/T<group>_<table>": the text
// between "/T" and the first "_" ("/TMIB_IFTable" names "MIB"). "" when the
// argument has no "_" after "/T".
QString ViewerProgramName(const QString& argument);

// "<program> /I<address>", then for version text "3" exactly
// " /t /v /d /m /n /l /a /p /A /P /c" each followed by its value, otherwise
// " /R<read community> /W<write community>", then " " and the argument.
// Values go in as they are: empty ones leave the bare switch.
QString ComposeViewerCommand(const QString& argument, const MainSettingsText& settings);

// Starts the composed command, split at blanks, as a detached process; the
// program is looked for on the search path (PATH). Returns whether it
// started. When it did not, `failure` (if given) receives a sentence for the
// operator naming the program and why: not on the search path, or found but
// not started.
bool LaunchViewer(const QString& argument, const MainSettingsText& settings, QString* failure = nullptr);

// Whether the host's viewer program for `argument` is on the search path.
bool ViewerProgramOnPath(const QString& argument);

// Where the host has no viewer program, the program's own viewer shows the
// table: a non-modal window of `parent` that reads with the session's
// settings directly (no secret on any command line) and deletes itself when
// closed. nullptr (with `failure` set) for an argument it does not know.
class ViewerWindow;
ViewerWindow* OpenBuiltInViewer(const QString& argument, QWidget* parent, QString* failure = nullptr);
