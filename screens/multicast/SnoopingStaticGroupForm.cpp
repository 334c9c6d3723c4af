/*
 * Shows and edits the static snooping groups of IGMP or MLD on one table screen keyed by VLAN and
 * group address. Add and Set both write the member ports and the row status, with Row Status as
 * the status item; the protocol picks the table, editor, list name and caption. The screen
 * overrides Add to check the typed key and status before the base sends anything. It resets the
 * status to createAndGo whenever the editor is cleared, and locks the key edits while a row is
 * selected.
 */
#include "screens/multicast/SnoopingStaticGroupForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

enum StaticItem { ColVlan, ColGroup, ColPorts, ColStatus };

constexpr VarDescriptor kIgmpStatic[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.1.2.1.1", "Group Addr", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.1.2.1.2", "Member Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.2.1.100", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};
constexpr VarDescriptor kMldStatic[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.2.2.1.1", "Group Address", SynIpv6Address, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.2.2.1.2", "Member Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.2.2.1.100", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// The VLAN format bounds the value to 1..4094 in at most four digits; the IGMP group edit takes up
// to 16 characters, while the MLD one below takes up to 32 for the hex form.
constexpr EditorRow kIgmpEditor[] = {
    {.Item = ColVlan, .Label = "VLAN ID", .Format = "%i{n1x4094l4}", .Name = "VlanIDEdit"},
    {.Item = ColGroup, .Label = "Multicast Group IP Address", .Format = "%s{l16}", .Name = "RepalceIPEdit"},
    {.Item = ColStatus, .Label = "Row Status", .Kind = EditorKind::Combo, .Name = "CBoxStatus"},
    {.Item = ColPorts, .Label = "Member Ports", .Kind = EditorKind::PortList, .Name = "TSheetMemberPorts"},
};
constexpr EditorRow kMldEditor[] = {
    {.Item = ColVlan, .Label = "VLAN ID", .Format = "%i{n1x4094l4}", .Name = "VlanIDEdit"},
    {.Item = ColGroup, .Label = "Group IPV6 Address", .Format = "%s{l32}", .Name = "RepalceIPEdit"},
    {.Item = ColStatus, .Label = "Row Status", .Kind = EditorKind::Combo, .Name = "CBoxStatus"},
    {.Item = ColPorts, .Label = "Member Ports", .Kind = EditorKind::PortList, .Name = "TSheetMemberPorts"},
};

// Shared by Add and Set: the ports and the row status, the two read-write columns.
constexpr int kWritten[] = {ColPorts, ColStatus};

constexpr TableScreenSpec Spec(const VarDescriptor* table, const char* caption, EditorRows editor,
                               const char* list) {
    return {.Caption = caption,
            .Table = table,
            .Kind = MVT_UMV,
            .KeyCount = 2,
            .ListName = list,
            .Editor = editor,
            .StatusItem = ColStatus,
            .AddColumns = kWritten,
            .SetColumns = kWritten,
            .Buttons = {.Refresh = "btnGet", .Set = "btnSet", .Add = "btnAdd", .Delete = "btnDelete", .Stop = nullptr},
            .Width = 640,
            .Height = 560};
}

constexpr TableScreenSpec kSpecs[] = {
    Spec(kIgmpStatic, "IGMP Snooping Static Group Table", kIgmpEditor, "LV_IGMPStaticGroupEntry"),
    Spec(kMldStatic, "MLD Snooping Static Group Table", kMldEditor, "LV_MLDStaticGroupEntry"),
};

} // namespace

TSnoopingStaticGroupScreen::TSnoopingStaticGroupScreen(QWidget* parent, int portCount, SnoopingProtocol protocol)
    : TTableScreen(parent, portCount, kSpecs[int(protocol)]), m_protocol(protocol) {
    FitAddressEdit(Control(ColGroup), protocol);
    // Calls this class's ClearEditor, so the status combo starts on createAndGo before the first
    // read.
    ClearEditor();
    StartFirstRead();
}

void TSnoopingStaticGroupScreen::ClearEditor() {
    TTableScreen::ClearEditor();
    // A cleared editor is thus ready for Add, which accepts only createAndGo.
    SelectValue(ColStatus, RowStatus::CreateAndGo);
}

void TSnoopingStaticGroupScreen::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    auto* vlan = qobject_cast<QLineEdit*>(Control(ColVlan));
    auto* group = qobject_cast<QLineEdit*>(Control(ColGroup));
    auto* status = qobject_cast<QComboBox*>(Control(ColStatus));
    const bool igmp = m_protocol == SnoopingProtocol::Igmp;
    // The chain stops at the first Require that fails, so an empty VLAN is reported before an
    // empty group address.
    if (!Require(vlan && !vlan->text().isEmpty(), vlan, QStringLiteral("Multicast VLAN ID need to input.")) ||
        !Require(group && !group->text().isEmpty(), group,
                 igmp ? QStringLiteral("Multicast Group IP Address need to input.")
                      : QStringLiteral("Group IPV6 Address need to input.")))
        return;
    QString reason;
    if (!CheckGroupAddress(m_protocol, group->text(), &reason)) {
        // Two notices follow: first the check's own reason, then the screen's refusal, the second
        // tied to the group edit.
        Require(false, nullptr, reason);
        Require(false, group, GroupAddressRefusal(m_protocol));
        return;
    }
    // The check takes the combo's index to be the status value less one.
    if (!Require(status && status->currentIndex() == RowStatus::CreateAndGo - 1, status,
                 QStringLiteral("Row Status must be createAndGo.")))
        return;
    TTableScreen::AddBtnClick();
}

void TSnoopingStaticGroupScreen::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    // The key is the row's while one is selected.
    for (int key : {int(ColVlan), int(ColGroup)})
        if (QWidget* edit = Control(key))
            edit->setEnabled(!selected);
}
