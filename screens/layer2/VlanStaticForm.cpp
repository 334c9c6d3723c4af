#include "screens/layer2/VlanStaticForm.h"

#include "screens/layer2/StackingPortUitForm.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/FormPlacement.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr OptionEntry kRowStatus[] = {{1, "Active"},
                                      {2, "NotInService"},
                                      {3, "NotReady"},
                                      {4, "CreateAndGo"},
                                      {5, "CreateAndWait"},
                                      {6, "Destroy"},
                                      {}};
const NxOptionList RowStatusOptions(kRowStatus, OptIntegerValues);

// Items of the VLAN rows; the instance of every column is the VLAN ID.
enum VlanColumn {
    ColVlanId = 0,
    ColName = 1,
    ColEgress = 2,
    ColForbidden = 3,
    ColUntagged = 4,
    ColStatus = 5
};

constexpr VarDescriptor kDot1qVlanStaticEntry[] = {
    {" ", "VLAN ID", SynGauge, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

constexpr VarDescriptor kNextFreeLocalVlanIndex[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", SynInteger, AccReadOnly},
    {},
};

constexpr int kStatusCreateAndGo = 3; // option positions in Status
constexpr int kStatusDestroy = 5;

} // namespace

TVlanStaticForm::TVlanStaticForm(QWidget* parent, int portCount)
    : TScreenBase(parent), m_portCount(portCount) {
    setWindowTitle(QStringLiteral("VLAN Static Form"));
    buildControls();
    const float scale = ScreenDpiScale();
    resize(int(760 * scale), int(600 * scale));
    FormCreate(portCount);
}

TVlanStaticForm::~TVlanStaticForm() = default;

void TVlanStaticForm::buildControls() {
    auto* layout = new QVBoxLayout(this);

    LV_dot1qVlanStaticEntry = new NxListView(this);
    LV_dot1qVlanStaticEntry->setObjectName(QStringLiteral("LV_dot1qVlanStaticEntry"));
    layout->addWidget(LV_dot1qVlanStaticEntry, 3);

    auto* counter = new QHBoxLayout;
    Label11 = new QLabel(QStringLiteral("Samples"), this);
    ST_Count2 = new QLabel(QStringLiteral("0"), this);
    counter->addWidget(Label11);
    counter->addWidget(ST_Count2);
    counter->addStretch();
    layout->addLayout(counter);

    auto* editor = new QGridLayout;
    auto label = [this](const char* text) { return new QLabel(QString::fromLatin1(text), this); };
    ED_VLANID = new QLineEdit(this);
    ED_VLANName = new QLineEdit(this);
    Status = new QComboBox(this);
    NextFreeLocalVlanIndex = new QLabel(this);
    editor->addWidget(label("VLAN ID"), 0, 0);
    editor->addWidget(ED_VLANID, 0, 1);
    editor->addWidget(label("VLAN Name"), 0, 2);
    editor->addWidget(ED_VLANName, 0, 3);
    editor->addWidget(label("Status"), 1, 0);
    editor->addWidget(Status, 1, 1);
    editor->addWidget(label("Next Free Local VLAN Index"), 1, 2);
    editor->addWidget(NextFreeLocalVlanIndex, 1, 3);
    layout->addLayout(editor);

    PageControl1 = new QTabWidget(this);
    auto sheet = [this](const char* caption, const char* name) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(page);
        pageLayout->addWidget(scroll);
        PageControl1->addTab(page, QString::fromLatin1(caption));
        return scroll;
    };
    ScrollBox1 = sheet("Egress Ports", "TSheetEgressPort");
    ScrollBox2 = sheet("Forbidden Egress Ports", "TSheetFbdenEgrsP");
    ScrollBox3 = sheet("Untagged Ports", "TabSheet3");
    layout->addWidget(PageControl1, 2);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* caption, void (TVlanStaticForm::*handler)()) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
        return b;
    };
    RefreshBtn = button("Refresh", &TVlanStaticForm::RefreshBtnClick);
    SetBtn = button("Set", &TVlanStaticForm::SetBtnClick);
    AddBtn = button("Add", &TVlanStaticForm::AddBtnClick);
    DeleteBtn = button("Delete", &TVlanStaticForm::DeleteBtnClick);
    btnStop = button("Stop", &TVlanStaticForm::btnStopClick);
    btnClose = button("Close", &TVlanStaticForm::btnCloseClick);
    layout->addLayout(buttons);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    layout->addWidget(Memo1, 1);

    auto* model = LV_dot1qVlanStaticEntry->Model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &TVlanStaticForm::LV_dot1qVlanStaticEntryChange);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TVlanStaticForm::LV_dot1qVlanStaticEntryChange);
    connect(model, &QAbstractItemModel::modelReset, this, &TVlanStaticForm::LV_dot1qVlanStaticEntryChange);
}

