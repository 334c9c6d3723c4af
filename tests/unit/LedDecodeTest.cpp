/*
 * Tests the front-panel LEDs. A colour map turns a status byte into a colour and a blink flag.
 * NxLedBoard holds one item per LED, each added with a byte position and a map. SetLedMode decides
 * how many leading bytes are single-LED bytes. A reply is handled as BeginReply, then Decode for
 * every item, then PaintTick. Later ticks animate blinking and report each repaint through
 * OnPaint. Link pictures are chosen separately from hex text by PortPicturesFromLedText.
 */
#include "app/panel/LedBoard.h"
#include "app/panel/LedColorMapList.h"
#include "app/panel/ModelPortCount.h"
#include "app/panel/PortPictures.h"
#include "snmp/Messages.h"
#include "tests/support/ParamName.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <vector>

using namespace LedColour;

namespace {

// ---- colour maps ----------------------------------------------------------

struct MapCase {
    // Used only in failure messages and the generated test name.
    const char* name;
    const NxSNMPLedColorMapList& (*map)();
    uint8_t byte;
    int32_t colour;
    bool blinks;
};

class LedColourMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(LedColourMapTest, ByteGivesColourAndBlink) {
    const MapCase& c = GetParam();
    // Colour and blink come from the same byte. In these maps the high bit adds blinking without
    // changing the colour (0x02 and 0x82 are both green), and a byte with no row gives Black.
    EXPECT_EQ(c.map().Lookup(c.byte), c.colour) << c.name << " byte " << int(c.byte);
    EXPECT_EQ(c.map().Blinks(c.byte), c.blinks) << c.name << " byte " << int(c.byte);
}

INSTANTIATE_TEST_SUITE_P(
    PanelMaps, LedColourMapTest,
    ::testing::Values(
        MapCase{"power", PowerLedMap, 0x02, Green, false}, MapCase{"power", PowerLedMap, 0x82, Green, true},
        MapCase{"power", PowerLedMap, 0x01, Black, false}, // no row: black
        MapCase{"power", PowerLedMap, 0x0A, Green, false}, // masked to 2
        MapCase{"system", SystemLedMap, 0x00, DarkGrey, false},
        MapCase{"system", SystemLedMap, 0x03, Green, false},
        MapCase{"system", SystemLedMap, 0x04, Blue, false}, MapCase{"system", SystemLedMap, 0x85, Red, true},
        MapCase{"system", SystemLedMap, 0x06, Black, false}, MapCase{"fan", FanLedMap, 0x02, Red, false},
        MapCase{"fan", FanLedMap, 0x03, Black, false}, MapCase{"fan", FanLedMap, 0x01, DarkGrey, false},
        MapCase{"port", PortLedMap, 0x01, Orange, false}, MapCase{"port", PortLedMap, 0x03, Green, false},
        MapCase{"port", PortLedMap, 0x05, Red, false}, MapCase{"port", PortLedMap, 0x07, Black, false},
        MapCase{"combo", ComboLedMap, 0x02, Orange, false}, MapCase{"combo", ComboLedMap, 0x84, Green, true}),
    [](const auto& info) {
        // gtest needs distinct parameter names; each map name and byte pair appears once, with the
        // byte as two hex digits.
        return ParamName({info.param.name, QByteArray(1, char(info.param.byte)).toHex().toStdString()});
    });

TEST(LedColourMap, FirstMatchingRowWinsAndTheTableStopsAtItsEndRow) {
    // The {0, -1} row ends the table, so only two rows are kept and {2, Blue} is never read. Of
    // the two rows for 1, the first (Red) wins.
    constexpr LedColorEntry rows[] = {{1, Red}, {1, Green}, {0, -1}, {2, Blue}};
    const NxSNMPLedColorMapList map(rows, 0xFF, 0x40, DarkGrey, -1);
    EXPECT_EQ(map.Rows().size(), 2u);
    EXPECT_EQ(map.Lookup(1), Red);
    EXPECT_EQ(map.Lookup(2), Black); // the row after the end row is not read
    // The blink bit is the one passed as 0x40; 0x80 does not blink in this map.
    EXPECT_TRUE(map.Blinks(0x41));
    EXPECT_FALSE(map.Blinks(0x81));
}

TEST(ModelPortCount, ExactNamesOnly) {
    // Matching is exact: case differs or a trailing space gives 0, as an unknown name does.
    EXPECT_EQ(ModelPortCount("QRX-5112"), 12);
    EXPECT_EQ(ModelPortCount("QRX-5112G"), 12);
    EXPECT_EQ(ModelPortCount("QRX-6040"), 28);
    EXPECT_EQ(ModelPortCount("qrx-5112"), 0);
    EXPECT_EQ(ModelPortCount("QRX-5112 "), 0);
    EXPECT_EQ(ModelPortCount(""), 0);
}

// ---- decoding and blinking ------------------------------------------------

// The LEDs as the front panel registers them (mode 2, five single bytes),
// a few of each kind, and a log of every repaint.
class LedBoardTest : public ::testing::Test {
protected:
    // Each value is the item's index in board.Items(), following the order of the Add calls in
    // SetUp.
    enum Led { Power, AcPower, Console, Fan, Port1, Port2, Port8, Port9T, Port9F, Port12F };

