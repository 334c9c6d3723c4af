#pragma once
#include <cstdint>
#include <span>
#include <vector>

// One static row of an LED colour table: a byte value and the colour an LED
// takes for it, as 0x00BBGGRR. A table ends with a row whose colour is -1.
struct LedColorEntry {
    int32_t Value = 0;
    int32_t Colour = -1;
};

// LED colours as the switch's byte values select them. A byte is masked
// before lookup; the first row with that value wins and a byte no row knows
// gives black. `MissingColour` is what an LED shows when its bytes are absent
// from the reply (-1: the decoder raises an error instead).
class NxSNMPLedColorMapList {
public:
    // Copies the rows up to the terminating row (colour -1).
    NxSNMPLedColorMapList(const LedColorEntry* table, uint8_t mask, uint8_t blinkMask, int32_t defaultColour,
                          int32_t missingColour);

    int32_t Lookup(uint8_t byte) const;
    bool Blinks(uint8_t byte) const { return (byte & m_blinkMask) != 0; }

    uint8_t Mask() const { return m_mask; }
    uint8_t BlinkMask() const { return m_blinkMask; }
    int32_t DefaultColour() const { return m_defaultColour; }
    int32_t MissingColour() const { return m_missingColour; }
    std::span<const LedColorEntry> Rows() const { return m_rows; }

private:
    std::vector<LedColorEntry> m_rows;
    uint8_t m_mask;
    uint8_t m_blinkMask;
    int32_t m_defaultColour;
    int32_t m_missingColour;
};

// Colours of the switch's LEDs (0x00BBGGRR).
namespace LedColour {
inline constexpr int32_t Black = 0x000000;
inline constexpr int32_t Green = 0x00FF00;
inline constexpr int32_t Red = 0x0000FF;
inline constexpr int32_t Blue = 0xFF0000;
inline constexpr int32_t Orange = 0x4080FF;
inline constexpr int32_t DarkGrey = 0x4E4E4E;
} // namespace LedColour

// The five maps of the front panel, built on first use and kept for the
// whole run.
const NxSNMPLedColorMapList& PowerLedMap();  // the "Power" LED
const NxSNMPLedColorMapList& SystemLedMap(); // console, management, AC and DC power
const NxSNMPLedColorMapList& FanLedMap();
const NxSNMPLedColorMapList& PortLedMap();  // ports 1 to 8
const NxSNMPLedColorMapList& ComboLedMap(); // ports 9 to 12, both sides
