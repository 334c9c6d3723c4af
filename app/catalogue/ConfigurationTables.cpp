// Generic screens of "Configuration": Device, Equipment and Agent Management.
// The other submenus are in ConfigurationTables2.cpp.
#include "app/catalogue/ConfigurationTables.h"
#include "app/NewRequest2EditsForMultiImage.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {} // namespace

namespace {

// ---- Device Management -------------------------------------------------------

constexpr VarDescriptor kDeviceInformation[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.1.1", "Total Number Of Port", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.1.2", "Number Of Port In Use", SynInteger, AccReadOnly},
    {},
};

// All three writable alarm switches use the shared other/disabled/enabled list, so enabled is
// value 3 and disabled is 2. Like every descriptor and option table in this file, the array closes
// with an empty entry.
constexpr VarDescriptor kAlarmControl[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.3.1", "Alarm New Root", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.3.2", "Alarm Topology Change", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.3.3", "Alarm Link Change", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// ---- Equipment Management ----------------------------------------------------

constexpr OptionEntry kUnitMode[] = {{1, "standalone"}, {2, "stacking"}, {}};
// User Set State and Priority are the only writable columns of kUnitTable; this list labels the
// first of them as auto 1 or manual 2, while Priority stays a plain integer.
constexpr OptionEntry kUnitUserSet[] = {{1, "auto"}, {2, "manual"}, {}};
constexpr OptionEntry kUnitExist[] = {{1, "exist"}, {2, "notExist"}, {}};
constexpr OptionEntry kPowerId[] = {{1, "internalPower"}, {2, "externalPower"}, {}};
// Power status values run from 1 to 7 without gaps, and the Power Status column of kPowerTable
// reads them.
constexpr OptionEntry kPowerStatus[] = {{1, "other"}, {2, "lowVoltage"}, {3, "overCurrent"}, {4, "working"},
                                        {5, "fail"},  {6, "connect"},    {7, "disconnect"},  {}};
// Fan Status labels: working and fail are 2 and 3, and the four speed states take 4 to 7.
constexpr OptionEntry kFanStatus[] = {
    {1, "other"},     {2, "working"},      {3, "fail"},       {4, "speed-0"},
    {5, "speed-low"}, {6, "speed-middle"}, {7, "speed-high"}, {}};
constexpr OptionEntry kExternalAlarmStatus[] = {{1, "other"}, {2, "normal"}, {3, "alarming"}, {}};

// Each list wraps its table with OptIntegerValues. Both the tables and the lists sit in the
// anonymous namespace, so only descriptors of this file can point at them.
const NxOptionList UnitModeOptions(kUnitMode, OptIntegerValues);
const NxOptionList UnitUserSetOptions(kUnitUserSet, OptIntegerValues);
const NxOptionList UnitExistOptions(kUnitExist, OptIntegerValues);
const NxOptionList PowerIdOptions(kPowerId, OptIntegerValues);
const NxOptionList PowerStatusOptions(kPowerStatus, OptIntegerValues);
const NxOptionList FanStatusOptions(kFanStatus, OptIntegerValues);
const NxOptionList ExternalAlarmStatusOptions(kExternalAlarmStatus, OptIntegerValues);

// Three read-only stacking scalars, shown together on UnitInformationScreen.
constexpr VarDescriptor kUnitInformation[] = {
    {"1.3.6.1.4.1.32473.12.11.1.9.1", "Unit Stacking Version", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.2", "Unit Max Supported Units", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.3", "Unit Num Of Unit", SynInteger, AccReadOnly},
    {},
};

// Management ID is the one AccNotAccess descriptor, which matches UnitTableScreen's KeyCount of 1.
// Across this file, KeyCount equals the number of leading AccNotAccess descriptors in a table.
constexpr VarDescriptor kUnitTable[] = {
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.1", "Management ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.2", "MAC Address", SynMacAddress, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.3", "Start Port", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.4", "Port Range", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "swUnitMgmtFrontPanelLedStatus", SynOctetString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.7", "Current Mode", SynInteger, AccReadOnly, &UnitModeOptions},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.8", "Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.9", "Module Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.10", "Prom Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.11", "Firmware Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.12", "Hardware Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.13", "Priority", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.14", "User Set State", SynInteger, AccReadWrite, &UnitUserSetOptions},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.15", "Exist State", SynInteger, AccReadOnly, &UnitExistOptions},
    {"1.3.6.1.4.1.32473.12.11.1.9.4.1.16", "Box ID", SynInteger, AccReadOnly},
    {},
};

