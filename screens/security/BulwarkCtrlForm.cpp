/*
 * Edits the bulwark scalars: rising and falling thresholds, mode and alarm state, plus a read-only
 * current status. Each writable item gets a check box beside its control, and Set is enabled only
 * while at least one box is ticked. Set validates the ticked thresholds and writes each ticked
 * item as its own PDU, in an order that depends on the falling threshold last read. It then notes
 * any items left unwritten and refreshes, which also updates that remembered threshold.
 */
#include "screens/security/BulwarkCtrlForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr OptionEntry kMode[] = {{1, "strict"}, {2, "fuzzy"}, {}};
const NxOptionList ModeOptions(kMode, OptIntegerValues);
constexpr OptionEntry kCurrent[] = {{1, "normal"}, {2, "exhausted"}, {}};
const NxOptionList CurrentOptions(kCurrent, OptIntegerValues);

// The values index kBulwark, kNames and checks(); kNames has no entry for ItemCurrent, so it must
// never be indexed by that value.
enum BulwarkItem { ItemRising, ItemFalling, ItemMode, ItemAlarm, ItemCurrent };

constexpr VarDescriptor kBulwark[] = {
    {"1.3.6.1.4.1.32473.12.19.2.1", "Bulwark Rising Threshold", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.19.2.2", "Bulwark Falling Threshold", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.19.2.3", "Bulwark mode", SynInteger, AccReadWrite, &ModeOptions},
    {"1.3.6.1.4.1.32473.12.19.2.4", "Bulwark Alarm Admin State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.19.2.5", "Bulwark Current Status", SynInteger, AccReadOnly, &CurrentOptions},
    {},
};

// Only the read-only status is laid out from the spec; the constructor adds the four writable
// items together with their check boxes.
constexpr EditorRow kEditor[] = {
    {.Item = ItemCurrent, .Label = "Current State", .Kind = EditorKind::Combo, .Name = "cbxCurrentState"},
};

// Set is the screen's own; the kit's Set button is wanted.
constexpr int kWritable[] = {ItemRising, ItemFalling, ItemMode, ItemAlarm};

constexpr ScalarScreenSpec kSpec{.Caption = "Bulwark Control",
                                 .Table = kBulwark,
                                 .Editor = kEditor,
                                 .SetColumns = kWritable,
                                 .Status = StatusPlace::StatusBar,
                                 .Width = 520,
                                 .Height = 260};

constexpr const char* kNames[] = {"Rising Threshold", "Falling Threshold", "Mode", "Alarm State"};

} // namespace

TBulwarkCtrlForm::TBulwarkCtrlForm(QWidget* parent, int portCount) : TScalarScreen(parent, portCount, kSpec) {
    auto makeCheck = [this](const char* caption, const char* name) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), this);
        box->setObjectName(QString::fromLatin1(name));
        connect(box, &QCheckBox::toggled, this, &TBulwarkCtrlForm::showSetState);
        return box;
    };
    ckRising = makeCheck(kNames[ItemRising], "ckRising");
    ckFalling = makeCheck(kNames[ItemFalling], "ckFalling");
    ckMode = makeCheck(kNames[ItemMode], "ckMode");
    ckAlarm = makeCheck(kNames[ItemAlarm], "ckAlarm");
    auto makeEdit = [this](int item, const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        // The format bounds a threshold to 20..100 in at most three digits, the same range
        // thresholdsInRange checks.
        Binding->BindFormatted(item, QStringLiteral("%i{n20x100l3}"), edit);
        return edit;
    };
    auto makeCombo = [this](int item, const char* name) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(name));
        Binding->BindControl(item, combo);
        return combo;
    };
    AddEditorControl(ItemRising, ckRising, makeEdit(ItemRising, "edtRising"));
    AddEditorControl(ItemFalling, ckFalling, makeEdit(ItemFalling, "edtFalling"));
    AddEditorControl(ItemMode, ckMode, makeCombo(ItemMode, "cbxMode"));
    AddEditorControl(ItemAlarm, ckAlarm, makeCombo(ItemAlarm, "cbxAlarm"));
    // The current status is shown only, and its control takes no input.
    if (QWidget* current = Control(ItemCurrent))
        current->setEnabled(false);
    AddButton("Check All", "btnCheckAll", [this] { CheckAllClick(); });
    AddButton("Clear Checks", "btnClearChecks", [this] { ClearChecksClick(); });

    // The order of a Set depends on the falling threshold the switch holds.
    connect(Binding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] {
        bool ok = false;
        // A text that is not a number leaves the last value in place.
        const int falling = qobject_cast<QLineEdit*>(Control(ItemFalling))->text().toInt(&ok);
        if (ok)
            m_lastFalling = falling;
    });
    // Run once so that Set starts disabled while no check is ticked.
    showSetState();
    StartFirstRead();
}

