/*
 * Declares the VLAN menu's generic screens as constant data. Option lists turn integer values into
 * labels. Descriptor arrays list a table's or scalar group's OIDs, each with a label, a syntax and
 * an access level. Each GenericScreenSpec binds one array to a title, a kind, its key count,
 * optional add and delete row-status items, input formats, an edit-button mode and a size. In
 * table arrays the not-accessible columns come first, and their number equals KeyCount.
 * ItemFormats, AddStatusItem and DeleteStatusItem name descriptors by zero-based position in their
 * array, and every array ends with an empty entry.
 */
#include "app/catalogue/VlanTables.h"

#include "app/catalogue/CatalogueChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// The bridge port (dot1dBasePort) keys the P-BRIDGE-MIB port tables.
constexpr VarDescriptor kBridgePortKey{"1.3.6.1.2.1.17.1.4.1.1", "Port Number", SynInteger, AccNotAccess};

// Values 1 to 5, used only by the Status column of kUnicastForwardingInformation through
// FdbStatusOptions.
constexpr OptionEntry kFdbStatus[] = {{1, "other"}, {2, "invalid"}, {3, "learned"},
                                      {4, "self"},  {5, "mgmt"},    {}};
// Used only by Port Role in kQinQPortTable.
constexpr OptionEntry kQinQPortRole[] = {{1, "nni"}, {2, "uni"}, {}};
// Used only by SVID Operation in kQinQVlanTranslateTable.
constexpr OptionEntry kSvidOperation[] = {{1, "add"}, {2, "replace"}, {}};
// Used only by the read-only Port Role of kVlanPortInformation.
constexpr OptionEntry kVlanPortRole[] = {{1, "other"}, {2, "untagged"}, {3, "tagged"}, {4, "dynamic"}, {}};
// Used only by the classification column of kVlanPrecedenceTable.
constexpr OptionEntry kPrecedence[] = {{1, "mac-based"}, {2, "subnet-based"}, {}};
// PktType is a key column of kVlanCounterTable, so with this list its key values show as labels
// rather than bare numbers.
constexpr OptionEntry kPacketType[] = {{1, "broadcast"}, {2, "multicast"}, {3, "unicast"}, {4, "all"}, {}};
// Gives labels to the Level key of kVlanCounterTable, as kPacketType does for PktType.
constexpr OptionEntry kCounterLevel[] = {{1, "packet"}, {2, "octet"}, {}};
// Used only by the writable Clear Action of kVlanCounterClearTable.
constexpr OptionEntry kClearAction[] = {{1, "other"}, {2, "clear"}, {}};
// Used only by the Type column of kMacBasedVlanControlOption.
constexpr OptionEntry kMacVlanType[] = {{1, "static"}, {2, "dynamic"}, {}};

// One NxOptionList per array above, all built with OptIntegerValues. Descriptors hold their
// addresses, so each must be defined before the first descriptor that names it.
const NxOptionList FdbStatusOptions(kFdbStatus, OptIntegerValues);
const NxOptionList QinQPortRoleOptions(kQinQPortRole, OptIntegerValues);
const NxOptionList SvidOperationOptions(kSvidOperation, OptIntegerValues);
const NxOptionList VlanPortRoleOptions(kVlanPortRole, OptIntegerValues);
const NxOptionList PrecedenceOptions(kPrecedence, OptIntegerValues);
const NxOptionList PacketTypeOptions(kPacketType, OptIntegerValues);
const NxOptionList CounterLevelOptions(kCounterLevel, OptIntegerValues);
const NxOptionList ClearActionOptions(kClearAction, OptIntegerValues);
const NxOptionList MacVlanTypeOptions(kMacVlanType, OptIntegerValues);

// ---- 802.1p

constexpr VarDescriptor kDefaultUserPriorities[] = {
    kBridgePortKey,
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Port Num Traffic Classes", SynInteger, AccReadWrite},
    {},
};

// Keyed by the bridge port and User Priority; the regenerated value is the only writable column.
constexpr VarDescriptor kRegeneratedUserPriorities[] = {
    kBridgePortKey,
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SynInteger, AccReadWrite},
    {},
};

// Keyed by the bridge port and the priority; only the mapped traffic class is writable.
constexpr VarDescriptor kUserPrioritiesToTrafficClass[] = {
    kBridgePortKey,
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Traffic Class Priority", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Mapped Traffic Class", SynInteger, AccReadWrite},
    {},
};

