// The front panel against real agents: a scripted one for exact LED byte
// patterns, the simulator for a switch that stops answering. Timers are
// stopped and the blink ticks driven by hand, so what each tick shows can
// be checked step by step.
#include "app/panel/LedColorMapList.h"
#include "app/panel/LedShape.h"
#include "app/panel/QRX5112PanelForm.h"
#include "app/panel/Request2Leds.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/SimProcess.h"
#include "tests/support/Wait.h"
#include "views/Dialogs.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace LedColour;

namespace {

constexpr int kGetNext = 0xA1;

Oid O(const char* text) {
    return *OidFromText(QString::fromLatin1(text));
}

const Oid kLedColumn = O("1.3.6.1.4.1.32473.12.11.1.9.4.1.5");
const Oid kNextColumn = O("1.3.6.1.4.1.32473.12.11.1.9.4.1.7.1");

// 37 bytes: power, console and management on, DC power off, fan working,
// every port without link.
QByteArray IdleBytes() {
    QByteArray b(37, char(0x01));
    b[0] = 0x02;
    b[1] = 0x02;
    b[2] = 0x00;
    b[3] = 0x02;
    b[4] = 0x01;
    return b;
}

QByteArray With(QByteArray b, std::initializer_list<std::pair<int, uint8_t>> bytes) {
    for (const auto& [at, value] : bytes)
        b[at] = char(value);
    return b;
}

// A unit table of one row whose LED column holds `bytes`.
FakeScript LedAgent(const QByteArray* bytes) {
    return [bytes](const FakeRequest& r) {
        FakeAnswer a;
        const Oid& asked = r.varbinds.at(0).oid;
        const bool first = r.command == kGetNext && asked == kLedColumn;
        if (first) {
            Oid row = kLedColumn;
            row.push_back(1);
            a.varbinds = {{row, SnmpValue::MakeOctets(*bytes)}};
        } else
            a.varbinds = {{kNextColumn, SnmpValue::MakeInteger(1)}};
        return a;
    };
}

class FrontPanelTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        host = std::make_unique<QWidget>();
        status = new QLabel(host.get());
    }
    void TearDown() override {
        panel.reset();
        host.reset();
        ProgramFixture::TearDown();
    }

    // Sets the panel up against 127.0.0.1:port and waits for the first LED
    // reply, with every timer stopped.
    void openPanel(uint16_t port) {
        SessionDefaults().device = NxSNMPDevice{"127.0.0.1", port};
        SessionDefaults().security.version = 1;
        SessionDefaults().timeout = 30;
        panel = std::make_unique<TQRX5112PanelForm>(host.get());
        ASSERT_TRUE(panel->SetUp(status)) << status->text().toStdString();
        leds = panel->LedBinding();
        leds->BlinkTimer.stop();
        leds->PollTimer.stop();
        panel->PortImageTimer->stop();
        panel->CutLedPanels();
        ASSERT_TRUE(WaitUntil([&] { return leds->RowCount == 1 && !leds->Busy; }));
    }

    NxLedShape* shape(const char* panelName) const {
        auto* frame = panel->findChild<QFrame*>(QString::fromLatin1(panelName));
        return frame ? frame->findChild<NxLedShape*>() : nullptr;
    }

    // What the LED shows now and after each of `ticks` blink ticks.
    std::vector<int32_t> shownOver(const char* panelName, int ticks) {
        NxLedShape* led = shape(panelName);
        std::vector<int32_t> shown{led->Colour()};
        for (int i = 0; i < ticks; ++i) {
            leds->Board().PaintTick();
            shown.push_back(led->Colour());
        }
        return shown;
    }

    // One port-picture step, waited out: the read is asynchronous.
    void readPictures() {
        panel->PortImageTimerTick();
        ASSERT_TRUE(WaitUntil([&] { return !panel->PortspeedBinding()->Busy; }));
    }

    // Which link picture port n shows: 'G', 'O', '-' (none) or '?' (both).
    char picture(int port, char medium = '\0') const {
        const bool g = panel->LinkPicture(port, medium, true)->isVisibleTo(panel.get());
        const bool o = panel->LinkPicture(port, medium, false)->isVisibleTo(panel.get());
        return g && o ? '?' : g ? 'G' : o ? 'O' : '-';
    }

    // Every port's picture, 1-8, 9T, 9F, ... 12F, then the management port.
    std::string allPictures() const {
        std::string all;
        for (int n = 1; n <= 8; ++n)
            all += picture(n);
        for (int k = 9; k <= 12; ++k)
            all += {picture(k, 'T'), picture(k, 'F')};
        return all + picture(13);
    }

    std::unique_ptr<QWidget> host;
    QLabel* status = nullptr;
    std::unique_ptr<TQRX5112PanelForm> panel;
    NxSNMPRequest2Leds* leds = nullptr;
};

