// The bridge-wide spanning-tree parameters against qrx5112-sim: the hello
// time shown as read and written back unless changed (none of it in mstp
// mode), the eight or seven varbinds of a Set in their order, the timer
// checks before anything is sent, and the switch's refusal shown.
#include "screens/layer2/STPInfoForm.h"
#include "tests/e2e/Layer2ScreenFixture.h"

#include <gtest/gtest.h>

namespace {

// Obj(n) appends the object number and the .0 instance, so Obj(3) is kStp + "3.0".
const QString kStp = "1.3.6.1.4.1.32473.12.15.1.";
QString Obj(int n) {
    return kStp + QString::number(n) + ".0";
}

class STPInfoSimTest : public Layer2ScreenFixture<TSTP_Info> {
protected:
    QLineEdit* edit(const char* name) const { return ctl<QLineEdit>(name); }
};

TEST_F(STPInfoSimTest, SetWritesWhatWasReadUnlessChangedInEachMode) {
    struct Case {
        const char* label;
        const char* version;
        const char* maxAge;
        QStringList sent;
        const char* helloAfter;
    };
    // Obj(4) is the hello time; in mstp it is left out and the other seven keep their order.
    const QStringList all = {Obj(2), Obj(3), Obj(4), Obj(5), Obj(6), Obj(7), Obj(8), Obj(11)};
    const QStringList noHello = {Obj(2), Obj(3), Obj(5), Obj(6), Obj(7), Obj(8), Obj(11)};
    const Case kCases[] = {
        {"rstp keeps the hello time read", "rstp", "2400", all, "150"},
        {"stp too", "stp", "2000", all, "150"},
        {"mstp leaves it out", "mstp", "1800", noHello, "150"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        // Each case sets the agent to version 1 and hello time 150 and opens a new form, so the
        // values read are known.
        ASSERT_TRUE(AgentSet({Obj(2), "i", "1", Obj(4), "i", "150"}));
        relay->Sets.clear();
        open();
        EXPECT_EQ(edit("ET_HelloTime")->text(), "150");
        EXPECT_TRUE(edit("ET_HelloTime")->isEnabled());
        chooseText("Combo_STPVersion", c.version);
        const bool mstp = QString(c.version) == "mstp";
        EXPECT_EQ(edit("ET_HelloTime")->isEnabled(), !mstp);
        // Choosing mstp disables and empties the hello-time edit; the other modes keep the value
        // read.
        EXPECT_EQ(edit("ET_HelloTime")->text().isEmpty(), mstp);
        edit("ET_AgingTime")->setText(c.maxAge);
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), c.sent);
        EXPECT_EQ(agent(Obj(3)), c.maxAge);
        // The hello time stays 150 in every mode: rstp and stp send the unchanged value back, mstp
        // does not send it.
        EXPECT_EQ(agent(Obj(4)), c.helloAfter);
        // The version is written as its index in stp, rstp, mstp, so rstp sends 1.
        EXPECT_EQ(agent(Obj(2)), QString::number(QStringList({"stp", "rstp", "mstp"}).indexOf(c.version)));
        EXPECT_TRUE(Dialogs::History().isEmpty());
        // Dropping the form makes the next case's open() read the agent afresh.
        form.reset();
    }
}

TEST_F(STPInfoSimTest, TimerChecksStopTheWrite) {
    struct Case {
        const char* label;
        const char* maxAge;
        const char* hello;
        const char* delay;
        const char* hops;
        const char* message; // nullptr: written
    };
    // The cases sit on the edges of 2 × (hello + 100) ≤ max age ≤ 2 × (delay − 100): with delay
    // 1500 the top is 2800, so 2801 fails; with hello 200 the bottom is 600, and hello 201 needs
    // 602.
    const Case kCases[] = {
        {"max age at the forward delay's limit", "2800", "200", "1500", "20", nullptr},
        {"one over", "2801", "200", "1500", "20", TSTP_Info::kDataErrorText},
        {"max age at the hello time's limit", "600", "200", "400", "20", nullptr},
        {"hello time one over", "600", "201", "400", "20", TSTP_Info::kDataErrorText},
        {"max hops empty", "2000", "200", "1500", "", TSTP_Info::kEmptyText},
        {"hello time empty", "2000", "", "1500", "20", TSTP_Info::kEmptyText},
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        relay->Sets.clear();
        Dialogs::ClearHistory();
        chooseText("Combo_STPVersion", "rstp");
        edit("ET_AgingTime")->setText(c.maxAge);
        edit("ET_HelloTime")->setText(c.hello);
        edit("ET_ForwardDelay")->setText(c.delay);
        // The hops value is typed into ET_Priority.
        edit("ET_Priority")->setText(c.hops);
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        if (c.message) {
            EXPECT_TRUE(relay->Sets.empty());
            EXPECT_EQ(Dialogs::ShownTexts().value(0), c.message); // the edit's own range check may follow
        } else {
            EXPECT_EQ(relay->Sets.size(), 1u);
            EXPECT_EQ(agent(Obj(3)), c.maxAge);
        }
    }
}

TEST_F(STPInfoSimTest, ARefusedSetIsShownAndChangesNothing) {
    // With the read community as the write community the set is still sent, and the agent refuses
    // it.
    SessionDefaults().security.writeCommunity = SessionDefaults().security.readCommunity;
    open();
    edit("ET_AgingTime")->setText("1000");
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_FALSE(form->LastWriteText().contains("Ok!")) << form->LastWriteText().toStdString();
    EXPECT_EQ(agent(Obj(3)), "2000");
    // After the refusal the form reads the values again, so the edit goes back to the agent's
    // 2000.
    EXPECT_EQ(edit("ET_AgingTime")->text(), "2000"); // read again
    EXPECT_TRUE(form->close());
}

TEST_F(STPInfoSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TSTP_Info& f = open();
    f.setWindowTitle("STP Control: 127.0.0.1");
    // The always-false predicate makes this wait the whole timeout before the grab.
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
