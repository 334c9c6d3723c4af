// The three LLDP 802.1 configuration screens against qrx5112-sim: rows that
// agree with the VLANs, protocol VLANs and the LACP trunk the switch serves,
// what Set sends (seen by a relay between the screen and the simulator),
// the row search with its limits, a pair the switch lacks shown as an empty
// list, a search that stops a read, a refused write shown and the screen
// usable after.
#include "screens/layer2/LLDPDot1ConfigForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString kVlanNameTx = "1.0.8802.1.1.2.1.5.32962.1.1.2.1.1.";
const QString kProtoVlanTx = "1.0.8802.1.1.2.1.5.32962.1.1.3.1.1.";
const QString kProtocolTx = "1.0.8802.1.1.2.1.5.32962.1.1.4.1.1.";

struct BadSearch {
    const char* port;
    const char* key;
    const char* text;
    const char* focus;
};

template <class Screen> class Dot1Test : public ScreenSimFixture<Screen> {
protected:
    NxListView* list() const { return this->template ctl<NxListView>("ListView1"); }
    QComboBox* tx() const { return this->template ctl<QComboBox>("TXComboBox"); }
    int rowOf(const QString& port, const QString& key) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == port && list()->Text(r, 1) == key)
                return r;
        return -1;
    }
    QStringList rows() const {
        QStringList out;
        for (int r = 0; r < list()->RowCount(); ++r)
            out << list()->Text(r, 0) + "/" + list()->Text(r, 1) + "=" + list()->Text(r, 2);
        return out;
    }
    void search(const QString& port, const QString& key) {
        this->template ctl<QLineEdit>("searchPortedt")->setText(port);
        this->template ctl<QLineEdit>("searchVIDedt")->setText(key);
        this->press("searchbtn");
    }
    // Selects the row, chooses the TX value and presses Set; true once the
    // read after it ended.
    bool setTx(const QString& port, const QString& key, const char* value) {
        const int row = rowOf(port, key);
        if (row < 0)
            return false;
        list()->Select(row);
        tx()->setCurrentIndex(tx()->findText(value));
        this->relay->Sets.clear();
        this->press("SetButton");
        return this->waitComplete();
    }
    // Typed keys that are not numbers or outside their range are refused,
    // the edit at fault gets the focus, nothing is read and the list stays.
    void expectRefusedSearches(std::initializer_list<BadSearch> cases) {
        for (const BadSearch& c : cases) {
            SCOPED_TRACE(std::string(c.port) + " / " + c.key);
            Dialogs::ClearHistory();
            this->form->activateWindow();
            search(c.port, c.key);
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
            EXPECT_EQ(QApplication::focusWidget(), this->template ctl<QLineEdit>(c.focus));
            EXPECT_TRUE(this->form->DataComplete);
            EXPECT_GT(list()->RowCount(), 1) << "the list stays";
        }
    }
};

using LldpVlanNameSimTest = Dot1Test<TLLDPConfigVLANNameForm>;
using LldpProtoVlanSimTest = Dot1Test<TLLDPConfigProtocolVLANForm>;
using LldpProtocolSimTest = Dot1Test<TLLDPConfigProtocolForm>;

// One row per port and VLAN the port is in: VLAN 1 everywhere, VLAN 100 on
// ports 1-4. Set writes the TX switch of the selected row alone.
TEST_F(LldpVlanNameSimTest, RowsFollowTheVlansAndSetWritesTx) {
    open();
    EXPECT_EQ(list()->RowCount(), 16);
    EXPECT_EQ(ctl<QLabel>("StaticText1")->text(), "16");
    for (const char* port : {"1", "4", "12"})
        EXPECT_GE(rowOf(port, "1"), 0) << port;
    EXPECT_GE(rowOf("4", "100"), 0);
    EXPECT_EQ(rowOf("5", "100"), -1);
    EXPECT_EQ(list()->Text(rowOf("1", "100"), 2), "true");
    EXPECT_FALSE(button("SetButton")->isEnabled());

    list()->Select(rowOf("3", "100"));
    EXPECT_TRUE(button("SetButton")->isEnabled());
    EXPECT_EQ(ctl<QLabel>("PortNumberText")->text(), "3");
    EXPECT_EQ(ctl<QLabel>("IndexText")->text(), "100");
    EXPECT_EQ(tx()->currentText(), "false");
    ASSERT_TRUE(setTx("3", "100", "true"));
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kVlanNameTx + "3.100"});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 1);
    EXPECT_EQ(AgentValue(kVlanNameTx + "3.100"), "1");
    EXPECT_EQ(list()->Text(rowOf("3", "100"), 2), "true") << "read again";
    EXPECT_EQ(list()->SelectedRow(), -1);
    EXPECT_TRUE(tx()->currentText().isEmpty()) << "the editor was emptied";
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Protocol VLAN 100 on ports 1-2 (the protocol groups served), none (0)
// elsewhere; spanning tree on every port and LACP on the trunk ports.
TEST_F(LldpProtoVlanSimTest, RowsFollowTheProtocolVlans) {
    open();
    EXPECT_EQ(list()->RowCount(), 12);
    EXPECT_EQ(list()->Text(rowOf("1", "100"), 2), "true");
    EXPECT_EQ(list()->Text(rowOf("2", "100"), 2), "true");
    EXPECT_EQ(list()->Text(rowOf("3", "0"), 2), "false");
    ASSERT_TRUE(setTx("2", "100", "false"));
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kProtoVlanTx + "2.100"});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 2);
    EXPECT_EQ(list()->Text(rowOf("2", "100"), 2), "false");
}

