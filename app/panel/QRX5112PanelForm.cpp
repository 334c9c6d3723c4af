/*
 * Shows the front panel of a QRX-5112. Its children sit at fixed coordinates: the drawn
 * background, the LED frames, the hidden link-picture labels and a port marker. SetUp must be
 * called after construction. It creates two SNMP bindings on the single LED status variable. The
 * LED binding polls at PollInterval and colours the LED shapes inside the frames. The second
 * binding is started on each picture-timer tick, and its reply text decides which link pictures
 * are visible. A right-click is resolved to a "port.medium" text through PanelArtwork::PortOpening
 * and emitted, and MarkPort outlines such a port.
 */
#include "app/panel/QRX5112PanelForm.h"

#include "app/panel/LedColorMapList.h"
#include "app/panel/PanelArtwork.h"
#include "app/panel/PortPictures.h"
#include "app/panel/Request2Leds.h"
#include "snmp/Log.h"
#include "snmp/Syntax.h"
#include "snmp/VarList.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QPolygon>
#include <QRegion>

// The list ends with an empty descriptor.
const VarDescriptor TQRX5112PanelForm::LedStatusDescriptors[] = {
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "swUnitMgmtFrontPanelLedStatus", SynOctetString, AccReadOnly},
    {},
};

namespace {

struct PanelPlace {
    const char* Name;
    int Left, Top, Width, Height;
};

// These places must match the LED seats and labels that PanelArtwork draws, for example Port1 at
// (399, 7) and the power LED at (369, 40).
constexpr PanelPlace kLedPanels[] = {
    {"Port1LedPanel", 399, 7, 6, 8},   {"Port2LedPanel", 412, 6, 6, 8},   {"Port3LedPanel", 429, 7, 6, 8},
    {"Port4LedPanel", 442, 6, 6, 8},   {"Port5LedPanel", 457, 6, 6, 8},   {"Port6LedPanel", 470, 6, 6, 8},
    {"Port7LedPanel", 487, 6, 6, 8},   {"Port8LedPanel", 501, 6, 6, 8},   {"Port9TLedPanel", 514, 6, 6, 8},
    {"Port10TLedPanel", 531, 6, 6, 8}, {"Port11TLedPanel", 547, 6, 6, 8}, {"Port12TLedPanel", 564, 6, 6, 8},
    {"Port9FLedPanel", 601, 7, 6, 8},  {"Port10FLedPanel", 617, 7, 6, 8}, {"Port11FLedPanel", 640, 7, 6, 8},
    {"Port12FLedPanel", 657, 7, 6, 8}, {"PowerLedPanel", 369, 40, 4, 4},  {"ConsoleLedPanel", 369, 52, 4, 4},
    {"MgmtPanel", 369, 66, 4, 4},      {"FANPanel", 369, 80, 4, 4},       {"ACPowerPanel", 195, 61, 5, 5},
    {"DCPowerPanel", 195, 71, 5, 5},
};

// The LEDs and the bytes that drive them, all from variable 0 and at the
// panel's left edge.
struct LedRow {
    const char* Panel;
    const char* Offsets;
    const NxSNMPLedColorMapList& (*Map)();
    int Gap;
    NxLedShape::Kind Shape;
    int Width, Height;
};

// Every panel named here exists in kLedPanels. The system LEDs use bytes 0 to 4, the single-byte
// LEDs of SetLedMode(2, 5). From byte 5 on, each port takes two bytes, so offsets step by 2. The
// combo copper and fibre sides interleave: 9T uses 21, 9F uses 23, 10T uses 25. The Power and AC
// LEDs both read byte 0 but through different maps.
constexpr LedRow kLeds[] = {
    {"PowerLedPanel", "0", PowerLedMap, 10, NxLedShape::Rectangle, 5, 5},
    {"ACPowerPanel", "0", SystemLedMap, 10, NxLedShape::Circle, 5, 5},
    {"ConsoleLedPanel", "1", SystemLedMap, 10, NxLedShape::Rectangle, 5, 5},
    {"MgmtPanel", "3", SystemLedMap, 10, NxLedShape::Rectangle, 5, 5},
    {"DCPowerPanel", "2", SystemLedMap, 10, NxLedShape::Circle, 5, 5},
    {"FANPanel", "4", FanLedMap, 10, NxLedShape::Rectangle, 5, 5},
    {"Port1LedPanel", "5", PortLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port2LedPanel", "7", PortLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port3LedPanel", "9", PortLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port4LedPanel", "11", PortLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port5LedPanel", "13", PortLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port6LedPanel", "15", PortLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port7LedPanel", "17", PortLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port8LedPanel", "19", PortLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port9TLedPanel", "21", ComboLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port10TLedPanel", "25", ComboLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port11TLedPanel", "29", ComboLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port12TLedPanel", "33", ComboLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port9FLedPanel", "23", ComboLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port10FLedPanel", "27", ComboLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port11FLedPanel", "31", ComboLedMap, 6, NxLedShape::Rectangle, 6, 8},
    {"Port12FLedPanel", "35", ComboLedMap, 6, NxLedShape::Rectangle, 6, 8},
};

// Link pictures: copper ports 1-8 and 9T-12T in stacked pairs, fibre sides
// beside them, the management port's pair last.
constexpr int kCopperLeft[] = {396, 426, 456, 486, 516, 546};
constexpr int kFibreLeft[] = {595, 635};

// The leading space is part of the caption text.
constexpr const char kLedStatusCaption[] = " Led Status";

} // namespace

