#include "views/Request2Edits.h"

#include "snmp/Messages.h"
#include "snmp/NumList.h"
#include "snmp/OptionList.h"
#include "snmp/PortList.h"
#include "snmp/Syntax.h"
#include "views/ControlFit.h"
#include "views/OptionControls.h"
#include "views/ValueOctets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

namespace {

// A column that ended early or a NULL value: shown as it is, not as ports.
bool isNoValue(const QString& text) {
    return text == NotDoneText() || text == NullText();
}

// Each edit wide enough for the longest value its piece of `format` lets the
// operator type (an address, the digits of the widest bound).
void widenForFormat(const QString& format, const QList<QLineEdit*>& edits) {
    const QStringList pieces = SplitConstraintFormats(format);
    for (qsizetype k = 0; k < edits.size(); ++k)
        SetLongestAccepted(edits[k], LongestAcceptedText(pieces.value(k)));
}

} // namespace

NxSNMPRequest2Edits::NxSNMPRequest2Edits(QWidget* ownerForm, QObject* parent)
    : NxSNMPRequest2Edits(ownerForm, nullptr, parent) {}

NxSNMPRequest2Edits::NxSNMPRequest2Edits(QWidget* ownerForm, std::unique_ptr<NxSNMPRequest> request,
                                         QObject* parent)
    : NxSNMPRequest2Controls(ownerForm, std::move(request), parent), Constraint(ownerForm, true) {}

NxSNMPRequest2Edits::~NxSNMPRequest2Edits() {
    // Give the controls back as they were before the binding.
    while (!Bindings.empty())
        Unbind(Bindings.front()->Item);
    if (m_selectConnection)
        disconnect(m_selectConnection);
}

// ---- binding forms ----

void NxSNMPRequest2Edits::checkItem(int i) const {
    if (i < 0 || i >= Request.VarList.Count())
        ThrowLibraryError(LibBadAssocItemType);
}

ControlBinding& NxSNMPRequest2Edits::add(int i, int part, int32_t displaySyntax, const NxOptionList* options,
                                         const QList<QWidget*>& controls) {
    checkItem(i);
    auto binding = std::make_unique<ControlBinding>();
    binding->Item = i;
    binding->Part = part;
    binding->DisplaySyntax = displaySyntax;
    binding->Options = options;
    for (QWidget* w : controls)
        binding->Controls.emplace_back(w);
    // Combo boxes and radio groups without entries offer the options, with
    // none chosen until a value is read: a first entry shown before (or
    // without) a read would look read, and could be written back.
    if (const NxOptionList* shown = binding->EffectiveOptions(Request.VarList.Item(i))) {
        for (QWidget* w : controls) {
            if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->count() == 0) {
                FillComboBox(combo, *shown);
                combo->setCurrentIndex(-1);
                WidenToShow(combo); // any option may be picked: the longest shows whole
            } else if (auto* group = qobject_cast<QGroupBox*>(w); group && RadioButtons(group).isEmpty())
                FillRadioGroup(group, *shown);
        }
    }
    track(*binding);
    Bindings.push_back(std::move(binding));
    return *Bindings.back();
}

// The operator's changes of combo boxes, radio groups and check boxes set
// Modified; values the binding shows do not (they come without these
// user-only signals).
void NxSNMPRequest2Edits::track(ControlBinding& binding) {
    const auto touched = [this] { Modified = true; };
    for (const QPointer<QWidget>& w : binding.Controls) {
        if (auto* combo = qobject_cast<QComboBox*>(w.data()))
            binding.Hooks.push_back(connect(combo, &QComboBox::activated, this, touched));
        else if (auto* box = qobject_cast<QCheckBox*>(w.data()))
            binding.Hooks.push_back(connect(box, &QCheckBox::clicked, this, touched));
        else if (auto* group = qobject_cast<QGroupBox*>(w.data()))
            for (QRadioButton* b : RadioButtons(group))
                binding.Hooks.push_back(connect(b, &QRadioButton::clicked, this, touched));
    }
}

ControlBinding& NxSNMPRequest2Edits::BindControl(int i, QWidget* control) {
    checkItem(i);
    return add(i, 0, Request.VarList.Item(i).Syntax, nullptr, {control});
}

ControlBinding& NxSNMPRequest2Edits::BindStaticText(int i, QLabel* staticText) {
    return BindControl(i, staticText);
}

ControlBinding& NxSNMPRequest2Edits::BindFormatted(int i, const QString& format,
                                                   const QList<QLineEdit*>& edits) {
    checkItem(i);
    Constraint.AttachAll(format, edits);
    QList<QWidget*> controls;
    widenForFormat(format, edits);
    for (QLineEdit* e : edits)
        controls << e;
    return add(i, 0, Request.VarList.Item(i).Syntax, nullptr, controls);
}

