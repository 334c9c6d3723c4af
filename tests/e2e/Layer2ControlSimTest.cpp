// The layer-2 device control screen against qrx5112-sim: what Set Checked
// sends for what is ticked (seen by the relay, PDU by PDU), an empty ticked
// field or nothing ticked stopping it before anything is sent, the port
// rules of the web and telnet servers, and a refused port write that ends
// the writes, shown, with the screen usable after.
#include "screens/layer2/Layer2ControlForm.h"
#include "tests/e2e/Layer2ScreenFixture.h"

#include <gtest/gtest.h>

namespace {

const QString kCtrl = "1.3.6.1.4.1.32473.11.102.1.1.2.1.2.";
QString Obj(const char* suffix) {
    return kCtrl + suffix + ".0";
}
const QString kWebState = Obj("17.1"), kWebPort = Obj("17.2");
const QString kTelnetState = Obj("14.1"), kTelnetPort = Obj("14.2");
const QString kTrap = Obj("5");
// Every setting, in the order a write carries them.
const QStringList kAllSettings = {Obj("2"),     Obj("5"),  Obj("6"),  Obj("7"),  Obj("16"),
                                  Obj("8"),     Obj("9"),  Obj("10"), Obj("18"), Obj("20"),
                                  kTelnetState, kWebState, Obj("19")};

class Layer2ControlSimTest : public Layer2ScreenFixture<TLayer2ControlForm> {
protected:
    QCheckBox* tick(const char* name) const { return ctl<QCheckBox>(name); }
    QLineEdit* edit(const char* name) const { return ctl<QLineEdit>(name); }
    void setChecked() {
        Dialogs::ClearHistory();
        relay->Sets.clear();
        press("SetButton");
        ASSERT_TRUE(waitComplete());
    }
    std::vector<QStringList> sent() const {
        std::vector<QStringList> out;
        for (size_t k = 0; k < relay->Sets.size(); ++k)
            out.push_back(relay->Oids(k));
        return out;
    }
};

// Exactly the ticked settings in one PDU, then each ticked port on its own:
// web before telnet. A port whose server is disabled cannot be ticked.
TEST_F(Layer2ControlSimTest, SetCheckedSendsWhatIsTicked) {
    struct Case {
        const char* label;
        bool webDisabled;
        bool checkAll;
        QStringList ticks, unticks;
        std::vector<QStringList> pdus;
        const char* webPortAfter;
    };
    QStringList noForward = kAllSettings;
    noForward.removeAll(Obj("19"));
    const Case kCases[] = {
        {"only the trap state", false, false, {"CheckBox2"}, {}, {{kTrap}}, "80"},
        {"Check All", false, true, {}, {}, {kAllSettings, {kWebPort}, {kTelnetPort}}, "8080"},
        {"Check All with web disabled", true, true, {}, {}, {kAllSettings, {kTelnetPort}}, "80"},
        {"Check All but LLDP forwarding",
         false,
         true,
         {},
         {"CheckBox18"},
         {noForward, {kWebPort}, {kTelnetPort}},
         "8080"},
        {"only the web port", false, false, {"CheckBox7"}, {}, {{kWebPort}}, "8080"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(AgentSet({kWebState, "i", c.webDisabled ? "2" : "1"}));
        open();
        EXPECT_EQ(edit("WebPortEdit")->text(), c.webDisabled ? "" : "80");
        EXPECT_EQ(edit("TelPortEdit")->text(), "23");
        if (c.checkAll)
            press("CheckButton");
        for (const QString& name : c.ticks)
            tick(name.toLatin1())->setChecked(true);
        for (const QString& name : c.unticks)
            tick(name.toLatin1())->setChecked(false);
        if (c.checkAll) {
            EXPECT_EQ(tick("CheckBox7")->isChecked(), !c.webDisabled)
                << "Check All passes over a disabled port";
        }
        chooseText("TrapStateComBo", "disabled");
        edit("WebPortEdit")->setText(c.webDisabled ? "" : "8080");
        edit("TelPortEdit")->setText("2323");
        setChecked();
        EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('\n').toStdString();
        EXPECT_EQ(sent(), c.pdus);
        EXPECT_TRUE(form->StatusErrors().isEmpty()) << statusText().toStdString();
        const bool trapSent = c.checkAll || c.ticks.contains("CheckBox2");
        EXPECT_EQ(agent(kTrap), trapSent ? "2" : "1");
        EXPECT_EQ(ctl<QComboBox>("TrapStateComBo")->currentText(), trapSent ? "disabled" : "enabled")
            << "read again";
        EXPECT_EQ(agent(kWebPort), c.webPortAfter);
        form.reset();
        ASSERT_TRUE(AgentSet({kTrap, "i", "1", kWebPort, "i", "80", kTelnetPort, "i", "23"}));
    }
}

// The first empty ticked field says so and nothing goes out; with nothing
// ticked (Check All, then Clear Checked) nothing goes out either, and the
// screen says why.
TEST_F(Layer2ControlSimTest, EmptyTickedFieldOrNothingTickedSendsNothing) {
    struct Case {
        const char* label;
        QStringList ticks;
        QStringList emptied;
        const char* text;
    };
    const Case kCases[] = {
        {"nothing ticked", {}, {}, TLayer2ControlForm::kNothingCheckedText},
        {"an empty VLAN", {"CheckBox2", "CheckBox5"}, {"VlanEdit"}, "VLAN Checked fields are empty."},
        {"the first of two empty fields",
         {"CheckBox14", "CheckBox11"},
         {"edtNotifyInterval", "edtMVlanID"},
         "EDIT VLAN ID Checked fields are empty."},
        {"an unticked empty field is no matter",
         {"CheckBox13"},
         {"VlanEdit", "edtNotifySize"},
         "MAC Notify History Size Checked fields are empty."},
        {"a trap state not chosen", {"CheckBox2"}, {"TrapStateComBo"}, "TrapStatu Checked fields are empty."},
        {"an empty web port",
         {"CheckBox2", "CheckBox7"},
         {"WebPortEdit"},
         TLayer2ControlForm::kPortEmptyText},
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        press("CheckButton");
        press("ClearButton"); // every box, the hidden one and LLDP forwarding too
        for (const QString& name : c.ticks)
            tick(name.toLatin1())->setChecked(true);
        for (const QString& name : c.emptied) {
            if (auto* box = ctl<QComboBox>(name.toLatin1()))
                box->setCurrentIndex(-1);
            else
                edit(name.toLatin1())->clear();
        }
        setChecked();
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        EXPECT_TRUE(relay->Sets.empty());
        EXPECT_TRUE(form->LastWriteText().isEmpty())
            << "no write tried: " << form->LastWriteText().toStdString();
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
    }
    EXPECT_EQ(agent(Obj("7")), "1");
    EXPECT_EQ(agent(kTrap), "1");
}

// A disabled server has no port to show or write; enabling it on screen
// offers the port again. A Set that leaves the port alone shows it empty and
// read-only while the switch restarts the server, then the port read again.
TEST_F(Layer2ControlSimTest, PortsFollowTheirServerState) {
    ASSERT_TRUE(AgentSet({kTelnetState, "i", "2"}));
    open();
    EXPECT_TRUE(edit("TelPortEdit")->text().isEmpty());
    EXPECT_FALSE(edit("TelPortEdit")->isEnabled());
    EXPECT_FALSE(tick("CheckBox9")->isEnabled());
    EXPECT_EQ(edit("WebPortEdit")->text(), "80");

    chooseText("TelStateComBo", "enabled");
    EXPECT_TRUE(edit("TelPortEdit")->isEnabled());
    EXPECT_TRUE(tick("CheckBox9")->isEnabled());
    chooseText("WebStateComBo", "disabled");
    EXPECT_FALSE(edit("WebPortEdit")->isEnabled());
    EXPECT_TRUE(edit("WebPortEdit")->text().isEmpty());
    chooseText("WebStateComBo", "enabled");

    tick("CheckBox6")->setChecked(true); // telnet on again
    relay->Sets.clear();
    press("SetButton");
    ASSERT_TRUE(WaitUntil([&] { return edit("WebPortEdit")->isReadOnly(); }));
    EXPECT_TRUE(edit("WebPortEdit")->text().isEmpty());
    EXPECT_FALSE(form->DataComplete);
    ASSERT_TRUE(waitComplete());
    EXPECT_FALSE(edit("WebPortEdit")->isReadOnly());
    EXPECT_EQ(edit("WebPortEdit")->text(), "80");
    EXPECT_EQ(edit("TelPortEdit")->text(), "23");
    EXPECT_EQ(sent(), (std::vector<QStringList>{{kTelnetState}}));
    EXPECT_EQ(agent(kTelnetState), "3");
}

// The switch refuses a web port that telnet uses: the refusal is shown, the
// telnet port is not written after it, and the screen goes on.
TEST_F(Layer2ControlSimTest, ARefusedPortEndsTheWrites) {
    open();
    for (const char* name : {"CheckBox2", "CheckBox7", "CheckBox9"})
        tick(name)->setChecked(true);
    chooseText("TrapStateComBo", "disabled");
    edit("WebPortEdit")->setText("23");
    edit("TelPortEdit")->setText("2323");
    setChecked();
    EXPECT_EQ(sent(), (std::vector<QStringList>{{kTrap}, {kWebPort}}));
    EXPECT_TRUE(statusText().contains("Inconsistent Value")) << statusText().toStdString();
    EXPECT_FALSE(form->LastWriteText().contains("Ok!"));
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_EQ(agent(kTrap), "2");
    EXPECT_EQ(agent(kWebPort), "80");
    EXPECT_EQ(agent(kTelnetPort), "23");
    EXPECT_EQ(edit("WebPortEdit")->text(), "80") << "read again";

    edit("WebPortEdit")->setText("8080");
    edit("TelPortEdit")->setText("2323");
    setChecked();
    EXPECT_EQ(sent(), (std::vector<QStringList>{{kTrap}, {kWebPort}, {kTelnetPort}}));
    EXPECT_EQ(agent(kWebPort), "8080");
    EXPECT_EQ(agent(kTelnetPort), "2323");
    EXPECT_TRUE(form->close());
}

// A switch that stops answering: the write's time-out ends the writes (no
// port goes out after it), every read says it failed, and once the switch
// answers again Refresh shows it.
TEST_F(Layer2ControlSimTest, SilentSwitchEndsTheWritesAndIsShown) {
    SessionDefaults().timeout = 30; // hundredths of a second: a short wait for what never comes
    open();
    tick("CheckBox2")->setChecked(true);
    tick("CheckBox7")->setChecked(true);
    chooseText("TrapStateComBo", "disabled");
    edit("WebPortEdit")->setText("8080");
    relay->HoldAfter = 0;
    setChecked();
    ASSERT_FALSE(relay->Sets.empty());
    for (const QStringList& pdu : sent())
        EXPECT_EQ(pdu, QStringList{kTrap}) << "nothing after the unanswered write";
    EXPECT_FALSE(form->LastWriteText().contains("Ok!")) << form->LastWriteText().toStdString();
    EXPECT_GE(form->StatusErrors().size(), 3) << statusText().toStdString(); // the write and both reads

    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(form->StatusLines().last().contains("Ok!")) << statusText().toStdString();
    EXPECT_EQ(edit("WebPortEdit")->text(), "80");
    EXPECT_EQ(agent(kWebPort), "80");
}

TEST_F(Layer2ControlSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TLayer2ControlForm& f = open();
    f.setWindowTitle("Layer2 Device Control: 127.0.0.1");
    tick("CheckBox2")->setChecked(true);
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
