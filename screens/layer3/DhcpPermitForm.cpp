/*
 * Lists the server-address and client-MAC pairs with their port lists, adds one with its ports and
 * createAndGo, and deletes the selected one. AddBtnClick checks that a port is ticked and that
 * both key edits hold well-formed addresses before handing over to the base add. While a row is
 * selected, the key edits are disabled, because they make that row's instance; clearing the
 * selection enables them again.
 */
#include "screens/layer3/DhcpPermitForm.h"

#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"

#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>

namespace {

// Items of the permit rows; the instance is the server IP and client MAC.
enum PermitColumn { ColServer, ColClient, ColPorts, ColStatus };

constexpr VarDescriptor kFilterDhcpServerEntry[] = {
    {" ", "Server IP", SynIpAddress, AccNotAccess},
    {" ", "Client MAC", SynMacAddress, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.37.1.1.1.3", "Ports", SynBitList, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.37.1.1.1.4", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// The status combo is hidden, so the operator never picks it; its value goes out with the ports on
// Add (kAddColumns).
constexpr EditorRow kEditor[] = {
    {.Item = ColServer, .Label = "IP Address", .Format = "%s{l16}", .Name = "edtIpAddr"},
    {.Item = ColClient, .Label = "MAC Address", .Format = "%s{l12}", .Name = "edtMacAddr"},
    {.Item = ColStatus, .Label = "Status", .Kind = EditorKind::Combo, .Name = "ComboStatus", .Hidden = true},
    {.Item = ColPorts, .Label = "Ports", .Kind = EditorKind::PortList, .Name = "StackingPortPanel"},
};

constexpr int kAddColumns[] = {ColPorts, ColStatus};

constexpr TableScreenSpec kSpec{.Caption = "DHCP Permit Table Form",
                                .Table = kFilterDhcpServerEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 2,
                                .ListName = "lvPermit",
                                .CountName = "lblCount",
                                .Editor = kEditor,
                                .PortListBits = 32,
                                .StatusItem = ColStatus,
                                .AddColumns = kAddColumns,
                                .Status = StatusPlace::StatusBar,
                                .Buttons = {.Stop = nullptr},
                                .Width = 640,
                                .Height = 520};

} // namespace

TFilterDHCPPermitForm::TFilterDHCPPermitForm(QWidget* parent, int portCount)
    : TTableScreen(parent, portCount, kSpec) {
    StartFirstRead();
}

void TFilterDHCPPermitForm::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    const TStackingPortUitForm* ports = PortSelector(ColPorts);
    // A null port selector, or one with no box ticked, counts as no choice.
    const bool chosen = ports && std::any_of(ports->PortCheckBoxes.begin(), ports->PortCheckBoxes.end(),
                                             [](const QCheckBox* box) { return box->isChecked(); });
    auto* server = qobject_cast<QLineEdit*>(Control(ColServer));
    auto* client = qobject_cast<QLineEdit*>(Control(ColClient));
    // The checks short-circuit, so only the first failure shows a message, in the order ports,
    // then server, then client.
    if (Require(chosen, nullptr, QStringLiteral("Please select a certain portlist to configure!")) &&
        Require(server && CheckAddressText(server->text()), server,
                QStringLiteral("Please input a valid IP")) &&
        Require(client && IsMacHex(client->text()), client, QStringLiteral("Invalid MAC address")))
        TTableScreen::AddBtnClick();
}

void TFilterDHCPPermitForm::RowSelected(int row, bool selected) {
    TTableScreen::RowSelected(row, selected);
    // Edits missing from the screen are skipped.
    for (int key : {int(ColServer), int(ColClient)})
        if (QWidget* edit = Control(key))
            edit->setEnabled(!selected);
}
