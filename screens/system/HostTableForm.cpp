/*
 * Defines the trusted-host table, its edit dialog and the screen that lists the rows. The
 * constructor builds the dialog and its buttons. Add prepares the dialog for a new row with
 * createAndGo. Set Checked validates the checked address and mask, asks when this station would no
 * longer be covered, then writes the checked columns plus the row status from the dialog.
 */
#include "screens/system/HostTableForm.h"

#include "screens/EditDialog.h"
#include "screens/system/HostAddress.h"
#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Column numbers follow kEntry's order, so ColStatus (2) precedes ColMask (3) even though the
// dialog lists the mask first.
enum HostColumn { ColIndex, ColIp, ColStatus, ColMask };

constexpr OptionEntry kHostStatus[] = {{RowStatus::Active, "active"},
                                       {RowStatus::CreateAndGo, "createAndGo"},
                                       {RowStatus::Destroy, "destroy"},
                                       {}};
const NxOptionList HostStatusOptions(kHostStatus, OptIntegerValues);

// The index has a blank OID and no access. It is the single key column counted by KeyCount = 1.
constexpr VarDescriptor kEntry[] = {
    {" ", "Trusted Host Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.1.2.10.1.1.2", "Trusted Host IP Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.1.2.10.1.1.3", "Trusted Host Row Status", SynInteger, AccReadWrite,
     &HostStatusOptions},
    {"1.3.6.1.4.1.32473.12.1.2.10.1.1.4", "Trusted Host IP Subnet Mask", SynIpAddress, AccReadWrite},
    {},
};

constexpr DialogRow kDialog[] = {
    {.Item = ColIndex,
     .Label = "Trusted Host Index",
     .Format = "%i{n1x10l2}",
     .Name = "IndexEdit",
     .CheckName = "IndexCBox"},
    {.Item = ColIp,
     .Label = "Trusted Host IP Address",
     .Format = "%s{l16}",
     .Name = "IpEdit",
     .CheckName = "IPCBox"},
    {.Item = ColMask,
     .Label = "Trusted Host IP Subnet Mask",
     .Format = "%s{l16}",
     .Name = "IPSubnetEdit",
     .CheckName = "IPnetCBox"},
    {.Item = ColStatus,
     .Label = "Trusted Host Row Status",
     .Kind = EditorKind::Combo,
     .Name = "StatusComboBox",
     .CheckName = "StatusCBox"},
};

// The dialog chooses what Add sends; this names the button.
constexpr int kAddColumns[] = {ColIp, ColMask, ColStatus};

constexpr TableScreenSpec kSpec{.Caption = "Host Table",
                                .Table = kEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .CountName = "CountLabel",
                                .StatusItem = ColStatus,
                                .AddColumns = kAddColumns,
                                .Status = StatusPlace::Memo,
                                .Width = 680,
                                .Height = 420};

} // namespace

THostTableForm::THostTableForm(QWidget* parent, int portCount)
    : TDialogTableScreen(parent, portCount, kSpec) {
    m_dialog = new TEditDialog(this, *TableBinding, kDialog);
    m_dialog->setObjectName(QStringLiteral("THostTableEditForm"));
    m_dialog->AddButton("Set Checked", "SetCheckedBtn", [this] { SetCheckedClick(); });
    // The status box is ticked explicitly after CheckAll, so it is on whatever CheckAll does with
    // the disabled box.
    m_dialog->AddButton("CheckAll", "CheckAllBtn", [this] {
        m_dialog->CheckAll();
        m_dialog->Check(ColStatus)->setChecked(true);
    });
    m_dialog->AddButton("Clear Checked", "ClearCheckedBtn", [this] {
        // The index and the status always go out.
        for (int item : {ColIp, ColMask})
            m_dialog->Check(item)->setChecked(false);
    });
    m_dialog->AddButton("Close", "DlgCloseBtn", [this] { m_dialog->hide(); });
    // The status combo and its box, and the index box, are locked. Code sets the status value and
    // those ticks, and the user cannot change them.
    m_dialog->Control(ColStatus)->setEnabled(false);
    m_dialog->Check(ColStatus)->setEnabled(false);
    m_dialog->Check(ColIndex)->setEnabled(false);
    StartFirstRead();
}

