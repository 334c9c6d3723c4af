/*
 * Lists the static IPv6 neighbour entries and adds one through an edit dialog. The three key
 * columns (address, MAC and interface) travel in the instance. The dialog therefore fills them,
 * and the write sends only the row status, as createAndGo, on the instance those keys make.
 * DialogSetClick checks the keys in order and stops at the first failure, showing that failure's
 * message.
 */
#include "screens/layer3/ArpIpv6ControlForm.h"

#include "screens/EditDialog.h"
#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// These are indexes into kIpv6NeighborEntry; the first three are the instance's keys (KeyCount 3).
enum NeighborColumn { ColAddress, ColMac, ColInterface, ColReach, ColStatus };

constexpr OptionEntry kReach[] = {
    {1, "incomplete"}, {2, "reachable"}, {3, "stale"}, {4, "delay"}, {5, "probe"}, {6, "static"}, {}};
const NxOptionList ReachOptions(kReach, OptIntegerValues);

constexpr VarDescriptor kIpv6NeighborEntry[] = {
    {" ", "IPv6 Address", SynIpv6Address, AccNotAccess},
    {" ", "Mac Address", SynMacAddress, AccNotAccess},
    {" ", "Interface Name", SynDisplayString, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.26.4.1.1.4", "Reach State", SynInteger, AccReadOnly, &ReachOptions},
    {"1.3.6.1.4.1.32473.12.26.4.1.1.5", "Route Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// The address edit takes the operator's form too (up to 39 characters).
constexpr DialogRow kDialog[] = {
    {.Item = ColAddress, .Label = "IPV6 Address", .Format = "%s{l39}", .Name = "edtAddress"},
    {.Item = ColMac, .Label = "MAC Address", .Format = "%s{l12}", .Name = "edtMac"},
    {.Item = ColInterface, .Label = "Interface Name", .Format = "%s{l12}", .Name = "edtInterface"},
    {.Item = ColStatus, .Label = "Status", .Kind = EditorKind::Combo, .Name = "cbxRowStatus"},
};

// Only the status is written on Add; the keys travel in the instance.
constexpr int kAddColumns[] = {ColStatus};

constexpr TableScreenSpec kSpec{
    .Caption = "IPV6 ARP Control",
    .Table = kIpv6NeighborEntry,
    .Kind = MVT_UMV,
    .KeyCount = 3,
    .ListName = "ListView1",
    .CountName = "StaticText1",
    .StatusItem = ColStatus,
    .AddColumns = kAddColumns,
    .Status = StatusPlace::Memo,
    .Buttons = {.Refresh = "btnGet", .Add = "btnAdd", .Delete = "btnDelete", .Stop = nullptr},
    .Width = 640,
    .Height = 440};

} // namespace

TARPIPV6ControlForm::TARPIPV6ControlForm(QWidget* parent, int portCount)
    : TDialogListForm(parent, portCount, kSpec, kDialog, "Set") {
    m_dialog->setObjectName(QStringLiteral("TARPIPv6ControlEditForm"));
    StartFirstRead();
}

void TARPIPV6ControlForm::DialogSetClick() {
    // RequireIpv6 also rewrites the edit to the address's hex digits, so the key the write builds
    // uses that form whatever the operator typed.
    if (!RequireIpv6(ColAddress, QStringLiteral("Please Set IPV6Address"),
                     QStringLiteral("Please input a valid IPv6 address")))
        return;
    QWidget* mac = m_dialog->Control(ColMac);
    // The empty check comes first, so an empty MAC gets its own message rather than "Invalid MAC
    // address".
    if (!Require(!DialogText(ColMac).isEmpty(), mac, QStringLiteral("Please Set MAC Address")) ||
        !Require(IsMacHex(DialogText(ColMac)), mac, QStringLiteral("Invalid MAC address")))
        return;
    if (!Require(!DialogText(ColInterface).isEmpty(), m_dialog->Control(ColInterface),
                 QStringLiteral("Please input an index first")))
        return;
    SelectStatus(RowStatus::CreateAndGo);
    // The write is ColStatus alone; on success the dialog closes and the list is read again.
    DialogWrite({ColStatus});
}
