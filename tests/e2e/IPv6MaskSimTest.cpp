// The IPv6 mask screen against qrx5112-sim: which controls the protocol,
// options, address state and the class and flow-label boxes switch on and
// off, that Add sends only the ticked columns and the name (seen by a relay
// between the screen and the simulator), the checks that send nothing, the
// switch's refusal shown with the screen usable after it, and Delete with
// destroy alone.
#include "screens/acl/IPv6MaskInfoForm.h"
#include "tests/e2e/AclMaskScreenTest.h"

#include <map>

namespace {

using namespace aclmasktest;

// The screen's cell for a column of mask ID `id`. The cases below use column 7 as the row status
// (set to 4 and 6) and column 10 as the name (seeded as "taken").
QString cell(int column, int id) {
    return Cell(kIpv6Mask, column, id);
}

// 32 hex digits: all 16 octets of an IPv6 mask set.
const QString kAllOnes = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF";
const QString kPrefix64 = "FFFFFFFFFFFFFFFF0000000000000000";

// A check box with its value control.
struct Field {
    const char* check;
    const char* control;
};
// Listed in screen order. enabledFields() returns its names in this order, so every expected list
// must keep the same order.
constexpr Field kFields[] = {
    {"chkClass", "cbxMaskClass"},         {"chkFlowLable", "cbxMaskFlowlabel"},
    {"chkAddrMaskState", "cbxMaskState"}, {"chkSrcIPV6", "edtSrcMask"},
    {"chkDstIPV6", "edtDstMask"},         {"chkProtocolType", "ProtoTypeCombo"},
    {"chkTCPOption", "TCPOptionCombo"},   {"chkUDPOption", "UDPOptionCombo"},
    {"chkSrcPortMask", "SourcePortEdit"}, {"chkDstPortMask", "DstPortEdit"},
    {"chkRowStatus", "cbxStatus"},
};

// The helpers below act on the form that open() builds. Each test calls open() before using them.
class IPv6MaskSimTest : public AclMaskScreenTest<TIPv6MaskInfoForm> {
protected:
    // The fields whose check box and control are both enabled.
    QStringList enabledFields() const {
        QStringList on;
        for (const Field& f : kFields) {
            // A check box and its control must switch on and off together. A mismatch fails the
            // test but still follows the check box.
            const bool checkOn = check(f.check)->isEnabled();
            EXPECT_EQ(checkOn, ctl<QWidget>(f.control)->isEnabled()) << f.check;
            if (checkOn)
                on << f.check;
        }
        return on;
    }
    // Ticking a disabled box would not show what the screen allows, so it is refused. A failed
    // ASSERT returns only from this helper, and the calling test goes on.
    void tick(const char* name, bool on = true) {
        QAbstractButton* box = check(name);
        ASSERT_NE(box, nullptr) << name;
        ASSERT_TRUE(box->isEnabled()) << name;
        box->setChecked(on);
    }
    // Leaves the editor as a new mask with this ID and name, and no other field touched.
    void newMask(const char* id, const char* name) {
        form->ClearEditor(); // as a lost selection leaves it
        type("edtMaskID", id);
        type("NameEdit", name);
    }
};

// The fields that no protocol, option or address choice turns off. They are kept in kFields order
// so the joined strings compare equal.
const QStringList kAlwaysOn = {"chkClass", "chkFlowLable", "chkAddrMaskState", "chkProtocolType",
                               "chkRowStatus"};

TEST_F(IPv6MaskSimTest, OpensWithTheDefaultsAndNothingTicked) {
    open();
    EXPECT_EQ(form->windowTitle(), "IPv6 Mask Information");
    EXPECT_EQ(list()->RowCount(), 0);
    // Opening reads the table from the simulator, and the status panel reports the result.
    EXPECT_TRUE(panel().startsWith("Get: Ok!")) << panel().toStdString();
    const std::pair<const char*, const char*> defaults[] = {
        {"cbxMaskClass", "disable"}, {"cbxMaskFlowlabel", "disable"},
        {"cbxMaskState", "other"},   {"cbxStatus", "createAndGo"},
        {"cbxOwner", "acl"},         {"ProtoTypeCombo", "none"},
        {"TCPOptionCombo", "other"}, {"UDPOptionCombo", "other"}};
    for (const auto& [name, text] : defaults)
        EXPECT_EQ(combo(name)->currentText(), text) << name;
    for (const Field& f : kFields)
        EXPECT_FALSE(check(f.check)->isChecked()) << f.check;
    // With protocol "none" and address state "other", the option, port and address mask fields all
    // stay off.
    EXPECT_EQ(enabledFields().join(' ').toStdString(), kAlwaysOn.join(' ').toStdString())
        << "no protocol, no address: options and masks off";
    EXPECT_FALSE(combo("cbxOwner")->isEnabled());
    EXPECT_FALSE(edit("EntiesEdit")->isEnabled());
    EXPECT_EQ(button("SetBtn"), nullptr) << "a mask is never changed in place";
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The protocol switches its option on, the option its port masks, the
// address state its masks; a field switched off is emptied and unticked.
TEST_F(IPv6MaskSimTest, ChoicesSwitchTheirFieldsOnAndOff) {
    struct Case {
        const char* proto;
        const char* tcp;
        const char* udp;
        const char* state;
        QStringList on; // besides the fields that are always on
    };
    // For example, "udp" with UDP option "src-addr" and state "dst-ipv6-addr" turns on the UDP
    // option, the source port mask and the destination IPv6 mask. The TCP option is then ignored.
    const Case cases[] = {
        {"none", "dst-addr", "src-addr", "other", {}},
        {"tcp", "other", "dst-src-addr", "other", {"chkTCPOption"}},
        {"tcp", "dst-addr", "other", "other", {"chkTCPOption", "chkDstPortMask"}},
        {"tcp", "src-addr", "other", "other", {"chkTCPOption", "chkSrcPortMask"}},
        {"udp",
         "dst-src-addr",
         "dst-src-addr",
         "other",
         {"chkUDPOption", "chkSrcPortMask", "chkDstPortMask"}},
        {"udp",
         "dst-src-addr",
         "src-addr",
         "dst-ipv6-addr",
         {"chkDstIPV6", "chkUDPOption", "chkSrcPortMask"}},
        {"none", "other", "other", "src-ipv6-addr", {"chkSrcIPV6"}},
        {"none", "other", "other", "dst-src-ipv6-addr", {"chkSrcIPV6", "chkDstIPV6"}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.proto) + " " + c.tcp + " " + c.udp + " " + c.state);
        // Resets the editor between cases, so each case starts from the same defaults.
        form->ClearEditor();
        // Everything ticked and typed first: what goes off is emptied.
        choose("ProtoTypeCombo", "tcp");
        choose("TCPOptionCombo", "dst-src-addr");
        choose("cbxMaskState", "dst-src-ipv6-addr");
        for (const char* name : {"chkAddrMaskState", "chkSrcIPV6", "chkDstIPV6", "chkProtocolType",
                                 "chkTCPOption", "chkSrcPortMask", "chkDstPortMask"})
            tick(name);
        type("SourcePortEdit", "FFFF");
        type("edtSrcMask", kAllOnes);
        // The case's choices come after the ticking, so any field they turn off must be left
        // unticked and empty.
        choose("ProtoTypeCombo", c.proto);
        choose("TCPOptionCombo", c.tcp);
        choose("UDPOptionCombo", c.udp);
        choose("cbxMaskState", c.state);
        QStringList expected;
        // Built by walking kFields, so the order of c.on does not matter.
        for (const Field& f : kFields)
            if (kAlwaysOn.contains(f.check) || c.on.contains(f.check))
                expected << f.check;
        EXPECT_EQ(enabledFields().join(' ').toStdString(), expected.join(' ').toStdString());
        for (const Field& f : kFields) {
            if (expected.contains(f.check))
                continue;
            EXPECT_FALSE(check(f.check)->isChecked()) << f.check;
            // Only controls that edit() finds as line edits are checked for text. The others are
            // checked only for their tick.
            if (QLineEdit* e = edit(f.control)) {
                EXPECT_TRUE(e->text().isEmpty()) << f.control;
            }
        }
    }
}

// Class or flow label ticked: the address controls go off, emptied; both
// unticked: they come back, empty.
TEST_F(IPv6MaskSimTest, ClassOrFlowLabelSwitchesTheAddressControlsOff) {
    const char* address[] = {"chkAddrMaskState", "chkSrcIPV6", "chkDstIPV6"};
    open();
    choose("cbxMaskState", "dst-src-ipv6-addr");
    tick("chkSrcIPV6");
    type("edtSrcMask", kAllOnes);
    tick("chkFlowLable");
    for (const char* name : address) {
        EXPECT_FALSE(check(name)->isEnabled()) << name;
        EXPECT_FALSE(check(name)->isChecked()) << name;
    }
    EXPECT_FALSE(combo("cbxMaskState")->isEnabled());
    EXPECT_TRUE(edit("edtSrcMask")->text().isEmpty());
    tick("chkClass");
    tick("chkFlowLable", false);
    EXPECT_FALSE(check("chkSrcIPV6")->isEnabled()) << "class is still ticked";
    tick("chkClass", false);
    for (const char* name : address)
        EXPECT_TRUE(check(name)->isEnabled()) << name;
    EXPECT_TRUE(edit("edtSrcMask")->isEnabled());
    EXPECT_TRUE(edit("edtSrcMask")->text().isEmpty());
    EXPECT_FALSE(check("chkSrcIPV6")->isChecked());
}

// Add sends the ticked columns, the name and nothing else; a box switched
// off by a later choice is not sent.
TEST_F(IPv6MaskSimTest, AddSendsOnlyTheTickedColumns) {
    struct Case {
        const char* label;
        std::map<const char*, const char*> combos;
        std::map<const char*, QString> edits;
        QStringList ticked;
        // The mask columns expected in the one write, in order. "status alone" expects {7, 10}:
        // the row status plus the name, which is always sent.
        std::initializer_list<int> columns;
    };
    const Case cases[] = {
        {"status alone", {}, {}, {"chkRowStatus"}, {7, 10}},
        {"class", {{"cbxMaskClass", "enable"}}, {}, {"chkClass", "chkRowStatus"}, {2, 7, 10}},
        {"class unticked is not sent",
         {{"cbxMaskClass", "enable"}},
         {},
         {"chkFlowLable", "chkRowStatus"},
         {3, 7, 10}},
        {"both addresses",
         {{"cbxMaskState", "dst-src-ipv6-addr"}},
         {{"edtSrcMask", kAllOnes}, {"edtDstMask", kPrefix64}},
         {"chkAddrMaskState", "chkSrcIPV6", "chkDstIPV6", "chkRowStatus"},
         {4, 5, 6, 7, 10}},
        {"a typed mask left unticked",
         {{"cbxMaskState", "dst-src-ipv6-addr"}},
         {{"edtSrcMask", kAllOnes}, {"edtDstMask", kPrefix64}},
         {"chkDstIPV6", "chkRowStatus"},
         {6, 7, 10}},
        {"tcp source port",
         {{"ProtoTypeCombo", "tcp"}, {"TCPOptionCombo", "src-addr"}},
         {{"SourcePortEdit", "00FF"}},
         {"chkProtocolType", "chkTCPOption", "chkSrcPortMask", "chkRowStatus"},
         {7, 10, 11, 12, 14}},
        {"udp both ports",
         {{"ProtoTypeCombo", "udp"}, {"UDPOptionCombo", "dst-src-addr"}},
         {{"SourcePortEdit", "00FF"}, {"DstPortEdit", "FF00"}},
         {"chkProtocolType", "chkUDPOption", "chkSrcPortMask", "chkDstPortMask", "chkRowStatus"},
         {7, 10, 11, 13, 14, 15}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        newMask("5", "v6");
        for (const auto& [name, text] : c.combos)
            choose(name, text);
        for (const auto& [name, text] : c.edits)
            type(name, text);
        for (const QString& name : c.ticked)
            tick(name.toLatin1().constData());
        // Clears earlier writes so the single write of this case can be counted.
        relay->Sets.clear();
        press("AddBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u) << Dialogs::ShownTexts().join('\n').toStdString();
        // The OIDs of the one write must be exactly the ticked columns of mask 5, in column order.
        EXPECT_EQ(relay->Oids(0), Cells(kIpv6Mask, c.columns, 5));
        // After createAndGo, the simulator reports the new row as 1.
        EXPECT_EQ(agent(cell(7, 5)), "1") << panel().toStdString();
        EXPECT_TRUE(everyItemTakesPart());
        for (const Field& f : kFields)
            EXPECT_FALSE(check(f.check)->isChecked()) << "cleared after the write: " << f.check;
        // RowStatus 6 (destroy) removes mask 5 behind the screen. The refresh that follows lets
        // the next case add ID 5 again.
        ASSERT_TRUE(agentSet({cell(7, 5), "i", "6"}));
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
    }
    // A mask goes to the switch as its octets.
    newMask("6", "prefix");
    choose("cbxMaskState", "src-ipv6-addr");
    tick("chkAddrMaskState");
    tick("chkSrcIPV6");
    tick("chkRowStatus");
    type("edtSrcMask", kPrefix64);
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    // kPrefix64's 32 hex digits become 16 octets: eight FF, then eight 00.
    EXPECT_EQ(agent(cell(5, 6)), "FF FF FF FF FF FF FF FF 00 00 00 00 00 00 00 00");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(IPv6MaskSimTest, ChecksSendNothing) {
    open();
    // Seeds mask 3 named "taken" with createAndGo. This gives the duplicate ID and duplicate name
    // cases something to collide with.
    ASSERT_TRUE(agentSet({cell(10, 3), "s", "taken", cell(7, 3), "i", "4"}));
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_GE(rowOf(3), 0);
    struct Case {
        const char* id;
        const char* name;
        std::map<const char*, const char*> combos;
        std::map<const char*, const char*> edits;
        QStringList ticked;
        const char* text;
        const char* focus;
    };
    // Each case passes the checks before its own, so it reaches exactly one refusal. For example,
    // the ID "3" case has a name, which the second case lacks.
    const Case cases[] = {
        {"", "v6", {}, {}, {"chkRowStatus"}, "IPv6 Mask ID must be set.", "edtMaskID"},
        {"5", "", {}, {}, {"chkRowStatus"}, "IPv6 Mask Name must be set.", "NameEdit"},
        {"3",
         "v6",
         {},
         {},
         {"chkRowStatus"},
         "There is already a record with the same IPv6 Mask ID. Please modify it.",
         "edtMaskID"},
        {"5",
         "taken",
         {},
         {},
         {"chkRowStatus"},
         "There is already a record with the same IPv6 Mask Name. Please modify it.",
         "NameEdit"},
        {"5", "v6", {}, {}, {}, "Row Status must be createAndGo.", "chkRowStatus"},
        {"5",
         "v6",
         {{"cbxStatus", "active"}},
         {},
         {"chkRowStatus"},
         "Row Status must be createAndGo.",
         "cbxStatus"},
        {"5",
         "v6",
         {{"cbxMaskState", "src-ipv6-addr"}},
         {},
         {"chkSrcIPV6", "chkRowStatus"},
         "Some checked field is empty",
         "edtSrcMask"},
        {"5",
         "v6",
         {{"cbxMaskState", "dst-ipv6-addr"}},
         {{"edtDstMask", "FFFF"}},
         {"chkDstIPV6", "chkRowStatus"},
         "Invalid Mask!",
         "edtDstMask"},
        {"5",
         "v6",
         {{"ProtoTypeCombo", "udp"}, {"UDPOptionCombo", "dst-addr"}},
         {{"DstPortEdit", "FFG0"}},
         {"chkDstPortMask", "chkRowStatus"},
         "Invalid Mask!",
         "DstPortEdit"},
    };
    // Cleared once before the loop: every case together must leave no write at all.
    relay->Sets.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case must show exactly its own message, so earlier dialogs are forgotten.
        Dialogs::ClearHistory();
        newMask(c.id, c.name);
        for (const auto& [name, text] : c.combos)
            choose(name, text);
        for (const auto& [name, text] : c.edits)
            type(name, text);
        for (const QString& name : c.ticked)
            tick(name.toLatin1().constData());
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        // Each refusal also moves focus to the control that caused it.
        EXPECT_EQ(focused(), ctl<QWidget>(c.focus));
    }
    EXPECT_TRUE(relay->Sets.empty());
    // Mask 5 was never created, so the simulator has no row for it.
    EXPECT_EQ(agent(cell(7, 5)), "none");
}

// The switch refuses a profile ID the Ethernet table holds: shown, nothing
// changes; the screen goes on, and Delete sends destroy alone.
TEST_F(IPv6MaskSimTest, RefusalIsShownAndDeleteSendsDestroyAlone) {
    open();
    newMask("1", "twin");
    tick("chkClass");
    tick("chkRowStatus");
    // The switch refuses mask 1, with class ticked, as "Inconsistent Value". The result text is
    // what the screen shows.
    const QString shown = pressAndReadResult("AddBtn");
    EXPECT_TRUE(shown.contains("Inconsistent Value")) << shown.toStdString();
    // No row was created on the switch or in the list.
    EXPECT_EQ(agent(cell(7, 1)), "none");
    EXPECT_EQ(list()->RowCount(), 0);
    EXPECT_TRUE(everyItemTakesPart());

    // A second add on the same screen, to show it still works after the refusal.
    newMask("9", "flow");
    choose("cbxMaskFlowlabel", "enable");
    tick("chkFlowLable");
    tick("chkRowStatus");
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_GE(rowOf(9), 0);
    // Selecting the mask loads it into the editor. ID and owner are locked, since the mask is
    // never changed in place.
    list()->Select(rowOf(9));
    EXPECT_EQ(combo("cbxMaskFlowlabel")->currentText(), "enable");
    EXPECT_FALSE(edit("edtMaskID")->isEnabled());
    EXPECT_FALSE(combo("cbxOwner")->isEnabled());
    EXPECT_EQ(enabledFields().join(' ').toStdString(), kAlwaysOn.join(' ').toStdString())
        << "the selected mask's rules apply";
    // Delete must write only column 7 with value 6 (destroy), and nothing else of the row.
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{cell(7, 9)});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(cell(7, 9)), "none");
    EXPECT_EQ(list()->RowCount(), 0);
    EXPECT_TRUE(edit("edtMaskID")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A picture of the screen for the eye: QRX_SCREENSHOT=/tmp/ipv6mask.png
// under xvfb-run.
TEST_F(IPv6MaskSimTest, Screenshot) {
    // The test runs only when a file name is given. Otherwise it is skipped, not failed.
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TIPv6MaskInfoForm& f = open();
    newMask("4", "v6-source");
    choose("cbxMaskState", "src-ipv6-addr");
    tick("chkAddrMaskState");
    tick("chkSrcIPV6");
    tick("chkRowStatus");
    type("edtSrcMask", kPrefix64);
    press("AddBtn");
    waitComplete();
    // Set after the first add, so only the title seen in the picture changes.
    f.setWindowTitle("IPv6 Mask: 127.0.0.1");
    // The second mask is left filled in but not added, so the picture shows a filled editor.
    newMask("5", "v6-ports");
    choose("ProtoTypeCombo", "tcp");
    choose("TCPOptionCombo", "dst-addr");
    tick("chkProtocolType");
    tick("chkDstPortMask");
    type("DstPortEdit", "FFFF");
    // The predicate is never true, so this waits the full 300 ms.
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
