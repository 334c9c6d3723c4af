// The three bindings that show a value differently from its SNMP text,
// against a scripted agent over UDP: image identifiers as unit:image, OAM
// function bits as words, DDM thresholds cut for editing.
#include "app/NewRequest2EditsForDDMThreshold.h"
#include "app/NewRequest2EditsForMultiImage.h"
#include "app/NewRequest2EditsForOAM.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "snmp/Syntax.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/Wait.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

constexpr int kGetNext = 0xA1;
// SNMP's SetRequest PDU tag. A request with this command is recorded and echoed, and every other
// command is answered as a get-next.
constexpr int kSet = 0xA3;

// Parses a dotted literal. The parse result is dereferenced without a check, so only well-formed
// literals belong here.
Oid O(const char* text) {
    return *OidFromText(QString::fromLatin1(text));
}

// True only when `oid` is strictly longer than `base` and starts with it, so a column is not Under
// itself. That is why next() tests equality with the column separately.
bool Under(const Oid& oid, const Oid& base) {
    return oid.size() > base.size() && std::equal(base.begin(), base.end(), oid.begin());
}

// An agent holding one table: column OID -> (row index -> value). get-next
// walks it row by row; sets are recorded and answered as sent.
class TableAgent {
public:
    // Column OID to its rows by row index. A row's full OID is the column OID followed by that one
    // index.
    std::map<Oid, std::map<uint32_t, SnmpValue>> columns;
    // Holds the varbinds of the latest set only. Earlier sets are overwritten, while `sets` counts
    // them all.
    std::vector<VarBind> lastSet;
    int sets = 0;

    FakeScript Script() {
        return [this](const FakeRequest& r) {
            FakeAnswer a;
            if (r.command == kSet) {
                ++sets;
                lastSet = r.varbinds;
                // The reply echoes the request, so the binding sees every value accepted as it was
                // sent.
                a.varbinds = r.varbinds;
                return a;
            }
            for (const VarBind& asked : r.varbinds)
                a.varbinds.push_back(next(asked.oid));
            return a;
        };
    }

private:
    // Finds the first row after `asked` in the column that holds it. Only the one sub-identifier
    // right after the column is read as the row index, and an asked OID equal to the column starts
    // before every row. Example: with rows 3, 257 and 513, asking column.257 gives
    // upper_bound(257), so column.513 and its value.
    VarBind next(const Oid& asked) {
        for (const auto& [column, rows] : columns) {
            if (asked != column && !Under(asked, column))
                continue;
            const uint32_t after = asked == column ? 0 : asked[column.size()];
            const auto row = rows.upper_bound(after);
            // When this column has no later row the loop goes on, but no other column holds
            // `asked`, so the answer falls through to the marker below.
            if (row != rows.end()) {
                Oid oid = column;
                oid.push_back(row->first);
                return {oid, row->second};
            }
        }
        // Past a column's last row, or for an OID under no column, the answer is an OID under none
        // of the columns with integer 0. The tests rely on this to end the walk.
        return {O("1.3.6.1.4.1.32473.99999.1.0"), SnmpValue::MakeInteger(0)};
    }
};

// Each test runs with the fake table as the program's agent and a form that holds the list view
// and the bindings made by bind().
class SpecialisedBindingsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The script captures `table` by pointer, so the columns a test fills after SetUp are what
        // the agent answers.
        ASSERT_TRUE(UseAgent(table.Script()));
        form = std::make_unique<QWidget>();
        list = new NxListView(form.get());
    }
    void TearDown() override {
        // The form, with the list and the bindings built on it, goes before the fixture's own
        // teardown.
        form.reset();
        ProgramFixture::TearDown();
    }

    // Sets up `b` over `rows` as a synchronous table binding.
    template <class B> B* bind(const VarDescriptor* rows, bool withList = true) {
        auto* b = new B(form.get(), form.get());
        // One key column, the index entry of the descriptor, over the MVT_UMV list kind.
        b->Request.VarList.Assign(NxSNMPVarList(rows, MVT_UMV, 1));
        // In mode 0, Refresh and Apply finish before returning, so the asserts read the list and
        // the agent right away without waiting.
        b->Mode = 0;
        // Without a list the index stays a raw number in the variable list, which the third image
        // test checks.
        if (withList)
            b->AttachListView(list, false);
        return b;
    }

    TableAgent table;
    std::unique_ptr<QWidget> form;
    NxListView* list = nullptr;
};

// ---- multiple images ---------------------------------------------------------

constexpr VarDescriptor kImageControl[] = {
    {" ", "Multi Image Control ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.2.13.1.2", "Multi Image Control Action", SynInteger, AccReadWrite},
    {},
};
const Oid kImageAction = O("1.3.6.1.4.1.32473.12.1.2.13.1.2");

