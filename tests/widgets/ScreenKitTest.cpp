// The rules every kit screen keeps, shown on a small editor screen of the
// test's own against a scripted agent: a short port list reads as "those
// ports clear", a secret is never shown and is sent only when typed, read
// errors reach the status target (a memo or status-bar panel 0), and every
// button has a name and is no default button. Also the scoped exclusion of
// items from a write that screens and the generic panels share.
#include "screens/ScalarScreen.h"
#include "snmp/Messages.h"
#include "snmp/Oid.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "snmp/Syntax.h"
#include "tests/support/FreePort.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/SimFixture.h"
#include "tests/support/Wait.h"
#include "views/Dialogs.h"
#include "views/ItemExclusion.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

const QString kPorts = "1.3.6.1.4.1.32473.99.1";
const QString kKey = "1.3.6.1.4.1.32473.99.2";
const QString kName = "1.3.6.1.4.1.32473.99.3";

enum { ItemPorts, ItemKey, ItemName };

constexpr VarDescriptor kGroup[] = {
    {"1.3.6.1.4.1.32473.99.1", "Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.99.2", "Key", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.99.3", "Name", SynDisplayString, AccReadWrite},
    {},
};
constexpr EditorRow kEditor[] = {
    {.Item = ItemName, .Label = "Name", .Name = "ED_Name"},
    {.Item = ItemKey, .Label = "Key", .Kind = EditorKind::Secret, .Name = "ED_Key"},
    {.Item = ItemPorts, .Label = "Ports", .Kind = EditorKind::PortList, .Name = "PortsPage"},
};
constexpr int kSet[] = {ItemPorts, ItemKey, ItemName};

class TestScreen : public TScalarScreen {
public:
    TestScreen(int ports, StatusPlace status)
        : TScalarScreen(nullptr, ports,
                        ScalarScreenSpec{.Caption = "Kit Test",
                                         .Table = kGroup,
                                         .Editor = kEditor,
                                         .SetColumns = kSet,
                                         .Status = status}) {
        StartFirstRead();
    }
};

QString Dotted(const Oid& oid) {
    return OidToText(oid);
}

class ScreenKitTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The group as the agent holds it: a port list of two octets (ports
        // 1 and 2) where the screen has 32 boxes, and a key it must not show.
        held[kPorts + ".0"] = SnmpValue::MakeOctets(QByteArray::fromHex("c000"));
        held[kKey + ".0"] = SnmpValue::MakeOctets("hunter2");
        held[kName + ".0"] = SnmpValue::MakeOctets("edge-1");
        ASSERT_TRUE(UseAgent([this](const FakeRequest& r) {
            FakeAnswer a;
            if (r.command == 0xA3)
                sets.push_back(r.varbinds);
            for (const VarBind& vb : r.varbinds) {
                if (r.command == 0xA3)
                    held[Dotted(vb.oid)] = vb.value;
                a.varbinds.push_back({vb.oid, held[Dotted(vb.oid)]});
            }
            return a;
        }));
    }
    void TearDown() override {
        screen.reset();
        ProgramFixture::TearDown();
    }
    TestScreen& open(int ports = 12, StatusPlace status = StatusPlace::Memo) {
        screen = std::make_unique<TestScreen>(ports, status);
        screen->show();
        EXPECT_TRUE(WaitUntil([this] { return screen->DataComplete && screen->Idle(); }));
        return *screen;
    }
    TStackingPortUitForm* ports() const {
        return screen->findChild<QWidget*>("PortsPage")->findChild<TStackingPortUitForm*>();
    }
    QLineEdit* key() const { return screen->findChild<QLineEdit*>("ED_Key"); }
    // The OIDs of set k.
    QStringList setOids(size_t k) const {
        QStringList out;
        for (const VarBind& vb : sets.at(k))
            out << Dotted(vb.oid);
        return out;
    }

    std::map<QString, SnmpValue> held;
    std::vector<std::vector<VarBind>> sets;
    std::unique_ptr<TestScreen> screen;
};