// ---- byte patterns ----------------------------------------------------------

struct PatternCase {
    const char* name;
    QByteArray bytes;
    const char* led;
    std::vector<int32_t> shown; // after the reply, then after each tick
    int port;                   // whose link picture is checked
    char picture;
};

class FrontPanelPatternTest : public FrontPanelTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(FrontPanelPatternTest, LedAndLinkPicture) {
    const PatternCase& c = GetParam();
    FakeAgent agent(LedAgent(&c.bytes));
    ASSERT_TRUE(agent.Ok());
    openPanel(agent.port());
    EXPECT_EQ(shownOver(c.led, int(c.shown.size()) - 1), c.shown);
    EXPECT_TRUE(status->text().startsWith("Get: Ok! Request: Led Status. Receive at"))
        << status->text().toStdString();

    readPictures();
    EXPECT_EQ(panel->Portspeed->text(), QString::fromLatin1(c.bytes.toHex().toUpper()));
    EXPECT_EQ(picture(c.port), c.picture);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

const std::vector<int32_t> kBlinkGreen{Green, Black, Green, Black, Green, Black, Green, Green, Green, Green};

INSTANTIATE_TEST_SUITE_P(
    Bytes, FrontPanelPatternTest,
    ::testing::Values(
        // Link at 1 Gbit/s with traffic: blinks for seven ticks, then stays;
        // the only pattern with the green picture.
        PatternCase{"traffic", With(IdleBytes(), {{5, 0x82}, {6, 0x03}}), "Port1LedPanel", kBlinkGreen, 1,
                    'G'},
        PatternCase{"link", With(IdleBytes(), {{5, 0x02}, {6, 0x03}}), "Port1LedPanel",
                    std::vector<int32_t>(10, Green), 1, 'O'},
        PatternCase{"no_link", With(IdleBytes(), {{5, 0x01}, {6, 0x01}}), "Port1LedPanel",
                    std::vector<int32_t>(10, Black), 1, '-'},
        PatternCase{"slow_link_port_8", With(IdleBytes(), {{19, 0x02}, {20, 0x01}}), "Port8LedPanel",
                    std::vector<int32_t>(4, Orange), 8, 'O'},
        PatternCase{"fan_fails", With(IdleBytes(), {{4, 0x02}}), "FANPanel", std::vector<int32_t>(4, Red), 1,
                    '-'},
        PatternCase{"fan_unknown", With(IdleBytes(), {{4, 0x03}}), "FANPanel", std::vector<int32_t>(4, Black),
                    1, '-'},
        PatternCase{"power_blinks", With(IdleBytes(), {{0, 0x82}}), "PowerLedPanel", kBlinkGreen, 1, '-'},
        PatternCase{"ac_power_blinks", With(IdleBytes(), {{0, 0x82}}), "ACPowerPanel", kBlinkGreen, 1, '-'},
        // Five bytes: the port bytes are missing, which "0101" and "8203"
        // do not match.
        PatternCase{"five_bytes", IdleBytes().left(5), "Port1LedPanel", std::vector<int32_t>(4, Black), 1,
                    'O'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrontPanelTest, FiveByteReplyDarkensEveryPortAndShowsOrangeEverywhere) {
    const QByteArray lit = With(IdleBytes(), {{5, 0x02}, {6, 0x03}, {35, 0x82}, {36, 0x03}});
    QByteArray bytes = lit;
    FakeAgent agent(LedAgent(&bytes));
    openPanel(agent.port());
    ASSERT_EQ(shape("Port1LedPanel")->Colour(), Green);

    bytes = lit.left(5);
    ASSERT_TRUE(leds->Refresh());
    ASSERT_TRUE(WaitUntil([&] { return !leds->Busy; }));
    for (const char* name : {"Port1LedPanel", "Port8LedPanel", "Port9TLedPanel", "Port12FLedPanel"}) {
        EXPECT_EQ(shape(name)->Colour(), Black) << name;
        EXPECT_FALSE(leds->Board().Items()[0].Blinking) << name;
    }
    EXPECT_EQ(shape("ConsoleLedPanel")->Colour(), Green);
    readPictures();
    EXPECT_EQ(allPictures(), std::string(16, 'O') + 'G'); // byte 3 is still 0x02
}

TEST_F(FrontPanelTest, AgentReplyWithoutTheLedColumnResetsEveryLed) {
    QByteArray bytes = With(IdleBytes(), {{5, 0x02}, {6, 0x03}});
    FakeAgent agent(LedAgent(&bytes));
    openPanel(agent.port());
    ASSERT_EQ(shape("Port1LedPanel")->Colour(), Green);
    // An agent that stops answering this object with a value (v2c:
    // noSuchObject leaves the column at once) shows no row.
    agent.SetScript([](const FakeRequest& r) {
        FakeAnswer a;
        a.errorStatus = 5; // genErr
        a.errorIndex = 1;
        a.varbinds = r.varbinds;
        return a;
    });
    ASSERT_TRUE(leds->Refresh());
    ASSERT_TRUE(WaitUntil([&] { return !leds->Busy; }));
    for (const QPointer<NxLedShape>& led : leds->Shapes())
        EXPECT_EQ(led->Colour(), Black);
    EXPECT_TRUE(status->text().contains("Led Status")) << status->text().toStdString();
    EXPECT_FALSE(status->text().startsWith("Get: Ok!")) << status->text().toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(FrontPanelTest, IdleBlinkTicksRepaintNothingAndAChangeRepaintsOnlyItsLed) {
    QByteArray bytes = With(IdleBytes(), {{5, 0x82}, {6, 0x03}, {7, 0x02}, {8, 0x03}});
    FakeAgent agent(LedAgent(&bytes));
    openPanel(agent.port());
    host->show();
    for (int i = 0; i < 10; ++i)
        leds->Board().PaintTick();
    QCoreApplication::processEvents();

    std::map<QObject*, int> paints;
    struct Counter : QObject {
        std::map<QObject*, int>* paints;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                ++(*paints)[o];
            return false;
        }
    } counter;
    counter.paints = &paints;
    for (const QPointer<NxLedShape>& led : leds->Shapes())
        led->installEventFilter(&counter);

    for (int i = 0; i < 50; ++i) {
        leds->Board().PaintTick();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(paints.empty()) << paints.size() << " LEDs repainted while nothing changed";

    bytes[7] = 0x01; // port 2 loses its link
    ASSERT_TRUE(leds->Refresh());
    ASSERT_TRUE(WaitUntil([&] { return !leds->Busy; }));
    for (int i = 0; i < 10; ++i)
        leds->Board().PaintTick();
    QCoreApplication::processEvents();
    NxLedShape* port1 = shape("Port1LedPanel");
    NxLedShape* port2 = shape("Port2LedPanel");
    EXPECT_EQ(port2->Colour(), Black);
    EXPECT_GE(paints[port2], 1);
    for (const auto& [led, count] : paints)
        EXPECT_TRUE(led == port1 || led == port2) << "an unchanged LED was repainted";
}

// ---- the switch stops answering ---------------------------------------------

// No picture shows a link that nobody reported: a read that fails or finds no
// LED status hides them all, as the LEDs go dark, and the next good read
// draws them again.
struct PictureFailureCase {
    const char* name;
    FakeScript script;
    friend void PrintTo(const PictureFailureCase& c, std::ostream* os) { *os << c.name; }
};

class FrontPanelPictureFailureTest : public FrontPanelTest,
                                     public ::testing::WithParamInterface<PictureFailureCase> {};

TEST_P(FrontPanelPictureFailureTest, HidesEveryPictureUntilTheNextGoodRead) {
    const QByteArray bytes =
        With(IdleBytes(), {{5, 0x82}, {6, 0x03}, {7, 0x02}, {8, 0x01}, {21, 0x82}, {22, 0x03}});
    FakeAgent agent(LedAgent(&bytes));
    ASSERT_TRUE(agent.Ok());
    openPanel(agent.port());
    readPictures();
    const std::string lit = "GO------G-------G";
    ASSERT_EQ(allPictures(), lit);

    agent.SetScript(GetParam().script);
    readPictures();
    EXPECT_EQ(allPictures(), std::string(17, '-'));

    agent.SetScript(LedAgent(&bytes));
    readPictures();
    EXPECT_EQ(allPictures(), lit);
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reads, FrontPanelPictureFailureTest,
                         ::testing::Values(PictureFailureCase{"no_answer",
                                                              [](const FakeRequest&) {
                                                                  FakeAnswer a;
                                                                  a.kind = FakeAnswer::Silent;
                                                                  return a;
                                                              }},
                                           PictureFailureCase{"error_reply",
                                                              [](const FakeRequest& r) {
                                                                  FakeAnswer a;
                                                                  a.errorStatus = 5; // genErr
                                                                  a.errorIndex = 1;
                                                                  a.varbinds = r.varbinds;
                                                                  return a;
                                                              }},
                                           // The walk leaves the column at once: no LED status.
                                           PictureFailureCase{
                                               "no_led_row",
                                               [](const FakeRequest&) {
                                                   FakeAnswer a;
                                                   a.varbinds = {{kNextColumn, SnmpValue::MakeInteger(1)}};
                                                   return a;
                                               }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrontPanelTest, SwitchThatStopsAnsweringTurnsEveryLedBlackWithinOnePoll) {
    SimProcess sim;
    ASSERT_TRUE(sim.Ok()) << sim.Error().toStdString();
    openPanel(sim.port());
    ASSERT_EQ(shape("PowerLedPanel")->Colour(), Green);
    readPictures();
    ASSERT_NE(panel->Portspeed->text(), "portspeed");
    const std::string before = allPictures();
    ASSERT_NE(before, std::string(17, '-'));

    sim.Stop();
    // One poll of the running timer, at a test-friendly interval.
    leds->PollTimer.start(100);
    ASSERT_TRUE(WaitUntil([&] { return !status->text().startsWith("Get: Ok!"); }));
    ASSERT_TRUE(WaitUntil([&] { return !leds->Busy; }));
    for (const QPointer<NxLedShape>& led : leds->Shapes())
        EXPECT_EQ(led->Colour(), Black);
    EXPECT_TRUE(status->text().contains("Led Status")) << status->text().toStdString();
    EXPECT_TRUE(status->text().contains("timed out")) << status->text().toStdString();

    // The pictures go dark with the LEDs, and nothing pops up.
    leds->PollTimer.stop();
    readPictures();
    EXPECT_EQ(allPictures(), std::string(17, '-'));
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join(" | ").toStdString();

    // The switch is back: the next read draws them again.
    ASSERT_TRUE(sim.Restart()) << sim.Error().toStdString();
    readPictures();
    EXPECT_EQ(allPictures(), before);
}

// The port-picture read goes out and returns at once; its time-out runs
// while the window takes input. A 10 ms timer measures the longest time the
// event loop was held: well under the 2 s the read waits in all.
TEST_F(FrontPanelTest, SwitchThatNeverAnswersShowsNoPicturesAndNeverHoldsTheWindow) {
    SessionDefaults().device = NxSNMPDevice{"127.0.0.1", 9}; // discard port: nothing answers
    SessionDefaults().security.version = 1;
    SessionDefaults().timeout = 100; // 1 s, two tries
    panel = std::make_unique<TQRX5112PanelForm>(host.get());
    ASSERT_TRUE(panel->SetUp(status));
    panel->LedBinding()->PollTimer.stop();
    panel->PortImageTimer->stop();

    QElapsedTimer sinceTick;
    qint64 longestHold = 0;
    QTimer monitor;
    QObject::connect(&monitor, &QTimer::timeout,
                     [&] { longestHold = std::max(longestHold, sinceTick.restart()); });
    QElapsedTimer read;
    read.start();
    sinceTick.start();
    monitor.start(10);
    panel->PortImageTimerTick();
    const qint64 tickTook = read.elapsed();
    ASSERT_TRUE(WaitUntil([&] { return !panel->PortspeedBinding()->Busy; }));
    const qint64 readTook = read.elapsed();
    monitor.stop();

    EXPECT_LT(tickTook, 250);
    EXPECT_LT(longestHold, 250);
    EXPECT_GE(readTook, 1500) << "the read did not wait for the switch at all";
    EXPECT_EQ(panel->Portspeed->text(), "portspeed");
    EXPECT_EQ(allPictures(), std::string(17, '-'));
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join(" | ").toStdString();
}

// An agent whose walk never ends (every answer the next row) once held the
// window for as long as it kept answering: the port-picture walk ran on the
// stack of the timer tick. It now runs between events.
TEST_F(FrontPanelTest, EndlessWalkOfThePortPicturesNeverHoldsTheWindow) {
    const QByteArray bytes = With(IdleBytes(), {{5, 0x82}, {6, 0x03}});
    FakeAgent agent(LedAgent(&bytes));
    ASSERT_TRUE(agent.Ok());
    openPanel(agent.port());
    agent.SetScript([&bytes](const FakeRequest& r) {
        FakeAnswer a;
        // The row after the asked one, forever.
        const Oid& asked = r.varbinds.at(0).oid;
        Oid row = kLedColumn;
        row.push_back(asked.size() > kLedColumn.size() ? asked.back() + 1 : 1);
        a.varbinds = {{row, SnmpValue::MakeOctets(bytes)}};
        return a;
    });
    const int before = agent.Requests();

    QElapsedTimer sinceTick;
    qint64 longestHold = 0;
    QTimer monitor;
    QObject::connect(&monitor, &QTimer::timeout,
                     [&] { longestHold = std::max(longestHold, sinceTick.restart()); });
    QElapsedTimer tick;
    tick.start();
    sinceTick.start();
    monitor.start(10);
    panel->PortImageTimerTick();
    const qint64 tickTook = tick.elapsed();
    ASSERT_TRUE(WaitUntil([&] { return agent.Requests() - before >= 500; }));
    monitor.stop();
    EXPECT_TRUE(panel->PortspeedBinding()->Busy);
    EXPECT_LT(tickTook, 250);
    EXPECT_LT(longestHold, 250);

    panel->PortspeedBinding()->Request.Active = false;
    ASSERT_TRUE(WaitUntil([&] { return !panel->PortspeedBinding()->Busy; }));
}

// ---- layout -----------------------------------------------------------------

TEST_F(FrontPanelTest, PortLedPanelsAreCutIntoTrianglesPointingUpAndDown) {
    SessionDefaults().device = NxSNMPDevice{"127.0.0.1", 9};
    panel = std::make_unique<TQRX5112PanelForm>(host.get());
    panel->CutLedPanels();
    const auto points = [&](const char* name) {
        const QRegion mask = panel->findChild<QFrame*>(QString::fromLatin1(name))->mask();
        // The middle, a point near the top left and one near the bottom left.
        return std::tuple(mask.contains(QPoint(3, 3)), mask.contains(QPoint(1, 1)),
                          mask.contains(QPoint(1, 6)));
    };
    for (const char* up : {"Port1LedPanel", "Port7LedPanel", "Port9TLedPanel", "Port11FLedPanel"})
        EXPECT_EQ(points(up), std::tuple(true, false, true)) << up;
    for (const char* down : {"Port2LedPanel", "Port8LedPanel", "Port10TLedPanel", "Port12FLedPanel"})
        EXPECT_EQ(points(down), std::tuple(true, true, false)) << down;
    EXPECT_TRUE(panel->PowerLedPanel->mask().isEmpty());
}

TEST_F(FrontPanelTest, PortOpeningsNameTheirPortAndMedium) {
    panel = std::make_unique<TQRX5112PanelForm>(host.get());
    EXPECT_EQ(panel->PortAt(QPoint(400, 42)), "1.1");
    EXPECT_EQ(panel->PortAt(QPoint(400, 66)), "2.1");
    EXPECT_EQ(panel->PortAt(QPoint(550, 66)), "12.1");
    EXPECT_EQ(panel->PortAt(QPoint(600, 44)), "9.2");
    EXPECT_EQ(panel->PortAt(QPoint(640, 64)), "12.2");
    EXPECT_EQ(panel->PortAt(QPoint(100, 40)), "");
    EXPECT_EQ(panel->PortAt(QPoint(690, 40)), ""); // the management port has no port screens

    QString asked;
    QObject::connect(panel.get(), &TQRX5112PanelForm::PortContextMenuRequested,
                     [&](const QString& port, const QPoint&) { asked = port; });
    QContextMenuEvent onPort(QContextMenuEvent::Mouse, QPoint(460, 66), QPoint(460, 66));
    QCoreApplication::sendEvent(panel.get(), &onPort);
    EXPECT_EQ(asked, "6.1");
    panel->MarkPort("6.1");
    EXPECT_EQ(panel->MarkedPort(), "6.1");
    panel->MarkPort("");
    EXPECT_EQ(panel->MarkedPort(), "");
}

} // namespace
