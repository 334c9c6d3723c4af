// Layer 3 > DHCP Management > Relay Option61 Table over qrx5112-sim: the
// client ID (item 1) is checked as a MAC address while the client type
// (item 0) is "mac" and taken as any text otherwise, in the Add dialog and
// when a listed row is shown.
#include "app/catalogue/Layer3Tables.h"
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

#include "tests/support/SimFixture.h"
#include "tests/support/Wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compared verbatim against shown dialog texts, so the text must stay as written.
const QString kMacHint = "Please in put MAC Address like '01-02-03-04-05-06' or '01.02.03.04.05.06'";

class Layer3BehaviourTest : public SimFixture {
protected:
    // If the fixture's own setup failed fatally, no form is created.
    void SetUp() override {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        form.reset(CreateGenericScreen(RelayOption61Screen, QStringLiteral("127.0.0.1"), 1.0f));
        form->show();
        ASSERT_TRUE(WaitIdle());
    }
    // The driver timer goes first so it cannot fire on a form that is already destroyed; the form
    // then goes before the fixture.
    void TearDown() override {
        driver.reset();
        form.reset();
        SimFixture::TearDown();
    }

    NxSNMPRequest2Edits* binding() const { return form->Bindings.at(0); }
    TSNMPListViewPanel* table() const { return static_cast<TSNMPListViewPanel*>(form->Panel()); }
    NxListView* view() const { return table()->List->ListView; }
    UISnmpVar& item(int i) const { return table()->Edits->Items[size_t(i)]; }
    // Each accessor returns null if the item's control is of another type.
    QComboBox* clientType() const { return qobject_cast<QComboBox*>(item(0).Control); }
    QLineEdit* clientId() const { return qobject_cast<QLineEdit*>(item(1).Control); }
    bool WaitIdle() const {
        return WaitUntil([this] { return form->CurrentBinding && !form->CurrentBinding->Busy; });
    }
    // Both columns must match; returns -1 if none do.
    int RowOf(const QString& type, const QString& id) const {
        for (int r = 0; r < view()->RowCount(); ++r)
            if (view()->Text(r, 0) == type && view()->Text(r, 1) == id)
                return r;
        return -1;
    }

