#pragma once
#include "views/CtrlBtnPanel.h"

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <vector>

class NxSNMPRequest2Edits;
class NxSNMPVarList;
class QCheckBox;
class QLabel;
class QScrollArea;

// One variable of the generic editor: check box, label and value control.
struct UISnmpVar {
    enum : int {
        ReadOnlyEdit = 1,
        WritableEdit = 2,
        ComboBox = 3,        // writable item with options
        ReadOnlyOptions = 4, // read-only item with options: the option text in an edit
        ScreenControl = 5,   // a control supplied by a screen
    };
    int Kind = ReadOnlyEdit;
    QString Format; // edit constraint of the value edit
    QWidget* Control = nullptr;
    QCheckBox* CheckBox = nullptr; // "include this item in the set"
    QLabel* Label = nullptr;
    bool Locked = true;
};

// A scroll box with one row per variable of the binding's list: a check box,
// the item's label and its value control, bound to the binding. Items the
// list does not write, and the index items of a table, are locked.
class TEditsPanel : public QFrame {
    Q_OBJECT
public:
    TEditsPanel(QWidget* parent, NxSNMPRequest2Edits* binding);

    // The constraint format of an item's value edit when the screen gives
    // none: "%s{I}" for an address, "%i" / "%u" for a writable whole number,
    // "%s" otherwise.
    static QString DefaultFormat(int32_t syntax, int kind);

    QPointer<NxSNMPRequest2Edits> Binding;
    QScrollArea* ScrollBox = nullptr;
    std::vector<UISnmpVar> Items;
    int ItemWidth = 121;
    QColor LockedFontColor = Qt::black;
    QColor LockedColor;
    bool DefaultChecked = false;

    // The width of the value controls, at least: a control is as wide as the
    // longest text it may show needs (a combo box's longest option, the
    // longest value its format lets the operator type, the value shown).
    void SetItemWidth(int width);
    // Places the shown items one per row; with `resize` the panel takes the
    // size the rows need (see sizeHint).
    void Layout(bool resize);
    // The width item i's value control gets.
    int ValueWidth(int i) const;
    // After a read: when a value shown no longer fits its control, lays the
    // rows out again and says so (WantedSizeChanged).
    void FitValues();
    void LockItem(int i);
    void UnlockItem(int i);
    // Locks the items that are not written or are index items, unlocks the
    // others with their check boxes set to `checked`.
    void ResetLocks(bool checked);
    void HideItem(int i);
    void ShowItem(int i);
    void ClearValues();
    bool IsItemEmpty(int i) const;
    bool IsIndexItem(int i) const;
    bool AnyUnlocked() const;
    // The text of item i's value control.
    QString ItemText(int i) const;

    // Shows the buttons an editor needs in `buttons`; the check-box rule then
    // enables its "Set Checked".
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* buttons);
    TCtrlBtnPanel* ArrangedButtons() const { return m_buttons; }

    // The check-box rule and the Check All / Clear Checks actions, on the
    // buttons last arranged.
    void CheckBoxClick();
    void CheckAll();
    void ClearChecks();
    bool AnyVisibleChecked() const;

    QSize sizeHint() const override { return m_wanted; }

signals:
    // The rows were laid out wider for values a read brought.
    void WantedSizeChanged();

private:
    NxSNMPVarList& list() const;
    void paintValue(int i, const QColor& text, const QColor& base);

    QWidget* m_rows = nullptr; // inside ScrollBox
    QSize m_wanted;
    QPointer<TCtrlBtnPanel> m_buttons;
};
