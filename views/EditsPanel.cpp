/*
 * Builds a scrollable editor with one row per variable of the binding's request list: a check box,
 * a label, and a line edit or combo box that the binding fills and reads. The constructor creates
 * and binds the rows, locks items that are not written or are table index items, lays the rows
 * out, and refits them after each refresh. The AccHidden flag stored in the list decides which
 * rows Layout places, and Items is indexed in step with the list's items. ArrangeCtrlBtn picks the
 * buttons of a TCtrlBtnPanel, and the check-box handlers keep its Set Checked button enabled only
 * while a visible box is checked.
 */
#include "views/EditsPanel.h"

#include "snmp/Messages.h"
#include "snmp/Syntax.h"
#include "snmp/VarList.h"
#include "views/ControlFit.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/Request2Edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Layout distances in pixels, used by Layout.
constexpr int kTop = 20;
constexpr int kLeft = 20;
constexpr int kCheckBoxWidth = 20;
constexpr int kGap = 5;
constexpr int kRowGap = 5;
constexpr int kMinValueHeight = 21;
constexpr int kMargin = 40;
} // namespace

// The read-only-options test comes first, so such an item gets "%s" even for an address. An
// address of any other kind gets "%s{I}".
QString TEditsPanel::DefaultFormat(int32_t syntax, int kind) {
    if (kind == UISnmpVar::ReadOnlyOptions)
        return QStringLiteral("%s");
    if (syntax == SynIpAddress)
        return QStringLiteral("%s{I}");
    // Whole numbers refuse anything but digits (and a leading minus where
    // the type is signed) as they are typed, instead of the agent's "Bad
    // SNMP syntax!" after the write. Only where the operator types.
    if (kind == UISnmpVar::WritableEdit) {
        switch (syntax) {
        case SynInteger:
            return QStringLiteral("%i");
        case SynCounter:
        case SynGauge:
        case SynUInteger:
            return QStringLiteral("%u");
        default:
            break;
        }
    }
    return QStringLiteral("%s");
}

// LockedColor is taken from this panel's own palette at construction.
TEditsPanel::TEditsPanel(QWidget* parent, NxSNMPRequest2Edits* binding) : QFrame(parent), Binding(binding) {
    setObjectName(QStringLiteral("EditsPanel"));
    LockedColor = palette().color(QPalette::Button);

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // Not resizable: m_rows keeps the size Layout gives it, and the scroll area scrolls instead of
    // squeezing the rows.
    ScrollBox->setWidgetResizable(false);
    m_rows = new QWidget;
    m_rows->setObjectName(QStringLiteral("Rows"));
    ScrollBox->setWidget(m_rows);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ScrollBox);

    // Without a binding the panel stays an empty scroll box, because list() dereferences Binding
    // and nothing below may run.
    if (!binding)
        return;
    NxSNMPVarList& vars = list();
    // Sized once to the list's count. Every later call indexes Items and the list by the same i
    // and relies on that count staying the same.
    Items.resize(size_t(vars.Count()));
    for (int i = 0; i < vars.Count(); ++i) {
        const NxSNMPVarItem& item = vars.Item(i);
        UISnmpVar& ui = Items[size_t(i)];
        const bool written = vars.IsWritten(i);
        // The kind follows from two facts, whether the item has options and whether the list
        // writes it. For example, a written item with options becomes a ComboBox.
        if (item.Options)
            ui.Kind = written ? UISnmpVar::ComboBox : UISnmpVar::ReadOnlyOptions;
        else
            ui.Kind = written ? UISnmpVar::WritableEdit : UISnmpVar::ReadOnlyEdit;
        ui.Format = DefaultFormat(item.Syntax, ui.Kind);

        ui.CheckBox = new QCheckBox(m_rows);
        ui.CheckBox->setObjectName(QStringLiteral("CheckBox%1").arg(i));
        ui.CheckBox->setFocusPolicy(Qt::NoFocus);
        // clicked is emitted only for user clicks, not for setChecked, so the programmatic checks
        // made below and in ArrangeCtrlBtn do not run CheckBoxClick.
        connect(ui.CheckBox, &QCheckBox::clicked, this, &TEditsPanel::CheckBoxClick);
        ui.Label = new QLabel(item.Label, m_rows);
        ui.Label->setObjectName(QStringLiteral("Label%1").arg(i));
        ui.Label->adjustSize();
        // Combos are bound without a format; line edits get the format chosen above.
        if (ui.Kind == UISnmpVar::ComboBox) {
            auto* combo = new QComboBox(m_rows);
            combo->setObjectName(QStringLiteral("Value%1").arg(i));
            ui.Control = combo;
            binding->BindControl(i, combo);
        } else {
            auto* edit = new QLineEdit(m_rows);
            edit->setObjectName(QStringLiteral("Value%1").arg(i));
            ui.Control = edit;
            binding->BindFormatted(i, ui.Format, edit);
        }
    }
    // Locks are set before the first Layout, because an unlocked edit's width also counts what its
    // format accepts (see ValueWidth).
    ResetLocks(false);
    Layout(true);
    // After each refresh FitValues widens the rows when a value just read no longer fits.
    connect(binding, &NxSNMPRequest2Controls::RefreshEnded, this, &TEditsPanel::FitValues);
}

