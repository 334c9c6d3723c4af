/*
 * Builds a table screen from a TableScreenSpec: a list of the table's rows with their count, the
 * shared editor, a button row chosen by the spec and a memo or status bar. One TScreenBinding,
 * owned through AdoptBinding, reads the table into the list and shows the selected row in the
 * editor. Selecting a row switches the buttons, since Set and Delete act on a row and Add on none.
 * Add, Set and Delete each run a write chain inside RunCycle, and each chain ends in
 * RefreshAfterWrite, which reads the table again and readies the editor for a new row. A derived
 * screen calls StartFirstRead once it is built.
 */
#include "screens/TableScreen.h"

#include "snmp/CommonOptions.h"
#include "views/ControlFit.h"
#include "views/FormPlacement.h"
#include "views/ListView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

TTableScreen::TTableScreen(QWidget* parent, int portCount, const TableScreenSpec& spec)
    : TScreenBase(parent), m_spec(spec) {
    setWindowTitle(QString::fromUtf8(spec.Caption));
    // The binding keeps a pointer to m_editor to blank secrets and pad port lists on each shown
    // row; it must exist before buildControls, which binds the editor's controls to it.
    auto binding = std::make_unique<TScreenBinding>(this, &m_editor);
    binding->Request.VarList.Assign(NxSNMPVarList(spec.Table, spec.Kind, spec.KeyCount));
    TableBinding = AdoptBinding(std::move(binding));
    buildControls(portCount);
    // The spec's width and height are scaled by the screen's DPI factor.
    const float scale = ScreenDpiScale();
    resize(int(spec.Width * scale), int(spec.Height * scale));
}

TTableScreen::~TTableScreen() {
    ReleaseBindings(); // the table's binding refers to this screen's controls
}

void TTableScreen::buildControls(int portCount) {
    auto* layout = new QVBoxLayout(this);
    m_list = new NxListView(this);
    m_list->setObjectName(QString::fromLatin1(m_spec.ListName));
    // Extra height is shared 3:2:1 by the list, the port pages and the memo.
    layout->addWidget(m_list, 3);

    auto* counter = new QHBoxLayout;
    m_count = new QLabel(QStringLiteral("0"), this);
    m_count->setObjectName(QString::fromLatin1(m_spec.CountName));
    counter->addWidget(new QLabel(QStringLiteral("Samples"), this));
    counter->addWidget(m_count);
    counter->addStretch();
    layout->addLayout(counter);

    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    m_editor.Build(this, grid, *TableBinding, m_spec.Editor, m_spec.PortListBits, portCount);
    if (QTabWidget* pages = m_editor.PortPages())
        layout->addWidget(pages, 2);

    auto* buttons = new QHBoxLayout;
    const TableButtons& names = m_spec.Buttons;
    addButton(buttons, "Refresh", names.Refresh, &TTableScreen::RefreshBtnClick);
    // Buttons exist only as the spec asks; Button finds no absent one, and showButtonsForSelection
    // then skips it.
    if (!m_spec.SetColumns.empty())
        addButton(buttons, names.SetCaption, names.Set, &TTableScreen::SetBtnClick);
    if (!m_spec.AddColumns.empty())
        addButton(buttons, "Add", names.Add, &TTableScreen::AddBtnClick);
    // Delete is offered only when the spec names a RowStatus item (index 0 or more).
    if (m_spec.StatusItem >= 0)
        addButton(buttons, "Delete", names.Delete, &TTableScreen::DeleteBtnClick);
    if (names.Stop)
        addButton(buttons, "Stop", names.Stop, &TTableScreen::btnStopClick);
    addButton(buttons, "Close", "btnClose", &TTableScreen::btnCloseClick);
    layout->addLayout(buttons);
    if (m_spec.Status == StatusPlace::Memo)
        layout->addWidget(CreateStatusMemo(), 1);
    else
        layout->addWidget(CreateStatusBar());

    auto* model = m_list->Model();
    // The sample count follows every insertion, removal and reset of the list's rows.
    connect(model, &QAbstractItemModel::rowsInserted, this, &TTableScreen::showCount);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TTableScreen::showCount);
    connect(model, &QAbstractItemModel::modelReset, this, &TTableScreen::showCount);
    NxSNMPRequest2Edits& table = *TableBinding;
    // Tracked by default: the end of this binding's refresh sets DataComplete.
    AttachStatus(table);
    table.AttachListView(m_list, true);
    // After the binding's own handler: the row is shown (and its controls
    // enabled) when the screen has its say.
    connect(m_list, &NxListView::RowSelected, this, &TTableScreen::RowSelected);
    // No row is selected yet: Set and Delete start disabled, Add enabled.
    showButtonsForSelection(false);
    lockShownOnly();
}

