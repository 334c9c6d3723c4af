// The binding's controls without an agent: values shown in and read from
// every kind of control, slices and bits, change tracking, the list view and
// the status lines. The exchanges with the simulator are in
// Request2EditsSimTest.cpp.
#include "views/Request2Edits.h"
#include "snmp/Messages.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"
#include "views/OptionControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Built once on first call and shared by the Colour and Colour 2 items and by the UInt8 slice.
// Each entry pairs a number with its name, so value 2 shows as green, and the empty entry ends the
// table.
const NxOptionList& Colours() {
    static constexpr OptionEntry kColours[] = {{1, "red"}, {2, "green"}, {3, "blue"}, {}};
    static const NxOptionList list(kColours, OptIntegerValues);
    return list;
}

// Prefix options for object identifiers. A value such as snmpTraps.4 splits into the matching
// prefix name and the rest, as ComboWithEditSplitsAPrefixOption checks.
const NxOptionList& TrapPrefixes() {
    static constexpr OptionEntry kTraps[] = {
        {"1.3.6.1.6.3.1.1.5", "snmpTraps"}, {"1.3.6.1.4.1", "enterprises"}, {}};
    static const NxOptionList list(kTraps, OptTextPrefixes);
    return list;
}

// Positions in kItems, used as item numbers by every test of the fixture, so the order must match
// kItems row for row.
enum Item {
    ItInteger,
    ItText,
    ItAddress,
    ItOctets,
    ItColour,
    ItPorts,
    ItTicks,
    ItMac,
    ItOid,
    ItFlag,
    ItDate,
    ItDayNumber,
    ItCounter,
    ItColour2,
};

// One descriptor per Item, ended by an empty entry. Counter is the only read-only item, which lets
// the tests check that ReadValues skips it. Colour and Colour 2 share one option list, so a combo
// box and a radio group are checked against the same three names.
const VarDescriptor kItems[] = {
    {"1.3.6.1.4.1.32473.999.4.1", "Integer", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.2", "Text", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.3", "Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.4", "Octets", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.10", "Colour", SynInteger, AccReadWrite, &Colours()},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.6", "Ticks", SynTimeTicks, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.11", "Mac", SynMacAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.7", "Trap", SynObjectId, AccReadWrite, &TrapPrefixes()},
    {"1.3.6.1.4.1.32473.999.4.12", "Flag", SynBoolean, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.13", "Date", SynDateTime, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.14", "Day", SynBcDateTime, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.9", "Counter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.999.4.15", "Colour 2", SynInteger, AccReadWrite, &Colours()},
    {},
};

// Runs f and returns the code of the NxException it throws, or 0 when it returns normally. Any
// other exception passes through and fails the test.
int CodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const NxException& e) {
        return e.code();
    }
    return 0;
}

class Request2EditsTest : public ::testing::Test {
protected:
    // Message tables and the dialog history are reset for each test, so codes and recorded boxes
    // from an earlier test cannot leak in. Dialogs run scripted, and the tests read what would
    // have been shown from Dialogs::History.
    void SetUp() override {
        ResetMessageTables();
        Dialogs::SetScripted(true);
        Dialogs::ClearHistory();
        form = std::make_unique<QWidget>();
        layout = new QVBoxLayout(form.get());
        // The binding is created over the form and given the kItems list before any control is
        // bound.
        binding = std::make_unique<NxSNMPRequest2Edits>(form.get());
        binding->Request.VarList.Assign(NxSNMPVarList(kItems, SVT_SV, 0));
    }
    void TearDown() override {
        // The binding is destroyed first, while the form and the controls bound to it still exist.
        binding.reset();
        form.reset();
        Dialogs::ClearHistory();
    }

    // Creates a widget parented to the form and placed in its layout, so the form owns and deletes
    // it. Tests keep only the raw pointer.
    template <class W> W* make() {
        auto* w = new W(form.get());
        layout->addWidget(w);
        return w;
    }
    // Returns n fresh line edits in layout order, as BindFormatted and the multi-edit cases
    // expect.
    QList<QLineEdit*> edits(int n) {
        QList<QLineEdit*> list;
        for (int k = 0; k < n; ++k)
            list << make<QLineEdit>();
        return list;
    }
    static QStringList texts(const QList<QLineEdit*>& list) {
        QStringList t;
        for (QLineEdit* e : list)
            t << e->text();
        return t;
    }
    // Returns a reference into the binding's request, so tests set a value before ShowValues and
    // read it after ReadValues without a copy.
    QString& value(int i) { return binding->Request.VarList.Item(i).Value; }

