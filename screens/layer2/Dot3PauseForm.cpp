/*
 * Sets up the pause screen on the shared port screen. The table reads each port's admin and
 * operational pause mode, both shown through the same four-value option list. The editor holds a
 * hidden index and an admin-mode combo, and Set writes only the admin mode. The counter table
 * supplies the in and out pause frame counters, named in the constructor in the same order.
 */
#include "screens/layer2/Dot3PauseForm.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

enum PauseItem { ItemIndex, ItemAdminMode, ItemOperMode };

// Values 1 to 4; the empty entry ends the list.
constexpr OptionEntry kPauseModes[] = {
    {1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}, {}};
// Shared by the admin and operational columns, so both show the same mode names.
const NxOptionList PauseModeOptions(kPauseModes, OptIntegerValues);

constexpr VarDescriptor kDot3Pause[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", SynInteger, AccReadWrite, &PauseModeOptions},
    {"1.3.6.1.2.1.10.7.10.1.2", "Oper Mode", SynInteger, AccReadOnly, &PauseModeOptions},
    {},
};

constexpr VarDescriptor kDot3PauseCounters[] = {
    {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", SynCounter, AccReadOnly},
    {},
};

// The index row is hidden, so the operator changes only the admin mode.
constexpr EditorRow kEditor[] = {
    {.Item = ItemIndex, .Label = "Index", .Format = "%i", .Name = "edtIndex", .Hidden = true},
    {.Item = ItemAdminMode, .Label = "Admin Mode", .Kind = EditorKind::Combo, .Name = "cbxAdminMode"},
};

constexpr int kSetColumns[] = {ItemAdminMode};

constexpr TableScreenSpec kSpec{.Caption = "dot3PauseForm",
                                .Table = kDot3Pause,
                                .Kind = MVT_FMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .Editor = kEditor,
                                .SetColumns = kSetColumns,
                                .Buttons = {.Refresh = "btnGet", .Set = "btnSet", .Stop = "btnStop"},
                                .Width = 600,
                                .Height = 620};

} // namespace

// The names must follow the order of kDot3PauseCounters, because showCounters fills row i from
// counter i.
Tdot3PauseForm::Tdot3PauseForm(QWidget* parent, int portCount)
    : TDot3PortScreen(parent, portCount, kSpec, kDot3PauseCounters,
                      {QStringLiteral("In Pause Frame"), QStringLiteral("Out Pause Frame")}) {
    StartFirstRead();
}
