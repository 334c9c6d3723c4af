// The protocol VLAN group screen against qrx5112-sim: the templates it lists,
// what Add and Delete send (group ID and createAndGo on the frame type and
// value's instance; destroy alone), the order of Add's checks with the hex
// value's length by frame type, and the agent's refusal of a group ID.
#include "screens/layer2/ProtocolVLANGroupForm.h"
#include "tests/e2e/Layer2ScreenFixture.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The instance appended to both columns is the template's frame type, the value's length and the
// value's octets.
const QString kGroupId = "1.3.6.1.2.1.17.7.1.5.1.1.3.";
const QString kRowStatus = "1.3.6.1.2.1.17.7.1.5.1.1.4.";

class ProtocolVlanGroupSimTest : public Layer2ScreenFixture<TProtocolVLANGroupForm> {
protected:
    NxListView* rows() const { return list("ListView1"); }
    QComboBox* type() const { return ctl<QComboBox>("TypeComboBox"); }
    QLineEdit* value() const { return ctl<QLineEdit>("ValueEdit"); }
    QLineEdit* id() const { return ctl<QLineEdit>("IDEdit"); }
    QComboBox* rowStatus() const { return ctl<QComboBox>("RowComboBox"); }
    // An empty frame type sets the combo to index -1, which is the state that fails the first Add
    // check. The status defaults to createAndGo, the only status Add accepts.
    void fill(const QString& frameType, const QString& protocol, const QString& group,
              const QString& status = "createAndGo") {
        if (frameType.isEmpty())
            type()->setCurrentIndex(-1);
        else
            chooseText("TypeComboBox", frameType);
        value()->setText(protocol);
        id()->setText(group);
        chooseText("RowComboBox", status);
    }
};

TEST_F(ProtocolVlanGroupSimTest, ListsTheTemplatesAndLocksASelectedOnesKeys) {
    open();
    // The three templates that exist when the simulator starts. The "Static" label below counts
    // the rows.
    for (const QStringList& row :
         {QStringList{"ethernet", "0800", "1", "active"}, QStringList{"ethernet", "0806", "1", "active"},
          QStringList{"ethernet", "86DD", "2", "active"}})
        EXPECT_GE(rowOf(rows(), row), 0) << row.join(' ').toStdString();
    EXPECT_EQ(ctl<QLabel>("Static")->text(), "3");
    EXPECT_EQ(rowStatus()->currentText(), "createAndGo") << "the editor rests on createAndGo";
    EXPECT_EQ(type()->currentIndex(), -1);
    EXPECT_FALSE(button("DeleteBtn")->isEnabled());
    EXPECT_TRUE(button("AddBtn")->isEnabled());

    rows()->Select(rowOf(rows(), {"ethernet", "86DD"}));
    EXPECT_EQ(id()->text(), "2");
    // The frame type, value and group ID make up the row's instance, so a selected template locks
    // them and only its row status stays editable.
    EXPECT_FALSE(type()->isEnabled() || value()->isEnabled() || id()->isEnabled());
    EXPECT_TRUE(rowStatus()->isEnabled());
    EXPECT_TRUE(button("DeleteBtn")->isEnabled());
    EXPECT_FALSE(button("AddBtn")->isEnabled());
    // Clearing the selection unlocks and empties the key fields and puts the status back to
    // createAndGo.
    rows()->Select(-1);
    EXPECT_TRUE(type()->isEnabled() && value()->isEnabled() && id()->isEnabled());
    EXPECT_TRUE(value()->text().isEmpty());
    EXPECT_EQ(rowStatus()->currentText(), "createAndGo");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Add writes Group ID and createAndGo in one set on the instance of frame
// type, value length and value octets; Delete writes destroy alone.
TEST_F(ProtocolVlanGroupSimTest, AddAndDeleteSendGroupAndStatusOnTheTemplatesInstance) {
    struct Case {
        const char* type;
        const char* value;
        const char* group;
        const char* instance;
    };
    // The instances worked out: ethernet is frame type 1, and "88cc" has length 2 with octets 136
    // and 204. snapOther is frame type 4, and "00000C2000" has length 5 with octets 0.0.12.32.0.
    constexpr Case kCases[] = {
        {"ethernet", "88cc", "3", "1.2.136.204"},
        {"llcOther", "E0E0", "16", "5.2.224.224"},
        {"snapOther", "00000C2000", "4", "4.5.0.0.12.32.0"},
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.instance);
        fill(c.type, c.value, c.group);
        relay->Sets.clear();
        press("AddBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList({kGroupId + c.instance, kRowStatus + c.instance}));
        EXPECT_EQ(relay->Sets[0][0].value.integer, QString(c.group).toInt());
        EXPECT_EQ(relay->Sets[0][1].value.integer, 4);
        EXPECT_EQ(agent(kGroupId + c.instance), c.group);
        EXPECT_EQ(agent(kRowStatus + c.instance), "1");
        // The list shows the value in upper case whatever case was typed.
        EXPECT_GE(rowOf(rows(), {c.type, QString(c.value).toUpper(), c.group}), 0);
        EXPECT_TRUE(value()->text().isEmpty());
        EXPECT_EQ(rowStatus()->currentText(), "createAndGo");
    }
    // Three added to the starting three; the delete below brings it to five.
    EXPECT_EQ(ctl<QLabel>("Static")->text(), "6");

    rows()->Select(rowOf(rows(), {"snapOther", "00000C2000"}));
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kRowStatus + "4.5.0.0.12.32.0"});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(kRowStatus + "4.5.0.0.12.32.0"), "none");
    EXPECT_EQ(ctl<QLabel>("Static")->text(), "5");
    EXPECT_FALSE(button("DeleteBtn")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
}

