#pragma once
#include <QString>
#include <span>

class TMainForm;

// Hand-written screens a menu entry can open, by class name. Opening one
// shows it modally with `caption` (empty: the screen sets its own) and
// frees it when it closes.
using ScreenOpener = void (*)(TMainForm* mainForm, const QString& caption);

// One registered class. Kit screens (TScreenBase) read the switch and are
// what the screen crawl opens; the About box is registered but reads nothing.
struct ScreenRow {
    const char* ClassName;
    ScreenOpener Open;
    bool KitScreen = true;
};

// nullptr while the class is not part of the program yet: the menu keeps the
// entry, disabled.
ScreenOpener FindScreen(const char* className);
// Every registered class, in registry order.
std::span<const ScreenRow> RegisteredScreens();
