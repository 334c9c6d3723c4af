// The 802.1Q bridge screens against qrx5112-sim: the bridge information with
// its GVRP write, each port's VLAN settings (what Set sends, the agent's
// refusal of a PVID that names no VLAN, the port selected again after a
// write, a silent switch), the current VLANs and their deletes counter, and
// the GARP timers with their centisecond limits.
#include "screens/layer2/GARPForm.h"
#include "screens/layer2/VLanCurrentTableForm.h"
#include "screens/layer2/VLanGeneralInfoForm.h"
#include "screens/layer2/VLanPortInfomationForm.h"
#include "tests/e2e/Layer2ScreenFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Leaves an edit as the operator's Tab would: its constraint checks it.
void leave(QLineEdit* edit) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}

// A picture for the eye when QRX_SCREENSHOT names a file (under xvfb-run).
template <class F> void Screenshot(F& form, const char* title) {
    form.setWindowTitle(QString(title) + "127.0.0.1");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(form.grab().save(qEnvironmentVariable("QRX_SCREENSHOT")));
}
#define SKIP_UNLESS_SCREENSHOT()                                                                             \
    if (qEnvironmentVariableIsEmpty("QRX_SCREENSHOT"))                                                       \
    GTEST_SKIP() << "set QRX_SCREENSHOT to a file name"

// ---- bridge information ----

class VlanGeneralInfoSimTest : public Layer2ScreenFixture<TVLanGeneralInfoForm> {};

TEST_F(VlanGeneralInfoSimTest, ShowsTheBridgeAndSetsGvrpAlone) {
    open();
    EXPECT_EQ(ctl<QLabel>("VlanVersionNumber")->text(), "1");
    EXPECT_EQ(ctl<QLabel>("MaxVlanId")->text(), "4094");
    EXPECT_EQ(ctl<QLabel>("MaxSupportedVlans")->text(), "256");
    EXPECT_EQ(ctl<QLabel>("CurrentNumOfVlans")->text(), "2");
    EXPECT_EQ(ctl<QComboBox>("GvrpStatus")->currentText(), "disabled");
    chooseText("GvrpStatus", "enabled");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{"1.3.6.1.2.1.17.7.1.1.5.0"});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 1);
    EXPECT_EQ(agent("1.3.6.1.2.1.17.7.1.1.5.0"), "1");
    EXPECT_EQ(ctl<QComboBox>("GvrpStatus")->currentText(), "enabled") << "read back";
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(VlanGeneralInfoSimTest, Screenshot) {
    SKIP_UNLESS_SCREENSHOT();
    Screenshot(open(), "Basic Configure: ");
}

// ---- port VLAN settings ----

const QString kPortVlan = "1.3.6.1.2.1.17.7.1.4.5.1.";

class VlanPortInfoSimTest : public Layer2ScreenFixture<TVLanPortInfomationForm> {
protected:
    NxListView* rows() const { return list("LV_dot1qPortVlanEntry"); }
    QLineEdit* pvid() const { return ctl<QLineEdit>("PortVLanID"); }
    int portRow(int port) const { return rowOf(rows(), {QString::number(port)}); }
};

TEST_F(VlanPortInfoSimTest, ListsThePortsAndSetsTheSelectedOne) {
    open();
    ASSERT_EQ(rows()->RowCount(), 12);
    EXPECT_EQ(ctl<QLabel>("ST_Count")->text(), "12");
    EXPECT_EQ(rows()->RowTexts(portRow(3)).mid(0, 5),
              QStringList({"3", "1", "admitAll", "true", "disabled"}));
    EXPECT_FALSE(pvid()->isEnabled()) << "nothing to edit before a port is chosen";

    rows()->Select(portRow(5));
    EXPECT_EQ(pvid()->text(), "1");
    pvid()->setText("100");
    chooseText("AcceptableFrameTypes", "admitOnlyVLANTagged");
    chooseText("IngressFiltering", "true");
    chooseText("GvrpStatus", "enabled");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0),
              QStringList({kPortVlan + "1.5", kPortVlan + "2.5", kPortVlan + "3.5", kPortVlan + "4.5"}));
    EXPECT_EQ(relay->Sets[0][0].value.type, Asn::Gauge32) << "PVID is an unsigned VLAN index";
    EXPECT_EQ(relay->Sets[0][0].value.unsignedValue, 100u);
    EXPECT_EQ(relay->Sets[0][1].value.integer, 2);
    EXPECT_EQ(relay->Sets[0][2].value.integer, 1);
    EXPECT_EQ(relay->Sets[0][3].value.integer, 1);
    EXPECT_EQ(agent(kPortVlan + "1.5"), "100");
    // The same port is selected again and shows what it now holds.
    EXPECT_EQ(rows()->SelectedRow(), portRow(5));
    EXPECT_EQ(pvid()->text(), "100");
    EXPECT_TRUE(Dialogs::History().isEmpty());

    // Set with no port selected sends nothing.
    rows()->Select(-1);
    relay->Sets.clear();
    form->SetBtnClick();
    EXPECT_TRUE(relay->Sets.empty());
}

