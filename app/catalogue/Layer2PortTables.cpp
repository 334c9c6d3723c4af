/*
 * Describes, as data, the screens for ports, trunks and LACP, port security, QoS bandwidth and
 * scheduling, SRED and RSPAN. Option tables name the integer values of the enterprise objects and
 * are wrapped in NxOptionList objects that the VarDescriptor arrays point to. Each
 * GenericScreenSpec ties one array to a title, a screen kind, the count of leading index columns,
 * optional fixed sizes and, for one screen, a hook that adds a note to the editor panel. Only the
 * specs and ShowNoLimitNote have external linkage.
 */
#include "app/catalogue/Layer2PortTables.h"
#include "snmp/CommonOptions.h"
#include "snmp/PortOptions.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/CtrlBtnPanel.h"
#include "views/SNMPEditorPanel.h"

#include <QColor>
#include <QString>

// Port Management (ports, trunks, port security), QoS Management with SRED,
// and RSPAN Management.

namespace {

// The port group of the enterprise tree counts its states from other(1).
// The newer enterprise groups use enabled(1) and disabled(2).
// One-shot actions read back as other(1) once done.
constexpr OptionEntry kMediumType[] = {{1, "copper"}, {2, "fiber"}, {}};
// Lists other(1) and nway-enabled, then one value for each fixed speed and duplex with nway
// disabled, ending at 1Gigabps-Full.
constexpr OptionEntry kNwayState[] = {{1, "other"},
                                      {2, "nway-enabled"},
                                      {3, "nway-disabled-10Mbps-Half"},
                                      {4, "nway-disabled-10Mbps-Full"},
                                      {5, "nway-disabled-100Mbps-Half"},
                                      {6, "nway-disabled-100Mbps-Full"},
                                      {7, "nway-disabled-1Gigabps-Full"},
                                      {}};
// Besides other(1), err-disabled(2) is the only named connection status.
constexpr OptionEntry kConnStatus[] = {{1, "other"}, {2, "err-disabled"}, {}};
// Trunk algorithm choices use source, destination or both, for MAC or for IP addresses. other(1)
// heads the list, as in the other port-group enumerations.
constexpr OptionEntry kTrunkAlgorithm[] = {
    {1, "other"},     {2, "mac-source"},     {3, "mac-destination"}, {4, "mac-source-dest"},
    {5, "ip-source"}, {6, "ip-destination"}, {7, "ip-source-dest"},  {}};
// Unlike the port-group enumerations, LACP state starts at active(1) and has no other value.
constexpr OptionEntry kLacpPortState[] = {{1, "active"}, {2, "passive"}, {}};
// Gives the modes for keeping locked addresses: permanent, removed on timeout, or removed on
// reset.
constexpr OptionEntry kLockAddressMode[] = {
    {1, "permanent"}, {2, "deleteOnTimeout"}, {3, "deleteOnReset"}, {}};
// A VLAN-on-port limit is made by writing add(2); the object has no value
// that removes one, so the table offers no "Delete".
constexpr OptionEntry kAddControl[] = {{1, "other"}, {2, "add"}, {}};
// kQosScheduling uses this list for both the writable mechanism and the read-only effective
// mechanism.
constexpr OptionEntry kSchedulingMechanism[] = {{1, "strict"}, {2, "roundrobin"}, {3, "weightfair"}, {}};
// The colors offered by the SRED color map, one per port and priority pair.
constexpr OptionEntry kColor[] = {{1, "green"}, {2, "red"}, {3, "yellow"}, {}};

// Descriptors keep the addresses of these objects, so each must be declared before the first array
// that names it. Lists such as PortTypeOptions and OtherStartOptions are not defined here and come
// from the included headers.
const NxOptionList MediumTypeOptions(kMediumType, OptIntegerValues);
const NxOptionList NwayStateOptions(kNwayState, OptIntegerValues);
const NxOptionList ConnStatusOptions(kConnStatus, OptIntegerValues);
const NxOptionList TrunkAlgorithmOptions(kTrunkAlgorithm, OptIntegerValues);
const NxOptionList LacpPortStateOptions(kLacpPortState, OptIntegerValues);
const NxOptionList LockAddressModeOptions(kLockAddressMode, OptIntegerValues);
const NxOptionList AddControlOptions(kAddControl, OptIntegerValues);
const NxOptionList SchedulingMechanismOptions(kSchedulingMechanism, OptIntegerValues);
const NxOptionList ColorOptions(kColor, OptIntegerValues);

// ---- Port Management ----

constexpr VarDescriptor kJumboFrameControl[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.3", "Jumbo Frame", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.4", "Jumbo Frame Max Size(Bytes)", SynInteger, AccReadOnly},
    {},
};

