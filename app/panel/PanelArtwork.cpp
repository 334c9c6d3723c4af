/*
 * Draws the front panel in code with QPainter. Background paints the chassis layer by layer,
 * LinkPicture paints the lit overlay for one opening, and PortOpening returns the opening
 * rectangles the background uses, so hit tests land on the drawn jacks. All coordinates are
 * device-independent pixels of the 798x93 panel. Each pixmap is allocated at its size times the
 * device pixel ratio and tagged with that ratio, so it stays sharp on high-density screens. The
 * column and row constants must agree with the LED panel and picture positions the panel form
 * uses.
 */
#include "app/panel/PanelArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace PanelArtwork {
namespace {

// Where the pictures sit: the same places as the panel's link pictures and
// LED panels.
constexpr int kCopperColumns[] = {396, 426, 456, 486, 516, 546}; // ports 1/2 ... 11/12
// Tops of the upper and lower copper openings of each column: odd ports at 37 and even ports at
// 61.
constexpr int kCopperTop = 37, kCopperBottom = 61;
constexpr int kFibreColumns[] = {595, 635}; // ports 9/10 and 11/12
// Fibre cages are one pixel lower on top and two pixels higher below than the copper openings.
constexpr int kFibreTop = 39, kFibreBottom = 59;
// The console opening is drawn at kConsoleTop + 2, which is 61, the same as the lower copper row.
constexpr int kMgmtLeft = 687, kMgmtTop = 37, kConsoleTop = 59;

// Left and Top match each port LED frame, so the seat and the number centre under the LED.
struct LedLabel {
    int Left; // of the LED panel
    int Top;
    const char* Text;
};
// Port numbers under the triangles of the link LEDs.
constexpr LedLabel kPortLedLabels[] = {
    {399, 7, "1"}, {412, 6, "2"},  {429, 7, "3"},  {442, 6, "4"},  {457, 6, "5"},  {470, 6, "6"},
    {487, 6, "7"}, {501, 6, "8"},  {514, 6, "9"},  {531, 6, "10"}, {547, 6, "11"}, {564, 6, "12"},
    {601, 7, "9"}, {617, 7, "10"}, {640, 7, "11"}, {657, 7, "12"},
};

const QColor kChassisTop(0x3a, 0x3f, 0x47);
const QColor kChassisBottom(0x23, 0x26, 0x2c);
const QColor kLabel(0xc9, 0xce, 0xd6);
const QColor kDimLabel(0x8d, 0x95, 0xa0);
const QColor kShieldLight(0xc8, 0xcd, 0xd3);
const QColor kShieldDark(0x7b, 0x83, 0x8c);
const QColor kOpeningDark(0x12, 0x14, 0x17);
const QColor kContact(0xc9, 0xa2, 0x3c);

// The pixel size is rounded to whole pixels. If the font family is not installed, Qt's font
// matching picks a substitute.
QFont labelFont(qreal pixelSize, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The text is centred in both directions inside r and may overflow it if it is too wide.
void centredText(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& c) {
    p.setFont(font);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// A metal shield around one or more openings.
void shield(QPainter& p, const QRectF& r) {
    // The gradient runs vertically, light at the top edge and dark at the bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kShieldLight);
    g.setColorAt(1, kShieldDark);
    p.setPen(QPen(QColor(0x18, 0x1a, 0x1d), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 1.5, 1.5);
}

// The RJ-45 opening: a rectangle with the latch key on one side; eight
// contacts along the far wall.
QPainterPath rj45Path(const QRectF& r, bool keyUp) {
    // The key is a strip 3 pixels high and one third of the width wide, for example 8 of 24
    // pixels, placed above the top or below the bottom edge. simplified() merges the two
    // rectangles into one outline.
    QPainterPath path;
    path.addRect(r);
    const qreal keyWidth = r.width() / 3;
    const QRectF key(r.center().x() - keyWidth / 2, keyUp ? r.top() - 3 : r.bottom(), keyWidth, 3);
    path.addRect(key);
    return path.simplified();
}

void contacts(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(QPen(c, 1));
    // Eight contacts span from 3 pixels inside the left edge to 3 pixels inside the right edge.
    // For a width of 24 the pitch is (24 - 6) / 7, about 2.57 pixels.
    const qreal pitch = (r.width() - 6) / 7;
    for (int i = 0; i < 8; ++i) {
        const qreal x = r.left() + 3 + i * pitch;
        p.drawLine(QPointF(x, r.top() + 2), QPointF(x, r.top() + 5));
    }
}

// The opening is filled without a pen, so the contacts drawn afterwards sit on top of the dark
// fill.
void rj45(QPainter& p, const QRectF& opening, bool keyUp) {
    p.setPen(Qt::NoPen);
    p.setBrush(kOpeningDark);
    p.drawPath(rj45Path(opening, keyUp));
    contacts(p, opening, kContact.darker(140));
}

void sfpSlot(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0x0b, 0x0c, 0x0e), 1));
    p.setBrush(kOpeningDark);
    p.drawRect(r);
    // The cage's spring tabs.
    p.setPen(QPen(QColor(0x5b, 0x62, 0x6a), 1));
    // A single line across the middle of the slot, inset 3 pixels at each end.
    p.drawLine(QPointF(r.left() + 3, r.center().y()), QPointF(r.right() - 3, r.center().y()));
}

void rackEar(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(0x9a, 0xa1, 0xa9));
    g.setColorAt(0.5, QColor(0xc2, 0xc7, 0xcd));
    g.setColorAt(1, QColor(0x8c, 0x93, 0x9b));
    p.setPen(QPen(QColor(0x50, 0x55, 0x5b), 1));
    p.setBrush(g);
    p.drawRect(r);
    p.setBrush(QColor(0x22, 0x24, 0x28));
    p.setPen(Qt::NoPen);
    // Two mounting holes, 16 pixels below the top and 20 pixels above the bottom, centred in the
    // ear.
    for (qreal y : {r.top() + 16, r.bottom() - 20})
        p.drawRoundedRect(QRectF(r.center().x() - 4, y, 8, 5), 2.5, 2.5);
}

