// The real program against the simulator, offscreen: the main window comes
// up with a live front panel whose LEDs and link pictures follow the switch,
// and the screenshot hook (QRX_SCREENSHOT) saves what it shows.
#include "tests/support/DeviceFile.h"
#include "tests/support/SimProcess.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FrontPanelSimTest, MainWindowShowsTheLivePanelOfTheSimulatedSwitch) {
    SimProcess sim;
    ASSERT_TRUE(sim.Ok()) << sim.Error().toStdString();
    QTemporaryDir work;
    ASSERT_TRUE(WriteV2cDeviceFile(work.filePath("127.0.0.1.cfg"), sim.port()));

    const QString shot = work.filePath("panel.png");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HALVIK_REGISTRY", work.filePath("registry.ini")); // never the machine's own
    env.insert("QRX_SCREENSHOT", shot);
    // After the first port-picture read (5 s).
    env.insert("QRX_SCREENSHOT_DELAY_MS", "5800");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(work.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(QRX_APP_PATH), {"/I127.0.0.1", "/Rfennel", "/Wharbour"});
    // A guard against a hang, not a speed check.
    const bool finished = p.waitForFinished(60000);
    if (!finished)
        p.kill();
    const QString log = QString::fromLocal8Bit(p.readAll());
    ASSERT_TRUE(finished) << log.toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << log.toStdString();
    EXPECT_TRUE(log.contains("Get: Ok! Request: Led Status.")) << log.toStdString();
    EXPECT_FALSE(log.contains("qrx.dialog")) << log.toStdString();

    const QImage image(shot);
    ASSERT_FALSE(image.isNull()) << log.toStdString();
    EXPECT_EQ(image.width(), 798);
    // Lit LEDs are painted in the switch's pure green; the simulated switch
    // has power and links up, so some are lit, and ports without link leave
    // their openings dark.
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            green += image.pixelColor(x, y) == QColor(0, 255, 0) ? 1 : 0;
    EXPECT_GE(green, 16) << "no lit LED in the picture";
}

} // namespace
