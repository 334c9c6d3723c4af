// The LLDP screens that only read, against qrx5112-sim: the neighbours, the
// ports' link aggregation and the switch's own system data, with every bit
// map named bit by bit whatever its length; a silent switch shown as such,
// never as a table without neighbours or a switch without capabilities.
#include "screens/layer2/LLDPBitMapTableForm.h"
#include "screens/layer2/LLDPLocSysDataForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

template <class Screen> class ReadTest : public ScreenSimFixture<Screen> {
protected:
    NxListView* list() const { return this->template ctl<NxListView>("ListView1"); }
    int columnOf(const QString& caption) const {
        for (int c = 0; c < list()->ColumnCount(); ++c)
            if (list()->ColumnCaption(c) == caption)
                return c;
        return -1;
    }
    // The row whose first columns read `keys`.
    int rowOf(const QStringList& keys) const {
        for (int r = 0; r < list()->RowCount(); ++r) {
            bool match = true;
            for (int k = 0; k < keys.size(); ++k)
                match = match && list()->Text(r, k) == keys[k];
            if (match)
                return r;
        }
        return -1;
    }
    QString cell(const QStringList& keys, const QString& caption) const {
        return list()->Text(rowOf(keys), columnOf(caption));
    }
    // Opens the screen on a switch that answers nothing.
    void openSilent() {
        SessionDefaults().timeout = 30;
        this->relay->HoldAfter = 0;
        this->form = std::make_unique<Screen>();
        this->form->show();
        ASSERT_TRUE(this->waitComplete());
    }
};

using LldpRemoteSimTest = ReadTest<TLLDPRemoteForm>;
using LldpLinkAggSimTest = ReadTest<TLLDPDot3LinkAggForm>;
using LldpLocSysDataSimTest = ReadTest<TLLDPLocSysDataForm>;

// The two neighbours with their keys; their capabilities read as names,
// whether the neighbour sent them in one octet or two.
TEST_F(LldpRemoteSimTest, NeighboursWithCapabilitiesAsNames) {
    open();
    EXPECT_EQ(list()->RowCount(), 2);
    EXPECT_EQ(ctl<QLabel>("StaticText1")->text(), "2");
    struct Case {
        QStringList keys; // local port and remote index (after the time mark)
        const char* chassis;
        const char* name;
        const char* supported;
        const char* enabled;
    };
    const Case kCases[] = {
        {{"1", "1"}, "025A34000000", "closet-3", " bridge,router", " bridge"},       // 2800, 2000
        {{"10", "2"}, "025A56000000", "core-1", " bridge,router", " bridge,router"}, // 28, 28
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        int row = -1;
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 1) == c.keys[0] && list()->Text(r, 2) == c.keys[1])
                row = r;
        ASSERT_GE(row, 0);
        auto at = [&](const char* caption) { return list()->Text(row, columnOf(caption)); };
        EXPECT_EQ(at("Remote Chassis ID Subtype"), "macAddress");
        EXPECT_EQ(at("Remote Chassis ID"), c.chassis);
        EXPECT_EQ(at("Remote System Name"), c.name);
        EXPECT_EQ(at("Remote System Capabilities Supported"), c.supported);
        EXPECT_EQ(at("Remote System Capabilities Enabled"), c.enabled);
    }
    EXPECT_EQ(list()->Text(0, 0), "0:00:15.20") << "the time mark, as time";
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << form->StatusLines().join('\n').toStdString();
    EXPECT_TRUE(button("GetButton")->isEnabled());
    press("GetButton");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(list()->RowCount(), 2) << "read again, not added to";
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Ports 1-2 form the LACP trunk on aggregator 1; the others can aggregate.
TEST_F(LldpLinkAggSimTest, TrunkPortsAggregated) {
    open();
    EXPECT_EQ(list()->RowCount(), 12);
    struct Case {
        const char* port;
        const char* status;
        const char* id;
    };
    const Case kCases[] = {
        {"1", " aggCapable,aggEnabled", "1"},
        {"2", " aggCapable,aggEnabled", "1"},
        {"3", " aggCapable", "0"},
        {"12", " aggCapable", "0"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(cell({c.port}, "Link Aggregation Status"), c.status) << c.port;
        EXPECT_EQ(cell({c.port}, "Link Aggregation Port ID"), c.id) << c.port;
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The switch's own data; capabilities named from the two octets it gives.
TEST_F(LldpLocSysDataSimTest, SystemDataWithCapabilityNames) {
    open();
    EXPECT_EQ(ctl<QLabel>("subtypeText")->text(), "macAddress");
    EXPECT_EQ(ctl<QLabel>("IDText")->text(), "025A12000000");
    EXPECT_EQ(ctl<QLabel>("sysNameText")->text(), "QRX-5112");
    EXPECT_TRUE(ctl<QLabel>("sysDescText")->text().startsWith("QRX-5100-12"));
    EXPECT_EQ(ctl<QLineEdit>("CapSupportEdit")->text(), "Bridge,Router");
    EXPECT_EQ(ctl<QLineEdit>("capEnableEdit")->text(), "Bridge,Router");
    EXPECT_FALSE(ctl<QLabel>("CapSupportHex")->isVisible()) << "the hex stays out of sight";
    EXPECT_TRUE(form->StatusErrors().isEmpty());
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(ctl<QLineEdit>("CapSupportEdit")->text(), "Bridge,Router");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A switch that answers nothing: each screen says so in its status bar and
// shows no neighbour, aggregation or capability that was never read.
TEST_F(LldpRemoteSimTest, SilentSwitchIsShown) {
    openSilent();
    EXPECT_EQ(list()->RowCount(), 0);
    EXPECT_FALSE(form->StatusErrors().isEmpty());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_TRUE(form->close());
}

TEST_F(LldpLinkAggSimTest, SilentSwitchIsShown) {
    openSilent();
    EXPECT_EQ(list()->RowCount(), 0);
    EXPECT_FALSE(form->StatusErrors().isEmpty());
    EXPECT_TRUE(form->close());
}

TEST_F(LldpLocSysDataSimTest, SilentSwitchIsShown) {
    openSilent();
    EXPECT_TRUE(ctl<QLineEdit>("CapSupportEdit")->text().isEmpty());
    EXPECT_TRUE(ctl<QLineEdit>("capEnableEdit")->text().isEmpty());
    EXPECT_FALSE(form->StatusErrors().isEmpty());
    EXPECT_TRUE(form->close());
}

// Pictures for the eye: QRX_SCREENSHOT=/tmp/lldp.png under xvfb-run gives
// lldp-remote.png, lldp-linkagg.png and lldp-locsys.png.
TEST_F(LldpRemoteSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    open();
    form->setWindowTitle("Remote Table: 127.0.0.1");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(form->grab().save(QString(path).replace(".png", "-remote.png")));
}

TEST_F(LldpLinkAggSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    open();
    form->setWindowTitle("Local Link Aggregation Table: 127.0.0.1");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(form->grab().save(QString(path).replace(".png", "-linkagg.png")));
}

TEST_F(LldpLocSysDataSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    open();
    form->setWindowTitle("System Data: 127.0.0.1");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(form->grab().save(QString(path).replace(".png", "-locsys.png")));
}

} // namespace
