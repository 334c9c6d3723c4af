// The binding over real controls against qrx5112-sim on loopback: scalar
// groups and tables read into controls and a list view, changes written back
// (checked with net-snmp's snmpget), status lines, errors and "Stop".
#include "snmp/Messages.h"
#include "snmp/OptionList.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "snmp/Syntax.h"
#include "tests/support/FreePort.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/SimFixture.h"
#include "tests/support/Wait.h"
#include "views/Dialogs.h"
#include "views/ListView.h"
#include "views/OptionControls.h"
#include "views/Request2Edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One option list shared by every descriptor that names it. The static local is built on the first
// call, so kScalars and kColour point at the same object.
const NxOptionList& Colours() {
    // Option values 1 to 3 with their words. The empty entry ends the list.
    static constexpr OptionEntry kColours[] = {{1, "red"}, {2, "green"}, {3, "blue"}, {}};
    static const NxOptionList list(kColours, OptIntegerValues);
    return list;
}

// The writable scalars of the simulator's test subtree.
const VarDescriptor kScalars[] = {
    {"1.3.6.1.4.1.32473.999.4.1", "Integer", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.2", "String", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.3", "Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.4", "Octets", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.10", "Colour", SynInteger, AccReadWrite, &Colours()},
    {"1.3.6.1.4.1.32473.999.4.7", "Object", SynObjectId, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.9", "Counter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.4.6", "Ticks", SynTimeTicks, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.4.8", "Gauge", SynGauge, AccReadWrite},
    {},
};

// The colour scalar alone, so a binding over it has exactly one item, item 0.
const VarDescriptor kColour[] = {
    {"1.3.6.1.4.1.32473.999.4.10", "Colour", SynInteger, AccReadWrite, &Colours()},
    {},
};

// A read-only counter described as writable: the agent refuses the set.
const VarDescriptor kCounterAsWritable[] = {
    {"1.3.6.1.4.1.32473.999.4.9", "Counter", SynCounter, AccReadWrite},
    {},
};

// The generated table: row i is "row-i", counter i * 1000, MAC 02:00:00:00:hh:ll.
const VarDescriptor kSynTable[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.1.1.2", "Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.1.1.3", "Counter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.1.1.4", "MAC", SynMacAddress, AccReadOnly},
    {},
};

// dot1qVlanStaticEgressPorts of one VLAN.
const VarDescriptor kEgressPorts[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", SynBitList, AccReadWrite},
    {},
};

// Port check boxes cover the 32 ports a port list of 4 octets holds (the
// switch has 12): bit positions 0 to 31.
QString PortPositions() {
    // Builds "0,1,...,31", one position per check box, in the order the boxes are passed.
    QStringList p;
    for (int k = 0; k < 32; ++k)
        p << QString::number(k);
    return p.join(',');
}

class Request2EditsSimTest : public SimFixture {
protected:
    // Asks the simulator for 100 generated rows, the count every table test here expects.
    SimProcess::Options SimOptions() const override { return {{"--synthetic-rows", "100"}, {}, {}, false}; }
    void SetUp() override {
        SimFixture::SetUp();
        // A fatal failure in the simulator's start skips the rest of SetUp, and gtest then does
        // not run the test body.
        if (HasFatalFailure())
            return;
        form = std::make_unique<QWidget>();
        layout = new QVBoxLayout(form.get());
        memo = make<QPlainTextEdit>();
        // Bound status lines go to the memo, and memoLines() reads them back.
        memo->setReadOnly(true);
    }
    void TearDown() override {
        // Bindings are released before the form, so none outlives the controls it is bound to.
        bindings.clear();
        form.reset();
        SimFixture::TearDown();
    }

    template <class W> W* make() {
        // Every control is parented to the form and stacked in its layout in the order it was
        // made.
        auto* w = new W(form.get());
        layout->addWidget(w);
        return w;
    }
    QList<QLineEdit*> edits(int n) {
        QList<QLineEdit*> list;
        for (int k = 0; k < n; ++k)
            list << make<QLineEdit>();
        return list;
    }
    QList<QCheckBox*> boxes(int n) {
        QList<QCheckBox*> list;
        for (int k = 0; k < n; ++k)
            list << make<QCheckBox>();
        return list;
    }
    // Builds a binding over `table` with the given list kind, key-column count and mode (1
    // asynchronous, 0 synchronous). It is kept in `bindings` until TearDown.
    template <class B = NxSNMPRequest2Edits>
    B* bind(const VarDescriptor* table, uint8_t kind, int keyCount, int mode) {
        auto b = std::make_unique<B>(form.get());
        b->Request.VarList.Assign(NxSNMPVarList(table, kind, keyCount));
        b->Mode = uint8_t(mode);
        B* raw = b.get();
        bindings.push_back(std::move(b));
        return raw;
    }
    static bool WaitIdle(NxSNMPRequest2Controls* b) {
        // Busy alone is not enough, because a set can still be outstanding after Busy clears, as
        // the last test shows.
        return WaitUntil([b] { return !b->Busy && b->Request.Outstanding == 0; });
    }
    // Empty lines are dropped, so the size is the number of status lines.
    QStringList memoLines() const { return memo->toPlainText().split('\n', Qt::SkipEmptyParts); }

    // AgentValue reads the agent with net-snmp's snmpget, and tests that use it skip when snmpget
    // is not on PATH.
    static bool ToolsAvailable() { return !QStandardPaths::findExecutable("snmpget").isEmpty(); }

    std::unique_ptr<QWidget> form;
    QVBoxLayout* layout = nullptr;
    QPlainTextEdit* memo = nullptr;
    std::vector<std::unique_ptr<NxSNMPRequest2Controls>> bindings;
};

// A successful get's status line ends with the time of the reply as hh:mm:ss.
const QRegularExpression kGetOk("^Get: Ok! Receive at \\d\\d:\\d\\d:\\d\\d\\.$");
const QRegularExpression kSetOk("^Set: Ok! Receive at \\d\\d:\\d\\d:\\d\\d\\.$");

TEST_F(Request2EditsSimTest, ScalarGroupShownChangedAndOnlyTheChosenColumnsWritten) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    // No key columns and asynchronous mode, so Refresh returns at once and each step waits with
    // WaitIdle.
    auto* b = bind(kScalars, SVT_SV, 0, 1);
    auto* integer = make<QLineEdit>();
    auto* string = make<QLineEdit>();
    const QList<QLineEdit*> address = edits(4);
    const QList<QCheckBox*> bits = boxes(32);
    auto* colour = make<QComboBox>();
    auto* object = make<QLineEdit>();
    auto* counter = make<QLabel>();
    const QList<QLineEdit*> ticks = edits(5);
    auto* gauge = make<QLineEdit>();
    b->BindFormatted(0, "%i{n-100x1000}", integer);
    b->BindFormatted(1, "%s{l32}", string);
    // Four parts over four edits, one per octet of the address.
    b->BindFormatted(2, "%i{n0x255l3}%i{n0x255l3}%i{n0x255l3}%i{n0x255l3}", address);
    // Position k is bit k of the octet string, counted from the high bit of the first octet.
    // Setting box 0 later turns a first octet of 00 into 80.
    b->BindBitCheckBoxes(3, PortPositions(), bits);
    b->BindControl(4, colour);
    b->BindFormatted(5, "%s", object);
    b->BindStaticText(6, counter);
    // Five parts over five edits. 123456 hundredths of a second is 0 days, 0 hours, 20 minutes, 34
    // seconds and 56 hundredths, read from edits 2 to 4.
    b->BindFormatted(7, "%u%u%u%u%u", ticks);
    b->BindFormatted(8, "%u", gauge);
    b->SetStatusTarget(memo);

    ASSERT_TRUE(b->Refresh());
    ASSERT_TRUE(WaitIdle(b));
    EXPECT_EQ(b->RowCount, 1);
    EXPECT_EQ(integer->text(), "42");
    EXPECT_EQ(string->text(), "hello");
    EXPECT_EQ(address[0]->text() + "." + address[3]->text(), "192.10");
    EXPECT_FALSE(bits[0]->isChecked()); // 00 FF ...
    EXPECT_TRUE(bits[8]->isChecked());
    // The agent holds 2, which is shown as its option word.
    EXPECT_EQ(colour->currentText(), "green");
    EXPECT_EQ(object->text(), "1.3.6.1.4.1.32473.999");
    EXPECT_EQ(counter->text(), "4294967295");
    EXPECT_EQ(ticks[2]->text() + ":" + ticks[3]->text() + "." + ticks[4]->text(), "20:34.56"); // 123456
    EXPECT_EQ(gauge->text(), "3000000000");
    ASSERT_EQ(memoLines().size(), 1);
    EXPECT_TRUE(kGetOk.match(memoLines()[0]).hasMatch()) << memoLines()[0].toStdString();

    integer->setText("7");
    string->setText("world");
    bits[0]->setChecked(true);
    // Index 2 of the combo box is "blue", which is written as its option value 3.
    colour->setCurrentIndex(2);
    address[3]->setText("99"); // changed, but its column is not chosen
    gauge->setText("1");       // the same
    // Only items 0, 1, 3 and 4 are written. The address and gauge edits changed but keep their
    // agent values, as the reads below confirm.
    ASSERT_TRUE(b->Apply(false, true, "0,1,3,4"));
    ASSERT_TRUE(WaitIdle(b));
    ASSERT_EQ(memoLines().size(), 2);
    EXPECT_TRUE(kSetOk.match(memoLines()[1]).hasMatch()) << memoLines()[1].toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());

    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.4.1.0"), "7");
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.4.2.0"), "\"world\"");
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.4.4.0"), "\"80 FF 10 A0 \"");
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.4.10.0"), "3");
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.4.3.0"), "192.0.2.10");
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.4.8.0"), "3000000000");
    // The written flags are as they were: a full write now sends the others too.
    ASSERT_TRUE(b->Apply(false, true));
    ASSERT_TRUE(WaitIdle(b));
    // Now the address and gauge edits are written too.
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.4.3.0"), "192.0.2.99");
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.4.8.0"), "1");
}