    std::unique_ptr<QWidget> form;
    QVBoxLayout* layout = nullptr;
    std::unique_ptr<NxSNMPRequest2Edits> binding;
};

TEST_F(Request2EditsTest, SingleControlsShowAndReadTheirItems) {
    auto* edit = make<QLineEdit>();
    auto* label = make<QLabel>();
    auto* combo = make<QComboBox>();
    auto* group = make<QGroupBox>();
    auto* flag = make<QCheckBox>();
    binding->BindControl(ItInteger, edit);
    binding->BindStaticText(ItText, label);
    binding->BindControl(ItColour, combo);
    binding->BindControl(ItColour2, group);
    binding->BindControl(ItFlag, flag);
    // Combo boxes and radio groups without entries offer the item's options.
    ASSERT_EQ(combo->count(), 3);
    ASSERT_EQ(RadioButtons(group).size(), 3);

    value(ItInteger) = "42";
    value(ItText) = "hello";
    value(ItColour) = "green";
    value(ItColour2) = "3"; // a value the options know is selected by value
    value(ItFlag) = "true";
    // An index of -1 shows every bound item.
    binding->ShowValues(-1);
    EXPECT_EQ(edit->text(), "42");
    EXPECT_EQ(label->text(), "hello");
    EXPECT_EQ(combo->currentText(), "green");
    // Colour2 holds the number 3, which the group shows as the third option, blue.
    EXPECT_EQ(RadioGroupText(group), "blue");
    EXPECT_TRUE(flag->isChecked());

    edit->setText("-7");
    label->setText("bye");
    combo->setCurrentIndex(2);
    SetRadioGroupIndex(group, 0);
    flag->setChecked(false);
    // Combo index 2 is blue. Values are read back as option names, so the group at index 0 gives
    // red rather than 1.
    binding->ReadValues(-1);
    EXPECT_EQ(value(ItInteger), "-7");
    EXPECT_EQ(value(ItText), "bye");
    EXPECT_EQ(value(ItColour), "blue");
    EXPECT_EQ(value(ItColour2), "red");
    EXPECT_EQ(value(ItFlag), "false");

    // ShowValues(i) touches item i only; ReadValues leaves items that are
    // not written alone.
    auto* counter = make<QLineEdit>();
    binding->BindControl(ItCounter, counter);
    value(ItCounter) = "5";
    value(ItInteger) = "1";
    binding->ShowValues(ItCounter);
    EXPECT_EQ(counter->text(), "5");
    // ShowValues(ItCounter) left the Integer edit alone even though Integer's value is now 1.
    EXPECT_EQ(edit->text(), "-7");
    counter->setText("6");
    binding->ReadValues(-1);
    // Counter is read-only, so the 6 typed into its edit is never read and the value stays 5.
    EXPECT_EQ(value(ItCounter), "5");
}

TEST_F(Request2EditsTest, CheckBoxFollowsOptionPositionOrBooleanText) {
    auto* box = make<QCheckBox>();
    binding->BindControl(ItColour, box);
    value(ItColour) = "green";
    binding->ShowValues(ItColour);
    // green is the option at position 1, so the box is checked; red at position 0 unchecks it.
    EXPECT_TRUE(box->isChecked());
    value(ItColour) = "red";
    binding->ShowValues(ItColour);
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
    binding->ReadValues(ItColour);
    EXPECT_EQ(value(ItColour), "green"); // option 1 when checked, option 0 when not

    // A check box over a number without options has no meaning.
    auto* wrong = make<QCheckBox>();
    binding->BindControl(ItInteger, wrong);
    value(ItInteger) = "1";
    // With no option list the same binding throws -517, both when showing and when reading.
    EXPECT_EQ(CodeOf([&] { binding->ShowValues(ItInteger); }), -517);
    EXPECT_EQ(CodeOf([&] { binding->ReadValues(ItInteger); }), -517);
}

