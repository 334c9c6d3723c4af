#pragma once
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <vector>

class NxSNMPLedColorMapList;

// One LED shape of the front panel and what it shows.
struct LedItem {
    int32_t VariableIndex = 0; // which variable of the list carries its bytes
    int32_t Offset = 0;        // its byte in that variable
    const NxSNMPLedColorMapList* Map = nullptr;
    bool Blinking = false;
    int32_t Colour = 0; // the colour the last reply gave it (0x00BBGGRR)
    int32_t Shown = 0;  // the colour its shape shows now
};

// The LEDs of one panel binding: decoding the switch's LED bytes into colours
// and the blink rhythm. Knows no widget: whoever shows the LEDs is told
// through OnPaint, and only when an LED's shown colour changes, so an idle
// tick paints nothing.
//
//   board.Add(0, 5, PortLedMap());
//   board.BeginReply();
//   for (LedItem& item : board.Items()) board.Decode(item, bytes);
//   board.PaintTick();           // also every 60 ms
class NxLedBoard {
public:
    // After each reply a blinking LED alternates while BlinkTicks <= BlinkLimit,
    // i.e. for seven ticks, then stays lit until the next reply.
    static constexpr int32_t BlinkLimit = 6;

    // Called with the item's position and its new shown colour.
    std::function<void(int item, int32_t colour)> OnPaint;

    // A new LED, not blinking, in its map's default colour.
    LedItem& Add(int32_t variableIndex, int32_t offset, const NxSNMPLedColorMapList& map);
    std::vector<LedItem>& Items() { return m_items; }
    const std::vector<LedItem>& Items() const { return m_items; }

    // Mode 1: every LED has one byte. Mode 2: the first `singleByteCount`
    // bytes are one LED each, then each LED has a state byte and a colour
    // byte. Values of 0 or less give mode 1 and four single bytes.
    void SetLedMode(int32_t mode, int32_t singleByteCount);
    int32_t Mode() const { return m_mode; }
    int32_t SingleByteCount() const { return m_singleByteCount; }
    int32_t BlinkTicks() const { return m_blinkTicks; }

    // A reply has arrived: the blink rhythm starts again.
    void BeginReply() { m_blinkTicks = 0; }
    // The colour and blinking of `item` from its variable's bytes. Bytes
    // missing from the reply give the map's missing colour; a map whose
    // missing colour is -1 throws NxException -519 instead.
    void Decode(LedItem& item, const QByteArray& bytes) const;
    // One step of the blink rhythm: every LED shows its colour, a blinking
    // one alternating with its map's default colour while the rhythm runs.
    void PaintTick();
    // Every LED stops blinking and shows its map's default colour.
    void Reset();

    // True while some LED alternates: ticks would change what is shown.
    bool Animating() const;

private:
    void show(size_t i, int32_t colour);

    std::vector<LedItem> m_items;
    int32_t m_mode = 1;
    int32_t m_singleByteCount = 4;
    int32_t m_blinkTicks = 0;
};
