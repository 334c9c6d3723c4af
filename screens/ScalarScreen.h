#pragma once
#include "screens/ScreenBase.h"
#include "screens/ScreenEditor.h"

#include <QPointer>
#include <functional>

class QHBoxLayout;
class QPushButton;

// What a hand-written editor screen (one scalar group) is made of, as data.
struct ScalarScreenSpec {
    const char* Caption = "";
    const VarDescriptor* Table = nullptr; // read as one group ("SVT_SV")
    EditorRows Editor{};
    int PortListBits = 32;
    Columns SetColumns{}; // sent in one PDU; empty: no "Set"
    const char* SetCaption = "Set";
    StatusPlace Status = StatusPlace::Memo;
    int Width = 520, Height = 360; // at 96 dpi
};

// The kit of a hand-written editor screen: the editor grid from EditorRow
// data (with port-list pages), the buttons "Refresh", "Set", "Close"
// (RefreshBtn, SetBtn, btnClose; none is a default button) and the status
// target. Set sends SetColumns and reads the group again. The rules of
// TScreenBase hold.
//
//   constexpr ScalarScreenSpec kSpec{.Caption = "Summer Time", .Table = kSummerTime,
//                                    .Editor = kEditor, .SetColumns = kSet};
//   TSummerTimeForm::TSummerTimeForm(QWidget* parent, int ports) : TScalarScreen(parent, ports, kSpec) {
//       StartFirstRead();
//   }
class TScalarScreen : public TScreenBase {
    Q_OBJECT
public:
    TScalarScreen(QWidget* parent, int portCount, const ScalarScreenSpec& spec);
    ~TScalarScreen() override;

    QWidget* Control(int item) const { return m_editor.Control(item); }
    QPointer<NxSNMPRequest2Edits> Binding;

    virtual void RefreshBtnClick();
    virtual void SetBtnClick();
    void btnCloseClick() { close(); }

protected:
    void StartFirstRead();
    void AddEditorWidget(const char* label, QWidget* widget) { m_editor.Add(label, widget); }
    // A control of the screen's own for `item`, bound by the screen, with a
    // widget (a check box) in the label's place.
    void AddEditorControl(int item, QWidget* label, QWidget* control) {
        m_editor.AddControl(item, label, control);
    }
    // A button of the screen's own, after Set.
    QPushButton* AddButton(const char* caption, const char* name, std::function<void()> handler);
    void FormClose() override;

private:
    void addButton(QHBoxLayout* row, const char* caption, const char* name, void (TScalarScreen::*handler)());

    ScalarScreenSpec m_spec;
    TScreenEditor m_editor;
    QHBoxLayout* m_buttons = nullptr;
};