TEST_F(Request2EditsTest, PortListInOneEditShowsRangesAndReadsThemBack) {
    auto* edit = make<QLineEdit>();
    binding->BindControl(ItPorts, edit);
    value(ItPorts) = "E8000000";
    binding->ShowValues(-1);
    // E8 is 11101000 with the most significant bit first, so ports 1, 2, 3 and 5 are set, and
    // consecutive ports collapse into a range.
    EXPECT_EQ(edit->text(), "1-3,5");

    // CollectValues empties the values first: the list shown sizes what is typed.
    edit->setText("2,4-5");
    binding->CollectValues();
    // 2,4-5 sets the second, fourth and fifth bits of the first octet, 01011000 or 58, padded to
    // the four octets the shown list had.
    EXPECT_EQ(value(ItPorts).toUpper(), "58000000");

    // A port beyond the list's size is refused rather than sending the old value.
    edit->setText("2,33");
    // Four octets hold ports 1 to 32, so port 33 throws -518 and the earlier value stays.
    EXPECT_EQ(CodeOf([&] { binding->ReadValues(-1); }), -518);
    EXPECT_EQ(value(ItPorts).toUpper(), "58000000");
}

// A column that ended early or a NULL value names no ports: the edit shows it
// as the list's cell does, and reads it back unchanged, never as a list.
TEST_F(Request2EditsTest, PortListEditShowsPlaceholdersAsTheyAre) {
    auto* edit = make<QLineEdit>();
    binding->BindControl(ItPorts, edit);
    // Each placeholder must show and read back as text, not be parsed as hex.
    for (const QString& placeholder : {QString("(NOTDONE)"), QString("(NULL)")}) {
        SCOPED_TRACE(placeholder.toStdString());
        value(ItPorts) = placeholder;
        binding->ShowValues(-1);
        EXPECT_EQ(edit->text(), placeholder);
        binding->ReadValues(ItPorts);
        EXPECT_EQ(value(ItPorts), placeholder);
    }
    // A real list afterwards is sized by itself, not by the placeholder.
    value(ItPorts) = "E8000000";
    binding->ShowValues(-1);
    EXPECT_EQ(edit->text(), "1-3,5");
}

TEST_F(Request2EditsTest, BitCheckBoxesShowAndSetSingleBits) {
    QList<QCheckBox*> boxes{make<QCheckBox>(), make<QCheckBox>()};
    binding->BindBitCheckBoxes(ItOctets, "0,9", boxes);
    // In 8040, 80 sets position 0 in the first octet and 40 sets position 9, the second bit of the
    // second octet, so both boxes are checked.
    value(ItOctets) = "8040";
    binding->ShowValues(-1);
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_TRUE(boxes[1]->isChecked());

    // The bound positions make up whole octets (built from nothing); the
    // octets beyond them are kept.
    value(ItOctets) = "FFFF11";
    boxes[0]->setChecked(false);
    binding->ReadValues(-1);
    // Positions 0 and 9 span the first two octets, which are rebuilt from zero with only position
    // 9 set, giving 0040. The third octet, 11, is kept.
    EXPECT_EQ(value(ItOctets), "004011");
    boxes[1]->setChecked(false);
    binding->ReadValues(-1);
    EXPECT_EQ(value(ItOctets), "000011");

    // A position beyond the value's octets.
    value(ItOctets) = "80";
    // Position 9 needs a second octet that 80 does not have, so ShowValues throws -519.
    EXPECT_EQ(CodeOf([&] { binding->ShowValues(-1); }), -519);

    // Port check boxes over a port list: check box k is port k + 1.
    QList<QCheckBox*> ports;
    for (int k = 0; k < 12; ++k)
        ports << make<QCheckBox>();
    binding->BindBitCheckBoxes(ItPorts, "0,1,2,3,4,5,6,7,8,9,10,11", ports);
    value(ItPorts) = "E8000000";
    binding->ShowValues(ItPorts);
    QString shown;
    for (QCheckBox* b : ports)
        shown += b->isChecked() ? '1' : '0';
    // The first twelve bits of E8000000 are 1110 1000 0000: ports 1, 2, 3 and 5.
    EXPECT_EQ(shown, "111010000000");
    ports[11]->setChecked(true);
    ports[0]->setChecked(false);
    binding->ReadValues(ItPorts);
    // Clearing port 1 and setting port 12 gives 0110 1000 0001 0000, which is 6810, followed by
    // the two kept octets 0000.
    EXPECT_EQ(value(ItPorts), "68100000");
}

// One row of ValueOverSeveralEditsBySyntax: the item, how many edits, the stored value, what each
// edit shows, what is typed, and what is read back.
struct MultiEditCase {
    Item item;
    int edits;
    const char* value;
    QStringList shown;
    QStringList typed; // what the operator leaves in the edits
    const char* read;  // the value read back
};

