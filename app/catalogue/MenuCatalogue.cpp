/*
 * Assembles the menu bar from the per-menu row arrays and holds the Help menu's own rows.
 * MenuCatalogue returns TopMenu records whose Parts are spans over spans, so both levels of arrays
 * are function-local statics. They must outlive the call because the returned spans only view
 * them.
 */
#include "app/catalogue/Menus.h"

#include <array>

namespace {

// Help runs a command. About is a Screen row whose "TAboutForm" the screen registry maps to the
// main window's About handler rather than to a kit screen.
constexpr MenuEntry kHelp[] = {
    {.Path = "Help", .Kind = EntryKind::Command, .Command = EntryCommand::Help},
    {.Path = "About", .Kind = EntryKind::Screen, .ScreenClass = "TAboutForm"},
};

} // namespace

const std::span<const MenuEntry> HelpMenuEntries(kHelp);

std::span<const TopMenu> MenuCatalogue() {
    // Built on first use: the rows live in other files.
    static const std::span<const MenuEntry> kConfiguration[] = {ConfigurationMenuEntries};
    static const std::span<const MenuEntry> kRmon[] = {RmonMenuEntries};
    static const std::span<const MenuEntry> kBridge[] = {BridgeMenuEntries};
    static const std::span<const MenuEntry> kVlan[] = {VlanMenuEntries};
    static const std::span<const MenuEntry> kSnmpV3[] = {SnmpV3MenuEntries};
    static const std::span<const MenuEntry> kSecurity[] = {SecurityMenuEntries};
    // The three parts are read in this order, so together they give Layer 2 its rows from the
    // first array through the multicast rows to the third.
    static const std::span<const MenuEntry> kLayer2[] = {Layer2MenuEntries, Layer2MulticastMenuEntries,
                                                         Layer2MoreMenuEntries};
    static const std::span<const MenuEntry> kLayer3[] = {Layer3MenuEntries};
    static const std::span<const MenuEntry> kUnifiedIp[] = {UnifiedIpMenuEntries};
    static const std::span<const MenuEntry> kSFlow[] = {SFlowMenuEntries};
    static const std::span<const MenuEntry> kHelpParts[] = {HelpMenuEntries};

    static const TopMenu kMenus[] = {
        {"Configuration", kConfiguration},
        {"RMON", kRmon},
        {"Bridge", kBridge},
        {"VLAN", kVlan},
        {"SNMP V3", kSnmpV3},
        {"Security", kSecurity},
        {"Layer 2", kLayer2},
        {"Layer 3", kLayer3},
        {"Unified IP", kUnifiedIp},
        {"sFlow", kSFlow},
        {"Help", kHelpParts},
    };

    return kMenus;
}
