/*
 * Shows the snooping group table for IGMP or MLD on one read-only table screen. Each row is keyed
 * by VLAN, source and group address and carries include, exclude and router ports and two timers.
 * The protocol picks which of the two descriptor tables and captions the shared spec uses, while
 * the editor, the shown-only list and the layout are common. The constructor only starts the first
 * read.
 */
#include "screens/multicast/SnoopingGroupForm.h"

#include "snmp/Syntax.h"

namespace {

// The values match the row positions in both tables and are what the editor rows and kShownOnly
// name; the first three are the keys, which is why KeyCount is 3.
enum GroupItem { ColVlan, ColSource, ColGroup, ColInclude, ColExclude, ColRouter, ColUpTime, ColExpiry };

constexpr VarDescriptor kIgmpGroup[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.1", "Source Address", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.2", "Address", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.3", "Include Member Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.4", "Exclude Member Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.5", "Router Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.6", "Up Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.2.1.7", "Expiry Time", SynInteger, AccReadOnly},
    {},
};
constexpr VarDescriptor kMldGroup[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.2.2.1.1", "Source Address", SynIpv6Address, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.2.2.1.2", "Group Address", SynIpv6Address, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.2.2.1.3", "Include Member Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.2.1.4", "Exclude Member Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.2.1.5", "Router Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.2.1.6", "Up Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.2.1.7", "Expiry Time", SynInteger, AccReadOnly},
    {},
};

// The VLAN ID is shown only in the list.
constexpr EditorRow kEditor[] = {
    {.Item = ColSource, .Label = "Source IP Address", .Kind = EditorKind::StaticText, .Name = "stSourceIP"},
    {.Item = ColGroup, .Label = "Group IP Address", .Kind = EditorKind::StaticText, .Name = "stGroupIP"},
    {.Item = ColUpTime, .Label = "Up Time", .Format = "%i", .Name = "edtUptime"},
    {.Item = ColExpiry, .Label = "Expiry Time", .Format = "%i", .Name = "edtpExpiryTime"},
    {.Item = ColInclude, .Label = "Include Ports", .Kind = EditorKind::PortList, .Name = "TSheetInclude"},
    {.Item = ColExclude, .Label = "Exclude Ports", .Kind = EditorKind::PortList, .Name = "TSheetExclude"},
    {.Item = ColRouter, .Label = "Router Ports", .Kind = EditorKind::PortList, .Name = "TSheetRouter"},
};

// Every column except the three keys.
constexpr int kShownOnly[] = {ColUpTime, ColExpiry, ColInclude, ColExclude, ColRouter};

constexpr TableScreenSpec Spec(const VarDescriptor* table, const char* caption) {
    // The two protocols differ only in table and caption; the editor shows the addresses as static
    // text and the timers as integers.
    return {.Caption = caption,
            .Table = table,
            .Kind = MVT_FMV,
            .KeyCount = 3,
            .ListName = "ListView1",
            .Editor = kEditor,
            .ShownOnly = kShownOnly,
            .Buttons = {.Refresh = "btnGet", .Stop = nullptr},
            .Width = 720,
            .Height = 600};
}

// Indexed by int(protocol), so the IGMP spec must stay first and the MLD one second, as in the
// enum.
constexpr TableScreenSpec kSpecs[] = {
    Spec(kIgmpGroup, "IGMP Snooping Group Table"),
    Spec(kMldGroup, "MLD Snooping Group Table"),
};

} // namespace

TSnoopingGroupScreen::TSnoopingGroupScreen(QWidget* parent, int portCount, SnoopingProtocol protocol)
    : TTableScreen(parent, portCount, kSpecs[int(protocol)]) {
    StartFirstRead();
}
