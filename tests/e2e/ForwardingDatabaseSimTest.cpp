// The forwarding database of a busy switch (10,000 learned entries) read
// into its screen from the menu: every entry arrives and the window is never
// held while they do.
#include "app/catalogue/VlanTables.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include "tests/support/BlockMeter.h"
#include "tests/support/SimFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The count is passed to the simulator and expected back as the list's row count.
constexpr int kEntries = 10000;

class ForwardingDatabaseSimTest : public SimFixture {
protected:
    SimProcess::Options SimOptions() const override {
        SimProcess::Options options;
        options.extraArgs = {"--fdb-rows", QString::number(kEntries)};
        return options;
    }
};

TEST_F(ForwardingDatabaseSimTest, TenThousandEntriesNeverHoldTheWindow) {
    int rows = -1;
    qint64 gap = -1;
    BlockMeter meter;
    QTimer driver;
    driver.setInterval(20);
    // `OpenGenericScreen` runs the screen modally and returns only once it is closed, so this
    // timer polls from inside that loop. When the binding is no longer busy, it stops, records the
    // largest gap and the row count, and then closes the form.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
        NxSNMPRequest2Edits* binding = form ? form->CurrentBinding : nullptr;
        if (!binding || binding->Busy)
            return;
        driver.stop();
        gap = meter.LargestGap();
        rows = binding->ListView ? binding->ListView->RowCount() : -1;
        form->Panel()->Buttons->CloseBtn->click();
    });
    driver.start();
    OpenGenericScreen(UnicastForwardingInformationScreen, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(rows, kEntries);
    // A gap still at -1 would mean the driver never got to read the finished table.
    EXPECT_GE(gap, 0);
    RecordProperty("largest_gap_ms", int(gap));
    EXPECT_LT(gap, 250) << "the UI thread was held while the table was read";
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
}

} // namespace
