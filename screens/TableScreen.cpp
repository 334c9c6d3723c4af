#include "screens/TableScreen.h"

#include "screens/layer2/StackingPortUitForm.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "views/FormPlacement.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The table's binding, keeping the screen's secrets out of the list: a
// secret's cell stays empty, and its value is what the operator typed.
class SecretKeepingBinding : public NxSNMPRequest2Edits {
public:
    SecretKeepingBinding(QWidget* owner, QHash<int, QWidget*>* controls, const QList<int>* secrets)
        : NxSNMPRequest2Edits(owner), m_controls(controls), m_secrets(secrets) {}
    void ShowRow() override {
        for (int i : *m_secrets)
            Request.VarList.Item(i).Value.clear();
        NxSNMPRequest2Edits::ShowRow();
    }
    void CollectValues() override {
        NxSNMPRequest2Edits::CollectValues();
        for (int i : *m_secrets)
            if (auto* edit = qobject_cast<QLineEdit*>(m_controls->value(i)))
                Request.VarList.Item(i).Value = edit->text();
    }

private:
    QHash<int, QWidget*>* m_controls;
    const QList<int>* m_secrets;
};

} // namespace

TTableScreen::TTableScreen(QWidget* parent, int portCount, const TableScreenSpec& spec)
    : TScreenBase(parent), m_spec(spec) {
    setWindowTitle(QString::fromUtf8(spec.Caption));
    for (const EditorRow& row : spec.Editor)
        if (row.Kind == EditorKind::Secret)
            m_secrets << row.Item;
    auto binding = std::make_unique<SecretKeepingBinding>(this, &m_controls, &m_secrets);
    binding->Request.VarList.Assign(NxSNMPVarList(spec.Table, spec.Kind, spec.KeyCount));
    TableBinding = AdoptBinding(std::move(binding));
    buildControls(portCount);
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
    layout->addWidget(m_list, 3);

    auto* counter = new QHBoxLayout;
    m_count = new QLabel(QStringLiteral("0"), this);
    m_count->setObjectName(QString::fromLatin1(m_spec.CountName));
    counter->addWidget(new QLabel(QStringLiteral("Samples"), this));
    counter->addWidget(m_count);
    counter->addStretch();
    layout->addLayout(counter);

    m_editor = new QGridLayout;
    layout->addLayout(m_editor);
    NxSNMPRequest2Edits& table = *TableBinding;
    const QString positions = PortPositions(m_spec.PortListBits);
    for (const EditorRow& row : m_spec.Editor) {
        const QString name = QString::fromLatin1(row.Name ? row.Name : "");
        QWidget* control = nullptr;
        switch (row.Kind) {
        case EditorKind::Edit:
        case EditorKind::Secret: {
            auto* edit = new QLineEdit(this);
            if (row.Kind == EditorKind::Secret)
                edit->setEchoMode(QLineEdit::Password); // never bound: shows only what is typed
            else
                table.BindFormatted(row.Item, QString::fromLatin1(row.Format), edit);
            control = edit;
            break;
        }
        case EditorKind::Combo:
            control = new QComboBox(this);
            table.BindControl(row.Item, control);
            break;
        case EditorKind::StaticText:
            control = new QLabel(this);
            table.BindStaticText(row.Item, static_cast<QLabel*>(control));
            break;
        case EditorKind::PortList: {
            if (!m_portPages) {
                m_portPages = new QTabWidget(this);
                m_portPages->setObjectName(QStringLiteral("PageControl1"));
            }
            auto* page = new QWidget;
            page->setObjectName(name);
            auto* pageLayout = new QVBoxLayout(page);
            pageLayout->setContentsMargins(0, 0, 0, 0);
            auto* scroll = new QScrollArea(page);
            pageLayout->addWidget(scroll);
            m_portPages->addTab(page, QString::fromUtf8(row.Label));
            auto* ports = new TStackingPortUitForm(scroll);
            ports->AddUnit(QStringLiteral("Unit1"), 1, m_spec.PortListBits, 12);
            ports->ShowUnit(QStringLiteral("1"), QString::fromLatin1(kModelName), 1, portCount, 12);
            table.BindBitCheckBoxes(row.Item, positions, ports->PortCheckBoxes);
            m_selectors.insert(row.Item, ports);
            m_controls.insert(row.Item, ports);
            continue;
        }
        }
        control->setObjectName(name);
        m_controls.insert(row.Item, control);
        AddEditorWidget(row.Label, control);
    }
    if (m_portPages)
        layout->addWidget(m_portPages, 2);

    auto* buttons = new QHBoxLayout;
    addButton(buttons, "Refresh", "RefreshBtn", &TTableScreen::RefreshBtnClick);
    if (!m_spec.SetColumns.empty())
        addButton(buttons, "Set", "SetBtn", &TTableScreen::SetBtnClick);
    if (!m_spec.AddColumns.empty())
        addButton(buttons, "Add", "AddBtn", &TTableScreen::AddBtnClick);
    if (m_spec.StatusItem >= 0)
        addButton(buttons, "Delete", "DeleteBtn", &TTableScreen::DeleteBtnClick);
    addButton(buttons, "Stop", "btnStop", &TTableScreen::btnStopClick);
    addButton(buttons, "Close", "btnClose", &TTableScreen::btnCloseClick);
    layout->addLayout(buttons);
    if (m_spec.Status == StatusPlace::Memo)
        layout->addWidget(CreateStatusMemo(), 1);
    else
        layout->addWidget(CreateStatusBar());

    auto* model = m_list->Model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &TTableScreen::showCount);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TTableScreen::showCount);
    connect(model, &QAbstractItemModel::modelReset, this, &TTableScreen::showCount);
    AttachStatus(table);
    table.SavedSelectHandler = [this](int row, bool selected) { RowSelected(row, selected); };
    table.AttachListView(m_list, true);
    showButtonsForSelection(false);
}

