/*
 * Builds the 802.3ad aggregation-port screen: the column descriptors, three typed editor rows, and
 * two tabs of eight LACP check boxes bound bit by bit to the actor and partner admin state
 * columns. The constructor makes the tab widget, then the pages, then adds it as one editor widget
 * and binds the boxes before starting the first read, so every box exists and is bound before data
 * arrives. ClearEditor also unchecks all sixteen boxes. Edit refuses a partner system ID that
 * IsMacHex rejects, and only otherwise lets the base write send the five set columns.
 */
#include "screens/layer2/AggregatorPortTableForm.h"

#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Each enumerator is the index of its row in kDot3adAggPortEntry, so adding or removing one shifts
// every item after it and must match the descriptor table.
enum AggPortColumn {
    ColPort,
    ColActorSystemPriority,
    ColActorSystemId,
    ColActorAdminKey,
    ColActorOperKey,
    ColPartnerAdminSystemPriority,
    ColPartnerOperSystemPriority,
    ColPartnerAdminSystemId,
    ColPartnerOperSystemId,
    ColPartnerAdminKey,
    ColPartnerOperKey,
    ColSelectedAggId,
    ColAttachedAggId,
    ColActorPort,
    ColActorPortPriority,
    ColPartnerAdminPort,
    ColPartnerOperPort,
    ColPartnerAdminPortPriority,
    ColPartnerOperPortPriority,
    ColActorAdminState,
    ColActorOperState,
    ColPartnerAdminState,
    ColPartnerOperState,
    ColAggregateOrIndividual,
};