TEST_F(ScreenKitTest, ShortPortListReadsAsThosePortsClear) {
    TestScreen& s = open();
    EXPECT_TRUE(s.StatusErrors().isEmpty()) << s.StatusErrors().join('\n').toStdString();
    TStackingPortUitForm* boxes = ports();
    ASSERT_NE(boxes, nullptr);
    ASSERT_EQ(boxes->PortCheckBoxes.size(), 32);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(boxes->PortCheckBoxes[i]->isChecked(), i < 2) << "box " << i;
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(ScreenKitTest, PortBoxesFollowTheModelsPortCount) {
    open(10);
    int shown = 0;
    for (QCheckBox* box : ports()->PortCheckBoxes)
        shown += box->isVisibleTo(ports()) ? 1 : 0;
    EXPECT_EQ(shown, 10);
}

TEST_F(ScreenKitTest, SecretIsNeverShownAndSentOnlyWhenTyped) {
    TestScreen& s = open();
    ASSERT_NE(key(), nullptr);
    EXPECT_TRUE(key()->text().isEmpty()) << "the key the switch holds is not shown";
    EXPECT_EQ(key()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(s.StatusLines().join('\n').contains("hunter2"));

    ASSERT_TRUE(Press(&s, "SetBtn"));
    ASSERT_TRUE(WaitUntil([&] { return s.DataComplete && s.Idle(); }));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(setOids(0), QStringList({kPorts + ".0", kName + ".0"})) << "no key was typed";
    EXPECT_EQ(held[kKey + ".0"].octets, QByteArray("hunter2"));

    key()->setText("swordfish");
    ASSERT_TRUE(Press(&s, "SetBtn"));
    ASSERT_TRUE(WaitUntil([&] { return s.DataComplete && s.Idle(); }));
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(setOids(1), QStringList({kPorts + ".0", kKey + ".0", kName + ".0"}));
    EXPECT_EQ(held[kKey + ".0"].octets, QByteArray("swordfish"));
    EXPECT_TRUE(key()->text().isEmpty()) << "the read after the write shows no key";
    EXPECT_FALSE(s.StatusLines().join('\n').contains("swordfish"));
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// An unreachable switch never looks like an empty screen: the time-out is in
// the status target, a memo or status-bar panel 0, and the screen closes.
TEST_F(ScreenKitTest, ReadTimeOutReachesTheStatusTarget) {
    for (StatusPlace place : {StatusPlace::Memo, StatusPlace::StatusBar}) {
        SessionDefaults().device.port = FreeUdpPort(); // nothing answers there
        SessionDefaults().timeout = 20;
        TestScreen& s = open(12, place);
        ASSERT_FALSE(s.StatusErrors().isEmpty()) << int(place);
        EXPECT_TRUE(s.StatusErrors().last().contains("timed out")) << s.StatusErrors().last().toStdString();
        EXPECT_TRUE(Dialogs::History().isEmpty());
        EXPECT_TRUE(Press(&s, "btnClose"));
        EXPECT_FALSE(s.isVisible());
    }
}

TEST_F(ScreenKitTest, ButtonsAreNamedAndNoneIsDefault) {
    TestScreen& s = open();
    const QList<QPushButton*> buttons = s.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 3);
    for (QPushButton* b : buttons) {
        EXPECT_FALSE(b->objectName().isEmpty()) << b->text().toStdString();
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
    }
}

} // namespace

namespace {

// The scoped "leave these items out" of screens and generic panels: it marks
// only items not yet left out, takes exactly those marks off again, and does
// not touch a binding that is gone.
TEST(ItemExclusionTest, RestoresExactlyWhatItMarked) {
    auto binding = std::make_unique<NxSNMPRequest2Controls>(nullptr);
    binding->Request.VarList.Assign(NxSNMPVarList(kGroup, SVT_SV, 0));
    NxSNMPVarList& list = binding->Request.VarList;
    list.Item(ItemName).Flags |= AccInvalid; // left out by someone else
    const int32_t keyFlags = list.Item(ItemKey).Flags;
    {
        const ItemExclusion out = ItemExclusion::AllBut(binding.get(), {ItemPorts});
        EXPECT_FALSE(list.Item(ItemPorts).Flags & AccInvalid);
        EXPECT_TRUE(list.Item(ItemKey).Flags & AccInvalid);
        EXPECT_EQ(out.Marked(), std::vector<int>{ItemKey});
    }
    EXPECT_EQ(list.Item(ItemKey).Flags, keyFlags);
    EXPECT_TRUE(list.Item(ItemName).Flags & AccInvalid) << "a mark it did not set stays";

    auto out = std::make_unique<ItemExclusion>(binding.get(), std::vector<int>{ItemPorts, 7, -1});
    EXPECT_EQ(out->Marked(), std::vector<int>{ItemPorts});
    binding.reset();
    out.reset(); // the binding went first: nothing to restore, no crash
}

} // namespace
