/*
 * Shows the router ports of each VLAN for IGMP or MLD on one table screen keyed by VLAN ID alone.
 * The static and forbidden columns are read-write and are the ones Set sends; the dynamic column
 * is read-only and listed as shown only. The protocol picks the descriptor table and caption, and
 * the constructor starts the first read.
 */
#include "screens/multicast/SnoopingRouterPortsForm.h"

#include "snmp/Syntax.h"

namespace {

// The values match the row positions in both tables, and the editor rows, kShownOnly and
// kSetColumns name them by these values.
enum RouterItem { ColVlan, ColStatic, ColDynamic, ColForbidden };

constexpr VarDescriptor kIgmpRouter[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.1.4.1.5", "Static Router Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.4.1.10", "Dynamic Router Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.1.4.1.15", "Forbidden Router Ports", SynBitList, AccReadWrite},
    {},
};
constexpr VarDescriptor kMldRouter[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.2.4.1.5", "Static Router Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.2.4.1.10", "Dynamic Router Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.2.4.1.15", "Forbidden Router Ports", SynBitList, AccReadWrite},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColVlan, .Label = "VLAN ID", .Kind = EditorKind::StaticText, .Name = "stVlanID"},
    {.Item = ColStatic, .Label = "Static Ports", .Kind = EditorKind::PortList, .Name = "TSheetStatic"},
    {.Item = ColDynamic, .Label = "Dynamic Ports", .Kind = EditorKind::PortList, .Name = "TSheetDynamic"},
    {.Item = ColForbidden, .Label = "Forbidden Ports", .Kind = EditorKind::PortList, .Name = "TSheetForbidden"},
};

constexpr int kShownOnly[] = {ColDynamic};
constexpr int kSetColumns[] = {ColStatic, ColForbidden};

// The port boxes stay locked until a VLAN is selected: there is nothing to
// set without one.
constexpr TableScreenSpec Spec(const VarDescriptor* table, const char* caption) {
    // KeyCount 1 makes the VLAN ID the only key; only Refresh and Set are offered, so rows are
    // never added or deleted here.
    return {.Caption = caption,
            .Table = table,
            .Kind = MVT_FMV,
            .KeyCount = 1,
            .ListName = "ListView1",
            .Editor = kEditor,
            .SetColumns = kSetColumns,
            .ShownOnly = kShownOnly,
            .Buttons = {.Refresh = "btnGet", .Set = "btnSet"},
            .Width = 640,
            .Height = 560};
}

// Indexed by int(protocol), so the order must follow SnoopingProtocol: IGMP first, then MLD.
constexpr TableScreenSpec kSpecs[] = {
    Spec(kIgmpRouter, "IGMP Snooping Router Ports"),
    Spec(kMldRouter, "MLD Snooping Router Ports"),
};

} // namespace

TSnoopingRouterPortsScreen::TSnoopingRouterPortsScreen(QWidget* parent, int portCount, SnoopingProtocol protocol)
    : TTableScreen(parent, portCount, kSpecs[int(protocol)]) {
    StartFirstRead();
}