ControlBinding& NxSNMPRequest2Edits::BindFormatted(int i, const QString& format, QLineEdit* edit) {
    return BindFormatted(i, format, QList<QLineEdit*>{edit});
}

ControlBinding& NxSNMPRequest2Edits::BindConstrained(int i, const QString& format, QLineEdit* edit,
                                                     ConstraintValidator validator) {
    checkItem(i);
    Constraint.Attach(format, edit, std::move(validator));
    widenForFormat(format, {edit});
    return add(i, 0, Request.VarList.Item(i).Syntax, nullptr, {edit});
}

ControlBinding& NxSNMPRequest2Edits::BindPart(int i, int part, int32_t displaySyntax,
                                              const NxOptionList* options, const QString& format,
                                              const QList<QWidget*>& controls) {
    checkItem(i);
    if (!format.isEmpty()) {
        QList<QLineEdit*> edits;
        for (QWidget* w : controls)
            if (auto* e = qobject_cast<QLineEdit*>(w))
                edits << e;
        Constraint.AttachAll(format, edits);
        widenForFormat(format, edits);
    }
    return add(i, part, displaySyntax, options, controls);
}

ControlBinding& NxSNMPRequest2Edits::BindWithOptions(int i, int part, int32_t displaySyntax,
                                                     const NxOptionList* options, QWidget* control) {
    return BindPart(i, part, displaySyntax, options, QString(), {control});
}

ControlBinding& NxSNMPRequest2Edits::BindBitCheckBoxes(int i, const QString& positions,
                                                       const QList<QCheckBox*>& checkBoxes) {
    checkItem(i);
    NxNumList<int> numbers(QLatin1Char(','));
    numbers.Parse(positions);
    QList<QWidget*> controls;
    for (QCheckBox* b : checkBoxes)
        controls << b;
    ControlBinding& binding = add(i, 0, Request.VarList.Item(i).Syntax, nullptr, controls);
    binding.UsesBitPositions = true;
    binding.BitPositions = numbers.Values();
    return binding;
}

void NxSNMPRequest2Edits::Unbind(int i) {
    for (auto it = Bindings.begin(); it != Bindings.end();) {
        ControlBinding& b = **it;
        if (b.Item != i) {
            ++it;
            continue;
        }
        for (const QPointer<QWidget>& w : b.Controls)
            if (auto* edit = qobject_cast<QLineEdit*>(w.data()); edit && Constraint.IsAttached(edit))
                Constraint.Detach(edit);
        for (const QMetaObject::Connection& c : b.Hooks)
            disconnect(c);
        it = Bindings.erase(it);
    }
}

// ---- values ----

void NxSNMPRequest2Edits::ShowValues(int i) {
    for (const auto& b : Bindings) {
        if (i != -1 && b->Item != i)
            continue;
        checkItem(b->Item);
        const NxSNMPVarItem& item = Request.VarList.Item(b->Item);
        if (item.Flags & AccInvalid)
            continue;
        b->Show(item, &Constraint);
    }
}

void NxSNMPRequest2Edits::ReadValues(int i) {
    NxSNMPVarList& list = Request.VarList;
    const int first = i == -1 ? 0 : i;
    const int last = i == -1 ? list.Count() - 1 : i;
    for (int k = first; k <= last; ++k) {
        checkItem(k);
        if (!list.IsWritten(k))
            continue;
        NxSNMPVarItem& item = list.Item(k);
        // The item's value as a value (not an option text) and, once a slice
        // or bits need them, as octets. A text typed as a whole value is
        // taken as it is, so a shorter value replaces a longer one.
        QString value = item.Options ? item.Options->TextToValue(item.Value) : item.Value;
        std::optional<QByteArray> octets;
        bool fromItem = true;
        bool bound = false;
        for (const auto& b : Bindings) {
            if (b->Item != k)
                continue;
            bound = true;
            if (b->IsWhole(item) && !b->UsesBitPositions) {
                value = b->ReadWhole(item, value);
                octets.reset();
                fromItem = false;
                continue;
            }
            if (!octets) {
                // A text item starts from nothing: what the controls give is
                // the whole text.
                octets = (fromItem && item.Syntax == SynDisplayString)
                             ? QByteArray()
                             : ValueTextToOctets(item.Syntax, value);
            }
            b->ReadInto(item, *octets);
        }
        if (!bound)
            continue;
        if (octets)
            value = OctetsToValueText(item.Syntax, *octets);
        item.Value = item.Options ? item.Options->ValueToText(value) : value;
    }
}

// ---- list view ----

std::vector<int> NxSNMPRequest2Edits::ColumnItems() const {
    const NxSNMPVarList& list = Request.VarList;
    std::vector<int> items;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsHiddenColumn(i))
            items.push_back(i);
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsShownColumn(i) && !list.IsHiddenColumn(i))
            items.push_back(i);
    return items;
}

