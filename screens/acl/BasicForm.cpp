/*
 * Builds the rule screens' check-box-per-column editor on top of the kit table screen and supplies
 * the small helpers those screens call. The constructor sizes CheckBoxes and ValueControls to the
 * binding's item count and fills ValueControls with the kit editor's own controls. Then, for each
 * CheckedRow, it makes a check box or radio button and a combo or line edit, binds the value
 * control to the item and overwrites both slots. Group marks live in a dynamic property, so
 * switchGroup finds controls by scanning both lists.
 */
#include "screens/acl/BasicForm.h"

#include "snmp/AddressChecks.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The dynamic property name under which Tag and SetTag keep a control's group mark; a control
// never tagged reads as 0.
constexpr const char* kTagProperty = "Tag";

// The rule screens' port selector has as many boxes as the table's list has
// bits, whatever the table data says; the model decides how many of them
// are shown.
TableScreenSpec WithBasicPorts(TableScreenSpec spec, int portBits) {
    // The spec is taken by value, so the base constructor gets an adjusted copy and the caller's
    // constant spec stays as it is.
    spec.PortListBits = portBits;
    return spec;
}

// Returns the first PortList row's item, or -1 when there is none; then Ports() is null and
// PortsChosen always refuses.
int PortItem(EditorRows rows) {
    for (const EditorRow& row : rows)
        if (row.Kind == EditorKind::PortList)
            return row.Item;
    return -1;
}

// Only line edits and combo boxes can be empty; any other widget, and null, counts as filled, so
// checks on it pass.
bool IsEmpty(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().isEmpty();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText().isEmpty();
    return false;
}

} // namespace

TBasicForm::TBasicForm(QWidget* parent, int portCount, const TableScreenSpec& spec, CheckedRows rows,
                       int portBits)
    : TTableScreen(parent, portCount, WithBasicPorts(spec, portBits)), m_portItem(PortItem(spec.Editor)) {
    // Both lists are indexed by item number, so they are sized before any row writes into them; an
    // item without a checked row keeps a null check box.
    const int count = TableBinding->Request.VarList.Count();
    CheckBoxes.fill(nullptr, count);
    ValueControls.fill(nullptr, count);
    // Each slot starts with the control the kit editor made for that item, if any; the checked
    // rows below replace their own items' slots.
    for (int i = 0; i < count; ++i)
        ValueControls[i] = Control(i);

    for (const CheckedRow& row : rows) {
        QAbstractButton* check = nullptr;
        if (row.Radio)
            check = new QRadioButton(QString::fromUtf8(row.Check), this);
        else
            check = new QCheckBox(QString::fromUtf8(row.Check), this);
        // A row with no CheckName gets an empty object name rather than a null one.
        check->setObjectName(QString::fromLatin1(row.CheckName ? row.CheckName : ""));
        SetTag(check, row.Tag);

        QWidget* control = nullptr;
        if (row.Kind == EditorKind::Combo) {
            control = new QComboBox(this);
            // Combo rows are bound without a format; edit rows get the row's Format as their
            // constraint.
            TableBinding->BindControl(row.Item, control);
        } else {
            auto* edit = new QLineEdit(this);
            TableBinding->BindFormatted(row.Item, QString::fromLatin1(row.Format), edit);
            control = edit;
        }
        control->setObjectName(QString::fromLatin1(row.Name ? row.Name : ""));
        SetTag(control, row.Tag);
        AddEditorControl(row.Item, check, control);
        CheckBoxes[row.Item] = check;
        ValueControls[row.Item] = control;
    }
}

int TBasicForm::Tag(const QWidget* control) {
    return control ? control->property(kTagProperty).toInt() : 0;
}

void TBasicForm::SetTag(QWidget* control, int tag) {
    if (control)
        control->setProperty(kTagProperty, tag);
}

void TBasicForm::SwitchOff(QWidget* control) {
    if (!control)
        return;
    control->setEnabled(false);
    // Only edits are emptied and buttons unchecked; a disabled combo box keeps its current entry.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->clear();
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // A radio button of an exclusive group cannot be unchecked directly.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    }
}

