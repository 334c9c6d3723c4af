// The LLDP port configuration screens (basic TLVs with the port's mode, and
// the 802.3 TLVs) against qrx5112-sim: TLV bits shown and typed as names,
// what Edit sends (seen by a relay between the screen and the simulator),
// the TLV dialog, the rxOnly mode that keeps the port's TLVs, a refused write
// shown and the screen usable after.
#include "screens/layer2/LLDPPortConfigForm.h"
#include "screens/layer2/LLDPTlvDialog.h"
#include "snmp/Syntax.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kAdmin = "1.0.8802.1.1.2.1.1.6.1.2.";
const QString kNotify = "1.0.8802.1.1.2.1.1.6.1.3.";
const QString kTlvs = "1.0.8802.1.1.2.1.1.6.1.4.";
const QString kDot3Tlvs = "1.0.8802.1.1.2.1.5.4623.1.1.1.1.1.";
const QString kAllBasic = " Port Description,System Name,System Description,System Capabilities";

template <class Screen> class PortConfigTest : public ScreenSimFixture<Screen> {
protected:
    NxListView* list() const { return this->template ctl<NxListView>("ListView1"); }
    QLineEdit* tlvs() const { return this->template ctl<QLineEdit>("TLVsEdit"); }
    QComboBox* admin() const { return this->template ctl<QComboBox>("AdminStateComboBox"); }
    int tlvColumn() const { return list()->ColumnCount() - 1; }
    int rowOf(int port) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == QString::number(port))
                return r;
        return -1;
    }
    QString shownTlvs(int port) const { return list()->Text(rowOf(port), tlvColumn()); }
    void select(int port) {
        ASSERT_GE(rowOf(port), 0) << port;
        list()->Select(rowOf(port));
    }
    // Edit as the operator presses it; true once the read after it ended.
    bool edit() {
        this->relay->Sets.clear();
        this->press("EditButton");
        return this->waitComplete();
    }
    QString status() const { return this->form->StatusLines().join('\n'); }
};

using LldpPortConfigSimTest = PortConfigTest<TLLDPPortConfigForm>;
using LldpDot3PortConfigSimTest = PortConfigTest<TLLDPDot3PortConfigForm>;

