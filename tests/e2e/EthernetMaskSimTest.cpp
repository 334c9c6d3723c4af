// The Ethernet mask screen against qrx5112-sim: what Add sends for each MAC
// address mask state (seen by a relay between the screen and the
// simulator), the checks that send nothing, Delete with destroy alone, and
// the switch's refusal to destroy a mask that still has rules.
#include "screens/acl/EthernetMaskInformationForm.h"
#include "tests/e2e/AclMaskScreenTest.h"

namespace {

using namespace aclmasktest;

// Builds the OID text of one column of the Ethernet mask table at row `id`; `agent()` and
// `agentSet()` read and write the simulator's cell through it.
QString cell(int column, int id) {
    return Cell(kEtherMask, column, id);
}

// Fixture over the mask form; `open`, `type`, `choose`, `press`, `relay` and `agent` come from
// `AclMaskScreenTest`.
class EthernetMaskSimTest : public AclMaskScreenTest<TEthernetMaskInformationForm> {
protected:
    // Clearing first makes every case start from the editor's defaults, as `list()->Select(-1)`
    // leaves them, so nothing typed by an earlier case carries over. The state is chosen before
    // the masks are typed.
    void fill(const char* id, const char* name, const char* state, const char* src, const char* dst) {
        form->ClearEditor(); // as a lost selection leaves it
        type("IDEdit", id);
        type("NameEdit", name);
        choose("MacMaskStateComBo", state);
        type("MacAddMaskSourceEdit", src);
        type("MacMaskDstEdit", dst);
    }
};

// The simulator serves a single Ethernet mask, ID 1. Before any selection, the combos show the
// editor's defaults, and the owner and entries fields are locked.
TEST_F(EthernetMaskSimTest, ListsTheMasksAndLocksASelectedOnesKey) {
    open();
    ASSERT_GE(rowOf(1), 0);
    EXPECT_EQ(list()->RowCount(), 1) << "profile 2 is an IP mask";
    EXPECT_EQ(ctl<QLabel>("lblCount")->text(), "1");
    EXPECT_TRUE(panel().startsWith("Get: Ok!")) << panel().toStdString();
    EXPECT_EQ(combo("UseVLanComBo")->currentText(), "enabled");
    EXPECT_EQ(combo("MacMaskStateComBo")->currentText(), "other");
    EXPECT_EQ(combo("Use8021pComBo")->currentText(), "disabled");
    EXPECT_EQ(combo("UseEthTypeCombo")->currentText(), "disabled");
    EXPECT_EQ(combo("RowStatusComBo")->currentText(), "createAndGo");
    EXPECT_FALSE(combo("cbxOwner")->isEnabled());
    EXPECT_FALSE(edit("EntiesEdit")->isEnabled());
    EXPECT_EQ(button("SetBtn"), nullptr) << "a mask is never changed in place";

    // Selecting the row loads the switch's values and locks the key fields and Add, leaving only
    // Delete, since a listed mask can't be edited.
    list()->Select(rowOf(1));
    EXPECT_EQ(edit("NameEdit")->text(), "mac-filter");
    EXPECT_EQ(edit("MacAddMaskSourceEdit")->text(), "FFFFFFFFFFFF");
    EXPECT_EQ(combo("MacMaskStateComBo")->currentText(), "src-mac-addr");
    EXPECT_EQ(combo("UseEthTypeCombo")->currentText(), "enabled");
    EXPECT_EQ(combo("cbxOwner")->currentText(), "acl");
    EXPECT_EQ(edit("EntiesEdit")->text(), "126");
    EXPECT_FALSE(edit("IDEdit")->isEnabled());
    EXPECT_FALSE(edit("NameEdit")->isEnabled());
    EXPECT_FALSE(combo("cbxOwner")->isEnabled());
    EXPECT_FALSE(edit("EntiesEdit")->isEnabled());
    EXPECT_FALSE(button("AddBtn")->isEnabled());
    EXPECT_TRUE(button("DeleteBtn")->isEnabled());

    // Dropping the selection clears the editor back to its defaults and unlocks it for a new mask.
    list()->Select(-1);
    EXPECT_TRUE(edit("IDEdit")->isEnabled());
    EXPECT_TRUE(edit("NameEdit")->text().isEmpty());
    EXPECT_EQ(combo("MacMaskStateComBo")->currentText(), "other") << "the defaults are back";
    EXPECT_EQ(combo("RowStatusComBo")->currentText(), "createAndGo");
    EXPECT_TRUE(button("AddBtn")->isEnabled());
    EXPECT_FALSE(button("DeleteBtn")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Add sends the name, createAndGo and the switches; a MAC mask only when
// the state uses it and it is typed.
TEST_F(EthernetMaskSimTest, AddSendsTheMasksTheStateUses) {
    // `columns` lists the columns expected in the one set, in the order they are sent, for row 5.
    struct Case {
        const char* state;
        const char* src;
        const char* dst;
        std::initializer_list<int> columns;
    };
    // Column 4 (source mask) is sent only when the state names `src` and the source text is not
    // empty; column 5 (destination) likewise for `dst`. For example, `other` with both masks typed
    // gives `{2, 3, 6, 7, 8, 11}`: neither mask is sent.
    const Case cases[] = {
        {"other", "FFFFFF000000", "FFFFFF000000", {2, 3, 6, 7, 8, 11}},
        {"src-mac-addr", "FFFFFF000000", "00000000FFFF", {2, 3, 4, 6, 7, 8, 11}},
        {"dst-mac-addr", "FFFFFF000000", "00000000FFFF", {2, 3, 5, 6, 7, 8, 11}},
        {"dst-src-mac-addr", "FFFFFF000000", "00000000FFFF", {2, 3, 4, 5, 6, 7, 8, 11}},
        {"dst-src-mac-addr", "FFFFFF000000", "", {2, 3, 4, 6, 7, 8, 11}},
        {"dst-src-mac-addr", "", "", {2, 3, 6, 7, 8, 11}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " src=" + c.src + " dst=" + c.dst);
        fill("5", "edge", c.state, c.src, c.dst);
        // Cleared just before Add so that `Sets` holds only the set that Add makes.
        relay->Sets.clear();
        press("AddBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), Cells(kEtherMask, c.columns, 5));
        const std::vector<VarBind>& add = relay->Sets[0];
        // The column lists end with 8 then 11, so the second-last varbind is the row status (4)
        // and the last is the name.
        EXPECT_EQ(add[add.size() - 2].value.integer, 4) << "createAndGo";
        EXPECT_EQ(add.back().value.octets, QByteArray("edge"));
        // After createAndGo, the row status column reads back as 1.
        EXPECT_EQ(agent(cell(8, 5)), "1");
        EXPECT_GE(rowOf(5), 0) << "the list was read again";
        EXPECT_TRUE(edit("IDEdit")->text().isEmpty()) << "the editor was emptied";
        // When the source text was empty, column 4 was not sent, so this reads the value the agent
        // holds for a mask it was never given.
        if (QString(c.state).contains("src")) {
            EXPECT_EQ(agent(cell(4, 5)),
                      QString(c.src).isEmpty() ? "00 00 00 00 00 00" : "FF FF FF 00 00 00");
        }
        // Destroying row 5 on the agent and reading the list again lets the next case add ID 5 and
        // name `edge` without meeting the duplicate checks.
        ASSERT_TRUE(agentSet({cell(8, 5), "i", "6"}));
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Each check, in the screen's order, stops Add with its message and the
// focus on the field at fault before anything is sent.
TEST_F(EthernetMaskSimTest, ChecksSendNothing) {
    struct Case {
        const char* id;
        const char* name;
        const char* state;
        const char* src;
        const char* dst;
        const char* status;
        const char* text;
        const char* focus;
    };
    // Each case passes every check before its own. Case 1 fails on the duplicate ID although its
    // name is empty and its status is wrong. Case 7 has a valid source, so the destination's
    // separators are what fail. Case 8's empty source is not checked under a `dst`-only state.
    constexpr Case kCases[] = {
        {"1", "", "other", "", "", "active",
         "There is already a record with the same Ethernet Mask ID. Please modified it.", "IDEdit"},
        {"5", "mac-filter", "other", "", "", "active",
         "There is already a record with the same Name. Please modified it!", "NameEdit"},
        {"5", "edge", "other", "", "", "active", "Row Status must be createAndGo.", "RowStatusComBo"},
        {"", "edge", "other", "", "", "createAndGo", "Mask ID must be set", "IDEdit"},
        {"5", "", "other", "", "", "createAndGo", "Mask Name must be set", "NameEdit"},
        {"5", "edge", "src-mac-addr", "FFFF", "", "createAndGo", "Invalid MAC Address",
         "MacAddMaskSourceEdit"},
        {"5", "edge", "dst-src-mac-addr", "FFFFFF000000", "00-00-00-00-FF-FF", "createAndGo",
         "Invalid MAC Address", "MacMaskDstEdit"},
        {"5", "edge", "dst-mac-addr", "", "FFFFFF00000G", "createAndGo", "Invalid MAC Address",
         "MacMaskDstEdit"},
    };
    open();
    // Cleared once for all cases: the check at the end proves that not one case sent anything.
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // `ShownTexts` must hold only this case's message, so the history is emptied each time.
        Dialogs::ClearHistory();
        fill(c.id, c.name, c.state, c.src, c.dst);
        // Chosen after `fill`, because `ClearEditor` sets the status back to createAndGo.
        choose("RowStatusComBo", c.status);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        EXPECT_EQ(focused(), ctl<QWidget>(c.focus));
        // `DataComplete` still true shows that the refused Add left no request pending.
        EXPECT_TRUE(form->DataComplete);
    }
    EXPECT_TRUE(relay->Sets.empty());
    // Row 5 never existed on the switch, so the agent reports `none`.
    EXPECT_EQ(agent(cell(8, 5)), "none");
}

// Delete sends destroy alone. The switch keeps a mask that still has rules:
// its refusal is shown, the mask stays listed, and the screen goes on.
TEST_F(EthernetMaskSimTest, DeleteSendsDestroyAloneAndARefusalIsShown) {
    open();
    list()->Select(rowOf(1));
    relay->Sets.clear();
    // Mask 1 still has rules, so the switch refuses to destroy it.
    const QString shown = pressAndReadResult("DeleteBtn");
    ASSERT_EQ(relay->Sets.size(), 1u);
    // Only the row status column is sent, with 6 (destroy).
    EXPECT_EQ(relay->Oids(0), QStringList{cell(8, 1)});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_TRUE(shown.contains("Inconsistent Value")) << shown.toStdString();
    EXPECT_GE(rowOf(1), 0);
    // The refused destroy leaves the row active (1) on the agent.
    EXPECT_EQ(agent(cell(8, 1)), "1");
    EXPECT_TRUE(everyItemTakesPart());

    // A fresh mask with no rules, so this destroy is one the switch accepts.
    fill("7", "spare", "dst-mac-addr", "", "FFFF00000000");
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_GE(rowOf(7), 0);
    list()->Select(rowOf(7));
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{cell(8, 7)}) << "no name or other column with destroy";
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    // After the destroy, the agent has no row 7 at all.
    EXPECT_EQ(agent(cell(8, 7)), "none");
    EXPECT_EQ(rowOf(7), -1);
    EXPECT_TRUE(button("AddBtn")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A picture of the screen for the eye: QRX_SCREENSHOT=/tmp/ethermask.png
// under xvfb-run.
TEST_F(EthernetMaskSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    // Skipped unless a file name is given, so normal runs write nothing.
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TEthernetMaskInformationForm& f = open();
    f.setWindowTitle("Ethernet Mask: 127.0.0.1");
    list()->Select(rowOf(1));
    // The condition is never true, so this just runs the event loop for 300 ms, letting the window
    // paint before it is grabbed.
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
