// The port mirror screen against qrx5112-sim: the target checks made before
// anything is written (a front port, no source, in no enabled trunk), the
// one set of the four mirror objects, and an agent's refusal when the trunks
// changed behind the screen's back.
#include "screens/layer2/PortMirrorForm.h"
#include "screens/layer2/StackingPortUitForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString kMirror = "1.3.6.1.4.1.32473.11.102.1.1.2.10.";
const QString kTrunk = "1.3.6.1.4.1.32473.11.102.1.1.2.9.3.1.";

class PortMirrorSimTest : public ScreenSimFixture<TPortMirrorForm> {
protected:
    QLineEdit* target() const { return ctl<QLineEdit>("PortEdit"); }
    QComboBox* state() const { return ctl<QComboBox>("State_Combox"); }
    TStackingPortUitForm* ports(const char* page) const {
        QWidget* sheet = ctl(page);
        return sheet ? sheet->findChild<TStackingPortUitForm*>() : nullptr;
    }
    TStackingPortUitForm* ingress() const { return ports("IngressPortGB"); }
    TStackingPortUitForm* egress() const { return ports("EgressPortGB"); }
    static void set(TStackingPortUitForm* selector, std::initializer_list<int> portNumbers) {
        for (int i = 0; i < selector->PortCheckBoxes.size(); ++i)
            selector->PortCheckBoxes[i]->setChecked(false);
        for (int p : portNumbers)
            selector->PortCheckBoxes[p - 1]->setChecked(true);
    }
    QString agent(const QString& oid) const { return AgentValue(oid).remove('"').remove(' ').trimmed(); }
};

TEST_F(PortMirrorSimTest, OpensWithTheMirrorAsTheSwitchHasIt) {
    open();
    EXPECT_EQ(target()->text(), "10");
    EXPECT_EQ(state()->currentText(), "enabled");
    EXPECT_EQ(ingress()->PortCheckBoxes.size(), 64);
    for (int port = 1; port <= 12; ++port) {
        EXPECT_EQ(ingress()->PortCheckBoxes[port - 1]->isChecked(), port == 3 || port == 4) << port;
        EXPECT_EQ(egress()->PortCheckBoxes[port - 1]->isChecked(), port == 3) << port;
    }
    EXPECT_EQ(button("SetBtn")->text(), "Set Member");
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << form->StatusLines().join('\n').toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Each refused target stops the write with its message; a target in a
// disabled trunk is accepted.
TEST_F(PortMirrorSimTest, TargetChecks) {
    struct Case {
        const char* target;
        std::initializer_list<int> ingress;
        std::initializer_list<int> egress;
        const char* message; // nullptr: written
    };
    const Case cases[] = {
        {"0", {3}, {}, "Set valid target port"},
        {"13", {3}, {}, "Set valid target port"},
        {"", {3}, {}, "Set valid target port"},
        {"5", {3, 5}, {}, "Target port can not be member port!"},
        {"5", {3}, {5}, "Target port can not be member port!"},
        {"2", {3}, {}, "Target port can not be Trunk port!"},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Dialogs::ClearHistory();
        target()->setText(c.target);
        set(ingress(), c.ingress);
        set(egress(), c.egress);
        press("SetBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.message});
        EXPECT_TRUE(relay->Sets.empty());
        EXPECT_TRUE(form->DataComplete);
    }
    EXPECT_EQ(agent(kMirror + "1.0"), "10");

    // Trunk 1 disabled behind the screen's back and read again: port 2 is free.
    ASSERT_TRUE(AgentSet({kTrunk + "7.1", "i", "2"}));
    Dialogs::ClearHistory();
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    target()->setText("2");
    set(ingress(), {3, 4});
    set(egress(), {3});
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(agent(kMirror + "1.0"), "2");
}

// "Set Member" writes the four mirror objects in one set, the port lists
// 8 octets long.
TEST_F(PortMirrorSimTest, SetMemberWritesTheFourObjectsTogether) {
    open();
    relay->Sets.clear();
    target()->setText("12");
    set(ingress(), {3, 4, 9});
    set(egress(), {5});
    state()->setCurrentText("disabled");
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0),
              QStringList({kMirror + "1.0", kMirror + "2.0", kMirror + "3.0", kMirror + "4.0"}));
    const std::vector<VarBind>& pdu = relay->Sets[0];
    EXPECT_EQ(pdu[0].value.integer, 12);
    EXPECT_EQ(pdu[1].value.octets, QByteArray::fromHex("3080000000000000"));
    EXPECT_EQ(pdu[2].value.octets, QByteArray::fromHex("0800000000000000"));
    EXPECT_EQ(pdu[3].value.integer, 2);
    EXPECT_EQ(agent(kMirror + "1.0"), "12");
    EXPECT_EQ(agent(kMirror + "2.0"), "3080000000000000");
    EXPECT_EQ(agent(kMirror + "4.0"), "2");
    EXPECT_EQ(target()->text(), "12") << "read again";
    EXPECT_TRUE(form->LastWriteText().startsWith("Set: Ok!")) << form->LastWriteText().toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A trunk made after the screen read the trunks: the screen lets the target
// through, the switch refuses it, the refusal stays in view and nothing
// changes; after Refresh the screen itself says why.
TEST_F(PortMirrorSimTest, AgentRefusalShownAndScreenUsableAfter) {
    TPortMirrorForm& f = open();
    ASSERT_TRUE(AgentSet({kTrunk + "3.2", "i", "7", kTrunk + "4.2", "x", "03000000", kTrunk + "6.2", "i", "2",
                          kTrunk + "7.2", "i", "4"}));
    target()->setText("7");
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_TRUE(f.LastWriteText().startsWith("Set: ") && f.LastWriteText().contains("nconsistent"))
        << f.LastWriteText().toStdString();
    EXPECT_EQ(agent(kMirror + "1.0"), "10");
    EXPECT_EQ(target()->text(), "10") << "read again after the refusal";
    EXPECT_TRUE(Dialogs::History().isEmpty());

    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    target()->setText("7");
    press("SetBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Target port can not be Trunk port!"});
    EXPECT_EQ(relay->Sets.size(), 1u);
}

TEST_F(PortMirrorSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TPortMirrorForm& f = open();
    f.setWindowTitle("Port Mirror Table: 127.0.0.1");
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