TEST_F(Request2EditsTest, ValueOverSeveralEditsBySyntax) {
    // Ticks split into days, hours, minutes, seconds and hundredths; an empty hundredths edit
    // reads as 00. A date uses ten edits with the offset's sign in its own edit. The day-number
    // form reads back zero padded. Any other syntax uses only the first edit.
    const MultiEditCase cases[] = {
        {ItTicks,
         5,
         "1 day 2:03:04.05",
         {"1", "2", "3", "4", "5"},
         {"2", "0", "0", "1", ""},
         "2 days, 0:00:01.00"},
        {ItAddress, 4, "10.90.90.90", {"10", "90", "90", "90"}, {"192", "0", "2", "1"}, "192.0.2.1"},
        {ItMac,
         6,
         "0001020A0B0C",
         {"00", "01", "02", "0A", "0B", "0C"},
         {"a", "", "2", "0a", "FF", "c"}, // one digit gets a leading 0, empty is 00
         "0A00020AFF0C"},
        {ItOctets, 4, "AABB", {"AA", "BB", "", ""}, {"AA", "BB", "CC", "DD"}, "AABBCCDD"},
        {ItDate,
         10,
         "2009-3-5,13:30:15.0,-5:30",
         {"2009", "3", "5", "13", "30", "15", "0", "-", "5", "30"},
         {"2010", "12", "31", "23", "59", "58", "9", "+", "8", "0"},
         "2010-12-31,23:59:58.9,+8:0"},
        {ItDayNumber,
         7,
         "2009/03/05 13:30:15",
         {"2009", "3", "5", "13", "30", "15", "0"},
         {"2010", "1", "2", "3", "4", "5", "0"},
         "2010/01/02 03:04:05"},
        {ItInteger, 2, "42", {"42", ""}, {"43", "x"}, "43"}, // other syntaxes use the first edit
    };
    // Each case takes fresh edits. Unbind drops any earlier binding of the item before a format
    // with one %s per edit is bound.
    for (const MultiEditCase& c : cases) {
        SCOPED_TRACE(c.value);
        const QList<QLineEdit*> list = edits(c.edits);
        binding->Unbind(c.item);
        binding->BindFormatted(c.item, QString("%s").repeated(c.edits), list);
        value(c.item) = c.value;
        binding->ShowValues(c.item);
        EXPECT_EQ(texts(list), c.shown);
        for (int k = 0; k < c.edits; ++k)
            list[k]->setText(c.typed[k]);
        binding->ReadValues(c.item);
        EXPECT_EQ(value(c.item), c.read);
    }
}

TEST_F(Request2EditsTest, SeveralEditsRefuseTooFewAndKeepThemOnNull) {
    const QList<QLineEdit*> four = edits(4);
    binding->BindFormatted(ItTicks, "%s%s%s%s", four);
    value(ItTicks) = "1:00:00.00";
    // Ticks need five edits, so four fail with -522 both when showing and when reading.
    EXPECT_EQ(CodeOf([&] { binding->ShowValues(ItTicks); }), -522);
    EXPECT_EQ(CodeOf([&] { binding->ReadValues(ItTicks); }), -522);

    const QList<QLineEdit*> two = edits(2);
    binding->BindFormatted(ItOctets, "%s%s", two);
    value(ItOctets) = "010203";
    // Three octets do not fit into two edits, which also gives -522.
    EXPECT_EQ(CodeOf([&] { binding->ShowValues(ItOctets); }), -522);

    const QList<QLineEdit*> address = edits(4);
    binding->BindFormatted(ItAddress, "%s%s%s%s", address);
    value(ItAddress) = "10.0.0.1";
    binding->ShowValues(ItAddress);
    value(ItAddress) = "(NULL)";
    binding->ShowValues(ItAddress);
    // A (NULL) value leaves the edits with what they last showed.
    EXPECT_EQ(texts(address), QStringList({"10", "0", "0", "1"}));
}

