/*
 * Defines the generic screens for multicast filtering, IGMP snooping and MLD snooping by pairing
 * SNMP column tables with screen specs. Each VarDescriptor array lists, per column, an object
 * identifier, a label, a syntax, an access level and optionally an option list that turns integers
 * into labels. Each GenericScreenSpec then names one array, a Kind, how many leading columns form
 * the row key, and, for tables whose rows can be created, which column position receives which
 * status text on Add and Delete. All of it is constant data at namespace scope, except one Adjust
 * hook that widens edit controls, and only the screen specs are visible outside this file.
 */
#include "app/catalogue/Layer2MulticastTables.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/EditsPanel.h"
#include "views/SNMPEditorPanel.h"

namespace {

// ---- enumerations ----

constexpr OptionEntry kFilterMode[] = {
    {1, "forward-all-groups"}, {2, "forward-unregistered-groups"}, {3, "filter-unregistered-groups"}, {}};
// Each list pairs an integer with the label shown for it and ends with an empty entry, the same
// shape kFilterMode uses above.
constexpr OptionEntry kAccess[] = {{1, "permit"}, {2, "deny"}, {}};
// Values of the Limited Multicast Filter Port Profile Status column; the Add button of
// LimitedMulticastFilterPortScreen writes the "add" label, which is value 1 here.
constexpr OptionEntry kProfileAction[] = {{1, "add"}, {2, "delete"}, {}};
// Backs the Clear Statistic Counter scalar of both the IGMP and the MLD snooping groups.
constexpr OptionEntry kClear[] = {{1, "other"}, {2, "clear"}, {}};
// Used only by the Querier Role columns of the two control tables, which are both read-only.
constexpr OptionEntry kQuerierRole[] = {{1, "querier"}, {2, "non-querier"}, {}};
// InetAddressType (INET-ADDRESS-MIB), the kinds the switch reports.
constexpr OptionEntry kAddressType[] = {{0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {}};

// Each wrapper joins an entry array with OptIntegerValues so the descriptors below can point at
// it; being namespace-scope objects with static storage, they outlive every descriptor that holds
// their address.
const NxOptionList FilterModeOptions(kFilterMode, OptIntegerValues);
const NxOptionList AccessOptions(kAccess, OptIntegerValues);
const NxOptionList ProfileActionOptions(kProfileAction, OptIntegerValues);
const NxOptionList ClearOptions(kClear, OptIntegerValues);
const NxOptionList QuerierRoleOptions(kQuerierRole, OptIntegerValues);
// The address type values are not contiguous (2 is followed by 16), so each value is carried in
// its entry rather than implied by its position in the list.
const NxOptionList AddressTypeOptions(kAddressType, OptIntegerValues);

// Height setting shared by the longer tables: 450 first, then two flags. Specs that leave Height
// out get that member's default instead.
constexpr ScreenSize kTall{450, true, false};

// ---- multicast filter mode, multicast VLAN control ----

constexpr VarDescriptor kFilterModeVlan[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.17.1.1.1", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.17.1.1.2", "VLAN Mode", SynInteger, AccReadWrite, &FilterModeOptions},
    {},
};

// Two scalars, one per protocol, shown on a single-value screen with no key; both reuse the shared
// enabled/disabled labels.
constexpr VarDescriptor kMulticastVlanControl[] = {
    {"1.3.6.1.4.1.32473.12.64.1.1", "IGMP Snooping Multicast VLAN Global State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.64.1.2", "MLD Snooping Multicast VLAN Global State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// The table's edit area is hidden; it only shapes the Add and Edit dialogs,
// whose mode names need the wider controls.
void WidenFilterModeEdits(TConfigForm*, TSNMPEditorPanel* panel) {
    // Runs as the filter mode screen's Adjust hook. The form argument is not used, and panel is
    // dereferenced without a check, so the caller must pass a live panel.
    panel->Edits->SetItemWidth(kFilterModeItemWidth);
}

// ---- multicast filter profiles, IPv4 ----

constexpr VarDescriptor kProfile[] = {
    {"1.3.6.1.4.1.32473.12.53.1.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.1.1.2", "Description", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.53.1.1.3", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// A range is identified by its profile, start and end together, so all three are key columns
// (KeyCount 3) and Row Status sits at position 3, the status position of its screen. For example,
// adding a range writes "createAndGo" at position 3 of the row keyed by profile, start and end.
constexpr VarDescriptor kProfileAddress[] = {
    {"1.3.6.1.4.1.32473.12.53.2.1.1", "Profile Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.2.1.2", "Start Address", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.2.1.3", "End Address", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.2.1.4", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Binds a port to a profile. Both are keys, so Row Status is the only writable column, and the
// screen hides its Edit button.
constexpr VarDescriptor kPortGroup[] = {
    {"1.3.6.1.4.1.32473.12.53.3.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.3.1.2", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.3.1.3", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// One permit or deny state per port, keyed by the port alone. With no Row Status column, the
// screen sets no Add or Delete status position and rows change only through State.
constexpr VarDescriptor kPortAccess[] = {
    {"1.3.6.1.4.1.32473.12.53.4.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.4.1.2", "State", SynInteger, AccReadWrite, &AccessOptions},
    {},
};

// Max Group is the writable limit, and Current Count is the read-only tally shown beside it.
constexpr VarDescriptor kPortMaxGroup[] = {
    {"1.3.6.1.4.1.32473.12.53.5.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.5.1.2", "Max Group", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.53.5.1.3", "Current Count", SynInteger, AccReadOnly},
    {},
};

// VLAN counterpart of kPortGroup with the same layout, so its screen uses the same key count (2)
// and status position (2).
constexpr VarDescriptor kVlanGroup[] = {
    {"1.3.6.1.4.1.32473.12.53.6.1.1", "VLAN Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.6.1.2", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.6.1.3", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// VLAN counterpart of kPortAccess: one key column and one permit or deny State.
constexpr VarDescriptor kVlanAccess[] = {
    {"1.3.6.1.4.1.32473.12.53.7.1.1", "VLAN Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.7.1.2", "State", SynInteger, AccReadWrite, &AccessOptions},
    {},
};

// VLAN counterpart of kPortMaxGroup, with the writable limit followed by the read-only count.
constexpr VarDescriptor kVlanMaxGroup[] = {
    {"1.3.6.1.4.1.32473.12.53.8.1.1", "VLAN Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.8.1.2", "Max Group", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.53.8.1.3", "Current Count", SynInteger, AccReadOnly},
    {},
};

// ---- multicast filter profiles, IPv6 ----

constexpr VarDescriptor kIpv6ProfileInfo[] = {
    {"1.3.6.1.4.1.32473.12.53.20.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.20.1.2", "Description", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.53.20.1.3", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Same layout as kProfileAddress, but the range bounds use the IPv6 address syntax; KeyCount 3 and
// status position 3 carry over to its screen.
constexpr VarDescriptor kIpv6ProfileControl[] = {
    {"1.3.6.1.4.1.32473.12.53.21.1.1", "Profile Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.21.1.2", "Start Address", SynIpv6Address, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.21.1.3", "End Address", SynIpv6Address, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.21.1.4", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// The IPv6 port and VLAN tables mirror the IPv4 ones column for column under sub-identifiers 22 to
// 27 instead of 3 to 8, so a layout change made to one family must be made to the other as well.
constexpr VarDescriptor kIpv6PortGroup[] = {
    {"1.3.6.1.4.1.32473.12.53.22.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.22.1.2", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.22.1.3", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Keyed by port alone, like kPortAccess, so its screen has KeyCount 1 and no status column.
constexpr VarDescriptor kIpv6PortAccess[] = {
    {"1.3.6.1.4.1.32473.12.53.23.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.23.1.2", "State", SynInteger, AccReadWrite, &AccessOptions},
    {},
};

// Writable limit and read-only count, as in the IPv4 port table.
constexpr VarDescriptor kIpv6PortMaxGroup[] = {
    {"1.3.6.1.4.1.32473.12.53.24.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.24.1.2", "Max Group", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.53.24.1.3", "Current Count", SynInteger, AccReadOnly},
    {},
};

// Port and VLAN keys with Row Status at position 2, matching the IPv4 group tables.
constexpr VarDescriptor kIpv6VlanGroup[] = {
    {"1.3.6.1.4.1.32473.12.53.25.1.1", "VLAN Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.25.1.2", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.25.1.3", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// One key column followed by the permit or deny State.
constexpr VarDescriptor kIpv6VlanAccess[] = {
    {"1.3.6.1.4.1.32473.12.53.26.1.1", "VLAN Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.26.1.2", "State", SynInteger, AccReadWrite, &AccessOptions},
    {},
};

// Same three-column shape as kVlanMaxGroup.
constexpr VarDescriptor kIpv6VlanMaxGroup[] = {
    {"1.3.6.1.4.1.32473.12.53.27.1.1", "VLAN Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.53.27.1.2", "Max Group", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.53.27.1.3", "Current Count", SynInteger, AccReadOnly},
    {},
};

// One profile per port; "add" binds the profile given with it, "delete"
// unbinds it.
constexpr VarDescriptor kLimitedFilterPort[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.5.3.1.1", "Limited Multicast Filter Port Index", SynInteger,
     AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.5.3.1.2", "Limited Multicast Filter Port Access", SynInteger,
     AccReadWrite, &AccessOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.5.3.1.3", "Limited Multicast Filter Port Profile ID", SynInteger,
     AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.5.3.1.4", "Limited Multicast Filter Port Profile Status", SynInteger,
     AccReadWrite, &ProfileActionOptions},
    {},
};

// ---- IGMP and MLD snooping ----

// IGMP and MLD share one scalar group: odd objects are IGMP's, even MLD's.
constexpr VarDescriptor kIgmpSnooping[] = {
    {"1.3.6.1.4.1.32473.12.73.1.1", "Global State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.1.3", "Max Data Driven Learning Count", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.1.5", "Clear Statistic Counter", SynInteger, AccReadWrite, &ClearOptions},
    {},
};

// Each MLD object sits one sub-identifier after its IGMP twin: 2, 4 and 6 against 1, 3 and 5, with
// the labels repeated unchanged.
constexpr VarDescriptor kMldSnooping[] = {
    {"1.3.6.1.4.1.32473.12.73.1.2", "Global State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.1.4", "Max Data Driven Learning Count", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.1.6", "Clear Statistic Counter", SynInteger, AccReadWrite, &ClearOptions},
    {},
};

// The VLAN column holds a single space in place of an object identifier and is the only key column
// (KeyCount 1), whereas the port table names its own index object. Counter sub-identifiers step by
// 5 from 5 to 125, giving 25 data columns after the key.
constexpr VarDescriptor kIgmpVlanCounter[] = {
    {" ", "VLAN  ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.5", "Group Number", SynGauge, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.10", "RX V1 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.15", "RX V2 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.20", "RX V3 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.25", "Total RX Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.30", "Drop RX Query By Rate Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.35", "Drop RX Query By Multicast VLAN", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.40", "RX V1 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.45", "RX V2 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.50", "RX V3 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.55", "RX V2 Leave", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.60", "Total RX Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.65", "Drop RX Report By Rate Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.70", "Drop RX Report By Max Group Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.75", "Drop RX Report By Group Filter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.80", "Drop RX Report By Multicast VLAN", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.85", "TX V1 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.90", "TX V2 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.95", "TX V3 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.100", "Total TX Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.105", "TX V1 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.110", "TX V2 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.115", "TX V3 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.120", "TX V2 Leave", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.3.1.125", "Total TX Report", SynCounter, AccReadOnly},
    {},
};

// The same 25 counters as the VLAN table, position for position, under the port table's entry.
// Only the key differs: Port Number has its own identifier, ending in 1.
constexpr VarDescriptor kIgmpPortCounter[] = {
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.1", "Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.5", "Group Number", SynGauge, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.10", "RX V1 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.15", "RX V2 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.20", "RX V3 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.25", "Total RX Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.30", "Drop RX Query By Rate Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.35", "Drop RX Query By Multicast VLAN", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.40", "RX V1 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.45", "RX V2 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.50", "RX V3 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.55", "RX V2 Leave", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.60", "Total RX Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.65", "Drop RX Report By Rate Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.70", "Drop RX Report By Max Group Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.75", "Drop RX Report By Group Filter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.80", "Drop RX Report By Multicast VLAN", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.85", "TX V1 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.90", "TX V2 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.95", "TX V3 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.100", "Total TX Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.105", "TX V1 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.110", "TX V2 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.115", "TX V3 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.120", "TX V2 Leave", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.1.4.1.125", "Total TX Report", SynCounter, AccReadOnly},
    {},
};

// MLD has no third version, so its columns are numbered without gaps and no longer line up with
// IGMP's. Sub-identifier 20 is Total RX Query here but RX V3 Query in kIgmpVlanCounter, so a
// column copied between the two tables needs its sub-identifier checked. There are 21 data
// columns, numbered 5 to 105.
constexpr VarDescriptor kMldVlanCounter[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.5", "Group Number", SynGauge, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.10", "RX V1 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.15", "RX V2 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.20", "Total RX Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.25", "Drop RX Query By Rate Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.30", "Drop RX Query By Multicast VLAN", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.35", "RX V1 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.40", "RX V2 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.45", "RX V1 Done", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.50", "Total RX Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.55", "Drop RX Report By Rate Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.60", "Drop RX Report By Max Group Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.65", "Drop RX Report By Group Filter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.70", "Drop RX Report By Multicast VLAN", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.75", "TX V1 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.80", "TX V2 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.85", "Total TX Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.90", "TX V1 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.95", "TX V2 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.100", "TX V1 Done", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.3.1.105", "Total TX Report", SynCounter, AccReadOnly},
    {},
};

// Port counterpart of kMldVlanCounter: the same 21 counters at sub-identifiers 5 to 105, with the
// key named by its own identifier.
constexpr VarDescriptor kMldPortCounter[] = {
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.1", "Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.5", "Group Number", SynGauge, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.10", "RX V1 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.15", "RX V2 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.20", "Total RX Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.25", "Drop RX Query By Rate Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.30", "Drop RX Query By Multicast VLAN", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.35", "RX V1 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.40", "RX V2 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.45", "RX V1 Done", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.50", "Total RX Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.55", "Drop RX Report By Rate Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.60", "Drop RX Report By Max Group Limit", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.65", "Drop RX Report By Group Filter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.70", "Drop RX ReportByMcastVlan", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.75", "TX V1 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.80", "TX V2 Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.85", "Total TX Query", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.90", "TX V1 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.95", "TX V2 Report", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.100", "TX V1 Done", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.2.2.4.1.105", "Total TX Report", SynCounter, AccReadOnly},
    {},
};

// One row of querier and snooping settings per VLAN, keyed by the space-named VLAN column. Querier
// Role, Querier IP and Expiry Time are read-only and report current state next to the writable
// settings. Version has no option list, so it is shown and entered as a plain number.
constexpr VarDescriptor kIgmpControl[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.5", "Query Interval", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.10", "Max Response Time", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.15", "Robustness Value", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.20", "Last Member Query Interval", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.25", "Querier State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.30", "Querier Role", SynInteger, AccReadOnly, &QuerierRoleOptions},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.35", "Querier IP", SynIpAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.40", "Expiry Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.45", "State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.50", "Fast Leave State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.55", "Report Suppression State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.60", "Version", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.65", "Data Driven Learning State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.70", "Data Driven Learning Aged Out State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.1.1.1.75", "Data Driven Group Expiry Time", SynInteger, AccReadWrite},
    {},
};

// Uses the same sub-identifiers as kIgmpControl, with an IPv6 querier address, but lists 60 to 75
// first. Version is therefore at position 1 here and Query Interval at position 5, so anything
// that picks columns by position cannot assume the IGMP order.
constexpr VarDescriptor kMldControl[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.60", "Version", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.65", "Data Driven Learning State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.70", "Data Driven Learning Aged Out State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.75", "Data Driven Group Expiry Time", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.5", "Query Interval", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.10", "Max Response Time", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.15", "Robustness Value", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.20", "Last Listener Query Interval", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.25", "Querier State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.30", "Querier Role", SynInteger, AccReadOnly, &QuerierRoleOptions},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.35", "Querier IP", SynIpv6Address, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.40", "Querier Expiry Time", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.45", "State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.50", "Fast Done State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.73.3.2.1.1.55", "Report Suppression State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Every column of these tables is an index, so the router address is the
// one column the agent serves (read-only) and the walk can follow.
constexpr VarDescriptor kIgmpDynamicRouter[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.1.5.1.1", "Dynamic Router IP Address", SynIpAddress, AccReadOnly},
    {},
};

// Same shape as kIgmpDynamicRouter with the router address in IPv6 syntax; its screen also counts
// that address as the second key.
constexpr VarDescriptor kMldDynamicRouter[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.2.5.1.1", "IPv6 Address", SynIpv6Address, AccReadOnly},
    {},
};

// One writable limit per VLAN, keyed by a space-named first column. The four rate limit tables
// differ only in sub-tree and key label.
constexpr VarDescriptor kIgmpVlanRateLimit[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.1.6.1.5", "Rate Limit", SynInteger, AccReadWrite},
    {},
};

// Port-keyed counterpart of the VLAN rate limit table above, under the next sub-identifier (7
// instead of 6).
constexpr VarDescriptor kIgmpPortRateLimit[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.1.7.1.5", "Rate Limit", SynInteger, AccReadWrite},
    {},
};

// MLD counterpart of kIgmpVlanRateLimit, under the MLD sub-tree with the same column
// sub-identifier 5.
constexpr VarDescriptor kMldVlanRateLimit[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.2.6.1.5", "Rate Limit", SynInteger, AccReadWrite},
    {},
};

// MLD counterpart of kIgmpPortRateLimit; its screen, unlike the IGMP one, uses MVT_FMV.
constexpr VarDescriptor kMldPortRateLimit[] = {
    {" ", "Port Number", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.73.3.2.7.1.5", "Rate Limit", SynInteger, AccReadWrite},
    {},
};

// Multicast VLAN group profiles: a profile is named, its address ranges are
// indexed by that name.
constexpr VarDescriptor kIgmpGroupProfile[] = {
    {"1.3.6.1.4.1.32473.12.64.3.2.1.1", "Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.64.3.2.1.2", "ID", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.64.3.2.1.3", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// The profile name, address type and both bounds together key a row, hence KeyCount 4 and the
// status at position 4 in its screen. The bounds are plain octet strings whose format follows the
// Address Type in the same row, so one table covers IPv4, IPv6 and DNS entries.
constexpr VarDescriptor kIgmpGroupProfileAddress[] = {
    {" ", "Profile Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.64.3.3.1.1", "Address Type", SynInteger, AccNotAccess, &AddressTypeOptions},
    {"1.3.6.1.4.1.32473.12.64.3.3.1.2", "Address Start", SynOctetString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.64.3.3.1.3", "Address End", SynOctetString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.64.3.3.1.4", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Same layout as kIgmpGroupProfile under the MLD sub-tree: the name is the key and ID a writable
// number.
constexpr VarDescriptor kMldGroupProfile[] = {
    {"1.3.6.1.4.1.32473.12.64.3.5.1.1", "Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.64.3.5.1.2", "ID", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.64.3.5.1.3", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Same four key columns and status position as kIgmpGroupProfileAddress; only the sub-tree and the
// address type label differ.
constexpr VarDescriptor kMldGroupProfileAddress[] = {
    {" ", "Profile Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.64.3.6.1.1", "Profile Address Type", SynInteger, AccNotAccess,
     &AddressTypeOptions},
    {"1.3.6.1.4.1.32473.12.64.3.6.1.2", "Address Start", SynOctetString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.64.3.6.1.3", "Address End", SynOctetString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.64.3.6.1.4", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

} // namespace

// The only spec here with an Adjust hook. KeyCount 1 matches the single VLAN ID key column, and
// only VLAN Mode is writable.
const GenericScreenSpec MulticastFilterModeVlanScreen{
    .Title = "Multicast Filter Mode VLAN Table: ",
    .Descriptors = kFilterModeVlan,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
    .Adjust = WidenFilterModeEdits,
};

// Scalar screen: no KeyCount and no status columns, so it only reads and writes the two global
// states.
const GenericScreenSpec MulticastVlanControlScreen{
    .Title = "Multicast VLAN Control: ",
    .Descriptors = kMulticastVlanControl,
    .Kind = SVT_SV,
};

// ---- Multicast Filter Management ----

const GenericScreenSpec MulticastFilterProfileScreen{
    .Title = "Multicast Filter Profile Table: ",
    .Descriptors = kProfile,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
};

// Add and Delete both target position 3, Row Status, after the three key columns of
// kProfileAddress.
const GenericScreenSpec MulticastFilterProfileAddressScreen{
    .Title = "Multicast Filter Profile Address Table: ",
    .Descriptors = kProfileAddress,
    .Kind = MVT_UMV,
    .KeyCount = 3,
    .AddStatusItem = 3,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 3,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
};

// Add writes "createAndGo" and Delete writes "destroy" at position 2, the Row Status of the port
// and profile pair being created or removed.
const GenericScreenSpec MulticastFilterPortGroupScreen{
    .Title = "Multicast Filter Port Group Table : ",
    .Descriptors = kPortGroup,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
};

// No Add or Delete status position is set, so rows change only through their State column.
const GenericScreenSpec MulticastFilterPortAccessScreen{
    .Title = "Multicast Filter Port Access Table: ",
    .Descriptors = kPortAccess,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// One key column, so the port is the whole row key; Current Count stays read-only.
const GenericScreenSpec MulticastFilterPortMaxGroupScreen{
    .Title = "Multicast Filter Port Max Group Table : ",
    .Descriptors = kPortMaxGroup,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// Same key count and status position as the port group screen, applied to VLAN and profile pairs.
const GenericScreenSpec MulticastFilterVlanGroupScreen{
    .Title = "Multicast Filter VLAN Group Table : ",
    .Descriptors = kVlanGroup,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
};

// Like the port access screen: one key and no status position.
const GenericScreenSpec MulticastFilterVlanAccessScreen{
    .Title = "Multicast Filter VLAN Access Table: ",
    .Descriptors = kVlanAccess,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// VLAN counterpart of the port max group screen, with the same single key.
const GenericScreenSpec MulticastFilterVlanMaxGroupScreen{
    .Title = "Multicast Filter VLAN Max Group Table : ",
    .Descriptors = kVlanMaxGroup,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// Same status positions as MulticastFilterProfileScreen, but this spec sets no Edit field, so it
// keeps that member's default.
const GenericScreenSpec MulticastFilterIpv6ProfileInfoScreen{
    .Title = "Multicast Filter IPv6 Profile Information Table : ",
    .Descriptors = kIpv6ProfileInfo,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
};

// Three key columns, as in the IPv4 address screen, with Add and Delete writing Row Status at
// position 3.
const GenericScreenSpec MulticastFilterIpv6ProfileControlScreen{
    .Title = "Multicast Filter IPv6 Profile Control Table : ",
    .Descriptors = kIpv6ProfileControl,
    .Kind = MVT_UMV,
    .KeyCount = 3,
    .AddStatusItem = 3,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 3,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
};

// Port and profile keys, with status at position 2 and the Edit button hidden.
const GenericScreenSpec MulticastFilterIpv6PortGroupScreen{
    .Title = "Multicast Filter IPv6 Port Group Table : ",
    .Descriptors = kIpv6PortGroup,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
};

// One key column and no status position, so rows are only edited.
const GenericScreenSpec MulticastFilterIpv6PortAccessScreen{
    .Title = "Multicast Filter IPv6 Port Access Table : ",
    .Descriptors = kIpv6PortAccess,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Single port key. This IPv6 screen sets the tall height, while its IPv4 counterpart leaves Height
// unset.
const GenericScreenSpec MulticastFilterIpv6PortMaxGroupScreen{
    .Title = "Multicast Filter IPv6 Port Max Group Table : ",
    .Descriptors = kIpv6PortMaxGroup,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// VLAN and profile keys, with status at position 2.
const GenericScreenSpec MulticastFilterIpv6VlanGroupScreen{
    .Title = "Multicast Filter IPv6 VLAN Group Table : ",
    .Descriptors = kIpv6VlanGroup,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
};

// One VLAN key and no status position.
const GenericScreenSpec MulticastFilterIpv6VlanAccessScreen{
    .Title = "Multicast Filter IPv6 VLAN Access Table : ",
    .Descriptors = kIpv6VlanAccess,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Single VLAN key with the tall height.
const GenericScreenSpec MulticastFilterIpv6VlanMaxGroupScreen{
    .Title = "Multicast Filter IPv6 VLAN Max Group Table : ",
    .Descriptors = kIpv6VlanMaxGroup,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Add writes the "add" label of kProfileAction at position 3, Profile Status. No Delete status
// position is given.
const GenericScreenSpec LimitedMulticastFilterPortScreen{
    .Title = "Limited Multicast Filter Port Table: ",
    .Descriptors = kLimitedFilterPort,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 3,
    .AddStatusText = "add",
};

// ---- IGMP Snooping Management ----

const GenericScreenSpec IgmpSnoopingManagementScreen{
    .Title = "IGMP Snooping Management : ",
    .Descriptors = kIgmpSnooping,
    .Kind = SVT_SV,
};

// The counter tables use MVT_FMV rather than the MVT_UMV of the editable tables, with one key
// column.
const GenericScreenSpec IgmpSnoopingVlanCounterScreen{
    .Title = "IGMP Snooping VLAN Statistic Counter Table : ",
    .Descriptors = kIgmpVlanCounter,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Port counterpart with the same Kind, key count and height.
const GenericScreenSpec IgmpSnoopingPortCounterScreen{
    .Title = "IGMP Snooping Port Statistic Counter Table : ",
    .Descriptors = kIgmpPortCounter,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Editable per-VLAN settings: MVT_UMV with the single VLAN key.
const GenericScreenSpec IgmpSnoopingControlScreen{
    .Title = "IGMP Snooping Control: ",
    .Descriptors = kIgmpControl,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// KeyCount 2 counts the VLAN and the router address, which the descriptor comment marks as an
// index of the row as well.
const GenericScreenSpec IgmpSnoopingDynamicRouterScreen{
    .Title = "IGMP Snooping Dynamic Router Address Table : ",
    .Descriptors = kIgmpDynamicRouter,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .Height = kTall,
};

// One writable limit per VLAN, keyed by VLAN alone.
const GenericScreenSpec IgmpSnoopingVlanRateLimitScreen{
    .Title = "IGMP Snooping VLAN Rate Limit Table : ",
    .Descriptors = kIgmpVlanRateLimit,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Same as the VLAN rate limit screen, but keyed by port.
const GenericScreenSpec IgmpSnoopingPortRateLimitScreen{
    .Title = "IGMP Snooping Port Rate Limit Table : ",
    .Descriptors = kIgmpPortRateLimit,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Add creates a named profile by writing "createAndGo" into Status at position 2, with the name
// taken from the key column; Delete writes "destroy" there.
const GenericScreenSpec IgmpMulticastVlanGroupProfileScreen{
    .Title = "IGMP Snooping Multicast VLAN Group Profile Table: ",
    .Descriptors = kIgmpGroupProfile,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
};

// KeyCount 4 and status position 4 follow from kIgmpGroupProfileAddress, whose first four columns
// are keys.
const GenericScreenSpec IgmpMulticastVlanGroupProfileAddressScreen{
    .Title = "IGMP Snooping Multicast VLAN Group Proflie Address Table: ",
    .Descriptors = kIgmpGroupProfileAddress,
    .Kind = MVT_UMV,
    .KeyCount = 4,
    .AddStatusItem = 4,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 4,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
};

// ---- MLD Snooping Management ----

const GenericScreenSpec MldSnoopingManagementScreen{
    .Title = "MLD Snooping Management Information: ",
    .Descriptors = kMldSnooping,
    .Kind = SVT_SV,
};

// MLD counters on a VLAN-keyed screen with the same Kind and height as the IGMP one.
const GenericScreenSpec MldSnoopingVlanCounterScreen{
    .Title = "MLD Snooping VLAN Statistic Counter Table : ",
    .Descriptors = kMldVlanCounter,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Port-keyed MLD counters, mirroring IgmpSnoopingPortCounterScreen.
const GenericScreenSpec MldSnoopingPortCounterScreen{
    .Title = "MLD Snooping Port Statistic Counter Table : ",
    .Descriptors = kMldPortCounter,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Editable per-VLAN MLD settings keyed by VLAN; column positions follow kMldControl's own order.
const GenericScreenSpec MldSnoopingControlScreen{
    .Title = "MLD Snooping Control: ",
    .Descriptors = kMldControl,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// As with IGMP, the IPv6 router address is the second of two keys.
const GenericScreenSpec MldSnoopingDynamicRouterScreen{
    .Title = "MLD Snooping Dynamic Router Address Table : ",
    .Descriptors = kMldDynamicRouter,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .Height = kTall,
};

// Writable MLD limit per VLAN, with the same settings as the IGMP VLAN rate limit screen.
const GenericScreenSpec MldSnoopingVlanRateLimitScreen{
    .Title = "MLD Snooping VLAN Rate Limit Table : ",
    .Descriptors = kMldVlanRateLimit,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Uses MVT_FMV although its Rate Limit column is read-write, unlike
// IgmpSnoopingPortRateLimitScreen.
const GenericScreenSpec MldSnoopingPortRateLimitScreen{
    .Title = "MLD Snooping Port Rate Limit Table : ",
    .Descriptors = kMldPortRateLimit,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kTall,
};

// Named MLD profiles: status at position 2, written on Add and Delete.
const GenericScreenSpec MldMulticastVlanGroupProfileScreen{
    .Title = "MLD Snooping Multicast VLAN Group Profile Table: ",
    .Descriptors = kMldGroupProfile,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
};

// Four key columns with status at position 4, matching kMldGroupProfileAddress.
const GenericScreenSpec MldMulticastVlanGroupProfileAddressScreen{
    .Title = "MLD Snooping Multicast VLAN Group Profile Address Table: ",
    .Descriptors = kMldGroupProfileAddress,
    .Kind = MVT_UMV,
    .KeyCount = 4,
    .AddStatusItem = 4,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 4,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
};