TEST_F(Request2EditsSimTest, RadioGroupAndCheckBoxWriteTheirOption) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    // Synchronous, so Apply returns after the reply and the agent can be read at once.
    auto* radios = bind(kColour, SVT_SV, 0, 0);
    auto* group = make<QGroupBox>();
    radios->BindControl(0, group);
    radios->SetStatusTarget(memo);
    ASSERT_TRUE(radios->Refresh());
    EXPECT_EQ(RadioGroupText(group), "green");
    EXPECT_FALSE(radios->Modified);
    RadioButtons(group)[0]->click(); // red
    EXPECT_TRUE(radios->Modified);
    ASSERT_TRUE(radios->Apply(false, true));
    // Red is written as its option value 1.
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.4.10.0"), "1");

    // A check box over the same item: option 0 unchecked, option 1 checked.
    auto* check = bind(kColour, SVT_SV, 0, 0);
    auto* box = make<QCheckBox>();
    check->BindControl(0, box);
    ASSERT_TRUE(check->Refresh());
    // The agent now holds 1, the first option, so the box is unchecked.
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_TRUE(check->Modified);
    ASSERT_TRUE(check->Apply(false, true));
    // Checking the box writes the second option, green, whose value is 2.
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.4.10.0"), "2");
}

TEST_F(Request2EditsSimTest, TableWalkedIntoTheListAndARowEditedThroughItsControls) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    // MVT_FMV over one key column in asynchronous mode.
    auto* b = bind(kSynTable, MVT_FMV, 1, 1);
    auto* list = make<NxListView>();
    auto* name = make<QLineEdit>();
    auto* counter = make<QLabel>();
    const QList<QLineEdit*> mac = edits(6);
    b->AttachListView(list, true);
    b->BindFormatted(1, "%s{l32}", name);
    b->BindStaticText(2, counter);
    b->BindFormatted(3, "%h{l2}%h{l2}%h{l2}%h{l2}%h{l2}%h{l2}", mac);
    b->SetStatusTarget(memo);
    int done = 0;
    // Called once per finished walk with the error it ended with, which has code 0 here.
    b->OnGetDone = [&done](NxSNMPRequest2Controls*, const NxSNMPError& e) {
        EXPECT_EQ(e.code, 0);
        ++done;
    };
    form->show();

    ASSERT_TRUE(b->Refresh());
    ASSERT_TRUE(WaitIdle(b));
    EXPECT_EQ(b->RowCount, 100);
    EXPECT_EQ(list->RowCount(), 100);
    EXPECT_EQ(list->Model()->rowCount(), 100);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(memoLines().size(), 1);
    EXPECT_TRUE(kGetOk.match(memoLines()[0]).hasMatch()) << memoLines()[0].toStdString();
    // Row 100 shows its index, its name, the counter 100*1000, and a MAC whose last two octets 00
    // 64 are 100 in hex.
    EXPECT_EQ(list->RowTexts(99), QStringList({"100", "row-100", "100000", "020000000064"}));
    // "MVT_FMV": nothing to edit until a row is chosen.
    EXPECT_FALSE(name->isEnabled());
    EXPECT_FALSE(mac[5]->isEnabled());

    // Row position 4 is the fifth row, index 5, so its name is "row-5" and its counter 5000.
    list->Select(4);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(name->text(), "row-5");
    EXPECT_EQ(counter->text(), "5000");
    // The MAC's first and last octets, 02 and 05.
    EXPECT_EQ(mac[0]->text() + mac[5]->text(), "0205");

    name->setText("renamed");
    // Writes only item 1 of the selected row. With true as the first argument, a new walk follows
    // the set.
    ASSERT_TRUE(b->Apply(true, true, "1"));
    // The set, then the walk it starts.
    ASSERT_TRUE(WaitUntil([&] { return !b->Busy && done == 2; }));
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.1.1.2.5"), "\"renamed\"");
    // Row 6 is untouched, so the set went only to instance 5.
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.999.1.1.2.6"), "\"row-6\"");
    EXPECT_EQ(list->Text(4, 1), "renamed");
    EXPECT_EQ(b->RowCount, 100);
    const QStringList lines = memoLines();
    // One get line, then the set line, then the line of the walk that followed.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(kSetOk.match(lines[1]).hasMatch()) << lines[1].toStdString();
    EXPECT_TRUE(kGetOk.match(lines[2]).hasMatch()) << lines[2].toStdString();
    EXPECT_FALSE(name->isEnabled()); // the new walk disabled them again
}