// The served TLV bits of each port read as names, whatever bits are set;
// Edit waits for a selected port, and the mode of an rxOnly port locks its
// TLV edit.
TEST_F(LldpPortConfigSimTest, OpensWithEachPortsTlvsAsNames) {
    open();
    EXPECT_EQ(list()->RowCount(), 12);
    EXPECT_EQ(ctl<QLabel>("StaticText1")->text(), "12");
    EXPECT_EQ(list()->ColumnCaption(tlvColumn()), "TLVs TX Enable");
    struct Case {
        int port;
        const char* names;
    };
    const Case kCases[] = {
        {1, " Port Description,System Name,System Description,System Capabilities"}, // F0
        {3, " Port Description"},                                                    // 80
        {12, " System Name"},                                                        // 40
        {4, " "},                                                                    // 00
    };
    for (const Case& c : kCases)
        EXPECT_EQ(shownTlvs(c.port), c.names) << c.port;
    EXPECT_FALSE(button("EditButton")->isEnabled());
    EXPECT_TRUE(status().startsWith("Get: Ok!")) << status().toStdString();

    select(1);
    EXPECT_TRUE(button("EditButton")->isEnabled());
    EXPECT_EQ(ctl<QLabel>("PortText")->text(), "1");
    EXPECT_EQ(admin()->currentText(), "txAndRx");
    EXPECT_EQ(ctl<QComboBox>("NotificationComboBox")->currentText(), "true");
    EXPECT_EQ(tlvs()->text(), kAllBasic);
    EXPECT_TRUE(tlvs()->isEnabled());

    select(11); // receives only
    EXPECT_EQ(admin()->currentText(), "rxOnly");
    EXPECT_FALSE(tlvs()->isEnabled());
    list()->Select(-1);
    EXPECT_FALSE(button("EditButton")->isEnabled());
    EXPECT_TRUE(tlvs()->text().isEmpty());
    EXPECT_TRUE(tlvs()->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A names text typed by hand goes out as bits: each name found anywhere in
// the text, in any order and separation, unknown words ignored. Edit sends
// mode, notification and TLVs of the port in one set, in that order.
TEST_F(LldpPortConfigSimTest, EditSendsTypedNamesAsBits) {
    struct Case {
        const char* typed;
        char bits;
        const char* shownAfter;
    };
    const Case kCases[] = {
        {" System Name", 0x40, " System Name"},
        {"System Capabilities;Port Description", char(0x90), " Port Description,System Capabilities"},
        {"System Description  System Description", 0x20, " System Description"},
        {" Port Description,System Name,System Description,System Capabilities", char(0xF0),
         " Port Description,System Name,System Description,System Capabilities"},
        {"macPhyConfigStatus", 0x00, " "},
        {"", 0x00, " "},
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        select(3);
        tlvs()->setText(c.typed);
        ASSERT_TRUE(edit());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList({kAdmin + "3", kNotify + "3", kTlvs + "3"}));
        const std::vector<VarBind>& set = relay->Sets[0];
        EXPECT_EQ(set[0].value.integer, 3); // txAndRx, as read
        EXPECT_EQ(set[1].value.integer, 2); // false, as read
        EXPECT_EQ(set[2].value.octets, QByteArray(1, c.bits));
        EXPECT_EQ(shownTlvs(3), c.shownAfter) << "read back from the switch";
        EXPECT_EQ(list()->SelectedRow(), -1);
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Choosing rxOnly empties and locks the TLV edit, and Edit then leaves the
// TLVs out: the port keeps the ones it had. Going back to a sending mode
// shows them again. A port read as rxOnly sends no TLVs either.
TEST_F(LldpPortConfigSimTest, RxOnlyKeepsThePortsTlvs) {
    open();
    select(1);
    admin()->setCurrentIndex(admin()->findText("rxOnly"));
    EXPECT_TRUE(tlvs()->text().isEmpty());
    EXPECT_FALSE(tlvs()->isEnabled());
    admin()->setCurrentIndex(admin()->findText("txOnly"));
    EXPECT_EQ(tlvs()->text(), kAllBasic) << "the port's own selection, not none";
    EXPECT_TRUE(tlvs()->isEnabled());
    admin()->setCurrentIndex(admin()->findText("rxOnly"));
    ASSERT_TRUE(edit());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({kAdmin + "1", kNotify + "1"}));
    EXPECT_EQ(relay->Sets[0][0].value.integer, 2);
    EXPECT_EQ(list()->Text(rowOf(1), 1), "rxOnly");
    EXPECT_EQ(shownTlvs(1), kAllBasic) << "the TLVs stayed on the switch";

    // Port 11 was read as rxOnly: a change of its notification leaves its
    // TLVs alone too.
    select(11);
    ctl<QComboBox>("NotificationComboBox")->setCurrentIndex(0); // true
    ASSERT_TRUE(edit());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({kAdmin + "11", kNotify + "11"}));
    EXPECT_EQ(list()->Text(rowOf(11), 2), "true");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A port whose TLVs the switch never returned (a hole in the table) shows
// them as not read, the ports after it keep their own, and Edit leaves the
// port's TLVs out rather than writing none.
class LldpPortConfigUnreadTlvsTest : public LldpPortConfigSimTest {
protected:
    SimProcess::Options SimOptions() const override {
        SimProcess::Options o;
        QDir source(QStringLiteral(QRX_SIM_DATA_DIR));
        for (const QString& name : source.entryList(QDir::Files)) {
            QFile in(source.filePath(name));
            QFile out(data.filePath(name));
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return o;
            for (const QByteArray& line : in.readAll().split('\n'))
                if (!line.startsWith((kTlvs + "9|").toLatin1()))
                    out.write(line + '\n');
        }
        o.dataDir = data.path();
        return o;
    }
    QTemporaryDir data;
};

TEST_F(LldpPortConfigUnreadTlvsTest, EditLeavesTlvsNeverReadAlone) {
    open();
    EXPECT_EQ(shownTlvs(8), " ");
    EXPECT_EQ(shownTlvs(10), kAllBasic);
    EXPECT_EQ(shownTlvs(11), " ");
    EXPECT_EQ(shownTlvs(12), " System Name");
    select(9);
    EXPECT_EQ(tlvs()->text(), NotDoneText()) << "not \" \", which is none";
    ctl<QComboBox>("NotificationComboBox")->setCurrentIndex(0); // true
    ASSERT_TRUE(edit());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList({kAdmin + "9", kNotify + "9"}));
}

// A click on the TLV edit opens the dialog with the boxes of the names the
// edit holds; "Set Checked" writes the names of the ticked boxes back,
// "Close" changes nothing, and the boxes are left clear either way. The
// names picked go out as bits.
TEST_F(LldpPortConfigSimTest, DialogPicksTheTlvs) {
    open();
    form->setWindowTitle("Port Configuration Table: 127.0.0.1");
    select(1);
    TLLDPTlvDialog* dialog = form->TlvDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "TLLDPPortConfigurationForm");
    QTest::mouseClick(tlvs(), Qt::LeftButton);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Port Configuration Table Setting: 127.0.0.1");
    QStringList captions;
    for (QCheckBox* box : dialog->Boxes()) {
        captions << box->text();
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    }
    EXPECT_EQ(captions,
              QStringList({"Port Description", "System Name", "System Description", "System Capabilities"}));

    for (QCheckBox* box : dialog->Boxes())
        box->setChecked(box->text() == "System Name");
    EXPECT_TRUE(Press(dialog, "SetButton"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(tlvs()->text(), " System Name");
    for (QCheckBox* box : dialog->Boxes())
        EXPECT_FALSE(box->isChecked());

    QTest::mouseClick(tlvs(), Qt::LeftButton);
    ASSERT_TRUE(dialog->isVisible());
    for (QCheckBox* box : dialog->Boxes())
        EXPECT_EQ(box->isChecked(), box->text() == "System Name") << box->text().toStdString();
    dialog->Boxes()[0]->setChecked(true);
    EXPECT_TRUE(Press(dialog, "CloseButton"));
    EXPECT_EQ(tlvs()->text(), " System Name") << "Close keeps what the edit held";
    for (QCheckBox* box : dialog->Boxes())
        EXPECT_FALSE(box->isChecked());

    ASSERT_TRUE(edit());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Sets[0][2].value.octets, QByteArray(1, 0x40));
    EXPECT_EQ(shownTlvs(1), " System Name");

    // A locked edit (rxOnly) opens nothing.
    select(11);
    QTest::mouseClick(tlvs(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

// A write the switch refuses (a community it does not let write) shows the
// refusal, changes nothing, and the screen edits once the write is allowed.
TEST_F(LldpPortConfigSimTest, RefusedEditIsShownAndTheScreenStaysUsable) {
    open();
    form->TableBinding->Request.Security.writeCommunity = "fennel";
    select(12);
    admin()->setCurrentIndex(admin()->findText("disabled"));
    ASSERT_TRUE(edit());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_TRUE(form->LastWriteText().startsWith("Set: (SNMP) Cannot access variable, No Access!"))
        << form->LastWriteText().toStdString();
    EXPECT_EQ(AgentValue(kAdmin + "12"), "3") << "unchanged";
    EXPECT_EQ(list()->Text(rowOf(12), 1), "txAndRx");
    EXPECT_TRUE(Dialogs::History().isEmpty()) << "the refusal is in the status bar, not a box";

    form->TableBinding->Request.Security.writeCommunity = "harbour";
    select(12);
    admin()->setCurrentIndex(admin()->findText("disabled"));
    ASSERT_TRUE(edit());
    EXPECT_TRUE(form->LastWriteText().contains("Ok!")) << form->LastWriteText().toStdString();
    EXPECT_EQ(list()->Text(rowOf(12), 1), "disabled");
    EXPECT_EQ(shownTlvs(12), " System Name");
}

// The 802.3 table: its own names, one column written, no mode to lock the
// TLVs, its own dialog.
TEST_F(LldpDot3PortConfigSimTest, EditSends8023NamesAsBits) {
    open();
    form->setWindowTitle("Port Configuration Table: 127.0.0.1");
    EXPECT_EQ(list()->RowCount(), 12);
    EXPECT_EQ(shownTlvs(1), " macPhyConfigStatus,linkAggregation,maxFrameSize"); // B0
    EXPECT_EQ(shownTlvs(10), " macPhyConfigStatus");                             // 80
    EXPECT_EQ(shownTlvs(5), " ");
    EXPECT_EQ(admin(), nullptr);

    select(5);
    QTest::mouseClick(tlvs(), Qt::LeftButton);
    TLLDPTlvDialog* dialog = form->TlvDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->objectName(), "TLLDPDot3PortConfigurationForm");
    EXPECT_EQ(dialog->windowTitle(), "LLDP Dot3 Port Configuration Table Setting: 127.0.0.1");
    for (QCheckBox* box : dialog->Boxes()) {
        EXPECT_FALSE(box->isChecked());
        box->setChecked(box->text() == "maxFrameSize" || box->text() == "powerViaMDI");
    }
    EXPECT_TRUE(Press(dialog, "SetButton"));
    EXPECT_EQ(tlvs()->text(), " powerViaMDI,maxFrameSize");
    ASSERT_TRUE(edit());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kDot3Tlvs + "5"});
    EXPECT_EQ(relay->Sets[0][0].value.octets, QByteArray(1, 0x50));
    EXPECT_EQ(shownTlvs(5), " powerViaMDI,maxFrameSize");

    select(5);
    tlvs()->setText("linkAggregation and Port Description");
    ASSERT_TRUE(edit());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Sets[0][0].value.octets, QByteArray(1, 0x20));
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Pictures of the two screens for the eye: QRX_SCREENSHOT=/tmp/lldp.png
// under xvfb-run (the 802.3 one goes to ...-dot3.png).
TEST_F(LldpPortConfigSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    open();
    form->setWindowTitle("Port Configuration Table: 127.0.0.1");
    select(1);
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(form->grab().save(path));
    QTest::mouseClick(tlvs(), Qt::LeftButton);
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(form->TlvDialog()->grab().save(QString(path).replace(".png", "-dialog.png")));
}

TEST_F(LldpDot3PortConfigSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    open();
    form->setWindowTitle("Port Configuration Table: 127.0.0.1");
    select(1);
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(form->grab().save(QString(path).replace(".png", "-dot3.png")));
}

} // namespace