TEST_F(Request2EditsTest, SlicesOfOctetsInTheirOwnSyntax) {
    auto* flag = make<QCheckBox>();
    auto* colour = make<QComboBox>();
    auto* signedByte = make<QLineEdit>();
    auto* word = make<QLineEdit>();
    auto* number = make<QLineEdit>();
    // Slices are chosen by octet offset: 0 as a boolean, 1 as an unsigned byte named by colour, 3
    // as a signed byte, 2 to 3 as a 16-bit word, and 4 onward as an integer.
    binding->BindPart(ItOctets, 0, SynBool8, nullptr, {}, {flag});
    binding->BindWithOptions(ItOctets, 1, SynUInt8, &Colours(), colour);
    binding->BindPart(ItOctets, 3, SynInt8, nullptr, "%i", {signedByte});
    binding->BindPart(ItOctets, 2, SynUInt16, nullptr, "%u", {word});
    binding->BindPart(ItOctets, 4, SynInteger, nullptr, "%i", {number});
    ASSERT_EQ(colour->count(), 3); // filled from the binding's own options

    value(ItOctets) = "0102FFFE80000005";
    binding->ShowValues(-1);
    EXPECT_TRUE(flag->isChecked());
    EXPECT_EQ(colour->currentText(), "green");
    EXPECT_EQ(signedByte->text(), "-2");
    EXPECT_EQ(word->text(), "65534");
    // Octets 80 00 00 05 are read low octet first, 0x05000080, which is 83886208. FFFE reads as
    // 65534 in either order.
    EXPECT_EQ(number->text(), "83886208");

    // Each slice goes back into its own octets, in binding order.
    flag->setChecked(false);
    colour->setCurrentIndex(2);
    signedByte->setText("-1");
    word->setText("4660"); // 0x1234: its low octet overlaps the signed byte bound before it
    number->setText("1");
    binding->ReadValues(-1);
    // 00 comes from the cleared box, 03 for blue, 12 34 from the word written high octet first
    // over the signed byte's FF, and 01 00 00 00 for 1 written low octet first.
    EXPECT_EQ(value(ItOctets), "0003123401000000");

    // A slice beyond the octets.
    value(ItOctets) = "0102";
    // The integer at offset 4 needs octets that the two-octet value lacks.
    EXPECT_EQ(CodeOf([&] { binding->ShowValues(-1); }), -519);
    // An empty value shows as "(NULL)".
    binding->Unbind(ItOctets);
    binding->BindPart(ItOctets, 4, SynInteger, nullptr, {}, {number});
    value(ItOctets) = "";
    binding->ShowValues(-1);
    EXPECT_EQ(number->text(), "(NULL)");
}

TEST_F(Request2EditsTest, ComboWithEditSplitsAPrefixOption) {
    auto* combo = make<QComboBox>();
    auto* rest = make<QLineEdit>();
    // One part spans two controls: the combo takes the prefix option and the edit takes the rest
    // of the identifier.
    binding->BindPart(ItOid, 0, SynObjectId, nullptr, {}, {combo, rest});
    value(ItOid) = "snmpTraps.4";
    binding->ShowValues(ItOid);
    EXPECT_EQ(combo->currentText(), "snmpTraps");
    EXPECT_EQ(rest->text(), "4");
    combo->setCurrentIndex(1);
    rest->setText("32473.1");
    binding->ReadValues(ItOid);
    // Index 1 is enterprises, and the edit's text follows it after a dot.
    EXPECT_EQ(value(ItOid), "enterprises.32473.1");
}

TEST_F(Request2EditsTest, AWholeValueTypedShorterReplacesTheOldOne) {
    auto* edit = make<QLineEdit>();
    binding->BindControl(ItOctets, edit);
    value(ItOctets) = "AABBCC";
    binding->ShowValues(-1);
    edit->setText("DD");
    binding->ReadValues(-1);
    // Unlike slices and bit boxes, a control bound to the whole value replaces all of it, so
    // nothing of AABBCC survives.
    EXPECT_EQ(value(ItOctets), "DD");
}

TEST_F(Request2EditsTest, BadBindingsFailWithTheirCodes) {
    auto* button = make<QPushButton>();
    binding->BindControl(ItInteger, button);
    value(ItInteger) = "1";
    // A push button cannot show a value, so ShowValues throws -521.
    EXPECT_EQ(CodeOf([&] { binding->ShowValues(-1); }), -521);
    // Unbinding here means the later ShowValues(-1) call reaches only the empty combo box.
    binding->Unbind(ItInteger);

    // Item 99 is past the last item, so binding fails at once with -516.
    EXPECT_EQ(CodeOf([&] { binding->BindControl(99, make<QLineEdit>()); }), -516);

    // A combo box with neither options nor entries cannot show a value.
    auto* empty = make<QComboBox>();
    binding->BindControl(ItInteger, empty);
    EXPECT_EQ(CodeOf([&] { binding->ShowValues(-1); }), -520);

    // A bad constraint format is refused when binding.
    EXPECT_EQ(CodeOf([&] { binding->BindFormatted(ItText, "%q", make<QLineEdit>()); }), -2);
}

