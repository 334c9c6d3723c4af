/*
 * Holds the data behind the Bridge menu's generic screens. Option lists map integer values to
 * labels, and descriptor arrays give each variable's OID, label, syntax, access and, where set,
 * its option list. The GenericScreenSpec objects at the end tie a title and a descriptor array to
 * a view kind: SVT_SV for the two editors, MVT_UMV or MVT_FMV for the three tables, whose KeyCount
 * matches the leading AccNotAccess index columns. BridgeMenu points its Editor and Table entries
 * at these specs.
 */
#include "app/catalogue/BridgeTables.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Every option and descriptor array in this file ends with an empty entry.
constexpr OptionEntry kInstanceType[] = {{1, "cist"}, {2, "msti"}, {}};
constexpr OptionEntry kMstPortStatus[] = {
    {1, "disabled"}, {2, "discarding"}, {3, "learning"}, {4, "forwarding"}, {}};
constexpr OptionEntry kMstPortRole[] = {
    {1, "disabled"}, {2, "alternate"}, {3, "backup"}, {4, "root"}, {5, "designated"}, {6, "master"}, {}};
// dot1dStpPortState and dot1dStpPortEnable (BRIDGE-MIB).
constexpr OptionEntry kStpPortState[] = {{1, "disabled"},
                                         {2, "blocking"},
                                         {3, "listening"},
                                         {4, "learning"},
                                         {5, "forwarding"},
                                         {6, "broken"},
                                         {}};

// The lists are built from the arrays above with integer values. Descriptors further down take
// their addresses, so these definitions must stay above those arrays.
const NxOptionList InstanceTypeOptions(kInstanceType, OptIntegerValues);
const NxOptionList MstPortStatusOptions(kMstPortStatus, OptIntegerValues);
const NxOptionList MstPortRoleOptions(kMstPortRole, OptIntegerValues);
const NxOptionList StpPortStateOptions(kStpPortState, OptIntegerValues);

// Holds three scalar BRIDGE-MIB variables. Only the aging time is writable.
constexpr VarDescriptor kDot1dInformation[] = {
    {"1.3.6.1.2.1.17.1.2", "Number of Ports", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.17.4.2", "Aging Time[10-1000000]", SynInteger, AccReadWrite},
    {},
};

constexpr VarDescriptor kMstpConfigIdentification[] = {
    {"1.3.6.1.4.1.32473.12.15.2.1", "MSTP Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.2", "MSTP Revision Level", SynInteger, AccReadWrite},
    {},
};

// Column .1, the instance ID, is not accessible and is the single index. The eight VLAN Range
// columns each cover 64 VLANs, so together they span VLANs 1 to 512.
constexpr VarDescriptor kMstpInstanceInformation[] = {
    {"1.3.6.1.4.1.32473.12.15.2.3.1.1", "MSTP Instance ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.2", "VLAN Range [1-64]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.3", "VLAN Range [65-128]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.4", "VLAN Range [129-192]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.5", "VLAN Range [193-256]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.6", "VLAN Range [257-320]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.7", "VLAN Range [321-384]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.8", "VLAN Range [385-448]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.9", "VLAN Range [449-512]", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.10", "Type", SynInteger, AccReadOnly, &InstanceTypeOptions},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.11", "Status", SynInteger, AccReadOnly, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.12", "Priority", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.13", "Designated Root Bridge", SynOctetString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.14", "External Root Cost", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.15", "Regional Root Bridge", SynOctetString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.16", "Internal Root Cost", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.17", "Designated Bridge", SynOctetString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.18", "Root Port", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.19", "Max Age", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.20", "Forward Delay", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.21", "Last Topology Change", SynTimeTicks, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.22", "Top Changes Count", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.23", "Remain Hops", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.3.1.24", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// Port and instance ID are both not accessible and come first, which is why the spec below has
// KeyCount 2.
constexpr VarDescriptor kMstpPortInformation[] = {
    {"1.3.6.1.4.1.32473.12.15.2.5.1.1", "MST Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.2", "MST Port Instance ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.3", "MST Port Designated Bridge", SynOctetString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.4", "MST Port Internal Path Cost", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.5", "MST Port Priority", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.6", "MST Port Status", SynInteger, AccReadOnly, &MstPortStatusOptions},
    {"1.3.6.1.4.1.32473.12.15.2.5.1.7", "MST Port Role", SynInteger, AccReadOnly, &MstPortRoleOptions},
    {},
};

// Column .3 shows the port state through StpPortStateOptions, and column .4 shows enabled or
// disabled. The "Status" and "State" labels belong to those columns in that order.
constexpr VarDescriptor kStpPortTable[] = {
    {"1.3.6.1.2.1.17.2.15.1.1", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.17.2.15.1.2", "Priority", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.17.2.15.1.3", "Status", SynInteger, AccReadOnly, &StpPortStateOptions},
    {"1.3.6.1.2.1.17.2.15.1.4", "State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.17.2.15.1.5", "Path Cost", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.17.2.15.1.6", "Designated Root", SynOctetString, AccReadOnly},
    {"1.3.6.1.2.1.17.2.15.1.7", "Designated Cost", SynInteger, AccReadOnly},
    {"1.3.6.1.2.1.17.2.15.1.8", "Designated Bridge", SynOctetString, AccReadOnly},
    {"1.3.6.1.2.1.17.2.15.1.9", "Designated Port", SynOctetString, AccReadOnly},
    {"1.3.6.1.2.1.17.2.15.1.10", "Forward Transitions", SynCounter, AccReadOnly},
    {},
};

} // namespace

const GenericScreenSpec Dot1dInformationScreen{
    .Title = "Information: ",
    .Descriptors = kDot1dInformation,
    .Kind = SVT_SV,
};

const GenericScreenSpec MstpConfigIdentificationScreen{
    .Title = "Configuration Identification: ",
    .Descriptors = kMstpConfigIdentification,
    .Kind = SVT_SV,
    .Height = {20, true, true},
};

// AddStatusItem and DeleteStatusItem are both 23, the position of Row Status. A column inserted
// before it moves that position, and these values must move with it.
const GenericScreenSpec MstpInstanceInformationScreen{
    .Title = "Instance Information: ",
    .Descriptors = kMstpInstanceInformation,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 23,
    .AddStatusText = "createAndGo",
    .DeleteStatusItem = 23,
    .DeleteStatusText = "destroy",
};

// KeyCount 2 matches the two index columns, port and instance.
const GenericScreenSpec MstpPortInformationScreen{
    .Title = "Port MSTP Information: ",
    .Descriptors = kMstpPortInformation,
    .Kind = MVT_UMV,
    .KeyCount = 2,
};

// It is the only table here with kind MVT_FMV. Its one key is the Port column.
const GenericScreenSpec StpPortTableScreen{
    .Title = "Spanning Tree Port Table: ",
    .Descriptors = kStpPortTable,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};
