// Generic screens of "Configuration" from "System Log" to "Reboot".
#include "app/NewRequest2EditsForDDMThreshold.h"
#include "app/catalogue/ConfigurationTables.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// The clear and file actions: writing start(2) runs the action once.
constexpr OptionEntry kTimeCapacity[] = {
    {1, "other"}, {2, "rtc-with-battery"}, {3, "rtc-without-battery"}, {}};
// Read-only source labels: local is 2 and sntp is 3. The Time Source column of kNetworkTime reads
// them.
constexpr OptionEntry kTimeSource[] = {{1, "other"}, {2, "local"}, {3, "sntp"}, {}};
// Media and file-system types used by the read-only columns of kMediaInformation.
constexpr OptionEntry kMediaType[] = {{1, "other"}, {2, "flash"}, {3, "ram"}, {4, "usb"}, {}};
constexpr OptionEntry kFileSystemType[] = {{1, "other"}, {2, "fat16"}, {3, "fat32"}, {}};
// History counters keep the last few periods of 15 minutes and of a day.
constexpr OptionEntry kHistoryPeriod[] = {{1, "15-min"}, {2, "1-day"}, {}};
// The threshold table's second key, Type, carries this list, from temperature 1 to rxPower 5.
constexpr OptionEntry kDdmType[] = {{1, "temperature"}, {2, "voltage"}, {3, "bias"},
                                    {4, "txPower"},     {5, "rxPower"}, {}};
// Port Shutdown values: alarm 1, warning 2, none 3.
constexpr OptionEntry kDdmShutdown[] = {{1, "alarm"}, {2, "warning"}, {3, "none"}, {}};
constexpr OptionEntry kCablePortType[] = {{1, "fastEthernet"}, {2, "gigabitEthernet"}, {3, "other"}, {}};
constexpr OptionEntry kCableLinkStatus[] = {{1, "link-up"}, {2, "link-down"}, {3, "other"}, {}};
// Each of the four pair status columns of kCableDiagnosis reads one of these eight states. The
// table gives a length for each pair next to its status.
constexpr OptionEntry kCablePairStatus[] = {{1, "ok"},         {2, "open"},      {3, "short"},
                                            {4, "open-short"}, {5, "crosstalk"}, {6, "unknown"},
                                            {7, "no-cable"},   {8, "other"},     {}};
// Writing action(1) starts a test; the port reads processing(2) until it ends.
constexpr OptionEntry kCableAction[] = {{1, "action"}, {2, "processing"}, {3, "other"}, {}};
// reset is 2 and reset-keep-ip is 3. DeviceResetScreen attaches a ConfirmSet question to the Reset
// item.
constexpr OptionEntry kResetAction[] = {{1, "other"}, {2, "reset"}, {3, "reset-keep-ip"}, {}};
// reboot is 2 and save-config-and-reboot is 3.
constexpr OptionEntry kRebootAction[] = {{1, "other"}, {2, "reboot"}, {3, "save-config-and-reboot"}, {}};

// The lists wrap their tables with OptIntegerValues and stay in this file's anonymous namespace.
// ResetOptions and RebootOptions drop the Action of their table names.
const NxOptionList TimeCapacityOptions(kTimeCapacity, OptIntegerValues);
const NxOptionList TimeSourceOptions(kTimeSource, OptIntegerValues);
const NxOptionList MediaTypeOptions(kMediaType, OptIntegerValues);
const NxOptionList FileSystemTypeOptions(kFileSystemType, OptIntegerValues);
const NxOptionList HistoryPeriodOptions(kHistoryPeriod, OptIntegerValues);
const NxOptionList DdmTypeOptions(kDdmType, OptIntegerValues);
const NxOptionList DdmShutdownOptions(kDdmShutdown, OptIntegerValues);
const NxOptionList CablePortTypeOptions(kCablePortType, OptIntegerValues);
const NxOptionList CableLinkStatusOptions(kCableLinkStatus, OptIntegerValues);
const NxOptionList CablePairStatusOptions(kCablePairStatus, OptIntegerValues);
const NxOptionList CableActionOptions(kCableAction, OptIntegerValues);
const NxOptionList ResetOptions(kResetAction, OptIntegerValues);
const NxOptionList RebootOptions(kRebootAction, OptIntegerValues);

// ---- System Log --------------------------------------------------------------

