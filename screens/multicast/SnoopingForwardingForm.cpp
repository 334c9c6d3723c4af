/*
 * Shows the snooping forwarding table for IGMP or MLD on one table screen. Each protocol has its
 * own descriptor table and caption, but both share the editor, the shown-only list and the layout,
 * and the constructor picks the spec by protocol. Before the first read, the constructor widens
 * the source and group edits so a whole address fits.
 */
#include "screens/multicast/SnoopingForwardingForm.h"

#include "snmp/Syntax.h"

namespace {

// Each value matches the position of its row in both descriptor tables and is what the editor rows
// name, so a new column must go into the enum and both tables in the same order.
enum ForwardItem { ColVlan, ColSource, ColGroup, ColPorts };

constexpr VarDescriptor kIgmpForward[] = {
    {"1.3.6.1.4.1.32473.12.73.2.1.1.1.1", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.1.1.1.2", "Source Address", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.1.1.1.3", "Group Address", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.1.1.1.4", "Member Ports", SynBitList, AccReadOnly},
    {},
};
constexpr VarDescriptor kMldForward[] = {
    {"1.3.6.1.4.1.32473.12.73.2.2.1.1.1", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.2.1.1.2", "Forward Source Address", SynIpv6Address, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.2.1.1.3", "Group Address", SynIpv6Address, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.2.1.1.4", "Member Ports", SynBitList, AccReadOnly},
    {},
};

// One editor serves both protocols, so the address format allows 32 characters, the length of an
// MLD address in hex digits.
constexpr EditorRow kEditor[] = {
    {.Item = ColVlan, .Label = "VID", .Kind = EditorKind::StaticText, .Name = "stVID"},
    {.Item = ColSource, .Label = "Source IP Address", .Format = "%s{l32}", .Name = "edtIPAddress"},
    {.Item = ColGroup, .Label = "Group IP Address", .Format = "%s{l32}", .Name = "edtMAC"},
    {.Item = ColPorts, .Label = "Member Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

constexpr int kShownOnly[] = {ColSource, ColGroup, ColPorts};

constexpr TableScreenSpec Spec(const VarDescriptor* table, const char* caption) {
    return {.Caption = caption,
            .Table = table,
            .Kind = MVT_UMV,
            .KeyCount = 3,
            .ListName = "ListView1",
            .Editor = kEditor,
            .ShownOnly = kShownOnly,
            .Status = StatusPlace::StatusBar,
            .Buttons = {.Refresh = "btnGet", .Stop = nullptr},
            .Width = 700,
            .Height = 520};
}

// Indexed by int(protocol), where Igmp is 0 and Mld is 1, so this order must follow the enum.
constexpr TableScreenSpec kSpecs[] = {
    Spec(kIgmpForward, "IGMP Snooping Forwarding Table"),
    Spec(kMldForward, "MLD Snooping Forwarding Table"),
};

} // namespace

TSnoopingForwardingScreen::TSnoopingForwardingScreen(QWidget* parent, int portCount, SnoopingProtocol protocol)
    : TTableScreen(parent, portCount, kSpecs[int(protocol)]) {
    for (int item : {int(ColSource), int(ColGroup)})
        FitAddressEdit(Control(item), protocol);
    StartFirstRead();
}
