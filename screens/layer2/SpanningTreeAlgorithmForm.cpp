/*
 * Builds the screen for the switch-wide spanning-tree algorithm state, a single enabled or
 * disabled value on the generic scalar screen. Disabling goes straight through the base Set.
 * Enabling asks for confirmation first. When confirmed, it sends the write while a modal progress
 * window runs and then reads the value again. Declining only reads again, so the combo returns to
 * the switch's state.
 */
#include "screens/layer2/SpanningTreeAlgorithmForm.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ProgressForm.h"

#include <QComboBox>
#include <QLabel>
#include <memory>

namespace {

constexpr OptionEntry kStpAlgorithmStates[] = {{2, "disabled"}, {3, "enabled"}, {}};
const NxOptionList StpAlgorithmOptions(kStpAlgorithmStates, OptIntegerValues);

// The switch-wide state of the device-control group.
constexpr VarDescriptor StpAlgorithmDescriptors[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.1", "Spanning Tree Algorithm", SynInteger, AccReadWrite,
     &StpAlgorithmOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = 0, .Label = "Spanning Tree Algorithm", .Kind = EditorKind::Combo, .Name = "ComboBox1"},
};

constexpr int kSetColumns[] = {0};

constexpr ScalarScreenSpec kSpec{.Caption = "Spanning Tree Algorithm",
                                 .Table = StpAlgorithmDescriptors,
                                 .Editor = kEditor,
                                 .SetColumns = kSetColumns,
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 420,
                                 .Height = 170};

} // namespace

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec) {
    StartFirstRead();
}

void TSpanningTreeAlgorithmForm::SetBtnClick() {
    auto* combo = qobject_cast<QComboBox*>(Control(0));
    if (!combo || !Binding)
        return;
    const QString chosen = combo->currentText();
    if (chosen == QLatin1String("disabled")) {
        TScalarScreen::SetBtnClick();
        return;
    }
    // Any other text, such as an empty combo, sends nothing.
    if (chosen != QLatin1String("enabled") || !CheckReady(Binding))
        return;
    if (Dialogs::Confirm(this, QString::fromLatin1(kEnableQuestion)))
        enableWithProgress();
    else
        RunCycle(*Binding, [this] { StartRefresh(*Binding); });
}

// The write goes out first; the window only counts while the switch works,
// and a refusal ends it at once (the window is not shown at all when the
// refusal came before it). The read that follows waits for both the reply
// and the window.
void TSpanningTreeAlgorithmForm::enableWithProgress() {
    struct State {
        bool replied = false;
        bool ok = false;
        bool windowDone = false;
    };
    // The flags are shared, so the reply callback, which can run after this method returns, still
    // reaches them.
    auto state = std::make_shared<State>();
    auto readAgain = [this] {
        if (Binding)
            Guarded(*Binding, [this] { StartRefresh(*Binding); });
    };
    TProgressForm progress(nullptr, this, nullptr, m_statusPanel.data());
    progress.setWindowTitle(QStringLiteral("Enable STP Progress"));
    progress.LB_Prompt->setText(QStringLiteral("Enable STP is doing..."));
    // Progress lets the reply callback close the window on a refusal. It is cleared before the
    // local window goes out of scope.
    Progress = &progress;
    const bool sent = RunCycle(*Binding, [&] {
        WriteChain(*Binding, {{0}}, [this, state, readAgain](bool allOk) {
            state->replied = true;
            state->ok = allOk;
            if (!allOk && Progress)
                Progress->reject();
            if (state->windowDone)
                readAgain();
        });
    });
    // The window is shown unless the write never went out or a refusal has already come back.
    if (sent && !(state->replied && !state->ok))
        progress.exec();
    Progress = nullptr;
    // From here on, a reply that comes later starts the read itself. When the reply already came,
    // or nothing was sent, the read starts just below instead.
    state->windowDone = true;
    if (!sent || state->replied)
        readAgain();
}