// Keyed by port and regenerated priority.
constexpr VarDescriptor kPortOutboundAccessPriorities[] = {
    kBridgePortKey,
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.6.1.2.4.1.1", "Port Outbound Access Priority", SynInteger, AccReadOnly},
    {},
};

// The port is an ordinary column here (dot1dTpPort): these lists have no keys.
constexpr VarDescriptor kHighCapacityPort[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port Index", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.17.4.5.1.1", "HC Port In Frames", SynCounter64, AccReadOnly},
    {"1.3.6.1.2.1.17.4.5.1.2", "HC Port Out Frames", SynCounter64, AccReadOnly},
    {"1.3.6.1.2.1.17.4.5.1.3", "HC Port In Discards", SynCounter64, AccReadOnly},
    {},
};

// Uses the same Port Index column as kHighCapacityPort. It pairs that column with 32-bit Counter
// columns where the other list has Counter64.
constexpr VarDescriptor kHighCapacityPortOverflow[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port Index", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.17.4.6.1.1", "In Overflow Frames", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.17.4.6.1.2", "Out Overflow Frames", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.17.4.6.1.3", "In Overflow Discards", SynCounter, AccReadOnly},
    {},
};

// ---- 802.1Q forwarding and filtering

constexpr VarDescriptor kUnicastForwardingInformation[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", SynGauge, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "FDB MAC Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port Number", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", SynInteger, AccReadOnly, &FdbStatusOptions},
    {},
};

// Its FDB ID descriptor is identical to the first key of kUnicastForwardingInformation, so both
// lists are indexed by the same column.
constexpr VarDescriptor kFilteringDatabase[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", SynGauge, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "FDB Dynamic Count", SynCounter, AccReadOnly},
    {},
};