void THostTableForm::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    // Deselects any row so the dialog starts from no existing entry.
    List()->Select(-1);
    m_dialog->Clear();
    m_dialog->Check(ColIndex)->setChecked(true);
    m_dialog->Check(ColIp)->setChecked(true);
    m_dialog->Check(ColStatus)->setChecked(true);
    // The mask is optional on Add. When left unticked it is not sent, and the coverage test treats
    // the new entry as a single host.
    m_dialog->Check(ColMask)->setChecked(false);
    m_dialog->SelectValue(ColStatus, RowStatus::CreateAndGo);
    m_dialog->Control(ColStatus)->setEnabled(false);
    m_dialog->Open(windowTitle() + QStringLiteral(" (Add)"));
}

bool THostTableForm::stationStaysTrusted(const QString& ip, const QString& mask) {
    const NxSNMPDevice& device = TableBinding->Request.Device;
    const QString station = StationAddressTowards(device.address, device.port);
    // Without a route from this station the check cannot be made, so the write goes ahead without
    // asking.
    if (station.isEmpty())
        return true;
    // The candidate entry plus every row in the list as last read. The station counts as trusted
    // if any one of them covers it.
    std::vector<std::pair<QString, QString>> hosts{{ip, mask}};
    for (int r = 0; r < List()->RowCount(); ++r)
        hosts.emplace_back(List()->Text(r, ColIp), List()->Text(r, ColMask));
    if (AddressCovered(station, hosts))
        return true;
    // Declining returns false and cancels the write in SetCheckedClick.
    return Dialogs::Ask(this,
                        QStringLiteral("This station's address %1 is not among the trusted hosts. Once they "
                                       "are written the switch may refuse to be managed from here. Go on?")
                            .arg(station));
}

void THostTableForm::SetCheckedClick() {
    if (!TableBinding || !CheckReady(TableBinding))
        return;
    auto* ip = qobject_cast<QLineEdit*>(m_dialog->Control(ColIp));
    auto* mask = qobject_cast<QLineEdit*>(m_dialog->Control(ColMask));
    const bool withIp = m_dialog->Check(ColIp)->isChecked();
    const bool withMask = m_dialog->Check(ColMask)->isChecked();
    // An empty ticked address gets its own message. Otherwise HostAddressProblem's reason is
    // shown, and an empty reason lets the write go on.
    if (withIp) {
        const QString problem = ip->text().isEmpty() ? QStringLiteral("IP Address can't be empty")
                                                     : HostAddressProblem(ip->text());
        if (!problem.isEmpty()) {
            Dialogs::Info(this, problem);
            ip->setFocus();
            return;
        }
    }
    if (withMask) {
        const QString problem =
            mask->text().isEmpty()
                ? QStringLiteral("you have choosed the Trust Host IP Subnet Mask,it can't be empty")
                : (IsNetMask(mask->text()) ? QString() : QStringLiteral("Please input a valid subnet mask"));
        if (!problem.isEmpty()) {
            Dialogs::Info(this, problem);
            mask->setFocus();
            return;
        }
    }
    // The coverage test runs only when an address is written. An unticked mask is passed as empty,
    // so the address is matched exactly.
    if (withIp && !stationStaysTrusted(ip->text(), withMask ? mask->text() : QString()))
        return;
    // The status is forced to createAndGo before every write, whatever the combo showed.
    m_dialog->SelectValue(ColStatus, RowStatus::CreateAndGo);
    std::vector<int> columns;
    if (withIp)
        columns.push_back(ColIp);
    if (withMask)
        columns.push_back(ColMask);
    // The status is always appended last, so every write carries it.
    columns.push_back(ColStatus);
    WriteFromDialog(std::move(columns));
}