TEST_F(Request2EditsSimTest, WalkWithoutStatusTargetShowsRowsButNoLineAndNoDoneCall) {
    // MVT_UMV in asynchronous mode, with no status target set yet.
    auto* b = bind(kSynTable, MVT_UMV, 1, 1);
    auto* list = make<NxListView>();
    b->AttachListView(list, true);
    int done = 0;
    b->OnGetDone = [&done](NxSNMPRequest2Controls*, const NxSNMPError&) { ++done; };
    ASSERT_TRUE(b->Refresh());
    ASSERT_TRUE(WaitIdle(b));
    EXPECT_EQ(list->RowCount(), 100);
    // Without a status target the walk makes no OnGetDone call.
    EXPECT_EQ(done, 0);
    // Nor does it show a box.
    EXPECT_TRUE(Dialogs::History().isEmpty());

    // The synchronous walk shows the same rows.
    b->Mode = 0;
    b->SetStatusTarget(memo);
    // In mode 0, Refresh has walked all 100 rows by the time it returns.
    ASSERT_TRUE(b->Refresh());
    EXPECT_EQ(b->RowCount, 100);
    EXPECT_EQ(list->Model()->rowCount(), 100);
    EXPECT_EQ(list->Text(0, 1), "row-1");
    ASSERT_EQ(memoLines().size(), 1);
    EXPECT_TRUE(kGetOk.match(memoLines()[0]).hasMatch());
}