// Add's checks run in this order and stop it before anything is sent.
TEST_F(ProtocolVlanGroupSimTest, AddChecksInOrderAndSendsNothing) {
    struct Case {
        const char* type;
        const char* value;
        const char* group;
        const char* status;
        const char* text;
    };
    // Each row satisfies every check before its own. The required length follows the frame type:
    // ethernet and rfc1042 take 4 hex digits and snapOther takes 10. Even a fully valid template
    // is refused unless the status is createAndGo.
    constexpr Case kCases[] = {
        {"", "", "", "active", "Template Frame Type must be set."},
        {"ethernet", "", "", "active", "Template Protocol Value must be set."},
        {"ethernet", "080", "3", "createAndGo", "Template Protocol Value must be 4 hex digits."},
        {"ethernet", "08G0", "3", "createAndGo", "Template Protocol Value must be 4 hex digits."},
        {"rfc1042", "00000C2000", "3", "createAndGo", "Template Protocol Value must be 4 hex digits."},
        {"snapOther", "0800", "3", "createAndGo",
         "Template Protocol Value must be 10 hex digits for snapOther."},
        {"ethernet", "0801", "", "active", "Group ID must be set."},
        {"ethernet", "0801", "3", "active", "Group Row Status must be createAndGo."},
        {"ethernet", "0801", "3", "destroy", "Group Row Status must be createAndGo."},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value + " " + c.group + " " + c.status);
        Dialogs::ClearHistory();
        fill(c.type, c.value, c.group, c.status);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        EXPECT_TRUE(form->DataComplete);
    }
    // Delete without a template chosen from the list sends nothing either.
    fill("ethernet", "0800", "1");
    // Called directly because the Delete button is disabled while no list row is selected.
    form->DeleteBtnClick();
    EXPECT_TRUE(relay->Sets.empty());
    // The 0800 template is untouched and no 0801 row exists, so none of the refused Adds reached
    // the agent.
    EXPECT_EQ(agent(kRowStatus + "1.2.8.0"), "1");
    EXPECT_EQ(agent(kRowStatus + "1.2.8.1"), "none");
}

// A group ID the switch does not take is refused with its error in the
// status bar; nothing is made and the next Add goes through.
TEST_F(ProtocolVlanGroupSimTest, AgentRefusalShownAndScreenUsable) {
    open();
    // Group 17 is one past 16, which the llcOther case has the agent accept.
    fill("ethernet", "0801", "17");
    relay->HoldAfter = 1; // the set's answer passes, the read after it waits
    press("AddBtn");
    // Waits on the status text rather than waitComplete, because the read that follows the set is
    // held and waitComplete cannot finish until it is released.
    ASSERT_TRUE(WaitUntil([&] { return statusText().startsWith("Set: "); }));
    EXPECT_TRUE(statusText().contains("Wrong Value")) << statusText().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(kRowStatus + "1.2.8.1"), "none");
    EXPECT_TRUE(Dialogs::History().isEmpty());
    // The same instance is then added with group 5, showing the refusal left nothing behind that
    // blocks it.
    fill("ethernet", "0801", "5");
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(kGroupId + "1.2.8.1"), "5");
}

TEST_F(ProtocolVlanGroupSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TProtocolVLANGroupForm& f = open();
    f.setWindowTitle("Protocol VLAN Group: 127.0.0.1");
    // Adds a snapOther template so the list shows a template of more than one frame type.
    fill("snapOther", "00000C2000", "4");
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    rows()->Select(rowOf(rows(), {"ethernet", "0800"}));
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
