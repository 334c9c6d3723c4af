#include "snmp/Session.h"
#include "tests/support/BlockMeter.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/SimProcess.h"
#include "tests/support/Wait.h"
#include "viewer/CounterGraph.h"
#include "viewer/ViewerModel.h"
#include "viewer/ViewerWindow.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class ViewerSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.Ok()) << sim.Error().toStdString();
        CreateGlobalSession(BootDir().path());
    }
    ViewerTarget target(uint8_t version) const {
        ViewerTarget t;
        t.device.address = "127.0.0.1";
        t.device.port = sim.port();
        t.security.version = version;
        t.security.readCommunity = "fennel";
        t.timeout = 100;
        t.retries = 0;
        return t;
    }
    static bool readOnce(ViewerWindow& w) {
        w.Refresh();
        return WaitUntil([&] { return !w.Busy(); }, 30000);
    }
    SimProcess sim;
};

// Both ways of reading a table give the same rows as net-snmp's walk; the
// bulk read needs fewer round trips than one per row.
TEST_F(ViewerSimTest, EveryVersionReadsTheInterfaceTableAsTheToolsDo) {
    const QStringList instances = SnmpWalkInstances(sim.Target(), "1.3.6.1.2.1.2.2.1.2");
    ASSERT_FALSE(instances.isEmpty());
    const struct {
        const char* name;
        uint8_t version;
    } cases[] = {{"v1 get-next", 0}, {"v2c get-bulk", 1}};
    std::map<std::string, int> requests;
    for (const auto& c : cases) {
        ViewerWindow w(*FindViewerEntry("/TMIB_IFTable"), target(c.version));
        ASSERT_TRUE(readOnce(w)) << c.name;
        ASSERT_TRUE(w.ErrorText(0).isEmpty()) << c.name << ": " << w.ErrorText(0).toStdString();
        const ViewerModel& m = w.Model(0);
        ASSERT_EQ(m.rowCount(), instances.size()) << c.name;
        for (int r = 0; r < m.rowCount(); ++r) {
            const QString oid = instances[r];
            EXPECT_EQ(m.CellText(r, 0), oid.mid(oid.lastIndexOf('.') + 1)) << c.name;
            // ifDescr (column 2 of the grid) as the tool reads it.
            EXPECT_EQ('"' + m.CellText(r, 2) + '"', SnmpGetValue(sim.Target(), oid)) << c.name;
        }
        requests[c.name] = w.Reader(0).Requests();
    }
    EXPECT_LT(requests["v2c get-bulk"], requests["v1 get-next"]);
}

// A switch that stops answering: the read ends with its error in place of
// the grid (never an empty grid), and the window never waits on it.
TEST_F(ViewerSimTest, ASilentSwitchShowsAnErrorInsteadOfTheRows) {
    ViewerWindow w(*FindViewerEntry("/TMIB_IFCounters"), target(1));
    ASSERT_TRUE(readOnce(w));
    ASSERT_GT(w.Model(0).rowCount(), 0);
    sim.Stop();
    BlockMeter meter;
    ASSERT_TRUE(readOnce(w));
    EXPECT_LT(meter.LargestGap(), 250);
    for (int s = 0; s < w.SectionCount(); ++s) {
        EXPECT_FALSE(w.ErrorText(s).isEmpty()) << s;
        EXPECT_EQ(w.Model(s).rowCount(), 0) << s;
    }
    // Usable again once the switch answers.
    ASSERT_TRUE(sim.Restart());
    ASSERT_TRUE(readOnce(w));
    EXPECT_TRUE(w.ErrorText(0).isEmpty()) << w.ErrorText(0).toStdString();
    EXPECT_GT(w.Model(0).rowCount(), 0);
}

// The graph draws the chosen counter of the selected rows from the second
// read on; the selection outlives each read and a new point comes with it.
TEST_F(ViewerSimTest, GraphDrawsTheSelectedRowsCounterFromTheSecondReadOn) {
    ViewerWindow w(*FindViewerEntry("/TMIB_IFCounters"), target(1));
    w.SetGraphShown(true);
    ASSERT_TRUE(readOnce(w));
    ASSERT_GE(w.Model(0).rowCount(), 2);
    w.SetGraphCounter("ifInOctets");
    EXPECT_EQ(w.GraphCounter(), "ifInOctets");
    EXPECT_EQ(w.GraphView().Hint(), "Select one or more rows to draw their ifInOctets per second.");

    QTableView& grid = w.View(0);
    for (int row : {0, 1})
        grid.selectionModel()->select(grid.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(w.GraphView().Hint().startsWith("Rates show from the second read on"))
        << w.GraphView().Hint().toStdString();
    EXPECT_TRUE(w.GraphView().LineCaptions().isEmpty());

    WaitUntil([] { return false; }, 1100); // the counters move on
    ASSERT_TRUE(readOnce(w));
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 2) << "the selection outlives the read";
    EXPECT_EQ(w.GraphView().LineCaptions(), (QStringList{"1 ifInOctets", "2 ifInOctets"}));
    EXPECT_EQ(w.GraphView().PointCount(0), 1);
    const std::optional<double> rate = w.Model(0).Rate(0, 2); // ifInOctets of port 1
    ASSERT_TRUE(rate.has_value());
    EXPECT_GE(w.GraphView().AxisMaximum(), *rate);

    WaitUntil([] { return false; }, 1100);
    ASSERT_TRUE(readOnce(w));
    EXPECT_EQ(w.GraphView().PointCount(0), 2);
    EXPECT_EQ(w.GraphView().PointCount(1), 2);

    // Another counter of the same rows has its own points already.
    w.SetGraphCounter("ifOutOctets");
    EXPECT_EQ(w.GraphView().LineCaptions(), (QStringList{"1 ifOutOctets", "2 ifOutOctets"}));
    EXPECT_EQ(w.GraphView().PointCount(0), 2);
}

TEST_F(ViewerSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    ViewerWindow w(*FindViewerEntry("/TMIB_IFCounters"), target(1));
    w.show();
    ASSERT_TRUE(WaitUntil([&] { return !w.Busy() && w.Model(0).rowCount() > 0; }, 30000));
    w.resize(1000, 720);
    w.findChild<QCheckBox*>("PerSecondBox")->setChecked(true);
    w.SetGraphShown(true);
    w.SetGraphCounter("ifInOctets");
    for (int row : {0, 1, 2})
        w.View(0).selectionModel()->select(w.View(0).model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    for (int read = 0; read < 4; ++read) {
        WaitUntil([] { return false; }, 1500); // counters move on
        ASSERT_TRUE(readOnce(w));
    }
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(w.grab().save(path));
}

} // namespace
