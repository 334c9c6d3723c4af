// Layer 2 > Local Loopback Management > Configure Table: the loopback state
// in the table's edit area decides whether the method and the mode can be
// written. Driven through the combo box itself, and through row selection
// against qrx5112-sim.
#include "app/catalogue/Layer2Tables.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "views/ConfigForm.h"
#include "views/Dialogs.h"
#include "views/EditsPanel.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/ListViewPanel.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include "tests/support/SimFixture.h"
#include "tests/support/Wait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// These are indices into edits->Items. Item 0 is the port key, which every step compares against
// its starting snapshot. Item 1 is the method, item 2 the mode, and item 3 the loopback state
// combo box that drives the other two.
constexpr int kMethod = 1;
constexpr int kMode = 2;
constexpr int kState = 3;

// A snapshot of one edit item: whether its value control is enabled, and whether its check box is
// enabled and ticked.
struct ItemState {
    bool controlEnabled;
    bool boxEnabled;
    bool boxChecked;
};

// Turns a snapshot into text so that a failed EXPECT_EQ prints readable states. For example,
// {true, false, true} becomes "control enabled, box disabled checked".
QString Describe(const ItemState& s) {
    return QStringLiteral("control %1, box %2 %3")
        .arg(s.controlEnabled ? "enabled" : "disabled", s.boxEnabled ? "enabled" : "disabled",
             s.boxChecked ? "checked" : "unchecked");
}

// Items is indexed without a range check, so i must be below edits->Items.size().
ItemState StateOf(const TEditsPanel* edits, int i) {
    const UISnmpVar& ui = edits->Items[size_t(i)];
    return {ui.Control->isEnabled(), ui.CheckBox->isEnabled(), ui.CheckBox->isChecked()};
}

struct Step {
    int select;           // combo index chosen
    ItemState methodMode; // what items 1 and 2 then show
};

// The name becomes the test's suffix through the lambda at the end of the instantiation, so each
// name must be unique and usable as a test name.
struct LoopbackCase {
    const char* name;
    bool tickedBefore; // the boxes of items 1 and 2 ticked before the first step
    std::vector<Step> steps;
};

class LocalLoopbackStateTest : public ::testing::TestWithParam<LoopbackCase> {};

TEST_P(LocalLoopbackStateTest, MethodAndModeFollowTheState) {
    const LoopbackCase& c = GetParam();
    std::unique_ptr<TConfigForm> form(CreateGenericScreen(LocalLoopbackConfigScreen, "127.0.0.1", 1.0f));
    TEditsPanel* edits = form->Panel()->Edits;
    // qobject_cast gives null if the state item is not a combo box; the assertion then stops the
    // test before state is used.
    auto* state = qobject_cast<QComboBox*>(edits->Items[kState].Control);
    ASSERT_NE(state, nullptr);
    // Index 1 is "disabled", so every step that selects 1 expects method and mode locked.
    ASSERT_EQ(state->count(), 2);
    ASSERT_EQ(state->itemText(1), "disabled");
    {
        // Start from no selection, so that every step is a change.
        QSignalBlocker quiet(state);
        // The blocker keeps this reset from running the rule before the ticks below are set. The
        // blocker's scope ends at the closing brace, so later index changes do signal.
        state->setCurrentIndex(-1);
    }
    // The boxes are ticked after the reset, so each case starts with exactly the ticks it names.
    for (int i : {kMethod, kMode})
        edits->Items[size_t(i)].CheckBox->setChecked(c.tickedBefore);
    const QString keyBefore = Describe(StateOf(edits, 0));

    for (size_t k = 0; k < c.steps.size(); ++k) {
        const Step& step = c.steps[k];
        // In every case, consecutive steps pick different indices, so each call emits a change and
        // runs the rule. For example, in "enabled_again_leaves_the_boxes_unticked", selecting 1
        // locks and unticks both items, and selecting 0 afterwards re-enables them but leaves the
        // boxes unticked.
        state->setCurrentIndex(step.select);
        for (int i : {kMethod, kMode})
            EXPECT_EQ(Describe(StateOf(edits, i)), Describe(step.methodMode))
                << "step " << k << " (index " << step.select << "), item " << i;
        // The state itself and the port key are not touched.
        EXPECT_TRUE(state->isEnabled()) << "step " << k;
        EXPECT_EQ(Describe(StateOf(edits, 0)), keyBefore) << "step " << k;
    }
}

// In the last case, index -1 (no selection) unlocks method and mode as "enabled" does, again
// without re-ticking the boxes.
INSTANTIATE_TEST_SUITE_P(
    Selections, LocalLoopbackStateTest,
    ::testing::Values(LoopbackCase{"disabled_unticks_and_locks", true, {{1, {false, false, false}}}},
                      LoopbackCase{"enabled_keeps_the_ticks", true, {{0, {true, true, true}}}},
                      LoopbackCase{"enabled_again_leaves_the_boxes_unticked",
                                   true,
                                   {{1, {false, false, false}}, {0, {true, true, false}}}},
                      LoopbackCase{
                          "enabled_again_after_ticking_nothing",
                          false,
                          {{0, {true, true, false}}, {1, {false, false, false}}, {0, {true, true, false}}}},
                      LoopbackCase{"no_selection_counts_as_another_entry",
                                   true,
                                   {{1, {false, false, false}}, {-1, {true, true, false}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same rule when the binding shows a selected row in the edit area.
class LocalLoopbackSimTest : public SimFixture {
protected:
    // The form, and with it its binding, is destroyed before the fixture's own teardown runs.
    void TearDown() override {
        form.reset();
        SimFixture::TearDown();
    }

    std::unique_ptr<TConfigForm> form;
};

TEST_F(LocalLoopbackSimTest, SelectingARowAppliesItsState) {
    form.reset(CreateGenericScreen(LocalLoopbackConfigScreen, "127.0.0.1", 1.0f));
    form->show();
    // The row count and the shown values depend on the table's first read, so the test waits until
    // a binding exists and is no longer busy.
    ASSERT_TRUE(WaitUntil([this] { return form->CurrentBinding && !form->CurrentBinding->Busy; }));
    auto* table = static_cast<TSNMPListViewPanel*>(form->Panel());
    NxListView* view = table->List->ListView;
    ASSERT_EQ(view->RowCount(), 12);
    TEditsPanel* edits = table->Edits;
    // Scans column 0 in order and returns the first matching row, or -1, which the ASSERT_GE below
    // catches.
    auto rowOfPort = [view](const QString& port) {
        for (int r = 0; r < view->RowCount(); ++r)
            if (view->Text(r, 0) == port)
                return r;
        return -1;
    };

    // Port 7 runs a test (state enabled), port 1 does not.
    const struct {
        const char* port;
        const char* state;
        bool methodModeEnabled;
    } rows[] = {{"7", "enabled", true}, {"1", "disabled", false}, {"7", "enabled", true}};
    for (const auto& row : rows) {
        const int r = rowOfPort(row.port);
        ASSERT_GE(r, 0) << row.port;
        view->Select(r);
        ASSERT_EQ(edits->ItemText(kState), row.state) << row.port;
        for (int i : {kMethod, kMode}) {
            // Only whether the controls are enabled is checked here; ticks are not compared for
            // selected rows.
            EXPECT_EQ(edits->Items[size_t(i)].Control->isEnabled(), row.methodModeEnabled)
                << "port " << row.port << ", item " << i;
            EXPECT_EQ(edits->Items[size_t(i)].CheckBox->isEnabled(), row.methodModeEnabled)
                << "port " << row.port << ", item " << i;
        }
    }
}

} // namespace