    // Runs `drive` on the Add dialog from inside its modal loop.
    void WhenAddDialogOpens(std::function<void(QDialog*)> drive) {
        // This replaces any earlier driver. drive is captured by value because the timer's lambda
        // outlives this call. If drive leaves the dialog open, it is rejected so the modal loop
        // ends.
        driver = std::make_unique<QTimer>();
        driver->setInterval(0);
        QObject::connect(driver.get(), &QTimer::timeout, [this, drive] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "AddDialog")
                return;
            driver->stop();
            dialogSeen = true;
            drive(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        driver->start();
    }

    std::unique_ptr<TConfigForm> form;
    std::unique_ptr<QTimer> driver;
    bool dialogSeen = false;
};

struct ClientIdCase {
    const char* type;
    const char* typed;
    bool accepted;
    QStringList messages; // what the refusal shows
};

TEST_F(Layer3BehaviourTest, AddDialogChecksTheClientIdByTheChosenClientType) {
    const QString macMessage = CommonMessage(23);
    const ClientIdCase cases[] = {
        {"mac", "lab-pc-7", false, {macMessage}},
        {"mac", "labpc7", false, {kMacHint, macMessage}},
        {"string", "lab-pc-7", true, {}},
        // Back to "mac": a MAC address is required again.
        {"mac", "0A1B2C3D4E5F", false, {kMacHint, macMessage}},
        {"mac", "00-1A-2B-3C-4D", false, {macMessage}},
        {"mac", "00.1A.2B.3C.4D.77", true, {}},
        {"string", "00-1A-2B-3C-4D", true, {}},
        {"mac", "00-1A-2B-3C-4D-77", true, {}},
    };
    ASSERT_EQ(view()->RowCount(), 2);

    WhenAddDialogOpens([&](QDialog* dialog) {
        // The dialog is made active so that moving focus away from the edit delivers the focus-out
        // that runs its check.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QComboBox* mode = qobject_cast<QComboBox*>(item(2).Control);
        ASSERT_NE(mode, nullptr);
        // Refused input restores the last accepted text. For example, when the type goes back to
        // "mac" and "0A1B2C3D4E5F" is refused, the edit shows "lab-pc-7", accepted earlier under
        // "string".
        QString lastAccepted = clientId()->text();
        for (const ClientIdCase& c : cases) {
            SCOPED_TRACE(std::string(c.type) + " / " + c.typed);
            clientType()->setCurrentIndex(clientType()->findText(c.type));
            // Under "mac" item 1 uses the format "%s{Z}"; under any other type, plain "%s".
            EXPECT_EQ(item(1).Format, QString(c.type) == "mac" ? "%s{Z}" : "%s");
            // History is cleared per case so ShownTexts holds only this case's messages. "labpc7"
            // yields the hint plus message 23, while "lab-pc-7" yields message 23 alone.
            Dialogs::ClearHistory();
            clientId()->setFocus();
            QCoreApplication::processEvents();
            clientId()->clear();
            QTest::keyClicks(clientId(), c.typed);
            mode->setFocus(); // leaving the edit runs its check
            QCoreApplication::processEvents();
            if (c.accepted)
                lastAccepted = c.typed;
            EXPECT_EQ(clientId()->text(), lastAccepted);
            EXPECT_EQ(Dialogs::ShownTexts(), c.messages);
        }

        // The last case leaves "mac" and a MAC address: add the row.
        mode->setCurrentIndex(mode->findText("relay"));
        item(2).CheckBox->click();
        auto* set = dialog->findChild<QPushButton*>("SetCheckedBtn");
        ASSERT_NE(set, nullptr);
        ASSERT_TRUE(set->isEnabled());
        set->click();
    });
    // The click returns once the Add dialog has closed; dialogSeen shows the driver actually ran.
    table()->Buttons->AddBtn->click();
    ASSERT_TRUE(dialogSeen);
    ASSERT_TRUE(WaitIdle());
    // The two listed rows plus the one just added.
    EXPECT_EQ(view()->RowCount(), 3);
    EXPECT_GE(RowOf("mac", "00-1A-2B-3C-4D-77"), 0) << Dialogs::ShownTexts().join('|').toStdString();
}

TEST_F(Layer3BehaviourTest, ShownRowSetsTheClientIdFormatByItsType) {
    // Selecting a row shows its values through the binding; the change of the
    // client type there re-formats item 1 as well, without disturbing the
    // values being shown.
    const int mac = RowOf("mac", "00-1A-2B-3C-4D-5E");
    const int text = RowOf("string", "lab-printer-3");
    ASSERT_GE(mac, 0);
    ASSERT_GE(text, 0);
    const struct {
        int row;
        QString type, id, format;
    } rows[] = {
        {mac, "mac", "00-1A-2B-3C-4D-5E", "%s{Z}"},
        {text, "string", "lab-printer-3", "%s"},
        {mac, "mac", "00-1A-2B-3C-4D-5E", "%s{Z}"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id.toStdString());
        view()->Select(r.row);
        QCoreApplication::processEvents();
        EXPECT_EQ(clientType()->currentText(), r.type);
        EXPECT_EQ(clientId()->text(), r.id);
        EXPECT_EQ(item(1).Format, r.format);
        // Read through the "currentText" property so the check does not depend on the control's
        // class. A "mac" row shows "relay", a "string" row "drop".
        EXPECT_EQ(item(2).Control->property("currentText").toString(), r.type == "mac" ? "relay" : "drop");
    }
    // Showing rows must raise no dialog at all.
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
}

} // namespace
