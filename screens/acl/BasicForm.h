#pragma once
#include "screens/TableScreen.h"

#include <QList>
#include <cstdint>
#include <span>
#include <vector>

class QAbstractButton;

// One optional column of a rule screen: a check box (or a radio button) in
// the label's place says whether the column takes part; beside it the
// column's value control.
struct CheckedRow {
    int Item = 0;
    const char* Check = "";             // caption of the check box
    const char* CheckName = nullptr;    // its object name
    EditorKind Kind = EditorKind::Edit; // Edit or Combo
    const char* Format = "%s";          // Edit: the edit's constraint
    const char* Name = nullptr;         // object name of the value control
    int Tag = 0;                        // group mark: controls switched together
    bool Radio = false;                 // a radio button instead of a check box
};
using CheckedRows = std::span<const CheckedRow>;

// A combo box's value after every clear.
struct ItemValue {
    int Item = 0;
    int32_t Value = 0;
};

// The base of the screens whose columns are optional (the access-list rule
// screens, the CPU filter rule screens, the IPv6 mask screen): a kit table
// screen whose CheckedRows put a check box beside each optional column,
// with the small operations these screens repeat -- switching controls on
// and off singly or by group mark, clearing them, ticking or clearing the
// check boxes, the "ticked but empty" checks, the port check and the
// address checks. A write sends the ticked columns (TickedItems) and what
// the screen adds.
//
// The port column is the editor's PortList row: 64 check boxes (8 octets)
// unless the table's list is shorter (a 4-octet list has 32), of which the
// model's ports are shown; a port list the switch returns shorter reads as
// "those ports clear".
//
//   constexpr CheckedRow kChecked[] = {
//       {.Item = 4, .Check = "Source IP Address", .CheckName = "cbxSourceIP", .Name = "SourceIPEdit"},
//       {.Item = 15, .Check = "Enable Priority", .CheckName = "cbxEnablePriority",
//        .Kind = EditorKind::Combo, .Name = "EnablePriorityComboBox", .Tag = 1},
//   };
//   TIPRuleForm::TIPRuleForm(QWidget* p, int ports) : TBasicForm(p, ports, kSpec, kChecked) {
//       ClearEditor();
//       StartFirstRead();
//   }
class TBasicForm : public TTableScreen {
    Q_OBJECT
public:
    static constexpr int kPortBits = 64;
    static constexpr const char* kNoPortText = "You must choose at least 1 port!";

    TBasicForm(QWidget* parent, int portCount, const TableScreenSpec& spec, CheckedRows rows,
               int portBits = kPortBits);

    // Per item of the list, in item order: the check box (none where the
    // column has none) and the value control (none where it has none).
    QList<QAbstractButton*> CheckBoxes;
    QList<QWidget*> ValueControls;
    int VarCount() const { return int(ValueControls.size()); }
    int KeyCount() const { return Spec().KeyCount; }

    // A control's group mark.
    static int Tag(const QWidget* control);
    static void SetTag(QWidget* control, int tag);

    // Off: disabled, an edit emptied, a check box or radio button cleared.
    // On: enabled; a check box keeps its state.
    static void SwitchOff(QWidget* control);
    static void SwitchOn(QWidget* control);
    // Every check box bearing `tag`, and every value control bearing it
    // beside a check box.
    void SwitchOffGroup(int tag);
    void SwitchOnGroup(int tag);

    // Combo boxes to their first entry, edits emptied; others untouched.
    static void ClearControls(const QList<QWidget*>& controls);
    static void ClearChecks(const QList<QAbstractButton*>& checks);
    // Ticks every enabled check box.
    static void TickEnabled(const QList<QAbstractButton*>& checks);

    // True when `check` is not ticked or `control` is not empty; else tells
    // the operator `message`, puts the focus on the control (when enabled)
    // and returns false.
    bool CheckTickedNotEmpty(const QAbstractButton* check, QWidget* control, const QString& message);
    // True for no control or a control that is not empty; else as above.
    bool CheckNotEmpty(QWidget* control, const QString& message);
    // True when a port is chosen; else "You must choose at least 1 port!".
    bool PortsChosen();

    // A dotted IPv4 address: four parts of 1 to 3 digits, each at most 255.
    static bool IsValidIPv4(const QString& text);
    // A MAC address as the binding shows and sends it: 12 hex digits.
    static bool IsValidMac(const QString& text);

    // The non-key items whose check box is enabled and ticked.
    std::vector<int> TickedItems() const;
    // The port selector of the port column (none without one).
    TStackingPortUitForm* Ports() const;

    // Empties the editor as the kit does, then every combo box at its first
    // entry and every check box cleared.
    void ClearEditor() override;

    // Puts up `message` and moves the focus to `control` when it is enabled.
    void Refuse(QWidget* control, const QString& message);

private:
    void switchGroup(int tag, bool on);
    int m_portItem = -1;
};
