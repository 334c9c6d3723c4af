// The IGMP and MLD snooping screens, multicast VLANs and router ports against
// qrx5112-sim, each twin pair run once per protocol: what each button sent
// (seen by a relay between the screen and the simulator), the address checks
// that send nothing, the switch's refusals shown, a silent switch shown as
// such, and the screens usable after.
#include "screens/layer2/StackingPortUitForm.h"
#include "screens/multicast/MulticastVlanForm.h"
#include "screens/multicast/SnoopingDataDrivenGroupForm.h"
#include "screens/multicast/SnoopingForwardingForm.h"
#include "screens/multicast/SnoopingGroupForm.h"
#include "screens/multicast/SnoopingRouterPortsForm.h"
#include "screens/multicast/SnoopingStaticGroupForm.h"
#include "snmp/Session.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// Traits for the IGMP run of each typed test: the screen classes to open, the table OID bases, the
// list names, the texts typed and the dialog texts expected, so one test body serves both
// protocols.
struct IgmpTwins {
    using Forwarding = TIGMPSnoopingForwardingForm;
    using Group = TIGMPSnoopingGroupForm;
    using Static = TIGMPSnoopingStaticGroupForm;
    using DataDriven = TIGMPSnoopingDataDrivenLearingGroupForm;
    using Router = TIGMPRouterPortsForm;
    using McastVlan = TIGMPMulticastVlanForm;
    // Static group table entry; the tests append column .2 (port list) or .100 (row status), then
    // VLAN and group as the instance, as in ".2.1.239.1.1.50".
    static constexpr const char* kStatic = "1.3.6.1.4.1.32473.12.73.3.1.2.1";
    static constexpr const char* kDataDriven = "1.3.6.1.4.1.32473.12.73.3.1.3.1";
    static constexpr const char* kRouter = "1.3.6.1.4.1.32473.12.73.3.1.4.1";
    // Multicast VLAN table entry; its instance is the VLAN ID alone, so VLAN 100's row status is
    // ".13.100".
    static constexpr const char* kVlan = "1.3.6.1.4.1.32473.12.64.3.1.1";
    static constexpr const char* kStaticList = "LV_IGMPStaticGroupEntry";
    static constexpr const char* kVlanList = "LV_IGMPMulticastVlanEntry";
    // kNewGroup is what is typed into the screen and kNewGroupIndex is how the same group appears
    // in an OID; for IPv4 the two are the same dotted text.
    static constexpr const char* kNewGroup = "239.1.1.50";
    static constexpr const char* kNewGroupIndex = "239.1.1.50";
    // The agent holds this group's port list as 20 00 00 00, bit 0x20 of the first byte being port
    // 3.
    static constexpr const char* kServedStatic = "239.1.1.1"; // in VLAN 1, port 3
    static constexpr const char* kServedStaticIndex = "239.1.1.1";
    static constexpr const char* kLearned = "239.1.1.10";     // group of VLAN 1, ports 5-6
    static constexpr const char* kMissing = "Multicast Group IP Address need to input.";
    static constexpr const char* kRefusal = "IP Address in not valid.";
    // Selects which branch ClosingDuringARead expects: false means close() is refused while a read
    // is pending.
    static constexpr bool kClosesDuringRead = false;
    struct Bad {
        const char* text;
        const char* why;
    };
    // Each bad address with the first dialog it raises; BadEntriesSendNothing expects kRefusal as
    // the second dialog after it.
    static constexpr Bad kBad[] = {
        {"1.2.3", "Please input a valid ip"},
        {"1.2.00.4", "Please input a valid ip"},
        {"a.b.c.d", "Please input a valid ip"},
        {"192.168.100.1001", "Please input a valid ip"},
        {"01.2.3.4", "Please input a multicast group address (224.0.0.0 to 239.255.255.255)"},
        {"0.0.0.0", "Please input a multicast group address (224.0.0.0 to 239.255.255.255)"},
        {"240.1.1.1", "Please input a multicast group address (224.0.0.0 to 239.255.255.255)"},
    };
};

