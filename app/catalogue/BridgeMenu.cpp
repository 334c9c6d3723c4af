#include "app/catalogue/Menus.h"

// Filled in as the menu's entries are catalogued.
const std::span<const MenuEntry> BridgeMenuEntries{};