// Fills the whole panel first. Every other layer is drawn over it, so chassis must run before
// them.
void chassis(QPainter& p) {
    const QRectF all(0, 0, PanelSize.width(), PanelSize.height());
    QLinearGradient g(all.topLeft(), all.bottomLeft());
    g.setColorAt(0, kChassisTop);
    g.setColorAt(1, kChassisBottom);
    p.fillRect(all, g);
    // Highlight along the top edge, shadow along the bottom.
    p.setPen(QColor(0x5a, 0x60, 0x69));
    p.drawLine(QPointF(0, 0.5), QPointF(all.width(), 0.5));
    p.setPen(QColor(0x12, 0x13, 0x16));
    p.drawLine(QPointF(0, all.height() - 0.5), QPointF(all.width(), all.height() - 0.5));
    // The ears are 22 pixels wide, one at each end, inset half a pixel so their 1-pixel outline is
    // crisp.
    rackEar(p, QRectF(0.5, 0.5, 22, all.height() - 1));
    rackEar(p, QRectF(all.width() - 22.5, 0.5, 22, all.height() - 1));
}

void brand(QPainter& p) {
    // A small mark of three bars, then the model.
    p.setPen(Qt::NoPen);
    const QColor accent(0x2f, 0x9b, 0xe0);
    // The bars get lighter and shorter going down: lighter(100, 120, 140) and widths 14, 11 and 8
    // at y 22, 28 and 34.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(accent.lighter(100 + 20 * i));
        p.drawRoundedRect(QRectF(34, 22 + i * 6, 14 - i * 3, 4), 1, 1);
    }
    p.setFont(labelFont(13, true));
    p.setPen(QColor(0xf0, 0xf2, 0xf5));
    // The points given to drawText are text baselines, not top-left corners.
    p.drawText(QPointF(54, 33), QStringLiteral("QRX-5100-12"));
    p.setFont(labelFont(8));
    p.setPen(kDimLabel);
    p.drawText(QPointF(35, 50), QStringLiteral("12-Port Gigabit Managed Switch"));
    p.drawText(QPointF(35, 61), QStringLiteral("8 x 10/100/1000BASE-T"));
    p.drawText(QPointF(35, 72), QStringLiteral("4 x Combo 1000BASE-T/SFP"));
}