constexpr VarDescriptor kSystemLogState[] = {
    {"1.3.6.1.4.1.32473.12.12.1", "System Log Control State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// Clear Log and Clear Dangerous Log use NoneStartOptions rather than the OtherStartOptions of the
// clear-all objects in ConfigurationTables.cpp.
constexpr VarDescriptor kClearLog[] = {
    {"1.3.6.1.4.1.32473.12.12.4.1", "Clear Log", SynInteger, AccReadWrite, &NoneStartOptions},
    {},
};

constexpr VarDescriptor kClearDangerousLog[] = {
    {"1.3.6.1.4.1.32473.12.12.4.2.2", "Clear Dangerous Log", SynInteger, AccReadWrite, &NoneStartOptions},
    {},
};

// ---- Time Management ---------------------------------------------------------

constexpr VarDescriptor kCurrentTime[] = {
    {"1.3.6.1.4.1.32473.12.10.1", "Time Capacity", SynInteger, AccReadOnly, &TimeCapacityOptions},
    {"1.3.6.1.4.1.32473.12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)", SynDisplayString,
     AccReadWrite},
    {"1.3.6.1.4.1.32473.12.10.3", "Clock Reset On Reboot", SynInteger, AccReadOnly, &TruthValueOptions},
    {},
};

// An ItemFormat names a descriptor by its position counted from 0, so item 1 is Current Clock, the
// only writable field of kCurrentTime. Unlike the descriptor arrays, the ItemFormat arrays have no
// empty closing entry.
constexpr ItemFormat kCurrentTimeFormats[] = {{1, "%s{l22}"}};

// System UpTime is SNMP TimeTicks, in hundredths of a second, so 360000 is one hour. Only the time
// zone is writable, and its range appears in its label.
constexpr VarDescriptor kSystemTime[] = {
    {"1.3.6.1.4.1.32473.12.10.10.1", "Current Time", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.10.10.2", "System UpTime", SynTimeTicks, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.10.10.3", "System BootTime", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.10.10.4", "System Time Zone [ -779..839]", SynInteger, AccReadWrite},
    {},
};

// State, both server addresses and the poll interval are writable, and Time Source is read-only.
// The interval's range is given only in its label.
constexpr VarDescriptor kNetworkTime[] = {
    {"1.3.6.1.4.1.32473.12.10.11.1", "Network Time State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.10.11.2", "Time Source", SynInteger, AccReadOnly, &TimeSourceOptions},
    {"1.3.6.1.4.1.32473.12.10.11.3", "Server1 IP Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.10.11.4", "Server2 IP Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.10.11.5", "Poll Interval[30....99999(sec)]", SynInteger, AccReadWrite},
    {},
};

// ---- IF-MIB ------------------------------------------------------------------

// ifXTable (RFC 2863) keyed by ifTable's ifIndex.
constexpr VarDescriptor kIfXTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Interface Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.2.1.31.1.1.1.2", "Multicast Packets Received", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.31.1.1.1.3", "Broadcast Packets Received", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.31.1.1.1.4", "Multicast Packets Send", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.31.1.1.1.5", "Broadcast Packets Send", SynCounter, AccReadOnly},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up/Down Trap State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed", SynGauge, AccReadOnly},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", SynInteger, AccReadOnly, &TruthValueOptions},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", SynDisplayString, AccReadWrite},
    {"1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time Count", SynTimeTicks, AccReadOnly},
    {},
};

// ---- File System -------------------------------------------------------------