// Both Port Index and Medium Type are keys (KeyCount 2 on its screen), so each row is one port and
// medium pair. Every other column is read-only.
constexpr VarDescriptor kPortInformationTable[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.2", "Port Info Medium Type", SynInteger, AccNotAccess,
     &MediumTypeOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.3", "Port Info Unit ID", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.4", "Port Info Type", SynInteger, AccReadOnly, &PortTypeOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.5", "Port Info Link Status", SynInteger, AccReadOnly,
     &LinkStatusOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.6", "Port Info Nway Status", SynInteger, AccReadOnly,
     &NwayStatusOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.1.1.8", "Port Info Error Disable", SynInteger, AccReadOnly,
     &ErrorDisableOptions},
    {},
};

// Keyed like the information table, by port and medium. Unit Index is read-only, and the five
// state columns are writable and use the other-first enumeration.
constexpr VarDescriptor kPortControlTable[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.2", "Medium Type", SynInteger, AccNotAccess, &MediumTypeOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.3", "Unit Index", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.4", "Admin State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.5", "Nway State", SynInteger, AccReadWrite, &NwayStateOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.6", "Flow Control State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.7", "Learning State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.2.1.8", "MAC Notify State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {},
};

// The clear control is a one-shot action set through OtherStartOptions.
constexpr VarDescriptor kPortCounterControl[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.6.1.1", "Port Counter Control Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.6.1.2", "Port Counter Clear Control", SynInteger, AccReadWrite,
     &OtherStartOptions},
    {},
};

// Read-only. Each port's error state comes with a connection status from kConnStatus and a reason
// from the shared error-disable list.
constexpr VarDescriptor kPortError[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.7.1.1", "Port Error Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.7.1.2", "Port Error Port State", SynInteger, AccReadOnly,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.7.1.3", "Port Error Port Conn Status", SynInteger, AccReadOnly,
     &ConnStatusOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.3.7.1.4", "Port Error Port Reason", SynInteger, AccReadOnly,
     &ErrorDisableOptions},
    {},
};

// Combines two read-only counts with the writable algorithm.
constexpr VarDescriptor kTrunkBasicInformation[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.9.1", "Trunk Max Supported Entries", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.9.2", "Trunk Current Entries Number", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.9.4", "Trunk Algorithm", SynInteger, AccReadWrite,
     &TrunkAlgorithmOptions},
    {},
};

// One writable LACP mode per port, keyed by port.
constexpr VarDescriptor kLacpPort[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.9.5.1.1", "LACP Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.9.5.1.2", "LACP Port State", SynInteger, AccReadWrite,
     &LacpPortStateOptions},
    {},
};

// ---- Port Security Management ----

constexpr VarDescriptor kPortSecurityControl[] = {
    {"1.3.6.1.4.1.32473.12.63.1.1", "Trap Log State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.63.1.2", "System Max Learn Address", SynInteger, AccReadWrite},
    {},
};

// Per-port limits and lock mode. Admin State here uses enabled/disabled rather than the
// other-first enumeration of the port group. This table's screen does not show the -1 note.
constexpr VarDescriptor kPortSecurityPort[] = {
    {"1.3.6.1.4.1.32473.12.63.3.1.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.63.3.1.1.1.2", "Max Learn Address", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.63.3.1.1.1.3", "Lock Address Mode", SynInteger, AccReadWrite,
     &LockAddressModeOptions},
    {"1.3.6.1.4.1.32473.12.63.3.1.1.1.4", "Admin State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.63.3.1.1.1.5", "Clear Lock Entry", SynInteger, AccReadWrite, &OtherStartOptions},
    {},
};

