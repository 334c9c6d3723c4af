/*
 * Builds the SNMP V3 menu as a fixed table and exposes it as SnmpV3MenuEntries. Each entry pairs a
 * path with an entry kind and, for visible entries, a screen spec from SnmpV3Tables. Editor
 * entries point at the SVT_SV single-value screens, and Table entries point at the MVT_UMV row
 * screens.
 */
#include "app/catalogue/Menus.h"
#include "app/catalogue/SnmpV3Tables.h"

namespace {

// Sixteen entries in display order. There is no closing empty entry, because the span carries the
// count. A " > " in a path puts the item under the heading before it. The framework MIB entry is
// hidden and has neither a kind nor a screen.
constexpr MenuEntry kSnmpV3[] = {
    {.Path = "SNMP Engine", .Kind = EntryKind::Editor, .Screen = &SnmpEngineScreen},
    {.Path = "Snmp Framework MIB", .Kind = EntryKind::None, .Visible = false},
    {.Path = "Message Processing And Dispatching",
     .Kind = EntryKind::Editor,
     .Screen = &MessageProcessingScreen},
    {.Path = "SNMP Target MIB > General Information",
     .Kind = EntryKind::Editor,
     .Screen = &TargetGeneralInformationScreen},
    {.Path = "SNMP Target MIB > Target Address Table",
     .Kind = EntryKind::Table,
     .Screen = &TargetAddressScreen},
    {.Path = "SNMP Target MIB > Target Parameters",
     .Kind = EntryKind::Table,
     .Screen = &TargetParametersScreen},
    {.Path = "User-based Security Model > Statistics",
     .Kind = EntryKind::Editor,
     .Screen = &UsmStatisticsScreen},
    {.Path = "User-based Security Model > User Table", .Kind = EntryKind::Table, .Screen = &UsmUserScreen},
    {.Path = "View-based Access Control Model > Security Group Table",
     .Kind = EntryKind::Table,
     .Screen = &VacmSecurityGroupScreen},
    {.Path = "View-based Access Control Model > Access Table",
     .Kind = EntryKind::Table,
     .Screen = &VacmAccessScreen},
    {.Path = "View-based Access Control Model > View MIB Tree Family Table",
     .Kind = EntryKind::Table,
     .Screen = &VacmViewTreeFamilyScreen},
    {.Path = "Notifications > Notify Table", .Kind = EntryKind::Table, .Screen = &NotifyScreen},
    {.Path = "Notifications > Notify Filter Profile Table",
     .Kind = EntryKind::Table,
     .Screen = &NotifyFilterProfileScreen},
    {.Path = "Notifications > Notify Filter Entry Table",
     .Kind = EntryKind::Table,
     .Screen = &NotifyFilterEntryScreen},
    {.Path = "Community > Community String Table",
     .Kind = EntryKind::Table,
     .Screen = &CommunityStringScreen},
    {.Path = "Community > Target Address Table",
     .Kind = EntryKind::Table,
     .Screen = &CommunityTargetAddressScreen},
};

} // namespace

// Spans all sixteen entries of kSnmpV3. The array has static storage, so the span stays valid for
// the whole run of the program.
const std::span<const MenuEntry> SnmpV3MenuEntries(kSnmpV3);