void TTableScreen::lockShownOnly() {
    // Run again after each selection, since showing a row enables its controls.
    for (int item : m_spec.ShownOnly)
        if (QWidget* control = m_editor.Control(item))
            control->setEnabled(false);
}

void TTableScreen::addButton(QHBoxLayout* row, const char* caption, const char* name,
                             void (TTableScreen::*handler)()) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    // Not an auto default, so Enter in an edit presses no button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    row->addWidget(button);
}

QPushButton* TTableScreen::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TTableScreen::StartFirstRead() {
    // If StartRefresh sends nothing, DataComplete is set again at once; otherwise the refresh's
    // end sets it.
    RunCycle(*TableBinding, [this] { StartRefresh(*TableBinding); });
    showCount();
}

void TTableScreen::showButtonsForSelection(bool selected) {
    if (QPushButton* set = Button(m_spec.Buttons.Set))
        set->setEnabled(selected);
    if (QPushButton* del = Button(m_spec.Buttons.Delete))
        del->setEnabled(selected);
    if (QPushButton* add = Button(m_spec.Buttons.Add))
        add->setEnabled(!selected);
}

void TTableScreen::showCount() {
    m_count->setText(QString::number(m_list->RowCount()));
}

void TTableScreen::RowSelected(int, bool selected) {
    if (!selected)
        ClearEditor();
    else
        m_editor.ClearSecrets(); // a row shows no secret, and none is sent unless typed
    showButtonsForSelection(selected);
    lockShownOnly();
    WidenToShowAll(this); // the row's values show whole in the editor
}

void TTableScreen::SelectValue(int item, int32_t value) {
    if (TableBinding)
        m_editor.SelectValue(*TableBinding, item, value);
}

// ---- handlers ----

void TTableScreen::RefreshBtnClick() {
    // While a cycle runs the click is ignored without a message, unlike CheckReady.
    if (!DataComplete || !TableBinding || Busy(*TableBinding))
        return;
    RunCycle(*TableBinding, [this] {
        StartRefresh(*TableBinding);
        ClearEditor();
    });
    showCount();
    RowSelected(-1, false); // the editor is for a new row again
}

// The chain's outcome is not looked at: the table is read again whether the write went through or
// was refused. Guarded is used rather than RunCycle, as the write's cycle already cleared
// DataComplete.
void TTableScreen::RefreshAfterWrite(bool) {
    if (!TableBinding)
        return;
    Guarded(*TableBinding, [this] {
        StartRefresh(*TableBinding);
        ClearEditor();
    });
    RowSelected(-1, false); // the editor is for a new row again
}

void TTableScreen::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    // Set in its combo before the chain takes the values from the controls, so the status item
    // carries createAndGo if AddColumns includes it.
    SelectValue(m_spec.StatusItem, RowStatus::CreateAndGo);
    RunCycle(*TableBinding, [this] {
        WriteChain(*TableBinding, {m_editor.Sent(m_spec.AddColumns)},
                   [this](bool ok) { RefreshAfterWrite(ok); });
    });
}

void TTableScreen::SetBtnClick() {
    // Set acts only on a selected row, and only when nothing runs.
    if (!TableBinding || m_list->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    std::vector<Pdu> pdus;
    const std::vector<int> columns = m_editor.Sent(m_spec.SetColumns);
    // Together gives one PDU; otherwise one PDU per column, chained, so columns {2,3} give {{2,3}}
    // or {{2},{3}}, and a refusal of {2} leaves {3} unsent.
    if (m_spec.SetAs == SetPdus::Together)
        pdus.push_back(columns);
    else
        for (int column : columns)
            pdus.push_back({column});
    // pdus is captured by reference; the steps run within RunCycle, before pdus leaves scope.
    RunCycle(*TableBinding, [this, &pdus] {
        WriteChain(*TableBinding, std::move(pdus), [this](bool ok) { RefreshAfterWrite(ok); });
    });
    // Set and Delete stay disabled until the refresh after the write clears the selection.
    showButtonsForSelection(false);
}

void TTableScreen::DeleteBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    // A row goes with destroy alone.
    SelectValue(m_spec.StatusItem, RowStatus::Destroy);
    RunCycle(*TableBinding, [this] {
        // A one-PDU chain sending the status item alone.
        WriteChain(*TableBinding, {{m_spec.StatusItem}}, [this](bool ok) { RefreshAfterWrite(ok); });
    });
    showButtonsForSelection(false);
}

void TTableScreen::btnStopClick() {
    // Clearing Active stops the walk; its end (RefreshEnded) then makes the screen usable again.
    if (TableBinding)
        TableBinding->Request.Active = false;
}

void TTableScreen::FormClose() {
    // The selection is cleared before the editor forgets its controls and the base stops and frees
    // the binding.
    m_list->Select(-1);
    m_editor.TearDown();
    TScreenBase::FormClose();
}
