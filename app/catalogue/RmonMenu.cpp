/*
 * Lists the RMON menu rows in menu order and publishes them as RmonMenuEntries for the catalogue's
 * "RMON" menu.
 */
#include "app/catalogue/Menus.h"
#include "app/catalogue/RmonTables.h"

namespace {
// The first three rows hand their argument to the external MIB viewer. Probe Basic Information
// opens through the screen registry, and the last two use generic specs from RmonTables.
constexpr MenuEntry kEntries[] = {
    {.Path = "Statistics", .Kind = EntryKind::Viewer, .ViewerArgument = "/TRmon_Statistics"},
    {.Path = "History", .Kind = EntryKind::Viewer, .ViewerArgument = "/TRmon_History"},
    {.Path = "Alarm/Event", .Kind = EntryKind::Viewer, .ViewerArgument = "/TRmon_AlarmEvent"},
    {.Path = "Probe Config > Probe Basic Information",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TProbeBasicInformationForm",
     .Title = "Probe Basic Information: "},
    {.Path = "Probe Config > Net Configuration", .Kind = EntryKind::Table, .Screen = &NetConfigurationScreen},
    {.Path = "Probe Config > Net Default Gateway",
     .Kind = EntryKind::Editor,
     .Screen = &NetDefaultGatewayScreen},
};
} // namespace

const std::span<const MenuEntry> RmonMenuEntries(kEntries);
