/*
 * Lists the entries of the Layer 3 menu and publishes them as Layer3MenuEntries. Each Path names a
 * submenu and an item, separated by " > ". Editor and Table entries point at a GenericScreenSpec
 * from Layer3Tables.h. Screen entries instead name a form class in ScreenClass and carry their own
 * Title, so they take no Screen pointer.
 */
#include "app/catalogue/Layer3Tables.h"
#include "app/catalogue/Menus.h"

namespace {

// Entries sharing the text before " > " belong to one submenu, so a caption must be spelled the
// same way in each of its entries. All three IPv6 Static Route entries keep the two blanks for
// this reason.
constexpr MenuEntry kLayer3[] = {
    {.Path = "IP Management > All Interface State",
     .Kind = EntryKind::Editor,
     .Screen = &AllInterfaceStateScreen},
    {.Path = "IP Management > IP Control Table",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TIpCtrlForm",
     .Title = "IP Control Table: "},
    {.Path = "IP Management > IPv6 Control Table", .Kind = EntryKind::Table, .Screen = &Ipv6ControlScreen},
    {.Path = "IP Management > IPv6 Address Control Table",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TIPv6AddressControlForm",
     .Title = "IPv6 Address Control Table: "},
    // The submenu's caption ends with a blank.
    {.Path = "IPv6 Static Route Management  > IPv6 Static Route",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TIpv6StaticRouteForm",
     .Title = "IPv6 Static Route: "},
    {.Path = "IPv6 Static Route Management  > IPv6 Neighbor Cache",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TARPIPV6ControlForm",
     .Title = "IPv6 Neighbor Cache: "},
    {.Path = "IPv6 Static Route Management  > IPv6 Neighbor Cache Delete Action",
     .Kind = EntryKind::Editor,
     .Screen = &Ipv6NeighborCacheDeleteActionScreen},
    {.Path = "DHCP Management > Basic Configuration",
     .Kind = EntryKind::Editor,
     .Screen = &DhcpBasicConfigurationScreen},
    {.Path = "DHCP Management > Control Table",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TBOOTCtrlTableForm",
     .Title = "DHCP Control Table: "},
    {.Path = "DHCP Management > Relay Option60 Default Table",
     .Kind = EntryKind::Table,
     .Screen = &RelayOption60DefaultScreen},
    {.Path = "DHCP Management > Relay Option60 Table",
     .Kind = EntryKind::Table,
     .Screen = &RelayOption60Screen},
    {.Path = "DHCP Management > Relay Option61 Table",
     .Kind = EntryKind::Table,
     .Screen = &RelayOption61Screen},
    {.Path = "DHCP Server Screening > Permit Table",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TFilterDHCPPermitForm",
     .Title = "DHCP Permit Table: "},
    {.Path = "DHCP Server Screening > Port Table",
     .Kind = EntryKind::Table,
     .Screen = &DhcpScreeningPortScreen},
    {.Path = "NetBIOS Filter > NetBIOS Table", .Kind = EntryKind::Table, .Screen = &NetBiosScreen},
    {.Path = "NetBIOS Filter > Extensive NetBIOS Table",
     .Kind = EntryKind::Table,
     .Screen = &ExtensiveNetBiosScreen},
};

} // namespace

// The span covers the whole array, which holds 16 entries. kLayer3 sits in the unnamed namespace,
// so this span is the only way in from outside, and adding an entry to the array is enough to
// publish it.
const std::span<const MenuEntry> Layer3MenuEntries(kLayer3);
