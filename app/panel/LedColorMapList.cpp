/*
 * Holds the colour tables of the panel's LEDs and builds one map object per LED group. Each table
 * is copied into its map up to the row whose colour is -1. Lookup masks a byte and then scans the
 * rows, so the first matching row decides the colour. The accessor functions build their maps on
 * first call and return the same object on every later call.
 */
#include "app/panel/LedColorMapList.h"

namespace {

using namespace LedColour;

// Rows an earlier row with the same value would hide are left out.
constexpr LedColorEntry kPowerRows[] = {{2, Green}, {0, -1}};
// Values 0 and 1 share a colour, as do 2 and 3, so the masked value alone decides the colour.
constexpr LedColorEntry kSystemRows[] = {{0, DarkGrey}, {1, DarkGrey}, {2, Green}, {3, Green},
                                         {4, Blue},     {5, Red},      {0, -1}};
constexpr LedColorEntry kFanRows[] = {{0, Black}, {1, DarkGrey}, {2, Red}, {0, -1}};
constexpr LedColorEntry kPortRows[] = {{0, Black}, {1, Orange}, {2, Orange}, {3, Green},
                                       {4, Green}, {5, Red},    {0, -1}};

// Every map of the panel: the low three bits select the colour, the top bit
// makes the LED blink, "off" and "absent" are black.
constexpr uint8_t kMask = 7;
// With these masks, byte 0x83 looks up value 3, which is green in the port table, and it also
// blinks because bit 0x80 is set.
constexpr uint8_t kBlinkMask = 0x80;

// Both default and missing colour are black, not -1, so a byte absent from a reply shows as black
// instead of raising an error.
NxSNMPLedColorMapList PanelMap(const LedColorEntry* rows) {
    return NxSNMPLedColorMapList(rows, kMask, kBlinkMask, Black, Black);
}

} // namespace

NxSNMPLedColorMapList::NxSNMPLedColorMapList(const LedColorEntry* table, uint8_t mask, uint8_t blinkMask,
                                             int32_t defaultColour, int32_t missingColour)
    : m_mask(mask), m_blinkMask(blinkMask), m_defaultColour(defaultColour), m_missingColour(missingColour) {
    // A null table gives an empty map. The terminating row itself is never stored.
    for (const LedColorEntry* row = table; row && row->Colour != -1; ++row)
        m_rows.push_back(*row);
}

int32_t NxSNMPLedColorMapList::Lookup(uint8_t byte) const {
    // Only the masked bits take part in the lookup: 0x85 & 7 gives 5.
    const int32_t value = byte & m_mask;
    for (const LedColorEntry& row : m_rows)
        if (row.Value == value)
            return row.Colour;
    // A masked value that no row holds falls back to black, whatever the map's default colour is.
    return LedColour::Black;
}

const NxSNMPLedColorMapList& PowerLedMap() {
    // A function-local static is built once, on the first call, and lives until the program exits.
    static const NxSNMPLedColorMapList map = PanelMap(kPowerRows);
    return map;
}

const NxSNMPLedColorMapList& SystemLedMap() {
    static const NxSNMPLedColorMapList map = PanelMap(kSystemRows);
    return map;
}

const NxSNMPLedColorMapList& FanLedMap() {
    static const NxSNMPLedColorMapList map = PanelMap(kFanRows);
    return map;
}

const NxSNMPLedColorMapList& PortLedMap() {
    static const NxSNMPLedColorMapList map = PanelMap(kPortRows);
    return map;
}

const NxSNMPLedColorMapList& ComboLedMap() {
    // This is a separate object with the same rows as the port map, so LEDs bound to it hold a
    // different Map pointer.
    static const NxSNMPLedColorMapList map = PanelMap(kPortRows);
    return map;
}
