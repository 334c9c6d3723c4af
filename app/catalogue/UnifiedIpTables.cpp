/*
 * Declares the Unified IP screens as constant data. Each VarDescriptor names an SNMP OID, a label,
 * a syntax, an access level and, for enumerated values, an option list. Each GenericScreenSpec
 * binds one descriptor array to a title, a kind and per-screen settings. Descriptor arrays end
 * with an empty entry, and their leading not-accessible descriptors are the row keys, matching
 * KeyCount. ItemFormats, the status items and MaskSecretItem name descriptors by zero-based
 * position, so inserting a descriptor shifts every such number after it.
 */
#include "app/catalogue/UnifiedIpTables.h"

#include "app/catalogue/SecretItems.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Values 1 to 3. RoleOptions turns them into labels for both the writable Role scalar in kControl
// and the read-only Role column of kNeighborSwitch, so a change here shows on both screens.
constexpr OptionEntry kRole[] = {{1, "commander"}, {2, "member"}, {3, "candidate"}, {}};

const NxOptionList RoleOptions(kRole, OptIntegerValues);

// Four writable scalars. Positions 2 and 3 carry their ranges in the label, and they are the two
// positions that kControlFormats gives formats.
constexpr VarDescriptor kControl[] = {
    {"1.3.6.1.4.1.32473.12.8.1.2.1", "Unified IP Status", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.8.1.2.2", "Unified IP Role", SynInteger, AccReadWrite, &RoleOptions},
    {"1.3.6.1.4.1.32473.12.8.1.2.3", "Unified IP Holdtime[100-255]", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.8.1.2.4", "Time Interval[30-90]", SynInteger, AccReadWrite},
    {},
};

// Position 2 is Holdtime and position 3 is Time Interval in kControl. Reordering kControl means
// renumbering these.
constexpr ItemFormat kControlFormats[] = {{2, "%i{n100x255l3}"}, {3, "%i{n30x90l2}"}};

constexpr VarDescriptor kMyInformation[] = {
    {"1.3.6.1.4.1.32473.12.8.1.1.1", "Version", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.1.2", "Capability", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.1.3", "Platform", SynDisplayString, AccReadOnly},
    {},
};

// Member ID is the only key. Besides the row status at position 9, only Candidate Source (7) and
// Password (8) are writable.
constexpr VarDescriptor kMemberSwitch[] = {
    {"1.3.6.1.4.1.32473.12.8.1.3.1.1", "Member ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.2", "Member Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.3", "Member MAC Address", SynMacAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.4", "Member Firmware Verion", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.5", "Member Capability", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.6", "Member Platform", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.7", "Member Holdtime", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.8", "Member Candidate Source", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.9", "Member Password", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.8.1.3.1.10", "Member Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Position 8 is Member Password, the same position MaskSecretItem<8> masks on the member screen,
// so both numbers must move together if kMemberSwitch is reordered.
constexpr ItemFormat kMemberSwitchFormats[] = {{8, "%s{l16}"}};

constexpr VarDescriptor kCandidateSwitch[] = {
    {"1.3.6.1.4.1.32473.12.8.1.4.1.1", "CaS ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.2", "Device Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.3", "MAC Address", SynMacAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.4", "Firmware Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.5", "Capability", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.6", "Platform", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.4.1.7", "Holdtime", SynInteger, AccReadOnly},
    {},
};

// Rows are keyed by the group MAC address alone, and every other column is read-only.
constexpr VarDescriptor kGroupInformation[] = {
    {"1.3.6.1.4.1.32473.12.8.1.5.1.1", "Group MAC Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.2", "Group Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.3", "Device Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.4", "Member Count", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.5", "Firmware Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.6", "Capability", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.7", "Platform", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.8.1.5.1.8", "Holdtime", SynInteger, AccReadOnly},
    {},
};

// Two keys, the received port and the neighbour's MAC address; Role is shown through RoleOptions.
constexpr VarDescriptor kNeighborSwitch[] = {
    {"1.3.6.1.4.1.32473.12.8.1.6.1.1", "Received Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.8.1.6.1.2", "MAC Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.8.1.6.1.3", "Role", SynInteger, AccReadOnly, &RoleOptions},
    {},
};

constexpr VarDescriptor kMsTrapMessage[] = {
    {"1.3.6.1.4.1.32473.12.8.6.1.1", "Unified IP MS Trap Message", SynDisplayString, AccReadOnly},
    {},
};

} // namespace

const GenericScreenSpec UnifiedIpControlScreen{
    .Title = "Unified IP Control: ",
    .Descriptors = kControl,
    .Kind = SVT_SV,
    .ItemFormats = kControlFormats,
};

const GenericScreenSpec UnifiedIpMyInformationScreen{
    .Title = "My Information: ",
    .Descriptors = kMyInformation,
    .Kind = SVT_SV,
};

// Add and delete both point at position 9, the Member Row Status, with the texts createAndGo and
// destroy. The edit button is hidden, and Adjust masks the password at position 8.
const GenericScreenSpec UnifiedIpMemberSwitchScreen{
    .Title = "Member Switch: ",
    .Descriptors = kMemberSwitch,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 9,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 9,
    .DeleteStatusText = "destroy",
    .Edit = EditButton::Hidden,
    .ItemFormats = kMemberSwitchFormats,
    .Adjust = MaskSecretItem<8>,
};

const GenericScreenSpec UnifiedIpCandidateSwitchScreen{
    .Title = "Candidate Switch: ",
    .Descriptors = kCandidateSwitch,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

const GenericScreenSpec UnifiedIpGroupInformationScreen{
    .Title = "Group Information: ",
    .Descriptors = kGroupInformation,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// KeyCount 2 covers the port and MAC address columns that open kNeighborSwitch.
const GenericScreenSpec UnifiedIpNeighborSwitchScreen{
    .Title = "Neighbor Switch: ",
    .Descriptors = kNeighborSwitch,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

const GenericScreenSpec UnifiedIpMsTrapMessageScreen{
    .Title = "MS Trap Message: ",
    .Descriptors = kMsTrapMessage,
    .Kind = SVT_SV,
};