TEST_F(Request2EditsSimTest, PortListInAnEditAndInPortCheckBoxes) {
    if (!ToolsAvailable())
        GTEST_SKIP() << "snmpget not installed";
    const QString egress100 = "1.3.6.1.2.1.17.7.1.4.3.1.2.100";
    // One port-list scalar in synchronous mode. The instance suffix makes its OID end in .100.
    auto* b = bind(kEgressPorts, MVT_SV, 0, 0);
    b->Request.VarList.InstanceSuffix = "100";
    auto* edit = make<QLineEdit>();
    b->BindControl(0, edit);
    b->SetStatusTarget(memo);
    const QStringList start{"E8000000"};
    // Writes the given start value for item 0 instead of the edit's text. E8 is 11101000, bit
    // positions 0, 1, 2 and 4, which the edit then shows as ports "1-3,5".
    ASSERT_TRUE(b->Apply(false, false, "0", &start));
    ASSERT_TRUE(b->Refresh());
    EXPECT_EQ(edit->text(), "1-3,5");

    edit->setText("2,4-5");
    ASSERT_TRUE(b->Apply(false, true));
    // Ports 2, 4 and 5 are positions 1, 3 and 4, which make the octet 01011000, that is 58.
    EXPECT_EQ(AgentValue(egress100), "\"58 00 00 00 \"");

    auto* c = bind(kEgressPorts, MVT_SV, 0, 0);
    c->Request.VarList.InstanceSuffix = "100";
    const QList<QCheckBox*> ports = boxes(32);
    c->BindBitCheckBoxes(0, PortPositions(), ports);
    ASSERT_TRUE(c->Refresh());
    QString shown;
    for (QCheckBox* p : ports)
        shown += p->isChecked() ? '1' : '0';
    // The same value, shown as one box per position.
    EXPECT_EQ(shown, "01011000000000000000000000000000");
    // Box 11 is the fourth bit of the second octet, which turns 00 into 10.
    ports[11]->click();
    EXPECT_TRUE(c->Modified);
    ASSERT_TRUE(c->Apply(false, true));
    EXPECT_EQ(AgentValue(egress100), "\"58 10 00 00 \"");
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(Request2EditsSimTest, StatusLineNamesTheListWhenItHasACaption) {
    auto* b = bind(kColour, SVT_SV, 0, 1);
    auto* panel = make<QLabel>();
    // A caption adds "Request:<caption>." to the status line.
    b->Request.VarList.Caption = "Colour Group";
    b->SetStatusTarget(panel);
    ASSERT_TRUE(b->Refresh());
    ASSERT_TRUE(WaitIdle(b));
    EXPECT_TRUE(QRegularExpression("^Get: Ok! Request:Colour Group\\. Receive at \\d\\d:\\d\\d:\\d\\d\\.$")
                    .match(panel->text())
                    .hasMatch())
        << panel->text().toStdString();
}

TEST_F(Request2EditsSimTest, TimeOutsGoToTheStatusTargetElseToABox) {
    // Nothing listens on this port, so every request sent to it times out.
    const uint16_t deadPort = FreeUdpPort();
    auto* boxed = bind(kColour, SVT_SV, 0, 1);
    boxed->Request.Device.port = deadPort;
    boxed->Request.TimeOut = 10;
    ASSERT_TRUE(boxed->Refresh());
    ASSERT_TRUE(WaitIdle(boxed));
    // With no status target, the time-out goes to a box.
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"(SNMPClass) SNMP request timed out!"});

    const QRegularExpression timedOut("^Get: \\(SNMPClass\\) SNMP request timed out! Receive at ");
    for (int mode : {1, 0}) {
        auto* b = bind(kSynTable, MVT_UMV, 1, mode);
        b->Request.Device.port = deadPort;
        b->Request.TimeOut = 10;
        b->SetStatusTarget(memo);
        // Refresh's result is not checked, since the time-out is reported through the memo in both
        // modes.
        b->Refresh();
        ASSERT_TRUE(WaitIdle(b));
        ASSERT_FALSE(memoLines().isEmpty());
        EXPECT_TRUE(timedOut.match(memoLines().last()).hasMatch())
            << mode << memoLines().last().toStdString();
    }
    // The memo has one line per mode, and the box from the first binding is still the only one.
    EXPECT_EQ(memoLines().size(), 2);
    EXPECT_EQ(Dialogs::History().size(), 1);
}