void powerInputs(QPainter& p) {
    p.setPen(QPen(kDimLabel, 1));
    p.setBrush(Qt::NoBrush);
    // The frame sits below the "POWER" caption and encloses both sockets with their AC and DC
    // labels.
    p.drawRoundedRect(QRectF(189.5, 50.5, 32, 31), 2, 2);
    centredText(p, QRectF(188, 40, 35, 10), QStringLiteral("POWER"), labelFont(7, true), kLabel);
    p.setFont(labelFont(7));
    p.setPen(kLabel);
    p.drawText(QPointF(203, 67), QStringLiteral("AC"));
    p.drawText(QPointF(203, 77), QStringLiteral("DC"));
    // Sockets under the LED shapes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x56, 0x5c, 0x65));
    // These 7x7 sockets surround the 5x5 AC and DC LED frames at (195, 61) and (195, 71) with one
    // pixel to spare on each side.
    p.drawEllipse(QRectF(194.5, 60.5, 7, 7));
    p.drawEllipse(QRectF(194.5, 70.5, 7, 7));
}

void vents(QPainter& p) {
    // Ventilation slots between the power inputs and the system LEDs.
    p.setPen(Qt::NoPen);
    // Eleven slots 7 pixels apart, from x 238 to 308. Each is a dark slot with a thin highlight on
    // its right edge.
    for (int i = 0; i < 11; ++i) {
        const qreal x = 238 + i * 7;
        p.setBrush(QColor(0x15, 0x17, 0x1a));
        p.drawRoundedRect(QRectF(x, 30, 3, 40), 1.5, 1.5);
        p.setBrush(QColor(0x4a, 0x50, 0x58));
        p.drawRect(QRectF(x + 3, 31, 0.8, 38));
    }
    // The reset pinhole.
    p.setBrush(QColor(0x0b, 0x0c, 0x0e));
    p.setPen(QPen(QColor(0x55, 0x5b, 0x63), 1));
    p.drawEllipse(QRectF(313, 74, 5, 5));
    centredText(p, QRectF(298, 80, 35, 9), QStringLiteral("RESET"), labelFont(6), kDimLabel);
}

void systemLeds(QPainter& p) {
    struct Row {
        int Top;
        const char* Text;
    };
    constexpr Row rows[] = {{40, "PWR"}, {52, "CONSOLE"}, {66, "MGMT"}, {80, "FAN"}};
    p.setFont(labelFont(7));
    for (const Row& r : rows) {
        p.setPen(kLabel);
        // Labels end 2 pixels before the LED seat and are centred on a 10-pixel line that starts 3
        // pixels above the LED's top.
        p.drawText(QRectF(322, r.Top - 3, 43, 10), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromLatin1(r.Text));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x56, 0x5c, 0x65));
        // The 7x7 seat starts 1.5 pixels before the 4x4 LED frame at x 369 and covers it with room
        // around it.
        p.drawRoundedRect(QRectF(367.5, r.Top - 1.5, 7, 7), 1, 1);
    }
}

void portLeds(QPainter& p) {
    centredText(p, QRectF(340, 4, 56, 10), QStringLiteral("LINK/ACT"), labelFont(7), kDimLabel);
    const QFont f = labelFont(7);
    for (const LedLabel& l : kPortLedLabels) {
        // A lighter seat behind each triangle, so that a dark LED still reads
        // as an LED.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x56, 0x5c, 0x65));
        // The 9x11 seat surrounds the 6x8 LED frame by 1.5 pixels on each side.
        p.drawRoundedRect(QRectF(l.Left - 1.5, l.Top - 1.5, 9, 11), 1.5, 1.5);
        // Each number is centred on the LED's middle, a 16-pixel box from Left - 5, on a fixed row
        // at y 16.
        centredText(p, QRectF(l.Left - 5, 16, 16, 10), QString::fromLatin1(l.Text), f, kLabel);
    }
}

void copperPorts(QPainter& p) {
    // Stacked pairs: odd ports on top with the key up, even ports below with
    // the key down.
    for (int left : kCopperColumns) {
        // The shield encloses both openings of the column together with their keys.
        shield(p, QRectF(left - 2.5, 31.5, 29, 47));
        rj45(p, QRectF(left, kCopperTop, 24, 12), true);
        rj45(p, QRectF(left, kCopperBottom, 24, 12), false);
    }
    // The combo ports' copper side is set apart by a thin line.
    p.setPen(QPen(QColor(0x8d, 0x95, 0xa0), 1));
    // Three underlines, one under each group caption drawn below them.
    p.drawLine(QPointF(513.5, 82), QPointF(573.5, 82));
    p.drawLine(QPointF(393.5, 82), QPointF(511.5, 82));
    p.setPen(QPen(QColor(0x8d, 0x95, 0xa0), 1));
    p.drawLine(QPointF(593.5, 82), QPointF(667.5, 82));
    const QFont f = labelFont(7);
    centredText(p, QRectF(393, 83, 119, 9), QStringLiteral("10/100/1000BASE-T"), f, kDimLabel);
    centredText(p, QRectF(513, 83, 61, 9), QStringLiteral("COMBO 9-12"), f, kDimLabel);
    centredText(p, QRectF(593, 83, 75, 9), QStringLiteral("SFP 9-12"), f, kDimLabel);
}

