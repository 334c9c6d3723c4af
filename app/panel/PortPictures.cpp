/*
 * Turns the hex LED text into one picture state per pair position and maps each position to its
 * port and medium. Both follow the order 1-8, 9T, 9F, ..., 12F.
 */
#include "app/panel/PortPictures.h"

PortPictures PortPicturesFromLedText(const QString& ledStatusText) {
    PortPictures pictures;
    pictures.ManagementGreen = ledStatusText.mid(6, 2) == QLatin1String("02");
    for (int n = 1; n <= 16; ++n) {
        // Pair n reads hex characters 4n+6 to 4n+9, which are LED bytes 2n+3 and 2n+4: n = 1 gives
        // bytes 5 and 6.
        const QString bytes = ledStatusText.mid(4 * n + 6, 4);
        LinkState picture = LinkState::Orange;
        if (bytes == QLatin1String("0101"))
            picture = LinkState::Hidden;
        else if (bytes == QLatin1String("8203"))
            picture = LinkState::Green;
        pictures.Pairs[size_t(n - 1)] = picture;
    }
    return pictures;
}

PicturePort PicturePortOf(int n) {
    if (n <= 8)
        return {n, '\0'};
    // n = 10 gives port 9 + 1/2 = 9, and being even gives 'F'. n = 11 gives port 10 'T'.
    return {9 + (n - 9) / 2, (n % 2) != 0 ? 'T' : 'F'};
}