void TBulwarkCtrlForm::showSetState() {
    if (auto* set = findChild<QPushButton*>(QStringLiteral("SetBtn")))
        set->setEnabled(
            std::any_of(checks().begin(), checks().end(), [](QCheckBox* c) { return c->isChecked(); }));
}

void TBulwarkCtrlForm::CheckAllClick() {
    for (QCheckBox* c : checks())
        c->setChecked(true);
}

void TBulwarkCtrlForm::ClearChecksClick() {
    for (QCheckBox* c : checks())
        c->setChecked(false);
}

// Only ticked thresholds are checked; the first one that is out of range or not a number stops the
// Set with a notice, such as Rising Threshold should between 20-100 for 15.
bool TBulwarkCtrlForm::thresholdsInRange() {
    for (int item : {ItemRising, ItemFalling}) {
        if (!checks()[size_t(item)]->isChecked())
            continue;
        auto* edit = qobject_cast<QLineEdit*>(Control(item));
        bool ok = false;
        const int value = edit->text().toInt(&ok);
        if (!Require(ok && value >= 20 && value <= 100, edit,
                     QStringLiteral("%1 should between 20-100").arg(QLatin1String(kNames[item]))))
            return false;
    }
    return true;
}

void TBulwarkCtrlForm::SetBtnClick() {
    if (!Binding || !CheckReady(Binding) || !thresholdsInRange())
        return;
    std::vector<int> order;
    const int newFalling = qobject_cast<QLineEdit*>(Control(ItemFalling))->text().toInt();
    // Example: the switch holds falling 60; with both ticked and falling 40, rising 50, the order
    // is falling then rising; with falling 70, rising 90, it stays rising then falling.
    if (ckRising->isChecked() && ckFalling->isChecked() && newFalling < m_lastFalling)
        order = {ItemFalling, ItemRising}; // lowering: the falling one first
    else
        for (int item : {ItemRising, ItemFalling})
            if (checks()[size_t(item)]->isChecked())
                order.push_back(item);
    // Mode and alarm always go after the thresholds.
    for (int item : {ItemMode, ItemAlarm})
        if (checks()[size_t(item)]->isChecked())
            order.push_back(item);
    std::vector<Pdu> pdus;
    for (int item : order)
        pdus.push_back({item});
    RunCycle(*Binding, [this, &pdus, order] {
        WriteChain(*Binding, std::move(pdus), [this, order](bool allOk) {
            if (!allOk && LastChainSent() < order.size()) {
                QStringList unwritten;
                for (size_t k = LastChainSent(); k < order.size(); ++k)
                    unwritten << QString::fromLatin1(kNames[order[k]]);
                const QString note =
                    QStringLiteral(" Not written: %1.").arg(unwritten.join(QStringLiteral(", ")));
                if (m_writePanel)
                    m_writePanel->setText(m_writePanel->text() + note);
            }
            // The refresh shows what the switch now holds, whether or not every write succeeded.
            if (Binding)
                Guarded(*Binding, [this] { StartRefresh(*Binding); });
        });
    });
}
