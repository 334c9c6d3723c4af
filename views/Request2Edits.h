#pragma once
#include "snmp/EditConstraint.h"
#include "views/ControlBinding.h"
#include "views/ListView.h"
#include "views/Request2Controls.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

// The binding every screen uses: shows the request's items in edit boxes,
// combo boxes, radio groups, check boxes and labels, and a table's rows in one
// list view; reads what the operator changed back into the items before a
// set; guards edit boxes with constraints; tracks changes (Modified).
//
//   auto* b = new NxSNMPRequest2Edits(this);
//   b->Request.VarList.Assign(NxSNMPVarList(kVlanTable, MVT_UMV, 1));
//   b->AttachListView(list, true);
//   b->BindFormatted(0, "%i{n1x4094l4}", vlanIdEdit);
//   b->BindBitCheckBoxes(2, PortPositions, egressBoxes);
//   b->BindControl(5, statusCombo);   // filled from the item's options
//   b->SetStatusTarget(memo);
//   b->Refresh();
//   ...
//   b->Apply(false, true);            // read the controls, set, no refresh
class NxSNMPRequest2Edits : public NxSNMPRequest2Controls {
    Q_OBJECT
public:
    // `ownerForm` owns the constraint's message boxes and focus moves.
    explicit NxSNMPRequest2Edits(QWidget* ownerForm, QObject* parent = nullptr);
    NxSNMPRequest2Edits(QWidget* ownerForm, std::unique_ptr<NxSNMPRequest> request,
                        QObject* parent = nullptr);
    ~NxSNMPRequest2Edits() override;

    QPointer<NxListView> ListView;
    std::vector<std::unique_ptr<ControlBinding>> Bindings;
    NxEditConstraint Constraint; // remembers accepted texts
    bool Modified = false;       // the operator changed a bound combo box, radio group or check box
    bool EditSelectedRow = true;
    // The screen's own reaction to a row (de)selection; runs before the
    // binding's.
    std::function<void(int row, bool selected)> SavedSelectHandler;

    // The list view shows the table's rows; selecting one shows it in the
    // bound controls (which, for "MVT_FMV" in edit-selected-row mode, are
    // enabled only then). Builds the columns.
    void AttachListView(NxListView* listView, bool editSelectedRow);

    // Binding forms. Each throws NxException -516 for an item position
    // outside the list and returns the new binding.
    // One control for item i in the item's own syntax.
    ControlBinding& BindControl(int i, QWidget* control);
    ControlBinding& BindStaticText(int i, QLabel* staticText);
    // One item over as many edits as `format` has conversions, each guarded
    // by its piece of the format ("%n.{n0x255l3}%n.{n0x255l3}..." over four).
    ControlBinding& BindFormatted(int i, const QString& format, const QList<QLineEdit*>& edits);
    ControlBinding& BindFormatted(int i, const QString& format, QLineEdit* edit);
    // One edit decided by a custom validator ("%s{Z}").
    ControlBinding& BindConstrained(int i, const QString& format, QLineEdit* edit,
                                    ConstraintValidator validator);
    // A slice of the item's octets from `part` on, shown by `displaySyntax`
    // (also the slice codes 193-198) with its own options; the edits among
    // the controls are guarded by `format` when it is not empty.
    ControlBinding& BindPart(int i, int part, int32_t displaySyntax, const NxOptionList* options,
                             const QString& format, const QList<QWidget*>& controls);
    ControlBinding& BindWithOptions(int i, int part, int32_t displaySyntax, const NxOptionList* options,
                                    QWidget* control);
    // Check box k shows the bit at the k-th of `positions` ("0,1,2"): bit p
    // is 0x80 >> (p % 8) of octet p / 8.
    ControlBinding& BindBitCheckBoxes(int i, const QString& positions, const QList<QCheckBox*>& checkBoxes);
    // Drops every binding of item i: its edits lose their constraint, its
    // controls the binding's change tracking.
    void Unbind(int i);

    // i = -1: all items.
    void ShowValues(int i = -1);
    void ReadValues(int i = -1);
    // Item i shown in the list in another form than its value text (a bit
    // map as names): `toCell` turns a value read into the cell's text,
    // `fromCell` a cell back into the value. "(NOTDONE)" and "(NULL)" show
    // as they are either way.
    using CellText = std::function<QString(const QString&)>;
    void SetListForm(int i, CellText toCell, CellText fromCell);
    // A row of the list view from the items / the selected row into them.
    void FillListRow();
    void ReadListRow();
    void BuildColumns();
    void EnableControls(bool enabled);
    void SetConstraintOwner(QWidget* form) override;

    // The items shown in the list view's columns, in column order: the
    // hidden columns first, then the shown ones.
    std::vector<int> ColumnItems() const;

    void BeforeRefresh() override;
    void ShowRow() override;
    void CollectValues() override;
    void AfterRefresh() override;
    virtual void OnListViewSelect(int row, bool selected);

    // A walk shows its rows in batches at least this far apart (ms).
    static constexpr int kFlushIntervalMs = 60;

private:
    ControlBinding& add(int i, int part, int32_t displaySyntax, const NxOptionList* options,
                        const QList<QWidget*>& controls);
    void track(ControlBinding& binding);
    void checkItem(int i) const;

    struct ListForm {
        CellText ToCell;
        CellText FromCell;
    };
    std::map<int, ListForm> m_listForms;
    QMetaObject::Connection m_selectConnection;
    QMetaObject::Connection m_fitConnection;
};
