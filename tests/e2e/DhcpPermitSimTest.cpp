// The DHCP permit screen against qrx5112-sim: Add sending the ports and
// createAndGo under the server and client as instance, Delete sending
// destroy alone (seen by a relay between the screen and the simulator),
// and the checks that send nothing, ports first.
#include "screens/layer2/StackingPortUitForm.h"
#include "screens/layer3/DhcpPermitForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Entry prefix of the permit table; column .3 (the ports) or .4 (the row status) is appended
// before the instance.
const QString kPermit = "1.3.6.1.4.1.32473.12.37.1.1.1";

class DhcpPermitSimTest : public ScreenSimFixture<TFilterDHCPPermitForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("lvPermit"); }
    QLineEdit* server() const { return ctl<QLineEdit>("edtIpAddr"); }
    QLineEdit* client() const { return ctl<QLineEdit>("edtMacAddr"); }
    // Ports are numbered from 1, so port(n) is box n-1 of the selector.
    QCheckBox* port(int n) const { return form->PortSelector(2)->PortCheckBoxes.at(n - 1); }
    // Matches on the server address in column 0 and returns -1 when no row has it.
    int rowOf(const QString& ip) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == ip)
                return r;
        return -1;
    }
};

TEST_F(DhcpPermitSimTest, AddAndDeleteSendWhatTheScreenChose) {
    open();
    EXPECT_EQ(form->windowTitle(), "DHCP Permit Table Form");
    ASSERT_GE(rowOf("10.90.90.1"), 0);
    // The screen has only Add and Delete, with no Set or Stop button.
    EXPECT_EQ(button("SetBtn"), nullptr);
    EXPECT_EQ(button("btnStop"), nullptr);

    // The instance is the server address followed by the client MAC's six octets in decimal: 00 E0
    // A1 B2 C3 D4 gives 0.224.161.178.195.212.
    const QString instance = "10.90.90.2.0.224.161.178.195.212";
    server()->setText("10.90.90.2");
    client()->setText("00E0A1B2C3D4");
    port(2)->setChecked(true);
    port(11)->setChecked(true);
    relay->Sets.clear();
    press("AddBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), (QStringList{kPermit + ".3." + instance, kPermit + ".4." + instance}));
    // Ports 2 and 11 set the second bit of the first octet (0x40) and the third bit of the second
    // octet (0x20).
    EXPECT_EQ(relay->Sets[0][0].value.octets, QByteArray::fromHex("40200000"));
    // 4 is the RowStatus createAndGo; the row then reads back as 1, active.
    EXPECT_EQ(relay->Sets[0][1].value.integer, 4);
    EXPECT_EQ(AgentValue(kPermit + ".4." + instance), "1");
    ASSERT_GE(rowOf("10.90.90.2"), 0);

    list()->Select(rowOf("10.90.90.2"));
    EXPECT_FALSE(server()->isEnabled()) << "the key is the row's";
    relay->Sets.clear();
    press("DeleteBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kPermit + ".4." + instance}) << "destroy alone";
    // 6 is destroy, and no port list goes with it.
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(rowOf("10.90.90.2"), -1);
    EXPECT_TRUE(server()->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// No port chosen is refused before the addresses are looked at; then the
// server address, then the client MAC. Nothing is sent.
TEST_F(DhcpPermitSimTest, BadEntriesSendNothing) {
    struct Case {
        bool port;
        const char* server;
        const char* client;
        const char* text;
    };
    // Each case has one fault, in check order: the port box first, then a truncated or zero-padded
    // server address, then a dashed or empty MAC.
    constexpr Case kCases[] = {
        {false, "10.90.90.", "00e0a1b2c3d4", "Please select a certain portlist to configure!"},
        {true, "10.90.90.", "00e0a1b2c3d4", "Please input a valid IP"},
        {true, "10.90.90.00", "00e0a1b2c3d4", "Please input a valid IP"},
        {true, "10.90.90.3", "00-e0-a1-b2-c3-d4", "Invalid MAC address"},
        {true, "10.90.90.3", "", "Invalid MAC address"},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        Dialogs::ClearHistory();
        // Port 5 is ticked or unticked per case, so the first case has no port at all.
        port(5)->setChecked(c.port);
        server()->setText(c.server);
        client()->setText(c.client);
        press("AddBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
    }
    EXPECT_TRUE(relay->Sets.empty());
}

TEST_F(DhcpPermitSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TFilterDHCPPermitForm& f = open();
    f.setWindowTitle("DHCP Server Screening Permit Table: 127.0.0.1");
    // Row 0 is selected so the picture shows the editor filled.
    list()->Select(0);
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