TEST_F(Request2EditsTest, OperatorChangesSetModifiedUntilUnbind) {
    auto* box = make<QCheckBox>();
    auto* combo = make<QComboBox>();
    auto* group = make<QGroupBox>();
    auto* edit = make<QLineEdit>();
    binding->BindControl(ItFlag, box);
    binding->BindControl(ItColour, combo);
    binding->BindControl(ItColour2, group);
    binding->BindFormatted(ItInteger, "%i", edit);

    // Values the binding shows do not count as changes, nor does typing.
    value(ItFlag) = "true";
    value(ItColour) = "blue";
    binding->ShowValues(-1);
    // keyClicks types into the edit, and the check below shows that typing alone leaves Modified
    // false.
    QTest::keyClicks(edit, "12");
    EXPECT_FALSE(binding->Modified);

    box->click();
    EXPECT_TRUE(binding->Modified);
    binding->Modified = false;
    // The activated signal is emitted by hand; the binding counts it as an operator change.
    emit combo->activated(0);
    EXPECT_TRUE(binding->Modified);
    binding->Modified = false;
    RadioButtons(group)[1]->click();
    EXPECT_TRUE(binding->Modified);

    // Unbinding gives the controls back: no tracking, no constraint, no values.
    binding->Modified = false;
    binding->Unbind(ItFlag);
    binding->Unbind(ItInteger);
    box->click();
    EXPECT_FALSE(binding->Modified);
    // Unbinding also detaches the constraint from the edit.
    EXPECT_FALSE(binding->Constraint.IsAttached(edit));
    value(ItInteger) = "77";
    binding->ShowValues(-1);
    // The edit keeps the 12 typed earlier, since Integer is no longer bound.
    EXPECT_EQ(edit->text(), "12");
}

TEST_F(Request2EditsTest, EnableControlsReachesEveryBoundControl) {
    auto* edit = make<QLineEdit>();
    QList<QLineEdit*> parts = edits(4);
    QList<QCheckBox*> boxes{make<QCheckBox>()};
    binding->BindControl(ItInteger, edit);
    binding->BindFormatted(ItAddress, "%s%s%s%s", parts);
    binding->BindBitCheckBoxes(ItPorts, "0", boxes);
    // Disabling reaches a single control, each edit of a multi-edit binding, and each bit box.
    binding->EnableControls(false);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(parts[3]->isEnabled());
    EXPECT_FALSE(boxes[0]->isEnabled());
    binding->EnableControls(true);
    EXPECT_TRUE(parts[3]->isEnabled());
}

TEST_F(Request2EditsTest, ConstraintRefusalsGoThroughTheDialogSeam) {
    auto* edit = make<QLineEdit>();
    auto* other = make<QLineEdit>();
    // The format's constraint refuses 0, with the range given in the message checked below.
    binding->BindFormatted(ItInteger, "%i{n1x4094l4}", edit);
    value(ItInteger) = "10";
    binding->ShowValues(-1);
    // Focus changes reach only the widgets of an active window, and the refusal is checked after
    // focus moves from the edit to the other one.
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    edit->setFocus();
    edit->setText("0");
    other->setFocus();
    // Lets the queued focus events run before the history is read.
    QCoreApplication::processEvents();
    ASSERT_FALSE(Dialogs::History().isEmpty());
    EXPECT_EQ(Dialogs::History().last().text, " Please enter a number between 1 and 4094!");
    EXPECT_EQ(Dialogs::History().last().caption, QApplication::applicationName());
    // The value the binding showed is the one put back.
    EXPECT_EQ(edit->text(), "10");
}

// ---- list view ----

const VarDescriptor kTable[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.9.1.2", "Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.9.1.3", "Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.9.1.4", "Secret", SynOctetString, AccWriteOnly},
    {},
};

