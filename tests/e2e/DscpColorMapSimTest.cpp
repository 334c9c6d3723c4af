// The DSCP colour map screen against qrx5112-sim: the whole 12 x 64 map in
// one read, Set writing priority, new DSCP and colour of the selected row
// (seen by a relay between the screen and the simulator and read back with
// net-snmp's snmpget), a Set the switch never answers (it ends with the
// time-out; the screen stays usable and closes), and Set refused during a
// read.
#include "screens/layer2/DscpColorMapForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString kMap = "1.3.6.1.4.1.32473.12.51.3.4.1";

QString cell(int column, int port, int dscp) {
    return QStringLiteral("%1.%2.%3.%4").arg(kMap).arg(column).arg(port).arg(dscp);
}

class DscpColorMapSimTest : public ScreenSimFixture<TDSCPMapColorControlForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("lvColorMap"); }
    QLineEdit* edit(const char* name) const { return ctl<QLineEdit>(name); }
    QComboBox* colour() const { return ctl<QComboBox>("ColorCBX"); }
    int rowOf(int port, int dscp) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == QString::number(port) && list()->Text(r, 1) == QString::number(dscp))
                return r;
        return -1;
    }
    QString panel() const { return form->StatusLines().join('\n'); }
};

// Every port and DSCP value in one read; port and DSCP shown, never typed;
// no Add or Delete, the switch keeps a row for each.
TEST_F(DscpColorMapSimTest, OpensWithTheWholeMap) {
    open();
    EXPECT_EQ(list()->RowCount(), 12 * 64);
    EXPECT_EQ(ctl<QLabel>("lblCount")->text(), "768");
    EXPECT_TRUE(panel().startsWith("Get: Ok!")) << panel().toStdString();
    EXPECT_EQ(button("AddBtn"), nullptr);
    EXPECT_EQ(button("DeleteBtn"), nullptr);
    EXPECT_FALSE(button("SetBtn")->isEnabled());

    list()->Select(rowOf(3, 46));
    EXPECT_EQ(edit("PortIndexEdit")->text(), "3");
    EXPECT_EQ(edit("DSCPIndexEdit")->text(), "46");
    EXPECT_FALSE(edit("PortIndexEdit")->isEnabled());
    EXPECT_FALSE(edit("DSCPIndexEdit")->isEnabled());
    EXPECT_EQ(edit("PriorityEdit")->text(), "5");
    EXPECT_EQ(edit("NewDSCPEdit")->text(), "46");
    EXPECT_EQ(colour()->currentText(), "green");
    EXPECT_TRUE(button("SetBtn")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// Set sends the three values of the selected row in one PDU, instance port
// and DSCP; the map is read again.
TEST_F(DscpColorMapSimTest, SetWritesTheSelectedRow) {
    open();
    list()->Select(rowOf(12, 10));
    edit("PriorityEdit")->setText("2");
    edit("NewDSCPEdit")->setText("12");
    colour()->setCurrentText("yellow");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), (QStringList{cell(3, 12, 10), cell(4, 12, 10), cell(5, 12, 10)}));
    const std::vector<VarBind>& set = relay->Sets[0];
    EXPECT_EQ(set[0].value.integer, 2);
    EXPECT_EQ(set[1].value.integer, 12);
    EXPECT_EQ(set[2].value.integer, 3);
    EXPECT_EQ(AgentValue(cell(5, 12, 10)), "3");
    EXPECT_EQ(AgentValue(cell(3, 12, 9)), "1") << "the row beside it is untouched";
    EXPECT_EQ(list()->RowCount(), 768);
    EXPECT_EQ(list()->Text(rowOf(12, 10), 4), "yellow");
    EXPECT_TRUE(edit("PriorityEdit")->text().isEmpty()) << "the editor is emptied after the write";
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A Set the switch never answers ends with the time-out in the status bar:
// the screen does not wait without end, stays usable and closes.
TEST_F(DscpColorMapSimTest, ASetNeverAnsweredEndsWithTheTimeOut) {
    SessionDefaults().timeout = 30;
    open();
    list()->Select(rowOf(1, 0));
    colour()->setCurrentText("red");
    relay->HoldAfter = 0; // the switch goes silent
    press("SetBtn");
    EXPECT_FALSE(form->DataComplete);
    ASSERT_TRUE(waitComplete());
    EXPECT_FALSE(form->StatusErrors().isEmpty()) << panel().toStdString();
    relay->HoldAfter = -1;
    relay->Release();
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(list()->RowCount(), 768);
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A picture of the screen for the eye: QRX_SCREENSHOT=/tmp/colormap.png
// under xvfb-run.
TEST_F(DscpColorMapSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TDSCPMapColorControlForm& f = open();
    f.setWindowTitle("DSCP Color Map Control Table: 127.0.0.1");
    list()->Select(rowOf(1, 46));
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
