// The CPU filter rule screens against qrx5112-sim: profile IDs the screens
// take and the switch refuses, VLAN IDs 1-4094, the 4-octet port lists of
// the Ethernet and packet-content tables, the IP protocol that only steers
// the fields, and the IPv6 fields that exclude each other.
#include "screens/acl/CPUFilterEthernetRuleForm.h"
#include "screens/acl/CPUFilterIPRuleForm.h"
#include "screens/acl/CPUFilterIPV6RuleForm.h"
#include "screens/acl/CPUFilterPktCntRuleForm.h"
#include "tests/e2e/AclRuleScreenTest.h"

namespace {

using namespace aclruletest;

// Shared base for the four CPU filter rule screens, adding a minimal rule builder and a screenshot
// helper on top of AclRuleScreenTest.
template <class Screen> class CpuRuleTest : public AclRuleScreenTest<Screen> {
protected:
    // The smallest rule the tests start from: profile and access IDs typed into their edits,
    // permit and row ticked, and the first port chosen.
    void plainRule(int profile, int access) {
        this->newRule("ProfileIDEdit", "AccessEdit", profile, access);
        this->tick("cbxPermit");
        this->tick("cbxRow");
        this->choosePort(0);
    }
    void shoot(const char* suffix, int profile) {
        Screen& f = this->open();
        f.setWindowTitle("CPU Interface Filtering Rule: 127.0.0.1");
        f.List()->Select(this->rowOf(profile, 1));
        WaitUntil([] { return false; }, 300); // let the window paint
        const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
        // QString::replace changes every ".png", so /tmp/cpu.png with "-ether" becomes
        // /tmp/cpu-ether.png; a path without ".png" is used unchanged by every screen.
        EXPECT_TRUE(f.grab().save(QString(path).replace(".png", QString::fromLatin1(suffix) + ".png")));
    }
};
using CpuEtherRuleSimTest = CpuRuleTest<TCPUFilterEthernetRuleForm>;
using CpuIpRuleSimTest = CpuRuleTest<TCPUFilterIPRuleForm>;
using CpuIpv6RuleSimTest = CpuRuleTest<TCPUFilterIPV6RuleForm>;
using CpuPktRuleSimTest = CpuRuleTest<TCPUFilterPktCntRuleForm>;

// Profile 150 passes the screen; the switch has five profiles and says so.
TEST_F(CpuEtherRuleSimTest, AProfileTheSwitchLacksIsRefusedByTheSwitch) {
    open();
    plainRule(150, 1);
    // Profile 150 gets through the screen's checks, so exactly one SET of columns 8, 9 and 10 for
    // instance 150.1 reaches the switch, which refuses it and leaves no row.
    const QString shown = pressAndReadResult("AddBtn");
    ASSERT_EQ(relay->Sets.size(), 1u) << Dialogs::ShownTexts().join('\n').toStdString();
    EXPECT_EQ(relay->Oids(0), Cells(kCpuEtherRule, {8, 9, 10}, 150, 1));
    EXPECT_TRUE(shown.contains("Creation Not Allowed")) << shown.toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_EQ(rowOf(150, 1), -1);
}

// VLAN IDs 1-4094 on both screens that have them; 4094 goes to the switch,
// whose mask 1 does not examine the VLAN.
TEST_F(CpuEtherRuleSimTest, VlanIdsOutsideOneTo4094AreRefused) {
    open();
    // Each refused VID shows the same text and puts focus back on the VID edit; the rule is
    // rebuilt on every pass.
    for (const char* vid : {"0", "4095", "4096"}) {
        SCOPED_TRACE(vid);
        Dialogs::ClearHistory();
        plainRule(1, 5);
        form->RuleVlan()->setChecked(true);
        check("RuleVIDcbx")->setChecked(true);
        type("RuleVIDEdit", vid);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{CpuRule::kVidText});
        EXPECT_EQ(focused(), ctl<QWidget>("RuleVIDEdit"));
    }
    EXPECT_TRUE(relay->Sets.empty());
    Dialogs::ClearHistory();
    // The form keeps the last pass's rule, so only the VID changes; 4094 passes and adds column 11
    // to the SET.
    type("RuleVIDEdit", "4094");
    const QString shown = pressAndReadResult("AddBtn");
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), Cells(kCpuEtherRule, {8, 9, 10, 11}, 1, 5));
    EXPECT_TRUE(shown.contains("Inconsistent Value")) << shown.toStdString();
}

TEST_F(CpuIpRuleSimTest, VlanIdsOutsideOneTo4094AreRefused) {
    open();
    // The IP screen is checked only at the two edges, and its SETs stay empty too.
    for (const char* vid : {"0", "4095"}) {
        SCOPED_TRACE(vid);
        Dialogs::ClearHistory();
        plainRule(2, 5);
        form->RuleVlan()->setChecked(true);
        check("RuleVIDcbx")->setChecked(true);
        type("RuleVIDEdit", vid);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{CpuRule::kVidText});
    }
    EXPECT_TRUE(relay->Sets.empty());
}