TQRX5112PanelForm::TQRX5112PanelForm(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("QRX5112PanelForm"));
    setFixedSize(ClientWidth, ClientHeight);
    const qreal dpr = devicePixelRatioF();

    // The background label is created first, so every later child stacks above it.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, ClientWidth, ClientHeight);
    Image1->setPixmap(PanelArtwork::Background(dpr));
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    // This hidden label only carries the picture binding's text into ShowPortPictures.
    Portspeed = new QLabel(QStringLiteral("portspeed"), this);
    Portspeed->setObjectName(QStringLiteral("Portspeed"));
    Portspeed->hide();

    createPictures(dpr);

    // The frames are created first and then fetched by their object names. Each name is unique, so
    // findChild finds the intended frame.
    for (const PanelPlace& p : kLedPanels)
        ledPanel(p.Name, p.Left, p.Top, p.Width, p.Height);
    PowerLedPanel = findChild<QFrame*>(QStringLiteral("PowerLedPanel"));
    ConsoleLedPanel = findChild<QFrame*>(QStringLiteral("ConsoleLedPanel"));
    MgmtPanel = findChild<QFrame*>(QStringLiteral("MgmtPanel"));
    FANPanel = findChild<QFrame*>(QStringLiteral("FANPanel"));
    ACPowerPanel = findChild<QFrame*>(QStringLiteral("ACPowerPanel"));
    DCPowerPanel = findChild<QFrame*>(QStringLiteral("DCPowerPanel"));
    for (int n = 1; n <= 8; ++n)
        PortLedPanels[size_t(n - 1)] = findChild<QFrame*>(QStringLiteral("Port%1LedPanel").arg(n));
    for (int k = 9; k <= 12; ++k) {
        ComboTLedPanels[size_t(k - 9)] = findChild<QFrame*>(QStringLiteral("Port%1TLedPanel").arg(k));
        ComboFLedPanels[size_t(k - 9)] = findChild<QFrame*>(QStringLiteral("Port%1FLedPanel").arg(k));
    }

    // The marker outline is created after the pictures, and MarkPort still raises it before
    // showing it.
    m_mark = new QFrame(this);
    m_mark->setObjectName(QStringLiteral("PortMark"));
    m_mark->setStyleSheet(
        QStringLiteral("QFrame#PortMark { border: 2px solid #ffd84a; background: transparent; }"));
    m_mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_mark->hide();

    PortImageTimer = new QTimer(this);
    PortImageTimer->setObjectName(QStringLiteral("Timer1"));
    PortImageTimer->setInterval(PortImageIntervalMs);
    connect(PortImageTimer, &QTimer::timeout, this, &TQRX5112PanelForm::PortImageTimerTick);
    // The timer runs from construction on, but its ticks do nothing until SetUp has created
    // m_portspeed.
    PortImageTimer->start();
}

TQRX5112PanelForm::~TQRX5112PanelForm() {
    PortImageTimer->stop();
    // The bindings go first: the LED binding turns its LEDs off on the way
    // out, and both wait for replies still on their way.
    delete m_leds.data();
    delete m_portspeed.data();
}

QFrame* TQRX5112PanelForm::ledPanel(const char* name, int left, int top, int width, int height) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(left, top, width, height);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return panel;
}

