// The packet-content mask screen against qrx5112-sim: what Add sends for
// enabled and disabled chunks and how an offset reaches the switch (seen by
// a relay between the screen and the simulator), the checks that send
// nothing, the switch's refusals shown with the screen usable after them,
// and Delete with destroy alone.
#include "screens/acl/PktContentMaskForm.h"
#include "tests/e2e/AclMaskScreenTest.h"

namespace {

using namespace aclmasktest;

QString cell(int column, int id) {
    return Cell(kPktMask, column, id);
}

// One chunk as typed; an empty state leaves the default (disabled).
struct Chunk {
    const char* state = "disabled";
    const char* value = "";
    const char* offset = "";
};

class PktContentMaskSimTest : public AclMaskScreenTest<TPktContentMaskForm> {
protected:
    void fill(const char* id, const char* name, std::initializer_list<Chunk> chunks) {
        form->ClearEditor(); // as a lost selection leaves it
        type("edtProfileID", id);
        type("NameEdit", name);
        int k = 1;
        for (const Chunk& c : chunks) {
            const std::string n = std::to_string(k++);
            choose(("cbxChunk" + n + "State").c_str(), c.state);
            type(("edtChunk" + n + "Value").c_str(), c.value);
            type(("edtChunk" + n + "Offset").c_str(), c.offset);
        }
    }
};

TEST_F(PktContentMaskSimTest, OpensWithEveryChunkDisabled) {
    open();
    EXPECT_EQ(form->windowTitle(), "Packet Content Mask");
    EXPECT_EQ(list()->RowCount(), 0);
    EXPECT_TRUE(panel().startsWith("Get: Ok!")) << panel().toStdString();
    for (const char* state : {"cbxChunk1State", "cbxChunk2State", "cbxChunk3State", "cbxChunk4State"})
        EXPECT_EQ(combo(state)->currentText(), "disabled") << state;
    EXPECT_EQ(combo("cbxStatus")->currentText(), "createAndGo");
    EXPECT_EQ(combo("cbxOwner")->currentText(), "acl");
    EXPECT_FALSE(combo("cbxOwner")->isEnabled());
    EXPECT_FALSE(edit("EntiesEdit")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A chunk's state always goes; its value and offset only when it is
// enabled. An offset of fewer than 8 hex digits is its four octets.
TEST_F(PktContentMaskSimTest, AddSendsTheEnabledChunks) {
    struct Case {
        const char* label;
        std::initializer_list<Chunk> chunks;
        std::initializer_list<int> columns;
        QString offsetCell;
        const char* offset;
    };
    const Case cases[] = {
        {"chunk 1",
         {{"enabled", "12", "1f"}, {"disabled", "3", "FF"}},
         {2, 3, 4, 5, 8, 11, 14, 17},
         cell(4, 5),
         "00 00 00 1F"},
        {"chunks 2 and 4",
         {{}, {"enabled", "0", "FFFF0000"}, {}, {"enabled", "31", "ABC"}},
         {2, 5, 6, 7, 8, 11, 12, 13, 14, 17},
         cell(13, 5),
         "00 00 0A BC"},
        {"all four",
         {{"enabled", "1", "1"}, {"enabled", "2", "2"}, {"enabled", "3", "3"}, {"enabled", "4", "4"}},
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17},
         cell(10, 5),
         "00 00 00 03"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        list()->Select(-1);
        fill("5", "chunks", c.chunks);
        relay->Sets.clear();
        press("AddBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u) << Dialogs::ShownTexts().join('\n').toStdString();
        EXPECT_EQ(relay->Oids(0), Cells(kPktMask, c.columns, 5));
        EXPECT_EQ(agent(cell(14, 5)), "1") << panel().toStdString();
        EXPECT_EQ(agent(c.offsetCell), c.offset);
        EXPECT_GE(rowOf(5), 0);
        ASSERT_TRUE(agentSet({cell(14, 5), "i", "6"}));
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(PktContentMaskSimTest, ChecksSendNothing) {
    struct Case {
        const char* id;
        const char* name;
        std::initializer_list<Chunk> chunks;
        const char* status;
        const char* text;
        const char* focus;
    };
    const Case cases[] = {
        {"", "p", {{"enabled", "1", "1"}}, "createAndGo", "Profile ID must be set.", "edtProfileID"},
        {"5", "", {{"enabled", "1", "1"}}, "createAndGo", "Profile Name must be set.", "NameEdit"},
        {"5", "p", {{}, {}, {}, {}}, "createAndGo", "Please specify at least one Chunk!", "cbxChunk1State"},
        {"5", "p", {{"enabled", "", "1"}}, "createAndGo", "Please specify Chunk1 Value!", "edtChunk1Value"},
        {"5", "p", {{"enabled", "1", ""}}, "createAndGo", "Please specify Chunk1 Offset!", "edtChunk1Offset"},
        {"5", "p", {{}, {"enabled", "1", "12G4"}}, "createAndGo", "Chunk2 Offset error!", "edtChunk2Offset"},
        {"5",
         "p",
         {{}, {}, {}, {"enabled", "1", "0x12"}},
         "createAndGo",
         "Chunk4 Offset error!",
         "edtChunk4Offset"},
        {"5", "p", {{"enabled", "1", "1"}}, "active", "Row Status must be createAndGo.", "cbxStatus"},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Dialogs::ClearHistory();
        list()->Select(-1);
        fill(c.id, c.name, c.chunks);
        choose("cbxStatus", c.status);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        EXPECT_EQ(focused(), ctl<QWidget>(c.focus));
    }
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(agent(cell(14, 5)), "none");
}

// The switch refuses a profile ID that another mask table holds, and a
// second mask under a listed ID (this screen leaves that to the switch):
// each refusal is shown, nothing changes, the screen goes on; Delete sends
// destroy alone.
TEST_F(PktContentMaskSimTest, RefusalsAreShownAndDeleteSendsDestroyAlone) {
    open();
    fill("1", "taken", {{"enabled", "4", "FF"}});
    QString shown = pressAndReadResult("AddBtn");
    EXPECT_TRUE(shown.contains("Inconsistent Value")) << shown.toStdString();
    EXPECT_EQ(agent(cell(14, 1)), "none");
    EXPECT_EQ(list()->RowCount(), 0);

    fill("8", "first", {{"enabled", "4", "FF"}});
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_GE(rowOf(8), 0);
    fill("8", "second", {{"enabled", "5", "FF"}});
    shown = pressAndReadResult("AddBtn");
    EXPECT_TRUE(shown.contains("Inconsistent Value")) << shown.toStdString();
    EXPECT_EQ(agent(cell(17, 8)), "first");
    EXPECT_TRUE(everyItemTakesPart());

    list()->Select(rowOf(8));
    EXPECT_EQ(edit("edtChunk1Offset")->text(), "000000FF");
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{cell(14, 8)}) << "no name or other column with destroy";
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(cell(14, 8)), "none");
    EXPECT_EQ(list()->RowCount(), 0);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A picture of the screen for the eye: QRX_SCREENSHOT=/tmp/pktmask.png
// under xvfb-run.
TEST_F(PktContentMaskSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TPktContentMaskForm& f = open();
    fill("4", "http-get", {{"enabled", "2", "FFFF0000"}, {"enabled", "3", "FF"}});
    press("AddBtn");
    waitComplete();
    f.setWindowTitle("Packet Content Mask: 127.0.0.1");
    list()->Select(rowOf(4));
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