// The seeded rule's 4-octet list shows ports 1-12; Edit sends it back as 4
// octets.
TEST_F(CpuEtherRuleSimTest, AFourOctetListShowsAndEdits) {
    open();
    list()->Select(rowOf(1, 1));
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(port(i)->isChecked()) << i;
    EXPECT_EQ(edit("DestMACEdit")->text(), "FFFFFFFFFFFF");
    // Unticking port 12 leaves ports 1-11: FF covers ports 1-8 and E0 covers ports 9-11 of the
    // 4-octet list.
    port(11)->setChecked(false);
    tick("cbxPermit");
    choose("PermitComboBox", "deny");
    ASSERT_TRUE(pressWrite("SetBtn")) << Dialogs::ShownTexts().join('\n').toStdString();
    // Only the changed columns go out: 8 for the permit choice and 10 for the ports; deny is
    // stored as 1.
    EXPECT_EQ(relay->Oids(0), Cells(kCpuEtherRule, {8, 10}, 1, 1));
    EXPECT_EQ(agent(Cell(kCpuEtherRule, 10, 1, 1)), "FF E0 00 00");
    EXPECT_EQ(agent(Cell(kCpuEtherRule, 8, 1, 1)), "1");
}

// The protocol is the mask's: it switches the fields on, and is never sent.
TEST_F(CpuIpRuleSimTest, TheProtocolSteersAndIsNotSent) {
    open();
    list()->Select(rowOf(2, 1));
    EXPECT_EQ(combo("ProtocolComboBox")->currentText(), "tcp");
    EXPECT_EQ(edit("DestPortEdit")->text(), "22");
    // With tcp chosen in the mask, cbxType is disabled.
    EXPECT_FALSE(check("cbxType")->isEnabled());
    plainRule(2, 3);
    choose("ProtocolComboBox", "tcp");
    tick("cbxSource");
    type("SourceIPEdit", "10.20.31.0");
    tick("cbxDestPort");
    type("DestPortEdit", "161");
    ASSERT_TRUE(pressWrite("AddBtn")) << Dialogs::ShownTexts().join('\n').toStdString();
    // Column 7, the protocol, is not among the sent columns, yet it reads 4 on the switch
    // afterwards.
    EXPECT_EQ(relay->Oids(0), Cells(kCpuIpRule, {4, 11, 15, 16, 17}, 2, 3));
    EXPECT_EQ(agent(Cell(kCpuIpRule, 7, 2, 3)), "4") << "copied from the mask";
    Dialogs::ClearHistory();
    plainRule(2, 4);
    tick("cbxSource");
    // Three octets are refused as a source address before anything is sent.
    type("SourceIPEdit", "10.20.31");
    press("AddBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Invalid Source IP Address"});
}

TEST_F(CpuIpv6RuleSimTest, ExclusiveFieldsAndTheSourceAddress) {
    const QString address = "FE800000000000000000000000000001";
    open();
    plainRule(3, 1);
    tick("cbxSource");
    tick("cbxDestination");
    type("SourceIPV6Edit", address);
    type("DestIPV6Edit", address);
    // The first Add has both source and destination ticked, the second has class ticked beside
    // source; each shows one message and sends nothing.
    press("AddBtn");
    tick("cbxDestination", false);
    tick("cbxClass");
    type("ClassEdit", "7");
    press("AddBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), (QStringList{"Can not support Source IP and Destination IP both",
                                                  "Can not set mutex data together"}));
    EXPECT_TRUE(relay->Sets.empty());
    tick("cbxClass", false);
    ASSERT_TRUE(pressWrite("AddBtn"));
    EXPECT_EQ(relay->Oids(0), Cells(kCpuIpv6Rule, {5, 7, 8, 9}, 3, 1));
    // The 32 hex digits are sent as 16 octets.
    EXPECT_EQ(agent(Cell(kCpuIpv6Rule, 5, 3, 1)), "FE 80 00 00 00 00 00 00 00 00 00 00 00 00 00 01");
}

TEST_F(CpuPktRuleSimTest, OffsetsAre32HexDigits) {
    const QString content = "000000000000000000000000ABCD0000";
    open();
    plainRule(4, 1);
    tick("cbxPayloadOff1");
    // 31 digits are refused; exactly 32 are needed.
    type("PayloadOff1Edit", content.left(31));
    press("AddBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Payload Offset [0-15] takes 32 hex digits"});
    EXPECT_TRUE(relay->Sets.empty());
    type("PayloadOff1Edit", content);
    ASSERT_TRUE(pressWrite("AddBtn"));
    EXPECT_EQ(relay->Oids(0), Cells(kCpuPktRule, {3, 8, 9, 10}, 4, 1));
    // Index 3 is column 10, the port list: the first port alone is the top bit of the first of 4
    // octets, 0x80 00 00 00.
    EXPECT_EQ(relay->Sets[0][3].value.octets, QByteArray("\x80\0\0\0", 4)) << "a 4-octet list";
}

// Pictures of the screens for the eye: QRX_SCREENSHOT=/tmp/cpu.png under
// xvfb-run (one file per screen, named after it).
TEST_F(CpuEtherRuleSimTest, Screenshot) {
    // Only the Ethernet and IP screens are photographed, each with its seeded rule of access ID 1
    // selected.
    if (qEnvironmentVariable("QRX_SCREENSHOT").isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    shoot("-ether", 1);
}
TEST_F(CpuIpRuleSimTest, Screenshot) {
    if (qEnvironmentVariable("QRX_SCREENSHOT").isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    shoot("-ip", 2);
}

} // namespace