// Dereferences Binding without a check, so this is valid only while the binding given at
// construction still exists.
NxSNMPVarList& TEditsPanel::list() const {
    return Binding->Request.VarList;
}

bool TEditsPanel::IsIndexItem(int i) const {
    const NxSNMPVarList& vars = list();
    // Index items are the first KeyCount items, and only when the list is a table.
    return vars.IsTable() && i < vars.KeyCount;
}

void TEditsPanel::SetItemWidth(int width) {
    ItemWidth = width;
    Layout(true);
}

int TEditsPanel::ValueWidth(int i) const {
    // An unlocked edit counts the longest value its format accepts too.
    const QWidget* value = Items[size_t(i)].Control;
    // The largest of the three widths. For example, ItemWidth 121, minimum width 0 and text
    // needing 150 give 150.
    return std::max({ItemWidth, value->minimumWidth(), WidthToShowAll(value)});
}

// Hidden items are skipped. The loop stops at the first value that overflows, because one Layout
// resizes every row.
void TEditsPanel::FitValues() {
    for (int i = 0; i < int(Items.size()); ++i) {
        if (list().Item(i).Flags & AccHidden)
            continue;
        if (ValueWidth(i) > Items[size_t(i)].Control->width()) {
            Layout(true);
            emit WantedSizeChanged();
            return;
        }
    }
}

// The value column starts after the widest label of all items, hidden ones included, so the
// columns do not shift when items are hidden or shown.
void TEditsPanel::Layout(bool resize) {
    int widestLabel = 0;
    for (const UISnmpVar& ui : Items)
        widestLabel = std::max(widestLabel, ui.Label->sizeHint().width());
    const int labelLeft = kLeft + kCheckBoxWidth + kGap;
    const int valueLeft = labelLeft + widestLabel + kGap;

    int top = kTop;
    int previousHeight = -1;
    int right = 0;
    int bottom = 0;
    // Hidden rows still get their width but no geometry, and they do not advance `top`, so the
    // shown rows close up.
    for (size_t i = 0; i < Items.size(); ++i) {
        UISnmpVar& ui = Items[i];
        QWidget* value = ui.Control;
        const int width = ValueWidth(int(i));
        value->resize(width, value->height());
        if (list().Item(int(i)).Flags & AccHidden)
            continue;
        const int height = std::max(kMinValueHeight, value->sizeHint().height());
        // The first shown row sits at kTop, and each later row starts below the previous row plus
        // kRowGap. For example, heights 21 and 25 put the rows at 20 and 46.
        if (previousHeight >= 0)
            top += previousHeight + kRowGap;
        previousHeight = height;
        value->setGeometry(valueLeft, top, width, height);
        // The check box and the label are centred vertically on the value control.
        const int centre = top + height / 2;
        const QSize box = ui.CheckBox->sizeHint();
        ui.CheckBox->setGeometry(kLeft, centre - box.height() / 2, kCheckBoxWidth, box.height());
        const QSize label = ui.Label->sizeHint();
        ui.Label->setGeometry(labelLeft, centre - label.height() / 2, label.width(), label.height());
        right = std::max(right, value->geometry().right() + 1);
        bottom = std::max(bottom, value->geometry().bottom() + 1);
    }
    // The rows widget gets half the margin beyond its content. For example, a right edge at 300
    // gives a width of 320.
    m_rows->resize(right + kMargin / 2, bottom + kMargin / 2);
    if (resize) {
        const int frame = 2 * ScrollBox->frameWidth();
        // The wanted size adds the full margin, and is never smaller than the rows widget plus the
        // scroll area's frame on both sides. For example, 300 with a 1-pixel frame gives max(340,
        // 322) = 340.
        m_wanted = QSize(std::max(right + kMargin, m_rows->width() + frame),
                         std::max(bottom + kMargin, m_rows->height() + frame));
        this->resize(m_wanted);
        updateGeometry();
    }
}

