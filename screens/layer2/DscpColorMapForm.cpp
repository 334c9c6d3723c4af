/*
 * Declares the DSCP colour map screen entirely through data: a three-value colour list,
 * descriptors for a table keyed on port and DSCP, five editor rows, the Set columns and the spec.
 * The constructor only starts the first read. The two key rows have blank OIDs and are not
 * accessible; with KeyCount 2 they are the two parts of each row's instance.
 */
#include "screens/layer2/DscpColorMapForm.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Values 1 to 3; the empty entry ends the list.
constexpr OptionEntry kColours[] = {{1, "green"}, {2, "red"}, {3, "yellow"}, {}};
const NxOptionList ColourOptions(kColours, OptIntegerValues);

// Items of the map rows; the instance is the port and the DSCP value.
enum MapColumn { ColPort, ColDscp, ColPriority, ColNewDscp, ColColour };

constexpr VarDescriptor kSwSredDscpMapEntry[] = {
    {" ", "Port Index", SynInteger, AccNotAccess},
    {" ", "DSCP Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.51.3.4.1.3", "802.1P Priority", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.51.3.4.1.4", "New DSCP", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.51.3.4.1.5", "Color", SynInteger, AccReadWrite, &ColourOptions},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColPort, .Label = "Port Index", .Format = "%i{n1x28l2}", .Name = "PortIndexEdit"},
    {.Item = ColDscp, .Label = "DSCP Index", .Format = "%i{n0x63l2}", .Name = "DSCPIndexEdit"},
    {.Item = ColPriority, .Label = "802.1P Priority", .Format = "%i{n0x7l1}", .Name = "PriorityEdit"},
    {.Item = ColNewDscp, .Label = "New DSCP", .Format = "%i{n0x63l2}", .Name = "NewDSCPEdit"},
    {.Item = ColColour, .Label = "Color", .Kind = EditorKind::Combo, .Name = "ColorCBX"},
};

// Only the three writable columns are sent; the two keys identify the row and are never written.
constexpr int kSetColumns[] = {ColPriority, ColNewDscp, ColColour};
// The port and DSCP editors, in instance order, passed as ShownOnly.
constexpr int kKeys[] = {ColPort, ColDscp};

constexpr TableScreenSpec kSpec{.Caption = "DSCP Map Color Control Form",
                                .Table = kSwSredDscpMapEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 2,
                                .ListName = "lvColorMap",
                                .CountName = "lblCount",
                                .Editor = kEditor,
                                .SetColumns = kSetColumns,
                                .ShownOnly = kKeys,
                                .Status = StatusPlace::StatusBar,
                                .Width = 640,
                                .Height = 560};

} // namespace

TDSCPMapColorControlForm::TDSCPMapColorControlForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    StartFirstRead();
}
