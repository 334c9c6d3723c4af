/*
 * Draws one LED as a filled rectangle or circle and turns the 0x00BBGGRR integer into a QColor.
 * SetColour skips repaints when the colour is unchanged.
 */
#include "app/panel/LedShape.h"

#include <QPainter>

NxLedShape::NxLedShape(Kind kind, int32_t colour, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_colour(colour) {
    // A rectangle covers its whole area: nothing beneath needs repainting.
    setAttribute(Qt::WA_OpaquePaintEvent, kind == Rectangle);
    // Mouse events pass through the LED to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor NxLedShape::ToQColor(int32_t colour) {
    // The low byte is red: orange 0x4080FF gives R 0xFF, G 0x80, B 0x40.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void NxLedShape::SetColour(int32_t colour) {
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void NxLedShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor c = ToQColor(m_colour);
    if (m_kind == Rectangle) {
        p.fillRect(rect(), c);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c, 1));
    p.setBrush(c);
    // Inset by half a pixel so the 1-pixel pen stays inside the widget.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
