#pragma once
#include <QByteArray>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class NxEditConstraint;
class NxOptionList;
struct NxSNMPVarItem;

// One item of a variable list shown in one or more controls: the whole value,
// or a slice of its octets (`Part`, `DisplaySyntax`), or single bits of it
// (check boxes with `BitPositions`).
//
// The controls decide how the value is shown:
//   QLabel                 the text (labels and static texts)
//   QCheckBox xN + bits    check box k shows bit BitPositions[k]
//   QCheckBox              checked for option position > 0, or for "true"
//   QComboBox [+ QLineEdit] the option; the edit shows what follows it
//   QGroupBox              a radio group: its QRadioButtons are the options
//   QLineEdit              the text; port lists as ranges ("1-3,5")
//   QLineEdit xN           one part per edit (octets, sub-identifiers, time parts)
// Anything else fails with -521.
class ControlBinding {
public:
    int Item = 0;
    int Part = 0;              // octet offset of the shown slice
    int32_t DisplaySyntax = 0; // syntax of the shown slice (item syntaxes and 193-198)
    const NxOptionList* Options = nullptr;
    bool UsesBitPositions = false;
    std::vector<int> BitPositions; // bit p is 0x80 >> (p % 8) of octet p / 8
    std::vector<QPointer<QWidget>> Controls;
    // The binding's own change / click handlers (change tracking); Unbind
    // disconnects them and leaves the screen's own connections alone.
    std::vector<QMetaObject::Connection> Hooks;
    // The value a port-list edit last showed: it sizes the list typed back
    // when the item's value was emptied before reading (CollectValues).
    mutable QString ShownPortList;

    int ControlCount() const { return int(Controls.size()); }
    bool HasControl(const QWidget* control) const;
    // The whole value in the item's own syntax (no slice, no bits).
    bool IsWhole(const NxSNMPVarItem& item) const;
    // The binding's options, else (for a whole value) the item's.
    const NxOptionList* EffectiveOptions(const NxSNMPVarItem& item) const;

    // Puts the item's value into the controls. Edits guarded by `constraint`
    // take the shown text as their last accepted text. Throws NxException
    // -517 to -522 (bad syntax or value of a slice, bit out of range, no
    // options, bad control, too few controls).
    void Show(const NxSNMPVarItem& item, NxEditConstraint* constraint) const;

    // Reads a whole value: the value text (options mapped back to values) the
    // controls give. `current` is the item's current value text, which sizes
    // a port list typed as ranges.
    QString ReadWhole(const NxSNMPVarItem& item, const QString& current) const;
    // Reads a slice or bits and writes them into `octets` at `Part`, adding
    // zero octets as needed.
    void ReadInto(const NxSNMPVarItem& item, QByteArray& octets) const;

private:
    QString readText(const NxSNMPVarItem& item, const QString& current) const;
};