// Power Unit Index is the single key, and both visible columns are read-only enumerations.
constexpr VarDescriptor kPowerTable[] = {
    {"1.3.6.1.4.1.32473.12.11.1.6.1.1", "Power Unit Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.11.1.6.1.2", "Power ID", SynInteger, AccReadOnly, &PowerIdOptions},
    {"1.3.6.1.4.1.32473.12.11.1.6.1.3", "Power Status", SynInteger, AccReadOnly, &PowerStatusOptions},
    {},
};

// Fan Unit Index and Fan ID are both AccNotAccess, which gives FanTableScreen's KeyCount of 2 and
// leaves Fan Status as the only shown column.
constexpr VarDescriptor kFanTable[] = {
    {"1.3.6.1.4.1.32473.12.11.1.7.1.1", "Fan Unit Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.11.1.7.1.2", "Fan ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.11.1.7.1.3", "Fan Status", SynInteger, AccReadOnly, &FanStatusOptions},
    {},
};

// Temperature Current is a plain integer with no option list, keyed by the unit index.
constexpr VarDescriptor kTemperatureTable[] = {
    {"1.3.6.1.4.1.32473.12.11.1.8.1.1", "Temperature Unit Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.11.1.8.1.2", "Temperature Current", SynInteger, AccReadOnly},
    {},
};

// External Alarm Message is the only writable column. ExternalAlarmTableScreen is the only
// Equipment Management table of kind MVT_UMV; the other four use MVT_FMV.
constexpr VarDescriptor kExternalAlarmTable[] = {
    {"1.3.6.1.4.1.32473.12.11.1.10.1.1", "External Alarm Channel", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.11.1.10.1.2", "External Alarm Message", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.11.1.10.1.3", "External Alarm Status", SynInteger, AccReadOnly,
     &ExternalAlarmStatusOptions},
    {},
};

// ---- Agent Management --------------------------------------------------------

constexpr OptionEntry kRs232PortConfig[] = {{2, "console"}, {3, "out-of-band"}, {4, "notAvail"}, {}};
// No baud rate entry has value 2: other is 1, and 3 to 6 label the four speeds from 9600 to
// 115200.
constexpr OptionEntry kBaudRate[] = {{1, "other"},          {3, "baudRate-9600"},   {4, "baudRate-19200"},
                                     {5, "baudRate-38400"}, {6, "baudRate-115200"}, {}};
// Save Config numbers the configurations cfg-id1 = 2 and cfg-id2 = 3, one above the 1 and 2 that
// kConfigId uses for the same two configurations.
constexpr OptionEntry kSaveConfig[] = {{1, "other"}, {2, "cfg-id1"}, {3, "cfg-id2"},
                                       {4, "log"},   {5, "all"},     {}};
// Auto logout choices: never is 1, and 2 to 5 carry the labels for 2, 5, 10 and 15 minutes.
constexpr OptionEntry kAutoLogout[] = {{1, "never"},      {2, "minutes-2"},  {3, "minutes-5"},
                                       {4, "minutes-10"}, {5, "minutes-15"}, {}};
// Labels for the Trap Manager Message Version column: v1Trap is 2 and v2Trap is 3.
constexpr OptionEntry kTrapMessageVersion[] = {
    {1, "snmpAgentVersionDependent"}, {2, "v1Trap"}, {3, "v2Trap"}, {}};