TEST_F(Request2EditsSimTest, SetResultsInBoxesAndLibraryErrorsThrown) {
    // A refused set: a box, whatever the mode.
    for (int mode : {1, 0}) {
        Dialogs::ClearHistory();
        auto* b = bind(kCounterAsWritable, SVT_SV, 0, mode);
        b->SetStatusTarget(memo);
        b->Request.VarList.Item(0).Value = "5";
        // Apply takes the variable list's own value here, not a control's.
        b->Apply(false, false);
        ASSERT_TRUE(WaitIdle(b));
        // The refusal reaches a box even when a status target is set.
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"(SNMP) Cannot create/set variable, Not Writable!"})
            << mode;
    }
    // A good asynchronous set without a status target: "Ok!" in a box.
    Dialogs::ClearHistory();
    auto* good = bind(kColour, SVT_SV, 0, 1);
    // The option word is put straight into the variable list.
    good->Request.VarList.Item(0).Value = "blue";
    ASSERT_TRUE(good->Apply(false, false));
    ASSERT_TRUE(WaitIdle(good));
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Ok!"});

    // A library failure reaches the caller with Busy cleared.
    auto* bad = bind(kColour, SVT_SV, 0, 1);
    // The library refuses an octet above 255 and throws out of Refresh.
    bad->Request.Device.address = "10.1.1.300";
    try {
        bad->Refresh();
        ADD_FAILURE() << "no exception";
    } catch (const NxException& e) {
        // The library's code and text reach the caller unchanged.
        EXPECT_EQ(e.code(), -509);
        EXPECT_EQ(e.text(), "Invalid IP Address or DNS name!");
    }
    EXPECT_FALSE(bad->Busy);
}

