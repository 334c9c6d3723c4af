/*
 * Shows the static VLAN table with its port lists, plus a label for the next free local VLAN
 * index, which a second, scalar binding reads beside the table's. The table binding does the
 * listing and the writes through TTableScreen, using the columns that kAddColumns and kSetColumns
 * pick; Set goes out as one PDU per column. Refresh reads the index and the table again together,
 * but only once the previous table read is complete.
 */
#include "screens/layer2/VlanStaticForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <QLabel>

namespace {

// The screen's own words for the shared RowStatus values.
constexpr OptionEntry kStatusTexts[] = {{RowStatus::Active, "Active"},
                                        {RowStatus::NotInService, "NotInService"},
                                        {RowStatus::NotReady, "NotReady"},
                                        {RowStatus::CreateAndGo, "CreateAndGo"},
                                        {RowStatus::CreateAndWait, "CreateAndWait"},
                                        {RowStatus::Destroy, "Destroy"},
                                        {}};
const NxOptionList StatusOptions(kStatusTexts, OptIntegerValues);

// Items of the VLAN rows; the instance of every column is the VLAN ID.
enum VlanColumn { ColVlanId, ColName, ColEgress, ColForbidden, ColUntagged, ColStatus };

// The first descriptor has no OID and no access: the VLAN ID comes from the row's instance.
constexpr VarDescriptor kDot1qVlanStaticEntry[] = {
    {" ", "VLAN ID", SynGauge, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", SynInteger, AccReadWrite, &StatusOptions},
    {},
};

// Read by NextFreeIndexBinding into the label, outside the table binding's cycle.
constexpr VarDescriptor kNextFreeLocalVlanIndex[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", SynInteger, AccReadOnly},
    {},
};

// The VLAN ID editor gives the key of a new row; the three port lists are edited as port panels
// sized by PortListBits (32).
constexpr EditorRow kEditor[] = {
    {.Item = ColVlanId, .Label = "VLAN ID", .Name = "ED_VLANID"},
    {.Item = ColName, .Label = "VLAN Name", .Name = "ED_VLANName"},
    {.Item = ColStatus, .Label = "Status", .Kind = EditorKind::Combo, .Name = "Status"},
    {.Item = ColEgress, .Label = "Egress Ports", .Kind = EditorKind::PortList, .Name = "TSheetEgressPort"},
    {.Item = ColForbidden,
     .Label = "Forbidden Egress Ports",
     .Kind = EditorKind::PortList,
     .Name = "TSheetFbdenEgrsP"},
    {.Item = ColUntagged, .Label = "Untagged Ports", .Kind = EditorKind::PortList, .Name = "TabSheet3"},
};

// A new VLAN gets its forbidden ports from a later Set. Set writes one list
// per PDU, in this order: the switch fits the other lists to the one just
// written. The name stays as created.
constexpr int kAddColumns[] = {ColName, ColEgress, ColUntagged, ColStatus};
constexpr int kSetColumns[] = {ColEgress, ColForbidden, ColUntagged, ColStatus};

constexpr TableScreenSpec kSpec{.Caption = "VLAN Static Form",
                                .Table = kDot1qVlanStaticEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "LV_dot1qVlanStaticEntry",
                                .CountName = "ST_Count2",
                                .Editor = kEditor,
                                .PortListBits = 32,
                                .StatusItem = ColStatus,
                                .AddColumns = kAddColumns,
                                .SetColumns = kSetColumns,
                                .SetAs = SetPdus::OneEach};

} // namespace

TVlanStaticForm::TVlanStaticForm(QWidget* parent, int portCount) : TTableScreen(parent, portCount, kSpec) {
    NextFreeLocalVlanIndex = new QLabel(this);
    NextFreeLocalVlanIndex->setObjectName(QStringLiteral("NextFreeLocalVlanIndex"));
    AddEditorWidget("Next Free Local VLAN Index", NextFreeLocalVlanIndex);
    StartFirstRead();

    // A separate scalar binding, so the index has its own request and busy state, independent of
    // TableBinding.
    NextFreeIndexBinding = NewBinding(kNextFreeLocalVlanIndex, SVT_SV, 0);
    AttachStatus(*NextFreeIndexBinding, false);
    NextFreeIndexBinding->Mode = 0;
    Guarded(*NextFreeIndexBinding,
            [this] { NextFreeIndexBinding->BindStaticText(0, NextFreeLocalVlanIndex); });
    readNextFreeIndex();
}

void TVlanStaticForm::readNextFreeIndex() {
    // NextFreeIndexBinding is a QPointer, so it reads null once the binding object is gone, and
    // then there is nothing to read.
    if (!NextFreeIndexBinding)
        return;
    NextFreeIndexBinding->Request.Active = true;
    // A read that is already running is not started a second time; Active is set either way.
    if (!Busy(*NextFreeIndexBinding))
        Guarded(*NextFreeIndexBinding, [this] { NextFreeIndexBinding->Refresh(); });
}

void TVlanStaticForm::RefreshBtnClick() {
    // Until the table's previous read is complete, Refresh does nothing: neither the index nor the
    // table is read again.
    if (!DataComplete)
        return;
    readNextFreeIndex();
    TTableScreen::RefreshBtnClick();
}