QLabel* TQRX5112PanelForm::picture(const QString& name, const QPixmap& pixmap, int left, int top) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    // The logical size comes from deviceIndependentSize, so a pixmap drawn at ratio 2 still covers
    // 24x12 logical pixels.
    label->setGeometry(QRect(QPoint(left, top), pixmap.deviceIndependentSize().toSize()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every picture starts hidden and appears only after a read reply.
    label->hide();
    return label;
}

void TQRX5112PanelForm::createPictures(qreal dpr) {
    using PanelArtwork::Opening;
    const QColor green = PanelArtwork::LinkGreen(), orange = PanelArtwork::LinkOrange();
    // Six pixmaps serve all 32 labels: one green and one orange for each opening kind.
    const QPixmap copperGreen = PanelArtwork::LinkPicture(Opening::Copper, {24, 12}, green, dpr);
    const QPixmap copperOrange = PanelArtwork::LinkPicture(Opening::Copper, {24, 12}, orange, dpr);
    const QPixmap fibreGreen = PanelArtwork::LinkPicture(Opening::Fibre, {32, 12}, green, dpr);
    const QPixmap fibreOrange = PanelArtwork::LinkPicture(Opening::Fibre, {32, 12}, orange, dpr);
    const QPixmap mgmtGreen = PanelArtwork::LinkPicture(Opening::Management, {25, 12}, green, dpr);
    const QPixmap mgmtOrange = PanelArtwork::LinkPicture(Opening::Management, {25, 12}, orange, dpr);

    const auto pair = [&](const QString& stem, const QPixmap& g, const QPixmap& o, int left, int top) {
        return PicturePair{picture(stem + QStringLiteral("green"), g, left, top),
                           picture(stem + QStringLiteral("Orange"), o, left, top)};
    };
    // Port n uses column (n - 1) / 2 and is placed on top for odd ports: n = 4 gives x 426, y 61.
    for (int n = 1; n <= 8; ++n)
        m_copper[size_t(n - 1)] = pair(QStringLiteral("Port%1").arg(n), copperGreen, copperOrange,
                                       kCopperLeft[(n - 1) / 2], (n % 2) != 0 ? 37 : 61);
    // k = 10 gives copper column (10 - 1) / 2 = 4, so x 516, and fibre column 0, so x 595, both in
    // the lower row. k = 11 moves to x 546 and x 635, in the upper row.
    for (int k = 9; k <= 12; ++k) {
        const bool top = (k % 2) != 0;
        m_comboT[size_t(k - 9)] = pair(QStringLiteral("Port%1T").arg(k), copperGreen, copperOrange,
                                       kCopperLeft[(k - 1) / 2], top ? 37 : 61);
        m_comboF[size_t(k - 9)] = pair(QStringLiteral("Port%1F").arg(k), fibreGreen, fibreOrange,
                                       kFibreLeft[(k - 9) / 2], top ? 39 : 59);
    }
    m_management[0] = pair(QStringLiteral("Port13"), mgmtGreen, mgmtOrange, 687, 37);
    // Port 14's green picture sits at y 60 and its orange picture at y 59.
    m_management[1] = PicturePair{picture(QStringLiteral("Port14green"), mgmtGreen, 687, 60),
                                  picture(QStringLiteral("Port14Orange"), mgmtOrange, 687, 59)};
}

// Ports 13 and 14 are the management pair. Any other port and medium combination returns null.
QLabel* TQRX5112PanelForm::LinkPicture(int port, char medium, bool green) const {
    const PicturePair* pair = nullptr;
    if (port >= 1 && port <= 8 && medium == '\0')
        pair = &m_copper[size_t(port - 1)];
    else if (port >= 9 && port <= 12 && medium == 'T')
        pair = &m_comboT[size_t(port - 9)];
    else if (port >= 9 && port <= 12 && medium == 'F')
        pair = &m_comboF[size_t(port - 9)];
    else if ((port == 13 || port == 14) && medium == '\0')
        pair = &m_management[size_t(port - 13)];
    if (!pair)
        return nullptr;
    return green ? pair->green : pair->orange;
}

bool TQRX5112PanelForm::SetUp(QLabel* statusPanel) {
    try {
        // Both bindings read the same one-variable list, built here once and assigned to each.
        const NxSNMPVarList list(LedStatusDescriptors, MVT_FMV, 0);

        m_portspeed = new NxSNMPRequest2Background(this, this);
        m_portspeed->Request.VarList.Assign(list);
        m_portspeed->BindStaticText(0, Portspeed);
        // The port pictures never report anything; what was not read is not
        // shown.
        m_portspeed->OnEnded = [this](bool read) {
            if (read)
                ShowPortPictures(Portspeed->text());
            else
                HidePortPictures();
        };

        m_leds = new NxSNMPRequest2Leds(this, this);
        m_leds->Request.VarList.Assign(list);
        m_leds->SetLedMode(2, 5);
        registerLeds();

        if (statusPanel)
            m_leds->SetStatusTarget(statusPanel);
        m_leds->Request.VarList.Caption = QString::fromLatin1(kLedStatusCaption);

        // Polling starts only after the LEDs, the status target and the caption are set.
        m_leds->StartPolling(PollInterval);
        return true;
    } catch (const std::exception& e) {
        const auto* nx = dynamic_cast<const NxException*>(&e);
        // An NxException's own text is preferred. Other exceptions fall back to what(), decoded as
        // local 8-bit text.
        const QString text = nx ? nx->text() : QString::fromLocal8Bit(e.what());
        // On failure the form returns false, and a binding created before the throw stays in
        // place.
        qCWarning(lcStatus) << "front panel set-up failed:" << text;
        if (statusPanel)
            statusPanel->setText(text);
        return false;
    }
}

void TQRX5112PanelForm::registerLeds() {
    for (const LedRow& row : kLeds) {
        QFrame* panel = findChild<QFrame*>(QString::fromLatin1(row.Panel));
        m_leds->AddLeds(0, QString::fromLatin1(row.Offsets), row.Map(), panel, 0, row.Gap, row.Shape,
                        row.Width, row.Height);
    }
}

void TQRX5112PanelForm::CutLedPanels() {
    // Every port LED frame is 6x8, so one frame's size serves for all the masks.
    const int w = PortLedPanels[1]->width();
    const int h = PortLedPanels[1]->height();
    // With w = 6 and h = 8, "up" is the triangle (0,8), (3,0), (6,8) and "down" is its mirror with
    // the apex at the bottom.
    const QRegion up(QPolygon({QPoint(0, h), QPoint(w / 2, 0), QPoint(w, h)}));
    const QRegion down(QPolygon({QPoint(0, 0), QPoint(w, 0), QPoint(w / 2, h)}));
    for (size_t i = 0; i < PortLedPanels.size(); ++i)
        PortLedPanels[i]->setMask(i % 2 == 0 ? up : down);
    for (size_t i = 0; i < ComboTLedPanels.size(); ++i) {
        ComboTLedPanels[i]->setMask(i % 2 == 0 ? up : down);
        ComboFLedPanels[i]->setMask(i % 2 == 0 ? up : down);
    }
}

void TQRX5112PanelForm::PortImageTimerTick() {
    if (!m_portspeed)
        return;
    try {
        // An exception from Start is logged at debug level, and the next tick tries again.
        m_portspeed->Start();
    } catch (const std::exception& e) {
        qCDebug(lcStatus) << "port pictures not read:" << e.what();
    }
}

void TQRX5112PanelForm::ShowPortPictures(const QString& ledStatusText) {
    const PortPictures pictures = PortPicturesFromLedText(ledStatusText);
    // Only port 13's green picture is switched here. Its orange picture and the port 14 pair keep
    // whatever state they had.
    m_management[0].green->setVisible(pictures.ManagementGreen);
    for (int n = 1; n <= 16; ++n) {
        const PicturePort where = PicturePortOf(n);
        const LinkState shown = pictures.Pairs[size_t(n - 1)];
        // Each position from 1 to 16 maps to a pair created in createPictures, so neither lookup
        // returns null. Green and orange are never both visible, and Hidden hides both.
        LinkPicture(where.Port, where.Medium, true)->setVisible(shown == LinkState::Green);
        LinkPicture(where.Port, where.Medium, false)->setVisible(shown == LinkState::Orange);
    }
}

void TQRX5112PanelForm::HidePortPictures() {
    const auto hide = [](auto& pairs) {
        for (PicturePair& p : pairs) {
            p.green->hide();
            p.orange->hide();
        }
    };
    hide(m_copper);
    hide(m_comboT);
    hide(m_comboF);
    hide(m_management);
}

QString TQRX5112PanelForm::PortAt(const QPoint& pos) const {
    // Copper openings are tested before fibre openings. A hit gives text such as "10.2" for port
    // 10 on the fibre side.
    for (int medium = 1; medium <= 2; ++medium)
        for (int port = 1; port <= 12; ++port)
            if (PanelArtwork::PortOpening(port, medium).contains(pos))
                return QStringLiteral("%1.%2").arg(port).arg(medium);
    return QString();
}

void TQRX5112PanelForm::MarkPort(const QString& portText) {
    m_marked = portText;
    const QStringList parts = portText.split(QLatin1Char('.'));
    // Any text other than two dot-separated parts, a part that toInt reads as 0, or an unknown
    // port gives an empty rectangle.
    const QRect r =
        parts.size() == 2 ? PanelArtwork::PortOpening(parts[0].toInt(), parts[1].toInt()) : QRect();
    if (r.isEmpty()) {
        m_marked.clear();
        m_mark->hide();
        return;
    }
    // The outline grows 3 pixels on each side, so its 2-pixel border sits around the opening
    // rather than over it.
    m_mark->setGeometry(r.adjusted(-3, -3, 3, 3));
    m_mark->raise();
    m_mark->show();
}

void TQRX5112PanelForm::contextMenuEvent(QContextMenuEvent* event) {
    const QString port = PortAt(event->pos());
    if (port.isEmpty()) {
        // The event is ignored away from a port, so Qt passes it on to the parent widget.
        event->ignore();
        return;
    }
    emit PortContextMenuRequested(port, event->globalPos());
    event->accept();
}
