#pragma once
#include "screens/ScreenBase.h"
#include "screens/ScreenEditor.h"

#include <QPointer>

class NxListView;
class QHBoxLayout;
class QLabel;
class QPushButton;

// Object names of a table screen's write and read buttons, and the caption of
// its "Set" (some screens call it "Edit").
struct TableButtons {
    const char* Refresh = "RefreshBtn";
    const char* Set = "SetBtn";
    const char* Add = "AddBtn";
    const char* Delete = "DeleteBtn";
    const char* SetCaption = "Set";
};

// What a hand-written table screen is made of, as data.
struct TableScreenSpec {
    const char* Caption = ""; // the design caption (the menu replaces it)
    const VarDescriptor* Table = nullptr;
    uint8_t Kind = 0; // MVT_UMV, MVT_FMV ...
    int KeyCount = 1;
    const char* ListName = "LV_List"; // object name of the list view
    const char* CountName = "ST_Count";
    EditorRows Editor{};
    int PortListBits = 32; // check boxes per port-list page (32 or 64)
    int StatusItem = -1;   // the RowStatus column: Add creates, Delete destroys
    Columns AddColumns{};  // sent with createAndGo in one PDU; empty: no "Add"
    Columns SetColumns{};  // empty: no "Set"
    Columns ShownOnly{};   // items whose controls show the row but are never typed in
    SetPdus SetAs = SetPdus::Together;
    StatusPlace Status = StatusPlace::Memo;
    TableButtons Buttons{};
    int Width = 760, Height = 600; // at 96 dpi
};

// The kit of a hand-written table screen: the list with its row counter, an
// editor grid from EditorRow data (TScreenEditor: port-list tab pages made
// for the model's port count, cleared and torn down here), the buttons
// "Refresh", "Set", "Add", "Delete", "Stop", "Close" (object names RefreshBtn,
// SetBtn, AddBtn, DeleteBtn unless Buttons names them otherwise, btnStop,
// btnClose; none is a default button),
// their handlers, the selection rule (a row selected: Set and Delete; none:
// Add and an empty editor) and the status target. Add sends AddColumns with
// createAndGo, Set sends SetColumns, Delete sends destroy alone; each write
// is followed by a read of the table. The rules of TScreenBase hold.
//
//   constexpr TableScreenSpec kSpec{.Caption = "Trunk Form", .Table = kTrunk, .Kind = MVT_UMV,
//       .Editor = kEditor, .StatusItem = 4, .AddColumns = kAdd, .SetColumns = kSet};
//   TTrunkForm::TTrunkForm(QWidget* parent, int ports) : TTableScreen(parent, ports, kSpec) {
//       StartFirstRead();
//   }
class TTableScreen : public TScreenBase {
    Q_OBJECT
public:
    TTableScreen(QWidget* parent, int portCount, const TableScreenSpec& spec);
    ~TTableScreen() override;

    const TableScreenSpec& Spec() const { return m_spec; }
    NxListView* List() const { return m_list; }
    // The control of `item` (the port selector of a port list).
    QWidget* Control(int item) const { return m_editor.Control(item); }
    TStackingPortUitForm* PortSelector(int item) const { return m_editor.PortSelector(item); }
    QPushButton* Button(const char* name) const;
    QPointer<NxSNMPRequest2Edits> TableBinding;

    // The standard handlers; a screen may add to them.
    virtual void RefreshBtnClick();
    virtual void AddBtnClick();
    virtual void SetBtnClick();
    virtual void DeleteBtnClick();
    void btnStopClick();
    void btnCloseClick() { close(); }
    void ClearEditor() { m_editor.Clear(); }

protected:
    // The first walk of the table; the screen calls it at the end of its
    // constructor.
    void StartFirstRead();
    // Adds a labelled widget of the screen's own to the editor grid.
    void AddEditorWidget(const char* label, QWidget* widget) { m_editor.Add(label, widget); }
    // A row was selected (or the selection cleared); the binding has shown it.
    virtual void RowSelected(int row, bool selected);
    // Selects `value` of item `item`'s options in its combo box.
    void SelectValue(int item, int32_t value);
    // After a write chain: read the table again and empty the editor.
    void RefreshAfterWrite(bool allOk);
    void FormClose() override;

private:
    void buildControls(int portCount);
    void addButton(QHBoxLayout* row, const char* caption, const char* name, void (TTableScreen::*handler)());
    void showButtonsForSelection(bool selected);
    void lockShownOnly();
    void showCount();

    TableScreenSpec m_spec;
    TScreenEditor m_editor;
    NxListView* m_list = nullptr;
    QLabel* m_count = nullptr;
};
