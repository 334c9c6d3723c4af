// The probe screen against qrx5112-sim: the capabilities the probe reports
// shown by name, "Set" sending the reset control alone, a warm boot asked
// for first (refused: nothing sent) and the probe running again afterwards.
#include "screens/system/ProbeBasicInformationForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kReset = "1.3.6.1.2.1.16.19.5.0";

TEST(ProbeCapabilities, NamesTheBitsSet) {
    struct Case {
        const char* hex;
        const char* names;
    };
    constexpr Case kCases[] = {
        {"F0400020", "etherStats,historyControl,etherHistory,alarm,event,probeConfig"},
        {"80", "etherStats"},
        {"", ""},
        {"00000000", ""},
        {"0000003F", "probeConfig"}, // bits past the known ones are left out
    };
    for (const Case& c : kCases)
        EXPECT_EQ(TProbeBasicInformationForm::CapabilityNames(QByteArray::fromHex(c.hex)), c.names) << c.hex;
}

class ProbeBasicInformationSimTest : public ScreenSimFixture<TProbeBasicInformationForm> {
protected:
    QComboBox* reset() const { return ctl<QComboBox>("cbxReset"); }
    QString panel() const { return form->StatusLines().join('\n'); }
};

TEST_F(ProbeBasicInformationSimTest, ShowsWhatTheProbeReports) {
    open();
    EXPECT_EQ(ctl<QLabel>("stCap")->text(), "etherStats,historyControl,etherHistory,alarm,event,probeConfig");
    EXPECT_EQ(ctl<QLabel>("stSoftware")->text(), "1.00.R014");
    EXPECT_EQ(reset()->currentText(), "running");
    EXPECT_TRUE(panel().startsWith("Get: Ok!")) << panel().toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A warm boot is asked for first; "Set" carries the reset control alone and
// the probe reads running again once it has restarted.
TEST_F(ProbeBasicInformationSimTest, WarmBootIsConfirmedAndSentAlone) {
    open();
    relay->Sets.clear();
    reset()->setCurrentIndex(reset()->findText("warmBoot"));
    Dialogs::QueueAnswer(QMessageBox::Cancel);
    press("SetBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"The probe will restart. Continue?"});
    EXPECT_TRUE(form->DataComplete);
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(reset()->currentText(), "warmBoot") << "the choice stays";

    Dialogs::ClearHistory();
    Dialogs::QueueAnswer(QMessageBox::Ok);
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(Dialogs::History().size(), 1);
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kReset});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 2);
    EXPECT_EQ(reset()->currentText(), "running");
    EXPECT_TRUE(panel().contains("Get: Ok!")) << panel().toStdString();

    // "running" restarts nothing: no question.
    Dialogs::ClearHistory();
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Sets[0][0].value.integer, 1);
}

// A silent probe: the time-out is shown, nothing looks read, the screen
// stays usable and closes.
TEST_F(ProbeBasicInformationSimTest, SilentProbeIsShownAsSuch) {
    SessionDefaults().timeout = 30;
    relay->HoldAfter = 0;
    form = std::make_unique<TProbeBasicInformationForm>();
    form->show();
    ASSERT_TRUE(waitComplete());
    EXPECT_FALSE(form->StatusErrors().isEmpty());
    EXPECT_TRUE(ctl<QLabel>("stCap")->text().isEmpty());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(ProbeBasicInformationSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TProbeBasicInformationForm& f = open();
    f.setWindowTitle("Probe Basic Information: 127.0.0.1");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
