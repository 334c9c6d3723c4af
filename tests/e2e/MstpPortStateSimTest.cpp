// The MSTP port state screen against qrx5112-sim: what the edit dialog's
// Set sends in each protocol version (seen by the relay) and in which
// order, a refused first PDU that keeps the second from going out, the
// flags sound for the next write, Close writing nothing, and Edit refused
// while the table is read.
#include "screens/layer2/MSTPPortStateEditForm.h"
#include "screens/layer2/MSTPPortStateForm.h"
#include "tests/e2e/Layer2ScreenFixture.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kPort = "1.3.6.1.4.1.32473.12.15.2.4.1.";
const QString kVersion = "1.3.6.1.4.1.32473.12.15.1.2.0";
QString Cell(int column, int port) {
    return kPort + QString::number(column) + '.' + QString::number(port);
}
// The port's eight settings of every mode, in the order they are sent.
QStringList Settings(int port) {
    QStringList out;
    for (int column : {4, 5, 6, 7, 9, 12, 13, 14})
        out << Cell(column, port);
    return out;
}

class MstpPortStateSimTest : public Layer2ScreenFixture<TMSTPPortStateForm> {
protected:
    NxListView* ports() const { return list("lvMSTPPortState"); }
    QLineEdit* edit(const char* name) const { return ctl<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return ctl<QComboBox>(name); }
    // Opens the dialog on port `port` as the operator would.
    void editPort(int port) {
        const int row = rowOf(ports(), {QString::number(port)});
        ASSERT_GE(row, 0) << port;
        ports()->Select(row);
        press("btnEdit");
        ASSERT_TRUE(form->EditForm()->isVisible());
    }
    void setVersion(int version) { ASSERT_TRUE(AgentSet({kVersion, "i", QString::number(version)})); }
};

