/*
 * Drives a panel of LEDs, each read from one position of a status byte array through a colour map.
 * Add registers LEDs, Decode sets an LED's colour and blinking from new bytes, and PaintTick,
 * called repeatedly, makes blinking LEDs alternate until m_blinkTicks passes BlinkLimit. All
 * painting goes through show, which calls OnPaint only when the colour shown changes.
 */
#include "app/panel/LedBoard.h"

#include "app/panel/LedColorMapList.h"
#include "snmp/Messages.h"

// Stores the address of map, so the map must outlive the board. Colour and Shown both start at the
// map default, so showing that default calls no OnPaint.
LedItem& NxLedBoard::Add(int32_t variableIndex, int32_t offset, const NxSNMPLedColorMapList& map) {
    LedItem item;
    item.VariableIndex = variableIndex;
    item.Offset = offset;
    item.Map = &map;
    item.Colour = map.DefaultColour();
    item.Shown = map.DefaultColour();
    m_items.push_back(item);
    return m_items.back();
}

// Zero or negative arguments fall back to mode 1 and a four-byte single-byte prefix.
void NxLedBoard::SetLedMode(int32_t mode, int32_t singleByteCount) {
    m_mode = mode <= 0 ? 1 : mode;
    m_singleByteCount = singleByteCount <= 0 ? 4 : singleByteCount;
}

// Example with mode 2, m_singleByteCount 4, offset 6 and seven bytes: bytes[6] is the state and
// sets blinking, and bytes[7] is absent, so the colour is the missing colour. An offset outside
// the bytes throws when the missing colour is -1.
void NxLedBoard::Decode(LedItem& item, const QByteArray& bytes) const {
    const NxSNMPLedColorMapList& map = *item.Map;
    const qsizetype length = bytes.size();
    const qsizetype o = item.Offset;
    if (o < 0 || o >= length) {
        if (map.MissingColour() == -1)
            ThrowLibraryError(LibPartialIndexRange);
        item.Blinking = false;
        item.Colour = map.MissingColour();
        return;
    }
    const auto byteAt = [&bytes](qsizetype i) { return static_cast<uint8_t>(bytes[i]); };
    if (m_mode == 1 || o < m_singleByteCount) {
        const uint8_t b = byteAt(o);
        item.Colour = map.Lookup(b);
        item.Blinking = map.Blinks(b);
        return;
    }
    // A state byte, then the colour byte. State 1 means no link: the LED is
    // dark whatever the colour byte says.
    const uint8_t state = byteAt(o);
    if (state == 1) {
        item.Blinking = false;
        item.Colour = map.MissingColour();
        return;
    }
    item.Blinking = map.Blinks(state);
    item.Colour = o + 1 < length ? map.Lookup(byteAt(o + 1)) : map.MissingColour();
}

void NxLedBoard::PaintTick() {
    bool anyBlinking = false;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const LedItem& item = m_items[i];
        if (!item.Blinking) {
            show(i, item.Colour);
            continue;
        }
        anyBlinking = true;
        // The LED lights only when it currently shows the default, so successive ticks alternate;
        // past BlinkLimit it stays lit.
        const bool lit = item.Shown == item.Map->DefaultColour() || m_blinkTicks > BlinkLimit;
        show(i, lit ? item.Colour : item.Map->DefaultColour());
    }
    // Past the limit the count no longer matters; holding it there keeps a
    // panel left open for years from wrapping round into blinking again.
    if (anyBlinking && m_blinkTicks <= BlinkLimit)
        ++m_blinkTicks;
}

void NxLedBoard::Reset() {
    for (size_t i = 0; i < m_items.size(); ++i) {
        LedItem& item = m_items[i];
        item.Blinking = false;
        item.Colour = item.Map->DefaultColour();
        show(i, item.Colour);
    }
}

bool NxLedBoard::Animating() const {
    if (m_blinkTicks > BlinkLimit)
        return false;
    for (const LedItem& item : m_items)
        if (item.Blinking)
            return true;
    return false;
}

void NxLedBoard::show(size_t i, int32_t colour) {
    LedItem& item = m_items[i];
    if (item.Shown == colour)
        return;
    item.Shown = colour;
    if (OnPaint)
        OnPaint(static_cast<int>(i), colour);
}
