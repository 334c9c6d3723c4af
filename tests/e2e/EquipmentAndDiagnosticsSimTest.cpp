// The two read-only information screens against qrx5112-sim: equipment data
// shown as the switch reports it, the MAC authentication diagnostics table
// read row by row, refresh reading again, and a silent switch shown as a
// failure rather than as empty data.
#include "screens/system/DiagnosticsInformationForm.h"
#include "screens/system/EquipmentBasicInfoForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// All helpers come from ScreenSimFixture; this screen needs no widget accessors of its own.
class EquipmentBasicInfoSimTest : public ScreenSimFixture<TEquipmentBasicInfoForm> {};

TEST_F(EquipmentBasicInfoSimTest, ShowsWhatTheSwitchReportsAndWritesNothing) {
    open();
    auto* capacity = ctl<QLineEdit>("edtCapacity");
    auto* topology = ctl<QComboBox>("cbxTopology");
    EXPECT_EQ(capacity->text(), "Fan, Redundant Power, External Alarm");
    // The field is read-only and the topology combo is disabled: the screen only shows values.
    EXPECT_TRUE(capacity->isReadOnly());
    EXPECT_EQ(topology->currentText(), "stand-alone");
    EXPECT_FALSE(topology->isEnabled());
    EXPECT_EQ(button("SetBtn"), nullptr);
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << form->StatusLines().join('\n').toStdString();

    // Emptying the field by hand and then refreshing proves the value comes from a new read, not
    // from the widget.
    capacity->clear();
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(capacity->text(), "Fan, Redundant Power, External Alarm");
    // Neither the open nor the refresh wrote anything.
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(EquipmentBasicInfoSimTest, SilentSwitchIsShownAsSuch) {
    // The timeout and the hold are set before the form is made, so its very first read goes
    // unanswered.
    SessionDefaults().timeout = 30;
    relay->HoldAfter = 0;
    form = std::make_unique<TEquipmentBasicInfoForm>();
    form->show();
    ASSERT_TRUE(waitComplete());
    EXPECT_FALSE(form->StatusErrors().isEmpty());
    // The failure leaves the field empty, so the status errors are what tell it apart from empty
    // data.
    EXPECT_TRUE(ctl<QLineEdit>("edtCapacity")->text().isEmpty());
    EXPECT_TRUE(form->close());
}

class DiagnosticsInformationSimTest : public ScreenSimFixture<TDiagnosticsInformationForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("ListView1"); }
    // Matches on the MAC address in column 0 and returns -1 when no row has it.
    int rowOf(const QString& mac) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == mac)
                return r;
        return -1;
    }
};

// One row per authenticated supplicant, keyed by MAC address and port, with
// its eighteen counters in order.
TEST_F(DiagnosticsInformationSimTest, ReadsARowPerSupplicant) {
    open();
    ASSERT_EQ(list()->RowCount(), 3);
    // The 20 columns are the MAC address, the port and the eighteen counters.
    ASSERT_EQ(list()->ColumnCount(), 20);
    struct Case {
        const char* mac;
        const char* port;
        const char* entersConnecting;
        const char* backendResponses;
        const char* authFails;
    };
    // Columns 2, 14 and 19 hold the first, thirteenth and last of the eighteen counters.
    constexpr Case kCases[] = {
        {"02C0A8300111", "1", "3", "9", "1"},
        {"02C0A8300212", "2", "1", "4", "0"},
        {"02C0A8300515", "5", "5", "14", "1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mac);
        const int r = rowOf(c.mac);
        ASSERT_GE(r, 0);
        EXPECT_EQ(list()->Text(r, 1), c.port);
        EXPECT_EQ(list()->Text(r, 2), c.entersConnecting);
        EXPECT_EQ(list()->Text(r, 14), c.backendResponses);
        EXPECT_EQ(list()->Text(r, 19), c.authFails);
    }
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << form->StatusLines().join('\n').toStdString();
    // The screen offers no write buttons at all.
    for (const char* b : {"SetBtn", "AddBtn", "DeleteBtn"})
        EXPECT_EQ(button(b), nullptr) << b;

    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    // The refresh reads the same three rows again rather than adding to them.
    EXPECT_EQ(list()->RowCount(), 3);
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(DiagnosticsInformationSimTest, SilentSwitchIsNotAnEmptyTable) {
    // The screen is opened normally first, so the hold hits a refresh of a table already shown;
    // the errors must still appear.
    open();
    SessionDefaults().timeout = 30;
    relay->HoldAfter = 0;
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_FALSE(form->StatusErrors().isEmpty());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(DiagnosticsInformationSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TDiagnosticsInformationForm& f = open();
    f.setWindowTitle("MAC Diagnostics: 127.0.0.1");
    // Waits out 300 with a predicate that never holds, so the window paints before grab().
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

TEST_F(EquipmentBasicInfoSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TEquipmentBasicInfoForm& f = open();
    f.setWindowTitle("Equipment Basic Information: 127.0.0.1");
    // The same wait as above lets the window paint before grab().
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