// A PVID must name a VLAN the switch has: the refusal shows in the memo,
// the port keeps its PVID and stays selected.
TEST_F(VlanPortInfoSimTest, PvidOfNoVlanRefused) {
    open();
    rows()->Select(portRow(7));
    pvid()->setText("5");
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(kPortVlan + "1.7"), "1");
    EXPECT_TRUE(statusText().contains("nconsistent")) << statusText().toStdString();
    EXPECT_EQ(rows()->SelectedRow(), portRow(7));
    EXPECT_EQ(pvid()->text(), "1");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// While a read runs, Refresh and Set say so and send nothing.
TEST_F(VlanPortInfoSimTest, RefreshNotCompleteWhileReading) {
    open();
    rows()->Select(portRow(2));
    relay->HoldAfter = 0;
    form->RefreshBtnClick(); // the walk now waits on the switch
    ASSERT_FALSE(form->DataComplete);
    relay->Sets.clear();
    form->RefreshBtnClick();
    form->SetBtnClick();
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList(2, "Refresh Not Complete"));
    press("btnStop");
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(relay->Sets.empty());
}

// A switch that does not answer shows its time-out, never an empty table
// that looks read.
TEST_F(VlanPortInfoSimTest, SilentSwitchShowsTheTimeOut) {
    SessionDefaults().timeout = 30;
    relay->HoldAfter = 0;
    form = std::make_unique<TVLanPortInfomationForm>();
    form->show();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(rows()->RowCount(), 0);
    EXPECT_FALSE(form->StatusErrors().isEmpty()) << statusText().toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(VlanPortInfoSimTest, Screenshot) {
    SKIP_UNLESS_SCREENSHOT();
    TVLanPortInfomationForm& f = open();
    rows()->Select(portRow(3));
    Screenshot(f, "Ports Information : ");
}

// ---- current VLANs ----

class VlanCurrentSimTest : public Layer2ScreenFixture<TVLanCurrentTableForm> {
protected:
    NxListView* rows() const { return list("LV_dot1qVlanCurrentEntry"); }
    QLabel* vlanIndex() const { return ctl<QLabel>("StaticText1"); }
    TStackingPortUitForm* egress() const { return ports("TabSheetEgress"); }
    TStackingPortUitForm* untagged() const { return ports("TabSheetUntagged"); }
    int vlanRow(int vlan) const {
        for (int r = 0; r < rows()->RowCount(); ++r)
            if (rows()->Text(r, 1) == QString::number(vlan))
                return r;
        return -1;
    }
    void expectCleared() {
        EXPECT_TRUE(vlanIndex()->text().isEmpty());
        EXPECT_TRUE(checked(egress()).isEmpty());
        EXPECT_TRUE(checked(untagged()).isEmpty());
    }
};

TEST_F(VlanCurrentSimTest, ShowsTheSelectedVlansPortsAndClearsThem) {
    open();
    ASSERT_EQ(rows()->RowCount(), 2);
    EXPECT_EQ(ctl<QLabel>("VlanNumDeletes")->text(), "0");
    for (const char* name : {"SetBtn", "AddBtn", "DeleteBtn"})
        EXPECT_EQ(button(name), nullptr) << name << ": nothing here is written";
    rows()->Select(vlanRow(100));
    EXPECT_EQ(vlanIndex()->text(), "100");
    EXPECT_EQ(checked(egress()), QList<int>({1, 2, 3, 4}));
    EXPECT_TRUE(checked(untagged()).isEmpty());
    rows()->Select(-1);
    expectCleared();

    // VLAN 100 goes elsewhere: Refresh shows one VLAN and one delete, and an
    // empty editor.
    rows()->Select(vlanRow(1));
    EXPECT_EQ(checked(untagged()).size(), 12);
    ASSERT_EQ(AgentSet({"1.3.6.1.2.1.17.7.1.4.3.1.5.100", "i", "6"}).exitCode, 0);
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    expectCleared();
    EXPECT_EQ(rows()->RowCount(), 1);
    EXPECT_EQ(vlanRow(100), -1);
    EXPECT_EQ(ctl<QLabel>("VlanNumDeletes")->text(), "1");
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(VlanCurrentSimTest, Screenshot) {
    SKIP_UNLESS_SCREENSHOT();
    TVLanCurrentTableForm& f = open();
    rows()->Select(vlanRow(100));
    Screenshot(f, "Current Table: ");
}

// ---- GARP timers ----

const QString kGarp = "1.3.6.1.2.1.17.6.1.3.1.";

class GarpSimTest : public Layer2ScreenFixture<TGARPForm> {
protected:
    NxListView* rows() const { return list("LV_dot1dPortGarpEntry"); }
    QLineEdit* join() const { return ctl<QLineEdit>("GarpJoinTime"); }
    QLineEdit* leaveTime() const { return ctl<QLineEdit>("GarpLeaveTime"); }
    QLineEdit* leaveAll() const { return ctl<QLineEdit>("GarpLeaveAllTime"); }
    int portRow(int port) const { return rowOf(rows(), {QString::number(port)}); }
};

TEST_F(GarpSimTest, SetsThePortsThreeTimersInOneWrite) {
    open();
    ASSERT_EQ(rows()->RowCount(), 12);
    EXPECT_EQ(rows()->RowTexts(portRow(1)), QStringList({"1", "20", "60", "1000"}));
    rows()->Select(portRow(2));
    join()->setText("30");
    leaveTime()->setText("90");
    leaveAll()->setText("2000");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({kGarp + "1.2", kGarp + "2.2", kGarp + "3.2"}));
    EXPECT_EQ(relay->Sets[0][0].value.integer, 30) << "centiseconds, as typed";
    EXPECT_EQ(agent(kGarp + "3.2"), "2000");
    EXPECT_EQ(rows()->RowTexts(portRow(2)), QStringList({"2", "30", "90", "2000"}));
    EXPECT_EQ(rows()->RowTexts(portRow(3)), QStringList({"3", "20", "60", "1000"}));
    // Losing the selection empties the three times.
    EXPECT_TRUE(join()->text().isEmpty());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// 10 and 10000 centiseconds are the limits: the edits refuse what lies
// outside when left, and so does the switch when it is sent anyway.
TEST_F(GarpSimTest, TimesAtAndAroundTheLimits) {
    struct Case {
        const char* time;
        bool taken;
    };
    constexpr Case kCases[] = {{"9", false}, {"10", true}, {"10000", true}, {"10001", false}};
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.time);
        rows()->Select(portRow(4));
        Dialogs::ClearHistory();
        join()->setText(c.time);
        leave(join());
        EXPECT_EQ(Dialogs::History().isEmpty(), c.taken) << Dialogs::ShownTexts().join('|').toStdString();
        EXPECT_EQ(join()->text(), c.taken ? QString(c.time) : QString("20")) << "the last accepted text";
        // Sent without leaving the edit, the switch judges it.
        join()->setText(c.time);
        relay->Sets.clear();
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        EXPECT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(agent(kGarp + "1.4"), c.taken ? QString(c.time) : QString("20"));
        if (c.taken) { // back to the start for the next case
            ASSERT_EQ(AgentSet({kGarp + "1.4", "i", "20"}).exitCode, 0);
        }
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
    }
}

// Refresh pressed while a read runs stops that read instead of starting
// another; the next Refresh reads the table whole.
TEST_F(GarpSimTest, RefreshDuringAReadStopsIt) {
    open();
    relay->HoldAfter = 2;
    press("RefreshBtn");
    ASSERT_TRUE(WaitUntil([&] { return rows()->RowCount() >= 1; }));
    press("RefreshBtn");
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_LT(rows()->RowCount(), 12);
    EXPECT_TRUE(statusText().contains("Stop, SNMP Request is not active.")) << statusText().toStdString();
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(rows()->RowCount(), 12);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(GarpSimTest, Screenshot) {
    SKIP_UNLESS_SCREENSHOT();
    TGARPForm& f = open();
    rows()->Select(portRow(1));
    Screenshot(f, "GARP Timer: ");
}

} // namespace
