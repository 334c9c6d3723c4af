#pragma once
#include <cstdint>
#include <span>

// The editor of a hand-written screen as data: one row per bound item, in
// the order the grid shows them. Port lists become tab pages of port
// selectors below the grid.
//   constexpr EditorRow kEditor[] = {
//       {.Item = 0, .Label = "VLAN ID", .Name = "ED_VLANID"},
//       {.Item = 5, .Label = "Status", .Kind = EditorKind::Combo, .Name = "Status"},
//       {.Item = 2, .Label = "Egress Ports", .Kind = EditorKind::PortList, .Name = "TSheetEgressPort"},
//   };
enum class EditorKind : uint8_t {
    Edit,       // a line edit guarded by Format
    Combo,      // a combo box filled from the item's options
    StaticText, // a label showing the value
    Secret,     // a line edit with bullets: never shows what the switch holds
    PortList,   // a tab page with a port selector over the item's bits
};

struct EditorRow {
    int Item = 0;
    const char* Label = "";
    EditorKind Kind = EditorKind::Edit;
    const char* Format = "%s";  // Edit and Secret: the edit's constraint
    const char* Name = nullptr; // object name of the control (a PortList: of its tab page)
    bool Hidden = false;        // bound but not shown: a value the screen sets itself (a row status)
};

// How a screen reports: a memo below its buttons, or panel 0 of a status bar.
enum class StatusPlace : uint8_t { Memo, StatusBar };

// How a screen's Set goes out: its columns in one PDU, or one PDU per column
// in the order given, each sent when the previous one was answered.
enum class SetPdus : uint8_t { Together, OneEach };

using EditorRows = std::span<const EditorRow>;
using Columns = std::span<const int>;
