#pragma once
#include <QList>
#include <QString>

class NxOptionList;
class QComboBox;
class QGroupBox;
class QRadioButton;

// Option lists in combo boxes and radio groups. A radio group is a QGroupBox
// whose QRadioButton children, in creation order, are its items.

// Clear the items and add every text of `options` in list order.
void FillComboBox(QComboBox* combo, const NxOptionList& options);
void FillRadioGroup(QGroupBox* group, const NxOptionList& options);

// Select what `text` names: the option with that text, else the option with
// that value (the combo box's / group's entry with the option's text); without
// options, the entry with that text. Nothing is selected when none fits.
// Returns the selected position or -1.
int SelectInComboBox(QComboBox* combo, const NxOptionList* options, const QString& text);
int SelectInRadioGroup(QGroupBox* group, const NxOptionList* options, const QString& text);

// The radio group's items.
QList<QRadioButton*> RadioButtons(const QGroupBox* group);
int RadioGroupIndex(const QGroupBox* group);
// -1 clears the selection.
void SetRadioGroupIndex(QGroupBox* group, int index);
QString RadioGroupText(const QGroupBox* group);
