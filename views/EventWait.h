#pragma once
#include <QEventLoop>

// Processes events for `ms` milliseconds in a local loop, for the waits of
// the views (a busy binding on close, before an edit dialog). False when the
// application was asked to quit before or during the wait: such a loop would
// otherwise return at once and again, spinning until its own limit.
//
//   while (!binding->IsIdle() && waited.elapsed() < cap)
//       if (!ProcessEventsFor(10, QEventLoop::ExcludeUserInputEvents))
//           break; // quitting: stop waiting
bool ProcessEventsFor(int ms, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);
