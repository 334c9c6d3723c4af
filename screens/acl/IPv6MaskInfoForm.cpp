/*
 * Describes the IPv6 mask table and drives an editor in which most fields are tick-box rows.
 * Changing the protocol type, TCP or UDP option or address state runs applyRules, which switches
 * each tick box and its control on or off; ticking class or flow label switches the whole address
 * group off. applyRules also runs after ClearEditor and on row selection, so the switched rows
 * match what the editor holds. On Add, AddChecks validates in a fixed order and AddColumns sends
 * the ticked items plus the name.
 */
#include "screens/acl/IPv6MaskInfoForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Items of the IPv6 mask rows; the instance of every column is the ID.
enum Ipv6MaskColumn {
    // Values follow kSwAclIpv6Entry row for row (ColId is row 0, ColDstPort row 14), so the
    // protocol and port columns come after the name here too.
    ColId,
    ColClass,
    ColFlowLabel,
    ColAddrState,
    ColSrcMask,
    ColDstMask,
    ColStatus,
    ColOwner,
    ColUnused,
    ColName,
    ColProtoType,
    ColTcpOption,
    ColUdpOption,
    ColSrcPort,
    ColDstPort
};

using Form = TIPv6MaskInfoForm;

// Same Other, Dst, Src and DstSrc values as the IP mask; applyRules tests the state and the TCP
// and UDP options against them.
constexpr OptionEntry kAddrMaskState[] = {{AclMask::Other, "other"},
                                          {AclMask::Dst, "dst-ipv6-addr"},
                                          {AclMask::Src, "src-ipv6-addr"},
                                          {AclMask::DstSrc, "dst-src-ipv6-addr"},
                                          {}};
// Only none, TCP and UDP exist here; any other value takes the default branch of applyRules, which
// switches all option and port rows off.
constexpr OptionEntry kProtoType[] = {
    {Form::ProtoNone, "none"}, {Form::ProtoTcp, "tcp"}, {Form::ProtoUdp, "udp"}, {}};
const NxOptionList AddrMaskStateOptions(kAddrMaskState, OptIntegerValues);
const NxOptionList ProtoTypeOptions(kProtoType, OptIntegerValues);

// Row 0 is the instance and has no OID; Owner and Unused Rule Entries are read-only, matching
// kReadOnly.
constexpr VarDescriptor kSwAclIpv6Entry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.2", "Mask Class", SynInteger, AccReadWrite,
     &AclMask::EnableDisableOptions},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.3", "Flow label", SynInteger, AccReadWrite,
     &AclMask::EnableDisableOptions},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.4", "IP Address Mask State", SynInteger, AccReadWrite,
     &AddrMaskStateOptions},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.5", "IPv6 Mask Source IPv6 Mask", SynIpv6Address, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.6", "IPv6 Mask Destination IPv6 Mask", SynIpv6Address, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.7", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.8", "Owner", SynInteger, AccReadOnly, &AclMask::Ipv6OwnerOptions},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.9", "Unused Rule Entries", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.10", "Profile Name", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.11", "Use Protocol Type", SynInteger, AccReadWrite, &ProtoTypeOptions},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.12", "TCP Option", SynInteger, AccReadWrite, &AclMask::PortOptionOptions},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.13", "UDP Option", SynInteger, AccReadWrite, &AclMask::PortOptionOptions},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.14", "Source Port Mask", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.4.1.15", "Destination Port Mask", SynOctetString, AccReadWrite},
    {},
};

constexpr EditorRow kEditor[] = {
    {.Item = ColId, .Label = "Profile ID (1-12)", .Format = "%i{n1x12l2}", .Name = "edtMaskID"},
    {.Item = ColName, .Label = "Profile Name", .Format = "%s{l32}", .Name = "NameEdit"},
    {.Item = ColOwner, .Label = "Owner", .Kind = EditorKind::Combo, .Name = "cbxOwner"},
    {.Item = ColUnused, .Label = "Unused Rule Entries", .Format = "%i", .Name = "EntiesEdit"},
};

