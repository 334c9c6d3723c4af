#pragma once

class QWidget;

// The program's main window (the top-level QMainWindow named "MainForm"), or
// nullptr before it exists; the views cannot see the app layer's type.
QWidget* FindMainForm();

// Places a window centred on the main window, or on its screen when there is
// no visible main window.
void CentreOnMainForm(QWidget* window);

// 1.0 at 96 pixels per inch, 1.25 otherwise: the factor by which fixed sizes
// of screens are multiplied.
float ScreenDpiScale();