// Per-VLAN limit and clear action, keyed by VLAN ID. Its screen is the one that shows the no_limit
// note.
constexpr VarDescriptor kPortSecurityVlan[] = {
    {"1.3.6.1.4.1.32473.12.63.3.2.1.1.1", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.63.3.2.1.1.2", "Max Learn Address", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.63.3.2.1.1.3", "Clear Lock Entry", SynInteger, AccReadWrite, &OtherStartOptions},
    {},
};

// Keyed by port and VLAN through two blank-OID columns. Add Control sits at position 3, which is
// the AddStatusItem of its screen.
constexpr VarDescriptor kPortSecurityVlanOnPort[] = {
    {" ", "Port Index", SynInteger, AccNotAccess},
    {" ", "VLAN ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.63.3.3.1.1.1", "VLAN On Port Max Learn Address", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.63.3.3.1.1.2", "VLAN On Port Add Control", SynInteger, AccReadWrite,
     &AddControlOptions},
    {},
};

// Three scalars that work as one request: the port, the VID and the one-shot action.
constexpr VarDescriptor kPortSecurityVlanOnPortClear[] = {
    {"1.3.6.1.4.1.32473.12.63.3.3.2.1", "Management By VLAN On Port Clear Port", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.63.3.3.2.2", "Management By VLAN On Port Clear VID", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.63.3.3.2.3", "Management By VLAN On Port Clear Action", SynInteger, AccReadWrite,
     &OtherStartOptions},
    {},
};

// Rows keyed by MAC address and VID. Port is read-only, and Delete Control is the writable
// one-shot.
constexpr VarDescriptor kPortSecurityDelete[] = {
    {"1.3.6.1.4.1.32473.12.63.3.4.1.1", "MAC", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.63.3.4.1.2", "VID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.63.3.4.1.3", "Port", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.63.3.4.1.4", "Delete Control", SynInteger, AccReadWrite, &OtherStartOptions},
    {},
};

// ---- QoS Management ----

constexpr VarDescriptor kQosManagement[] = {
    {"1.3.6.1.4.1.32473.12.61.3.4.6", "QoS HoL Prevention ConCtrol", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.61.3.5.1", "Qos In Bandwidth Management Set Default Priority", SynInteger,
     AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.61.3.5.2", "Qos In Bandwidth Management Packet Priority", SynInteger,
     AccReadWrite},
    {},
};