// The VLAN ID key takes its OID from outside the subtree of the group-address columns. The group
// address itself is the second key, and both listed port sets are bit lists.
constexpr VarDescriptor kFilteringInformation[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SynGauge, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", SynBitList, AccReadOnly},
    {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", SynBitList, AccReadOnly},
    {},
};

// ---- Protocol VLAN

constexpr VarDescriptor kProtocolVlanPort[] = {
    {" ", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.5.2.1.1", "Group ID", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.7.1.5.2.1.2", "Group VID", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.17.7.1.5.2.1.3", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Both keys have a one-space OID instead of a column OID, so the writable group priority is the
// only real column in this list. The same holds for kVlanCounterClearTable.
constexpr VarDescriptor kProtocolVlanPortGroupPriority[] = {
    {" ", "Port", SynInteger, AccNotAccess},
    {" ", "Group ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.16.1.2.1.1", "Protocol Port Group Priority", SynInteger, AccReadWrite},
    {},
};

// ---- QinQ

constexpr VarDescriptor kQinQControlState[] = {
    {"1.3.6.1.4.1.32473.12.57.1.1", "QinQ State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.57.1.2", "QinQ Inner TPID", SynOctetString, AccReadWrite},
    {},
};
// Position 1 is Inner TPID, an octet string typed as text and passed through CheckFourHexDigits.
constexpr ItemFormat kQinQControlStateFormats[] = {{1, "%s{Z}", &CheckFourHexDigits}};

// Port Index is the single key. Three of the writable columns share EnabledDisabledOptions, and
// Port TPID at position 3 is an octet string like the global Inner TPID.
constexpr VarDescriptor kQinQPortTable[] = {
    {"1.3.6.1.4.1.32473.12.57.3.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.57.3.1.1.2", "Port Role", SynInteger, AccReadWrite, &QinQPortRoleOptions},
    {"1.3.6.1.4.1.32473.12.57.3.1.1.3", "Port Miss Drop", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.57.3.1.1.4", "Port TPID", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.57.3.1.1.5", "Port Use Inner Priority", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.57.3.1.1.6", "Port Inner Tag State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.57.3.1.1.7", "Port Inner Tag", SynInteger, AccReadWrite},
    {},
};
// Position 3 is Port TPID; it takes the same format and check as the global Inner TPID.
constexpr ItemFormat kQinQPortTableFormats[] = {{3, "%s{Z}", &CheckFourHexDigits}};

// Two keys; the row status at position 2 is the only other column, and both add and delete on this
// screen point at it.
constexpr VarDescriptor kQinQRuleTable[] = {
    {"1.3.6.1.4.1.32473.12.57.3.2.1.1", "Port RuleIndex", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.57.3.2.1.2", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.57.3.2.1.3", "Port Rule RowStatus", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Keyed by port and CVID. The writable columns run from SVID to the row status at position 5,
// which the screen uses for add and delete.
constexpr VarDescriptor kQinQVlanTranslateTable[] = {
    {"1.3.6.1.4.1.32473.12.57.3.3.1.1", "PortIndex", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.57.3.3.1.2", "CVID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.57.3.3.1.3", "SVID", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.57.3.3.1.4", "SVID Operation", SynInteger, AccReadWrite, &SvidOperationOptions},
    {"1.3.6.1.4.1.32473.12.57.3.3.1.5", "Translate Priority", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.57.3.3.1.6", "RowStatus", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Profile ID is the key, and the row status at position 1 is the only other column.
constexpr VarDescriptor kQinQProfileTable[] = {
    {"1.3.6.1.4.1.32473.12.57.4.1.1.1", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.57.4.1.1.2", "Profile RowStatus", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// ---- VLAN management

constexpr VarDescriptor kVlanPortInformation[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.2.3.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.2.3.1.2", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.2.3.1.3", "Port Role", SynInteger, AccReadOnly, &VlanPortRoleOptions},
    {},
};

// A single writable scalar. It uses OtherDisabledEnabledOptions rather than
// EnabledDisabledOptions, so its option set differs from the QinQ switches.
constexpr VarDescriptor kPvidAutoAssignment[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.2.2", "PVID Auto Assignment State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// VLAN Index is the key; the advertisement column also uses OtherDisabledEnabledOptions.
constexpr VarDescriptor kVlanStaticManagement[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.2.1.1.1", "VLAN Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.2.1.1.2", "VLAN Advertisement", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// ---- Subnet VLAN

constexpr VarDescriptor kSubnetVlanTable[] = {
    {"1.3.6.1.4.1.32473.12.75.3.2.1.1", "Subnet VLAN IP Address", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.75.3.2.1.2", "Subnet VLAN IP Mask", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.75.3.2.1.3", "Subnet VLAN ID", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.75.3.2.1.4", "Subnet VLAN Priority", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.75.3.2.1.5", "Subnet VLAN RowStatus", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};
// Formats for positions 0 to 3: the address, the mask checked by CheckNetMask, the VLAN ID and the
// priority. The row status at position 4 gets no format.
constexpr ItemFormat kSubnetVlanTableFormats[] = {
    {0, "%s{I}"},
    {1, "%s{Z}", &CheckNetMask},
    {2, "%i{n1x4094l4}"},
    {3, "%i{n0x7l1}"},
};

// Keyed by the IPv6 address and prefix length, with the same VLAN ID, priority and row-status
// layout as kSubnetVlanTable.
constexpr VarDescriptor kSubnetVlanIpv6Table[] = {
    {"1.3.6.1.4.1.32473.12.75.3.3.1.1", "Subnet VLAN IPv6 Address", SynIpv6Address, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.75.3.3.1.2", "Subnet VLAN IPv6 Prefix Length", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.75.3.3.1.3", "Subnet VLAN IPv6 VLAN ID", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.75.3.3.1.4", "Subnet VLAN IPv6 Priority", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.75.3.3.1.5", "Subnet VLAN IPv6 Row Status", SynInteger, AccReadWrite,
     &RowStatusOptions},
    {},
};
// Position 1, the prefix length, gets no format. The VLAN ID and priority strings are copies of
// those in kSubnetVlanTableFormats, so a change to one belongs in both.
constexpr ItemFormat kSubnetVlanIpv6TableFormats[] = {
    {0, "%s{Z}", &CheckIpv6HexDigits},
    {2, "%i{n1x4094l4}"},
    {3, "%i{n0x7l1}"},
};

// One key, the port; the classification column is writable through PrecedenceOptions.
constexpr VarDescriptor kVlanPrecedenceTable[] = {
    {"1.3.6.1.4.1.32473.12.75.3.1.1.1", "VLAN Precedence Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.75.3.1.1.2", "VLAN Precedence Classification", SynInteger, AccReadWrite,
     &PrecedenceOptions},
    {},
};

// ---- VLAN counters

constexpr VarDescriptor kVlanCounterTable[] = {
    {"1.3.6.1.4.1.32473.12.65.3.1.1.1", "VID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.65.3.1.1.2", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.65.3.1.1.3", "PktType", SynInteger, AccNotAccess, &PacketTypeOptions},
    {"1.3.6.1.4.1.32473.12.65.3.1.1.4", "Level", SynInteger, AccNotAccess, &CounterLevelOptions},
    {"1.3.6.1.4.1.32473.12.65.3.1.1.5", "Total Statistic", SynCounter64, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.65.3.1.1.6", "Rate Statistic", SynGauge, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.65.3.1.1.7", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Both keys carry a one-space OID. Clear Action is the only real column and is writable, although
// its screen is MVT_FMV.
constexpr VarDescriptor kVlanCounterClearTable[] = {
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {" ", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.65.3.2.1.1", "Clear Action", SynInteger, AccReadWrite, &ClearActionOptions},
    {},
};

// ---- MAC-based VLAN

constexpr VarDescriptor kMacBasedVlan[] = {
    {"1.3.6.1.4.1.32473.12.56.3.1.1.1", "MAC Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.56.3.1.1.2", "VLAN Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.56.3.1.1.3", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Keyed by MAC address and VLAN ID, with Type at position 2 and Status at position 3.
constexpr VarDescriptor kMacBasedVlanControlOption[] = {
    {"1.3.6.1.4.1.32473.12.56.3.2.1.1", "MAC Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.56.3.2.1.2", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.56.3.2.1.3", "Type", SynInteger, AccReadWrite, &MacVlanTypeOptions},
    {"1.3.6.1.4.1.32473.12.56.3.2.1.4", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Shared by seven screens, so changing it resizes all of them. QinQControlStateScreen and
// QinQPortTableScreen write their own sizes inline.
constexpr ScreenSize kScaled450{450, true, false};

} // namespace

// ---- 802.1p

const GenericScreenSpec DefaultUserPrioritiesScreen{
    .Title = "Default User Priorities of Each Port: ",
    .Descriptors = kDefaultUserPriorities,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kScaled450,
};

// KeyCount 2 matches the bridge port key plus User Priority.
const GenericScreenSpec RegeneratedUserPrioritiesScreen{
    .Title = "Regenerated User Priorities: ",
    .Descriptors = kRegeneratedUserPriorities,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .Height = kScaled450,
};

// KeyCount 2 matches the bridge port key plus the traffic class priority.
const GenericScreenSpec UserPrioritiesToTrafficClassScreen{
    .Title = "User Priorities To Traffic Class: ",
    .Descriptors = kUserPrioritiesToTrafficClass,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .Height = kScaled450,
};

// KeyCount 2 covers the bridge port and the regenerated priority, which
// kPortOutboundAccessPriorities marks not-accessible. In kRegeneratedUserPriorities the same OID
// is a writable column.
const GenericScreenSpec PortOutboundAccessPrioritiesScreen{
    .Title = "Port Outbound Access Priorities: ",
    .Descriptors = kPortOutboundAccessPriorities,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .Height = kScaled450,
};

// No KeyCount is set for either high-capacity screen, unlike every other list screen in this file.
const GenericScreenSpec HighCapacityPortScreen{
    .Title = "High Capacity Port Table: ",
    .Descriptors = kHighCapacityPort,
    .Kind = MVT_FMV,
};

// Shows the same ports as HighCapacityPortScreen with the 32-bit overflow counts.
const GenericScreenSpec HighCapacityPortOverflowScreen{
    .Title = "High Capacity Port Overflow Table: ",
    .Descriptors = kHighCapacityPortOverflow,
    .Kind = MVT_FMV,
};

// ---- 802.1Q forwarding and filtering

const GenericScreenSpec UnicastForwardingInformationScreen{
    .Title = "Unicast Forwarding Information: ",
    .Descriptors = kUnicastForwardingInformation,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .Height = kScaled450,
};

// KeyCount 1 is the FDB ID; the dynamic count is the only other column.
const GenericScreenSpec FilteringDatabaseScreen{
    .Title = "Filtering Database: ",
    .Descriptors = kFilteringDatabase,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// KeyCount 2 covers the VLAN ID and group address at the head of kFilteringInformation.
const GenericScreenSpec FilteringInformationScreen{
    .Title = "Filtering information: ",
    .Descriptors = kFilteringInformation,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// ---- Protocol VLAN

const GenericScreenSpec ProtocolVlanPortScreen{
    .Title = "Protocol VLAN Port: ",
    .Descriptors = kProtocolVlanPort,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 3,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 3,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
};

// kProtocolVlanPortGroupPriority has no row-status column, so this editable screen sets no add or
// delete item.
const GenericScreenSpec ProtocolVlanPortGroupPriorityScreen{
    .Title = "Protocol VLAN Port Group Priority : ",
    .Descriptors = kProtocolVlanPortGroupPriority,
    .Kind = MVT_UMV,
    .KeyCount = 2,
};

// ---- QinQ

const GenericScreenSpec QinQControlStateScreen{
    .Title = "QinQ Control State: ",
    .Descriptors = kQinQControlState,
    .Kind = SVT_SV,
    .ItemFormats = kQinQControlStateFormats,
    .Height = {20, true, true},
};

// The only screen in this file with a Width. It has one key, Port Index, and takes its TPID format
// from kQinQPortTableFormats.
const GenericScreenSpec QinQPortTableScreen{
    .Title = "QinQ Port Table: ",
    .Descriptors = kQinQPortTable,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .ItemFormats = kQinQPortTableFormats,
    .Height = kScaled450,
    .Width = {100, true, true},
};

// Add and delete both point at position 2, the Port Rule RowStatus.
const GenericScreenSpec QinQRuleTableScreen{
    .Title = "QinQ Rule Table: ",
    .Descriptors = kQinQRuleTable,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
};

// Add and delete both point at position 5, the RowStatus after the three writable translate
// columns.
const GenericScreenSpec QinQVlanTranslateTableScreen{
    .Title = "QinQ VLAN Translate Table: ",
    .Descriptors = kQinQVlanTranslateTable,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 5,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 5,
    .DeleteStatusText = "destroy",
};

// Add and delete both point at position 1, the profile's only non-key column.
const GenericScreenSpec QinQProfileTableScreen{
    .Title = "QinQ Profile Table: ",
    .Descriptors = kQinQProfileTable,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 1,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 1,
    .DeleteStatusText = "destroy",
};

// ---- VLAN management

const GenericScreenSpec VlanPortInformationScreen{
    .Title = "VLAN Port Information : ",
    .Descriptors = kVlanPortInformation,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// A single-value screen over the one PVID scalar.
const GenericScreenSpec PvidAutoAssignmentScreen{
    .Title = "PVID VLAN Auto Assignment State: ",
    .Descriptors = kPvidAutoAssignment,
    .Kind = SVT_SV,
};

// An editable list without add or delete items; the advertisement state is its only writable
// column.
const GenericScreenSpec VlanStaticManagementScreen{
    .Title = "VLAN Static Management : ",
    .Descriptors = kVlanStaticManagement,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// ---- Subnet VLAN

const GenericScreenSpec SubnetVlanTableScreen{
    .Title = "Subnet VLAN Table: ",
    .Descriptors = kSubnetVlanTable,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 4,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 4,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
    .ItemFormats = kSubnetVlanTableFormats,
};

// Add and delete point at position 4, the IPv6 row status. Formats come from
// kSubnetVlanIpv6TableFormats, whose numbering must follow kSubnetVlanIpv6Table.
const GenericScreenSpec SubnetVlanIpv6TableScreen{
    .Title = "Subnet VLAN IPv6 Table: ",
    .Descriptors = kSubnetVlanIpv6Table,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 4,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 4,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
    .ItemFormats = kSubnetVlanIpv6TableFormats,
};

// KeyCount 1 is the port index.
const GenericScreenSpec VlanPrecedenceTableScreen{
    .Title = "VLAN Precedence Table: ",
    .Descriptors = kVlanPrecedenceTable,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// ---- VLAN counters

const GenericScreenSpec VlanCounterTableScreen{
    .Title = "VLAN Counter Table: ",
    .Descriptors = kVlanCounterTable,
    .Kind = MVT_UMV,
    .KeyCount = 4,
    .AddStatusItem = 6,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 6,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::HiddenNoDoubleClick,
};

// KeyCount 2 covers the two one-space-OID keys, VLAN ID and port, of kVlanCounterClearTable.
const GenericScreenSpec VlanCounterClearTableScreen{
    .Title = "VLAN Counter Clear Table: ",
    .Descriptors = kVlanCounterClearTable,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .Height = kScaled450,
};

// ---- MAC-based VLAN

const GenericScreenSpec MacBasedVlanScreen{
    .Title = "MAC-Based VLAN: ",
    .Descriptors = kMacBasedVlan,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 2,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 2,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
};

// Add and delete both point at position 3, the Status column after Type.
const GenericScreenSpec MacBasedVlanControlOptionScreen{
    .Title = "MAC Based VLAN Control Option Table: ",
    .Descriptors = kMacBasedVlanControlOption,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 3,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 3,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
};