// The switch answers below 1.2.840.802 (an arc 802 after 840) and is
// addressed as it answers.
constexpr VarDescriptor kDot3adAggPortEntry[] = {
    {" ", "Port Index", SynInteger, AccNotAccess},
    {"1.2.840.802.10006.300.43.1.2.1.1.2", "Actor System Priority", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.3", "Actor System ID", SynMacAddress, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.4", "Actor Admin Key", SynInteger, AccReadWrite},
    {"1.2.840.802.10006.300.43.1.2.1.1.5", "Actor Oper Key", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.6", "Partner Admin System Priority", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.7", "Partner Oper System Priority", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.8", "Partner Admin System ID", SynMacAddress, AccReadWrite},
    {"1.2.840.802.10006.300.43.1.2.1.1.9", "Partner Oper System ID", SynMacAddress, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.10", "Partner Admin Key", SynInteger, AccReadWrite},
    {"1.2.840.802.10006.300.43.1.2.1.1.11", "Partner Oper Key", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.12", "Selected Agg ID", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.13", "Attached Agg ID", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.14", "Actor Port", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.15", "Actor Port Priority", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.16", "Partner Admin Port", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.17", "Partner Oper Port", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.18", "Partner Admin Port Priority", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.19", "Partner Oper Port Priority", SynInteger, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.20", "Actor Admin State", SynBitString, AccReadWrite},
    {"1.2.840.802.10006.300.43.1.2.1.1.21", "Actor Oper State", SynBitString, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.22", "Partner Admin State", SynBitString, AccReadWrite},
    {"1.2.840.802.10006.300.43.1.2.1.1.23", "Partner Oper State", SynBitString, AccReadOnly},
    {"1.2.840.802.10006.300.43.1.2.1.1.24", "Aggregate Or Individual", SynInteger, AccReadOnly,
     &TruthValueOptions},
    {},
};

// Only the two keys and the partner system ID are typed; the two admin states are edited through
// the check-box tabs, not through rows here.
constexpr EditorRow kEditor[] = {
    {.Item = ColActorAdminKey, .Label = "Actor Admin Key", .Format = "%i{n0x65535l5}", .Name = "edtActorKey"},
    {.Item = ColPartnerAdminSystemId,
     .Label = "Partner Admin System ID",
     .Format = "%s{l12}",
     .Name = "edtPartnerID"},
    {.Item = ColPartnerAdminKey,
     .Label = "Partner Admin Key",
     .Format = "%i{n0x65535l5}",
     .Name = "edtPartnerKey"},
};

// What the operator edits goes out together; the partner's admin ID and key
// are edited and checked here, so they are written too.
constexpr int kSetColumns[] = {ColActorAdminKey, ColPartnerAdminSystemId, ColPartnerAdminKey,
                               ColActorAdminState, ColPartnerAdminState};

// The LACP state bits in bit order: name i is 0x80 >> i of the octet.
constexpr const char* kLacpBits[] = {"lacpActivity", "lacpTimeout",  "aggregation", "synchronisation",
                                     "collecting",   "distributing", "defaulted",   "expired"};
// Eight names, so each state page has eight boxes and the positions string covers eight bits.
constexpr int kLacpBitCount = int(std::size(kLacpBits));

constexpr TableScreenSpec kSpec{.Caption = "Aggregator Port Table",
                                .Table = kDot3adAggPortEntry,
                                .Kind = MVT_FMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .CountName = "StaticText1",
                                .Editor = kEditor,
                                .SetColumns = kSetColumns,
                                .Buttons = {.Refresh = "GetBtn", .Set = "btnEdit", .SetCaption = "Edit"},
                                .Width = 900,
                                .Height = 600};

} // namespace

TAggregatorPortTableForm::TAggregatorPortTableForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    // The tab widget must exist before addStatePage, which parents each page to it and adds the
    // tab.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    ActorAdminState = addStatePage("Actor Admin State", "TabSheet1", 1);
    PartnerAdminState = addStatePage("Partner Admin State", "TabSheet3", 17);
    AddEditorWidget("LACP State", PageControl1);
    // One positions string is built and used for both states, since both have the same eight bits.
    const QString positions = PortPositions(kLacpBitCount);
    // Both states are bound before StartFirstRead, so the boxes are in place when the first read
    // starts.
    Guarded(*TableBinding, [&] {
        TableBinding->BindBitCheckBoxes(ColActorAdminState, positions, ActorAdminState);
        TableBinding->BindBitCheckBoxes(ColPartnerAdminState, positions, PartnerAdminState);
    });
    StartFirstRead();
}

QList<QCheckBox*> TAggregatorPortTableForm::addStatePage(const char* caption, const char* pageName,
                                                         int firstBox) {
    auto* page = new QWidget(PageControl1);
    page->setObjectName(QString::fromLatin1(pageName));
    auto* grid = new QGridLayout(page);
    QList<QCheckBox*> boxes;
    // Four boxes per grid row: bit / 4 is the row and bit % 4 the column. For example, bit 5
    // ("distributing") goes to row 1, column 1.
    for (int bit = 0; bit < kLacpBitCount; ++bit) {
        auto* box = new QCheckBox(QString::fromLatin1(kLacpBits[bit]), page);
        // The object name counts on from firstBox. For example, firstBox 17 with bit 3 gives
        // CheckBox20.
        box->setObjectName(QStringLiteral("CheckBox%1").arg(firstBox + bit));
        grid->addWidget(box, bit / 4, bit % 4);
        boxes << box;
    }
    PageControl1->addTab(page, QString::fromLatin1(caption));
    return boxes;
}

void TAggregatorPortTableForm::ClearEditor() {
    TTableScreen::ClearEditor();
    // The base clears the editor rows only; the boxes are extra, so the two lists are joined and
    // every box is unchecked.
    for (QCheckBox* box : ActorAdminState + PartnerAdminState)
        box->setChecked(false);
}

void TAggregatorPortTableForm::SetBtnClick() {
    // Nothing happens without a binding, a selected row and a ready binding.
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    // If the control is missing or is not a QLineEdit, the cast gives null, and the condition
    // below is false, as it is for text IsMacHex rejects; nothing is written then.
    auto* partner = qobject_cast<QLineEdit*>(Control(ColPartnerAdminSystemId));
    if (!Require(partner && IsMacHex(partner->text()), partner, QStringLiteral("Invalid MAC address")))
        return;
    TTableScreen::SetBtnClick();
}