// The MLD counterpart of IgmpTwins; addresses are typed as 32 hex digits and appear in OIDs as 16
// decimal bytes.
struct MldTwins {
    using Forwarding = TMLDSnoopingForwardingTableForm;
    using Group = TMLDSnoopingGroupForm;
    using Static = TMLDSnoopingStaticGroupForm;
    using DataDriven = TMLDSnoopingDataDrivenLearingGroupForm;
    using Router = TMLDRouterProtsForm;
    using McastVlan = TMLDMulticastVlanForm;
    static constexpr const char* kStatic = "1.3.6.1.4.1.32473.12.73.3.2.2.1";
    static constexpr const char* kDataDriven = "1.3.6.1.4.1.32473.12.73.3.2.3.1";
    static constexpr const char* kRouter = "1.3.6.1.4.1.32473.12.73.3.2.4.1";
    static constexpr const char* kVlan = "1.3.6.1.4.1.32473.12.64.3.4.1";
    static constexpr const char* kStaticList = "LV_MLDStaticGroupEntry";
    static constexpr const char* kVlanList = "LV_MLDMulticastVlanEntry";
    static constexpr const char* kNewGroup = "ff0e0000000000000000000000010050";
    // The last two typed bytes 00 50 become ".0.80", and the leading ff 0e become "255.14".
    static constexpr const char* kNewGroupIndex = "255.14.0.0.0.0.0.0.0.0.0.0.0.1.0.80";
    static constexpr const char* kServedStatic = "ff0e0000000000000000000000010001";
    // Same conversion: the typed ending 0001 becomes ".0.1".
    static constexpr const char* kServedStaticIndex = "255.14.0.0.0.0.0.0.0.0.0.0.0.1.0.1";
    static constexpr const char* kLearned = "ff0e0000000000000000000000010010";
    static constexpr const char* kMissing = "Group IPV6 Address need to input.";
    static constexpr const char* kRefusal = "IPV6 Address in not valid.";
    // The MLD VLAN screen closes while a read is pending.
    static constexpr bool kClosesDuringRead = true;
    using Bad = IgmpTwins::Bad;
    // Only exactly 32 hex digits are accepted: 31 or 33 digits and the "::" short form are
    // refused, and fe80... is well formed but outside ff00::/8.
    static constexpr Bad kBad[] = {
        {"ff0e000000000000000000000001005", "Invalid Ipv6 Address value"},   // 31 digits
        {"ff0e00000000000000000000000100500", "Invalid Ipv6 Address value"}, // 33 digits
        {"ff0e::1:50", "Invalid Ipv6 Address value"},
        {"fe800000000000000000000000010050", "Please input a multicast group address (ff00::/8)"},
    };
};