    void SetUp() override {
        // Power and AC power both read byte 0 through different maps. Console, fan and the ports
        // follow; ports after the five single bytes take two bytes each, state then colour.
        board.Add(0, 0, PowerLedMap());
        board.Add(0, 0, SystemLedMap());
        board.Add(0, 1, SystemLedMap());
        board.Add(0, 4, FanLedMap());
        board.Add(0, 5, PortLedMap());
        board.Add(0, 7, PortLedMap());
        board.Add(0, 19, PortLedMap());
        board.Add(0, 21, ComboLedMap());
        board.Add(0, 23, ComboLedMap());
        board.Add(0, 35, ComboLedMap());
        // Mode 2 with 5 single bytes: bytes 0 to 4 are one LED each, and later LEDs read a state
        // byte and the colour byte after it.
        board.SetLedMode(2, 5);
        board.OnPaint = [this](int item, int32_t colour) { paints.push_back({item, colour}); };
    }

    // 37 bytes: power on, console on, no DC, management link, fan working;
    // every port without link.
    static QByteArray idleBytes() {
        // 37 bytes: 5 single bytes plus 16 two-byte LEDs, the last one (Port12F at 35) ending at
        // byte 36.
        QByteArray b(37, char(0x01));
        b[0] = 0x02;
        b[1] = 0x02;
        b[2] = 0x00;
        b[3] = 0x02;
        b[4] = 0x01;
        return b;
    }

    // What the binding does with a reply.
    void reply(const QByteArray& bytes) {
        // BeginReply comes first, and the closing PaintTick draws the first frame, so Shown
        // already reflects the reply.
        board.BeginReply();
        for (LedItem& item : board.Items())
            board.Decode(item, bytes);
        board.PaintTick();
    }

    std::vector<int32_t> shownOver(Led led, int ticks) {
        // This returns ticks + 1 values: the colour shown now, then the one after each further
        // tick.
        std::vector<int32_t> shown{board.Items()[led].Shown};
        for (int i = 0; i < ticks; ++i) {
            board.PaintTick();
            shown.push_back(board.Items()[led].Shown);
        }
        return shown;
    }

