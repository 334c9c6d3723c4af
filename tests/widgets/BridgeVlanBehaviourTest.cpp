// The checked items of the VLAN menu's generic screens, against qrx5112-sim:
// the TPID items take four hex digits and are written back padded, the
// subnet mask and the IPv6 address of the subnet VLAN tables are refused
// unless valid. Each item is typed into and left as an operator does, in the
// editor or in the Add or Edit dialog that shows it.
#include "app/catalogue/VlanTables.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/EditsPanel.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/ListViewPanel.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include "tests/support/NetSnmpTools.h"
#include "tests/support/SimFixture.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

enum class Route { Editor, AddDialog, EditDialog };

struct CheckedItemCase {
    const char* name;
    const GenericScreenSpec* spec;
    Route route;
    int item;           // the checked item
    int leaveTo;        // the item whose control takes the focus next
    const char* typed;  // what the operator types into the emptied edit
    const char* result; // the edit's text once left; nullptr: refused
};

class BridgeVlanScreens : public SimFixture {
protected:
    void TearDown() override {
        driver.reset();
        form.reset();
        SimFixture::TearDown();
    }

    void Open(const GenericScreenSpec& spec) {
        form.reset(CreateGenericScreen(spec, QStringLiteral("127.0.0.1"), 1.0f));
        form->show();
        ASSERT_TRUE(WaitUntil([this] { return form->CurrentBinding && !form->CurrentBinding->Busy; }));
    }
    TEditsPanel* edits() const { return form->Panel()->Edits; }
    QLineEdit* edit(int i) const { return qobject_cast<QLineEdit*>(edits()->Items[size_t(i)].Control); }

    // What leaving the edit did: its text, and whether the focus was sent
    // back to it (a refusal does that).
    struct Left {
        bool reached = false;
        QString text;
        bool focusBack = false;
    };
    Left TypeAndLeave(QWidget* window, int item, int leaveTo, const QString& typed) {
        Left out;
        QLineEdit* e = edit(item);
        QWidget* next = edits()->Items[size_t(leaveTo)].Control;
        if (!e || !next)
            return out;
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return out;
        e->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        e->clear();
        QTest::keyClicks(e, typed);
        next->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents(); // the refocus is queued
        out.reached = true;
        out.text = e->text();
        out.focusBack = QApplication::focusWidget() == e;
        return out;
    }

