/*
 * Lists the "Bridge" menu as one constant table of entries and exports it as a span. Each entry's
 * Kind decides which fields count: Screen entries name a form class and a title, Editor and Table
 * entries point at the generic screen specs of BridgeTables, Viewer entries carry the "/T"
 * argument handed to the viewer launch, and the Command entry does nothing. Entries marked Visible
 * false stay in the table.
 */
#include "app/catalogue/BridgeTables.h"
#include "app/catalogue/Menus.h"

namespace {
// The order of this array is the order the span gives the entries. A Viewer argument's text
// between "/T" and "_" names the program, so "/TBridge_Forwarding" launches "Bridge".
constexpr MenuEntry kEntries[] = {
    {.Path = "Bridge", .Kind = EntryKind::Command, .Command = EntryCommand::Nothing},
    {.Path = "Spanning Tree Algorithm",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TSpanningTreeAlgorithmForm",
     .Title = "Spanning Tree Algorithm: "},
    {.Path = "802.1d  > Information", .Kind = EntryKind::Editor, .Screen = &Dot1dInformationScreen},
    {.Path = "802.1d  > Port Table",
     .Kind = EntryKind::Viewer,
     .Visible = false,
     .ViewerArgument = "/TBridge_Port"},
    // The protocol version decides what the screens show: read it first.
    {.Path = "Spanning Tree > STP Control ",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TSTP_Info",
     .Title = "STP Control: ",
     .Behaviour = EntryBehaviour::StpVersionFirst},
    {.Path = "Spanning Tree > Configuration Identification",
     .Kind = EntryKind::Editor,
     .Screen = &MstpConfigIdentificationScreen},
    {.Path = "Spanning Tree > Instance Information",
     .Kind = EntryKind::Table,
     .Screen = &MstpInstanceInformationScreen},
    {.Path = "Spanning Tree > Port State Information",
     .Kind = EntryKind::Screen,
     .ScreenClass = "TMSTPPortStateForm",
     .Title = "Port State Information: "},
    {.Path = "Spanning Tree > Port MSTP Information",
     .Kind = EntryKind::Table,
     .Screen = &MstpPortInformationScreen},
    {.Path = "Spanning Tree > STP Port Table",
     .Kind = EntryKind::Table,
     .Visible = false,
     .Screen = &StpPortTableScreen,
     .Behaviour = EntryBehaviour::StpVersionFirst},
    {.Path = "Transparent Bridge > Transparent Bridge Forwarding Table",
     .Kind = EntryKind::Viewer,
     .ViewerArgument = "/TBridge_Forwarding"},
    {.Path = "Transparent Bridge > Static Table",
     .Kind = EntryKind::Viewer,
     .Visible = false,
     .ViewerArgument = "/TBridge_StaticFilter"},
    {.Path = "Transparent Bridge > Transparent Bridge Port Counter",
     .Kind = EntryKind::Viewer,
     .ViewerArgument = "/TBridge_TpPortInfo"},
};
} // namespace

// The span refers to the array, which has static storage, so it stays valid for the whole program;
// it holds thirteen entries.
const std::span<const MenuEntry> BridgeMenuEntries(kEntries);
