// The forwarding views against qrx5112-sim: learned group destinations, the
// forward-all and forward-unregistered ports per VLAN (what Set sends, the
// switch's refusal of ports both static and forbidden, rows that follow the
// VLANs), and the MAC-based EAPOL counters; a silent switch shows its
// time-out without holding the window.
#include "screens/layer2/ForwardUnregisteredInformationForm.h"
#include "screens/layer2/MacStatisticTableForm.h"
#include "screens/layer2/MulticastForwardingInformationForm.h"
#include "screens/layer2/TpGroupDestinationForwardedForm.h"
#include "screens/layer2/VLanCurrentTableForm.h"
#include "tests/e2e/Layer2ScreenFixture.h"
#include "tests/support/BlockMeter.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

template <class F> void SaveScreenshot(F& form, const char* title) {
    form.setWindowTitle(QString(title) + "127.0.0.1");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(form.grab().save(qEnvironmentVariable("QRX_SCREENSHOT")));
}
#define SKIP_UNLESS_SCREENSHOT()                                                                             \
    if (qEnvironmentVariableIsEmpty("QRX_SCREENSHOT"))                                                       \
    GTEST_SKIP() << "set QRX_SCREENSHOT to a file name"

// ---- learned group destinations ----

class TpGroupSimTest : public Layer2ScreenFixture<TTpGroupDestinationForwardedForm> {
protected:
    NxListView* rows() const { return list("LV_dot1qTpGroupEntry"); }
};

