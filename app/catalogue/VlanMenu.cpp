/*
 * Lists the VLAN menu's single entry, which opens the TVlanStaticForm screen class.
 */
#include "app/catalogue/Menus.h"

namespace {
constexpr MenuEntry kEntries[] = {
    {.Path = "802.1Q > 802.1Q VLAN  > Static Table",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TVlanStaticForm",
     .Title = "Static Table: "},
};
} // namespace

const std::span<const MenuEntry> VlanMenuEntries(kEntries);
