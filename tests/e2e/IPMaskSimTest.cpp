// The IP mask screen against qrx5112-sim: the exact columns Add sends for
// each protocol, TCP/UDP option, address state and empty edit (seen by a
// relay between the screen and the simulator), the checks that send
// nothing, the switch's refusals shown with every column read again after
// them, and Delete with destroy alone.
#include "screens/acl/IPMaskInformationForm.h"
#include "tests/e2e/AclMaskScreenTest.h"

#include <map>

namespace {

using namespace aclmasktest;

// OID of one column of the IP mask table for profile id; for example cell(19, 5) is the status
// cell of mask 5, which reads "1" once the mask is active and "none" when absent.
QString cell(int column, int id) {
    return Cell(kIpMask, column, id);
}

// What the operator chose for a new mask; the edits left out stay empty.
struct Choice {
    // These defaults are the screen's own opening choices, checked in the first test, so a case
    // names only what it changes. Designated initializers in the cases must follow this member
    // order.
    const char* proto = "none";
    const char* tcp = "other";
    const char* udp = "other";
    const char* state = "other";
    const char* icmp = "none";
    const char* igmp = "disable";
    const char* flagBit = "disable";
    const char* protoIdOption = "disable";
    // Widget name to text, typed after the combos. Keys are pointers, so the map orders them by
    // address and not by text.
    std::map<const char*, const char*> edits{};
};

class IPMaskSimTest : public AclMaskScreenTest<TIPMaskInformationForm> {
protected:
    // ClearEditor first, so nothing from a previous case or a selected row is left behind. All
    // eight combos are set every time, even to their defaults, before the edits are typed.
    void fill(const char* id, const char* name, const Choice& c) {
        form->ClearEditor(); // as a lost selection leaves it
        type("IPIDEdit", id);
        type("NameEdit", name);
        choose("UseProTypeComBo", c.proto);
        choose("TCPOptionComBo", c.tcp);
        choose("UDPOptionComBo", c.udp);
        choose("IpAddMaskStateComboBox", c.state);
        choose("IcmpComboBox", c.icmp);
        choose("IgmpComboBox", c.igmp);
        choose("TCPFlagBitOptionComBo", c.flagBit);
        choose("ProOptionComBo", c.protoIdOption);
        for (const auto& [name, text] : c.edits)
            type(name, text);
    }
};

TEST_F(IPMaskSimTest, OpensWithTheDefaultsAndShowsASelectedMask) {
    open();
    // The simulator lists a single mask when the screen opens; rowOf(2) finds it below.
    ASSERT_EQ(list()->RowCount(), 1);
    EXPECT_EQ(form->windowTitle(), "IP Mask Information Form");
    EXPECT_TRUE(panel().startsWith("Get: Ok!")) << panel().toStdString();
    const std::pair<const char*, const char*> defaults[] = {{"VlanComboBox", "enabled"},
                                                            {"IpAddMaskStateComboBox", "other"},
                                                            {"UseDSCPComBo", "disabled"},
                                                            {"UseProTypeComBo", "none"},
                                                            {"IcmpComboBox", "none"},
                                                            {"IgmpComboBox", "disable"},
                                                            {"TCPOptionComBo", "other"},
                                                            {"UDPOptionComBo", "other"},
                                                            {"TCPFlagBitOptionComBo", "disable"},
                                                            {"ProOptionComBo", "disable"},
                                                            {"RowStatusComBo", "createAndGo"},
                                                            {"OwnerComboBox", "acl"}};
    for (const auto& [name, text] : defaults)
        EXPECT_EQ(combo(name)->currentText(), text) << name;
    // These three are read-only even with no row selected.
    for (const char* readOnly : {"OwnerComboBox", "SrcMacAddrMaskEdit", "EntriesEdit"})
        EXPECT_FALSE(ctl<QWidget>(readOnly)->isEnabled()) << readOnly;

    // Selecting a listed mask fills the editor from its row. The ID edit and Owner then stay
    // disabled, so an existing mask's key cannot be changed from here.
    list()->Select(rowOf(2));
    EXPECT_EQ(edit("NameEdit")->text(), "ip-filter");
    EXPECT_EQ(edit("IpAddMaskSrcEdit")->text(), "255.255.255.0");
    EXPECT_EQ(edit("TCPUDPDstPortMaskEdit")->text(), "FFFF");
    EXPECT_EQ(combo("UseProTypeComBo")->currentText(), "tcp");
    EXPECT_EQ(combo("TCPOptionComBo")->currentText(), "dst-addr");
    EXPECT_EQ(edit("EntriesEdit")->text(), "127");
    EXPECT_FALSE(edit("IPIDEdit")->isEnabled());
    EXPECT_FALSE(combo("OwnerComboBox")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The columns each choice sends (profile 5, name "m5"): 2 Use VLAN, 3
// address state, 4/5 source/destination address mask, 6 Use DSCP, 7
// protocol, 8 ICMP, 9 IGMP, 10 TCP option, 11 UDP option, 12/13 source/
// destination port mask, 14 flag bit, 15 flag bit mask, 16 protocol ID
// option, 17 protocol ID, 18 protocol ID mask, 19 status, 23 name.
TEST_F(IPMaskSimTest, AddSendsExactlyTheColumnsTheChoicesGiveAMeaning) {
    // Both port masks are typed in many cases, to show they go out only when the protocol and its
    // TCP/UDP option give them a meaning.
    const std::map<const char*, const char*> ports = {{"TCPUDPSrcMaskEdit", "0FF0"},
                                                      {"TCPUDPDstPortMaskEdit", "FFFF"}};
    struct Case {
        const char* label;
        Choice choice;
        std::initializer_list<int> columns;
    };
    // Columns 2, 6, 19 and 23 go out in every case. For example, "no protocol leaves its options
    // out" types both port masks and picks dst-addr, type and flag bit enable, yet sends nothing
    // from 7 to 18. With tcp, column 14 always goes out but 15 only with a typed mask. With udp,
    // flag bit enable sends neither 14 nor 15. Mask columns 4, 5, 13 and 18 are left out when
    // their edit is empty.
    const Case cases[] = {
        {"no protocol, no address", {}, {2, 6, 19, 23}},
        {"no protocol leaves its options out",
         {.tcp = "dst-addr", .icmp = "type", .flagBit = "enable", .edits = ports},
         {2, 6, 19, 23}},
        {"tcp, destination port",
         {.proto = "tcp", .tcp = "dst-addr", .edits = ports},
         {2, 6, 7, 10, 13, 14, 19, 23}},
        {"tcp, source port",
         {.proto = "tcp", .tcp = "src-addr", .edits = ports},
         {2, 6, 7, 10, 12, 14, 19, 23}},
        {"tcp, both ports and flag bits",
         {.proto = "tcp",
          .tcp = "dst-src-addr",
          .flagBit = "enable",
          .edits = {{"TCPUDPSrcMaskEdit", "0FF0"},
                    {"TCPUDPDstPortMaskEdit", "FFFF"},
                    {"TCPFlagBitMaskEdit", "63"}}},
         {2, 6, 7, 10, 12, 13, 14, 15, 19, 23}},
        {"tcp, flag bits without a mask typed", {.proto = "tcp", .flagBit = "enable"}, {2, 6, 7, 14, 19, 23}},
        {"tcp option other", {.proto = "tcp", .edits = ports}, {2, 6, 7, 14, 19, 23}},
        {"tcp, port mask not typed", {.proto = "tcp", .tcp = "dst-addr"}, {2, 6, 7, 10, 14, 19, 23}},
        {"udp, source port",
         {.proto = "udp", .udp = "src-addr", .flagBit = "enable", .edits = ports},
         {2, 6, 7, 11, 12, 19, 23}},
        {"udp option other", {.proto = "udp", .tcp = "dst-addr", .edits = ports}, {2, 6, 7, 13, 19, 23}},
        {"icmp type", {.proto = "icmp", .icmp = "type", .igmp = "enable"}, {2, 6, 7, 8, 19, 23}},
        {"icmp none", {.proto = "icmp"}, {2, 6, 7, 19, 23}},
        {"igmp", {.proto = "igmp", .icmp = "code", .igmp = "enable"}, {2, 6, 7, 9, 19, 23}},
        {"protocol ID with its mask",
         {.proto = "protocolId",
          .protoIdOption = "enable",
          .edits = {{"ProtoIDEdit", "17"}, {"ProIDMaskEdit", "FFFFFFFF"}}},
         {2, 6, 7, 16, 17, 18, 19, 23}},
        {"protocol ID option disabled",
         {.proto = "protocolId", .edits = {{"ProtoIDEdit", "17"}, {"ProIDMaskEdit", "FFFFFFFF"}}},
         {2, 6, 7, 16, 19, 23}},
        {"protocol ID, nothing typed",
         {.proto = "protocolId", .protoIdOption = "enable"},
         {2, 6, 7, 16, 19, 23}},
        {"source address",
         {.state = "src-ip-addr",
          .edits = {{"IpAddMaskSrcEdit", "255.255.0.0"}, {"IpAddMaskDstEdit", "255.0.0.0"}}},
         {2, 3, 4, 6, 19, 23}},
        {"both addresses, source not typed",
         {.state = "dst-src-ip-addr", .edits = {{"IpAddMaskDstEdit", "0.0.0.255"}}},
         {2, 3, 5, 6, 19, 23}},
        {"destination address not typed", {.state = "dst-ip-addr"}, {2, 3, 6, 19, 23}},
    };
    open();
    // Each case adds mask 5 and expects it active. The agent then gets status 6 written directly,
    // the value Delete sends below, and the list is refreshed, so ID 5 is free again for the next
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        fill("5", "m5", c.choice);
        relay->Sets.clear();
        press("AddBtn");
        ASSERT_TRUE(waitComplete());
        // Exactly one set request per Add; on failure the message carries any dialog texts shown.
        ASSERT_EQ(relay->Sets.size(), 1u) << Dialogs::ShownTexts().join('\n').toStdString();
        // The OIDs of the one request must equal these columns of mask 5, in this order.
        EXPECT_EQ(relay->Oids(0), Cells(kIpMask, c.columns, 5));
        EXPECT_EQ(agent(cell(19, 5)), "1") << panel().toStdString();
        EXPECT_TRUE(everyItemTakesPart());
        ASSERT_TRUE(agentSet({cell(19, 5), "i", "6"}));
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// What the typed masks become on the wire.
TEST_F(IPMaskSimTest, TypedMasksReachTheSwitchAsTheirValues) {
    // The address masks arrive as typed. The port masks are sent as two octets each, so "0ff0"
    // reads back as "0F F0" and "FFFF" as "FF FF".
    open();
    fill("6", "web",
         {.proto = "tcp",
          .tcp = "dst-src-addr",
          .state = "dst-src-ip-addr",
          .edits = {{"IpAddMaskSrcEdit", "255.255.0.0"},
                    {"IpAddMaskDstEdit", "0.0.0.255"},
                    {"TCPUDPSrcMaskEdit", "0ff0"},
                    {"TCPUDPDstPortMaskEdit", "FFFF"}}});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(cell(4, 6)), "255.255.0.0");
    EXPECT_EQ(agent(cell(5, 6)), "0.0.0.255");
    EXPECT_EQ(agent(cell(12, 6)), "0F F0");
    EXPECT_EQ(agent(cell(13, 6)), "FF FF");
    EXPECT_EQ(agent(cell(23, 6)), "web");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Each check stops Add with its message and the focus on the field at fault
// before anything is sent.
TEST_F(IPMaskSimTest, ChecksSendNothing) {
    struct Case {
        const char* id;
        const char* name;
        Choice choice;
        const char* text;
        const char* focus;
    };
    // Worked limits: addresses with three parts, an empty part, a part of 256, a part written "00"
    // or one with a letter are refused. A protocol ID mask of 7 digits is refused where 8 pass
    // above. A port mask of 3 digits or one holding G is refused. A flag bit mask of 64 is refused
    // where 63 passes. A protocol ID of 256 is refused even with its option disabled, where 17
    // passes. ID 2 and name "ip-filter" are taken by the listed mask.
    const Case cases[] = {
        {"", "m5", {}, "IP Mask ID must be set.", "IPIDEdit"},
        {"5", "", {}, "IP Mask Name must be set.", "NameEdit"},
        {"5",
         "m5",
         {.state = "src-ip-addr", .edits = {{"IpAddMaskSrcEdit", "1.2.3"}}},
         "Please input a valid ip",
         "IpAddMaskSrcEdit"},
        {"5",
         "m5",
         {.state = "dst-src-ip-addr", .edits = {{"IpAddMaskSrcEdit", "1..2.3"}}},
         "Please input a valid ip",
         "IpAddMaskSrcEdit"},
        {"5",
         "m5",
         {.state = "dst-ip-addr", .edits = {{"IpAddMaskDstEdit", "256.1.1.1"}}},
         "Please input a valid ip",
         "IpAddMaskDstEdit"},
        {"5",
         "m5",
         {.state = "dst-ip-addr", .edits = {{"IpAddMaskDstEdit", "1.2.3.00"}}},
         "Please input a valid ip",
         "IpAddMaskDstEdit"},
        {"5",
         "m5",
         {.state = "dst-ip-addr", .edits = {{"IpAddMaskDstEdit", "1.2.3.x"}}},
         "Please input a valid ip",
         "IpAddMaskDstEdit"},
        {"5",
         "m5",
         {.proto = "protocolId", .protoIdOption = "enable", .edits = {{"ProIDMaskEdit", "FFFFFFF"}}},
         "Invalid Mask!",
         "ProIDMaskEdit"},
        {"5",
         "m5",
         {.proto = "protocolId", .edits = {{"ProtoIDEdit", "256"}}},
         "Please input a valid value",
         "ProtoIDEdit"},
        {"5",
         "m5",
         {.proto = "tcp", .tcp = "dst-addr", .edits = {{"TCPUDPDstPortMaskEdit", "FFF"}}},
         "Invalid Mask!",
         "TCPUDPDstPortMaskEdit"},
        {"5",
         "m5",
         {.proto = "udp", .udp = "src-addr", .edits = {{"TCPUDPSrcMaskEdit", "FFFG"}}},
         "Invalid Mask!",
         "TCPUDPSrcMaskEdit"},
        {"5",
         "m5",
         {.proto = "tcp", .flagBit = "enable", .edits = {{"TCPFlagBitMaskEdit", "64"}}},
         "Please input a valid value",
         "TCPFlagBitMaskEdit"},
        {"2",
         "m5",
         {},
         "There is already a record with the same IP Mask ID. Please modified it.",
         "IPIDEdit"},
        {"5",
         "ip-filter",
         {},
         "There is already a record with the same Name Please modified it.",
         "NameEdit"},
    };
    open();
    relay->Sets.clear();
    // History is cleared for each case so only this Add's message is compared. Sets are cleared
    // once before the loop, so the emptiness check after it covers every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.focus);
        Dialogs::ClearHistory();
        fill(c.id, c.name, c.choice);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        EXPECT_EQ(focused(), ctl<QWidget>(c.focus));
    }
    // With no row selected, a createAndWait status is refused with its own message.
    Dialogs::ClearHistory();
    list()->Select(-1);
    fill("5", "m5", {});
    choose("RowStatusComBo", "createAndWait");
    press("AddBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Row Status must be createAndGo."});
    EXPECT_EQ(focused(), ctl<QWidget>("RowStatusComBo"));
    EXPECT_TRUE(relay->Sets.empty());
    // Mask 5 was never created by any of the attempts.
    EXPECT_EQ(agent(cell(19, 5)), "none");
}

// The switch refuses a mask under a profile ID the Ethernet table holds: the
// refusal is shown, every column is read again afterwards, and a good mask
// goes in after it.
TEST_F(IPMaskSimTest, RefusedAddIsShownAndTheNextReadTakesEveryColumn) {
    // Profile ID 1 is held by the Ethernet table, so the switch refuses this mask even though the
    // screen's own checks pass.
    open();
    fill("1", "twin", {.proto = "tcp", .tcp = "dst-addr", .edits = {{"TCPUDPDstPortMaskEdit", "FFFF"}}});
    relay->Sets.clear();
    const QString shown = pressAndReadResult("AddBtn");
    ASSERT_EQ(relay->Sets.size(), 1u);
    // The refused request carried the same columns a successful tcp destination-port Add sends,
    // here under ID 1.
    EXPECT_EQ(relay->Oids(0), Cells(kIpMask, {2, 6, 7, 10, 13, 14, 19, 23}, 1));
    EXPECT_TRUE(shown.contains("Inconsistent Value")) << shown.toStdString();
    EXPECT_EQ(agent(cell(19, 1)), "none");
    EXPECT_TRUE(everyItemTakesPart());
    // Mask 2's columns that the refused write left out are read again.
    const int row = rowOf(2);
    ASSERT_GE(row, 0);
    const QStringList texts = list()->RowTexts(row);
    EXPECT_TRUE(texts.contains("255.255.255.0")) << texts.join(' ').toStdString();
    EXPECT_TRUE(texts.contains("ip-filter"));
    EXPECT_TRUE(texts.contains("127"));
    list()->Select(row);
    EXPECT_EQ(edit("IpAddMaskSrcEdit")->text(), "255.255.255.0");
    EXPECT_EQ(edit("TCPUDPSrcMaskEdit")->text(), "0000");
    list()->Select(-1);

    // A udp destination-port mask under a free ID goes in right after the refusal.
    fill("3", "ok", {.proto = "udp", .udp = "dst-addr", .edits = {{"TCPUDPDstPortMaskEdit", "00FF"}}});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(cell(19, 3)), "1");
    EXPECT_GE(rowOf(3), 0);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Delete sends destroy alone; a mask that still has rules stays, with the
// switch's refusal shown.
TEST_F(IPMaskSimTest, DeleteSendsDestroyAlone) {
    // Mask 2 still has rules, so the switch refuses its destroy.
    open();
    list()->Select(rowOf(2));
    relay->Sets.clear();
    const QString shown = pressAndReadResult("DeleteBtn");
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{cell(19, 2)});
    // 6 is the status value sent to destroy the row.
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_TRUE(shown.contains("Inconsistent Value")) << shown.toStdString();
    // The refused destroy leaves mask 2 active and listed.
    EXPECT_EQ(agent(cell(19, 2)), "1");
    EXPECT_GE(rowOf(2), 0);
    EXPECT_TRUE(everyItemTakesPart());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A picture of the screen for the eye: QRX_SCREENSHOT=/tmp/ipmask.png
// under xvfb-run.
TEST_F(IPMaskSimTest, Screenshot) {
    // Skipped unless QRX_SCREENSHOT names the file to save.
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TIPMaskInformationForm& f = open();
    f.setWindowTitle("IP Mask: 127.0.0.1");
    list()->Select(rowOf(2));
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