constexpr VarDescriptor kMediaInformation[] = {
    {"1.3.6.1.4.1.32473.12.14.2.1.1.1", "FS Media Info Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.14.2.1.1.2", "FS Media Info Media ID", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.14.2.1.1.3", "FS Media Info Type", SynInteger, AccReadOnly, &MediaTypeOptions},
    {"1.3.6.1.4.1.32473.12.14.2.1.1.4", "FS Media Info Size", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.14.2.1.1.5", "FS Media Info Partition", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.14.2.1.1.6", "FS Media Info FS Type", SynInteger, AccReadOnly,
     &FileSystemTypeOptions},
    {},
};

// A single writable path string shown on its own SVT_SV screen.
constexpr VarDescriptor kDirectoryPath[] = {
    {"1.3.6.1.4.1.32473.12.14.3.3.1", "FS Directory Path", SynDisplayString, AccReadWrite},
    {},
};

// Keyed by Directory Unit ID, with name, attribute and time as strings and size as an integer.
constexpr VarDescriptor kDirectoryInformation[] = {
    {"1.3.6.1.4.1.32473.12.14.3.3.2.1.1", "Directory Unit ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.14.3.3.2.1.2", "Directory Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.14.3.3.2.1.3", "Directory Attribute", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.14.3.3.2.1.4", "Directory Size", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.14.3.3.2.1.5", "Directory Time", SynDisplayString, AccReadOnly},
    {},
};

// Source and target names are writable strings. Rename Activity uses NoneStartOptions, like the
// Clear Log objects.
constexpr VarDescriptor kFileRename[] = {
    {"1.3.6.1.4.1.32473.12.14.4.1.1", "FS File Source Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.14.4.1.2", "FS File Target Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.14.4.1.3", "FS File Rename Activity", SynInteger, AccReadWrite, &NoneStartOptions},
    {},
};

// Only the file name is written; FileDeleteScreen carries a ConfirmSet question for it.
constexpr VarDescriptor kFileDelete[] = {
    {"1.3.6.1.4.1.32473.12.14.4.2.1", "FS File Delete Name", SynDisplayString, AccReadWrite},
    {},
};

// ---- History Counter ---------------------------------------------------------

// Rows are keyed by port, period number (1 = the last one ended) and period.
constexpr VarDescriptor kHistoryCounterPacket[] = {
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.1", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.2", "Time", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.3", "Type", SynInteger, AccNotAccess, &HistoryPeriodOptions},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.4", "Packets TX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.5", "Bytes TX", SynCounter64, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.6", "Packets RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.7", "Bytes RX", SynCounter64, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.8", "64 RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.9", "65 to 127 RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.10", "128 to 255 RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.11", "256to 511 RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.12", "512 to 1023 RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.13", "1024 to 1518 RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.14", "Unicast RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.15", "Multicast RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.16", "Broadcast RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.17", "Start Time", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.1.1.18", "End Time", SynDisplayString, AccReadOnly},
    {},
};

// The error table shares the packet table's index.
constexpr VarDescriptor kHistoryCounterError[] = {
    {" ", "Port", SynInteger, AccNotAccess},
    {" ", "Time", SynInteger, AccNotAccess},
    {" ", "Type", SynInteger, AccNotAccess, &HistoryPeriodOptions},
    {"1.3.6.1.4.1.32473.12.66.2.1.2.1.1", "Fragment RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.2.1.2", "Jabber Packets RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.2.1.3", "Over Size Packets RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.2.1.4", "Under Size Packets RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.2.1.6", "Unknown Control Packets RX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.2.1.7", "Collision TX", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.2.1.8", "Droped Packets", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.2.1.9", "Start Time", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.1.2.1.10", "End Time", SynDisplayString, AccReadOnly},
    {},
};

// Keyed only by period number and period type, both with single-space OIDs. This gives
// HistoryUtilizationScreen its KeyCount of 2, with no port key.
constexpr VarDescriptor kHistoryUtilization[] = {
    {" ", "Time", SynInteger, AccNotAccess},
    {" ", "Type", SynInteger, AccNotAccess, &HistoryPeriodOptions},
    {"1.3.6.1.4.1.32473.12.66.2.2.1.1.1", "History Utilization Of CPU", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.2.1.1.2", "History Utilization Of Memory", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.2.1.1.3", "Start Time", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.66.2.2.1.1.4", "End Time", SynDisplayString, AccReadOnly},
    {},
};

// ---- DDM Management ----------------------------------------------------------

constexpr VarDescriptor kDdmControl[] = {
    {"1.3.6.1.4.1.32473.12.72.1.1", "Trap State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.72.1.2", "Log State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

// Port-keyed readings, all five of them display strings rather than the integers of the threshold
// table.
constexpr VarDescriptor kDdmStatus[] = {
    {"1.3.6.1.4.1.32473.12.72.2.1.1.1.1", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.72.2.1.1.1.2", "Temperature", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.72.2.1.1.1.3", "Voltage", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.72.2.1.1.1.4", "Bias Current", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.72.2.1.1.1.5", "Tx Power", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.72.2.1.1.1.6", "Rx Power", SynDisplayString, AccReadOnly},
    {},
};

// Thresholds in thousandths of their unit (85000 = 85 degrees).
constexpr VarDescriptor kDdmThreshold[] = {
    {" ", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.72.3.1.1.1.1", "Type", SynInteger, AccNotAccess, &DdmTypeOptions},
    {"1.3.6.1.4.1.32473.12.72.3.1.1.1.2", "High Alarm", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.72.3.1.1.1.3", "Low Alarm", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.72.3.1.1.1.4", "High Warning", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.72.3.1.1.1.5", "Low Warning", SynInteger, AccReadWrite},
    {},
};

// Positions 2 to 5, counted from 0, are High Alarm, Low Alarm, High Warning and Low Warning, while
// Port (0) and Type (1) get no format. Since the values are in thousandths, 85000 is edited as 85.
constexpr ItemFormat kDdmThresholdFormats[] = {
    {2, "%i{l3}"},
    {3, "%i{l3}"},
    {4, "%i{l3}"},
    {5, "%i{l3}"},
};

// Port is the single key and has a single-space OID; both columns are writable enumerations.
constexpr VarDescriptor kDdmPortManagement[] = {
    {" ", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.72.3.2.2.1.1", "Port State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.72.3.2.2.1.2", "Port Shutdown", SynInteger, AccReadWrite, &DdmShutdownOptions},
    {},
};

// ---- Cable Diagnosis, Reset, Reboot ------------------------------------------

constexpr VarDescriptor kCableDiagnosis[] = {
    {"1.3.6.1.4.1.32473.12.58.1.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.2", "Port Type", SynInteger, AccReadOnly, &CablePortTypeOptions},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.3", "Link Status", SynInteger, AccReadOnly, &CableLinkStatusOptions},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.4", "Pair1 Status", SynInteger, AccReadOnly, &CablePairStatusOptions},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.5", "Pair2 Status", SynInteger, AccReadOnly, &CablePairStatusOptions},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.6", "Pair3 Status", SynInteger, AccReadOnly, &CablePairStatusOptions},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.7", "Pair4 Status", SynInteger, AccReadOnly, &CablePairStatusOptions},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.8", "Pair1 Length", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.9", "Pair2 Length", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.10", "Pair3 Length", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.11", "Pair4 Length", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.58.1.1.1.12", "Action", SynInteger, AccReadWrite, &CableActionOptions},
    {},
};

// Reset and Reboot are single writable enumerations, and each of their screens has its own
// ConfirmSet question.
constexpr VarDescriptor kReset[] = {
    {"1.3.6.1.4.1.32473.12.1.2.20", "Reset", SynInteger, AccReadWrite, &ResetOptions},
    {},
};

constexpr VarDescriptor kReboot[] = {
    {"1.3.6.1.4.1.32473.12.1.2.19", "Reboot", SynInteger, AccReadWrite, &RebootOptions},
    {},
};

// Repeats the constant of ConfigurationTables.cpp, but each anonymous namespace holds its own
// copy, so editing one leaves the other as it is. kHeight450 differs only in its false second
// field.
constexpr ScreenSize kHeight450Scaled{450, true, false};
constexpr ScreenSize kHeight450{450, false, false};

} // namespace

// The inline height sets both flags, like the Plus sizes of ConfigurationTables.cpp, with 20 as
// its amount.
const GenericScreenSpec SystemLogStateScreen{
    .Title = "System Log State: ",
    .Descriptors = kSystemLogState,
    .Kind = SVT_SV,
    .Height = {20, true, true},
};

const GenericScreenSpec ClearLogScreen{
    .Title = "Clear Log : ",
    .Descriptors = kClearLog,
    .Kind = SVT_SV,
};

const GenericScreenSpec ClearDangerousLogScreen{
    .Title = "Clear Dangerous Log: ",
    .Descriptors = kClearDangerousLog,
    .Kind = SVT_SV,
};

// Synchronous is set on no other screen of either catalogue file, and kCurrentTimeFormats applies
// only to Current Clock.
const GenericScreenSpec CurrentTimeScreen{
    .Title = "Current Time: ",
    .Descriptors = kCurrentTime,
    .Kind = SVT_SV,
    .Synchronous = true,
    .ItemFormats = kCurrentTimeFormats,
};

const GenericScreenSpec SystemTimeScreen{
    .Title = "System Time: ",
    .Descriptors = kSystemTime,
    .Kind = SVT_SV,
};

const GenericScreenSpec NetworkTimeScreen{
    .Title = "Network Time: ",
    .Descriptors = kNetworkTime,
    .Kind = SVT_SV,
};

// Keyed by ifTable's ifIndex. High Speed is Gauge32 in units of 1,000,000 bit/s under RFC 2863, so
// 1000 means 1 Gbit/s. The screen uses the unscaled kHeight450.
const GenericScreenSpec IfXTableScreen{
    .Title = "IfX Table: ",
    .Descriptors = kIfXTable,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kHeight450,
};

// Neither Media Information nor Directory Information sets a Height.
const GenericScreenSpec MediaInformationScreen{
    .Title = "Media Information: ",
    .Descriptors = kMediaInformation,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

const GenericScreenSpec DirectoryPathScreen{
    .Title = "Directory Path: ",
    .Descriptors = kDirectoryPath,
    .Kind = SVT_SV,
};

const GenericScreenSpec DirectoryInformationScreen{
    .Title = "Directory Information: ",
    .Descriptors = kDirectoryInformation,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

const GenericScreenSpec FileRenameScreen{
    .Title = "File Rename: ",
    .Descriptors = kFileRename,
    .Kind = SVT_SV,
};

const GenericScreenSpec FileDeleteScreen{
    .Title = "File Delete : ",
    .Descriptors = kFileDelete,
    .Kind = SVT_SV,
    .ConfirmSet = "The file will be deleted from the switch. Are you sure?",
};

// KeyCount 3 covers port, period number and period type, which here each have their own OIDs,
// unlike the error table's single-space keys.
const GenericScreenSpec HistoryCounterPacketScreen{
    .Title = "History Counter Packet Table: ",
    .Descriptors = kHistoryCounterPacket,
    .Kind = MVT_UMV,
    .KeyCount = 3,
    .Height = kHeight450,
};

// Uses the same three keys as the packet table, but given with single-space OIDs.
const GenericScreenSpec HistoryCounterErrorScreen{
    .Title = "History Counter Error Table: ",
    .Descriptors = kHistoryCounterError,
    .Kind = MVT_UMV,
    .KeyCount = 3,
    .Height = kHeight450,
};

// KeyCount 2 with kind MVT_FMV and the scaled height, where the two History Counter tables use
// kHeight450.
const GenericScreenSpec HistoryUtilizationScreen{
    .Title = "History Utilization Table: ",
    .Descriptors = kHistoryUtilization,
    .Kind = MVT_FMV,
    .KeyCount = 2,
    .Height = kHeight450Scaled,
};

// An editor over the two scalars, read as a walk.
const GenericScreenSpec DdmControlScreen{
    .Title = "DDM Control: ",
    .Descriptors = kDdmControl,
    .Kind = MVT_FMV,
};

// A read-only status table with one key column for the port.
const GenericScreenSpec DdmStatusScreen{
    .Title = "DDM Status Table: ",
    .Descriptors = kDdmStatus,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kHeight450Scaled,
};

// Type is the second key and the only key with its own OID. CreateBinding supplies
// NewRequest2EditsForDDMThreshold, and kDdmThresholdFormats formats the four threshold columns.
const GenericScreenSpec DdmThresholdScreen{
    .Title = "DDM Threshold Management Table: ",
    .Descriptors = kDdmThreshold,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .CreateBinding = NewRequest2EditsForDDMThreshold::Create,
    .ItemFormats = kDdmThresholdFormats,
    .Height = kHeight450Scaled,
};

// KeyCount 1 for the single-space Port key, followed by two writable enumerations.
const GenericScreenSpec DdmPortManagementScreen{
    .Title = "DDM Port Management Table: ",
    .Descriptors = kDdmPortManagement,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kHeight450Scaled,
};

// A cable test takes several seconds: each attempt waits 5.5 s, and a
// successful Set is followed by an 8 s wait before the table is read again.
const GenericScreenSpec CableDiagnosisScreen{
    .Title = "Cable Diagnosis Table: ",
    .Descriptors = kCableDiagnosis,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .TimeOut = 550,
    .WaitAfterSet = 8000,
    .Height = kHeight450Scaled,
};

// ResetOptions gives reset as 2 and reset-keep-ip as 3, and this screen's ConfirmSet text names
// the factory settings.
const GenericScreenSpec DeviceResetScreen{
    .Title = "Reset: ",
    .Descriptors = kReset,
    .Kind = SVT_SV,
    .ConfirmSet = "Reset restores the switch's factory settings. Are you sure?",
};

// RebootOptions gives reboot as 2 and save-config-and-reboot as 3; the screen carries its own
// ConfirmSet question.
const GenericScreenSpec DeviceRebootScreen{
    .Title = "Reboot: ",
    .Descriptors = kReboot,
    .Kind = SVT_SV,
    .ConfirmSet = "Reboot restarts the switch. Are you sure?",
};
