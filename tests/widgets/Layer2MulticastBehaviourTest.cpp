// The multicast filter mode table widens the value controls of its hidden
// edit area to 180 pixels, whatever the display scale, so that the Edit
// dialog shows the mode names; checked on the form alone and through the
// dialog against qrx5112-sim.
#include "app/catalogue/Layer2MulticastTables.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "views/ConfigForm.h"
#include "views/ControlFit.h"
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
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// This is the filter mode column; the VLAN id is appended as the last index, e.g. ".100".
const QString kModeOid = "1.3.6.1.4.1.32473.11.102.1.1.2.17.1.1.2";

TEST(Layer2MulticastBehaviour, FilterModeEditAreaIs180PixelsWideAtEveryScale) {
    struct Case {
        float scale;
        int height;
    };
    // The form's height scales with the display while the edit width does not. 562 is 450 × 1.25 =
    // 562.5 with the fraction dropped, whereas a scaled item width would be 225.
    const Case cases[] = {{1.0f, 450}, {1.25f, 562}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        std::unique_ptr<TConfigForm> form(
            CreateGenericScreen(MulticastFilterModeVlanScreen, QStringLiteral("10.90.90.90"), c.scale));
        TEditsPanel* edits = form->Panel()->Edits;
        // ItemWidth stays 180 at both scales.
        EXPECT_EQ(edits->ItemWidth, 180);
        // An ASSERT inside the loop ends the whole test, not just this scale.
        ASSERT_EQ(edits->Items.size(), 2u);
        // 180 at least; a control whose options need more gets what they need.
        for (const UISnmpVar& ui : edits->Items) {
            EXPECT_GE(ui.Control->width(), 180) << ui.Label->text().toStdString();
            // WidthToShowAll gives the width a control needs to show its options; the control may
            // exceed 180 to meet it.
            EXPECT_GE(ui.Control->width(), WidthToShowAll(ui.Control)) << ui.Label->text().toStdString();
        }
        EXPECT_EQ(edits->Items[0].Control->width(), 180) << "the VLAN's edit needs no more";
        EXPECT_TRUE(qobject_cast<QComboBox*>(edits->Items[1].Control)) << "the mode is picked by name";
        EXPECT_EQ(form->height(), c.height) << "the table's own height still applies";
    }
}

class Layer2MulticastSimTest : public SimFixture {
protected:
    void TearDown() override {
        form.reset();
        SimFixture::TearDown();
    }

    std::unique_ptr<TConfigForm> form;
};

TEST_F(Layer2MulticastSimTest, FilterModeEditDialogShowsTheWideModeControlAndWritesTheMode) {
    // findExecutable searches the PATH; without snmpget the test is skipped rather than failing at
    // the AgentValue checks.
    if (QStandardPaths::findExecutable("snmpget").isEmpty())
        GTEST_SKIP() << "snmpget not installed";
    // A scale of 1.25 makes a scaled width (225) distinguishable from the fixed 180.
    form.reset(CreateGenericScreen(MulticastFilterModeVlanScreen, QStringLiteral("127.0.0.1"), 1.25f));
    form->show();
    auto* table = static_cast<TSNMPListViewPanel*>(form->Panel());
    // at(0) throws if the form has no binding.
    NxSNMPRequest2Edits* binding = form->Bindings.at(0);
    // The first read starts once the form is up.
    ASSERT_TRUE(WaitUntil([&] { return form->CurrentBinding && !binding->Busy; }));
    NxListView* view = table->List->ListView;
    ASSERT_EQ(view->RowCount(), 2) << "VLANs 1 and 100";

    // Keeps the last row whose column 0 reads "100"; -1 remains if there is none.
    int row = -1;
    for (int r = 0; r < view->RowCount(); ++r)
        if (view->Text(r, 0) == "100")
            row = r;
    ASSERT_GE(row, 0);
    EXPECT_EQ(view->Text(row, 1), "filter-unregistered-groups");
    view->Select(row);
    ASSERT_TRUE(table->Buttons->EditBtn->isEnabled());

    // The Edit dialog runs a modal loop, so a zero-interval timer drives it from inside that loop.
    // opened counts how many times the dialog was handled.
    int opened = 0;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // The timer keeps firing until the active modal widget is the Edit dialog, then stops so
        // the dialog is handled only once.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != "EditDialog")
            return;
        driver.stop();
        ++opened;
        const UISnmpVar& mode = table->Edits->Items[1];
        auto* combo = qobject_cast<QComboBox*>(mode.Control);
        if (!combo) {
            ADD_FAILURE() << "the mode is no combo box";
            // Rejecting ends the modal loop so the click below returns instead of hanging.
            dialog->reject();
            return;
        }
        EXPECT_EQ(combo->width(), std::max(180, WidthToShowAll(combo)))
            << "not scaled by the display, and wide enough for its longest option";
        EXPECT_TRUE(dialog->isAncestorOf(combo));
        // The combo box's right edge, mapped into dialog coordinates, must not lie past the
        // dialog's width.
        EXPECT_LE(combo->mapTo(dialog, QPoint(combo->width(), 0)).x(), dialog->width())
            << "the dialog fits the wide control";
        EXPECT_EQ(combo->currentText(), "filter-unregistered-groups");
        combo->setCurrentIndex(combo->findText("forward-all-groups"));
        // click() toggles the box, so it is clicked only when unticked, leaving it ticked either
        // way.
        if (!mode.CheckBox->isChecked())
            mode.CheckBox->click();
        dialog->findChild<QPushButton*>("SetCheckedBtn")->click();
        if (dialog->isVisible())
            dialog->reject();
    });
    driver.start();
    // The click returns only once the dialog's modal loop ends, so opened is final on the next
    // line.
    table->Buttons->EditBtn->click();
    EXPECT_EQ(opened, 1);
    // The write counts as done when the binding is idle and has no outstanding requests.
    ASSERT_TRUE(WaitUntil([&] { return !binding->Busy && binding->Request.Outstanding == 0; }));
    // "forward-all-groups" is stored as 1 for VLAN 100, while VLAN 1 must still hold 2.
    EXPECT_EQ(AgentValue(kModeOid + ".100"), "1");
    EXPECT_EQ(AgentValue(kModeOid + ".1"), "2") << "the other VLAN keeps its mode";
}

} // namespace
