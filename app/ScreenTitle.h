#pragma once
#include <QString>

// Captions and fixed sizes of the screens a menu command opens.

// The caption of a screen: its title, then (for titles written as two texts)
// the joining text, then the switch's address. "Power Table: " and
// "10.90.90.90" give "Power Table: 10.90.90.90"; "DRAM Utilization ", " : "
// and the address give "DRAM Utilization  : 10.90.90.90".
QString ScreenTitle(const QString& title, const QString& addressText);
QString ScreenTitle(const QString& title, const QString& joiner, const QString& addressText);

// 1.0 on a display of 96 pixels per inch, 1.25 on any other.
float DpiScaleFor(qreal logicalDotsPerInch);
// A fixed size multiplied by the scale, truncated toward zero (450 at 1.25
// gives 562).
int ScaleByDpi(int pixels, float dpiScale);