// Keyed by port. The RX and TX rates are writable, while the RADIUS rates are read-only.
constexpr VarDescriptor kBandwidthControl[] = {
    {"1.3.6.1.4.1.32473.12.61.3.1.1.1", "QoS Bandwidth Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.61.3.1.1.2", "QoS Bandwidth RX Rate", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.61.3.1.1.3", "QoS Bandwidth TX Rate", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.61.3.1.1.4", "QoS Bandwidth RADIUS RX Rate", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.61.3.1.1.5", "QoS Bandwidth RADIUS TX Rate", SynInteger, AccReadOnly},
    {},
};

// Keyed by port and class ID. The configured and effective mechanisms share
// SchedulingMechanismOptions.
constexpr VarDescriptor kQosScheduling[] = {
    {"1.3.6.1.4.1.32473.12.61.3.2.1.1", "QoS Scheduling Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.61.3.2.1.2", "QoS Scheduling Class ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.61.3.2.1.3", "QoS Scheduling Weight", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.61.3.2.1.4", "QoS Scheduling Mechanism", SynInteger, AccReadWrite,
     &SchedulingMechanismOptions},
    {"1.3.6.1.4.1.32473.12.61.3.2.1.5", "QoS Scheduling Mechanism Effective", SynInteger, AccReadOnly,
     &SchedulingMechanismOptions},
    {},
};

// The port key has a blank OID, so the only real column is the read-only RADIUS priority.
constexpr VarDescriptor kDefaultPriority[] = {
    {" ", "Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.61.3.3.1.1", "802.1p RADIUS Priority", SynInteger, AccReadOnly},
    {},
};

// Global SRED switch, shown on SredStateScreen.
constexpr VarDescriptor kSredState[] = {
    {"1.3.6.1.4.1.32473.12.51.1.1", "SRED Global State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

// Keyed by port and class. The thresholds and drop rates are plain integers, with no option list
// and no range given here.
constexpr VarDescriptor kSredControl[] = {
    {"1.3.6.1.4.1.32473.12.51.3.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.51.3.1.1.2", "Class Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.51.3.1.1.3", "Threshold Low", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.51.3.1.1.4", "Threshold High", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.51.3.1.1.5", "Drop Rate Low", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.51.3.1.1.6", "Drop Rate High", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.51.3.1.1.7", "Drop Green State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Read-only low and high drop counters per port.
constexpr VarDescriptor kSredDropCounter[] = {
    {"1.3.6.1.4.1.32473.12.51.2.1.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.51.2.1.1.2", "Low Drop Counter", SynCounter, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.51.2.1.1.3", "High Drop Counter", SynCounter, AccReadOnly},
    {},
};

// Keyed by port and priority, with one color for each pair.
constexpr VarDescriptor kSredColorMap[] = {
    {"1.3.6.1.4.1.32473.12.51.3.2.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.51.3.2.1.2", "Priority Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.51.3.2.1.3", "Color", SynInteger, AccReadWrite, &ColorOptions},
    {},
};

// One trust state per port, shown under the DSCP Trusted Port title.
constexpr VarDescriptor kSredTrustedPort[] = {
    {"1.3.6.1.4.1.32473.12.51.3.3.1.1", "Port Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.51.3.3.1.2", "State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {},
};

// ---- RSPAN Management ----

constexpr VarDescriptor kRspanControl[] = {
    {"1.3.6.1.4.1.32473.12.68.1.1", "RSPAN State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.68.2.1", "Max Supported Entry", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.68.2.2", "Current Number Entries", SynInteger, AccReadOnly},
    {},
};

// Fixed sizes (x DpiScale) of the longer tables; the SRED ones also open wider.
constexpr ScreenSize kTallHeight{450, true, false};
// kTallHeight is used by nine screens and kWiderWidth by the four SRED table screens, so changing
// either value resizes all of them.
constexpr ScreenSize kWiderWidth{100, true, true};

} // namespace

// Adjust hook used only by PortSecurityVlanScreen. The form argument is unused, and only the
// panel's button area is touched.
void ShowNoLimitNote(TConfigForm*, TSNMPEditorPanel* panel) {
    // Shows a two-line red note saying that -1 as Max Learn Address stands for no limit.
    panel->Buttons->ShowMessageLine(QStringLiteral("Max Learn Address:\n-1 means no_limit"), Qt::red, 8);
}

// Scalar screens here set no KeyCount, since their descriptors have no index column.
const GenericScreenSpec JumboFrameControlScreen{
    .Title = "Jumbo Frame Control: ",
    .Descriptors = kJumboFrameControl,
    .Kind = SVT_SV,
};

// KeyCount 2: Port Index and Medium Type.
const GenericScreenSpec PortInformationTableScreen{
    .Title = "Port Information Table: ",
    .Descriptors = kPortInformationTable,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// Uses the same two keys as PortInformationTableScreen.
const GenericScreenSpec PortControlTableScreen{
    .Title = "Port Control Table:",
    .Descriptors = kPortControlTable,
    .Kind = MVT_FMV,
    .KeyCount = 2,
};

// One key, the port, with the tall fixed height.
const GenericScreenSpec PortCounterControlScreen{
    .Title = "Port Counter Control Table: ",
    .Descriptors = kPortCounterControl,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTallHeight,
};

// One key, the port; read-only rows at the tall fixed height.
const GenericScreenSpec PortErrorScreen{
    .Title = "Port Error Table: ",
    .Descriptors = kPortError,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kTallHeight,
};

// Scalar screen for the trunk counts and algorithm.
const GenericScreenSpec TrunkBasicInformationScreen{
    .Title = "Trunk Basic Information: ",
    .Descriptors = kTrunkBasicInformation,
    .Kind = SVT_SV,
};

// One key, the LACP port index.
const GenericScreenSpec LacpPortScreen{
    .Title = "LACP Port Table: ",
    .Descriptors = kLacpPort,
    .Kind = MVT_UMV,
    .KeyCount = 1,
};

// Scalar screen for the global port-security settings.
const GenericScreenSpec PortSecurityControlScreen{
    .Title = "Port Security Control: ",
    .Descriptors = kPortSecurityControl,
    .Kind = SVT_SV,
};

// Keyed by port. It has no Adjust hook, so the -1 note does not appear here.
const GenericScreenSpec PortSecurityPortScreen{
    .Title = "Port Security Port Table: ",
    .Descriptors = kPortSecurityPort,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTallHeight,
};

// The only screen in this group with an Adjust hook; the hook runs ShowNoLimitNote on its editor
// panel.
const GenericScreenSpec PortSecurityVlanScreen{
    .Title = "Port Security VLAN Table: ",
    .Descriptors = kPortSecurityVlan,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTallHeight,
    .Adjust = ShowNoLimitNote,
};

// New rows are made by writing add to position 3, Add Control. No delete status is set, and the
// Edit button is hidden too.
const GenericScreenSpec PortSecurityVlanOnPortScreen{
    .Title = "Port Security VLAN On Port Table: ",
    .Descriptors = kPortSecurityVlanOnPort,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .AddStatusItem = 3,
    .AddStatusText = "add",
    .Edit = EditButton::Hidden,
};

// Scalar screen for the clear request.
const GenericScreenSpec PortSecurityVlanOnPortClearScreen{
    .Title = "Port Security Management By VLAN On Port Clear Control: ",
    .Descriptors = kPortSecurityVlanOnPortClear,
    .Kind = SVT_SV,
};

// Two keys, MAC and VID. No status items are set, so rows change only through Delete Control.
const GenericScreenSpec PortSecurityDeleteScreen{
    .Title = "Port Security Delete: ",
    .Descriptors = kPortSecurityDelete,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .Height = kTallHeight,
};

// Scalar screen for HoL prevention and the inbound bandwidth priority settings.
const GenericScreenSpec QosManagementScreen{
    .Title = "QoS Management: ",
    .Descriptors = kQosManagement,
    .Kind = SVT_SV,
};

// One key, the port.
const GenericScreenSpec BandwidthControlScreen{
    .Title = "Bandwidth Control Table: ",
    .Descriptors = kBandwidthControl,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// Two keys, port and class ID.
const GenericScreenSpec QosSchedulingScreen{
    .Title = "Scheduling Table: ",
    .Descriptors = kQosScheduling,
    .Kind = MVT_UMV,
    .KeyCount = 2,
};

// KeyCount 1 counts the blank-OID port column.
const GenericScreenSpec DefaultPriorityScreen{
    .Title = "802.1p Default Priority Table: ",
    .Descriptors = kDefaultPriority,
    .Kind = MVT_FMV,
    .KeyCount = 1,
};

// Scalar screen for the global SRED switch.
const GenericScreenSpec SredStateScreen{
    .Title = "SRED State: ",
    .Descriptors = kSredState,
    .Kind = SVT_SV,
};

// Two keys, port and class, with the tall height and wider width.
const GenericScreenSpec SredControlScreen{
    .Title = "SRED Control Table: ",
    .Descriptors = kSredControl,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .Height = kTallHeight,
    .Width = kWiderWidth,
};

// One key, the port, sized like the other SRED tables.
const GenericScreenSpec SredDropCounterScreen{
    .Title = "SRED Drop Counter Table: ",
    .Descriptors = kSredDropCounter,
    .Kind = MVT_FMV,
    .KeyCount = 1,
    .Height = kTallHeight,
    .Width = kWiderWidth,
};

// Two keys, port and priority.
const GenericScreenSpec SredColorMapScreen{
    .Title = "SRED Color Map Control Table: ",
    .Descriptors = kSredColorMap,
    .Kind = MVT_UMV,
    .KeyCount = 2,
    .Height = kTallHeight,
    .Width = kWiderWidth,
};

// One key, the port.
const GenericScreenSpec SredTrustedPortScreen{
    .Title = "DSCP Trusted Port Control Table: ",
    .Descriptors = kSredTrustedPort,
    .Kind = MVT_UMV,
    .KeyCount = 1,
    .Height = kTallHeight,
    .Width = kWiderWidth,
};

// Scalar screen for the RSPAN state and its two read-only counts.
const GenericScreenSpec RspanControlScreen{
    .Title = "RSPAN Control: ",
    .Descriptors = kRspanControl,
    .Kind = SVT_SV,
};
