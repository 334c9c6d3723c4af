/*
 * Lists DHCP relay servers per interface and adds one through a dialog holding the interface name
 * and the server address, both of which are keys of the row. The status has no dialog row. It sits
 * in a hidden combo of the screen, which SelectStatus sets to createAndGo before the write. Adding
 * is refused once the list already holds kMaxServers rows for the typed interface.
 */
#include "screens/layer3/BootCtrlTableForm.h"

#include "screens/EditDialog.h"
#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

namespace {

enum RelayColumn { ColInterface, ColServer, ColStatus };

constexpr VarDescriptor kDhcpRelayServerEntry[] = {
    {" ", "Interface Name", SynDisplayString, AccNotAccess},
    {" ", "Server", SynIpAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.42.3.1.1.3", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

constexpr DialogRow kDialog[] = {
    {.Item = ColInterface, .Label = "Interface Name", .Format = "%s{l12}", .Name = "Edit1"},
    {.Item = ColServer, .Label = "DHCP Server IP", .Format = "%s{l16}", .Name = "Edit2"},
};

// A hidden screen control for the row status. The dialog has none, so SelectStatus falls back to
// this one.
constexpr EditorRow kHidden[] = {
    {.Item = ColStatus,
     .Label = "Row Status",
     .Kind = EditorKind::Combo,
     .Name = "ComboBox1",
     .Hidden = true},
};

// Add opens the dialog; this names the button.
constexpr int kAddColumns[] = {ColStatus};

constexpr TableScreenSpec kSpec{.Caption = "BOOTCtrlTableForm",
                                .Table = kDhcpRelayServerEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 2,
                                .ListName = "ListView1",
                                .CountName = "CountLabel",
                                .Editor = kHidden,
                                .StatusItem = ColStatus,
                                .AddColumns = kAddColumns,
                                .Status = StatusPlace::Memo,
                                .Buttons = {.Refresh = "RefreshBtn", .Add = "AddBtn", .Delete = "DeleteBtn"},
                                .Width = 520,
                                .Height = 420};

} // namespace

TBOOTCtrlTableForm::TBOOTCtrlTableForm(QWidget* parent, int portCount)
    : TDialogListForm(parent, portCount, kSpec, kDialog, "Set") {
    m_dialog->setObjectName(QStringLiteral("TNewBootpCtrlForm"));
    StartFirstRead();
}

void TBOOTCtrlTableForm::DialogSetClick() {
    const QString name = DialogText(ColInterface);
    if (!Require(!name.isEmpty(), m_dialog->Control(ColInterface),
                 QStringLiteral("Please input Interface Name.")))
        return;
    if (!Require(IsUnicastIPv4(DialogText(ColServer)), m_dialog->Control(ColServer),
                 QStringLiteral("Please input a valid DHCP server IP address.")))
        return;
    // Counts the rows whose interface text equals the typed name; each match adds the bool's 1.
    // With three rows for one interface, servers is 3 and the add goes on; with a fourth row it is
    // 4 and the add is refused.
    int servers = 0;
    for (int r = 0; r < List()->RowCount(); ++r)
        servers += List()->Text(r, ColInterface) == name;
    // The count covers only the rows currently listed, so it is only as current as the last read.
    if (servers >= kMaxServers) {
        Dialogs::Warning(m_dialog, QStringLiteral("One interface can support four bootp servers at most."));
        return;
    }
    SelectStatus(RowStatus::CreateAndGo);
    DialogWrite({ColStatus});
}
