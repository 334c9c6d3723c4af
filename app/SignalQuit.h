#pragma once

class QCoreApplication;

// SIGTERM and SIGINT end the program the way closing its window does: every
// running event loop is left (a modal screen's and a message box's too), so
// main() returns, the windows and the SNMP session close and the temporary
// folders are removed. A signal handler may do next to nothing, so it only
// writes the signal's number into a socket pair that the event loop watches.
// A second signal of the same kind ends the program at once.
//
//   QApplication app(argc, argv);
//   QuitOnTerminationSignals(app);
//   ...
//   return QApplication::exec();
void QuitOnTerminationSignals(QCoreApplication& app);