void TBasicForm::SwitchOn(QWidget* control) {
    if (control)
        control->setEnabled(true);
}

void TBasicForm::switchGroup(int tag, bool on) {
    // Only items with a check box are looked at: a tagged control in an item without one is never
    // switched.
    for (int i = 0; i < VarCount(); ++i) {
        if (!CheckBoxes[i])
            continue;
        for (QWidget* w : {static_cast<QWidget*>(CheckBoxes[i]), ValueControls[i]})
            if (w && Tag(w) == tag)
                on ? SwitchOn(w) : SwitchOff(w);
    }
}

void TBasicForm::SwitchOffGroup(int tag) {
    switchGroup(tag, false);
}

void TBasicForm::SwitchOnGroup(int tag) {
    switchGroup(tag, true);
}

void TBasicForm::ClearControls(const QList<QWidget*>& controls) {
    for (QWidget* control : controls) {
        // An empty combo gets index -1, meaning no entry selected.
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
    }
}

void TBasicForm::ClearChecks(const QList<QAbstractButton*>& checks) {
    for (QAbstractButton* check : checks) {
        if (!check)
            continue;
        // Exclusivity is dropped just long enough to uncheck a radio button, then restored so the
        // group still acts as one choice.
        const bool exclusive = check->autoExclusive();
        check->setAutoExclusive(false);
        check->setChecked(false);
        check->setAutoExclusive(exclusive);
    }
}

void TBasicForm::TickEnabled(const QList<QAbstractButton*>& checks) {
    // Radio buttons are skipped, so "Check All" never picks a VLAN radio; disabled boxes stay as
    // they are.
    for (QAbstractButton* check : checks)
        if (qobject_cast<QCheckBox*>(check) && check->isEnabled())
            check->setChecked(true);
}

void TBasicForm::Refuse(QWidget* control, const QString& message) {
    Dialogs::Info(this, message);
    // Focus goes only to an enabled control.
    if (control && control->isEnabled())
        control->setFocus();
}

bool TBasicForm::CheckTickedNotEmpty(const QAbstractButton* check, QWidget* control, const QString& message) {
    // Refuses only when the box is ticked and its control is empty; no box, an unticked box or a
    // filled control all pass.
    if (!check || !check->isChecked() || !IsEmpty(control))
        return true;
    Refuse(control, message);
    return false;
}

bool TBasicForm::CheckNotEmpty(QWidget* control, const QString& message) {
    if (!control || !IsEmpty(control))
        return true;
    Refuse(control, message);
    return false;
}

TStackingPortUitForm* TBasicForm::Ports() const {
    return m_portItem >= 0 ? PortSelector(m_portItem) : nullptr;
}

bool TBasicForm::PortsChosen() {
    // Looks at no more than kPortBits boxes and no more than the selector has; a 32-bit list stops
    // after 32. With no selector, or no box ticked, it refuses.
    if (TStackingPortUitForm* ports = Ports())
        for (int i = 0; i < kPortBits && i < ports->PortCheckBoxes.size(); ++i)
            if (ports->PortCheckBoxes[i]->isChecked())
                return true;
    Dialogs::Info(this, QString::fromLatin1(kNoPortText));
    return false;
}

bool TBasicForm::IsValidIPv4(const QString& text) {
    // Valid exactly when the dotted-quad parse yields a value.
    return ParseDottedQuad(text).has_value();
}

bool TBasicForm::IsValidMac(const QString& text) {
    return IsMacHex(text);
}

std::vector<int> TBasicForm::TickedItems() const {
    std::vector<int> items;
    // Starting at KeyCount leaves the ID check boxes out, and a disabled box is not counted even
    // when ticked.
    for (int i = KeyCount(); i < VarCount(); ++i)
        if (CheckBoxes[i] && CheckBoxes[i]->isEnabled() && CheckBoxes[i]->isChecked())
            items.push_back(i);
    return items;
}

void TBasicForm::ClearEditor() {
    // The kit's clear runs first, so the combo reset and the cleared checks are the final state.
    TTableScreen::ClearEditor();
    ClearControls(ValueControls);
    ClearChecks(CheckBoxes);
}