class Request2EditsListTest : public Request2EditsTest {
protected:
    void SetUp() override {
        Request2EditsTest::SetUp();
        // The table's descriptors replace kItems, so items 0 to 3 are Index, Name, Ports and
        // Secret.
        binding->Request.VarList.Assign(NxSNMPVarList(kTable, MVT_FMV, 1));
        list = make<NxListView>();
        binding->AttachListView(list, true);
    }
    // Sets the four values of one row and adds the row to the list through the binding.
    void addRow(const QString& index, const QString& name, const QString& ports, const QString& secret) {
        value(0) = index;
        value(1) = name;
        value(2) = ports;
        value(3) = secret;
        binding->FillListRow();
    }
    NxListView* list = nullptr;
};

TEST_F(Request2EditsListTest, ColumnsHiddenFirstThenShownWithPortRanges) {
    ASSERT_EQ(list->ColumnCount(), 4);
    // The write-only Secret column comes first, with width 0, ahead of Index; Ports at column 3 is
    // visible.
    EXPECT_EQ(list->ColumnCaption(0), "Secret");
    EXPECT_EQ(list->ColumnWidth(0), 0);
    EXPECT_EQ(list->ColumnCaption(1), "Index");
    EXPECT_EQ(list->ColumnCaption(3), "Ports");
    EXPECT_GT(list->ColumnWidth(3), 0);

    addRow("7", "seven", "E8000000", "AB");
    EXPECT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->Model()->rowCount(), 0); // pending until the batch is shown
    list->Flush();
    EXPECT_EQ(list->Model()->rowCount(), 1);
    // The Ports cell shows the ranges followed by the hex in brackets. The Secret cell holds AB
    // even though its column has no width.
    EXPECT_EQ(list->RowTexts(0), QStringList({"AB", "7", "seven", "1-3,5[E8000000]"}));

    // Reading the selected row back gives the port list as hex again.
    for (int i = 0; i < 4; ++i)
        value(i).clear();
    binding->ReadListRow(); // nothing selected: nothing read
    EXPECT_EQ(value(1), "");
    list->Select(0);
    binding->ReadListRow();
    EXPECT_EQ(value(0), "7");
    // The bracketed hex comes back, not the ranges.
    EXPECT_EQ(value(2), "E8000000");
    EXPECT_EQ(value(3), "AB");

    // A list view with enough columns of its own keeps them.
    binding->BuildColumns();
    // The columns already present stay, so Secret is still first.
    EXPECT_EQ(list->ColumnCaption(0), "Secret");
}

TEST_F(Request2EditsListTest, SelectingARowEnablesAndFillsTheControlsOfAnFmvTable) {
    auto* name = make<QLineEdit>();
    QList<QCheckBox*> ports{make<QCheckBox>(), make<QCheckBox>(), make<QCheckBox>()};
    binding->BindFormatted(1, "%s{l32}", name);
    binding->BindBitCheckBoxes(2, "0,1,2", ports);
    int screenSaw = -1;
    // Called with the row and whether it became selected; this handler records the last selected
    // row.
    binding->SavedSelectHandler = [&](int row, bool selected) {
        if (selected)
            screenSaw = row;
    };

    binding->BeforeRefresh();
    addRow("1", "one", "80000000", "");
    addRow("2", "two", "60000000", "");
    binding->Modified = true;
    // AfterRefresh disables the bound controls, clears Modified and shows the rows still pending.
    binding->AfterRefresh();
    EXPECT_FALSE(name->isEnabled());
    EXPECT_FALSE(ports[0]->isEnabled());
    EXPECT_FALSE(binding->Modified);
    EXPECT_EQ(list->Model()->rowCount(), 2); // the end of the walk shows the last batch

    binding->Modified = true;
    // Selecting row 1 calls the saved handler, enables the controls, fills them from the row and
    // clears Modified.
    list->Select(1);
    EXPECT_EQ(screenSaw, 1);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_TRUE(ports[2]->isEnabled());
    EXPECT_EQ(name->text(), "two");
    EXPECT_FALSE(ports[0]->isChecked());
    // 60 is 01100000, so only ports 2 and 3 are set.
    EXPECT_TRUE(ports[1]->isChecked());
    EXPECT_TRUE(ports[2]->isChecked());
    EXPECT_FALSE(binding->Modified);

    // CollectValues: the selected row, then what the controls say.
    name->setText("TWO");
    ports[0]->setChecked(true);
    binding->CollectValues();
    EXPECT_EQ(value(0), "2");
    EXPECT_EQ(value(1), "TWO");
    // Checking port 1 again adds the top bit to 01100000, giving E0.
    EXPECT_EQ(value(2), "E0000000");

    // A new refresh disables them again and empties the list.
    binding->BeforeRefresh();
    binding->AfterRefresh();
    // No rows were added between the two calls, so the list ends empty.
    EXPECT_EQ(list->RowCount(), 0);
    EXPECT_FALSE(name->isEnabled());
}

