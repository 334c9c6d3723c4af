#pragma once
#include "screens/EditorRows.h"
#include "views/Request2Edits.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <span>
#include <vector>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QPushButton;

// One field of an edit dialog: an EditorRow (Edit or Combo) and, when
// CheckName is given, a check box in front of it that says whether the
// field is written.
struct DialogRow {
    int Item = 0;
    const char* Label = "";
    EditorKind Kind = EditorKind::Edit;
    const char* Format = "%s";
    const char* Name = nullptr;
    const char* CheckName = nullptr;
};

// The edit dialog of a list screen: its fields are bound to the list
// screen's binding (a selected row fills them), it collects values and the
// screen writes them. It lives as long as the screen; opening it does not
// block (window-modal).
//
//   m_dialog = new TEditDialog(this, *TableBinding, kDialogRows);
//   m_dialog->AddButton("Set", "DlgSetBtn", [this] { dialogSet(); });
//   m_dialog->Open("Log Host Add: 10.90.90.90");
class TEditDialog : public QDialog {
    Q_OBJECT
public:
    TEditDialog(QWidget* screen, NxSNMPRequest2Edits& binding, std::span<const DialogRow> rows);

    QWidget* Control(int item) const { return m_controls.value(item); }
    QCheckBox* Check(int item) const { return m_checks.value(item); }
    QString Text(int item) const; // an edit's text, a combo's shown text
    QPushButton* AddButton(const char* caption, const char* name, std::function<void()> handler);

    // Empties every edit and combo box.
    void Clear();
    // Ticks (or clears) every check box.
    void CheckAll(bool on = true);
    // The items of the fields that go out: a box ticked, or no box.
    std::vector<int> Checked() const;
    // Selects `value` of item `item`'s options in its combo box.
    void SelectValue(int item, int32_t value);
    // The value of item `item`'s combo selection, 0 when nothing is chosen.
    int32_t ComboValue(int item) const;
    void Open(const QString& caption);

private:
    NxSNMPRequest2Edits& m_binding;
    QGridLayout* m_grid = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    QHash<int, QWidget*> m_controls;
    QHash<int, QCheckBox*> m_checks;
    std::vector<int> m_items;
};
