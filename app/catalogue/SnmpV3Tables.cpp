/*
 * Describes the SNMPv3 MIB objects behind the SNMP V3 screens and builds one GenericScreenSpec per
 * screen from them. Each VarDescriptor array lists the objects of one group or table by OID,
 * label, syntax and access, and ends with an empty entry. Enumerated integers point at one of the
 * option lists built here or at RowStatusOptions. Scalar groups become SVT_SV screens. Tables
 * become MVT_UMV screens: their KeyCount leading AccNotAccess descriptors form the row index, and
 * their status item is written with createAndGo or destroy to add or remove a row.
 */
#include "app/catalogue/SnmpV3Tables.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// StorageType (SNMPv2-TC).
constexpr OptionEntry kStorageType[] = {{1, "other"},     {2, "volatile"}, {3, "nonVolatile"},
                                        {4, "permanent"}, {5, "readOnly"}, {}};
// SnmpSecurityLevel (SNMP-FRAMEWORK-MIB).
constexpr OptionEntry kSecurityLevel[] = {{1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {}};
// vacmAccessContextMatch.
constexpr OptionEntry kContextMatch[] = {{1, "exact"}, {2, "prefix"}, {}};
// vacmViewTreeFamilyType and snmpNotifyFilterType.
constexpr OptionEntry kIncludedExcluded[] = {{1, "included"}, {2, "excluded"}, {}};
// snmpNotifyType.
constexpr OptionEntry kNotifyType[] = {{1, "trap"}, {2, "inform"}, {}};

// Each option table maps the integer values of one enumeration to their names and ends with an
// empty entry, so every list is built with OptIntegerValues. Descriptors take these lists by
// address, which is why they are objects with static storage.
const NxOptionList StorageTypeOptions(kStorageType, OptIntegerValues);
const NxOptionList SecurityLevelOptions(kSecurityLevel, OptIntegerValues);
const NxOptionList ContextMatchOptions(kContextMatch, OptIntegerValues);
// Shared by the view tree family type column and the notify filter type column, which use the same
// two values.
const NxOptionList IncludedExcludedOptions(kIncludedExcluded, OptIntegerValues);
const NxOptionList NotifyTypeOptions(kNotifyType, OptIntegerValues);

// Scalars of the engine group, all read-only. The engine ID is an octet string and the other three
// are integers.
constexpr VarDescriptor kSnmpEngine[] = {
    {"1.3.6.1.6.3.10.2.1.1", "Engine ID", SynOctetString, AccReadOnly},
    {"1.3.6.1.6.3.10.2.1.2", "Engine Boot Numbers", SynInteger, AccReadOnly},
    {"1.3.6.1.6.3.10.2.1.3", "Engine Time", SynInteger, AccReadOnly},
    {"1.3.6.1.6.3.10.2.1.4", "Engine Max Message Size", SynInteger, AccReadOnly},
    {},
};

// Three read-only dispatcher counters for one editor screen.
constexpr VarDescriptor kMessageProcessing[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", SynCounter, AccReadOnly},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Message", SynCounter, AccReadOnly},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", SynCounter, AccReadOnly},
    {},
};

// Scalars of the target MIB. Only the spin lock is writable. The OIDs skip .2 and .3, which are
// the address table and the parameters table defined below.
constexpr VarDescriptor kTargetGeneralInformation[] = {
    {"1.3.6.1.6.3.12.1.1", "Target Spin Lock", SynInteger, AccReadWrite},
    {"1.3.6.1.6.3.12.1.4", "Unavailable Contexts", SynCounter, AccReadOnly},
    {"1.3.6.1.6.3.12.1.5", "Unknown Contexts", SynCounter, AccReadOnly},
    {},
};

