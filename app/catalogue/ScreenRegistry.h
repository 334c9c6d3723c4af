#pragma once
#include <QString>

class TMainForm;

// Hand-written screens a menu entry can open, by class name. Opening one
// shows it modally with `caption` (empty: the screen sets its own) and
// frees it when it closes.
using ScreenOpener = void (*)(TMainForm* mainForm, const QString& caption);

// nullptr while the class is not part of the program yet: the menu keeps the
// entry, disabled.
ScreenOpener FindScreen(const char* className);