    // Runs `drive` inside the modal dialog `name` once it is open, then
    // closes it without writing.
    void WhenModalOpens(const QString& name, std::function<void(QDialog*)> drive) {
        driver = std::make_unique<QTimer>();
        driver->setInterval(0);
        QObject::connect(driver.get(), &QTimer::timeout, [this, name, drive] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != name)
                return;
            driver->stop();
            drive(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        driver->start();
    }

    std::unique_ptr<TConfigForm> form;
    std::unique_ptr<QTimer> driver;
};

class BridgeVlanBehaviour : public BridgeVlanScreens,
                            public ::testing::WithParamInterface<CheckedItemCase> {};

TEST_P(BridgeVlanBehaviour, CheckedItemAcceptsOrRefusesWhatIsTyped) {
    const CheckedItemCase c = GetParam();
    Open(*c.spec);
    Left left;
    switch (c.route) {
    case Route::Editor:
        left = TypeAndLeave(form.get(), c.item, c.leaveTo, c.typed);
        break;
    case Route::AddDialog:
        WhenModalOpens("AddDialog",
                       [&](QDialog* dialog) { left = TypeAndLeave(dialog, c.item, c.leaveTo, c.typed); });
        static_cast<TSNMPListViewPanel*>(form->Panel())->Buttons->AddBtn->click();
        break;
    case Route::EditDialog: {
        auto* table = static_cast<TSNMPListViewPanel*>(form->Panel());
        ASSERT_GT(table->List->ListView->RowCount(), 0);
        table->List->ListView->Select(0);
        WhenModalOpens("EditDialog",
                       [&](QDialog* dialog) { left = TypeAndLeave(dialog, c.item, c.leaveTo, c.typed); });
        table->Buttons->EditBtn->click();
        break;
    }
    }
    ASSERT_TRUE(left.reached) << "the item's edit was not reached";
    if (c.result) {
        EXPECT_EQ(left.text, QString(c.result));
        EXPECT_FALSE(left.focusBack);
    } else {
        EXPECT_NE(left.text, QString(c.typed)) << "a refused text is replaced by the last accepted one";
        EXPECT_TRUE(left.focusBack) << "a refused text keeps the focus in the edit";
    }
    // A check refuses without a message of its own.
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    VlanMenu, BridgeVlanBehaviour,
    ::testing::Values(
        // QinQ Control State, item 1 "QinQ Inner TPID" (item 0 is the state).
        CheckedItemCase{"InnerTpidUpperCased", &QinQControlStateScreen, Route::Editor, 1, 0, "88a8", "88A8"},
        CheckedItemCase{"InnerTpidPadded", &QinQControlStateScreen, Route::Editor, 1, 0, "1", "0001"},
        CheckedItemCase{"InnerTpidNoHex", &QinQControlStateScreen, Route::Editor, 1, 0, "81G0", nullptr},
        // QinQ Port Table, item 3 "Port TPID", in the Edit dialog of port 1.
        CheckedItemCase{"PortTpidKept", &QinQPortTableScreen, Route::EditDialog, 3, 6, "8100", "8100"},
        CheckedItemCase{"PortTpidTooLong", &QinQPortTableScreen, Route::EditDialog, 3, 6, "12345", nullptr},
        // Subnet VLAN Table, item 1 "Subnet VLAN IP Mask", in the Add dialog.
        CheckedItemCase{"MaskAccepted", &SubnetVlanTableScreen, Route::AddDialog, 1, 0, "255.255.240.0",
                        "255.255.240.0"},
        CheckedItemCase{"MaskWithHole", &SubnetVlanTableScreen, Route::AddDialog, 1, 0, "255.0.255.0",
                        nullptr},
        CheckedItemCase{"MaskNotAMaskOctet", &SubnetVlanTableScreen, Route::AddDialog, 1, 0, "255.255.255.1",
                        nullptr},
        // Subnet VLAN IPv6 Table, item 0 "Subnet VLAN IPv6 Address": 32 hex digits.
        CheckedItemCase{"Ipv6HexAccepted", &SubnetVlanIpv6TableScreen, Route::AddDialog, 0, 1,
                        "20010db8002000000000000000000000", "20010db8002000000000000000000000"},
        CheckedItemCase{"Ipv6ColonForm", &SubnetVlanIpv6TableScreen, Route::AddDialog, 0, 1,
                        "2001:db8:20::", nullptr}),
    [](const ::testing::TestParamInfo<CheckedItemCase>& info) { return std::string(info.param.name); });

// The padded text is what reaches the switch: two octets 0x00 0xA8.
TEST_F(BridgeVlanScreens, InnerTpidIsWrittenAsTheCheckPaddedIt) {
    if (QStandardPaths::findExecutable("snmpget").isEmpty())
        GTEST_SKIP() << "snmpget not installed";
    Open(QinQControlStateScreen);
    ASSERT_EQ(edit(1)->text(), "8100");
    const Left left = TypeAndLeave(form.get(), 1, 0, "a8");
    ASSERT_EQ(left.text, "00A8");
    TSNMPEditorPanel* editor = form->Panel();
    editor->CheckAllBtnClick();
    ASSERT_TRUE(editor->SetBtnClick(editor->Buttons->SetCheckedBtn));
    ASSERT_TRUE(WaitUntil([this] { return !form->CurrentBinding->Busy; }));
    EXPECT_EQ(AgentValue("1.3.6.1.4.1.32473.12.57.1.2.0").remove(' ').remove('"'), "00A8");
}

} // namespace
