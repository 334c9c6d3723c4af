// The blocked-host screen of IP-MAC binding against qrx5112-sim: the hosts
// the switch blocked, and Delete releasing the selected one with its status
// destroy alone (seen by a relay between the screen and the simulator); the
// switch removes the row.
#include "screens/security/IpMacBindBlockedForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

const QString kBlocked = "1.3.6.1.4.1.32473.12.23.4.2.1";
const QString kHost = "1.2.30.88.161.34.51"; // VLAN 1, 02:1e:58:a1:22:33

class IpMacBlockedSimTest : public ScreenSimFixture<TIpMacBindBlockedForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("lvBlocked"); }
    int rowOfVlan(const QString& vid) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == vid)
                return r;
        return -1;
    }
};

TEST_F(IpMacBlockedSimTest, DeleteReleasesTheSelectedHost) {
    open();
    EXPECT_EQ(form->windowTitle(), "IP-MAC Binding Blocked Table");
    ASSERT_EQ(list()->RowCount(), 2);
    const int row = rowOfVlan("1");
    ASSERT_GE(row, 0);
    EXPECT_EQ(list()->Text(row, 2), "default");
    EXPECT_EQ(list()->Text(row, 3), "3");
    EXPECT_FALSE(ctl<QComboBox>("ComboType")->isVisible());
    EXPECT_EQ(button("AddBtn"), nullptr);
    EXPECT_EQ(button("SetBtn"), nullptr);
    EXPECT_EQ(button("btnStop"), nullptr);
    EXPECT_FALSE(button("DeleteBtn")->isEnabled()) << "nothing selected";

    list()->Select(row);
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kBlocked + ".7." + kHost});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_TRUE(AgentValue(kBlocked + ".7." + kHost).startsWith("No Such"));
    EXPECT_EQ(list()->RowCount(), 1);
    EXPECT_EQ(rowOfVlan("1"), -1);
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << form->StatusLines().join('\n').toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A host released meanwhile by someone else: the switch has no row to
// release (noCreation), the screen says so and shows the table as it is.
TEST_F(IpMacBlockedSimTest, AHostReleasedMeanwhileIsReported) {
    open();
    list()->Select(rowOfVlan("100"));
    ASSERT_EQ(AgentSet({kBlocked + ".7.100.2.30.88.161.34.68", "i", "6"}).exitCode, 0);
    relay->HoldAfter = 1; // the set's answer passes, the read waits
    press("DeleteBtn");
    EXPECT_TRUE(WaitUntil([&] { return form->StatusLines().join('\n').contains("Set: "); }));
    EXPECT_TRUE(form->StatusLines().join('\n').contains("Creation"))
        << form->StatusLines().join('\n').toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(list()->RowCount(), 1);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(IpMacBlockedSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TIpMacBindBlockedForm& f = open();
    f.setWindowTitle("IP-MAC Binding Blocked: 127.0.0.1");
    list()->Select(0);
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