// kAddressGroup tags the three address rows so SwitchOffGroup and SwitchOnGroup act on them
// together.
constexpr CheckedRow kChecked[] = {
    {.Item = ColClass,
     .Check = "Mask Class",
     .CheckName = "chkClass",
     .Kind = EditorKind::Combo,
     .Name = "cbxMaskClass"},
    {.Item = ColFlowLabel,
     .Check = "Mask Flow label",
     .CheckName = "chkFlowLable",
     .Kind = EditorKind::Combo,
     .Name = "cbxMaskFlowlabel"},
    {.Item = ColAddrState,
     .Check = "Address Mask State",
     .CheckName = "chkAddrMaskState",
     .Kind = EditorKind::Combo,
     .Name = "cbxMaskState",
     .Tag = Form::kAddressGroup},
    {.Item = ColSrcMask,
     .Check = "Source IPV6 Mask",
     .CheckName = "chkSrcIPV6",
     .Format = "%s{l32}",
     .Name = "edtSrcMask",
     .Tag = Form::kAddressGroup},
    {.Item = ColDstMask,
     .Check = "Destination IPV6 Mask",
     .CheckName = "chkDstIPV6",
     .Format = "%s{l32}",
     .Name = "edtDstMask",
     .Tag = Form::kAddressGroup},
    {.Item = ColProtoType,
     .Check = "Protocol Type",
     .CheckName = "chkProtocolType",
     .Kind = EditorKind::Combo,
     .Name = "ProtoTypeCombo"},
    {.Item = ColTcpOption,
     .Check = "TCP Option",
     .CheckName = "chkTCPOption",
     .Kind = EditorKind::Combo,
     .Name = "TCPOptionCombo"},
    {.Item = ColUdpOption,
     .Check = "UDP Option",
     .CheckName = "chkUDPOption",
     .Kind = EditorKind::Combo,
     .Name = "UDPOptionCombo"},
    {.Item = ColSrcPort,
     .Check = "Source Port Mask",
     .CheckName = "chkSrcPortMask",
     .Format = "%s{l4f}",
     .Name = "SourcePortEdit"},
    {.Item = ColDstPort,
     .Check = "Destination Port Mask",
     .CheckName = "chkDstPortMask",
     .Format = "%s{l4f}",
     .Name = "DstPortEdit"},
    {.Item = ColStatus,
     .Check = "Row Status",
     .CheckName = "chkRowStatus",
     .Kind = EditorKind::Combo,
     .Name = "cbxStatus"},
};

// ColName is listed here and also appended by AddColumns, since it has no tick box.
constexpr int kWritable[] = {ColClass, ColFlowLabel, ColAddrState, ColSrcMask,   ColDstMask, ColStatus,
                             ColName,  ColProtoType, ColTcpOption, ColUdpOption, ColSrcPort, ColDstPort};
constexpr int kReadOnly[] = {ColOwner, ColUnused};
// With these values, applyRules after ClearEditor switches off the option rows, the port rows and
// both mask rows: protocol none takes the default branch and state Other names neither side.
constexpr ItemValue kDefaults[] = {{ColClass, AclMask::Disable},   {ColFlowLabel, AclMask::Disable},
                                   {ColAddrState, AclMask::Other}, {ColStatus, RowStatus::CreateAndGo},
                                   {ColOwner, AclMask::OwnerAcl},  {ColProtoType, Form::ProtoNone},
                                   {ColTcpOption, AclMask::Other}, {ColUdpOption, AclMask::Other}};

constexpr AclMaskSpec kSpec{
    .Table = {.Caption = "IPv6 Mask Information",
              .Table = kSwAclIpv6Entry,
              .Kind = MVT_UMV,
              .KeyCount = 1,
              .ListName = "lvIpv6Mask",
              .CountName = "lblCount",
              .Editor = kEditor,
              .StatusItem = ColStatus,
              .AddColumns = kWritable,
              .Status = StatusPlace::StatusBar,
              .Width = 900,
              .Height = 620},
    .Checked = kChecked,
    .IdItem = ColId,
    .NameItem = ColName,
    .ReadOnly = kReadOnly,
    .Defaults = kDefaults,
    .IdTakenText = "There is already a record with the same IPv6 Mask ID. Please modify it.",
    .NameTakenText = "There is already a record with the same IPv6 Mask Name. Please modify it."};

constexpr const char* kEmptyText = "Some checked field is empty";
constexpr const char* kBadMask = "Invalid Mask!";

// The hex digits each ticked edit must hold.
struct HexColumn {
    int item;
    int digits;
};
// 32 hex digits hold an IPv6 mask's 128 bits, and 4 hold a port mask's 16 bits.
constexpr HexColumn kHexColumns[] = {{ColSrcMask, 32}, {ColDstMask, 32}, {ColSrcPort, 4}, {ColDstPort, 4}};

} // namespace

