#pragma once
#include <QString>
#include <array>

// Which link picture each port shows, from the LED status text (the hex text
// of the LED bytes). Ports 1-8, then the combo ports 9-12 copper and fibre
// side in turn (9T, 9F, 10T, 10F, ...).
enum class LinkState { Hidden, Green, Orange };

struct PortPictures {
    // The management port's picture: green while byte 3 is 0x02.
    bool ManagementGreen = false;
    std::array<LinkState, 16> Pairs{};
};

// State and colour bytes "0101" (no link) hide both pictures, "8203" (link
// at 1 Gbit/s with traffic) shows the green one; anything else, a short text
// included, shows the orange one.
PortPictures PortPicturesFromLedText(const QString& ledStatusText);

// The picture pair of pair position n (1 to 16): the port's number and its
// medium, 'T' for the copper or 'F' for the fibre side of a combo port, '\0'
// for ports 1 to 8.
struct PicturePort {
    int Port;
    char Medium;
};
PicturePort PicturePortOf(int n);
