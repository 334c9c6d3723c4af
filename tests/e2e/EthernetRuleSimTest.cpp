// The Ethernet access rule screen against qrx5112-sim: the MAC address and
// Ethernet type texts it takes (12 and 4 hex digits, as the list shows
// them), what it sends for them, the switch's refusal of a field the mask
// leaves out, and a listed rule shown with its actions.
#include "screens/acl/EthernetInformationRuleForm.h"
#include "tests/e2e/AclRuleScreenTest.h"

namespace {

using namespace aclruletest;

class EthernetRuleSimTest : public AclRuleScreenTest<TEthernetInformationRuleForm> {
protected:
    QString cell(int column, int access) const { return Cell(kEtherRule, column, 1, access); }
    void plainRule(int access) {
        newRule("MaskIDEdit", "AccessEdit", 1, access);
        tick("cbxPermit");
        tick("cbxRow");
        choosePort(0);
    }
};

TEST_F(EthernetRuleSimTest, MacAndEthernetTypeTexts) {
    struct Case {
        const char* label;
        const char* box;
        const char* edit;
        const char* text;
        const char* refusal; // nullptr: sent
        int column;
        const char* stored;
    };
    const Case cases[] = {
        {"type 0800", "cbxEtherType", "EthTypeEdit", "0800", nullptr, 7, "08 00"},
        {"type 800", "cbxEtherType", "EthTypeEdit", "800", "Invalid Ethernet Type", 7, nullptr},
        {"type 08000", "cbxEtherType", "EthTypeEdit", "08000", "Invalid Ethernet Type", 7, nullptr},
        {"MAC as 12 hex digits", "cbxSource", "SourceMACEdit", "001a2b3c4d5f", nullptr, 4,
         "00 1A 2B 3C 4D 5F"},
        {"MAC of 11 digits", "cbxSource", "SourceMACEdit", "001A2B3C4D5",
         "Invalid Source MAC Address: type 12 hex digits", 4, nullptr},
    };
    open();
    int access = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Dialogs::ClearHistory();
        plainRule(++access);
        tick(c.box);
        type(c.edit, c.text);
        relay->Sets.clear();
        press("AddBtn");
        ASSERT_TRUE(waitComplete());
        if (c.refusal) {
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.refusal});
            EXPECT_EQ(focused(), ctl<QWidget>(c.edit));
            EXPECT_TRUE(relay->Sets.empty());
            EXPECT_EQ(agent(cell(15, access)), "none");
            continue;
        }
        ASSERT_EQ(relay->Sets.size(), 1u) << Dialogs::ShownTexts().join('\n').toStdString();
        EXPECT_EQ(relay->Oids(0), Cells(kEtherRule, {c.column, 13, 14, 15}, 1, access));
        EXPECT_EQ(agent(cell(c.column, access)), c.stored);
    }
    // The edit takes hex digits only: separators never get in.
    type("SourceMACEdit", "00-1A-2B-3C-4D-5E");
    EXPECT_EQ(edit("SourceMACEdit")->text(), "001A2B3C4D5E");
}

// Mask 1 selects the source MAC and the type: a destination MAC is refused
// by the switch, its text shown, and the rule is not there after.
TEST_F(EthernetRuleSimTest, AFieldTheMaskLeavesOutIsRefused) {
    open();
    plainRule(30);
    tick("cbxDestination");
    type("DestMACEdit", "001122334455");
    const QString shown = pressAndReadResult("AddBtn");
    EXPECT_TRUE(shown.contains("Inconsistent Value")) << shown.toStdString();
    EXPECT_EQ(rowOf(1, 30), -1);
    EXPECT_EQ(agent(cell(15, 30)), "none");
    EXPECT_TRUE(button("AddBtn")->isEnabled());
}

TEST_F(EthernetRuleSimTest, ASelectedRuleShowsItsValuesAndActions) {
    open();
    list()->Select(rowOf(1, 1));
    EXPECT_EQ(edit("SourceMACEdit")->text(), "001A2B3C4D5E");
    EXPECT_EQ(edit("EthTypeEdit")->text(), "0800");
    EXPECT_EQ(edit("PriorityEdit")->text(), "5");
    EXPECT_TRUE(edit("PriorityEdit")->isEnabled()) << "priority enabled on the rule";
    list()->Select(rowOf(1, 2));
    EXPECT_EQ(combo("PermitComboBox")->currentText(), "deny");
    EXPECT_FALSE(check("cbxPriority")->isEnabled()) << "no actions on a deny rule";
    EXPECT_FALSE(edit("MaskIDEdit")->isEnabled());
    list()->Select(-1);
    EXPECT_TRUE(edit("MaskIDEdit")->isEnabled());
    EXPECT_TRUE(edit("SourceMACEdit")->text().isEmpty());
}

TEST_F(EthernetRuleSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TEthernetInformationRuleForm& f = open();
    f.setWindowTitle("Ethernet Rule: 127.0.0.1");
    list()->Select(rowOf(1, 1));
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