TEST_F(SpecialisedBindingsTest, ImageIdentifierShownAsUnitAndImageAndWrittenBackAsOneNumber) {
    // The row indexes 3, 257 and 513 are the image identifiers, and each value is the action.
    table.columns[kImageAction] = {
        {3, SnmpValue::MakeInteger(1)}, {257, SnmpValue::MakeInteger(1)}, {513, SnmpValue::MakeInteger(2)}};
    auto* b = bind<NewRequest2EditsForMultiImage>(kImageControl);
    // Item 0 is the index column, the one shown as unit:image.
    b->ConvertedItem = 0;
    ASSERT_TRUE(b->Refresh());
    ASSERT_EQ(list->RowCount(), 3);
    // Identifier 3 is 0*256+3, so "0:3". 257 is 1*256+1 and 513 is 2*256+1, giving "1:1" and
    // "2:1".
    EXPECT_EQ(list->Text(0, 0), "0:3");
    EXPECT_EQ(list->Text(1, 0), "1:1");
    EXPECT_EQ(list->Text(2, 0), "2:1");

    list->Select(2);
    // The write turns the selected caption "2:1" back into 2*256+1 = 513 and uses it as the
    // instance of the single varbind sent.
    ASSERT_TRUE(b->Apply(false, true));
    ASSERT_EQ(table.sets, 1);
    ASSERT_EQ(table.lastSet.size(), 1u);
    Oid expected = kImageAction;
    expected.push_back(513);
    EXPECT_EQ(table.lastSet[0].oid, expected);
    EXPECT_EQ(table.lastSet[0].value.integer, 2);
}

TEST_F(SpecialisedBindingsTest, ImageCaptionThatIsNotTwoNumbersStopsTheWriteBeforeSending) {
    table.columns[kImageAction] = {{513, SnmpValue::MakeInteger(2)}};
    auto* b = bind<NewRequest2EditsForMultiImage>(kImageControl);
    ASSERT_TRUE(b->Refresh());
    // A dash instead of a colon, a non-number, an empty unit and a caption with no colon each fail
    // the parse.
    for (const char* caption : {"2-1", "2:x", ":1", "21"}) {
        list->SetText(0, 0, caption);
        list->Select(0);
        EXPECT_THROW(b->Apply(false, true), NxException) << caption;
        // The throw leaves the binding not busy, so the next caption can be tried on the same
        // binding.
        EXPECT_FALSE(b->Busy);
    }
    EXPECT_EQ(table.sets, 0);
}

TEST_F(SpecialisedBindingsTest, WithoutAListViewTheImageIdentifierStaysANumber) {
    table.columns[kImageAction] = {{513, SnmpValue::MakeInteger(2)}};
    auto* b = bind<NewRequest2EditsForMultiImage>(kImageControl, false);
    ASSERT_TRUE(b->Refresh());
    // Item 0 is the index, and with no list view nothing converts it.
    EXPECT_EQ(b->Request.VarList.Item(0).Value, "513");
}

// ---- OAM functions -----------------------------------------------------------

constexpr VarDescriptor kOamTable[] = {
    {" ", "IF Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.158.1.1.1.1", "Admin State", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.158.1.1.1.2", "Operational Status", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.158.1.1.1.3", "Mode", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.158.1.1.1.4", "Max PDU Size", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.158.1.1.1.5", "Config Revision", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.158.1.1.1.6", "Functions Supported", SynOctetString, AccReadOnly},
    {},
};

struct OamCase {
    const char* name;
    QByteArray bits;
    const char* shown; // nullptr: the conversion fails and no row is shown
};

class OamFunctionsTest : public SpecialisedBindingsTest, public ::testing::WithParamInterface<OamCase> {};

TEST_P(OamFunctionsTest, FunctionsSupportedAsWords) {
    const OamCase& c = GetParam();
    // Columns 1 to 5 hold their own number in row 1, so only column 6 varies between cases.
    for (uint32_t col = 1; col <= 5; ++col) {
        Oid column = O("1.3.6.1.2.1.158.1.1.1");
        column.push_back(col);
        table.columns[column] = {{1, SnmpValue::MakeInteger(int32_t(col))}};
    }
    table.columns[O("1.3.6.1.2.1.158.1.1.1.6")] = {{1, SnmpValue::MakeOctets(c.bits)}};
    // No parent is given, so the unique_ptr below deletes the binding when the test ends.
    auto* b = static_cast<NewRequest2EditsForOAM*>(NewRequest2EditsForOAM::Create(nullptr));
    std::unique_ptr<NewRequest2EditsForOAM> owned(b);
    b->Request.VarList.Assign(NxSNMPVarList(kOamTable, MVT_FMV, 1));
    b->Mode = 0;
    b->AttachListView(list, true);
    // The octet-string column, index 6, must be the converted one for its bits to show as words.
    ASSERT_EQ(b->ConvertedItem, 6);
    // A failed conversion throws out of Refresh and leaves the list without its row.
    if (!c.shown) {
        EXPECT_THROW(b->Refresh(), NxException);
        EXPECT_EQ(list->RowCount(), 0);
        return;
    }
    ASSERT_TRUE(b->Refresh());
    ASSERT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->Text(0, 6), QString::fromLatin1(c.shown));
}

