/*
 * Builds the seven entries of the Unified IP menu and exposes them as UnifiedIpMenuEntries. Editor
 * and Table entries point at screen specs from UnifiedIpTables.
 */
#include "app/catalogue/Menus.h"
#include "app/catalogue/UnifiedIpTables.h"

namespace {

// The trap message entry has a screen but is hidden from the menu.
constexpr MenuEntry kUnifiedIp[] = {
    {.Path = "Unified IP Control", .Kind = EntryKind::Editor, .Screen = &UnifiedIpControlScreen},
    {.Path = "My Information", .Kind = EntryKind::Editor, .Screen = &UnifiedIpMyInformationScreen},
    {.Path = "Member Switch", .Kind = EntryKind::Table, .Screen = &UnifiedIpMemberSwitchScreen},
    {.Path = "Candidate Switch", .Kind = EntryKind::Table, .Screen = &UnifiedIpCandidateSwitchScreen},
    {.Path = "Group Information", .Kind = EntryKind::Table, .Screen = &UnifiedIpGroupInformationScreen},
    {.Path = "Neighbor Switch", .Kind = EntryKind::Table, .Screen = &UnifiedIpNeighborSwitchScreen},
    {.Path = "MS Trap Message",
     .Kind = EntryKind::Editor,
     .Visible = false,
     .Screen = &UnifiedIpMsTrapMessageScreen},
};

} // namespace

// Spans all seven entries. The array has no closing empty entry.
const std::span<const MenuEntry> UnifiedIpMenuEntries(kUnifiedIp);