TEST_F(LldpProtocolSimTest, RowsFollowTheProtocolsRun) {
    open();
    EXPECT_EQ(list()->RowCount(), 14);
    EXPECT_EQ(list()->Text(rowOf("1", "2"), 2), "true");
    EXPECT_EQ(list()->Text(rowOf("2", "2"), 2), "true");
    EXPECT_EQ(rowOf("3", "2"), -1);
    EXPECT_EQ(list()->Text(rowOf("12", "1"), 2), "false");
}

TEST_F(LldpProtocolSimTest, SearchLimits) {
    open();
    expectRefusedSearches({
        {"13", "1", "the port number must been 1-12!", "searchPortedt"},
        {"0", "1", "the port number must been 1-12!", "searchPortedt"},
        {"1", "5", "the protocol index must been 1-4!", "searchVIDedt"},
        {"1", "0", "the protocol index must been 1-4!", "searchVIDedt"},
        {"x", "1", "Please enter a integer number!", "searchPortedt"},
        {"1", "", "Please enter a integer number!", "searchVIDedt"},
    });
}

TEST_F(LldpVlanNameSimTest, SearchLimits) {
    open();
    expectRefusedSearches({
        {"1", "4095", "the VLAN ID must been 1-4094!", "searchVIDedt"},
        {"1", "0", "the VLAN ID must been 1-4094!", "searchVIDedt"},
        {"13", "4094", "the port number must been 1-12!", "searchPortedt"},
        {"1.5", "1", "Please enter a integer number!", "searchPortedt"},
    });
}

// A search shows the one row of the pair typed; a pair the switch does not
// have shows an empty list, never a row made of the typed keys. The row
// found can be set.
TEST_F(LldpVlanNameSimTest, SearchShowsTheRowOrNothing) {
    open();
    struct Case {
        const char* port;
        const char* key;
        QStringList shown;
    };
    const Case kCases[] = {
        {"4", "100", {"4/100=false"}},
        {"10", "1", {"10/1=true"}},
        {"5", "100", {}},  // port 5 is not in VLAN 100
        {"1", "4094", {}}, // no such VLAN
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.port) + "/" + c.key);
        search(c.port, c.key);
        ASSERT_TRUE(waitComplete());
        EXPECT_EQ(rows(), c.shown);
        EXPECT_EQ(ctl<QLabel>("StaticText1")->text(), QString::number(c.shown.size()));
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());

    search("4", "100");
    ASSERT_TRUE(waitComplete());
    ASSERT_TRUE(setTx("4", "100", "true"));
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kVlanNameTx + "4.100"});
    EXPECT_EQ(AgentValue(kVlanNameTx + "4.100"), "1");
    EXPECT_EQ(list()->RowCount(), 16) << "Set reads the whole table again";
}

// A search while the opening read runs stops that read and then shows the
// row asked for; Refresh meanwhile is refused.
TEST_F(LldpProtocolSimTest, SearchStopsARunningRead) {
    relay->HoldAfter = 2;
    form = std::make_unique<TLLDPConfigProtocolForm>();
    form->show();
    ASSERT_TRUE(WaitUntil([&] { return list()->RowCount() >= 1 || form->DataComplete; }, 3000));
    ASSERT_FALSE(form->DataComplete);
    search("2", "2");
    press("RefreshButton");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Get data not complete"});
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(rows(), QStringList{"2/2=true"});
    Dialogs::ClearHistory();
    press("RefreshButton");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(list()->RowCount(), 14);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A write the switch refuses (a community it does not let write) shows the
// refusal and changes nothing; the screen sets once writing is allowed.
TEST_F(LldpProtocolSimTest, RefusedSetIsShownAndTheScreenStaysUsable) {
    open();
    form->TableBinding->Request.Security.writeCommunity = "fennel";
    ASSERT_TRUE(setTx("5", "1", "true"));
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_TRUE(form->LastWriteText().startsWith("Set: (SNMP) Cannot access variable, No Access!"))
        << form->LastWriteText().toStdString();
    EXPECT_EQ(AgentValue(kProtocolTx + "5.1"), "2");
    EXPECT_EQ(list()->Text(rowOf("5", "1"), 2), "false");
    EXPECT_TRUE(Dialogs::History().isEmpty());

    form->TableBinding->Request.Security.writeCommunity = "harbour";
    ASSERT_TRUE(setTx("5", "1", "true"));
    EXPECT_TRUE(form->LastWriteText().contains("Ok!")) << form->LastWriteText().toStdString();
    EXPECT_EQ(list()->Text(rowOf("5", "1"), 2), "true");
}

// Pictures for the eye: QRX_SCREENSHOT=/tmp/lldp.png under xvfb-run gives
// lldp-vlanname.png.
TEST_F(LldpVlanNameSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    open();
    form->setWindowTitle("VLAN Name Table: 127.0.0.1");
    list()->Select(rowOf("1", "100"));
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(form->grab().save(QString(path).replace(".png", "-vlanname.png")));
}

} // namespace