constexpr OptionEntry kProtocolCapability[] = {{1, "other"}, {2, "ipx"}, {3, "ip"}, {4, "ipx-ip"}, {}};
constexpr OptionEntry kConsoleStatus[] = {{1, "other"}, {2, "console-in-use"}, {3, "console-not-in-use"}, {}};
constexpr OptionEntry kDeviceConfigStatus[] = {{1, "other"}, {2, "proper"}, {3, "improper"}, {}};
constexpr OptionEntry kFirmwareDownloadStatus[] = {
    {1, "other"}, {2, "in-process"}, {3, "invalid-file"}, {4, "violate-limit"}, {5, "complete"}, {}};
constexpr OptionEntry kDualImageStatus[] = {{1, "other"}, {2, "supported"}, {3, "not-supported"}, {}};
constexpr OptionEntry kMibType[] = {{1, "other"}, {2, "standard"}, {3, "proprietary"}, {}};
// Get IP From is the only writable item of IP Protocol Configuration; manual, bootp and dhcp are
// 2, 3 and 4.
constexpr OptionEntry kGetIpFrom[] = {{1, "other"}, {2, "manual"}, {3, "bootp"}, {4, "dhcp"}, {}};
// The clear and delete-all objects: writing start(2) runs the action once.
constexpr OptionEntry kSeverity[] = {{1, "critical"}, {2, "warning"}, {3, "information"}, {}};
// Values of Multiple Image Control Action; MultipleImageControlScreen pairs them with a ConfirmSet
// question about deleting or changing the boot image.
constexpr OptionEntry kImageAction[] = {{1, "none"}, {2, "boot-up"}, {3, "delete"}, {}};
// Configuration identifiers 1 and 2. Save Config labels the same two configurations as 2 and 3.
constexpr OptionEntry kConfigId[] = {{1, "cfgId-1"}, {2, "cfgId-2"}, {}};
// DISMAN-PING-MIB pingResultsOperStatus and INET-ADDRESS-MIB InetAddressType.
constexpr OptionEntry kPingOperStatus[] = {{1, "enabled"}, {2, "disabled"}, {3, "completed"}, {}};

// Each list wraps its table with OptIntegerValues. The generic screens reach a list through the
// descriptor that points at it.
const NxOptionList Rs232PortConfigOptions(kRs232PortConfig, OptIntegerValues);
const NxOptionList BaudRateOptions(kBaudRate, OptIntegerValues);
const NxOptionList SaveConfigOptions(kSaveConfig, OptIntegerValues);
const NxOptionList AutoLogoutOptions(kAutoLogout, OptIntegerValues);
const NxOptionList TrapMessageVersionOptions(kTrapMessageVersion, OptIntegerValues);
const NxOptionList ProtocolCapabilityOptions(kProtocolCapability, OptIntegerValues);
const NxOptionList ConsoleStatusOptions(kConsoleStatus, OptIntegerValues);
const NxOptionList DeviceConfigStatusOptions(kDeviceConfigStatus, OptIntegerValues);
const NxOptionList FirmwareDownloadStatusOptions(kFirmwareDownloadStatus, OptIntegerValues);
const NxOptionList DualImageStatusOptions(kDualImageStatus, OptIntegerValues);
const NxOptionList MibTypeOptions(kMibType, OptIntegerValues);
const NxOptionList GetIpFromOptions(kGetIpFrom, OptIntegerValues);
const NxOptionList SeverityOptions(kSeverity, OptIntegerValues);
const NxOptionList ImageActionOptions(kImageAction, OptIntegerValues);
const NxOptionList ConfigIdOptions(kConfigId, OptIntegerValues);
const NxOptionList PingOperStatusOptions(kPingOperStatus, OptIntegerValues);

// A single read-only string. SerialNumberScreen and SnmpTrapStateScreen are the only screens in
// this file that set ItemWidth.
constexpr VarDescriptor kSerialNumber[] = {
    {"1.3.6.1.4.1.32473.12.1.1.12", "Serial Number", SynDisplayString, AccReadOnly},
    {},
};

