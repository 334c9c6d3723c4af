// What the eight rule screens (four access-list, four CPU filter) do alike,
// against qrx5112-sim behind a relay: a rule with nothing ticked but Permit
// and Row Status sends exactly those and its port list (the IDs travel in
// the instance), in column order, with the table's own list size; a listed
// ID pair is refused; Edit with destroy deletes, Delete sends destroy alone;
// the checks that send nothing; and no write while a read runs.
#include "screens/acl/CPUFilterEthernetRuleForm.h"
#include "screens/acl/CPUFilterIPRuleForm.h"
#include "screens/acl/CPUFilterIPV6RuleForm.h"
#include "screens/acl/CPUFilterPktCntRuleForm.h"
#include "screens/acl/EthernetInformationRuleForm.h"
#include "screens/acl/IPRuleForm.h"
#include "screens/acl/Ipv6RuleForm.h"
#include "screens/acl/PktContentRuleForm.h"
#include "snmp/Oid.h"
#include "tests/e2e/AclRuleScreenTest.h"

#include <QCheckBox>
#include <algorithm>

namespace {

using namespace aclruletest;

// One screen's table: the mask its rules go under (seeded when the
// simulator does not serve it), the Permit, port list and Row Status
// columns, the list's octets, the ID edits and the screen's own texts.
struct EtherTraits {
    using Screen = TEthernetInformationRuleForm;
    static QString Entry() { return kEtherRule; }
    // An empty seed makes SetUp write nothing to the agent before the test; the Ethernet table's
    // rules use mask 1 as the simulator serves it.
    static QStringList Seed() { return {}; }
    // Profile is the mask ID the test's rules go under. Permit, Port and Status are the table's
    // column numbers. Octets is the port list's length in bytes, so the screen shows Octets * 8
    // port boxes, here 64.
    static constexpr int Profile = 1, Permit = 13, Port = 14, Status = 15, Octets = 8;
    static constexpr const char *ProfileEdit = "MaskIDEdit", *AccessEdit = "AccessEdit";
    // These are the exact dialog texts this screen shows for a blank profile ID and for an
    // unticked Permit; they differ from screen to screen, so ChecksSendNothing compares against
    // them.
    static constexpr const char *ProfileEmpty = "Mask ID must be set!",
                                *PermitText = "'Permit' option must be checked.";
    // HasStop says whether the screen has a btnStop button: the first test checks that the
    // button's presence matches it, and WritesWaitForTheRunningRead presses Stop only when it is
    // true.
    static constexpr bool HasStop = true;
};
struct IpTraits {
    using Screen = TIPRuleForm;
    static QString Entry() { return kIpRule; }
    static QStringList Seed() { return {}; }
    static constexpr int Profile = 2, Permit = 20, Port = 21, Status = 22, Octets = 8;
    static constexpr const char *ProfileEdit = "IPRuleEdit", *AccessEdit = "AccessIDEdit";
    static constexpr const char *ProfileEmpty = "Mask ID must be set!",
                                *PermitText = "Permit option must be checked.";
    static constexpr bool HasStop = true;
};
struct Ipv6Traits {
    using Screen = TIpv6RuleForm;
    static QString Entry() { return kIpv6Rule; }
    // IPv6 mask 3 is not served from the start, so SetUp creates it through snmpset before any
    // rule can go under it.
    static QStringList Seed() { return Ipv6MaskSeed(); }
    static constexpr int Profile = 3, Permit = 10, Port = 11, Status = 12, Octets = 8;
    static constexpr const char *ProfileEdit = "edtRuleID", *AccessEdit = "edtRuleAccessID";
    static constexpr const char *ProfileEmpty = "Rule ID must be set.",
                                *PermitText = "Permit option must be checked.";
    static constexpr bool HasStop = true;
};
struct PktTraits {
    using Screen = TPktContentRuleForm;
    static QString Entry() { return kPktRule; }
    // Packet-content mask 4 is likewise created in SetUp from PktMaskSeed.
    static QStringList Seed() { return PktMaskSeed(); }
    static constexpr int Profile = 4, Permit = 16, Port = 17, Status = 18, Octets = 8;
    static constexpr const char *ProfileEdit = "edtProfile", *AccessEdit = "edtAccess";
    static constexpr const char *ProfileEmpty = "IP Rule ID must be set.",
                                *PermitText = "Permit option must be checked.";
    static constexpr bool HasStop = true;
};
struct CpuEtherTraits {
    using Screen = TCPUFilterEthernetRuleForm;
    static QString Entry() { return kCpuEtherRule; }
    static QStringList Seed() { return {}; }
    // Here Status (9) comes before Port (10), so column order means Permit, Status, Port. Four
    // octets give 32 port boxes.
    static constexpr int Profile = 1, Permit = 8, Port = 10, Status = 9, Octets = 4;
    static constexpr const char *ProfileEdit = "ProfileIDEdit", *AccessEdit = "AccessEdit";
    static constexpr const char *ProfileEmpty = "Profile ID must be set.",
                                *PermitText = "Permit option must be checked.";
    static constexpr bool HasStop = false;
};
struct CpuIpTraits {
    using Screen = TCPUFilterIPRuleForm;
    static QString Entry() { return kCpuIpRule; }
    static QStringList Seed() { return {}; }
    static constexpr int Profile = 2, Permit = 15, Port = 17, Status = 16, Octets = 8;
    static constexpr const char *ProfileEdit = "ProfileIDEdit", *AccessEdit = "AccessEdit";
    static constexpr const char *ProfileEmpty = "Profile ID must be set.",
                                *PermitText = "Permit option must be checked.";
    static constexpr bool HasStop = false;
};
struct CpuPktTraits {
    using Screen = TCPUFilterPktCntRuleForm;
    static QString Entry() { return kCpuPktRule; }
    static QStringList Seed() { return {}; }
    static constexpr int Profile = 4, Permit = 8, Port = 10, Status = 9, Octets = 4;
    static constexpr const char *ProfileEdit = "ProfileIDEdit", *AccessEdit = "AccessEdit";
    static constexpr const char *ProfileEmpty = "Profile ID must be set.",
                                *PermitText = "Permit option must be checked.";
    static constexpr bool HasStop = false;
};
struct CpuIpv6Traits {
    using Screen = TCPUFilterIPV6RuleForm;
    static QString Entry() { return kCpuIpv6Rule; }
    static QStringList Seed() { return {}; }
    static constexpr int Profile = 3, Permit = 7, Port = 9, Status = 8, Octets = 8;
    static constexpr const char *ProfileEdit = "ProfileIDEdit", *AccessEdit = "AccessEdit";
    static constexpr const char *ProfileEmpty = "Profile ID must be set.",
                                *PermitText = "Permit option must be checked.";
    static constexpr bool HasStop = false;
};

// Each traits type in Screens instantiates every test below against its Screen; T supplies the
// table's entry, columns, control names and texts.
template <class T> class AclRuleScreensSimTest : public AclRuleScreenTest<typename T::Screen> {
protected:
    void SetUp() override {
        AclRuleScreenTest<typename T::Screen>::SetUp();
        // If the base SetUp skipped the test (no snmpset) or failed, or the table needs no mask,
        // nothing is seeded.
        if (this->IsSkipped() || this->HasFatalFailure() || T::Seed().isEmpty())
            return;
        // The seed is asserted, so no test runs without the mask its rules need.
        ASSERT_TRUE(this->agentSet(T::Seed()));
    }
    // The instance is the column, then the profile and access IDs: for IpTraits, cell(22, 9) gives
    // kIpRule + ".22.2.9".
    QString cell(int column, int access) const { return Cell(T::Entry(), column, T::Profile, access); }
    // A rule of nothing but Permit, Row Status and ports 1 and 3.
    void plainRule(int access) {
        // newRule drops the selection and empties the editor, so the IDs can be typed as for a new
        // rule.
        this->newRule(T::ProfileEdit, T::AccessEdit, T::Profile, access);
        // tick asserts that the box is enabled before setting it, so a disabled Permit or Row
        // Status fails here rather than later.
        this->tick("cbxPermit");
        this->tick("cbxRow");
        // Boxes 0 and 2 are ports 1 and 3. They set the top and third bits of the first octet,
        // 0x80 + 0x20 = 0xA0, which the port-list check below expects.
        this->choosePort(0);
        this->choosePort(2);
    }
};

using Screens = ::testing::Types<EtherTraits, IpTraits, Ipv6Traits, PktTraits, CpuEtherTraits, CpuIpTraits,
                                 CpuPktTraits, CpuIpv6Traits>;
// Registers the eight traits, so each TYPED_TEST below runs once per screen.
TYPED_TEST_SUITE(AclRuleScreensSimTest, Screens);

TYPED_TEST(AclRuleScreensSimTest, PermitStatusAndPortsAloneMakeARuleThatEditAndDeleteRemove) {
    using T = TypeParam;
    this->open();
    EXPECT_TRUE(this->panel().startsWith("Get: Ok!")) << this->panel().toStdString();
    // The port box count follows the table: 8 octets give 64 boxes and 4 octets give 32.
    EXPECT_EQ(this->form->Ports()->PortCheckBoxes.size(), T::Octets * 8) << "the table's own list size";
    EXPECT_EQ(this->button("btnStop") != nullptr, T::HasStop);

    this->plainRule(9);
    ASSERT_TRUE(this->pressWrite("AddBtn")) << Dialogs::ShownTexts().join('\n').toStdString();
    // Sorting is needed because the CPU tables put Status before Port. The expected set is exactly
    // these three varbinds in ascending column order.
    std::vector<int> columns{T::Permit, T::Port, T::Status};
    std::sort(columns.begin(), columns.end());
    QStringList expected;
    for (int column : columns)
        expected << this->cell(column, 9);
    EXPECT_EQ(this->relay->Oids(0), expected);
    // Every varbind's value is checked; since the OIDs already matched, the last branch can only
    // be Permit.
    for (const VarBind& vb : this->relay->Sets[0]) {
        const QString oid = OidToText(vb.oid);
        if (oid == this->cell(T::Port, 9)) {
            // The port list is 0xA0 followed by Octets - 1 zero bytes; for 8 octets that is A0 00
            // 00 00 00 00 00 00.
            EXPECT_EQ(vb.value.octets, QByteArray("\xA0", 1) + QByteArray(T::Octets - 1, '\0'));
        } else if (oid == this->cell(T::Status, 9)) {
            // 4 is createAndGo; the agent reads the row back as 1 (active) just below.
            EXPECT_EQ(vb.value.integer, 4);
        } else {
            EXPECT_EQ(vb.value.integer, 2) << "permit";
        }
    }
    EXPECT_EQ(this->agent(this->cell(T::Status, 9)), "1");
    ASSERT_GE(this->rowOf(T::Profile, 9), 0);
    // After the write and the read that follows it, no item of the table binding is left flagged
    // AccInvalid.
    EXPECT_TRUE(this->everyItemTakesPart());

    // The same IDs again: refused before anything is sent.
    this->plainRule(9);
    // The duplicate is caught on the screen: nothing reaches the relay, one dialog shows, and
    // focus goes back to the profile ID edit.
    this->relay->Sets.clear();
    this->press("AddBtn");
    EXPECT_TRUE(this->relay->Sets.empty());
    ASSERT_EQ(Dialogs::ShownTexts().size(), 1);
    EXPECT_TRUE(Dialogs::ShownTexts()[0].startsWith("Has already a record with the same"));
    EXPECT_EQ(this->focused(), this->template ctl<QWidget>(T::ProfileEdit));
    // The history is cleared so the last line's History().isEmpty() check covers only what
    // follows.
    Dialogs::ClearHistory();

    // Edit with Row Status ticked and destroy: destroy alone.
    this->list()->Select(this->rowOf(T::Profile, 9));
    EXPECT_FALSE(this->edit(T::ProfileEdit)->isEnabled()) << "a listed rule's IDs are locked";
    this->tick("cbxRow");
    this->choose("RowComboBox", "destroy");
    // Only Row Status goes out, with 6 (destroy), even though Permit and the ports are still
    // ticked from the listed rule.
    ASSERT_TRUE(this->pressWrite("SetBtn")) << Dialogs::ShownTexts().join('\n').toStdString();
    EXPECT_EQ(this->relay->Oids(0), QStringList{this->cell(T::Status, 9)});
    EXPECT_EQ(this->relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(this->agent(this->cell(T::Status, 9)), "none");
    EXPECT_EQ(this->rowOf(T::Profile, 9), -1);

    // Delete: destroy alone, whatever is ticked.
    this->plainRule(10);
    ASSERT_TRUE(this->pressWrite("AddBtn"));
    this->list()->Select(this->rowOf(T::Profile, 10));
    // CheckAll ticks every box, yet Delete still sends the Row Status cell alone.
    this->form->CheckAll();
    ASSERT_TRUE(this->pressWrite("DeleteBtn"));
    EXPECT_EQ(this->relay->Oids(0), QStringList{this->cell(T::Status, 10)});
    EXPECT_EQ(this->agent(this->cell(T::Status, 10)), "none");
    EXPECT_TRUE(this->button("AddBtn")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TYPED_TEST(AclRuleScreensSimTest, ChecksSendNothing) {
    using T = TypeParam;
    struct Case {
        const char* label;
        // spoil undoes one part of the valid rule that plainRule builds.
        std::function<void()> spoil;
        QString text;
        // The no-port case has no focus target, so its focus is nullptr and is not checked.
        const char* focus; // nullptr: not checked
    };
    // The lambdas capture the fixture pointer so they can reach its protected helpers through
    // self.
    auto* self = this;
    const Case cases[] = {
        {"no profile ID", [self] { self->type(T::ProfileEdit, ""); }, T::ProfileEmpty, T::ProfileEdit},
        {"Permit unticked", [self] { self->tick("cbxPermit", false); }, T::PermitText, "PermitComboBox"},
        {"Row Status unticked", [self] { self->tick("cbxRow", false); }, TAclRuleForm::kStatusText,
         "RowComboBox"},
        {"Row Status active", [self] { self->choose("RowComboBox", "active"); }, TAclRuleForm::kStatusText,
         "RowComboBox"},
        {"no port", [self] { self->port(0)->setChecked(false), self->port(2)->setChecked(false); },
         TBasicForm::kNoPortText, nullptr},
    };
    this->open();
    this->relay->Sets.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Dialogs::ClearHistory();
        // Each case starts again from a complete rule, so only its own spoil can cause the
        // refusal.
        this->plainRule(11);
        c.spoil();
        this->press("AddBtn");
        // Exactly one dialog, with exactly the expected text.
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        if (c.focus) {
            EXPECT_EQ(this->focused(), this->template ctl<QWidget>(c.focus));
        }
        // DataComplete stays true: the refused write started no exchange.
        EXPECT_TRUE(this->form->DataComplete);
    }
    EXPECT_TRUE(this->relay->Sets.empty());
    EXPECT_EQ(this->agent(this->cell(T::Status, 11)), "none");
    // The refusal leaves the editor as typed, so the access ID is still 11.
    EXPECT_EQ(this->edit(T::AccessEdit)->text(), "11") << "what the operator typed stays";
}

// Add, Edit and Delete all wait for the running read.
TYPED_TEST(AclRuleScreensSimTest, WritesWaitForTheRunningRead) {
    using T = TypeParam;
    // Rule 12 is created through snmpset before opening, so the held read has a row to list.
    ASSERT_TRUE(this->agentSet({this->cell(T::Status, 12), "i", "4"}));
    this->open();
    // With HoldAfter at 1 the relay lets one answer through and holds the rest, so the read stays
    // unfinished.
    this->relay->HoldAfter = 1; // the walk's first answer passes, then it waits
    this->press("RefreshBtn");
    ASSERT_FALSE(this->form->DataComplete);
    // This waits until the first row is listed, so Select(0) below picks a real rule.
    ASSERT_TRUE(WaitUntil([&] { return this->list()->RowCount() > 0; }));
    this->list()->Flush();
    this->relay->Sets.clear();
    this->plainRule(13);
    this->press("AddBtn");
    this->list()->Select(0);
    this->tick("cbxPermit");
    this->press("SetBtn");
    this->press("DeleteBtn");
    // All three presses are refused with the same text, one dialog each, and none of them reaches
    // the relay.
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList(3, TScreenBase::kNotCompleteText));
    if (T::HasStop)
        this->press("btnStop");
    // HoldAfter at -1 stops holding, and Release lets the held exchange finish.
    this->relay->HoldAfter = -1;
    this->relay->Release();
    ASSERT_TRUE(this->waitComplete());
    EXPECT_TRUE(this->relay->Sets.empty());
    // Rule 12 is untouched by the refused Edit and Delete, and rule 13 was never created.
    EXPECT_EQ(this->agent(this->cell(T::Status, 12)), "1");
    EXPECT_EQ(this->agent(this->cell(T::Status, 13)), "none");
    // The screen reads again afterwards.
    this->press("RefreshBtn");
    ASSERT_TRUE(this->waitComplete());
    EXPECT_GE(this->rowOf(T::Profile, 12), 0);
}

// "Check All" ticks every enabled box (and "Rule VLAN"), never a disabled
// one; "Clear Checks" clears them all.
TYPED_TEST(AclRuleScreensSimTest, CheckAllAndClearChecks) {
    this->open();
    this->press("AddCheckButton");
    int ticked = 0;
    for (QAbstractButton* box : this->form->CheckBoxes) {
        // Only real check boxes count; radio buttons and null entries are skipped, since
        // qobject_cast returns null for both.
        if (!qobject_cast<QCheckBox*>(box))
            continue; // radio buttons and columns without a box
        // After Check All a box is ticked exactly when it is enabled.
        EXPECT_EQ(box->isChecked(), box->isEnabled()) << box->objectName().toStdString();
        ticked += box->isChecked();
    }
    EXPECT_GE(ticked, 2);
    // RuleVlan is null on screens without that box.
    if (QCheckBox* vlan = this->form->RuleVlan()) {
        EXPECT_TRUE(vlan->isChecked());
    }
    this->press("CleanCheButton");
    for (QAbstractButton* box : this->form->CheckBoxes) {
        // CheckBoxes can hold null entries, so each one is tested before use.
        if (box) {
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        }
    }
    if (QCheckBox* vlan = this->form->RuleVlan()) {
        EXPECT_FALSE(vlan->isChecked());
    }
}

// Pictures of the eight screens with a rule selected, for the eye:
// QRX_SCREENSHOT=/tmp/rule.png under xvfb-run writes /tmp/rule-<table>.png.
TYPED_TEST(AclRuleScreensSimTest, Screenshot) {
    using T = TypeParam;
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    // Rule 1 is created through snmpset; if that is refused, the test goes on only when the agent
    // already holds the rule.
    ASSERT_TRUE(this->agentSet({this->cell(T::Status, 1), "i", "4"}) ||
                !this->agent(this->cell(T::Status, 1)).contains("none"));
    auto& f = this->open();
    f.setWindowTitle("Rule: 127.0.0.1");
    this->list()->Select(this->rowOf(T::Profile, 1));
    WaitUntil([] { return false; }, 300); // let the window paint
    // section(-3, -2) takes the third- and second-last parts of the entry. For kIpRule, ending
    // .3.2.1, that gives "3.2", then "3-2", so the file is /tmp/rule-3-2.png.
    const QString table = T::Entry().section('.', -3, -2).replace('.', '-');
    EXPECT_TRUE(f.grab().save(QString(path).replace(".png", "-" + table + ".png")));
}

} // namespace