// Shared helpers for every screen suite; `form` and the relay come from ScreenSimFixture.
template <class Screen> class MulticastScreenTest : public ScreenSimFixture<Screen> {
protected:
    NxListView* list(const char* name = "ListView1") const { return this->template ctl<NxListView>(name); }
    QLineEdit* edit(const char* name) const { return this->template ctl<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return this->template ctl<QComboBox>(name); }
    // Port numbers are 1-based: port(2, 3) is box index 2 of the second port selector.
    QCheckBox* port(int item, int n) const { return this->form->PortSelector(item)->PortCheckBoxes.at(n - 1); }
    // Returns the 1-based numbers of the ticked boxes in ascending order, e.g. {5, 6} when only
    // boxes 4 and 5 are checked.
    QList<int> ticked(int item) const {
        QList<int> out;
        const auto& boxes = this->form->PortSelector(item)->PortCheckBoxes;
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes.at(i)->isChecked())
                out << i + 1;
        return out;
    }
    // The row whose columns begin with `first` (and `second`, when given).
    int rowOf(const char* listName, const QString& first, const QString& second = {}) const {
        NxListView* l = list(listName);
        for (int r = 0; r < l->RowCount(); ++r)
            if (l->Text(r, 0) == first && (second.isEmpty() || l->Text(r, 1).compare(second, Qt::CaseInsensitive) == 0))
                return r;
        return -1;
    }
    // A switch that stops answering is shown as such, not as an empty table;
    // once it answers again Refresh reads the rows.
    void expectSilentShownThenRecovered() {
        Screen& f = this->open();
        const int rows = f.List()->RowCount();
        ASSERT_GT(rows, 0);
        // A timeout of 30 lets the held read end in an error before waitComplete gives up.
        SessionDefaults().timeout = 30;
        // HoldAfter 0 makes the relay hold the answers to this Get, so the screen sees a silent
        // switch.
        this->relay->HoldAfter = 0;
        this->press("btnGet");
        ASSERT_TRUE(this->waitComplete());
        // The read must finish with status errors shown, not as an empty list.
        EXPECT_FALSE(f.StatusErrors().isEmpty()) << f.StatusLines().join('\n').toStdString();
        // HoldAfter is restored to -1 and Release frees what is held before the second Get, which
        // must read the same number of rows as before.
        this->relay->HoldAfter = -1;
        this->relay->Release();
        this->press("btnGet");
        ASSERT_TRUE(this->waitComplete());
        EXPECT_EQ(f.List()->RowCount(), rows);
    }
    // An octet string as the agent holds it, in hex digits.
    QString agentHex(const QString& oid) const {
        // Strips spaces and other separators and lowercases, so an agent value printed as "20 00
        // 00 00" compares as "20000000".
        QString hex = this->AgentValue(oid);
        hex.remove(QRegularExpression("[^0-9A-Fa-f]"));
        return hex.toLower();
    }
    // Saves the screen with its first row selected as QRX_SCREENSHOT-NAME.png.
    void shoot(const char* name) {
        const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
        // Without the variable the test is skipped, not failed.
        if (path.isEmpty())
            GTEST_SKIP() << "set QRX_SCREENSHOT to a file name stem";
        Screen& f = this->open();
        if (NxListView* l = f.List(); l && l->RowCount() > 0)
            l->Select(0);
        // The predicate is never true, so this simply waits out the 300 wait before the grab.
        WaitUntil([] { return false; }, 300);
        // The file name suffix comes from the screen type's name, which contains "MLD" for the MLD
        // screens.
        const bool mld = QString(typeid(Screen).name()).contains("MLD");
        EXPECT_TRUE(f.grab().save(path + "-" + name + (mld ? "-mld" : "-igmp") + ".png"));
    }
};

// ---- static groups ----

template <class P> class SnoopingStaticGroupSimTest : public MulticastScreenTest<typename P::Static> {};
using Protocols = ::testing::Types<IgmpTwins, MldTwins>;
// Each TYPED_TEST below runs once with IgmpTwins and once with MldTwins.
TYPED_TEST_SUITE(SnoopingStaticGroupSimTest, Protocols);