// The operator presses "Stop" after the fifth row.
class StoppedBinding : public NxSNMPRequest2Edits {
public:
    using NxSNMPRequest2Edits::NxSNMPRequest2Edits;
    // Clearing Request.Active after the fifth shown row acts as the operator's Stop, and the walk
    // ends there.
    void ShowRow() override {
        NxSNMPRequest2Edits::ShowRow();
        if (++shown == 5)
            Request.Active = false;
    }
    int shown = 0;
};

TEST_F(Request2EditsSimTest, StoppedWalkSaysSo) {
    auto* b = bind<StoppedBinding>(kSynTable, MVT_UMV, 1, 1);
    auto* list = make<NxListView>();
    b->AttachListView(list, true);
    b->SetStatusTarget(memo);
    NxSNMPError last;
    int done = 0;
    b->OnGetDone = [&](NxSNMPRequest2Controls*, const NxSNMPError& e) {
        last = e;
        ++done;
    };
    ASSERT_TRUE(b->Refresh());
    ASSERT_TRUE(WaitIdle(b));
    QTest::qWait(100); // nothing else may come
    EXPECT_EQ(b->RowCount, 5);
    EXPECT_EQ(list->RowCount(), 5);
    EXPECT_EQ(list->Model()->rowCount(), 5);
    EXPECT_EQ(done, 1);
    // The ending error carries the stop text.
    EXPECT_EQ(last.text, "Stop, SNMP Request is not active.");
    ASSERT_EQ(memoLines().size(), 1);
    EXPECT_TRUE(memoLines()[0].startsWith("Get: Stop, SNMP Request is not active. Receive at "))
        << memoLines()[0].toStdString();

    // The same in a synchronous walk.
    b->Request.Active = true;
    b->shown = 0;
    b->Mode = 0;
    // A stopped synchronous walk makes Refresh return false.
    EXPECT_FALSE(b->Refresh());
    EXPECT_EQ(b->RowCount, 5);
    EXPECT_TRUE(memoLines().last().startsWith("Get: Stop, SNMP Request is not active."));
}

