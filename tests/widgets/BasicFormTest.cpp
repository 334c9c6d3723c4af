// The rule-screen base form on a small table screen of the test's own
// against a scripted agent: the address checks (no conversion error, no
// negative parts), the 64 port boxes of which the model's ports are shown,
// a port list shorter than 8 octets read as "those ports clear" and written
// back whole, and the ticked-column, group-switching and empty-field
// operations the rule screens are built from.
#include "screens/acl/BasicForm.h"
#include "snmp/CommonOptions.h"
#include "snmp/Oid.h"
#include "snmp/Syntax.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/SimFixture.h"
#include "tests/support/Wait.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

const QString kEntry = "1.3.6.1.4.1.32473.99.5.1";

enum { ItemId, ItemAddress, ItemMac, ItemName, ItemPorts, ItemStatus };

constexpr VarDescriptor kRules[] = {
    {" ", "Rule ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.99.5.1.2", "Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.99.5.1.3", "MAC", SynMacAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.99.5.1.4", "Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.99.5.1.5", "Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.99.5.1.6", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};
constexpr EditorRow kEditor[] = {
    {.Item = ItemId, .Label = "Rule ID", .Format = "%i", .Name = "edtID"},
    {.Item = ItemStatus, .Label = "Status", .Kind = EditorKind::Combo, .Name = "cbxStatus"},
    {.Item = ItemPorts, .Label = "Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};
constexpr CheckedRow kChecked[] = {
    {.Item = ItemAddress, .Check = "Address", .CheckName = "cbxAddress", .Name = "AddressEdit"},
    {.Item = ItemMac, .Check = "MAC", .CheckName = "cbxMac", .Name = "MacEdit"},
    {.Item = ItemName, .Check = "Name", .CheckName = "cbxName", .Name = "NameEdit", .Tag = 1},
};
constexpr int kAll[] = {ItemAddress, ItemMac, ItemName, ItemPorts, ItemStatus};

// Add sends the ticked columns, the ports and createAndGo once a port is
// chosen, as the rule screens do.
class TestRuleForm : public TBasicForm {
public:
    explicit TestRuleForm(int ports)
        : TBasicForm(nullptr, ports,
                     TableScreenSpec{.Caption = "Rule Test",
                                     .Table = kRules,
                                     .Kind = MVT_UMV,
                                     .Editor = kEditor,
                                     .PortListBits = 32, // the base form makes it 64
                                     .StatusItem = ItemStatus,
                                     .AddColumns = kAll},
                     kChecked) {
        StartFirstRead();
    }
    void AddBtnClick() override {
        if (!CheckReady(TableBinding) || !PortsChosen())
            return;
        std::vector<int> columns = TickedItems();
        columns.push_back(ItemPorts);
        columns.push_back(ItemStatus);
        SelectValue(ItemStatus, RowStatus::CreateAndGo);
        RunCycle(*TableBinding,
                 [&] { WriteChain(*TableBinding, {columns}, [this](bool ok) { RefreshAfterWrite(ok); }); });
    }
};

Oid At(int column, int row) {
    return *OidFromText(kEntry + '.' + QString::number(column) + '.' + QString::number(row));
}

class BasicFormTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Rule 1's port list is two octets (ports 1, 2 and 16); rule 2's is
        // all eight, every port set.
        const QByteArray lists[] = {QByteArray::fromHex("c001"), QByteArray(8, '\xff')};
        for (int row : {1, 2}) {
            held[At(2, row)] = SnmpValue::MakeIpAddress(10, 0, 0, uint8_t(row));
            held[At(3, row)] = SnmpValue::MakeOctets(QByteArray::fromHex("0000000000ff"));
            held[At(4, row)] = SnmpValue::MakeOctets("rule");
            held[At(5, row)] = SnmpValue::MakeOctets(lists[row - 1]);
            held[At(6, row)] = SnmpValue::MakeInteger(RowStatus::Active);
        }
        ASSERT_TRUE(UseAgent([this](const FakeRequest& r) { return answer(r); }));
    }
    void TearDown() override {
        form.reset();
        ProgramFixture::TearDown();
    }
    // A table agent: get-next walks `held`, a set is recorded and kept.
    FakeAnswer answer(const FakeRequest& r) {
        FakeAnswer a;
        if (r.command == 0xA3)
            sets.push_back(r.varbinds);
        for (const VarBind& vb : r.varbinds) {
            if (r.command == 0xA1) {
                auto next = held.upper_bound(vb.oid);
                if (next == held.end())
                    a.varbinds.push_back({{1, 3, 6, 1, 4, 1, 32473, 100}, SnmpValue::MakeInteger(0)});
                else
                    a.varbinds.push_back({next->first, next->second});
                continue;
            }
            if (r.command == 0xA3)
                held[vb.oid] = vb.value;
            a.varbinds.push_back({vb.oid, held[vb.oid]});
        }
        return a;
    }
    TestRuleForm& open(int ports = 12) {
        form = std::make_unique<TestRuleForm>(ports);
        form->show();
        EXPECT_TRUE(WaitUntil([this] { return form->DataComplete && form->Idle(); }));
        return *form;
    }
    template <class W = QWidget> W* ctl(const char* name) const {
        return form->findChild<W*>(QString::fromLatin1(name));
    }
    QList<QCheckBox*> boxes() const { return form->Ports()->PortCheckBoxes; }
    int rowOf(int id) const {
        for (int r = 0; r < form->List()->RowCount(); ++r)
            if (form->List()->Text(r, 0) == QString::number(id))
                return r;
        return -1;
    }

    std::map<Oid, SnmpValue> held;
    std::vector<std::vector<VarBind>> sets;
    std::unique_ptr<TestRuleForm> form;
};

TEST(BasicFormChecks, AddressTextsAreJudgedWithoutErrorsEscaping) {
    struct Case {
        const char* text;
        bool ipv4;
        bool mac;
    };
    constexpr Case kCases[] = {
        {"10.90.90.90", true, false},
        {"192.168.001.010", true, false}, // parts are numbers
        {"0.0.0.0", true, false},
        {"255.255.255.255", true, false},
        {"10.90.90", false, false},
        {"10.90.90.300", false, false},
        {"1.2.3.4.5", false, false},
        {"1.2.3.", false, false},   // a conversion error escaped the check
        {"1.2.3.x", false, false},  // the same
        {"-1.2.3.4", false, false}, // a negative part passed
        {"1.-2.3.4", false, false},
        {"1.2.3.0004", false, false},
        {"", false, false},
        {"001A2B3C4D5E", false, true}, // the one MAC form the edit, the check and the switch share
        {"aabbccddeeff", false, true},
        {"AA-BB-CC-DD-EE-FF", false, false},
        {"AA:BB:CC:DD:EE:FF", false, false},
        {"001A2B3C4D5", false, false},
        {"001A2B3C4D5G", false, false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(TBasicForm::IsValidIPv4(QString::fromLatin1(c.text)), c.ipv4) << c.text;
        EXPECT_EQ(TBasicForm::IsValidMac(QString::fromLatin1(c.text)), c.mac) << c.text;
    }
}

// 64 boxes, the model's 12 shown; a list shorter than 8 octets clears the
// boxes it does not reach (whatever a row shown before left in them), and a
// write sends all 8 octets.
TEST_F(BasicFormTest, PortListIsEightOctetsAndAShortOneReadsAsClear) {
    TestRuleForm& f = open();
    ASSERT_NE(f.Ports(), nullptr);
    ASSERT_EQ(boxes().size(), 64);
    int shown = 0;
    for (QCheckBox* box : boxes())
        shown += box->isVisibleTo(f.Ports()) ? 1 : 0;
    EXPECT_EQ(shown, 12) << "the model's ports, not 10";

    f.List()->Select(rowOf(2));
    for (int i = 0; i < 64; ++i)
        EXPECT_TRUE(boxes()[i]->isChecked()) << "box " << i;
    f.List()->Select(rowOf(1));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(boxes()[i]->isChecked(), i == 0 || i == 1 || i == 15) << "box " << i;
    EXPECT_TRUE(f.StatusErrors().isEmpty()) << f.StatusErrors().join('\n').toStdString();

    f.List()->Select(-1);
    ctl<QLineEdit>("edtID")->setText("3");
    boxes()[0]->setChecked(true);
    boxes()[11]->setChecked(true);
    ASSERT_TRUE(Press(&f, "AddBtn"));
    ASSERT_TRUE(WaitUntil([&] { return f.DataComplete && f.Idle(); }));
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].size(), 2u);
    EXPECT_EQ(sets[0][0].oid, At(5, 3));
    EXPECT_EQ(sets[0][0].value.octets.toHex(), "8010000000000000");
    EXPECT_EQ(sets[0][1].value.integer, RowStatus::CreateAndGo);
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A write sends the ticked, enabled columns; a group switched off is
// emptied, unticked and left out; the empty-field and port checks stop a
// write with their message.
TEST_F(BasicFormTest, TickedColumnsGroupsAndChecks) {
    TestRuleForm& f = open();
    auto* address = ctl<QCheckBox>("cbxAddress");
    auto* name = ctl<QCheckBox>("cbxName");
    auto* nameEdit = ctl<QLineEdit>("NameEdit");
    ASSERT_TRUE(address && name && nameEdit);
    EXPECT_EQ(f.CheckBoxes.size(), f.VarCount());
    EXPECT_EQ(f.CheckBoxes[ItemId], nullptr);
    EXPECT_EQ(f.CheckBoxes[ItemName], name);
    EXPECT_EQ(f.ValueControls[ItemName], nameEdit);
    EXPECT_EQ(f.KeyCount(), 1);

    TBasicForm::TickEnabled(f.CheckBoxes);
    EXPECT_TRUE(address->isChecked() && name->isChecked());
    nameEdit->setText("web");
    EXPECT_EQ(f.TickedItems(), (std::vector<int>{ItemAddress, ItemMac, ItemName}));

    f.SwitchOffGroup(7); // no control bears it
    EXPECT_TRUE(name->isEnabled() && name->isChecked());
    EXPECT_EQ(nameEdit->text(), "web");
    f.SwitchOffGroup(1);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_FALSE(name->isChecked());
    EXPECT_FALSE(nameEdit->isEnabled());
    EXPECT_TRUE(nameEdit->text().isEmpty());
    EXPECT_TRUE(address->isEnabled() && address->isChecked()) << "group 0 untouched";
    EXPECT_EQ(f.TickedItems(), (std::vector<int>{ItemAddress, ItemMac}));
    f.SwitchOnGroup(1);
    EXPECT_TRUE(name->isEnabled() && nameEdit->isEnabled());
    EXPECT_FALSE(name->isChecked());

    // Unticked and empty passes; ticked and empty does not.
    EXPECT_TRUE(f.CheckTickedNotEmpty(name, nameEdit, "empty"));
    EXPECT_FALSE(f.CheckTickedNotEmpty(address, f.ValueControls[ItemAddress], "Some check field is empty!"));
    EXPECT_EQ(f.focusWidget(), f.ValueControls[ItemAddress]);
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Some check field is empty!"});

    // No port chosen: nothing is sent.
    Dialogs::ClearHistory();
    ctl<QLineEdit>("edtID")->setText("4");
    static_cast<QLineEdit*>(f.ValueControls[ItemAddress])->setText("10.1.2.3");
    ctl<QCheckBox>("cbxMac")->setChecked(false);
    ASSERT_TRUE(Press(&f, "AddBtn"));
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{TBasicForm::kNoPortText});
    EXPECT_TRUE(sets.empty());

    Dialogs::ClearHistory();
    boxes()[2]->setChecked(true);
    ASSERT_TRUE(Press(&f, "AddBtn"));
    ASSERT_TRUE(WaitUntil([&] { return f.DataComplete && f.Idle(); }));
    ASSERT_EQ(sets.size(), 1u);
    std::vector<Oid> oids;
    for (const VarBind& vb : sets[0])
        oids.push_back(vb.oid);
    EXPECT_EQ(oids, (std::vector<Oid>{At(2, 4), At(5, 4), At(6, 4)}));
    EXPECT_TRUE(Dialogs::History().isEmpty());
    EXPECT_FALSE(address->isChecked()) << "the editor was cleared after the write";
}

} // namespace
