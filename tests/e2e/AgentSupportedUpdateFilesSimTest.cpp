// The file-slot screen against qrx5112-sim: "Set" sends exactly the ticked
// fields of the selected slot, the config-file-only fields never go with
// another slot, a transfer followed to its end (and a bad file name to its
// error state), deleting and the boot file confirmed first, a bad server
// address refused before anything is sent, and after a refused set the next
// read covers every column again.
#include "screens/system/AgentSupportedUpdateFiles.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString cell(int column, int slot) {
    return QString("1.3.6.1.4.1.32473.12.1.2.1.1.%1.%2").arg(column).arg(slot);
}
const QString kTransferStatus = "1.3.6.1.4.1.32473.12.1.1.5.0";
const QString kBootUp = "1.3.6.1.4.1.32473.12.1.2.8.3.0";

class AgentSupportedUpdateFilesSimTest : public ScreenSimFixture<TfrmAgentSupportedUpdateFiles> {
protected:
    SimProcess::Options SimOptions() const override {
        SimProcess::Options options;
        options.extraArgs = {"--transfer-ms", "300"};
        return options;
    }
    NxListView* list() const { return ctl<NxListView>("ListView1"); }
    QLineEdit* edit(const char* name) const { return ctl<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return ctl<QComboBox>(name); }
    QCheckBox* box(const char* name) const { return ctl<QCheckBox>(name); }
    void choose(const char* comboName, const char* text) {
        combo(comboName)->setCurrentIndex(combo(comboName)->findText(text));
    }
    void select(int slot) { list()->Select(slot - 1); }
    QString panel() const { return form->StatusLines().join('\n'); }
    QString agent(const QString& oid) const { return AgentValue(oid).remove('"'); }
    // Opens the screen and waits for both of its reads (the slots, then the
    // transfer status).
    void openRead() {
        open();
        ASSERT_TRUE(waitComplete());
    }
};

TEST_F(AgentSupportedUpdateFilesSimTest, SelectingASlot) {
    openRead();
    ASSERT_EQ(list()->RowCount(), 3);
    EXPECT_FALSE(button("EditButton")->isEnabled());
    EXPECT_EQ(edit("ED_TransferStatus")->text(), "other");
    struct Case {
        int slot;
        const char* description;
        bool configFields;
    };
    constexpr Case kCases[] = {
        {1, "firmware image", false}, {2, "config file", true}, {3, "log file", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.description);
        select(c.slot);
        EXPECT_EQ(edit("ED_Description")->text(), c.description);
        EXPECT_FALSE(edit("ED_Index")->isEnabled());
        EXPECT_TRUE(button("EditButton")->isEnabled());
        for (const char* name : {"chkBIncrement", "chkCtrlID"})
            EXPECT_EQ(box(name)->isEnabled(), c.configFields) << name;
        EXPECT_EQ(combo("CBox_FileBIncrement")->isEnabled(), c.configFields);
        EXPECT_EQ(edit("ED_MultipleImageControlID")->isEnabled(), c.configFields);
    }
    list()->Select(-1);
    EXPECT_TRUE(edit("ED_Index")->isEnabled());
    EXPECT_TRUE(edit("ED_Name")->text().isEmpty());
    EXPECT_FALSE(button("EditButton")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A download followed to its end: the set carries the ticked fields, the
// slot reads start while the switch transfers, then inactive with the
// switch's verdict; a file the server lacks ends in invalid-file.
TEST_F(AgentSupportedUpdateFilesSimTest, TransferFollowedToItsEnd) {
    struct Case {
        const char* file;
        const char* verdict;
    };
    constexpr Case kCases[] = {{"images/qrx5112_1.00.R020.had", "complete"},
                               {"bad_image.had", "invalid-file"}};
    openRead();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        select(1);
        edit("ED_IPAddress")->setText("10.90.90.201");
        edit("ED_Name")->setText(c.file);
        choose("CBox_LoadType", "download");
        choose("CBox_Control", "start");
        for (const char* name : {"chkSeverAddr", "chkFileName", "chkLoadType", "chkFileCtrl"})
            box(name)->setChecked(true);
        relay->Sets.clear();
        press("EditButton");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList({cell(3, 1), cell(5, 1), cell(7, 1), cell(8, 1)}));
        EXPECT_EQ(relay->Sets[0][1].value.octets, QByteArray(c.file));
        EXPECT_EQ(relay->Sets[0][3].value.integer, 3);
        EXPECT_TRUE(Dialogs::History().isEmpty());
        EXPECT_FALSE(box("chkFileName")->isChecked()) << "cleared after the write";
        ASSERT_TRUE(WaitUntil([&] { return edit("ED_TransferStatus")->text() == "in-process"; }, 5000));
        EXPECT_EQ(list()->Text(0, 7), "start");

        WaitUntil([] { return false; }, 400); // the switch finishes
        press("RefreshBtn");
        ASSERT_TRUE(
            WaitUntil([&] { return form->Idle() && edit("ED_TransferStatus")->text() == c.verdict; }));
        EXPECT_EQ(list()->Text(0, 7), "inactive");
        EXPECT_EQ(list()->Text(0, 4), c.file);
        EXPECT_EQ(list()->Text(0, 2), "10.90.90.201");
    }
}

