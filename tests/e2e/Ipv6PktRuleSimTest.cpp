// The IPv6 and packet-content access rule screens against qrx5112-sim:
// addresses, flow labels and chunks typed as hex digits and sent as
// octets, the IPv6 fields that exclude each other, and the chunk offsets
// the switch copies from the mask shown but never typed.
#include "screens/acl/Ipv6RuleForm.h"
#include "screens/acl/PktContentRuleForm.h"
#include "tests/e2e/AclRuleScreenTest.h"

#include <functional>

namespace {

using namespace aclruletest;

// Tests the IPv6 and packet-content rule screens, where hex text is typed and octets are sent.
// Each fixture's SetUp seeds the switch with the mask its profile needs before the screen is
// opened. The IPv6 test runs a table of bad inputs, each built on the same plain rule, and
// requires a shown message with no set for every one, then adds one valid rule. The packet test
// checks the chunk length, then the offset filled in from the mask, and finally the switch's
// refusal of a chunk outside the mask.
const QString kAddress = "20010DB8000000000000000000000001";

class Ipv6RuleSimTest : public AclRuleScreenTest<TIpv6RuleForm> {
protected:
    void SetUp() override {
        AclRuleScreenTest::SetUp();
        // Seeding needs a running simulator, so it is skipped when the base SetUp skipped or
        // failed; the ASSERT stops the test if seeding fails.
        if (!IsSkipped() && !HasFatalFailure()) {
            ASSERT_TRUE(agentSet(Ipv6MaskSeed()));
        }
    }
    // Profile 3 is the IPv6 profile: cell(5, 5) is column 5 of access rule 5.
    QString cell(int column, int access) const { return Cell(kIpv6Rule, column, 3, access); }
    void plainRule(int access) {
        newRule("edtRuleID", "edtRuleAccessID", 3, access);
        tick("cbxPermit");
        tick("cbxRow");
        choosePort(0);
    }
};

TEST_F(Ipv6RuleSimTest, ExclusiveFieldsAndHexTextsAreCheckedFirst) {
    struct Case {
        const char* label;
        std::function<void()> fill;
        const char* text;
    };
    // Not constexpr, because each fill is a std::function that captures this.
    const Case cases[] = {
        {"both addresses",
         [this] {
             tick("cbxRuleSrcIpv6addr");
             tick("cbxRuleDstIpv6addr");
             type("edtRuleSrcIpv6addr", kAddress);
             type("edtRuleDstIpv6addr", kAddress);
         },
         "Can not support Source IP and Destination IP both"},
        {"class with an address",
         [this] {
             tick("cbxRuleClass");
             type("edtRuleClass", "3");
             tick("cbxRuleSrcIpv6addr");
             type("edtRuleSrcIpv6addr", kAddress);
         },
         "Can not set mutex data together"},
        {"flow label with an address",
         [this] {
             tick("cbxRuleFlowlabel");
             // Eight digits make a well-formed flow label, so only the clash with the destination
             // address is reported.
             type("edtRuleFlowlabel", "000ABCDE");
             tick("cbxRuleDstIpv6addr");
             type("edtRuleDstIpv6addr", kAddress);
         },
         "Can not set mutex data together"},
        {"flow label of 7 digits",
         [this] {
             tick("cbxRuleFlowlabel");
             type("edtRuleFlowlabel", "00ABCDE");
         },
         "Invalid data!"},
        {"address of 31 digits",
         [this] {
             tick("cbxRuleSrcIpv6addr");
             // One digit short: 31 hex digits.
             type("edtRuleSrcIpv6addr", kAddress.left(31));
         },
         "Invalid Source Ipv6 Address value: type 32 hex digits"},
        {"RX rate above the limit",
         [this] {
             tick("cbxRxRate");
             // One above the 156249 limit named in the message.
             type("RxRateEdit", "156250");
         },
         "Rx Rate should between 0-156249"},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Dialogs::ClearHistory();
        // Every case starts from the same plain rule for access 5, so only the fields set by fill
        // differ between cases.
        plainRule(5);
        c.fill();
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
    }
    // Every refusal came from the screen's own checks; nothing reached the switch.
    EXPECT_TRUE(relay->Sets.empty());

    plainRule(5);
    tick("cbxRuleSrcIpv6addr");
    type("edtRuleSrcIpv6addr", kAddress);
    ASSERT_TRUE(pressWrite("AddBtn")) << Dialogs::ShownTexts().join('\n').toStdString();
    // Only the source address column and columns 10, 11 and 12 of profile 3, access 5 go out, in
    // that order.
    EXPECT_EQ(relay->Oids(0), Cells(kIpv6Rule, {5, 10, 11, 12}, 3, 5));
    // The 32 typed digits arrive as 16 octets, which the agent prints as spaced uppercase hex.
    EXPECT_EQ(agent(cell(5, 5)), "20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 01");
}

class PktContentRuleSimTest : public AclRuleScreenTest<TPktContentRuleForm> {
protected:
    void SetUp() override {
        AclRuleScreenTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
            ASSERT_TRUE(agentSet(PktMaskSeed()));
        }
    }
    QString cell(int column, int access) const { return Cell(kPktRule, column, 4, access); }
};

TEST_F(PktContentRuleSimTest, ChunksAreHexAndTheirOffsetsComeFromTheMask) {
    open();
    // Disabled before any rule is selected, so the offset can never be typed.
    EXPECT_FALSE(edit("edtChunk1Value")->isEnabled()) << "the offset is the mask's";
    newRule("edtProfile", "edtAccess", 4, 1);
    tick("cbxPermit");
    tick("cbxRow");
    choosePort(1);
    tick("cbxChunk1");
    // Seven digits, one short of the eight a chunk takes.
    type("edtChunk1", "DEADBEE");
    press("AddBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Invalid Offset: Chunk1 takes 8 hex digits"});
    EXPECT_TRUE(relay->Sets.empty());
    type("edtChunk1", "DEADBEEF");
    ASSERT_TRUE(pressWrite("AddBtn")) << Dialogs::ShownTexts().join('\n').toStdString();
    EXPECT_EQ(relay->Oids(0), Cells(kPktRule, {4, 16, 17, 18}, 4, 1));
    EXPECT_EQ(agent(cell(4, 1)), "DE AD BE EF");
    list()->Select(rowOf(4, 1));
    // The offset comes from the seeded mask; it was never typed.
    EXPECT_EQ(edit("edtChunk1Value")->text(), "4");
    EXPECT_FALSE(edit("edtChunk1Value")->isEnabled());
    EXPECT_EQ(edit("edtChunk1")->text(), "DEADBEEF");

    // Chunk 2 is not in the mask: refused by the switch, its text shown.
    Dialogs::ClearHistory();
    newRule("edtProfile", "edtAccess", 4, 2);
    tick("cbxPermit");
    tick("cbxRow");
    choosePort(1);
    tick("cbxChunk2");
    type("edtChunk2", "00000001");
    // This time the refusal comes from the switch after the set, so its result text is read rather
    // than a dialog.
    const QString shown = pressAndReadResult("AddBtn");
    EXPECT_TRUE(shown.contains("Inconsistent Value")) << shown.toStdString();
    // The refused rule must not appear in the list.
    EXPECT_EQ(rowOf(4, 2), -1);
}

} // namespace