// A binding whose screen reacts to each row it shows.
class HookedBinding : public NxSNMPRequest2Edits {
public:
    using NxSNMPRequest2Edits::NxSNMPRequest2Edits;
    // Calls onRow after each row the base has shown, so a test can act in the middle of a walk.
    void ShowRow() override {
        NxSNMPRequest2Edits::ShowRow();
        ++shown;
        if (onRow)
            onRow();
    }
    std::function<void()> onRow;
    int shown = 0;
};

// Every way a refresh can end, in both modes: exactly one RefreshEnded, with
// the binding no longer busy, and what the engine found before sending shown
// in the status target.
enum class Ending { Complete, NoStatusTarget, Stopped, TimedOut, NotActive, UnknownListKind, RowNotShown, BadAddress };

// One way a refresh can end, and what the test expects of it.
struct EndingCase {
    Ending ending;
    const char* name;
    bool throwsAsync;      // Refresh throws the library's exception on
    bool throwsSync;       // (a synchronous row that cannot be shown, too)
    const char* statusHas; // a status line contains this (nullptr: not checked)
};

const EndingCase kEndings[] = {
    {Ending::Complete, "complete", false, false, "Get: Ok!"},
    {Ending::NoStatusTarget, "no status target", false, false, nullptr},
    {Ending::Stopped, "stopped", false, false, "Stop, SNMP Request is not active."},
    {Ending::TimedOut, "timed out", false, false, "(SNMPClass) SNMP request timed out!"},
    {Ending::NotActive, "not active", false, false, nullptr},
    {Ending::UnknownListKind, "refused before sending", false, false, "Bad item type of SNMP variable list!"},
    {Ending::RowNotShown, "row not shown", false, true, nullptr},
    {Ending::BadAddress, "bad address", true, true, nullptr},
};

TEST_F(Request2EditsSimTest, EveryEndOfARefreshIsSignalledOnce) {
    // One dead port serves the timed-out case in both modes.
    const uint16_t deadPort = FreeUdpPort();
    for (const EndingCase& c : kEndings) {
        for (int mode : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + (mode ? " async" : " sync"));
            // Each run starts with an empty memo and no boxes, so the checks see only this run.
            memo->clear();
            Dialogs::ClearHistory();
            auto* b = bind<HookedBinding>(kSynTable, MVT_UMV, 1, mode);
            b->SetStatusTarget(memo);
            // The row-not-shown case gets no list, so its bit check boxes are what fail the row.
            if (c.ending != Ending::RowNotShown)
                b->AttachListView(make<NxListView>(), true);
            switch (c.ending) {
            case Ending::NoStatusTarget:
                // Removes the memo that was set as status target just above.
                b->ClearStatusTarget();
                break;
            case Ending::Stopped:
                b->onRow = [b] {
                    if (b->shown == 5)
                        b->Request.Active = false;
                };
                break;
            case Ending::TimedOut:
                b->Request.Device.port = deadPort;
                b->Request.TimeOut = 10;
                break;
            case Ending::NotActive:
                b->Request.Active = false;
                break;
            case Ending::UnknownListKind:
                // 9 is not a list kind the engine accepts, so it refuses the list before sending.
                b->Request.VarList.Kind = 9;
                break;
            case Ending::RowNotShown: // a bit beyond the MAC's six octets: -519
                // Position 60 lies past the 48 bits of the MAC's six octets.
                b->BindBitCheckBoxes(3, "0,60", boxes(2));
                break;
            case Ending::BadAddress:
                b->Request.Device.address = "10.1.1.300";
                break;
            case Ending::Complete:
                break;
            }
            int ends = 0;
            bool busyAtEnd = true;
            // Counts every RefreshEnded and records Busy at the moment it is emitted.
            QObject::connect(b, &NxSNMPRequest2Controls::RefreshEnded, b, [&ends, &busyAtEnd, b] {
                ++ends;
                busyAtEnd = b->Busy;
            });
            bool threw = false;
            try {
                // The result is not checked. Only the exception, the signal and the status text
                // matter here.
                b->Refresh();
            } catch (const NxException&) {
                threw = true;
            }
            // The bad address throws in both modes. The row that cannot be shown throws only in
            // synchronous mode.
            EXPECT_EQ(threw, mode ? c.throwsAsync : c.throwsSync);
            ASSERT_TRUE(WaitIdle(b));
            QTest::qWait(30); // nothing more may come
            EXPECT_EQ(ends, 1);
            EXPECT_FALSE(busyAtEnd);
            if (c.statusHas) {
                EXPECT_TRUE(memo->toPlainText().contains(c.statusHas)) << memo->toPlainText().toStdString();
            }
        }
    }
}

