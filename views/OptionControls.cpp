/*
 * Fills combo boxes and QGroupBox radio groups from an NxOptionList, then selects or reads their
 * entries by position. Selection for both kinds goes through resolve, which searches a plain list
 * of entry texts, so combo boxes and radio groups share one lookup. A radio group's items are its
 * QRadioButton descendants in the order findChildren returns them. Every index used here is a
 * position in that list.
 */
#include "views/OptionControls.h"

#include "snmp/OptionList.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The entry whose text matches, ignoring case as option lists do.
int indexOfText(const QStringList& entries, const QString& text) {
    // This is a linear scan, so with duplicate texts the first match wins, and an empty list gives
    // -1.
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Without options, the text must match an entry directly. With options, SelectIndex first turns
// the text into an option position. That option's text is then looked up among the entries, so a
// failed SelectIndex gives -1, and so does an option the control does not hold.
int resolve(const QStringList& entries, const NxOptionList* options, const QString& text) {
    if (!options)
        return indexOfText(entries, text);
    const int option = options->SelectIndex(text);
    return option < 0 ? -1 : indexOfText(entries, options->Text(option));
}

QStringList comboEntries(const QComboBox* combo) {
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    return entries;
}

QStringList radioEntries(const QGroupBox* group) {
    QStringList entries;
    for (const QRadioButton* b : RadioButtons(group))
        entries << b->text();
    return entries;
}

} // namespace

void FillComboBox(QComboBox* combo, const NxOptionList& options) {
    combo->clear();
    for (int i = 0; i < options.Count(); ++i)
        combo->addItem(options.Text(i));
}

void FillRadioGroup(QGroupBox* group, const NxOptionList& options) {
    // The old buttons are deleted first so that the new ones are the group's only radio items. An
    // existing layout is reused rather than replaced.
    qDeleteAll(RadioButtons(group));
    QLayout* layout = group->layout();
    if (!layout)
        layout = new QVBoxLayout(group);
    for (int i = 0; i < options.Count(); ++i)
        layout->addWidget(new QRadioButton(options.Text(i), group));
}

// setCurrentIndex(-1) clears the combo's choice, so a text that fits nothing leaves nothing chosen
// instead of keeping the previous entry.
int SelectInComboBox(QComboBox* combo, const NxOptionList* options, const QString& text) {
    const int index = resolve(comboEntries(combo), options, text);
    combo->setCurrentIndex(index);
    return index;
}

int SelectInRadioGroup(QGroupBox* group, const NxOptionList* options, const QString& text) {
    const int index = resolve(radioEntries(group), options, text);
    SetRadioGroupIndex(group, index);
    return index;
}

QList<QRadioButton*> RadioButtons(const QGroupBox* group) {
    return group->findChildren<QRadioButton*>();
}

int RadioGroupIndex(const QGroupBox* group) {
    const QList<QRadioButton*> buttons = RadioButtons(group);
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

// Checks the button at index and unchecks any other checked one; an index of -1, or one past the
// end, leaves every button unchecked.
void SetRadioGroupIndex(QGroupBox* group, int index) {
    const QList<QRadioButton*> buttons = RadioButtons(group);
    for (int i = 0; i < buttons.size(); ++i) {
        QRadioButton* b = buttons[i];
        if (i == index) {
            b->setChecked(true);
        } else if (b->isChecked()) {
            // An exclusive button cannot be unchecked directly.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
}

QString RadioGroupText(const QGroupBox* group) {
    const QList<QRadioButton*> buttons = RadioButtons(group);
    // RadioGroupIndex lists the children again in the same order, so i indexes buttons correctly.
    const int i = RadioGroupIndex(group);
    return i < 0 ? QString() : buttons[i]->text();
}
