/*
 * Defines the log save method and interval items and a screen that enables the interval edit only
 * for time-interval. showInterval runs when the combo changes and after each read. Set refuses to
 * write without a method. It sends the method, plus the interval only for time-interval, then
 * reads the settings again.
 */
#include "screens/system/LogSaveControlForm.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

enum LogSaveItem { ItemMethod, ItemInterval };
namespace SaveMethod {
// These are the values listed in kSaveMethod. method() returns 0 when nothing valid is chosen,
// which matches none of them.
enum : int32_t { TimeInterval = 1, OnDemand = 2, LogTrigger = 3 };
}

constexpr OptionEntry kSaveMethod[] = {{SaveMethod::TimeInterval, "time-interval"},
                                       {SaveMethod::OnDemand, "on-demand"},
                                       {SaveMethod::LogTrigger, "log-trigger"},
                                       {}};
const NxOptionList SaveMethodOptions(kSaveMethod, OptIntegerValues);

constexpr VarDescriptor kLogSave[] = {
    {"1.3.6.1.4.1.32473.12.12.3.1", "Log Save Method", SynInteger, AccReadWrite, &SaveMethodOptions},
    {"1.3.6.1.4.1.32473.12.12.3.2", "Log SaveTime Interval", SynInteger, AccReadWrite},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ItemMethod, .Label = "Log Save Method", .Kind = EditorKind::Combo, .Name = "cbxLogSaveMethod"},
    {.Item = ItemInterval,
     .Label = "Log SaveTime Interval",
     .Format = "%i{n0x65535l5a}",
     .Name = "EdLogSavetimeInterval"},
};

constexpr int kSetColumns[] = {ItemMethod, ItemInterval};

constexpr ScalarScreenSpec kSpec{.Caption = "Log Save Control",
                                 .Table = kLogSave,
                                 .Editor = kEditor,
                                 .SetColumns = kSetColumns,
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 480,
                                 .Height = 160};

} // namespace

TLogSaveControlForm::TLogSaveControlForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec) {
    if (auto* combo = qobject_cast<QComboBox*>(Control(ItemMethod)))
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { showInterval(); });
    // Also runs after every read, so the interval edit's state follows the value just read and not
    // only the user's changes.
    connect(Binding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] { showInterval(); });
    StartFirstRead();
}

int32_t TLogSaveControlForm::method() const {
    auto* combo = qobject_cast<QComboBox*>(Control(ItemMethod));
    // An index outside the options, such as -1 when nothing is selected, gives 0.
    if (!combo || combo->currentIndex() < 0 || combo->currentIndex() >= SaveMethodOptions.Count())
        return 0;
    // The combo index is taken as a position in SaveMethodOptions, and Number gives that option's
    // integer.
    return SaveMethodOptions.Number(combo->currentIndex());
}

void TLogSaveControlForm::showInterval() {
    if (QWidget* interval = Control(ItemInterval))
        interval->setEnabled(method() == SaveMethod::TimeInterval);
}

void TLogSaveControlForm::SetBtnClick() {
    // No write while the first read has not completed or a request on the binding is still
    // running.
    if (!Binding || !DataComplete || Busy(*Binding))
        return;
    if (method() == 0) {
        Dialogs::Info(this, QStringLiteral("You should choose Log Save Method."));
        if (QWidget* combo = Control(ItemMethod))
            combo->setFocus();
        return;
    }
    std::vector<int> columns{ItemMethod};
    // For on-demand or log-trigger only the method is written, so the interval on the switch is
    // left as it was.
    if (method() == SaveMethod::TimeInterval)
        columns.push_back(ItemInterval);
    RunCycle(*Binding, [this, &columns] {
        WriteChain(*Binding, {std::move(columns)}, [this](bool) {
            // The settings are read again whatever the write's outcome, if the binding still
            // exists.
            if (Binding)
                Guarded(*Binding, [this] { StartRefresh(*Binding); });
        });
    });
}
