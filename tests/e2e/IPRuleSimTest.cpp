// The IP access rule screen against qrx5112-sim: exactly the ticked columns
// go out with the port list (or the VLAN-based VID), the protocol, Permit
// and replace rules switch their fields, an invalid field is named, a rule
// that does not fit its mask is refused with the switch's text and absent
// after, and a listed rule -- also one with a short port list -- shows and
// edits.
#include "screens/acl/IPRuleForm.h"
#include "snmp/Oid.h"
#include "tests/e2e/AclRuleScreenTest.h"

#include <functional>

namespace {

using namespace aclruletest;

// Rule screen fixture for the IP rule table; every rule in these tests lives under mask 2.
class IPRuleSimTest : public AclRuleScreenTest<TIPRuleForm> {
protected:
    // OID of one rule column for mask 2 and the given access ID; for example cell(22, 41) is the
    // Row Status cell of rule 41.
    QString cell(int column, int access) const { return Cell(kIpRule, column, 2, access); }
    // A new rule under mask 2 with Permit, Row Status and ports 1 and 3.
    void plainRule(int access) {
        newRule("IPRuleEdit", "AccessIDEdit", 2, access);
        tick("cbxPermit");
        tick("cbxRow");
        choosePort(0);
        choosePort(2);
    }
    // Whether the named check box is enabled, which is how these tests tell that a choice has
    // switched a field on.
    bool on(const char* box) const { return check(box)->isEnabled(); }
};

TEST_F(IPRuleSimTest, SendsExactlyTheTickedColumns) {
    struct Case {
        const char* label;
        std::function<void()> fill;
        std::initializer_list<int> columns;
    };
    // Every case starts from plainRule, so columns 20, 21 and 22 always go out. A destination
    // typed but left unticked adds nothing. A VLAN-based rule sends 28 in place of 21. With deny,
    // the ticked priority fields are dropped. Replacing DSCP adds 18 and 19.
    const Case cases[] = {
        {"source address alone",
         [this] {
             tick("cbxSourceIP");
             type("SourceIPEdit", "10.20.40.0");
         },
         {4, 20, 21, 22}},
        {"a typed destination left unticked", [this] { type("DestIPEdit", "10.1.1.1"); }, {20, 21, 22}},
        {"tcp destination port",
         [this] {
             choose("ProtocolComboBox", "tcp");
             tick("cbxProtocol");
             tick("cbxDestPort");
             type("DestPortEdit", "443");
         },
         {7, 11, 20, 21, 22}},
        {"VLAN-based VID instead of ports",
         [this] {
             tick("VLANBaseChkBox");
             type("VLANBasedVIDEdit", "20");
         },
         {20, 22, 28}},
        {"deny leaves the actions out",
         [this] {
             tick("cbxEnablePriority");
             choose("EnablePriorityComboBox", "enabled");
             tick("cbxPriority");
             type("PriorityEdit", "5");
             choose("PermitComboBox", "deny");
         },
         {20, 21, 22}},
        {"DSCP replaced",
         [this] {
             tick("cbxEnableReplaceDSCP");
             choose("EnableReplaceDSCPComboBox", "enabled");
             tick("cbxDSCPValue");
             type("DSCPValueEdit", "46");
         },
         {18, 19, 20, 21, 22}},
    };
    open();
    // Pre-incremented, so the six cases use access IDs 41 to 46. The checks after the loop rely on
    // this: 41 is the source address rule, 44 the VLAN-based one and 45 the deny one.
    int access = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        plainRule(++access);
        c.fill();
        // pressWrite reports whether the write went through; on failure the message lists any
        // dialog texts shown.
        ASSERT_TRUE(pressWrite("AddBtn")) << Dialogs::ShownTexts().join('\n').toStdString();
        // Expected OIDs in the order the case lists its columns.
        QStringList expected;
        for (int column : c.columns)
            expected << cell(column, access);
        EXPECT_EQ(relay->Oids(0), expected);
        EXPECT_EQ(agent(cell(22, access)), "1") << panel().toStdString();
    }
    EXPECT_EQ(agent(cell(4, 41)), "10.20.40.0");
    EXPECT_EQ(agent(cell(21, 44)), "00 00 00 00 00 00 00 00") << "a VLAN-based rule has no ports";
    EXPECT_EQ(agent(cell(28, 44)), "20");
    EXPECT_EQ(agent(cell(20, 45)), "1");
    EXPECT_EQ(agent(cell(16, 45)), "0") << "no priority with deny";
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The switch takes only what the mask selects: its refusal is shown, the
// rule is not listed after the read, and the screen goes on.
TEST_F(IPRuleSimTest, ARuleThatDoesNotFitItsMaskIsRefused) {
    // Rule 20 ticks a destination address under mask 2. The switch refuses it with "Inconsistent
    // Value", and the rule is absent afterwards. The same rule without a destination is then added
    // under ID 20, showing the refusal left nothing behind.
    open();
    plainRule(20);
    tick("cbxDestIP");
    type("DestIPEdit", "10.1.1.1");
    const QString shown = pressAndReadResult("AddBtn");
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_TRUE(shown.contains("Inconsistent Value")) << shown.toStdString();
    EXPECT_EQ(rowOf(2, 20), -1);
    EXPECT_EQ(agent(cell(22, 20)), "none");
    EXPECT_TRUE(everyItemTakesPart());
    plainRule(20);
    ASSERT_TRUE(pressWrite("AddBtn"));
    EXPECT_GE(rowOf(2, 20), 0);
}

TEST_F(IPRuleSimTest, InputChecksNameTheField) {
    struct Case {
        const char* label;
        std::function<void()> spoil;
        const char* text;
        const char* focus;
    };
    // Worked limits: the part 300 is above 255, "10.20.30" has three parts, VID 4095 is above
    // 4094, and an RX rate of 20000 is above 15624. A ticked box with an empty edit names that
    // edit.
    const Case cases[] = {
        {"source address part above 255",
         [this] {
             tick("cbxSourceIP");
             type("SourceIPEdit", "10.20.300.1");
         },
         "Invalid Source IP Address", "SourceIPEdit"},
        {"destination address of three parts",
         [this] {
             tick("cbxDestIP");
             type("DestIPEdit", "10.20.30");
         },
         "Invalid Destination IP Address", "DestIPEdit"},
        {"ticked and empty", [this] { tick("cbxDscp"); }, "Some check field is empty!", "DSCPEdit"},
        {"DSCP and ToS replaced together",
         [this] {
             tick("cbxEnableReplaceDSCP");
             tick("cbxRepTosState");
         },
         TAclRuleForm::kDscpOrTosText, "EnableReplaceDSCPComboBox"},
        {"VLAN-based VID empty", [this] { tick("VLANBaseChkBox"); }, "Some check field is empty!",
         "VLANBasedVIDEdit"},
        {"VLAN-based VID 4095",
         [this] {
             tick("VLANBaseChkBox");
             type("VLANBasedVIDEdit", "4095");
         },
         "VLAN Based VID should between 1-4094", "VLANBasedVIDEdit"},
        {"rule VLAN name empty", [this] { form->RuleVlan()->setChecked(true); }, "Some check field is empty!",
         "RuleVLANNameEdit"},
        {"RX rate above the limit",
         [this] {
             tick("cbxRxRate");
             type("RxRateEdit", "20000");
         },
         "RX Rate should between 0-15624", "RxRateEdit"},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Dialogs::ClearHistory();
        // Each case rebuilds the same rule and then spoils one field, so only that field's check
        // can fire.
        plainRule(21);
        c.spoil();
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        EXPECT_EQ(focused(), ctl<QWidget>(c.focus));
    }
    // No case sent anything to the switch.
    EXPECT_TRUE(relay->Sets.empty());
}

// Which fields the protocol, Permit, the replace states, "Rule VLAN" and
// its radio buttons switch on.
TEST_F(IPRuleSimTest, ChoicesSwitchTheirFields) {
    struct Protocol {
        const char* name;
        QStringList on;
    };
    // The protocol-dependent boxes. Each protocol below lists the ones it enables, and every other
    // box in this list must be disabled.
    const QStringList fields = {"cbxType", "cbxCode",       "cbxSourcePort", "cbxDestPort",
                                "cbxFBs",  "cbxProtocolID", "cbxUserMask"};
    const Protocol protocols[] = {
        {"none", {}},
        {"icmp", {"cbxType", "cbxCode"}},
        {"igmp", {"cbxType"}},
        {"tcp", {"cbxSourcePort", "cbxDestPort", "cbxFBs"}},
        {"udp", {"cbxSourcePort", "cbxDestPort"}},
        {"protocolId", {"cbxProtocolID", "cbxUserMask"}},
    };
    open();
    for (const Protocol& p : protocols) {
        SCOPED_TRACE(p.name);
        choose("ProtocolComboBox", p.name);
        for (const QString& f : fields)
            EXPECT_EQ(on(f.toLatin1().constData()), p.on.contains(f)) << f.toStdString();
    }
    // The action boxes that a deny choice disables.
    const char* actions[] = {"cbxEnablePriority", "cbxReplacePriority", "cbxEnableReplaceDSCP",
                             "cbxRepTosState", "cbxRxRate"};
    EXPECT_FALSE(on("cbxPriority")) << "priority waits for Enable Priority";
    EXPECT_FALSE(on("cbxDSCPValue"));
    EXPECT_FALSE(on("cbxRepTosValue"));
    choose("EnablePriorityComboBox", "enabled");
    EXPECT_TRUE(on("cbxPriority"));
    choose("EnableReplaceDSCPComboBox", "enabled");
    EXPECT_TRUE(on("cbxDSCPValue"));
    EXPECT_FALSE(on("cbxRepTosState")) << "DSCP and ToS replacement exclude each other";
    choose("EnableReplaceDSCPComboBox", "disabled");
    choose("RepTosStateComboBox", "enabled");
    EXPECT_TRUE(on("cbxRepTosValue"));
    EXPECT_FALSE(on("cbxEnableReplaceDSCP"));
    tick("cbxRxRate");
    type("RxRateEdit", "100");
    // Choosing deny disables every action, unticks RX rate and empties its edit; choosing mirror
    // enables RX rate again.
    choose("PermitComboBox", "deny");
    for (const char* a : actions)
        EXPECT_FALSE(on(a)) << a;
    EXPECT_FALSE(check("cbxRxRate")->isChecked());
    EXPECT_TRUE(edit("RxRateEdit")->text().isEmpty());
    choose("PermitComboBox", "mirror");
    EXPECT_TRUE(on("cbxRxRate"));

    // Rule VLAN starts off with both its edits disabled. Ticking it enables the name edit, and
    // cbxVlan1 swaps that for the VID edit and empties the name.
    EXPECT_FALSE(on("cbxVlan"));
    EXPECT_FALSE(edit("RuleVIDEdit")->isEnabled());
    form->RuleVlan()->setChecked(true);
    EXPECT_TRUE(check("cbxVlan")->isChecked());
    EXPECT_TRUE(edit("RuleVLANNameEdit")->isEnabled());
    EXPECT_FALSE(edit("RuleVIDEdit")->isEnabled());
    type("RuleVLANNameEdit", "default");
    check("cbxVlan1")->setChecked(true);
    EXPECT_TRUE(edit("RuleVIDEdit")->isEnabled());
    EXPECT_FALSE(edit("RuleVLANNameEdit")->isEnabled());
    EXPECT_TRUE(edit("RuleVLANNameEdit")->text().isEmpty());
    form->RuleVlan()->setChecked(false);
    EXPECT_FALSE(on("cbxVlan1"));
    EXPECT_FALSE(edit("RuleVIDEdit")->isEnabled());

    // A VLAN-based rule disables the port selector, and unticking it enables the selector again.
    tick("VLANBaseChkBox");
    EXPECT_FALSE(form->Ports()->isEnabled()) << "a VLAN-based rule has no ports";
    tick("VLANBaseChkBox", false);
    EXPECT_TRUE(form->Ports()->isEnabled());
}

// A listed rule shows with the rules applied to its values; Edit sends the
// ticked columns and its ports. A port list shorter than 8 octets (or
// empty) reads as those ports clear and goes back whole.
TEST_F(IPRuleSimTest, ASelectedRuleShowsAndEdits) {
    // Rules 30 and 31 are created on the agent with status 4: rule 30 with a 4-octet port list and
    // rule 31 with an empty one.
    ASSERT_TRUE(agentSet({cell(21, 30), "x", "80000000", cell(22, 30), "i", "4"}));
    ASSERT_TRUE(agentSet({cell(21, 31), "x", "", cell(22, 31), "i", "4"}));
    open();
    // Rule 1 comes with the simulator; it is a tcp rule under mask 2.
    list()->Select(rowOf(2, 1));
    EXPECT_EQ(edit("SourceIPEdit")->text(), "10.20.30.0");
    EXPECT_EQ(edit("DestPortEdit")->text(), "80");
    EXPECT_TRUE(on("cbxDestPort")) << "the row's protocol is tcp";
    EXPECT_EQ(edit("DSCPValueEdit")->text(), "10");
    EXPECT_FALSE(on("cbxRepTosState"));
    EXPECT_FALSE(port(0)->isChecked());
    EXPECT_TRUE(port(4)->isChecked());
    // Add is disabled while a listed rule is selected, so an edit goes through Set.
    EXPECT_FALSE(button("AddBtn")->isEnabled());
    tick("cbxDestPort");
    type("DestPortEdit", "8080");
    ASSERT_TRUE(pressWrite("SetBtn")) << Dialogs::ShownTexts().join('\n').toStdString();
    // Set sends the ticked destination port and the port list, and not the Row Status column.
    EXPECT_EQ(relay->Oids(0), (QStringList{cell(11, 1), cell(21, 1)}));
    EXPECT_EQ(agent(cell(11, 1)), "8080");
    EXPECT_EQ(agent(cell(21, 1)), "0F F0 00 00 00 00 00 00");

    list()->Select(rowOf(2, 30));
    EXPECT_TRUE(port(0)->isChecked());
    EXPECT_FALSE(port(1)->isChecked());
    tick("cbxPermit");
    choose("PermitComboBox", "deny");
    ASSERT_TRUE(pressWrite("SetBtn")) << Dialogs::ShownTexts().join('\n').toStdString();
    EXPECT_EQ(relay->Oids(0), (QStringList{cell(20, 30), cell(21, 30)}));
    // The 4-octet list read from the agent goes back padded to 8 octets.
    EXPECT_EQ(relay->Sets[0][1].value.octets, QByteArray("\x80\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(agent(cell(20, 30)), "1");

    // An empty list: no port shown; the one chosen goes out in 8 octets.
    list()->Select(rowOf(2, 31));
    // An empty list shows none of the 12 ports checked.
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(port(i)->isChecked()) << i;
    choosePort(1);
    ASSERT_TRUE(pressWrite("SetBtn")) << Dialogs::ShownTexts().join('\n').toStdString();
    EXPECT_EQ(relay->Oids(0), QStringList{cell(21, 31)});
    EXPECT_EQ(agent(cell(21, 31)), "40 00 00 00 00 00 00 00");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A picture of the screen for the eye: QRX_SCREENSHOT=/tmp/iprule.png
// under xvfb-run.
TEST_F(IPRuleSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    // Seeds nothing and saves the shown window after the selection below; skipped unless
    // QRX_SCREENSHOT is set.
    TIPRuleForm& f = open();
    f.setWindowTitle("IP Rule: 127.0.0.1");
    list()->Select(rowOf(2, 1));
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
