#pragma once
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QSize>

// The pictures of the QRX-5112 front panel, drawn here rather than loaded:
// the chassis with its labels, jacks and cages, and the lit link pictures
// laid over a port's opening. Each is drawn once per panel and then only
// copied to the screen.
namespace PanelArtwork {

inline constexpr QSize PanelSize{798, 93};

enum class Opening { Copper, Fibre, Management };

// The whole front panel with every port dark.
QPixmap Background(qreal devicePixelRatio);

// A port's opening lit by its link: `size` is the picture's size (24x12 for
// copper, 32x12 for fibre, 25x12 for the management port).
QPixmap LinkPicture(Opening opening, QSize size, QColor light, qreal devicePixelRatio);

// The two link colours of the pictures.
QColor LinkGreen();
QColor LinkOrange();

// Openings as the background draws them, for hit tests of the port popup:
// port 1-12 copper (medium 1) and 9-12 fibre (medium 2). An empty rect for a
// port and medium the switch does not have.
QRect PortOpening(int port, int medium);

} // namespace PanelArtwork
