/*
 * Shows the groups learned by data-driven snooping per VLAN, for IGMP or MLD, from one screen
 * whose spec is chosen by protocol. Each row is keyed by VLAN ID and group address. The only
 * writable column is Clear Group, and Set writes it for the selected row. The screen has no Add or
 * Delete buttons.
 */
#include "screens/multicast/SnoopingDataDrivenGroupForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// The order matches the descriptor rows, so the values double as column indexes and editor Items.
enum DataDrivenItem { ColVlan, ColGroup, ColRouter, ColUpTime, ColExpiry, ColClear };

// Set sends one of these two values in Clear Group.
constexpr OptionEntry kClear[] = {{1, "other"}, {2, "clear"}, {}};
const NxOptionList ClearOptions(kClear, OptIntegerValues);

// The VLAN ID and group address are the two keys (KeyCount 2). The router ports and the times are
// read-only.
const VarDescriptor kIgmpDataDriven[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.1.3.1.1", "Group Address", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.1.3.1.2", "Router Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.1.3.1.3", "Up Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.1.3.1.4", "Expiry Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.1.3.1.100", "Clear Group", SynInteger, AccReadWrite, &ClearOptions},
    {},
};
// This table matches the IGMP one row for row. Only the identifiers and the group address syntax
// (IPv6) differ.
const VarDescriptor kMldDataDriven[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.2.3.1.1", "Group Address", SynIpv6Address, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.2.3.1.2", "Router Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.2.3.1.3", "Up Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.2.3.1.4", "Expiry Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.2.3.1.100", "Clear Group", SynInteger, AccReadWrite, &ClearOptions},
    {},
};

// The VLAN is static text because it is a key and never edited. The group edit takes 16 characters
// here and 32 in the MLD editor.
constexpr EditorRow kIgmpEditor[] = {
    {.Item = ColVlan, .Label = "VLAN ID", .Kind = EditorKind::StaticText, .Name = "stVID"},
    {.Item = ColGroup, .Label = "Group IP Address", .Format = "%s{l16}", .Name = "edtIPAddress"},
    {.Item = ColUpTime, .Label = "Up Time", .Format = "%i", .Name = "edtUptime"},
    {.Item = ColExpiry, .Label = "Expiry Time", .Format = "%i", .Name = "edtExpiryTime"},
    {.Item = ColClear, .Label = "Clear Group", .Kind = EditorKind::Combo, .Name = "CBoxClear"},
    {.Item = ColRouter, .Label = "Router Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};
constexpr EditorRow kMldEditor[] = {
    {.Item = ColVlan, .Label = "VLAN ID", .Kind = EditorKind::StaticText, .Name = "stVID"},
    {.Item = ColGroup, .Label = "Group IP Address", .Format = "%s{l32}", .Name = "edtIPAddress"},
    {.Item = ColUpTime, .Label = "Up Time", .Format = "%i", .Name = "edtUptime"},
    {.Item = ColExpiry, .Label = "Expiry Time", .Format = "%i", .Name = "edtExpiryTime"},
    {.Item = ColClear, .Label = "Clear Group", .Kind = EditorKind::Combo, .Name = "CBoxClear"},
    {.Item = ColRouter, .Label = "Router Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

// These fields are filled from the selected row but never written.
constexpr int kShownOnly[] = {ColGroup, ColUpTime, ColExpiry, ColRouter};
// Set writes this column alone.
constexpr int kSetColumns[] = {ColClear};

TableScreenSpec Spec(const VarDescriptor* table, const char* caption, EditorRows editor) {
    return {.Caption = caption,
            .Table = table,
            .Kind = MVT_UMV,
            .KeyCount = 2,
            .ListName = "ListView1",
            .Editor = editor,
            .SetColumns = kSetColumns,
            .ShownOnly = kShownOnly,
            .Status = StatusPlace::StatusBar,
            .Buttons = {.Refresh = "btnGet", .Set = "btnSet", .Stop = nullptr},
            .Width = 640,
            .Height = 520};
}

// Indexed by int(protocol), so IGMP must come first.
const TableScreenSpec kSpecs[] = {
    Spec(kIgmpDataDriven, "IGMP Snooping Data Driven Learning Group Table", kIgmpEditor),
    Spec(kMldDataDriven, "MLD Snooping Data Driven Learning Group Table", kMldEditor),
};

} // namespace

TSnoopingDataDrivenGroupScreen::TSnoopingDataDrivenGroupScreen(QWidget* parent, int portCount,
                                                               SnoopingProtocol protocol)
    : TTableScreen(parent, portCount, kSpecs[int(protocol)]) {
    // The group edit is sized for the protocol before the first read fills it.
    FitAddressEdit(Control(ColGroup), protocol);
    StartFirstRead();
}
