/*
 * Defines the global Form1 pointer, which starts null, and names the window.
 */
#include "app/Form1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
}
