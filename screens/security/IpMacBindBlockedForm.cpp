/*
 * Sets up TTableScreen for the blocked-host table, keyed by VLAN and MAC address, and starts its
 * first read on construction. The only editor control is a hidden status combo, which is the row's
 * status item.
 */
#include "screens/security/IpMacBindBlockedForm.h"

#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

namespace {

// Only active and destroy (6) can be chosen; destroy is the value that releases a host.
constexpr OptionEntry kBlockStatus[] = {{1, "active"}, {6, "destroy"}, {}};
const NxOptionList BlockStatusOptions(kBlockStatus, OptIntegerValues);

// Items of the blocked rows; the instance is the VLAN ID and the MAC address.
enum BlockedColumn { ColVid, ColMac, ColVlanName, ColPort, ColStatus, ColTime };

// Positions follow BlockedColumn, not the object numbers: status (.7) comes before time (.6), so
// the enum and this order must change together.
constexpr VarDescriptor kSecImpbBlockEntry[] = {
    {" ", "Blocked VID", SynInteger, AccNotAccess},
    {" ", "Blocked MAC Address", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.3", "Blocked VLAN Name", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.4", "Blocked Port", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.7", "Blocked Status", SynInteger, AccReadWrite, &BlockStatusOptions},
    {"1.3.6.1.4.1.32473.12.23.4.2.1.6", "Blocked Time", SynDisplayString, AccReadOnly},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColStatus, .Label = "Status", .Kind = EditorKind::Combo, .Name = "ComboType", .Hidden = true},
};

// KeyCount 2 takes the VID and the MAC from the instance. Messages go to the memo rather than a
// status bar.
constexpr TableScreenSpec kSpec{.Caption = "IP-MAC Binding Blocked Table",
                                .Table = kSecImpbBlockEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 2,
                                .ListName = "lvBlocked",
                                .CountName = "lblCount",
                                .Editor = kEditor,
                                .StatusItem = ColStatus,
                                .Status = StatusPlace::Memo,
                                .Buttons = {.Stop = nullptr},
                                .Width = 820,
                                .Height = 420};

} // namespace

TIpMacBindBlockedForm::TIpMacBindBlockedForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    StartFirstRead();
}