// All three colour groups are set, so the colours hold when the window is inactive and when the
// control is disabled, as locked combos are.
void TEditsPanel::paintValue(int i, const QColor& text, const QColor& base) {
    QWidget* value = Items[size_t(i)].Control;
    QPalette palette = value->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Button, base);
    }
    value->setPalette(palette);
}

// An index out of range warns the operator here, while UnlockItem, HideItem and ShowItem silently
// ignore it.
void TEditsPanel::LockItem(int i) {
    if (i < 0 || i >= int(Items.size())) {
        Dialogs::Warning(window(),
                         QStringLiteral("aIdx is overtop!\n you may define < %1").arg(Items.size()));
        return;
    }
    UISnmpVar& ui = Items[size_t(i)];
    ui.Locked = true;
    ui.CheckBox->setEnabled(false);
    // A locked box is unchecked and hidden, so it never counts for AnyVisibleChecked or for the
    // single-item rule in ArrangeCtrlBtn.
    ui.CheckBox->hide();
    ui.CheckBox->setChecked(false);
    // A locked line edit stays enabled but read-only, so its text can still be selected by click.
    // Other controls are disabled.
    if (auto* edit = qobject_cast<QLineEdit*>(ui.Control)) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
    } else {
        ui.Control->setEnabled(false);
    }
    paintValue(i, LockedFontColor, LockedColor);
}

void TEditsPanel::UnlockItem(int i) {
    if (i < 0 || i >= int(Items.size()))
        return;
    UISnmpVar& ui = Items[size_t(i)];
    ui.Locked = false;
    ui.CheckBox->setEnabled(true);
    // The box is shown again only when the item is not hidden.
    ui.CheckBox->setVisible(!(list().Item(i).Flags & AccHidden));
    ui.CheckBox->setChecked(DefaultChecked);
    if (auto* edit = qobject_cast<QLineEdit*>(ui.Control)) {
        edit->setReadOnly(false);
        edit->setFocusPolicy(Qt::StrongFocus);
    }
    // Enables every kind of control, undoing LockItem's disabling of combos.
    ui.Control->setEnabled(true);
    // Unlocked colours are always black on white, not the palette the control had before.
    paintValue(i, Qt::black, Qt::white);
}

void TEditsPanel::ResetLocks(bool checked) {
    DefaultChecked = checked;
    const NxSNMPVarList& vars = list();
    for (int i = 0; i < int(Items.size()); ++i) {
        // An item is locked when the list does not write it or when it is an index item; every
        // other item is unlocked.
        if (!vars.IsWritten(i) || IsIndexItem(i))
            LockItem(i);
        else
            UnlockItem(i);
    }
}

void TEditsPanel::HideItem(int i) {
    if (i < 0 || i >= int(Items.size()))
        return;
    // The flag lives in the list, where Layout and FitValues read it. The row's space is taken
    // back only at the next Layout, which this does not call.
    list().Item(i).Flags |= AccHidden;
    UISnmpVar& ui = Items[size_t(i)];
    ui.CheckBox->hide();
    ui.Label->hide();
    ui.Control->hide();
}

void TEditsPanel::ShowItem(int i) {
    if (i < 0 || i >= int(Items.size()))
        return;
    list().Item(i).Flags &= ~AccHidden;
    UISnmpVar& ui = Items[size_t(i)];
    // A locked item keeps its check box hidden.
    ui.CheckBox->setVisible(!ui.Locked);
    ui.Label->show();
    ui.Control->show();
}

// Clears both the controls and the values stored in the list. Index -1 leaves a combo with no
// selection.
void TEditsPanel::ClearValues() {
    NxSNMPVarList& vars = list();
    for (size_t i = 0; i < Items.size(); ++i) {
        if (auto* edit = qobject_cast<QLineEdit*>(Items[i].Control))
            edit->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(Items[i].Control))
            combo->setCurrentIndex(-1);
        vars.Item(int(i)).Value.clear();
    }
}