// Only Baud Rate, Save Config and Auto Logout are writable. Parity is a display string, while data
// bits and stop bits are integers. BasicConfigurationTable spans this same array.
constexpr VarDescriptor kBasicConfiguration[] = {
    {"1.3.6.1.4.1.32473.12.1.2.4", "Rs232 Port Config", SynInteger, AccReadOnly, &Rs232PortConfigOptions},
    {"1.3.6.1.4.1.32473.12.1.2.5", "Out Of Band Baud Rate Config", SynInteger, AccReadWrite,
     &BaudRateOptions},
    {"1.3.6.1.4.1.32473.12.1.2.6", "Save Config", SynInteger, AccReadWrite, &SaveConfigOptions},
    {"1.3.6.1.4.1.32473.12.1.2.14", "Out Of Band Data Bits", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.15", "Out Of Band Parity Bits", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.16", "Out Of Band Stop Bits", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.17", "Out Of Band Auto Logout Config", SynInteger, AccReadWrite,
     &AutoLogoutOptions},
    {},
};

// Five read-only status enumerations under .12.1.1. The .1.1.2 branch is the MIB capabilities
// table below, and .1.1.6, .1.1.9 and .1.1.10 are the utilization groups.
constexpr VarDescriptor kBasicInformation[] = {
    {"1.3.6.1.4.1.32473.12.1.1.1", "Protocol Capability", SynInteger, AccReadOnly,
     &ProtocolCapabilityOptions},
    {"1.3.6.1.4.1.32473.12.1.1.3", "Console Status", SynInteger, AccReadOnly, &ConsoleStatusOptions},
    {"1.3.6.1.4.1.32473.12.1.1.4", "Device Configuration Status", SynInteger, AccReadOnly,
     &DeviceConfigStatusOptions},
    {"1.3.6.1.4.1.32473.12.1.1.5", "Firmware Download Status", SynInteger, AccReadOnly,
     &FirmwareDownloadStatusOptions},
    {"1.3.6.1.4.1.32473.12.1.1.7", "Dual Image Status", SynInteger, AccReadOnly, &DualImageStatusOptions},
    {},
};

// The table under the .1.1.2 branch, with Index as its one key and the MIB type labelled through
// kMibType.
constexpr VarDescriptor kMibCapabilities[] = {
    {"1.3.6.1.4.1.32473.12.1.1.2.1.1", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.1.2.1.2", "Description", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.1.2.1.3", "Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.1.2.1.4", "Type", SynInteger, AccReadOnly, &MibTypeOptions},
    {},
};