    NxLedBoard board;
    std::vector<std::pair<int, int32_t>> paints;
};

TEST_F(LedBoardTest, BlinkingPortAlternatesForSevenTicksAfterEachReplyThenStaysLit) {
    QByteArray bytes = idleBytes();
    bytes[5] = char(0x82);
    bytes[6] = 0x03;
    reply(bytes);
    EXPECT_TRUE(board.Items()[Port1].Blinking);
    const std::vector<int32_t> first{Green, Black, Green, Black, Green, Black, Green, Green, Green, Green};
    // Seven alternating frames after the reply's own frame, then the LED stays lit.
    EXPECT_EQ(shownOver(Port1, 9), first);

    // The next reply starts the rhythm again, from the lit state.
    reply(bytes);
    // The second reply starts from the lit state, so its first frame is dark.
    const std::vector<int32_t> second{Black, Green, Black, Green, Black, Green, Black, Green, Green};
    EXPECT_EQ(shownOver(Port1, 8), second);
}

TEST_F(LedBoardTest, SteadyLinkAndNoLinkAndShortColourByte) {
    QByteArray bytes = idleBytes();
    bytes[5] = 0x02; // link at 1 Gbit/s, no traffic
    bytes[6] = 0x03;
    bytes[7] = 0x01; // no link: dark although the colour byte says orange
    bytes[8] = 0x03;
    bytes[35] = 0x02; // last LED, 12F: link at 100 Mbit/s
    bytes[36] = 0x01;
    reply(bytes);
    EXPECT_EQ(shownOver(Port1, 10), std::vector<int32_t>(11, Green));
    EXPECT_FALSE(board.Items()[Port1].Blinking);
    EXPECT_EQ(board.Items()[Port2].Shown, Black);
    EXPECT_FALSE(board.Items()[Port2].Blinking);
    ASSERT_EQ(board.Items()[Port12F].Shown, Orange);

    // Its colour byte cut off: the missing colour, not a stale or guessed one.
    bytes.truncate(36);
    reply(bytes);
    // Only Port12F loses its colour; Port1's bytes are still present and it stays green.
    EXPECT_EQ(board.Items()[Port12F].Shown, Black);
    EXPECT_EQ(board.Items()[Port1].Shown, Green);
}

TEST_F(LedBoardTest, SystemBytesAreOneLedEach) {
    QByteArray bytes = idleBytes();
    bytes[0] = char(0x82);
    bytes[4] = 0x02;
    reply(bytes);
    // Byte 4 is 0x02, which the fan map shows as red, while 0x82 at byte 0 makes both LEDs on that
    // byte blink green.
    EXPECT_EQ(board.Items()[Fan].Shown, Red);
    EXPECT_TRUE(board.Items()[Power].Blinking);
    EXPECT_TRUE(board.Items()[AcPower].Blinking);
    EXPECT_EQ(board.Items()[Power].Colour, Green);
    EXPECT_EQ(board.Items()[AcPower].Colour, Green);
    EXPECT_EQ(board.Items()[Console].Shown, Green);

    bytes[4] = 0x03;
    reply(bytes);
    EXPECT_EQ(board.Items()[Fan].Shown, Black); // the fan map has no row for 3
}

TEST_F(LedBoardTest, FiveByteReplyLeavesEveryPortDark) {
    QByteArray bytes = idleBytes();
    bytes[5] = 0x02;
    bytes[6] = 0x03;
    reply(bytes); // port 1 green first
    ASSERT_EQ(board.Items()[Port1].Shown, Green);
    // Only the five single bytes arrive: every port goes dark and stops blinking, while console,
    // decoded from byte 1, stays lit.
    reply(bytes.left(5));
    for (Led led : {Port1, Port2, Port8, Port9T, Port9F, Port12F}) {
        EXPECT_EQ(board.Items()[led].Shown, Black) << led;
        EXPECT_FALSE(board.Items()[led].Blinking) << led;
    }
    EXPECT_EQ(board.Items()[Console].Shown, Green);
}

TEST_F(LedBoardTest, MissingColourMinusOneRaisesOutOfRange) {
    // Placed at byte 40, past the 37-byte reply, with a map whose last argument is -1. Decoding
    // throws instead of falling back to a colour as Port12F did.
    constexpr LedColorEntry rows[] = {{2, Green}, {0, -1}};
    const NxSNMPLedColorMapList strict(rows, 7, 0x80, Black, -1);
    LedItem& item = board.Add(0, 40, strict);
    try {
        board.Decode(item, idleBytes());
        FAIL() << "no exception";
    } catch (const NxException& e) {
        EXPECT_EQ(e.code(), -519);
        EXPECT_EQ(e.text(), LibraryMessage(LibPartialIndexRange));
    }
}

TEST_F(LedBoardTest, ModeOneReadsOneByteForEveryLed) {
    // In mode 1 each LED reads only its own byte, so byte 5 alone gives Port1 both colour and
    // blink.
    board.SetLedMode(1, 5);
    QByteArray bytes = idleBytes();
    bytes[5] = char(0x83);
    reply(bytes);
    EXPECT_EQ(board.Items()[Port1].Colour, Green);
    EXPECT_TRUE(board.Items()[Port1].Blinking);
    EXPECT_EQ(board.Items()[Port2].Colour, Orange); // byte 7 alone: 0x01
}

TEST_F(LedBoardTest, LedModeOfZeroOrLessFallsBackToOneAndFour) {
    // A mode or single-byte count of zero or less falls back to 1 and 4, and valid values set
    // afterwards take effect.
    board.SetLedMode(0, -2);
    EXPECT_EQ(board.Mode(), 1);
    EXPECT_EQ(board.SingleByteCount(), 4);
    board.SetLedMode(2, 5);
    EXPECT_EQ(board.Mode(), 2);
    EXPECT_EQ(board.SingleByteCount(), 5);
}

TEST_F(LedBoardTest, IdleTicksAndResetPaintOnlyWhatChanges) {
    QByteArray bytes = idleBytes();
    bytes[5] = char(0x82);
    bytes[6] = 0x03;
    reply(bytes);
    // Seven ticks finish the blink, after which a thousand idle ticks must produce no repaint.
    for (int i = 0; i < 7; ++i)
        board.PaintTick();
    EXPECT_FALSE(board.Animating());
    paints.clear();
    for (int i = 0; i < 1000; ++i)
        board.PaintTick();
    EXPECT_TRUE(paints.empty()) << paints.size() << " repaints while nothing changed";

    // Reset returns each item to its map's default colour but repaints only items whose shown
    // colour actually changes.
    board.Reset();
    for (const LedItem& item : board.Items()) {
        EXPECT_FALSE(item.Blinking);
        EXPECT_EQ(item.Shown, item.Map->DefaultColour());
    }
    // Power, AC power, console and port 1 were lit; the others were dark.
    std::vector<int> repainted;
    for (const auto& p : paints)
        repainted.push_back(p.first);
    // Repaints arrive in item order.
    EXPECT_EQ(repainted, (std::vector<int>{Power, AcPower, Console, Fan, Port1}));
}

// ---- link pictures --------------------------------------------------------

TEST(PortPictures, StateAndColourBytesChooseThePicture) {
    // bytes 0-4, then port 1 "8203", port 2 "0203", port 3 "0101", port 4
    // "8201", the rest without link.
    QString text = "0201000201"
                   "8203"
                   "0203"
                   "0101"
                   "8201";
    // The text is hex, two characters per byte, and is padded to 74 characters, the 37 bytes the
    // board uses.
    while (text.size() < 74)
        text += "0101";
    // Only state 82 with colour 03 selects Green; state 01 hides the picture, and other linked
    // pairs show Orange.
    const PortPictures p = PortPicturesFromLedText(text);
    EXPECT_TRUE(p.ManagementGreen);
    EXPECT_EQ(p.Pairs[0], LinkState::Green);
    EXPECT_EQ(p.Pairs[1], LinkState::Orange); // only "8203" selects green
    EXPECT_EQ(p.Pairs[2], LinkState::Hidden);
    EXPECT_EQ(p.Pairs[3], LinkState::Orange);
    for (size_t n = 4; n < 16; ++n)
        EXPECT_EQ(p.Pairs[n], LinkState::Hidden) << n + 1;
}

TEST(PortPictures, ShortOrForeignTextShowsOrangeEverywhere) {
    for (const QString& text : {QString("portspeed"), QString("0201000101"), QString()}) {
        // A text that is too short or not hex gives Orange for every pair and no green management
        // light.
        const PortPictures p = PortPicturesFromLedText(text);
        EXPECT_FALSE(p.ManagementGreen) << text.toStdString();
        for (LinkState picture : p.Pairs)
            EXPECT_EQ(picture, LinkState::Orange) << text.toStdString();
    }
}

TEST(PortPictures, PairPositionsNameCopperThenFibreSides) {
    struct Case {
        int n, port;
        char medium;
    };
    for (const Case c : {Case{1, 1, '\0'}, Case{8, 8, '\0'}, Case{9, 9, 'T'}, Case{10, 9, 'F'},
                         Case{11, 10, 'T'}, Case{15, 12, 'T'}, Case{16, 12, 'F'}}) {
        // Positions 1 to 8 are plain ports with no medium letter; from 9 on, each combo port takes
        // two positions, T before F: 9→9T, 10→9F, and so on up to 16→12F.
        const PicturePort p = PicturePortOf(c.n);
        EXPECT_EQ(p.Port, c.port) << c.n;
        EXPECT_EQ(p.Medium, c.medium) << c.n;
    }
}

} // namespace
