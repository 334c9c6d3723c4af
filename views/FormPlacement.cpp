/*
 * Finds the main window among the top-level widgets and centres other windows on it, or on a
 * screen, and gives a coarse scale factor for fixed sizes from the primary screen's DPI.
 */
#include "views/FormPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

QWidget* FindMainForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->objectName() == QLatin1String("MainForm"))
            return w;
    return nullptr;
}

void CentreOnMainForm(QWidget* window) {
    if (!window)
        return;
    QRect area;
    // A hidden or missing main window falls back to the window's own screen, then the primary
    // screen. With no area found, the position is left as it is.
    if (QWidget* main = FindMainForm(); main && main->isVisible())
        area = main->frameGeometry();
    else if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    // The larger of the frame size and the widget size is used, since the frame geometry can be
    // smaller before the window is first shown.
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    window->move(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
}

float ScreenDpiScale() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0f;
    // Only exactly 96 logical DPI after rounding gives 1.0; for example, both 120 and 144 give
    // 1.25.
    return qRound(screen->logicalDotsPerInch()) == 96 ? 1.0f : 1.25f;
}