void NxSNMPRequest2Edits::AttachListView(NxListView* listView, bool editSelectedRow) {
    if (m_selectConnection)
        disconnect(m_selectConnection);
    ListView = listView;
    EditSelectedRow = editSelectedRow;
    if (!listView)
        return;
    m_selectConnection = connect(listView, &NxListView::RowSelected, this,
                                 [this](int row, bool selected) { OnListViewSelect(row, selected); });
    // Every read, however it ended, leaves the columns wide enough for what
    // they show (up to a limit; the tooltip has the rest).
    if (m_fitConnection)
        disconnect(m_fitConnection);
    m_fitConnection = connect(this, &NxSNMPRequest2Controls::RefreshEnded, listView,
                              [listView] { FitColumnsToShow(listView); });
    BuildColumns();
}

void NxSNMPRequest2Edits::BuildColumns() {
    if (!ListView)
        return;
    const NxSNMPVarList& list = Request.VarList;
    const std::vector<int> items = ColumnItems();
    if (ListView->ColumnCount() >= int(items.size()))
        return;
    ListView->ClearColumns();
    for (int i : items)
        ListView->AddColumn(list.Item(i).Label, list.IsHiddenColumn(i));
}

void NxSNMPRequest2Edits::SetListForm(int i, CellText toCell, CellText fromCell) {
    m_listForms[i] = ListForm{std::move(toCell), std::move(fromCell)};
}

void NxSNMPRequest2Edits::FillListRow() {
    if (!ListView)
        return;
    const NxSNMPVarList& list = Request.VarList;
    QStringList cells;
    for (int i : ColumnItems()) {
        const NxSNMPVarItem& item = list.Item(i);
        const auto form = m_listForms.find(i);
        if (isNoValue(item.Value))
            cells << item.Value;
        else if (form != m_listForms.end())
            cells << form->second.ToCell(item.Value);
        else
            cells << (item.Syntax == SynBitList ? PortListToText(item.Value, true) : item.Value);
    }
    ListView->AddRow(cells);
}

void NxSNMPRequest2Edits::ReadListRow() {
    if (!ListView)
        return;
    const int row = ListView->SelectedRow();
    if (row < 0)
        return;
    NxSNMPVarList& list = Request.VarList;
    const QStringList cells = ListView->RowTexts(row);
    int column = 0;
    for (int i : ColumnItems()) {
        const QString cell = cells.value(column++);
        const auto form = m_listForms.find(i);
        if (isNoValue(cell))
            list.Item(i).Value = cell;
        else if (form != m_listForms.end())
            list.Item(i).Value = form->second.FromCell(cell);
        else
            list.Item(i).Value = list.Item(i).Syntax == SynBitList ? HexFromPortListText(cell) : cell;
    }
}

void NxSNMPRequest2Edits::EnableControls(bool enabled) {
    for (const auto& b : Bindings)
        for (const QPointer<QWidget>& w : b->Controls)
            if (w)
                w->setEnabled(enabled);
}

void NxSNMPRequest2Edits::SetConstraintOwner(QWidget* form) {
    Constraint.SetOwnerForm(form);
}

// ---- steps ----

void NxSNMPRequest2Edits::BeforeRefresh() {
    if (!ListView)
        return;
    BuildColumns();
    ListView->Clear();
}

void NxSNMPRequest2Edits::ShowRow() {
    if (!ListView) {
        ShowValues(-1);
        return;
    }
    FillListRow();
    // Rows are shown in batches. An asynchronous walk returns to the event
    // loop between replies anyway; a synchronous one lets the window paint
    // once per batch, but takes no operator input: a click or key would run
    // a handler on top of the read, on the list the read is filling.
    if (ListView->FlushIfDue(kFlushIntervalMs) && Mode == 0)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void NxSNMPRequest2Edits::CollectValues() {
    NxSNMPVarList& list = Request.VarList;
    for (int i = 0; i < list.Count(); ++i)
        list.Item(i).Value.clear();
    if (ListView)
        ReadListRow();
    ReadValues(-1);
}

void NxSNMPRequest2Edits::AfterRefresh() {
    if (ListView)
        ListView->Flush();
    Modified = false;
    if (ListView && EditSelectedRow && Request.VarList.Kind == MVT_FMV)
        EnableControls(false);
}

void NxSNMPRequest2Edits::OnListViewSelect(int row, bool selected) {
    if (SavedSelectHandler)
        SavedSelectHandler(row, selected);
    if (!selected)
        return;
    try {
        if (EditSelectedRow)
            EnableControls(true);
        ReadListRow();
        ShowValues(-1);
        Modified = false;
    } catch (const NxException& e) {
        ReportException(e);
    }
}