void fibrePorts(QPainter& p) {
    for (int left : kFibreColumns) {
        shield(p, QRectF(left - 3.5, 33.5, 39, 43));
        sfpSlot(p, QRectF(left + 0.5, kFibreTop + 0.5, 31, 11));
        sfpSlot(p, QRectF(left + 0.5, kFibreBottom + 0.5, 31, 11));
    }
}

void managementPorts(QPainter& p) {
    // One shield surrounds both the management and the console opening.
    shield(p, QRectF(kMgmtLeft - 2.5, 31.5, 30, 47));
    rj45(p, QRectF(kMgmtLeft, kMgmtTop, 25, 12), true);
    rj45(p, QRectF(kMgmtLeft, kConsoleTop + 2, 25, 12), false);
    p.setFont(labelFont(7));
    p.setPen(kLabel);
    p.drawText(QPointF(718, 46), QStringLiteral("MGMT"));
    p.drawText(QPointF(718, 71), QStringLiteral("CONSOLE"));
}

} // namespace

QColor LinkGreen() {
    return QColor(0x36, 0xd0, 0x5a);
}

QColor LinkOrange() {
    return QColor(0xff, 0x9b, 0x2f);
}

// The pixmap is cleared to black before drawing. Later layers are painted over earlier ones, so
// labels and openings must follow the chassis.
QPixmap Background(qreal devicePixelRatio) {
    QPixmap pixmap(PanelSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    chassis(p);
    brand(p);
    powerInputs(p);
    vents(p);
    systemLeds(p);
    portLeds(p);
    copperPorts(p);
    fibrePorts(p);
    managementPorts(p);
    return pixmap;
}

QPixmap LinkPicture(Opening opening, QSize size, QColor light, qreal devicePixelRatio) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A transparent fill means only the drawn rectangle covers the background beneath the label.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    // The opening glows in the link's colour, brightest in its middle.
    QRadialGradient glow(r.center(), r.width() * 0.65);
    glow.setColorAt(0, light.lighter(135));
    glow.setColorAt(0.6, light);
    glow.setColorAt(1, light.darker(150));
    p.setPen(QPen(light.darker(200), 1));
    p.setBrush(glow);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // Management pictures take the else branch and get copper contacts like an RJ-45 jack.
    if (opening == Opening::Fibre) {
        // Two lenses of a fibre module's duplex connector.
        p.setPen(Qt::NoPen);
        p.setBrush(light.darker(220));
        const qreal y = r.center().y() - 2.5;
        // The lens centres sit at a quarter and three quarters of the width: 8 and 24 for a
        // 32-pixel fibre picture.
        p.drawRoundedRect(QRectF(r.width() * 0.25 - 3, y, 6, 5), 1.5, 1.5);
        p.drawRoundedRect(QRectF(r.width() * 0.75 - 3, y, 6, 5), 1.5, 1.5);
    } else {
        contacts(p, r, light.darker(230));
    }
    return pixmap;
}

QRect PortOpening(int port, int medium) {
    // A copper rectangle is 15 pixels high so it includes the latch key. For odd ports it starts 3
    // pixels above the opening, and for even ports the key lies below it. Port 5 gives column (5 -
    // 1) / 2 = 2, so x 456, and the odd port gives top 34, a 24x15 rectangle.
    if (medium == 1 && port >= 1 && port <= 12) {
        const int left = kCopperColumns[(port - 1) / 2];
        return QRect(left, (port % 2) != 0 ? kCopperTop - 3 : kCopperBottom, 24, 15);
    }
    if (medium == 2 && port >= 9 && port <= 12) {
        // Port 10 gives column (10 - 9) / 2 = 0, so x 595, and the even port gives top 59, a 32x12
        // rectangle.
        const int left = kFibreColumns[(port - 9) / 2];
        return QRect(left, (port % 2) != 0 ? kFibreTop : kFibreBottom, 32, 12);
    }
    // Any other port number or a medium other than 1 or 2 gives an empty rectangle, which contains
    // no point.
    return QRect();
}

} // namespace PanelArtwork