// Each mode's PDUs: stp and rstp the eight settings at once (the admin hello
// time typed is not theirs and cannot be typed); mstp the hello time alone,
// then the eight. P2P counts from 0: "false" goes out as 1.
TEST_F(MstpPortStateSimTest, SetSendsWhatTheVersionCalls) {
    struct Case {
        const char* label;
        int version;
        int port;
        bool helloSent;
    };
    const Case kCases[] = {
        {"stp", 0, 3, false},
        {"rstp", 1, 5, false},
        {"mstp", 2, 12, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        setVersion(c.version);
        open();
        ASSERT_TRUE(WaitUntil([&] { return form->lblSTPVersion->text() == c.label; }));
        EXPECT_EQ(ports()->RowCount(), 12);
        editPort(c.port);
        EXPECT_EQ(edit("edtPortIndex")->text(), QString::number(c.port));
        EXPECT_FALSE(edit("edtPortIndex")->isEnabled());
        EXPECT_FALSE(edit("edtOperHelloTime")->isEnabled());
        EXPECT_FALSE(combo("cbxOperP2P")->isEnabled());
        EXPECT_EQ(combo("cbxOperP2P")->currentText(), "true") << "oper P2P 0 reads true";
        EXPECT_EQ(edit("edtAdminHelloTime")->isEnabled(), c.helloSent);
        edit("edtAdminHelloTime")->setText("300");
        edit("edtExtPathCost")->setText("4000");
        chooseText("cbxAdminP2P", "false");
        chooseText("cbxAdminEdgePort", "true");
        chooseText("cbxSTPTCN", "true");
        relay->Sets.clear();
        press("DlgSetBtn");
        ASSERT_TRUE(waitComplete());
        EXPECT_FALSE(form->EditForm()->isVisible());
        EXPECT_TRUE(Dialogs::History().isEmpty());
        if (c.helloSent) {
            ASSERT_EQ(relay->Sets.size(), 2u);
            EXPECT_EQ(relay->Oids(0), QStringList{Cell(2, c.port)});
            EXPECT_EQ(relay->Oids(1), Settings(c.port));
        } else {
            ASSERT_EQ(relay->Sets.size(), 1u);
            EXPECT_EQ(relay->Oids(0), Settings(c.port));
        }
        EXPECT_EQ(agent(Cell(2, c.port)), c.helloSent ? "300" : "200");
        EXPECT_EQ(agent(Cell(5, c.port)), "4000");
        EXPECT_EQ(agent(Cell(9, c.port)), "1");
        EXPECT_EQ(agent(Cell(7, c.port)), "1");
        EXPECT_EQ(agent(Cell(14, c.port)), "1");
        EXPECT_EQ(ports()->RowCount(), 12) << "read again";
        EXPECT_FALSE(button("btnEdit")->isEnabled());
        EXPECT_TRUE(form->StatusErrors().isEmpty()) << statusText().toStdString();
        form.reset();
    }
}

// A PDU the switch refuses ends the write: in mstp mode a refused hello
// time keeps the settings from going out. The refusal is shown, nothing
// changes, and the next write sends the right columns again.
TEST_F(MstpPortStateSimTest, ARefusalEndsTheWriteAndTheScreenGoesOn) {
    struct Case {
        const char* label;
        int version;
        const char* hello;
        const char* cost;
        size_t pdusSent;
    };
    const Case kCases[] = {
        {"mstp hello time below its range", 2, "50", "5000", 1},
        {"mstp path cost over its range", 2, "300", "300000000", 2},
        {"rstp path cost over its range", 1, "", "300000000", 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        setVersion(c.version);
        open();
        ASSERT_TRUE(WaitUntil([&] { return !form->lblSTPVersion->text().isEmpty(); }));
        editPort(2);
        if (*c.hello)
            edit("edtAdminHelloTime")->setText(c.hello);
        edit("edtExtPathCost")->setText(c.cost);
        chooseText("cbxPortEnable", "disabled");
        relay->Sets.clear();
        press("DlgSetBtn");
        ASSERT_TRUE(waitComplete());
        EXPECT_EQ(relay->Sets.size(), c.pdusSent);
        EXPECT_TRUE(statusText().contains("Wrong Value")) << statusText().toStdString();
        EXPECT_FALSE(form->LastWriteText().contains("Ok!"));
        EXPECT_EQ(agent(Cell(4, 2)), "1") << "the port stays enabled";
        EXPECT_EQ(agent(Cell(5, 2)), "20000");
        EXPECT_EQ(ports()->RowCount(), 12);

        editPort(2);
        if (*c.hello)
            edit("edtAdminHelloTime")->setText("400");
        edit("edtExtPathCost")->setText("6000");
        relay->Sets.clear();
        press("DlgSetBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), *c.hello ? 2u : 1u);
        EXPECT_EQ(relay->Oids(relay->Sets.size() - 1), Settings(2));
        EXPECT_EQ(agent(Cell(5, 2)), "6000");
        EXPECT_TRUE(form->LastWriteText().contains("Ok!")) << form->LastWriteText().toStdString();
        EXPECT_TRUE(form->close());
        form.reset();
        ASSERT_TRUE(AgentSet({Cell(5, 2), "i", "20000", Cell(2, 2), "i", "200"}));
    }
}

// Close writes nothing, leaves Edit for a port chosen again and reads the
// version again: a version changed behind the screen decides the next write.
TEST_F(MstpPortStateSimTest, CloseWritesNothingAndReadsTheVersionAgain) {
    setVersion(1);
    open();
    ASSERT_TRUE(WaitUntil([&] { return form->lblSTPVersion->text() == "rstp"; }));
    editPort(7);
    edit("edtExtPathCost")->setText("1");
    chooseText("cbxMigration", "true");
    setVersion(2);
    relay->Sets.clear();
    press("DlgCloseBtn");
    EXPECT_FALSE(form->EditForm()->isVisible());
    ASSERT_TRUE(WaitUntil([&] { return form->lblSTPVersion->text() == "mstp"; }));
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_EQ(agent(Cell(5, 7)), "0");
    EXPECT_FALSE(button("btnEdit")->isEnabled());

    editPort(7);
    EXPECT_TRUE(edit("edtAdminHelloTime")->isEnabled());
    EXPECT_EQ(edit("edtExtPathCost")->text(), "0") << "the port's own values, not what was typed";
    press("DlgSetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 2u);
    EXPECT_EQ(relay->Oids(0), QStringList{Cell(2, 7)});
}

// While the table is read, Edit says so and opens nothing; once the walk
// ends it opens.
TEST_F(MstpPortStateSimTest, EditWaitsForTheWalk) {
    open();
    relay->HoldAfter = 2; // the version and the first row arrive, the rest waits
    press("btnRefresh");
    ASSERT_TRUE(WaitUntil([&] {
        ports()->Flush();
        return ports()->RowCount() == 1;
    }));
    EXPECT_FALSE(form->DataComplete);
    ports()->Select(0);
    ASSERT_EQ(ports()->SelectedRow(), 0);
    Dialogs::ClearHistory();
    press("btnEdit");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{TScreenBase::kNotCompleteText});
    EXPECT_FALSE(form->EditForm()->isVisible());
    EXPECT_FALSE(form->close()) << "closing waits for the walk too";
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(ports()->RowCount(), 12);
    editPort(1);
    EXPECT_TRUE(relay->Sets.empty());
}

// A switch that stops answering is shown as such, not as an empty table;
// once it answers again Refresh reads the ports.
TEST_F(MstpPortStateSimTest, SilentSwitchIsShownThenRecovered) {
    SessionDefaults().timeout = 30; // hundredths of a second: a short wait for what never comes
    open();
    relay->HoldAfter = 0;
    press("btnRefresh");
    ASSERT_TRUE(waitComplete());
    EXPECT_FALSE(form->StatusErrors().isEmpty()) << statusText().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    press("btnRefresh");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(ports()->RowCount(), 12);
    EXPECT_EQ(form->lblSTPVersion->text(), "rstp");
}

TEST_F(MstpPortStateSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    setVersion(2);
    TMSTPPortStateForm& f = open();
    f.setWindowTitle("Port State Information: 127.0.0.1");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
    editPort(4);
    WaitUntil([] { return false; }, 300);
    QString dialogPath = path;
    dialogPath.replace(".png", "-edit.png");
    EXPECT_TRUE(f.EditForm()->grab().save(dialogPath));
}

} // namespace
