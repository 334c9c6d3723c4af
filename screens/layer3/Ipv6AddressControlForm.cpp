/*
 * Adds IPv6 addresses to the IP interfaces through an edit dialog that TDialogListForm owns. The
 * three keys (interface name, address and prefix length) are not-access and are filled in from the
 * dialog. The state is the only column written. DialogSetClick checks the entries, selects
 * createAndGo and writes that one column.
 */
#include "screens/layer3/Ipv6AddressControlForm.h"

#include "screens/EditDialog.h"
#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"

namespace {

// The order matches the rows of kIpv6AddrCtrlEntry, so each value doubles as a column index and as
// a dialog Item.
enum AddressColumn { ColInterface, ColAddress, ColPrefix, ColState };

// The " " rows are the three keys (KeyCount 3), so only State carries a column identifier. The
// empty entry ends the table.
constexpr VarDescriptor kIpv6AddrCtrlEntry[] = {
    {" ", "Interface Name", SynDisplayString, AccNotAccess},
    {" ", "IPv6 Address", SynIpv6Address, AccNotAccess},
    {" ", "Prefix Length", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.11.102.1.1.3.2.1.5.1.8", "State", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// The address edit takes the operator's form too (up to 39 characters).
constexpr DialogRow kDialog[] = {
    {.Item = ColInterface, .Label = "Interface Name", .Format = "%s{l12}", .Name = "edtInterface"},
    {.Item = ColAddress, .Label = "IPv6 Address", .Format = "%s{l39}", .Name = "edtAddress"},
    {.Item = ColPrefix, .Label = "Prefix Length", .Format = "%i{n0x128l3}", .Name = "edtPrefix"},
    {.Item = ColState, .Label = "State", .Kind = EditorKind::Combo, .Name = "cbxState"},
};

// Add writes the state alone; every other value travels in the row's index.
constexpr int kAddColumns[] = {ColState};

constexpr TableScreenSpec kSpec{
    .Caption = "IPv6 Address Control Table",
    .Table = kIpv6AddrCtrlEntry,
    .Kind = MVT_UMV,
    .KeyCount = 3,
    .ListName = "ListView1",
    .CountName = "StaticText1",
    .StatusItem = ColState,
    .AddColumns = kAddColumns,
    .Status = StatusPlace::Memo,
    .Buttons = {.Refresh = "btnRefresh", .Add = "btnAdd", .Delete = "btnDel", .Stop = nullptr},
    .Width = 640,
    .Height = 440};

} // namespace

TIPv6AddressControlForm::TIPv6AddressControlForm(QWidget* parent, int portCount)
    : TDialogListForm(parent, portCount, kSpec, kDialog, "Add") {
    m_dialog->setObjectName(QStringLiteral("TIPv6AddressControlEditForm"));
    StartFirstRead();
}

// Address and prefix are checked before the interface name, and the first refused check returns
// before anything is written.
void TIPv6AddressControlForm::DialogSetClick() {
    if (!RequireIpv6(ColAddress, QStringLiteral("Please Set IPv6 Address"),
                     QStringLiteral("Please input a valid IPv6 address")) ||
        !RequirePrefix(ColPrefix))
        return;
    if (!Require(!DialogText(ColInterface).isEmpty(), m_dialog->Control(ColInterface),
                 QStringLiteral("Please Set Interface Name")))
        return;
    // The state combo is set to createAndGo here, so the one written column always creates the
    // row, whatever the combo showed.
    SelectStatus(RowStatus::CreateAndGo);
    DialogWrite({ColState});
}