void TTableScreen::AddEditorWidget(const char* label, QWidget* widget) {
    const int row = m_editorCells / 2;
    const int column = (m_editorCells % 2) * 2;
    m_editor->addWidget(new QLabel(QString::fromUtf8(label), this), row, column);
    m_editor->addWidget(widget, row, column + 1);
    ++m_editorCells;
}

QPushButton* TTableScreen::addButton(QHBoxLayout* row, const char* caption, const char* name,
                                     void (TTableScreen::*handler)()) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    row->addWidget(button);
    return button;
}

QPushButton* TTableScreen::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

TStackingPortUitForm* TTableScreen::PortSelector(int item) const {
    return m_selectors.value(item);
}

void TTableScreen::StartFirstRead() {
    RunCycle(*TableBinding, [this] { StartRefresh(*TableBinding); });
    showCount();
}

void TTableScreen::showButtonsForSelection(bool selected) {
    if (QPushButton* set = Button("SetBtn"))
        set->setEnabled(selected);
    if (QPushButton* del = Button("DeleteBtn"))
        del->setEnabled(selected);
    if (QPushButton* add = Button("AddBtn"))
        add->setEnabled(!selected);
}

void TTableScreen::showCount() {
    m_count->setText(QString::number(m_list->RowCount()));
}

void TTableScreen::RowSelected(int, bool selected) {
    if (!selected)
        ClearEditor();
    else
        for (int i : m_secrets) // a row shows no secret, and none is sent unless typed
            if (auto* edit = qobject_cast<QLineEdit*>(m_controls.value(i)))
                edit->clear();
    showButtonsForSelection(selected);
}

void TTableScreen::ClearEditor() {
    for (QWidget* control : std::as_const(m_controls)) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(-1);
    }
    for (const QPointer<TStackingPortUitForm>& ports : std::as_const(m_selectors))
        if (ports)
            for (int i = 0; i < m_spec.PortListBits && i < ports->PortCheckBoxes.size(); ++i)
                ports->PortCheckBoxes[i]->setChecked(false);
}

void TTableScreen::SelectValue(int item, int32_t value) {
    auto* combo = qobject_cast<QComboBox*>(m_controls.value(item));
    const NxOptionList* options = TableBinding ? TableBinding->Request.VarList.Item(item).Options : nullptr;
    if (combo && options)
        combo->setCurrentIndex(options->FindValue(QString::number(value)));
}

std::vector<int> TTableScreen::withTypedSecrets(Columns columns) const {
    std::vector<int> out;
    for (int i : columns) {
        auto* edit = qobject_cast<QLineEdit*>(m_controls.value(i));
        if (!m_secrets.contains(i) || (edit && !edit->text().isEmpty()))
            out.push_back(i);
    }
    return out;
}

// ---- handlers ----

void TTableScreen::RefreshBtnClick() {
    if (!DataComplete || !TableBinding || Busy(*TableBinding))
        return;
    RunCycle(*TableBinding, [this] {
        StartRefresh(*TableBinding);
        ClearEditor();
    });
    showCount();
    showButtonsForSelection(false);
}

void TTableScreen::RefreshAfterWrite(bool) {
    if (!TableBinding)
        return;
    Guarded(*TableBinding, [this] {
        StartRefresh(*TableBinding);
        ClearEditor();
    });
    showButtonsForSelection(false);
}

void TTableScreen::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    SelectValue(m_spec.StatusItem, RowStatus::CreateAndGo);
    RunCycle(*TableBinding, [this] {
        WriteChain(*TableBinding, {withTypedSecrets(m_spec.AddColumns)},
                   [this](bool ok) { RefreshAfterWrite(ok); });
    });
}

void TTableScreen::SetBtnClick() {
    if (!TableBinding || m_list->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    std::vector<Pdu> pdus;
    const std::vector<int> columns = withTypedSecrets(m_spec.SetColumns);
    if (m_spec.SetAs == SetPdus::Together)
        pdus.push_back(columns);
    else
        for (int column : columns)
            pdus.push_back({column});
    RunCycle(*TableBinding, [this, &pdus] {
        WriteChain(*TableBinding, std::move(pdus), [this](bool ok) { RefreshAfterWrite(ok); });
    });
    showButtonsForSelection(false);
}

void TTableScreen::DeleteBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    // A row goes with destroy alone.
    SelectValue(m_spec.StatusItem, RowStatus::Destroy);
    RunCycle(*TableBinding, [this] {
        WriteChain(*TableBinding, {{m_spec.StatusItem}}, [this](bool ok) { RefreshAfterWrite(ok); });
    });
    showButtonsForSelection(false);
}

void TTableScreen::btnStopClick() {
    if (TableBinding)
        TableBinding->Request.Active = false;
}

void TTableScreen::FormClose() {
    m_list->Select(-1);
    for (QPointer<TStackingPortUitForm>& ports : m_selectors) {
        if (!ports)
            continue;
        ports->PortCheckBoxes.clear();
        ports->UnitSheets.clear();
        delete ports.data();
    }
    m_selectors.clear();
    m_controls.clear();
    TScreenBase::FormClose();
}