void TVlanStaticForm::FormCreate(int portCount) {
    auto selector = [portCount](QScrollArea* scrollBox) {
        auto* ports = new TStackingPortUitForm(scrollBox);
        ports->AddUnit(QStringLiteral("Unit1"), 1, kPortListBits, 12);
        ports->ShowUnit(QStringLiteral("1"), QString::fromLatin1(kModelName), 1, portCount, 12);
        return ports;
    };
    EgressPortSelector = selector(ScrollBox1);
    ForbiddenPortSelector = selector(ScrollBox2);
    UntaggedPortSelector = selector(ScrollBox3);
    PortPositions = TScreenBase::PortPositions(kPortListBits);

    VlanTableBinding = NewBinding(kDot1qVlanStaticEntry, MVT_UMV, 1);
    NxSNMPRequest2Edits& table = *VlanTableBinding;
    AttachStatus(table, Memo1);
    table.SavedSelectHandler = [this](int row, bool selected) {
        LV_dot1qVlanStaticEntrySelectItem(row, selected);
    };
    try {
        table.AttachListView(LV_dot1qVlanStaticEntry, true);
        table.BindFormatted(ColVlanId, QStringLiteral("%s"), ED_VLANID);
        table.BindFormatted(ColName, QStringLiteral("%s"), ED_VLANName);
        table.BindBitCheckBoxes(ColEgress, PortPositions, EgressPortSelector->PortCheckBoxes);
        table.BindBitCheckBoxes(ColForbidden, PortPositions, ForbiddenPortSelector->PortCheckBoxes);
        table.BindBitCheckBoxes(ColUntagged, PortPositions, UntaggedPortSelector->PortCheckBoxes);
        table.BindControl(ColStatus, Status);
        RunCycle(table, [&] { StartRefresh(table); });
    } catch (const NxException& e) {
        DataComplete = true;
        table.ShowStatus(e.text());
    }
    LV_dot1qVlanStaticEntryChange();

    NextFreeIndexBinding = NewBinding(kNextFreeLocalVlanIndex, SVT_SV, 0);
    NextFreeIndexBinding->SetStatusTarget(Memo1);
    NextFreeIndexBinding->Mode = 0;
    try {
        NextFreeIndexBinding->BindStaticText(0, NextFreeLocalVlanIndex);
        readNextFreeIndex();
    } catch (const NxException& e) {
        NextFreeIndexBinding->ShowStatus(e.text());
    }
    showButtonsForSelection(false);
}

void TVlanStaticForm::readNextFreeIndex() {
    NxSNMPRequest2Edits& next = *NextFreeIndexBinding;
    next.Request.Active = true;
    if (next.Busy)
        return;
    try {
        next.Refresh();
    } catch (const NxException& e) {
        next.ShowStatus(e.text());
    }
}

void TVlanStaticForm::showButtonsForSelection(bool selected) {
    SetBtn->setEnabled(selected);
    DeleteBtn->setEnabled(selected);
    AddBtn->setEnabled(!selected);
}

void TVlanStaticForm::ClearEditor() {
    ED_VLANID->clear();
    ED_VLANName->clear();
    Status->setCurrentIndex(-1);
    for (TStackingPortUitForm* ports : {EgressPortSelector, ForbiddenPortSelector, UntaggedPortSelector})
        if (ports)
            for (int i = 0; i < kPortListBits && i < ports->PortCheckBoxes.size(); ++i)
                ports->PortCheckBoxes[i]->setChecked(false);
}

void TVlanStaticForm::RefreshBtnClick() {
    if (!DataComplete || !VlanTableBinding)
        return;
    readNextFreeIndex();
    NxSNMPRequest2Edits& table = *VlanTableBinding;
    if (table.Busy)
        return;
    RunCycle(table, [&] {
        StartRefresh(table);
        ClearEditor();
    });
    LV_dot1qVlanStaticEntryChange();
    showButtonsForSelection(false);
}

void TVlanStaticForm::AddBtnClick() {
    if (!CheckReady(VlanTableBinding))
        return;
    NxSNMPRequest2Edits& table = *VlanTableBinding;
    Status->setCurrentIndex(kStatusCreateAndGo);
    // A new VLAN gets its forbidden ports from a later Set.
    RunCycle(table, [&] {
        WriteColumns(table, {ColForbidden});
        StartRefresh(table);
        ClearEditor();
    });
}

void TVlanStaticForm::SetBtnClick() {
    if (!VlanTableBinding || LV_dot1qVlanStaticEntry->SelectedRow() < 0)
        return;
    if (!CheckReady(VlanTableBinding))
        return;
    NxSNMPRequest2Edits& table = *VlanTableBinding;
    // One list per set, in this order: the switch fits the other lists to
    // the one just written. The name stays as created.
    RunCycle(table, [&] {
        for (int column : {ColEgress, ColForbidden, ColUntagged, ColStatus})
            WriteColumn(table, column);
        StartRefresh(table);
        ClearEditor();
    });
    showButtonsForSelection(false);
}

void TVlanStaticForm::DeleteBtnClick() {
    if (!CheckReady(VlanTableBinding))
        return;
    NxSNMPRequest2Edits& table = *VlanTableBinding;
    Status->setCurrentIndex(kStatusDestroy);
    RunCycle(table, [&] {
        WriteColumn(table, ColStatus);
        StartRefresh(table);
        ClearEditor();
    });
    showButtonsForSelection(false);
}

void TVlanStaticForm::btnStopClick() {
    if (VlanTableBinding)
        VlanTableBinding->Request.Active = false;
}

void TVlanStaticForm::btnCloseClick() {
    close();
}

void TVlanStaticForm::LV_dot1qVlanStaticEntrySelectItem(int /*row*/, bool selected) {
    if (!selected)
        ClearEditor();
    showButtonsForSelection(selected);
}

void TVlanStaticForm::LV_dot1qVlanStaticEntryChange() {
    ST_Count2->setText(QString::number(LV_dot1qVlanStaticEntry->RowCount()));
}

void TVlanStaticForm::FormClose() {
    LV_dot1qVlanStaticEntry->Select(-1);
    for (QPointer<TStackingPortUitForm>* ports :
         {&EgressPortSelector, &ForbiddenPortSelector, &UntaggedPortSelector}) {
        if (!*ports)
            continue;
        (*ports)->PortCheckBoxes.clear();
        (*ports)->UnitSheets.clear();
        delete ports->data();
    }
    TScreenBase::FormClose();
}