// The config-file-only fields: with the config slot they go with the rest;
// with another slot they cannot be ticked and are never sent.
TEST_F(AgentSupportedUpdateFilesSimTest, ConfigFileFieldsGoWithTheConfigSlotOnly) {
    openRead();
    select(2);
    box("chkBIncrement")->setChecked(true);
    choose("CBox_FileBIncrement", "true");
    box("chkCtrlID")->setChecked(true);
    edit("ED_MultipleImageControlID")->setText("2");
    relay->Sets.clear();
    press("EditButton");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({cell(9, 2), cell(10, 2)}));
    EXPECT_EQ(agent(cell(10, 2)), "2");

    select(2);
    box("chkBIncrement")->setChecked(true);
    box("chkCtrlID")->setChecked(true);
    select(1); // the boxes are cleared and locked for this slot
    box("chkLocateID")->setChecked(true);
    edit("ED_LocateID")->setText("2");
    relay->Sets.clear();
    press("EditButton");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{cell(6, 1)});
}

TEST_F(AgentSupportedUpdateFilesSimTest, DeleteAndBootFileAreConfirmed) {
    struct Case {
        int slot;
        const char* action;
        int value;
        const char* question;
    };
    constexpr Case kCases[] = {
        {2, "config-as-bootup-fw", 5, "Make the config file slot's file the boot file?"},
        {1, "delete", 4, "Delete the file of the firmware image slot?"},
    };
    ASSERT_TRUE(AgentSet({cell(10, 2), "i", "2"}));
    openRead();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.action);
        for (auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
            Dialogs::ClearHistory();
            relay->Sets.clear();
            select(c.slot);
            choose("CBox_Control", c.action);
            box("chkFileCtrl")->setChecked(true);
            Dialogs::QueueAnswer(answer);
            press("EditButton");
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.question});
            if (answer == QMessageBox::Cancel) {
                EXPECT_TRUE(relay->Sets.empty());
                continue;
            }
            ASSERT_TRUE(waitComplete());
            ASSERT_EQ(relay->Sets.size(), 1u);
            EXPECT_EQ(relay->Oids(0), QStringList{cell(8, c.slot)});
            EXPECT_EQ(relay->Sets[0][0].value.integer, c.value);
        }
    }
    EXPECT_EQ(agent(kBootUp), "2");
    EXPECT_EQ(agent(cell(5, 1)), "");
}

// Refusals before sending, the switch's refusal shown, and every column read
// again afterwards.
TEST_F(AgentSupportedUpdateFilesSimTest, RefusalsAndTheReadAfterAFailedSet) {
    openRead();
    select(1);
    edit("ED_IPAddress")->setText("10.90.90");
    box("chkFileName")->setChecked(true);
    press("EditButton");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Please input a valid ip"});
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(edit("ED_IPAddress")->text(), "10.90.90");

    // The log slot has no file: a transfer of nothing is refused by the switch.
    Dialogs::ClearHistory();
    select(3);
    edit("ED_IPAddress")->setText("10.90.90.200");
    choose("CBox_Control", "start");
    box("chkFileCtrl")->setChecked(true);
    relay->HoldAfter = 1;
    press("EditButton");
    ASSERT_TRUE(WaitUntil([&] { return panel().startsWith("Set: "); }));
    EXPECT_TRUE(panel().contains("Inconsistent Value")) << panel().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    ASSERT_EQ(list()->RowCount(), 3);
    for (int column = 1; column < list()->ColumnCount(); ++column)
        EXPECT_FALSE(list()->Text(0, column).isEmpty()) << "column " << column << " read again";
    EXPECT_EQ(list()->Text(2, 7), "inactive");
}

TEST_F(AgentSupportedUpdateFilesSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TfrmAgentSupportedUpdateFiles& f = open();
    f.setWindowTitle("Agent File Transfers Control: 127.0.0.1");
    select(2);
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
