// The log save screen against qrx5112-sim: the interval goes out only with
// the time-interval method, and a Set without a method sends nothing.
#include "screens/system/LogSaveControlForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The two scalars this screen writes; each Set is judged by which of them the relay saw and by
// what the agent holds afterwards.
const QString kMethod = "1.3.6.1.4.1.32473.12.12.3.1.0";
const QString kInterval = "1.3.6.1.4.1.32473.12.12.3.2.0";

class LogSaveControlSimTest : public ScreenSimFixture<TLogSaveControlForm> {
protected:
    QComboBox* method() const { return ctl<QComboBox>("cbxLogSaveMethod"); }
    QLineEdit* interval() const { return ctl<QLineEdit>("EdLogSavetimeInterval"); }
};

TEST_F(LogSaveControlSimTest, IntervalGoesOutOnlyWithTimeInterval) {
    struct Case {
        const char* method;
        const char* interval;
        QStringList sent;
        const char* agentMethod;
        const char* agentInterval;
    };
    // The cases run in order on one agent: the first writes interval 30, and since the later ones
    // send only the method, their typed 45 or empty text never reaches the agent, which keeps 30.
    const Case kCases[] = {
        {"time-interval", "30", {kMethod, kInterval}, "1", "30"},
        {"log-trigger", "45", {kMethod}, "3", "30"},
        {"on-demand", "", {kMethod}, "2", "30"},
    };
    open();
    EXPECT_EQ(method()->currentText(), "on-demand");
    EXPECT_FALSE(interval()->isEnabled());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.method);
        method()->setCurrentIndex(method()->findText(c.method));
        // The interval edit is enabled only while time-interval is the chosen method.
        EXPECT_EQ(interval()->isEnabled(), std::string(c.method) == "time-interval");
        interval()->setText(c.interval);
        // Cleared before each press so Sets holds only this press's requests, exactly one per
        // case.
        relay->Sets.clear();
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), c.sent);
        EXPECT_EQ(AgentValue(kMethod), c.agentMethod);
        EXPECT_EQ(AgentValue(kInterval), c.agentInterval);
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());

    // Index -1 leaves no method chosen; the screen refuses with a dialog before any request, so
    // there is nothing to wait for.
    method()->setCurrentIndex(-1);
    relay->Sets.clear();
    press("SetBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"You should choose Log Save Method."});
    EXPECT_TRUE(relay->Sets.empty());
}

TEST_F(LogSaveControlSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TLogSaveControlForm& f = open();
    f.setWindowTitle("System Log Save Control: 127.0.0.1");
    // A predicate that never holds makes WaitUntil run its whole limit, giving the form time to
    // paint before grab().
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
