#pragma once
#include <cstdint>
#include <span>

struct GenericScreenSpec;

// What a menu entry does when chosen.
enum class EntryKind : uint8_t {
    Editor,  // generic editor over a scalar group (GenericScreenSpec)
    Table,   // generic table (GenericScreenSpec)
    Screen,  // a hand-written screen class, looked up by name in the screen registry
    Viewer,  // the host's external MIB viewer with ViewerArgument
    Command, // EntryCommand
    None,    // no command at all (always hidden)
};

enum class EntryCommand : uint8_t {
    None,
    RefreshPanel,
    Help,
    Nothing, // present and enabled, but choosing it does nothing
};

// Entries whose command involves the main window beyond opening the screen.
enum class EntryBehaviour : uint8_t {
    None,
    // Read the spanning-tree version first (errors go to the status bar and
    // the command goes on).
    StpVersionFirst,
    // Re-read the 802.1X state after the screen closes (UpdateAuthMenu).
    UpdateAuthAfter,
};

// One row of the menu catalogue. Rows are constexpr data, one array per
// top-level menu (or part of one), in menu order:
//   {.Path = "Device Management > Device Information", .Kind = EntryKind::Editor,
//    .Screen = &DeviceInformationScreen},
//   {.Path = "Entity > Physical Table", .Kind = EntryKind::None, .Visible = false},
//   {.Path = "EtherLike-MIB > dot3 Control Table", .Kind = EntryKind::Screen,
//    .ScreenClass = "Tdot3ControlForm", .Title = "dot3 Control Table: "},
//   {.Path = "MIB II > IF Table", .Kind = EntryKind::Viewer, .ViewerArgument = "/TMIB_IFTable"},
struct MenuEntry {
    // The entry's place below its top-level menu: submenu captions and its own
    // caption joined by " > ". Captions are exact, blanks included.
    const char* Path = "";
    EntryKind Kind = EntryKind::None;
    bool Visible = true;
    const GenericScreenSpec* Screen = nullptr; // Editor, Table
    const char* ScreenClass = nullptr;         // Screen
    const char* Title = nullptr;          // Screen: caption prefix, or nullptr when the screen sets its own
    const char* ViewerArgument = nullptr; // Viewer
    EntryCommand Command = EntryCommand::None; // Command
    EntryBehaviour Behaviour = EntryBehaviour::None;
};

// A top-level menu: its caption and its rows, possibly kept in several arrays.
struct TopMenu {
    const char* Caption = "";
    std::span<const std::span<const MenuEntry>> Parts{};
};

// The whole menu bar, in order: "Configuration" ... "Help".
std::span<const TopMenu> MenuCatalogue();
