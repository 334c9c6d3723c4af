/*
 * Builds one of two read-only LLDP table screens from a spec chosen by using the Table enum as an
 * index into kTables. Each spec pairs a table screen with its bit map columns. The constructor
 * makes each of those columns show bit names instead of hex, makes the columns re-fit after every
 * read, and then starts the first read.
 */
#include "screens/layer2/LLDPBitMapTableForm.h"

#include "screens/layer2/LLDPNames.h"
#include "screens/layer2/Layer2Looks.h"
#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"

namespace {

// Column order matches kLldpRemEntry; the values index the table and kRemoteBitMaps.
enum RemoteItem {
    ColTimeMark,
    ColLocalPort,
    ColIndex,
    ColChassisSubtype,
    ColChassisId,
    ColPortSubtype,
    ColPortId,
    ColPortDesc,
    ColSysName,
    ColSysDesc,
    ColCapSupported,
    ColCapEnabled
};
// Column order matches kLldpXdot3LocLinkAggEntry.
enum LinkAggItem { ColAggPort, ColAggStatus, ColAggPortId };

// The first three entries have no OID and are not accessible; they are the three index keys
// (KeyCount 3), filled from each row's instance.
constexpr VarDescriptor kLldpRemEntry[] = {
    {" ", "Remote Time Mark", SynTimeTicks, AccNotAccess},
    {" ", "Remote Local Port Number", SynInteger, AccNotAccess},
    {" ", "Remote Index", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.4.1.1.4", "Remote Chassis ID Subtype", SynInteger, AccReadOnly,
     &LldpChassisIdSubtypeOptions},
    {"1.0.8802.1.1.2.1.4.1.1.5", "Remote Chassis ID", SynOctetString, AccReadOnly},
    {"1.0.8802.1.1.2.1.4.1.1.6", "Remote Port ID Subtype", SynInteger, AccReadOnly, &PortIdSubtypeOptions},
    {"1.0.8802.1.1.2.1.4.1.1.7", "Remote Port ID", SynOctetString, AccReadOnly},
    {"1.0.8802.1.1.2.1.4.1.1.8", "Remote Port Description", SynDisplayString, AccReadOnly},
    {"1.0.8802.1.1.2.1.4.1.1.9", "Remote System Name", SynDisplayString, AccReadOnly},
    {"1.0.8802.1.1.2.1.4.1.1.10", "Remote System Description", SynDisplayString, AccReadOnly},
    {"1.0.8802.1.1.2.1.4.1.1.11", "Remote System Capabilities Supported", SynOctetString, AccReadOnly},
    {"1.0.8802.1.1.2.1.4.1.1.12", "Remote System Capabilities Enabled", SynOctetString, AccReadOnly},
    {},
};
// The one index key (KeyCount 1) is the local port number.
constexpr VarDescriptor kLldpXdot3LocLinkAggEntry[] = {
    {" ", "Local Port Number", SynInteger, AccNotAccess},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.1", "Link Aggregation Status", SynOctetString, AccReadOnly},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.2", "Link Aggregation Port ID", SynInteger, AccReadOnly},
    {},
};

// Ties a column item to the bit names it is shown with.
struct BitMapColumn {
    int Item;
    BitNameList Names;
};
// Both remote capability columns use the same eight names.
constexpr BitMapColumn kRemoteBitMaps[] = {{ColCapSupported, kLldpRemoteCapNames},
                                           {ColCapEnabled, kLldpRemoteCapNames}};
constexpr BitMapColumn kLinkAggBitMaps[] = {{ColAggStatus, kLldpLinkAggNames}};

struct BitMapTable {
    TableScreenSpec Screen;
    std::span<const BitMapColumn> BitMaps;
};

// The order must match enum Table, because Remote (0) and LinkAggregation (1) index this array.
// Stop is null, so neither screen has a Stop button.
const BitMapTable kTables[] = {
    {{.Caption = "Remote Table",
      .Table = kLldpRemEntry,
      .Kind = MVT_FMV,
      .KeyCount = 3,
      .ListName = "ListView1",
      .CountName = "StaticText1",
      .Status = StatusPlace::StatusBar,
      .Buttons = {.Refresh = "GetButton", .Stop = nullptr},
      .Width = 900,
      .Height = 420},
     kRemoteBitMaps},
    {{.Caption = "Local Link Aggregation Table",
      .Table = kLldpXdot3LocLinkAggEntry,
      .Kind = MVT_FMV,
      .KeyCount = 1,
      .ListName = "ListView1",
      .CountName = "StaticText1",
      .Status = StatusPlace::StatusBar,
      .Buttons = {.Refresh = "GetButton", .Stop = nullptr},
      .Width = 560,
      .Height = 460},
     kLinkAggBitMaps},
};

} // namespace

TLLDPBitMapTableScreen::TLLDPBitMapTableScreen(QWidget* parent, int portCount, Table table)
    : TTableScreen(parent, portCount, kTables[int(table)].Screen) {
    // Each listed column shows names in the list and converts them back to hex.
    for (const BitMapColumn& column : kTables[int(table)].BitMaps)
        ShowBitNamesInList(*TableBinding, column.Item, column.Names);
    FitColumnsAfterEachRead(this); // the names are wider than their hex
    StartFirstRead();
}