// While a synchronous walk shows its rows, nothing starts over on its list:
// a second Refresh and an Apply are refused, and the walk ends whole.
TEST_F(Request2EditsSimTest, SynchronousWalkRefusesASecondRefreshAndWrites) {
    // A synchronous walk whose row hook tries to start over at the third row.
    auto* b = bind<HookedBinding>(kSynTable, MVT_UMV, 1, 0);
    auto* list = make<NxListView>();
    b->AttachListView(list, true);
    b->SetStatusTarget(memo);
    int ends = 0;
    QObject::connect(b, &NxSNMPRequest2Controls::RefreshEnded, b, [&ends] { ++ends; });
    bool refreshed = true;
    bool applied = true;
    b->onRow = [&] {
        if (b->shown != 3)
            return;
        // Inside the walk, IsReadingSync holds true.
        EXPECT_TRUE(b->IsReadingSync());
        // Both nested calls return false instead of restarting the walk or writing.
        refreshed = b->Refresh();
        applied = b->Apply(false, false);
    };
    ASSERT_TRUE(b->Refresh());
    EXPECT_FALSE(refreshed);
    EXPECT_FALSE(applied);
    EXPECT_FALSE(b->IsReadingSync());
    EXPECT_EQ(b->RowCount, 100);
    EXPECT_EQ(list->RowCount(), 100);
    EXPECT_EQ(list->Text(99, 1), "row-100");
    // The refused Refresh raised no RefreshEnded of its own.
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(memoLines().size(), 1);
    EXPECT_TRUE(kGetOk.match(memoLines()[0]).hasMatch());
}

// After the first of two asynchronous sets Busy is already false while the
// second is still on its way; IsIdle is what guards a write or a close.
TEST_F(Request2EditsSimTest, IdleOnlyWhenNoSetIsOutstanding) {
    auto* b = bind(kColour, SVT_SV, 0, 1);
    b->SetStatusTarget(memo);
    std::vector<std::pair<bool, bool>> atReplies; // (Busy, IsIdle)
    // Records Busy and IsIdle at the moment each set reply arrives.
    b->OnSetDone = [&atReplies](NxSNMPRequest2Controls* done, const NxSNMPError&) {
        atReplies.emplace_back(done->Busy, done->IsIdle());
    };
    b->Request.VarList.Item(0).Value = "green";
    // Two asynchronous sets are sent back to back, and neither waits for the other's reply.
    ASSERT_TRUE(b->Apply(false, false));
    b->Request.VarList.Item(0).Value = "blue";
    ASSERT_TRUE(b->Apply(false, false));
    EXPECT_FALSE(b->IsIdle());
    ASSERT_TRUE(WaitUntil([&] { return atReplies.size() == 2; }));
    // At the first reply Busy is already false, but the second set is still outstanding, so IsIdle
    // is false.
    EXPECT_EQ(atReplies[0], std::make_pair(false, false));
    EXPECT_EQ(atReplies[1], std::make_pair(false, true));
    EXPECT_TRUE(b->IsIdle());
}

} // namespace