QString TEditsPanel::ItemText(int i) const {
    const QWidget* value = Items[size_t(i)].Control;
    if (auto* edit = qobject_cast<const QLineEdit*>(value))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(value))
        return combo->currentText();
    // Empty for a control that is neither a line edit nor a combo box.
    return QString();
}

bool TEditsPanel::IsItemEmpty(int i) const {
    return ItemText(i).isEmpty();
}

bool TEditsPanel::AnyUnlocked() const {
    return std::any_of(Items.begin(), Items.end(), [](const UISnmpVar& ui) { return !ui.Locked; });
}

// Throws when the panel has no binding.
void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons) {
    if (!Binding)
        throw NxException(QStringLiteral("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!"), -1);
    m_buttons = buttons;
    for (QWidget* w :
         {static_cast<QWidget*>(buttons->RefreshBtn), static_cast<QWidget*>(buttons->SetCheckedBtn),
          static_cast<QWidget*>(buttons->CheckAllBtn), static_cast<QWidget*>(buttons->ClearChecksBtn),
          static_cast<QWidget*>(buttons->CloseBtn)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(buttons->Counter), static_cast<QWidget*>(buttons->SamplesLabel),
                       static_cast<QWidget*>(buttons->EditBtn), static_cast<QWidget*>(buttons->AddBtn),
                       static_cast<QWidget*>(buttons->DeleteBtn)})
        w->hide();
    // With nothing unlocked the panel is a read-only view, so the three set buttons go.
    if (!AnyUnlocked()) {
        buttons->SetCheckedBtn->hide();
        buttons->CheckAllBtn->hide();
        buttons->ClearChecksBtn->hide();
    } else {
        const auto usable = [](const UISnmpVar& ui) {
            return !ui.CheckBox->isHidden() && ui.CheckBox->isEnabled();
        };
        // "Usable" means the box is shown and enabled, that is, an unlocked item that is not
        // hidden. Zero usable boxes also take this branch.
        if (std::count_if(Items.begin(), Items.end(), usable) <= 1) {
            // One item to write: a plain "Set" that always includes it.
            buttons->CheckAllBtn->hide();
            buttons->ClearChecksBtn->hide();
            buttons->SetCheckedBtn->setText(QStringLiteral("Set"));
            buttons->SetCheckedBtn->setEnabled(true);
            for (UISnmpVar& ui : Items)
                if (usable(ui))
                    ui.CheckBox->setChecked(true);
            // Counts checked boxes over all items, hidden ones included. With one usable item this
            // is 1, so every box is hidden and the checked one stays checked under "Set".
            const auto checked = std::count_if(Items.begin(), Items.end(),
                                               [](const UISnmpVar& ui) { return ui.CheckBox->isChecked(); });
            if (checked <= 1)
                for (UISnmpVar& ui : Items)
                    ui.CheckBox->hide();
        }
    }
    // Must come after the show and hide calls, because the column stacks only the shown controls.
    buttons->ArrangeButtons();
}

bool TEditsPanel::AnyVisibleChecked() const {
    return std::any_of(Items.begin(), Items.end(), [](const UISnmpVar& ui) {
        return !ui.CheckBox->isHidden() && ui.CheckBox->isChecked();
    });
}

// Connected to every item's clicked signal.
void TEditsPanel::CheckBoxClick() {
    if (m_buttons)
        m_buttons->SetCheckedBtn->setEnabled(AnyVisibleChecked());
}

// Only enabled boxes change, so locked items stay unchecked. Enabled boxes of hidden items are
// checked too.
void TEditsPanel::CheckAll() {
    for (UISnmpVar& ui : Items)
        if (ui.CheckBox->isEnabled())
            ui.CheckBox->setChecked(true);
    // CheckAll only ever enables Set Checked, and ClearChecks only ever disables it.
    if (m_buttons && AnyVisibleChecked())
        m_buttons->SetCheckedBtn->setEnabled(true);
}

void TEditsPanel::ClearChecks() {
    for (UISnmpVar& ui : Items)
        if (ui.CheckBox->isEnabled())
            ui.CheckBox->setChecked(false);
    if (m_buttons && !AnyVisibleChecked())
        m_buttons->SetCheckedBtn->setEnabled(false);
}