// Columns of the target address table. The name is the only key: it is not accessible as a column
// and carries Implied, which this file sets only on the last key of a table. Counting from zero,
// the row status is at position 8, the status item that TargetAddressScreen writes to add or
// delete a row.
constexpr VarDescriptor kTargetAddress[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Address Name", SynDisplayString, AccNotAccess | Implied},
    {"1.3.6.1.6.3.12.1.2.1.2", "Address TDomain", SynObjectId, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.3", "Address TAddress", SynBitString, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.4", "Address Timeout", SynInteger, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.5", "Address Retry Count", SynInteger, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.6", "Address Tag List", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.7", "Address Params", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.12.1.2.1.8", "Address Storage Type", SynInteger, AccReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Item number and format string that TargetAddressScreen passes on as its ItemFormats.
constexpr ItemFormat kTargetAddressFormats[] = {{4, "%i{n0x255l3}"}};

// Columns of the target parameters table, keyed by the implied name alone. Position 6, the row
// status, is the status item of its screen.
constexpr VarDescriptor kTargetParameters[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Name", SynDisplayString, AccNotAccess | Implied},
    {"1.3.6.1.6.3.12.1.3.1.2", "MP Model", SynInteger, AccReadWrite},
    {"1.3.6.1.6.3.12.1.3.1.3", "Security Model", SynInteger, AccReadWrite},
    {"1.3.6.1.6.3.12.1.3.1.4", "Securit yName", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.12.1.3.1.5", "Security Level", SynInteger, AccReadWrite, &SecurityLevelOptions},
    {"1.3.6.1.6.3.12.1.3.1.6", "StorageType", SynInteger, AccReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.12.1.3.1.7", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Six read-only USM error counters for the editor screen.
constexpr VarDescriptor kUsmStatistics[] = {
    {"1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.6.3.15.1.1.4", "Unknown EngineID Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", SynCounter, AccReadOnly},
    {},
};

// Columns of the USM user table. The engine ID and the user name are both not accessible and
// together form the two-part key that UsmUserScreen declares. The status column is at position 12.
constexpr VarDescriptor kUsmUser[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", SynOctetString, AccNotAccess},
    {"1.3.6.1.6.3.15.1.2.2.1.2", "User Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", SynObjectId, AccReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", SynObjectId, AccReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", SynOctetString, AccReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", SynOctetString, AccReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", SynObjectId, AccReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", SynOctetString, AccReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", SynOctetString, AccReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.11", "Public", SynOctetString, AccReadWrite},
    {"1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", SynInteger, AccReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.15.1.2.2.1.13", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Columns of the security-to-group table, keyed by security model and then security name. Its
// group name column is reused, by the same OID, as the first key of kVacmAccess.
constexpr VarDescriptor kVacmSecurityGroup[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Security Model", SynInteger, AccNotAccess},
    {"1.3.6.1.6.3.16.1.2.1.2", "Security Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.16.1.2.1.4", "Security Group Storage Type", SynInteger, AccReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.16.1.2.1.5", "Security Group Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// The access table is indexed by the group name of the security-to-group
// table, then by its own prefix, model and level.
constexpr VarDescriptor kVacmAccess[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", SynDisplayString, AccNotAccess},
    {"1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", SynInteger, AccNotAccess},
    {"1.3.6.1.6.3.16.1.4.1.3", "Access Security Level", SynInteger, AccNotAccess, &SecurityLevelOptions},
    {"1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", SynInteger, AccReadWrite, &ContextMatchOptions},
    {"1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.16.1.4.1.8", "Access Storage Type", SynInteger, AccReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.16.1.4.1.9", "Access Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Columns of the view tree family table, keyed by view name and subtree OID. The type column uses
// the included/excluded list. The last column, labelled VACM, holds the row status that its screen
// writes.
constexpr VarDescriptor kVacmViewTreeFamily[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "VACM View Tree Family ViewName", SynDisplayString, AccNotAccess},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "VACM View Tree Family Subtree", SynObjectId, AccNotAccess},
    {"1.3.6.1.6.3.16.1.5.2.1.3", "VACM View Tree Family Mask", SynOctetString, AccReadWrite},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "VACM View Tree Family Type", SynInteger, AccReadWrite,
     &IncludedExcludedOptions},
    {"1.3.6.1.6.3.16.1.5.2.1.5", "VACM View Tree Family Storage Type", SynInteger, AccReadWrite,
     &StorageTypeOptions},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "VACM", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Columns of the notify table, keyed by the implied name. The type column takes trap and inform
// from NotifyTypeOptions.
constexpr VarDescriptor kNotify[] = {
    {"1.3.6.1.6.3.13.1.1.1.1", "Name", SynDisplayString, AccNotAccess | Implied},
    {"1.3.6.1.6.3.13.1.1.1.2", "Tag", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.13.1.1.1.3", "Type", SynInteger, AccReadWrite, &NotifyTypeOptions},
    {"1.3.6.1.6.3.13.1.1.1.4", "Storage Type", SynInteger, AccReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.13.1.1.1.5", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// One filter profile per target parameters entry, indexed by its name.
constexpr VarDescriptor kNotifyFilterProfile[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", SynDisplayString, AccNotAccess | Implied},
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.13.1.2.1.2", "Notify Filter Profile Stor Type", SynInteger, AccReadWrite,
     &StorageTypeOptions},
    {"1.3.6.1.6.3.13.1.2.1.3", "Notify Filter Profile Row Status", SynInteger, AccReadWrite,
     &RowStatusOptions},
    {},
};

// Columns of the filter entry table. The first key repeats the profile name column of
// kNotifyFilterProfile, which is writable there and a not-accessible index here. The subtree is
// the second, implied key.
constexpr VarDescriptor kNotifyFilterEntry[] = {
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.6.3.13.1.3.1.1", "Notify Filter Subtree", SynObjectId, AccNotAccess | Implied},
    {"1.3.6.1.6.3.13.1.3.1.2", "Notify Filter Mask", SynOctetString, AccReadWrite},
    {"1.3.6.1.6.3.13.1.3.1.3", "Notify Filter Type", SynInteger, AccReadWrite, &IncludedExcludedOptions},
    {"1.3.6.1.6.3.13.1.3.1.4", "Notify Filter Storage Type", SynInteger, AccReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.13.1.3.1.5", "Notify Filter Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Columns of the community table, keyed by the implied index. The name is an octet string rather
// than a display string, and the status column is at position 7.
constexpr VarDescriptor kCommunityString[] = {
    {"1.3.6.1.6.3.18.1.1.1.1", "Index", SynDisplayString, AccNotAccess | Implied},
    {"1.3.6.1.6.3.18.1.1.1.2", "Name", SynOctetString, AccReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.3", "Security Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", SynOctetString, AccReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.5", "Context Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", SynDisplayString, AccReadWrite},
    {"1.3.6.1.6.3.18.1.1.1.7", "Storage Type", SynInteger, AccReadWrite, &StorageTypeOptions},
    {"1.3.6.1.6.3.18.1.1.1.8", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// The extension of the target address table: same rows, same index.
constexpr VarDescriptor kCommunityTargetAddress[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Target Address Name", SynDisplayString, AccNotAccess | Implied},
    {"1.3.6.1.6.3.18.1.2.1.1", "Target Address TMask", SynOctetString, AccReadWrite},
    {"1.3.6.1.6.3.18.1.2.1.2", "Target Address MMS", SynInteger, AccReadWrite},
    {},
};

} // namespace

// Editor screen for the engine scalars. It is the only screen here that sets ItemWidth.
const GenericScreenSpec SnmpEngineScreen{
    .Title = "SNMP Engine: ",
    .Descriptors = kSnmpEngine,
    .Kind = SVT_SV,
    .ItemWidth = {30, true, false},
};

// Editor screen for the dispatcher counters, none of which is writable.
const GenericScreenSpec MessageProcessingScreen{
    .Title = "Message Processing And Dispatching: ",
    .Descriptors = kMessageProcessing,
    .Kind = SVT_SV,
};

// Editor screen for the target MIB scalars. The spin lock is its only writable item.
const GenericScreenSpec TargetGeneralInformationScreen{
    .Title = "General Information: ",
    .Descriptors = kTargetGeneralInformation,
    .Kind = SVT_SV,
};

// Makes the target address descriptors available outside this file. The span is built from the
// whole array, so its size of ten includes the closing empty entry.
const std::span<const VarDescriptor> TargetAddressTable(kTargetAddress);

// KeyCount 1 takes the name as the index. Adding writes createAndGo and deleting writes destroy,
// both to the row status at position 8. It is the only screen here with item formats.
const GenericScreenSpec TargetAddressScreen{
    .Title = "Target Address Table: ",
    .Descriptors = kTargetAddress,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 8,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 8,
    .DeleteStatusText = "destroy",
    .ItemFormats = kTargetAddressFormats,
};

// One key, the parameters name. Rows are added and deleted through the row status at position 6.
const GenericScreenSpec TargetParametersScreen{
    .Title = "Target Parameters: ",
    .Descriptors = kTargetParameters,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 6,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 6,
    .DeleteStatusText = "destroy",
};

// Editor screen for the USM counters, all read-only.
const GenericScreenSpec UsmStatisticsScreen{
    .Title = "Statistics: ",
    .Descriptors = kUsmStatistics,
    .Kind = SVT_SV,
};

// KeyCount 2 covers the engine ID and the user name, the first two descriptors. The status at
// position 12 adds and deletes users.
const GenericScreenSpec UsmUserScreen{
    .Title = "User Table: ",
    .Descriptors = kUsmUser,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 12,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 12,
    .DeleteStatusText = "destroy",
};

// Two keys, security model and security name. The status is at position 4.
const GenericScreenSpec VacmSecurityGroupScreen{
    .Title = "Security Group Table: ",
    .Descriptors = kVacmSecurityGroup,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 4,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 4,
    .DeleteStatusText = "destroy",
};

// The four leading not-accessible descriptors, from group name through security level, form the
// index. The status is at position 9.
const GenericScreenSpec VacmAccessScreen{
    .Title = "Access Table: ",
    .Descriptors = kVacmAccess,
    .Kind = MVT_UMV,
    .KeyCount = 4,
    .AddStatusItem = 9,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 9,
    .DeleteStatusText = "destroy",
};

// Two keys, view name and subtree. The row status is at position 5.
const GenericScreenSpec VacmViewTreeFamilyScreen{
    .Title = "View MIB Tree Family Table: ",
    .Descriptors = kVacmViewTreeFamily,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 5,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 5,
    .DeleteStatusText = "destroy",
};

// One key, the notify name. The row status is at position 4.
const GenericScreenSpec NotifyScreen{
    .Title = "Notify Table: ",
    .Descriptors = kNotify,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 4,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 4,
    .DeleteStatusText = "destroy",
};

// One key, the target parameters name. The row status is at position 3. It is the only screen here
// that sets Height.
const GenericScreenSpec NotifyFilterProfileScreen{
    .Title = "Notify Filter Profile Table: ",
    .Descriptors = kNotifyFilterProfile,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 3,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 3,
    .DeleteStatusText = "destroy",
    .Height = {450, true, false},
};

// Two keys, profile name and subtree. The row status is at position 5.
const GenericScreenSpec NotifyFilterEntryScreen{
    .Title = "Notify Filter Entry Table: ",
    .Descriptors = kNotifyFilterEntry,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 5,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 5,
    .DeleteStatusText = "destroy",
};

// One key, the community index. The status is at position 7.
const GenericScreenSpec CommunityStringScreen{
    .Title = "Community String Table: ",
    .Descriptors = kCommunityString,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 7,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 7,
    .DeleteStatusText = "destroy",
};

// Uses the same title and the same name index as the target address screen, but sets no status
// items, since kCommunityTargetAddress has no status column.
const GenericScreenSpec CommunityTargetAddressScreen{
    .Title = "Target Address Table: ",
    .Descriptors = kCommunityTargetAddress,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};