TEST_F(TpGroupSimTest, ShowsTheSelectedGroupsPortsOnly) {
    open();
    EXPECT_EQ(rows()->RowCount(), 3);
    const int row = rowOf(rows(), {"1", "01005E7FFFFA"});
    ASSERT_GE(row, 0);
    rows()->Select(row);
    TStackingPortUitForm* egress = ports("TabSheetEgress");
    TStackingPortUitForm* learnt = ports("TabSheetLearnt");
    EXPECT_EQ(checked(egress), QList<int>({1, 2, 5}));
    EXPECT_EQ(checked(learnt), QList<int>({2, 5}));
    EXPECT_TRUE(egress->PortCheckBoxes[0]->testAttribute(Qt::WA_TransparentForMouseEvents))
        << "a reported list takes no clicks";
    for (const char* name : {"SetBtn", "AddBtn", "DeleteBtn"})
        EXPECT_EQ(button(name), nullptr) << name;
    rows()->Select(-1);
    EXPECT_TRUE(checked(egress).isEmpty());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(TpGroupSimTest, Screenshot) {
    SKIP_UNLESS_SCREENSHOT();
    auto& f = open();
    rows()->Select(rowOf(rows(), {"1", "01005E7FFFFA"}));
    SaveScreenshot(f, "Tp Group Destination Forwarded: ");
}

// ---- forward-all and forward-unregistered ----

// Both screens are alike over their own tables.
struct ForwardingCase {
    const char* table; // the entry's OID with a trailing dot
    const char* list;
    // VLAN 1 as served: forwarded, static and forbidden ports.
    QList<int> all, fixed, forbidden;
};

template <class Screen> class ForwardingSimTest : public Layer2ScreenFixture<Screen> {
protected:
    NxListView* rows() const { return this->list(Case().list); }
    TStackingPortUitForm* all() const { return this->ports("TabSheetAll"); }
    TStackingPortUitForm* fixed() const { return this->ports("TabSheetStatic"); }
    TStackingPortUitForm* forbidden() const { return this->ports("TabSheetForbidden"); }
    int vlanRow(int vlan) const { return this->rowOf(rows(), {QString::number(vlan)}); }
    QString cell(int column, int vlan) const {
        return QString(Case().table) + QString::number(column) + '.' + QString::number(vlan);
    }
    static ForwardingCase Case();

    // Set sends the static and forbidden lists of the selected VLAN in one
    // set, in that order; the forwarded ports follow on the switch.
    void SetSendsStaticAndForbidden() {
        auto& form = this->open();
        (void)form;
        EXPECT_EQ(this->template ctl<QLabel>("ST_Count")->text(), "2");
        this->rows()->Select(vlanRow(1));
        EXPECT_EQ(this->checked(all()), Case().all);
        EXPECT_EQ(this->checked(fixed()), Case().fixed);
        EXPECT_EQ(this->checked(forbidden()), Case().forbidden);
        this->check(forbidden(), {11});
        fixed()->PortCheckBoxes[10]->setChecked(false);
        this->relay->Sets.clear();
        this->press("SetBtn");
        ASSERT_TRUE(this->waitComplete());
        ASSERT_EQ(this->relay->Sets.size(), 1u);
        EXPECT_EQ(this->relay->Oids(0), QStringList({cell(2, 1), cell(3, 1)}));
        QList<int> barred = Case().forbidden;
        barred << 11;
        std::sort(barred.begin(), barred.end());
        QList<int> kept = Case().fixed;
        kept.removeAll(11);
        QByteArray fixedOctets(4, '\0'), barredOctets(4, '\0');
        for (int p : kept)
            fixedOctets[(p - 1) / 8] = char(fixedOctets[(p - 1) / 8] | (0x80 >> ((p - 1) % 8)));
        for (int p : barred)
            barredOctets[(p - 1) / 8] = char(barredOctets[(p - 1) / 8] | (0x80 >> ((p - 1) % 8)));
        EXPECT_EQ(this->relay->Sets[0][0].value.octets, fixedOctets);
        EXPECT_EQ(this->relay->Sets[0][1].value.octets, barredOctets);
        EXPECT_EQ(this->agentPorts(cell(3, 1)), QString(barredOctets.toHex()).toUpper());
        this->rows()->Select(vlanRow(1));
        EXPECT_FALSE(this->checked(all()).contains(11)) << "a forbidden port forwards nothing";
        EXPECT_TRUE(Dialogs::History().isEmpty());
    }

    // A port both static and forbidden is refused; nothing changes and the
    // screen goes on.
    void OverlapRefused() {
        this->open();
        this->rows()->Select(vlanRow(100));
        this->check(fixed(), {6});
        this->check(forbidden(), {6});
        const QString fixedBefore = this->agentPorts(cell(2, 100));
        const QString barredBefore = this->agentPorts(cell(3, 100));
        this->press("SetBtn");
        ASSERT_TRUE(this->waitComplete());
        EXPECT_EQ(this->agentPorts(cell(2, 100)), fixedBefore);
        EXPECT_EQ(this->agentPorts(cell(3, 100)), barredBefore);
        EXPECT_TRUE(this->statusText().contains("nconsistent")) << this->statusText().toStdString();
        this->rows()->Select(vlanRow(100));
        fixed()->PortCheckBoxes[5]->setChecked(false);
        this->check(forbidden(), {6});
        this->press("SetBtn");
        ASSERT_TRUE(this->waitComplete());
        EXPECT_EQ(this->agentPorts(cell(3, 100)), "04000000");
        EXPECT_TRUE(Dialogs::History().isEmpty());
    }

    // A VLAN made or deleted on the switch brings or takes its row.
    void RowsFollowTheVlans() {
        const QString status = "1.3.6.1.2.1.17.7.1.4.3.1.5.200";
        ASSERT_EQ(
            this->AgentSet({"1.3.6.1.2.1.17.7.1.4.3.1.2.200", "x", "C0000000", status, "i", "4"}).exitCode,
            0);
        this->open();
        ASSERT_GE(vlanRow(200), 0);
        this->rows()->Select(vlanRow(200));
        EXPECT_TRUE(this->checked(fixed()).isEmpty());
        ASSERT_EQ(this->AgentSet({status, "i", "6"}).exitCode, 0);
        this->press("RefreshBtn");
        ASSERT_TRUE(this->waitComplete());
        EXPECT_EQ(vlanRow(200), -1);
        EXPECT_TRUE(this->checked(fixed()).isEmpty() && this->checked(all()).isEmpty())
            << "after a read every box is clear";
    }
};

using ForwardAllSimTest = ForwardingSimTest<TMulticastForwardingInformationForm>;
using ForwardUnregisteredSimTest = ForwardingSimTest<TForwardUnregisteredInformationForm>;

template <> ForwardingCase ForwardAllSimTest::Case() {
    return {"1.3.6.1.2.1.17.7.1.2.4.1.", "LV_dot1qForwardAllEntry", {1, 2}, {1}, {12}};
}
template <> ForwardingCase ForwardUnregisteredSimTest::Case() {
    return {"1.3.6.1.2.1.17.7.1.2.5.1.",
            "LV_dot1qForwardUnregisteredEntry",
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
            {}};
}

TEST_F(ForwardAllSimTest, SetSendsStaticAndForbidden) {
    SetSendsStaticAndForbidden();
}
TEST_F(ForwardAllSimTest, OverlapRefused) {
    OverlapRefused();
}
TEST_F(ForwardAllSimTest, RowsFollowTheVlans) {
    RowsFollowTheVlans();
}
TEST_F(ForwardAllSimTest, Screenshot) {
    SKIP_UNLESS_SCREENSHOT();
    auto& f = open();
    rows()->Select(vlanRow(1));
    SaveScreenshot(f, "Multicast Forwarding Information: ");
}
// Set writes the lists (it does not merely read the table again).
TEST_F(ForwardUnregisteredSimTest, SetSendsStaticAndForbidden) {
    SetSendsStaticAndForbidden();
}
TEST_F(ForwardUnregisteredSimTest, OverlapRefused) {
    OverlapRefused();
}
TEST_F(ForwardUnregisteredSimTest, RowsFollowTheVlans) {
    RowsFollowTheVlans();
}

// ---- MAC-based EAPOL counters ----

class MacStatisticSimTest : public Layer2ScreenFixture<TMacStatisticTableForm> {
protected:
    NxListView* rows() const { return list("ListView1"); }
};

TEST_F(MacStatisticSimTest, ListsEachSupplicantsCounters) {
    open();
    ASSERT_EQ(rows()->RowCount(), 3);
    const int row = rowOf(rows(), {"02C0A8300515", "5"});
    ASSERT_GE(row, 0);
    const QStringList texts = rows()->RowTexts(row);
    ASSERT_EQ(texts.size(), 14);
    EXPECT_EQ(texts.mid(4, 8), QStringList({"3", "1", "8", "6", "8", "6", "0", "0"}));
    EXPECT_EQ(texts[12], "2");
    EXPECT_EQ(texts[13].toUpper(), "02C0A8300515");
    EXPECT_EQ(rows()->ColumnCaption(2), "EAPOL Frames RX");
    press("Button1");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(rows()->RowCount(), 3);
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A switch that stops answering: the time-out reaches the memo (the rows
// read before stay as they were), and the window is never held while the
// walk waits.
TEST_F(MacStatisticSimTest, SilentSwitchShowsTheTimeOut) {
    SessionDefaults().timeout = 200; // 2 s
    open();
    relay->HoldAfter = 0;
    const int before = form->StatusLines().size();
    BlockMeter meter;
    press("Button1");
    ASSERT_TRUE(WaitUntil([&] { return form->DataComplete && form->Idle(); }, 10000));
    EXPECT_LT(meter.LargestGap(), 250) << "the UI thread was held";
    const QStringList added = form->StatusLines().mid(before);
    ASSERT_FALSE(added.isEmpty());
    EXPECT_FALSE(form->StatusErrors().isEmpty()) << added.join('\n').toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(MacStatisticSimTest, Screenshot) {
    SKIP_UNLESS_SCREENSHOT();
    SaveScreenshot(open(), "MAC Statistics: ");
}

// ---- the current VLANs on a silent switch ----

class VlanCurrentSilentTest : public Layer2ScreenFixture<TVLanCurrentTableForm> {};

// Both reads wait on the switch without holding the window, and both
// time-outs are shown: no empty table that looks read.
TEST_F(VlanCurrentSilentTest, TimeOutsShownWindowNeverHeld) {
    SessionDefaults().timeout = 200;
    relay->HoldAfter = 0;
    BlockMeter meter;
    form = std::make_unique<TVLanCurrentTableForm>();
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return form->DataComplete && form->Idle(); }, 10000));
    EXPECT_LT(meter.LargestGap(), 250) << "the UI thread was held";
    EXPECT_EQ(list("LV_dot1qVlanCurrentEntry")->RowCount(), 0);
    EXPECT_EQ(form->StatusErrors().size(), 2) << statusText().toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

} // namespace