TYPED_TEST(SnoopingStaticGroupSimTest, AddThenDeleteSendWhatTheScreenChose) {
    using P = TypeParam;
    this->open();
    const char* lv = P::kStaticList;
    // Precondition from the simulator's data: VLAN 1 already serves kServedStatic.
    ASSERT_GE(this->rowOf(lv, "1", P::kServedStatic), 0);
    // Add expects createAndGo; BadEntriesSendNothing shows any other status is refused on the
    // screen.
    EXPECT_EQ(this->combo("CBoxStatus")->currentText(), "createAndGo");

    const QString instance = QString("1.") + P::kNewGroupIndex;
    const QString base = P::kStatic;
    this->edit("VlanIDEdit")->setText("1");
    this->edit("RepalceIPEdit")->setText(P::kNewGroup);
    this->port(2, 3)->setChecked(true);
    this->port(2, 4)->setChecked(true);
    // Clearing the recorded sets first means the counts below see only this press.
    this->relay->Sets.clear();
    this->press("btnAdd");
    ASSERT_TRUE(this->waitComplete());
    ASSERT_EQ(this->relay->Sets.size(), 1u);
    // One request carrying the port list first and the row status second.
    EXPECT_EQ(this->relay->Oids(0), (QStringList{base + ".2." + instance, base + ".100." + instance}));
    // Ports 3 and 4 are bits 0x20 and 0x10 of the first byte, giving 30 00 00 00.
    EXPECT_EQ(this->relay->Sets[0][0].value.octets, QByteArray::fromHex("30000000"));
    // 4 is createAndGo; after it the agent reports the row as 1, active.
    EXPECT_EQ(this->relay->Sets[0][1].value.integer, 4);
    EXPECT_EQ(this->AgentValue(base + ".100." + instance), "1");
    // The list is reread after Add, so the new group must appear under VLAN 1.
    const int row = this->rowOf(lv, "1", P::kNewGroup);
    ASSERT_GE(row, 0);

    this->list(lv)->Select(row);
    // Selecting a row disables the address edit, so Delete and Set act on the selected row's
    // index.
    EXPECT_FALSE(this->edit("RepalceIPEdit")->isEnabled()) << "the key is the row's";
    EXPECT_EQ(this->ticked(2), (QList<int>{3, 4}));
    this->relay->Sets.clear();
    this->press("btnDelete");
    ASSERT_TRUE(this->waitComplete());
    ASSERT_EQ(this->relay->Sets.size(), 1u);
    // Delete sends only the row status, not the port list.
    EXPECT_EQ(this->relay->Oids(0), QStringList{base + ".100." + instance}) << "destroy alone";
    // 6 is destroy.
    EXPECT_EQ(this->relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(this->rowOf(lv, "1", P::kNewGroup), -1);
    // After the delete the address edit is enabled again for a new entry.
    EXPECT_TRUE(this->edit("RepalceIPEdit")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
}

// Each refused entry tells why (the address check first, then the screen)
// and sends nothing.
TYPED_TEST(SnoopingStaticGroupSimTest, BadEntriesSendNothing) {
    using P = TypeParam;
    this->open();
    this->relay->Sets.clear();
    struct Case {
        QString vlan, group;
        bool createAndGo;
        QStringList texts;
    };
    // The VLAN check comes first, then the missing group, then the row status; each case raises
    // exactly the dialogs listed.
    std::vector<Case> cases = {
        {"", P::kNewGroup, true, {"Multicast VLAN ID need to input."}},
        {"1", "", true, {P::kMissing}},
        {"1", P::kNewGroup, false, {"Row Status must be createAndGo."}},
    };
    for (const auto& bad : P::kBad)
        cases.push_back({"1", bad.text, true, {bad.why, P::kRefusal}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group.toStdString() + " " + c.texts.join('|').toStdString());
        // Cleared per case so ShownTexts holds only this press's dialogs.
        Dialogs::ClearHistory();
        this->edit("VlanIDEdit")->setText(c.vlan);
        this->edit("RepalceIPEdit")->setText(c.group);
        this->combo("CBoxStatus")->setCurrentText(c.createAndGo ? "createAndGo" : "active");
        this->press("btnAdd");
        EXPECT_EQ(Dialogs::ShownTexts(), c.texts);
    }
    // Checked once after every case: none of them reached the relay.
    EXPECT_TRUE(this->relay->Sets.empty());
}

// A group the switch already has is refused by it; the text is shown and
// the screen goes on working.
TYPED_TEST(SnoopingStaticGroupSimTest, AgentRefusalShownAndScreenUsableAfter) {
    using P = TypeParam;
    this->open();
    this->edit("VlanIDEdit")->setText("1");
    // The group already exists in VLAN 1, so the switch refuses to create it again.
    this->edit("RepalceIPEdit")->setText(P::kServedStatic);
    this->press("btnAdd");
    ASSERT_TRUE(this->waitComplete());
    const QString lines = this->form->StatusLines().join('\n');
    // "nconsistent" matches the refusal whatever the case of its first letter.
    EXPECT_TRUE(lines.contains("nconsistent")) << lines.toStdString();
    EXPECT_EQ(this->agentHex(QString(P::kStatic) + ".2.1." + P::kServedStaticIndex), "20000000")
        << "the group keeps its ports";

    // A different VLAN and a new group then go through, proving the refusal left the screen
    // usable.
    this->edit("VlanIDEdit")->setText("100");
    this->edit("RepalceIPEdit")->setText(P::kNewGroup);
    this->press("btnAdd");
    ASSERT_TRUE(this->waitComplete());
    EXPECT_GE(this->rowOf(P::kStaticList, "100", P::kNewGroup), 0);
}

TYPED_TEST(SnoopingStaticGroupSimTest, SilentSwitchShownThenRecovered) {
    this->expectSilentShownThenRecovered();
}

// ---- forwarding and group tables (read only) ----

template <class P> class SnoopingForwardingSimTest : public MulticastScreenTest<typename P::Forwarding> {};
TYPED_TEST_SUITE(SnoopingForwardingSimTest, Protocols);

TYPED_TEST(SnoopingForwardingSimTest, RowShowsItsMemberPortsAndNothingIsWritable) {
    using P = TypeParam;
    this->open();
    // The simulator's forwarding table holds three rows.
    EXPECT_EQ(this->list()->RowCount(), 3);
    int row = -1;
    // Column 2 holds the group address; the loop keeps the last matching row, and the comparison
    // ignores case for MLD hex.
    for (int r = 0; r < this->list()->RowCount(); ++r)
        if (this->list()->Text(r, 2).compare(P::kLearned, Qt::CaseInsensitive) == 0)
            row = r;
    ASSERT_GE(row, 0);
    this->list()->Select(row);
    EXPECT_EQ(this->ticked(3), (QList<int>{5, 6}));
    EXPECT_EQ(this->template ctl<QLabel>("stVID")->text(), "1");
    EXPECT_FALSE(this->edit("edtMAC")->isEnabled());
    // A port box counts as read-only when it or its parent widget is disabled.
    EXPECT_FALSE(this->port(3, 1)->isEnabled() && this->port(3, 1)->parentWidget()->isEnabled());
    // The read-only screen has no Set or Add button at all; button() gives nullptr for a missing
    // one.
    EXPECT_EQ(this->button("btnSet"), nullptr);
    EXPECT_EQ(this->button("btnAdd"), nullptr);
}

template <class P> class SnoopingGroupSimTest : public MulticastScreenTest<typename P::Group> {};
TYPED_TEST_SUITE(SnoopingGroupSimTest, Protocols);

TYPED_TEST(SnoopingGroupSimTest, RowShowsAddressesAndThreePortLists) {
    using P = TypeParam;
    this->open();
    EXPECT_EQ(this->list()->RowCount(), 3);
    int row = -1;
    for (int r = 0; r < this->list()->RowCount(); ++r)
        if (this->list()->Text(r, 2).compare(P::kLearned, Qt::CaseInsensitive) == 0)
            row = r;
    ASSERT_GE(row, 0);
    this->list()->Select(row);
    EXPECT_EQ(this->template ctl<QLabel>("stGroupIP")->text().toLower(), QString(P::kLearned));
    EXPECT_EQ(this->ticked(3), (QList<int>{5, 6}));
    // The third list (selector 4) is empty and the fourth (selector 5) holds port 12 alone.
    EXPECT_EQ(this->ticked(4), QList<int>{});
    EXPECT_EQ(this->ticked(5), QList<int>{12});
    EXPECT_EQ(this->edit("edtUptime")->text(), "3600");
}

// ---- data-driven groups ----

template <class P> class SnoopingDataDrivenSimTest : public MulticastScreenTest<typename P::DataDriven> {};
TYPED_TEST_SUITE(SnoopingDataDrivenSimTest, Protocols);

TYPED_TEST(SnoopingDataDrivenSimTest, ClearRemovesTheSelectedGroup) {
    using P = TypeParam;
    this->open();
    // The simulator holds two data-driven groups; Clear must leave one.
    ASSERT_EQ(this->list()->RowCount(), 2);
    // Set stays disabled until a row is selected.
    EXPECT_FALSE(this->button("btnSet")->isEnabled());
    const int row = this->rowOf("ListView1", "100");
    ASSERT_GE(row, 0);
    this->list()->Select(row);
    EXPECT_TRUE(this->button("btnSet")->isEnabled());
    this->combo("CBoxClear")->setCurrentText("clear");
    this->relay->Sets.clear();
    this->press("btnSet");
    ASSERT_TRUE(this->waitComplete());
    ASSERT_EQ(this->relay->Sets.size(), 1u);
    ASSERT_EQ(this->relay->Oids(0).size(), 1);
    // The instance begins with VLAN 100, after column .100 of the entry.
    EXPECT_TRUE(this->relay->Oids(0)[0].startsWith(QString(P::kDataDriven) + ".100.100."));
    // 2 is the "clear" value that removes the group, the same value SnoopingSimRulesTest sends
    // directly.
    EXPECT_EQ(this->relay->Sets[0][0].value.integer, 2);
    EXPECT_EQ(this->list()->RowCount(), 1);
    EXPECT_EQ(this->rowOf("ListView1", "100"), -1);
    // With the row gone and nothing selected, Set is disabled again.
    EXPECT_FALSE(this->button("btnSet")->isEnabled());
}

// ---- router ports ----

template <class P> class SnoopingRouterPortsSimTest : public MulticastScreenTest<typename P::Router> {};
TYPED_TEST_SUITE(SnoopingRouterPortsSimTest, Protocols);

TYPED_TEST(SnoopingRouterPortsSimTest, SetSendsStaticAndForbiddenNeverDynamic) {
    using P = TypeParam;
    const QString base = P::kRouter;
    this->open();
    ASSERT_EQ(this->list()->RowCount(), 2);
    // Set needs a selected row, as on the data-driven screen.
    EXPECT_FALSE(this->button("btnSet")->isEnabled());
    this->list()->Select(this->rowOf("ListView1", "1"));
    // Selector 2 shows the dynamic router ports; VLAN 1 has port 12 there.
    EXPECT_EQ(this->ticked(2), QList<int>{12});
    // Port 5 goes into the static list (selector 1) and port 6 into the forbidden list (selector
    // 3).
    this->port(1, 5)->setChecked(true);
    this->port(3, 6)->setChecked(true);
    this->relay->Sets.clear();
    this->press("btnSet");
    ASSERT_TRUE(this->waitComplete());
    ASSERT_EQ(this->relay->Sets.size(), 1u);
    // Only static (.5) and forbidden (.15) are sent; the dynamic column .10 is read-only on the
    // switch.
    EXPECT_EQ(this->relay->Oids(0), (QStringList{base + ".5.1", base + ".15.1"}));
    // Static port 5 is bit 0x08 of byte 0 and the existing port 11 is bit 0x20 of byte 1, giving
    // 08 20 00 00.
    EXPECT_EQ(this->relay->Sets[0][0].value.octets, QByteArray::fromHex("08200000"));
    // Forbidden port 6 is bit 0x04 of byte 0.
    EXPECT_EQ(this->relay->Sets[0][1].value.octets, QByteArray::fromHex("04000000"));

    // A port both static and forbidden is refused by the switch: shown, and
    // nothing changed there.
    this->list()->Select(this->rowOf("ListView1", "1"));
    // Port 5 is already static, so ticking it as forbidden puts one port on both lists.
    this->port(3, 5)->setChecked(true);
    this->press("btnSet");
    ASSERT_TRUE(this->waitComplete());
    const QString lines = this->form->StatusLines().join('\n');
    EXPECT_TRUE(lines.contains("nconsistent")) << lines.toStdString();
    // The refused request left the forbidden list at port 6 alone.
    EXPECT_EQ(this->agentHex(base + ".15.1"), "04000000");
    this->list()->Select(this->rowOf("ListView1", "1"));
    // The static list is still ports 5 and 11 after the refusal.
    EXPECT_EQ(this->ticked(1), (QList<int>{5, 11}));
    // A plain Get must still complete after the refused Set.
    this->press("btnGet");
    EXPECT_TRUE(this->waitComplete());
}

// ---- multicast VLANs ----

template <class P> class MulticastVlanSimTest : public MulticastScreenTest<typename P::McastVlan> {};
TYPED_TEST_SUITE(MulticastVlanSimTest, Protocols);

// Numbers the screen's items from VName = 1 through VStatus = 9; the test passes VMember (3) to
// port() as the selector item.
enum { VName = 1, VSource, VMember, VTagged, VState, VType, VAddress, VProfiles, VStatus };

TYPED_TEST(MulticastVlanSimTest, AddSetDeleteSendWhatWasTyped) {
    using P = TypeParam;
    const QString base = P::kVlan;
    // Builds base.column.100, the instance of multicast VLAN 100.
    const auto oid = [&](int column) { return base + "." + QString::number(column) + ".100"; };
    this->open();
    EXPECT_TRUE(this->combo("CBoxType")->isEnabled()) << "the address type is chosen while adding";
    // With the address type unknown, no address can be typed.
    EXPECT_FALSE(this->edit("RepalceIPEdit")->isEnabled()) << "no address of type unknown";

    // Only name, port lists and createAndGo: the state and address type
    // are the switch's until Set.
    this->edit("VlanIDEdit")->setText("100");
    this->edit("VlanNameEdit")->setText("mv100");
    for (int n = 1; n <= 4; ++n)
        this->port(VMember, n)->setChecked(true);
    this->relay->Sets.clear();
    this->press("btnAdd");
    ASSERT_TRUE(this->waitComplete());
    ASSERT_EQ(this->relay->Sets.size(), 1u);
    // Add sends columns 2 to 5 and the row status (13) and nothing else.
    EXPECT_EQ(this->relay->Oids(0), (QStringList{oid(2), oid(3), oid(4), oid(5), oid(13)}));
    // Ports 1 to 4 fill the top four bits of the first byte: 0x80|0x40|0x20|0x10 = f0.
    EXPECT_EQ(this->relay->Sets[0][2].value.octets, QByteArray::fromHex("f0000000"));
    EXPECT_EQ(this->relay->Sets[0][4].value.integer, 4);
    const int row = this->rowOf(P::kVlanList, "100");
    ASSERT_GE(row, 0);

    // "unknown" sends neither type nor address, whatever the edit holds.
    this->list(P::kVlanList)->Select(row);
    // After selection the VLAN ID is the row's key and cannot be edited.
    EXPECT_FALSE(this->edit("VlanIDEdit")->isEnabled());
    this->combo("CBoxState")->setCurrentText("enabled");
    this->combo("CBoxType")->setCurrentText("ipv4");
    this->edit("RepalceIPEdit")->setText("10.1.1.1");
    // Switching back to unknown after typing an address must still drop it from the request.
    this->combo("CBoxType")->setCurrentText("unknown");
    this->relay->Sets.clear();
    this->press("btnSet");
    ASSERT_TRUE(this->waitComplete());
    ASSERT_EQ(this->relay->Sets.size(), 1u);
    // Set adds column 7 to what Add sent, but neither 8 nor 9 while the type is unknown.
    EXPECT_EQ(this->relay->Oids(0), (QStringList{oid(2), oid(3), oid(4), oid(5), oid(7)}));

    // With ipv4 the two go together.
    this->list(P::kVlanList)->Select(this->rowOf(P::kVlanList, "100"));
    this->combo("CBoxType")->setCurrentText("ipv4");
    this->edit("RepalceIPEdit")->setText("10.90.90.9");
    this->edit("ProfileIDListEdit")->setText("1");
    this->relay->Sets.clear();
    this->press("btnSet");
    ASSERT_TRUE(this->waitComplete());
    ASSERT_EQ(this->relay->Sets.size(), 1u);
    // With ipv4, columns 8 and 9 are sent together, and column 12 also appears once the profile
    // list holds 1.
    EXPECT_EQ(this->relay->Oids(0), (QStringList{oid(2), oid(3), oid(4), oid(5), oid(7), oid(8), oid(9), oid(12)}));
    // The agent shows the address as a quoted string, so it is stored as text.
    EXPECT_EQ(this->AgentValue(oid(9)), "\"10.90.90.9\"");

    this->list(P::kVlanList)->Select(this->rowOf(P::kVlanList, "100"));
    this->relay->Sets.clear();
    this->press("btnDelete");
    ASSERT_TRUE(this->waitComplete());
    ASSERT_EQ(this->relay->Sets.size(), 1u);
    // Delete sends only the row status, 6 (destroy).
    EXPECT_EQ(this->relay->Oids(0), QStringList{oid(13)}) << "destroy alone";
    EXPECT_EQ(this->relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(this->rowOf(P::kVlanList, "100"), -1);
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
}

TYPED_TEST(MulticastVlanSimTest, BadEntriesSendNothing) {
    struct Case {
        const char* id;
        const char* type;
        const char* address;
        bool createAndGo;
        QStringList texts;
    };
    const Case cases[] = {
        {"", "unknown", "", true, {"Multicast VLAN ID need to input."}},
        {"100", "ipv4", "10.1.1", true, {"Please input a valid ip", "IP Address in not valid."}},
        {"100", "ipv4", "10.1.1.300", true, {"Please input a valid ip", "IP Address in not valid."}},
        {"100", "unknown", "", false, {"Row Status must be createAndGo."}},
    };
    this->open();
    this->relay->Sets.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join('|').toStdString());
        Dialogs::ClearHistory();
        this->edit("VlanIDEdit")->setText(c.id);
        this->combo("CBoxType")->setCurrentText(c.type);
        this->edit("RepalceIPEdit")->setText(c.address);
        this->combo("CBoxStatus")->setCurrentText(c.createAndGo ? "createAndGo" : "active");
        this->press("btnAdd");
        EXPECT_EQ(Dialogs::ShownTexts(), c.texts);
    }
    // Across all cases nothing was sent.
    EXPECT_TRUE(this->relay->Sets.empty());
    // A refused entry leaves the screen not waiting on a read.
    EXPECT_TRUE(this->form->DataComplete);
}

// The IGMP twin refuses to close during a read; the MLD twin closes.
TYPED_TEST(MulticastVlanSimTest, ClosingDuringARead) {
    using P = TypeParam;
    auto& f = this->open();
    // Holding from the first request keeps the Get pending, so DataComplete stays false.
    this->relay->HoldAfter = 0;
    this->press("btnGet");
    ASSERT_FALSE(f.DataComplete);
    // Cleared so only dialogs raised by close() are checked.
    Dialogs::ClearHistory();
    this->relay->HoldAfter = -1;
    if (P::kClosesDuringRead) {
        // The MLD screen is released first and then closes without any dialog.
        this->relay->Release();
        EXPECT_TRUE(f.close());
        EXPECT_TRUE(Dialogs::History().isEmpty());
    } else {
        // The IGMP screen refuses to close while the read is pending and says why; once the held
        // answers are released and the read completes, it closes.
        EXPECT_FALSE(f.close());
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Get data not complete"});
        this->relay->Release();
        ASSERT_TRUE(this->waitComplete());
        EXPECT_TRUE(f.close());
    }
}

// The same for the other screens that once hid a silent switch.
TYPED_TEST(SnoopingGroupSimTest, SilentSwitchShownThenRecovered) {
    // The same check on the group table screen.
    this->expectSilentShownThenRecovered();
}
TYPED_TEST(SnoopingRouterPortsSimTest, SilentSwitchShownThenRecovered) {
    // The same check on the router ports screen.
    this->expectSilentShownThenRecovered();
}
TYPED_TEST(MulticastVlanSimTest, SilentSwitchShownThenRecovered) {
    // The same check on the multicast VLAN screen.
    this->expectSilentShownThenRecovered();
}

// Adds a Screenshot test to each typed suite, using the suite name in the file name; each run is
// skipped unless QRX_SCREENSHOT is set.
#define MULTICAST_SCREENSHOT(Suite)                                                                    \
    TYPED_TEST(Suite, Screenshot) { this->shoot(#Suite); }
MULTICAST_SCREENSHOT(SnoopingStaticGroupSimTest)
MULTICAST_SCREENSHOT(SnoopingForwardingSimTest)
MULTICAST_SCREENSHOT(SnoopingGroupSimTest)
MULTICAST_SCREENSHOT(SnoopingDataDrivenSimTest)
MULTICAST_SCREENSHOT(SnoopingRouterPortsSimTest)
MULTICAST_SCREENSHOT(MulticastVlanSimTest)
#undef MULTICAST_SCREENSHOT

} // namespace
