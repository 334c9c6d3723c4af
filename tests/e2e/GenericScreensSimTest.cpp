// The five catalogue screens opened as a menu command opens them: modal,
// read from qrx5112-sim once shown, closed with "Close", then deleted.
#include "app/catalogue/ConfigurationTables.h"
#include "app/catalogue/Layer2Tables.h"
#include "app/catalogue/SecurityTables.h"
#include "app/catalogue/SnmpV3Tables.h"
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

#include "tests/support/GenericScreenRun.h"
#include "tests/support/SimFixture.h"
#include "tests/support/Wait.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One catalogue screen and what its first read must show; name also becomes the suffix of the test
// instance's name through the generator in the instantiation below.
struct ScreenCase {
    const char* name;
    const GenericScreenSpec* spec;
    int rows;          // rows of the list (1 for the scalar group)
    int item;          // an item whose value is checked
    const char* value; // its value text once read (first row)
};

// Combines the simulator fixture with gtest's value parameters, so each ScreenCase runs against
// its own simulator set-up.
class GenericScreensSim : public SimFixtureT<::testing::TestWithParam<ScreenCase>> {};

// OpenGenericScreenAndLook hands the open form to the lambda, and the form is gone once the screen
// closes, so everything to check is copied into seen first and asserted only after the call
// returns.
TEST_P(GenericScreensSim, OpensReadsAndClosesAsTheMenuDoes) {
    const ScreenCase c = GetParam();
    // rows stays -1 and value stays empty unless the callback is reached with the read ended.
    // binding is a QPointer so it turns null when the binding object is deleted, which is what the
    // check on it after closing relies on.
    struct Seen {
        bool opened = false;
        QString caption;
        int rows = -1;
        QString value;
        bool isGlobalForm = false;
        QPointer<NxSNMPRequest2Edits> binding;
        QSize size;
    } seen;
    // The program-wide ConfigForm before opening; it must point at the open screen while shown and
    // be back to this value afterwards.
    TConfigForm* before = ConfigForm;
    OpenGenericScreenAndLook(*c.spec, QStringLiteral("127.0.0.1"), [&](TConfigForm* form, bool readEnded) {
        seen.opened = true;
        seen.caption = form->windowTitle();
        seen.isGlobalForm = ConfigForm == form;
        seen.binding = form->CurrentBinding;
        seen.size = form->size();
        // The callback can come before the read has ended; the list contents are only meaningful
        // after it has.
        if (!readEnded)
            return;
        NxSNMPRequest2Edits* b = form->CurrentBinding;
        // List screens count rows in their ListView and take the value from row 0. The scalar
        // group has no list view, so its row count comes from the binding and its value from the
        // edits panel item.
        if (b->ListView) {
            seen.rows = b->ListView->RowCount();
            seen.value = b->ListView->Text(0, c.item);
        } else {
            seen.rows = b->RowCount;
            seen.value = form->Panel()->Edits->ItemText(c.item);
        }
    });

    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.caption, QString(c.spec->Title) + "127.0.0.1");
    EXPECT_TRUE(seen.isGlobalForm) << "the open form is the program's ConfigForm";
    EXPECT_EQ(ConfigForm, before);
    EXPECT_EQ(seen.rows, c.rows);
    EXPECT_EQ(seen.value, QString(c.value));
    EXPECT_TRUE(seen.binding.isNull()) << "closing deletes the binding";
    // The form must fit within 800 by 550.
    EXPECT_LE(seen.size.width(), 800);
    EXPECT_LE(seen.size.height(), 550);
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join('|').toStdString();
}

// The name generator uses param.name, so instances are named like
// Catalogue/GenericScreensSim.OpensReadsAndClosesAsTheMenuDoes/TrapManager.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, GenericScreensSim,
    ::testing::Values(ScreenCase{"BasicConfiguration", &BasicConfigurationScreen, 1, 6, "minutes-10"},
                      ScreenCase{"TargetAddress", &TargetAddressScreen, 2, 6, "v2cparams"},
                      ScreenCase{"TrapManager", &TrapManagerScreen, 10, 4, "enabled"},
                      ScreenCase{"Dot3OamEventConfig", &Dot3OamEventConfigScreen, 12, 2, "1000"},
                      ScreenCase{"PortStatistics", &PortStatisticsScreen, 12, 12, "02C0A8300111"}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

} // namespace