TIPv6MaskInfoForm::TIPv6MaskInfoForm(QWidget* parent, int portCount)
    : TAclMaskForm(parent, portCount, kSpec) {
    // Address state is among these combos because it decides which mask rows are on.
    for (int item : {ColProtoType, ColTcpOption, ColUdpOption, ColAddrState})
        connect(qobject_cast<QComboBox*>(ValueControls[item]), &QComboBox::currentIndexChanged, this,
                [this] { applyRules(); });
    for (int item : {ColClass, ColFlowLabel})
        connect(CheckBoxes[item], &QAbstractButton::toggled, this, [this] { classOrFlowLabelTicked(); });
    Open();
}

// Switches the tick box and the value control together; the static_cast gives the braced list a
// single element type.
void TIPv6MaskInfoForm::switchItem(int item, bool on) {
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxes[item]), ValueControls[item]})
        on ? SwitchOn(w) : SwitchOff(w);
}

void TIPv6MaskInfoForm::applyRules() {
    // Worked case: option DstSrc switches both port rows on, Src only the source row, and Other
    // both off.
    const auto ports = [this](int32_t option) {
        switchItem(ColSrcPort, option == AclMask::Src || option == AclMask::DstSrc);
        switchItem(ColDstPort, option == AclMask::Dst || option == AclMask::DstSrc);
    };
    switch (Value(ColProtoType)) {
    case ProtoTcp:
        switchItem(ColTcpOption, true);
        switchItem(ColUdpOption, false);
        ports(Value(ColTcpOption));
        break;
    case ProtoUdp:
        switchItem(ColUdpOption, true);
        switchItem(ColTcpOption, false);
        ports(Value(ColUdpOption));
        break;
    default:
        for (int item : {ColTcpOption, ColUdpOption, ColSrcPort, ColDstPort})
            switchItem(item, false);
    }
    // The address masks follow the state whatever protocol is chosen.
    const int32_t state = Value(ColAddrState);
    switchItem(ColSrcMask, state == AclMask::Src || state == AclMask::DstSrc);
    switchItem(ColDstMask, state == AclMask::Dst || state == AclMask::DstSrc);
    // Comes after the state switches so that a ticked class or flow label overrides them, the
    // state combo included.
    if (CheckBoxes[ColClass]->isChecked() || CheckBoxes[ColFlowLabel]->isChecked())
        SwitchOffGroup(kAddressGroup);
}

// Class and flow label are never sent with address masks.
void TIPv6MaskInfoForm::classOrFlowLabelTicked() {
    // Unticking the last of the two switches the address group back on.
    if (CheckBoxes[ColClass]->isChecked() || CheckBoxes[ColFlowLabel]->isChecked())
        SwitchOffGroup(kAddressGroup);
    else
        SwitchOnGroup(kAddressGroup);
}

// After the base resets the editor, the rows are switched to fit the reset values.
void TIPv6MaskInfoForm::ClearEditor() {
    TAclMaskForm::ClearEditor();
    applyRules();
}

// Only a selection reruns the rules; deselecting leaves the rows as they are.
void TIPv6MaskInfoForm::RowSelected(int row, bool selected) {
    TAclMaskForm::RowSelected(row, selected);
    if (selected)
        applyRules();
}

// The order is ID, name, whether either is taken, the status tick and createAndGo, then the four
// hex edits; the first failure stops Add.
bool TIPv6MaskInfoForm::AddChecks() {
    if (Empty(ColId)) {
        Refuse(Edit(ColId), "IPv6 Mask ID must be set.");
        return false;
    }
    if (Empty(ColName)) {
        Refuse(Edit(ColName), "IPv6 Mask Name must be set.");
        return false;
    }
    if (!IdFree() || !NameFree())
        return false;
    // A mask comes into being only with createAndGo.
    if (!CheckBoxes[ColStatus]->isChecked()) {
        Refuse(CheckBoxes[ColStatus], kStatusText);
        return false;
    }
    if (!StatusIsCreateAndGo())
        return false;
    // What goes out must say what the operator meant: no empty or
    // malformed mask is sent as zeros.
    for (const HexColumn& c : kHexColumns) {
        // Worked case: a ticked source port mask holding 00ff passes both steps, a ticked empty
        // one fails the first, and an unticked one skips both.
        if (!CheckTickedNotEmpty(CheckBoxes[c.item], ValueControls[c.item], kEmptyText))
            return false;
        if (CheckBoxes[c.item]->isChecked() && !HexDigits(c.item, c.digits, kBadMask))
            return false;
    }
    return true;
}

// TickedItems gives every ticked row, status among them since AddChecks requires its tick; the
// name has no tick box and is added here.
std::vector<int> TIPv6MaskInfoForm::AddColumns() {
    std::vector<int> sent = TickedItems();
    sent.push_back(ColName);
    return sent;
}