TEST_F(Request2EditsListTest, ARowThatCannotBeShownIsReportedNotThrown) {
    QList<QCheckBox*> ports{make<QCheckBox>(), make<QCheckBox>()};
    // Position 9 needs a second octet, and (NOTDONE) cannot be shown as bits at all.
    binding->BindBitCheckBoxes(2, "0,9", ports);
    addRow("1", "one", "(NOTDONE)", "");
    list->Flush();
    list->Select(0); // the selection handler runs inside a signal
    // The failure appears as one dialog with the partial index range message, instead of an
    // exception leaving the handler.
    ASSERT_EQ(Dialogs::ShownTexts().size(), 1);
    EXPECT_EQ(Dialogs::ShownTexts()[0], LibraryMessage(LibPartialIndexRange));
}

// ---- status lines and boxes ----

TEST_F(Request2EditsTest, StatusLinesGoToMemoStatusBarOrPanel) {
    auto* memo = make<QPlainTextEdit>();
    binding->SetStatusTarget(memo);
    // Kind 0 starts the line with Get: and kind 1 with Set:.
    binding->StatusKind = 0;
    binding->ShowStatus("Ok!");
    // The caption's leading space becomes the space after Request: in the Set line.
    binding->Request.VarList.Caption = " Led Status";
    binding->StatusKind = 1;
    binding->ShowStatus("Ok!");
    const QStringList lines = memo->toPlainText().split('\n');
    // Each call appends one line to the memo.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Get: Ok! Receive at ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Set: Ok! Request: Led Status. Receive at ")) << lines[1].toStdString();

    QStatusBar bar;
    binding->SetStatusTarget(&bar);
    binding->ShowStatus("x");
    EXPECT_TRUE(bar.currentMessage().startsWith("Set: x Request: Led Status."));

    QLabel panel;
    binding->SetStatusTarget(&panel);
    binding->ShowStatus("y");
    EXPECT_TRUE(panel.text().startsWith("Set: y Request: Led Status."));
    // The status bar and the label take the line in place, and no dialog is recorded.
    EXPECT_TRUE(Dialogs::History().isEmpty());

    binding->ClearStatusTarget();
    binding->ShowStatus("z");
    // After ClearStatusTarget, the panel still shows the y line.
    EXPECT_TRUE(panel.text().startsWith("Set: y"));
}

TEST_F(Request2EditsTest, ResultsWithoutAStatusTargetGoToMessageBoxes) {
    NxSNMPError timeout;
    timeout.code = -405;
    timeout.text = "(SNMPClass) SNMP request timed out!";
    // Without a status target, a get error becomes an Error box, an Ok set an Information box, and
    // a failed set a box too.
    binding->OnGetError(timeout);
    NxSNMPError ok;
    ok.text = "Ok!";
    binding->OnSetResult(ok);
    NxSNMPError notWritable;
    notWritable.code = -117;
    notWritable.text = "(SNMP) Cannot create/set variable, Not Writable!";
    binding->OnSetResult(notWritable);
    ASSERT_EQ(Dialogs::History().size(), 3);
    EXPECT_EQ(Dialogs::History()[0].text, timeout.text);
    EXPECT_EQ(Dialogs::History()[0].kind, Dialogs::Kind::Error);
    EXPECT_EQ(Dialogs::History()[1].text, "Ok!");
    EXPECT_EQ(Dialogs::History()[1].kind, Dialogs::Kind::Information);
    EXPECT_EQ(Dialogs::History()[2].text, notWritable.text);

    // With a status target only a failed set still gets a box.
    auto* memo = make<QPlainTextEdit>();
    binding->SetStatusTarget(memo);
    Dialogs::ClearHistory();
    binding->OnGetError(timeout);
    binding->OnSetResult(ok);
    binding->OnSetResult(notWritable);
    // Only the failed set reaches a dialog. The get error and the Ok set go to the memo, and the
    // failed set adds no line there.
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{notWritable.text});
    const QStringList lines = memo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Get: (SNMPClass) SNMP request timed out! Receive at"));
    // No caption is set in this fixture, so the Set line has no Request: part.
    EXPECT_TRUE(lines[1].startsWith("Set: Ok! Receive at"));
}

} // namespace
