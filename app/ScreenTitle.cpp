#include "app/ScreenTitle.h"

#include <QtMath>

QString ScreenTitle(const QString& title, const QString& addressText) {
    return title + addressText;
}

QString ScreenTitle(const QString& title, const QString& joiner, const QString& addressText) {
    return title + joiner + addressText;
}

float DpiScaleFor(qreal logicalDotsPerInch) {
    // Fractional dots per inch come from scaled desktops; 96.0 is the one
    // density the screens were laid out for.
    return qRound(logicalDotsPerInch) == 96 ? 1.0f : 1.25f;
}

int ScaleByDpi(int pixels, float dpiScale) {
    return int(float(pixels) * dpiScale);
}
