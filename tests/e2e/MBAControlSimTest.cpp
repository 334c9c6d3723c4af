// The MAC-based access screen against qrx5112-sim: what "Set" sends in its
// two requests (the VLAN first, its name only when changed; then the global
// values, the password only when typed), a refused VLAN write stopping
// before the global values, the guest VLAN's ports kept out of the member
// boxes after every read, "Delete", and the password never shown.
#include "screens/system/MBAControlForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QString mba(int n) {
    return QString("1.3.6.1.4.1.32473.12.35.1.%1.0").arg(n);
}
const QString kGuestPorts = "1.3.6.1.4.1.32473.12.30.1.2.0";

class MBAControlSimTest : public ScreenSimFixture<TMBAControlForm> {
protected:
    QCheckBox* port(int n) const { return form->Ports()->PortCheckBoxes[n - 1]; }
    QLineEdit* name() const { return ctl<QLineEdit>("edtName"); }
    QLineEdit* password() const { return ctl<QLineEdit>("edtPassWord"); }
    QComboBox* state() const { return ctl<QComboBox>("Cbox_State"); }
    QString panel() const { return form->StatusLines().join('\n'); }
    QString agent(const QString& oid) const { return AgentValue(oid).remove('"').trimmed(); }
    void openRead() {
        open();
        ASSERT_TRUE(waitComplete());
    }
};

TEST_F(MBAControlSimTest, ShowsTheSwitchAndKeepsGuestPortsOut) {
    openRead();
    EXPECT_EQ(state()->currentText(), "enabled");
    EXPECT_EQ(ctl<QComboBox>("Cbox_Method")->currentText(), "local");
    EXPECT_TRUE(password()->text().isEmpty()) << "the password is never shown";
    EXPECT_EQ(password()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(name()->text(), "mba-access");
    for (int p = 1; p <= 12; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(port(p)->isChecked(), p == 9 || p == 10);
        EXPECT_EQ(port(p)->isEnabled(), p > 2) << "guest VLAN C0: ports 1 and 2 out";
    }
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << panel().toStdString();

    // The guest VLAN moves to port 3: after a refresh port 3 is out, 1 and 2 back.
    ASSERT_TRUE(AgentSet({kGuestPorts, "x", "20"}));
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(port(1)->isEnabled());
    EXPECT_TRUE(port(2)->isEnabled());
    EXPECT_FALSE(port(3)->isEnabled());
    EXPECT_FALSE(port(3)->isChecked());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(MBAControlSimTest, SetSendsTheVlanThenTheGlobalValues) {
    struct Case {
        const char* name;
        const char* typedPassword;
        QStringList first;
        QStringList second;
    };
    const Case kCases[] = {
        {"mba-access", "", {mba(5)}, {mba(1), mba(2)}},
        {"mba-lab", "s3cret-pass", {mba(4), mba(5)}, {mba(1), mba(2), mba(3)}},
    };
    openRead();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        name()->setText(c.name);
        password()->setText(c.typedPassword);
        port(4)->setChecked(true);
        state()->setCurrentIndex(state()->findText("disabled"));
        relay->Sets.clear();
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 2u);
        EXPECT_EQ(relay->Oids(0), c.first);
        EXPECT_EQ(relay->Oids(1), c.second);
        EXPECT_EQ(relay->Sets[0].back().value.octets.left(2).toHex(), QByteArray("10c0")) << "ports 4, 9, 10";
        EXPECT_EQ(relay->Sets[1][0].value.integer, 1);
        EXPECT_EQ(agent(mba(4)), c.name);
        if (*c.typedPassword) {
            EXPECT_EQ(agent(mba(3)), c.typedPassword);
        }
        EXPECT_TRUE(password()->text().isEmpty());
        EXPECT_EQ(name()->text(), c.name) << "read back";
        EXPECT_TRUE(port(4)->isChecked());
        EXPECT_TRUE(form->StatusErrors().isEmpty()) << panel().toStdString();
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The guest VLAN took port 4 behind the screen's back: the switch refuses
// the VLAN write, the refusal is shown and the global values are not sent.
TEST_F(MBAControlSimTest, RefusedVlanStopsBeforeTheGlobalValues) {
    openRead();
    port(4)->setChecked(true);
    state()->setCurrentIndex(state()->findText("disabled"));
    ASSERT_TRUE(AgentSet({kGuestPorts, "x", "d0"}));
    relay->Sets.clear();
    relay->HoldAfter = 1;
    press("SetBtn");
    ASSERT_TRUE(WaitUntil([&] { return panel().startsWith("Set: "); }));
    EXPECT_TRUE(panel().contains("Inconsistent Value")) << panel().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(agent(mba(1)), "2");
    EXPECT_FALSE(port(4)->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_TRUE(form->close());
}

TEST_F(MBAControlSimTest, DeleteClearsTheVlanName) {
    openRead();
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{mba(7)});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 2);
    EXPECT_TRUE(name()->text().isEmpty());
    EXPECT_FALSE(port(9)->isChecked());
    EXPECT_EQ(agent(mba(7)), "1");
    EXPECT_FALSE(port(1)->isEnabled()) << "the guest ports stay out";
}

TEST_F(MBAControlSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    openRead();
    form->setWindowTitle("MBA Control: 127.0.0.1");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(form->grab().save(path));
}

} // namespace