// Each instantiation is named by its name field. A case whose shown text is nullptr expects the
// conversion to throw.
INSTANTIATE_TEST_SUITE_P(
    Bits, OamFunctionsTest,
    ::testing::Values(OamCase{"all_but_variable", QByteArray("\x70", 1),
                              "Link Monitoring, Remote Loopback, Unidirection"},
                      OamCase{"variable_only", QByteArray("\x08", 1), "Variable Request"},
                      OamCase{"none", QByteArray("\x00", 1), ""},
                      OamCase{"first_digit_only", QByteArray("\x15", 1), "Unidirection"},
                      OamCase{"two_octets", QByteArray("\x98\x00", 2), "Variable Request, Unidirection"},
                      OamCase{"hex_digits", QByteArray("\x1A", 1), nullptr},
                      OamCase{"empty", QByteArray(), nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// FunctionsText takes the text form of the octets. A sign or hex letters throw NxException instead
// of naming functions.
TEST(OamFunctionsText, FirstDecimalDigitNamesTheFunctions) {
    EXPECT_EQ(NewRequest2EditsForOAM::FunctionsText("70"), "Link Monitoring, Remote Loopback, Unidirection");
    EXPECT_EQ(NewRequest2EditsForOAM::FunctionsText("08"), "Variable Request");
    EXPECT_EQ(NewRequest2EditsForOAM::FunctionsText("00"), "");
    EXPECT_EQ(NewRequest2EditsForOAM::FunctionsText("15"), "Unidirection");
    EXPECT_THROW(NewRequest2EditsForOAM::FunctionsText("-5"), NxException);
    EXPECT_THROW(NewRequest2EditsForOAM::FunctionsText("FF"), NxException);
}

// ---- DDM thresholds ----------------------------------------------------------

constexpr VarDescriptor kDdmThresholds[] = {
    {" ", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.72.3.1.1.1.1", "Type", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.72.3.1.1.1.2", "High Alarm", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.72.3.1.1.1.3", "Low Alarm", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.72.3.1.1.1.4", "High Warning", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.72.3.1.1.1.5", "Low Warning", SynInteger, AccReadWrite},
    {},
};

TEST_F(SpecialisedBindingsTest, DdmThresholdsAreEditedWithoutTheirLastThreeDigits) {
    // Column 1 is the type and columns 2 to 5 are the thresholds, all in row 9.
    const int32_t values[] = {4001, 85000, -5000, 123, 1000};
    for (uint32_t col = 1; col <= 5; ++col) {
        Oid column = O("1.3.6.1.4.1.32473.12.72.3.1.1.1");
        column.push_back(col);
        table.columns[column] = {{9, SnmpValue::MakeInteger(values[col - 1])}};
    }
    auto* b = bind<NewRequest2EditsForDDMThreshold>(kDdmThresholds);
    std::vector<QLineEdit*> edits;
    for (int i = 1; i <= 5; ++i) {
        edits.push_back(new QLineEdit(form.get()));
        // Edit i is bound to item i, so edits[0] shows the type and edits[1] to edits[4] show the
        // four thresholds.
        b->BindControl(i, edits.back());
    }
    ASSERT_TRUE(b->Refresh());
    ASSERT_EQ(list->RowCount(), 1);
    EXPECT_EQ(list->Text(0, 2), "85000"); // the list keeps the whole value

    list->Select(0);
    EXPECT_EQ(edits[0]->text(), "4001"); // the type is not a threshold
    // 85000 loses its last three characters "000", leaving "85". In the same way, -5000 leaves
    // "-5" and 1000 leaves "1".
    EXPECT_EQ(edits[1]->text(), "85");
    EXPECT_EQ(edits[2]->text(), "-5");
    EXPECT_EQ(edits[3]->text(), ""); // three characters or fewer leave nothing
    EXPECT_EQ(edits[4]->text(), "1");
    // No error box was shown while the values were cut. On failure, the texts that were shown are
    // printed.
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join(" | ").toStdString();
}

} // namespace