// Three writable ARP switches that share the other(1)/disabled(2)/enabled(3) list.
constexpr VarDescriptor kArpInformation[] = {
    {"1.3.6.1.4.1.32473.12.1.2.12.2.1", "Send Ipif Status UpState", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.1.2.12.2.2", "Send DupIp Detected State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.1.2.12.2.3", "Learning State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// Rows are keyed by a display string, the interface name, rather than by an integer. Periodical
// Send Interval is a writable plain integer, and both states use the shared enumeration.
constexpr VarDescriptor kArpTable[] = {
    {"1.3.6.1.4.1.32473.12.1.2.12.2.4.1.1", "Interface Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.2.12.2.4.1.2", "Periodical Send Interval", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.12.2.4.1.3", "Trap State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.1.2.12.2.4.1.4", "Log State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// Three read-only CPU utilization integers, for the 5 s, 1 min and 5 min spans named in their
// labels.
constexpr VarDescriptor kCpuUtilization[] = {
    {"1.3.6.1.4.1.32473.12.1.1.6.1", "CPU Utilization In 5sec", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.1.6.2", "CPU Utilization In 1 min", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.1.6.3", "CPU Utilization In 5 min", SynInteger, AccReadOnly},
    {},
};

// Keyed by Unit ID, with total, used and utilization integers. kFlashUtilization below has the
// same layout under .1.1.10.
constexpr VarDescriptor kDramUtilization[] = {
    {"1.3.6.1.4.1.32473.12.1.1.9.1.1", "Unit ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.1.9.1.2", "Total DRAM", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.1.9.1.3", "Used DRAM", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.1.9.1.4", "Utilization", SynInteger, AccReadOnly},
    {},
};

constexpr VarDescriptor kFlashUtilization[] = {
    {"1.3.6.1.4.1.32473.12.1.1.10.1.1", "Unit ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.1.10.1.2", "Total FLASH", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.1.10.1.3", "Used FLASH", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.1.10.1.4", "Utilization", SynInteger, AccReadOnly},
    {},
};

// Port-keyed TX, RX and utilization integers. PortUtilizationScreen also takes
// kWidthPlus100Scaled, as MibCapabilitiesScreen does.
constexpr VarDescriptor kPortUtilization[] = {
    {"1.3.6.1.4.1.32473.12.1.1.8.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.1.8.1.2", "TX", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.1.8.1.3", "RX", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.1.8.1.4", "Utilization", SynInteger, AccReadOnly},
    {},
};

// The number of interfaces is read-only, and only the address source can be written.
constexpr VarDescriptor kIpProtocolConfiguration[] = {
    {"1.3.6.1.4.1.32473.12.1.3.1", "Agent IP Number Of Interface", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.3.3", "Agent IP Get IP From", SynInteger, AccReadWrite, &GetIpFromOptions},
    {},
};

// Uses the shared OtherStartOptions list, as kFdbClearAll and kDeleteAllTrustedHost do. Each of
// the three is a one-item SVT_SV screen.
constexpr VarDescriptor kArpClearAll[] = {
    {"1.3.6.1.4.1.32473.12.1.2.12.1", "ARP Clear All State", SynInteger, AccReadWrite, &OtherStartOptions},
    {},
};

constexpr VarDescriptor kFdbClearAll[] = {
    {"1.3.6.1.4.1.32473.12.1.2.11.1", "FDB Clear All State", SynInteger, AccReadWrite, &OtherStartOptions},
    {},
};

// Index is the key, and the other four columns are writable. Counting from 0 (Index 0, IP 1,
// Community 2, Version 3), Status is item 4, the item that AddStatusItem and DeleteStatusItem of
// TrapManagerScreen name.
constexpr VarDescriptor kTrapManager[] = {
    {"1.3.6.1.4.1.32473.12.1.4.2.1.1", "Trap Manager Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.4.2.1.2", "Trap Manager IP Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.1.4.2.1.3", "Trap Manager Community", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.1.4.2.1.4", "Trap Manager Message Version", SynInteger, AccReadWrite,
     &TrapMessageVersionOptions},
    {"1.3.6.1.4.1.32473.12.1.4.2.1.5", "Trap Manager Status", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// Trap and log controls share kSeverity: critical 1, warning 2, information 3.
constexpr VarDescriptor kSeverityControl[] = {
    {"1.3.6.1.4.1.32473.12.1.2.9.1", "System Severity Trap Control", SynInteger, AccReadWrite,
     &SeverityOptions},
    {"1.3.6.1.4.1.32473.12.1.2.9.2", "System Severity Log Control", SynInteger, AccReadWrite,
     &SeverityOptions},
    {},
};

// Image identifiers are unit * 256 + image; the binding shows them as
// "<unit>:<image>".
constexpr VarDescriptor kImageGeneralInformation[] = {
    {"1.3.6.1.4.1.32473.12.1.2.7.1.1", "Image Information ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.2", "Image Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.3", "Image Size(Bytes)", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.4", "Image Update Time", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.5", "Image From", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.7.1.6", "Image Send User", SynDisplayString, AccReadOnly},
    {},
};

// Control rows use the same unit * 256 + image identifiers, so row 513 is 2 * 256 + 1 and shows as
// 2:1. Action is the only column and takes its values from kImageAction.
constexpr VarDescriptor kMultipleImageControl[] = {
    {"1.3.6.1.4.1.32473.12.1.2.13.1.1", "Multi Image Control ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.2.13.1.2", "Multi Image Control Action", SynInteger, AccReadWrite,
     &ImageActionOptions},
    {},
};

// Both scalars are read-only and labelled through kConfigId, so the value 1 shows as cfgId-1.
constexpr VarDescriptor kMultipleConfigGeneral[] = {
    {"1.3.6.1.4.1.32473.12.1.2.8.2", "Config Current Used", SynInteger, AccReadOnly, &ConfigIdOptions},
    {"1.3.6.1.4.1.32473.12.1.2.8.3", "Config Boot Up", SynInteger, AccReadOnly, &ConfigIdOptions},
    {},
};

// The key descriptor carries kConfigId. It is the only AccNotAccess descriptor in this file with
// an option list.
constexpr VarDescriptor kMultipleConfigInformation[] = {
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.1", "Config Information ID", SynInteger, AccNotAccess, &ConfigIdOptions},
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.2", "Config Version", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.3", "Config Size(Bytes)", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.4", "Config Update Time", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.5", "Config From", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.1.2.8.1.1.6", "Config Send User", SynDisplayString, AccReadOnly},
    {},
};

// Same OtherStartOptions action object as the ARP and FDB clear-all items.
constexpr VarDescriptor kDeleteAllTrustedHost[] = {
    {"1.3.6.1.4.1.32473.12.1.2.10.2", "Delete All Trusted Host", SynInteger, AccReadWrite,
     &OtherStartOptions},
    {},
};

// DISMAN-PING-MIB (RFC 4560).
constexpr VarDescriptor kPingMaxConcurrentRequests[] = {
    {"1.3.6.1.2.1.80.1.1", "Max Concurrent Requests", SynGauge, AccReadWrite},
    {},
};

// DISMAN-PING-MIB indexes pingResultsTable by its control row's owner index and test name. Those
// two keys therefore get a single-space OID instead of a column here, and PingResultsScreen's
// KeyCount of 2 covers them.
constexpr VarDescriptor kPingResults[] = {
    {" ", "Owner Index", SynDisplayString, AccNotAccess},
    {" ", "Test Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.2.1.80.1.3.1.1", "Oper Status", SynInteger, AccReadOnly, &PingOperStatusOptions},
    {"1.3.6.1.2.1.80.1.3.1.2", "IP Target Address Type", SynInteger, AccReadOnly, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.80.1.3.1.3", "IP Target Address", SynOctetString, AccReadOnly},
    {"1.3.6.1.2.1.80.1.3.1.4", "Min Rtt", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.80.1.3.1.5", "Max Rtt", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.80.1.3.1.6", "Average Rtt", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.80.1.3.1.7", "Probe Responses", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.80.1.3.1.8", "Sent Probes", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.80.1.3.1.9", "Rtt Sum Of Squares", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.80.1.3.1.10", "Last Good Probe", SynDateTime, AccReadOnly},
    {},
};

// A single writable trap switch that uses the shared other/disabled/enabled list.
constexpr VarDescriptor kSnmpTrapState[] = {
    {"1.3.6.1.4.1.32473.12.1.2.22", "SNMP Trap State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// Of these sizes, kHeight450Scaled and kItemWidth142Scaled set only the second field, and the two
// Plus sizes set both the second and the third. DramUtilizationScreen and FlashUtilizationScreen
// write {300, false, false} inline instead.
constexpr ScreenSize kHeight450Scaled{450, true, false};
constexpr ScreenSize kWidthPlus100Scaled{100, true, true};
constexpr ScreenSize kHeightPlus10Scaled{10, true, true};
constexpr ScreenSize kItemWidth142Scaled{142, true, false};

} // namespace

// std::span takes its size from the whole array, so it counts the empty closing entry:
// kBasicConfiguration holds 7 descriptors, and this span has 8 elements.
const std::span<const VarDescriptor> BasicConfigurationTable(kBasicConfiguration);
// Likewise, kTrapManager's 5 descriptors plus the empty entry give a span of 6 elements.
const std::span<const VarDescriptor> TrapManagerTable(kTrapManager);

// Every screen pairs a title, a descriptor array and a kind. Every SVT_SV screen omits KeyCount,
// while the table screens give the number of leading key descriptors.
const GenericScreenSpec DeviceInformationScreen{
    .Title = "Device Information: ",
    .Descriptors = kDeviceInformation,
    .Kind = SVT_SV,
};

const GenericScreenSpec AlarmControlScreen{
    .Title = "Alarm Control: ",
    .Descriptors = kAlarmControl,
    .Kind = SVT_SV,
};

const GenericScreenSpec UnitInformationScreen{
    .Title = "Unit Information: ",
    .Descriptors = kUnitInformation,
    .Kind = SVT_SV,
};

// KeyCount 1 stands for Management ID. kHeight450Scaled is shared by eight of this file's table
// screens.
const GenericScreenSpec UnitTableScreen{
    .Title = "Unit Table: ",
    .Descriptors = kUnitTable,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kHeight450Scaled,
};

const GenericScreenSpec PowerTableScreen{
    .Title = "Power Table: ",
    .Descriptors = kPowerTable,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kHeight450Scaled,
};

// KeyCount 2, because both Fan Unit Index and Fan ID are keys.
const GenericScreenSpec FanTableScreen{
    .Title = "Fan Table: ",
    .Descriptors = kFanTable,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .Height = kHeight450Scaled,
};

const GenericScreenSpec TemperatureTableScreen{
    .Title = "Temperature Table : ",
    .Descriptors = kTemperatureTable,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kHeight450Scaled,
};

const GenericScreenSpec ExternalAlarmTableScreen{
    .Title = "External Alarm Table : ",
    .Descriptors = kExternalAlarmTable,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kHeight450Scaled,
};

// Uses the 142 item width together with the plus-10 height, the same pair that SnmpTrapStateScreen
// uses.
const GenericScreenSpec SerialNumberScreen{
    .Title = "Serial Number: ",
    .Descriptors = kSerialNumber,
    .Kind = SVT_SV,
    .ItemWidth = kItemWidth142Scaled,
    .Height = kHeightPlus10Scaled,
};

const GenericScreenSpec BasicConfigurationScreen{
    .Title = "Basic Configuration: ",
    .Descriptors = kBasicConfiguration,
    .Kind = SVT_SV,
    .TimeOut = 200,
};

const GenericScreenSpec BasicInformationScreen{
    .Title = "Basic Information: ",
    .Descriptors = kBasicInformation,
    .Kind = SVT_SV,
};

// Takes kWidthPlus100Scaled together with the shared scaled height, like PortUtilizationScreen.
const GenericScreenSpec MibCapabilitiesScreen{
    .Title = "MIB Capabilities: ",
    .Descriptors = kMibCapabilities,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kHeight450Scaled,
    .Width = kWidthPlus100Scaled,
};

const GenericScreenSpec AgentArpInformationScreen{
    .Title = "ARP Management Information: ",
    .Descriptors = kArpInformation,
    .Kind = SVT_SV,
};

// Unlike the equipment tables, this table screen sets no Height.
const GenericScreenSpec AgentArpTableScreen{
    .Title = "ARP Management Table: ",
    .Descriptors = kArpTable,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

const GenericScreenSpec CpuUtilizationScreen{
    .Title = "CPU Utilization : ",
    .Descriptors = kCpuUtilization,
    .Kind = SVT_SV,
};

// The inline height keeps its second field false, like kHeight450 in ConfigurationTables2.cpp.
// FlashUtilizationScreen repeats the same value.
const GenericScreenSpec DramUtilizationScreen{
    .Title = "DRAM Utilization  : ",
    .Descriptors = kDramUtilization,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = {300, false, false},
};

const GenericScreenSpec FlashUtilizationScreen{
    .Title = "Flash Utilization  : ",
    .Descriptors = kFlashUtilization,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = {300, false, false},
};

const GenericScreenSpec PortUtilizationScreen{
    .Title = "Port Utilization : ",
    .Descriptors = kPortUtilization,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kHeight450Scaled,
    .Width = kWidthPlus100Scaled,
};

const GenericScreenSpec IpProtocolConfigurationScreen{
    .Title = "IP Protocol Configuration: ",
    .Descriptors = kIpProtocolConfiguration,
    .Kind = SVT_SV,
};

// A one-item action screen; its only value list is the OtherStartOptions list of kArpClearAll.
const GenericScreenSpec ArpClearAllStateScreen{
    .Title = "ARP Clear All State : ",
    .Descriptors = kArpClearAll,
    .Kind = SVT_SV,
};

const GenericScreenSpec FdbClearAllStateScreen{
    .Title = "FDB Clear All State : ",
    .Descriptors = kFdbClearAll,
    .Kind = SVT_SV,
};

// AddStatusText and DeleteStatusText are labels from OtherDisabledEnabledOptions, with enabled = 3
// and disabled = 2. Both apply to item 4, Trap Manager Status, so renaming a label in that list
// changes these two screens.
const GenericScreenSpec TrapManagerScreen{
    .Title = "Trap Manager Table: ",
    .Descriptors = kTrapManager,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .AddStatusItem = 4,
    .AddStatusText = "enabled",
    .DeleteStatusItem = 4,
    .DeleteStatusText = "disabled",
    .Edit = EditButton::HiddenNoDoubleClick,
};

const GenericScreenSpec SeverityControlScreen{
    .Title = "Severity Control Management: ",
    .Descriptors = kSeverityControl,
    .Kind = SVT_SV,
};

// CreateBinding puts NewRequest2EditsForMultiImage in charge of the unit * 256 + image keys, so
// key 257 (1 * 256 + 1) shows as 1:1.
const GenericScreenSpec ImageGeneralInformationScreen{
    .Title = "General Information: ",
    .Descriptors = kImageGeneralInformation,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .CreateBinding = NewRequest2EditsForMultiImage::Create,
};

// Uses the same binding as the general table. ConfirmSet holds the question for a Set on this
// screen, because boot-up and delete act on the firmware images.
const GenericScreenSpec MultipleImageControlScreen{
    .Title = "Multiple Image Control: ",
    .Descriptors = kMultipleImageControl,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .CreateBinding = NewRequest2EditsForMultiImage::Create,
    .ConfirmSet = "This action may delete a firmware image or change the image the switch boots from. "
                  "Are you sure?",
};

const GenericScreenSpec MultipleConfigGeneralInformationScreen{
    .Title = "Multiple Config General Information: ",
    .Descriptors = kMultipleConfigGeneral,
    .Kind = SVT_SV,
};

// A table screen whose every column is read-only, keyed by the labelled configuration identifier.
const GenericScreenSpec MultipleConfigInformationScreen{
    .Title = "Multiple Config Information: ",
    .Descriptors = kMultipleConfigInformation,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kHeight450Scaled,
};

const GenericScreenSpec DeleteAllTrustedHostScreen{
    .Title = "Delete All Trusted Host : ",
    .Descriptors = kDeleteAllTrustedHost,
    .Kind = SVT_SV,
};

// DISMAN-PING-MIB defines pingMaxConcurrentRequests as Unsigned32, which has the same encoding as
// Gauge32; this is why the descriptor uses SynGauge.
const GenericScreenSpec PingMaxConcurrentRequestsScreen{
    .Title = "Max Concurrent Requests : ",
    .Descriptors = kPingMaxConcurrentRequests,
    .Kind = SVT_SV,
};

const GenericScreenSpec PingResultsScreen{
    .Title = "Ping Results Table : ",
    .Descriptors = kPingResults,
    .Kind = MVT_UMV,
    .KeyCount = 2,
};

// Uses the same item width and height as SerialNumberScreen, for a single enumeration.
const GenericScreenSpec SnmpTrapStateScreen{
    .Title = "SNMP Trap State: ",
    .Descriptors = kSnmpTrapState,
    .Kind = SVT_SV,
    .ItemWidth = kItemWidth142Scaled,
    .Height = kHeightPlus10Scaled,
};
