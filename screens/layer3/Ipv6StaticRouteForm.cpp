/*
 * Lists IPv6 static routes and adds them through an edit dialog, either as a typed route or as a
 * default route. For the default route, the destination and prefix are preset and locked. The base
 * AddBtnClick opens the dialog. m_default is true only while it runs, and PrepareAdd and
 * AddCaption read it. DialogSetClick validates the entries, builds the column list and writes with
 * createAndGo.
 */
#include "screens/layer3/Ipv6StaticRouteForm.h"

#include "screens/EditDialog.h"
#include "screens/layer3/Ipv6Text.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/ListView.h"

#include <QLineEdit>

namespace {

// The order matches kIpv6StaticRouteEntry's rows: four keys, then Metric, Protocol, Status and
// Backup.
enum RouteColumn {
    ColDest,
    ColPrefix,
    ColInterface,
    ColNextHop,
    ColMetric,
    ColProtocol,
    ColStatus,
    ColBackup
};

// The values start at 1. PrepareAdd selects value 1, "primary", for each new route.
constexpr OptionEntry kBackup[] = {{1, "primary"}, {2, "backup"}, {3, "none"}, {}};
const NxOptionList BackupOptions(kBackup, OptIntegerValues);

// Protocol is read-only and has no dialog row, so it is only shown.
constexpr VarDescriptor kIpv6StaticRouteEntry[] = {
    {" ", "Destination", SynIpv6Address, AccNotAccess},
    {" ", "Prefix Length", SynInteger, AccNotAccess},
    {" ", "Interface Name", SynDisplayString, AccNotAccess},
    {" ", "Next Hop", SynIpv6Address, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.5", "Metric", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.7", "Protocol", SynDisplayString, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.8", "Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {"1.3.6.1.4.1.32473.12.26.3.1.1.9", "Backup State", SynInteger, AccReadWrite, &BackupOptions},
    {},
};

// Address edits take the operator's form too (up to 39 characters).
constexpr DialogRow kDialog[] = {
    {.Item = ColDest, .Label = "Destination", .Format = "%s{l39}", .Name = "edtDst"},
    {.Item = ColPrefix, .Label = "Prefix Length", .Format = "%i{n0x128l3}", .Name = "edtPrefix"},
    {.Item = ColInterface, .Label = "Interface Name", .Format = "%s{l12}", .Name = "edtInterface"},
    {.Item = ColNextHop, .Label = "Next Hop", .Format = "%s{l39}", .Name = "edtNextHop"},
    {.Item = ColMetric, .Label = "Metric", .Format = "%i{n1x65535l5}", .Name = "edtMetric"},
    {.Item = ColBackup, .Label = "Backup State", .Kind = EditorKind::Combo, .Name = "BackupComboBox"},
    {.Item = ColStatus, .Label = "Status", .Kind = EditorKind::Combo, .Name = "cbxStatus"},
};

// Lets the kit offer Add. DialogSetClick picks the columns it actually sends.
constexpr int kAddColumns[] = {ColMetric, ColStatus, ColBackup};

constexpr TableScreenSpec kSpec{
    .Caption = "IPv6 Static Route",
    .Table = kIpv6StaticRouteEntry,
    .Kind = MVT_UMV,
    .KeyCount = 4,
    .ListName = "ListView1",
    .CountName = "StaticText1",
    .StatusItem = ColStatus,
    .AddColumns = kAddColumns,
    .Status = StatusPlace::Memo,
    .Buttons = {.Refresh = "btnGet", .Add = "btnAdd", .Delete = "btnDelete", .Stop = nullptr},
    .Width = 760,
    .Height = 460};

// Thirty-two hex digits in the separator-free form, so the preset destination goes through the
// same IPv6 check as typed text.
constexpr const char* kAllZero = "00000000000000000000000000000000";

} // namespace

TIpv6StaticRouteForm::TIpv6StaticRouteForm(QWidget* parent, int portCount)
    : TDialogListForm(parent, portCount, kSpec, kDialog, "Set") {
    m_dialog->setObjectName(QStringLiteral("TIpv6StaticRouteEditForm"));
    // The extra button goes through btnAddDefaultClick so that m_default is set while the dialog
    // is prepared.
    InsertButton("Add Default", "btnAddDefault", [this] { btnAddDefaultClick(); });
    StartFirstRead();
}

QString TIpv6StaticRouteForm::AddCaption() const {
    return m_default ? QStringLiteral("IPV6 Static Route(Add default): ")
                     : QStringLiteral("IPV6 Static Route(Add): ");
}

// Runs the base preparation first, then overrides the backup choice and, in default mode, the key
// fields.
void TIpv6StaticRouteForm::PrepareAdd() {
    TDialogListForm::PrepareAdd();
    m_dialog->SelectValue(ColBackup, 1);
    auto* dest = qobject_cast<QLineEdit*>(m_dialog->Control(ColDest));
    auto* prefix = qobject_cast<QLineEdit*>(m_dialog->Control(ColPrefix));
    if (m_default) {
        dest->setText(QString::fromLatin1(kAllZero));
        prefix->setText(QStringLiteral("0"));
    }
    // This runs on every prepare, so a plain Add after Add Default gets editable destination and
    // prefix fields again.
    dest->setEnabled(!m_default);
    prefix->setEnabled(!m_default);
}

// m_default is cleared right after the base call, so only what runs inside AddBtnClick sees it as
// true.
void TIpv6StaticRouteForm::btnAddDefaultClick() {
    m_default = true;
    TDialogListForm::AddBtnClick();
    m_default = false; // "Add" opens the dialog for any route; the dialog keeps its fields
}

// The checks run in this order: destination, prefix, next-hop syntax, next-hop kind, then next hop
// against destination. The first failure stops the write.
void TIpv6StaticRouteForm::DialogSetClick() {
    if (!RequireIpv6(ColDest, QStringLiteral("Please Set Destination Address"),
                     QStringLiteral("Please input a valid IPv6 address")) ||
        !RequirePrefix(ColPrefix))
        return;
    QWidget* nextHop = m_dialog->Control(ColNextHop);
    if (!RequireIpv6(ColNextHop, QStringLiteral("Please Set Next Hop Address"),
                     QStringLiteral("Please input a valid IPv6 address")))
        return;
    // The next hop is compared as octets, so the same address written in two forms still counts as
    // a duplicate of the destination.
    const QByteArray hop = HexToOctets(DialogText(ColNextHop));
    if (!Require(IsIpv6NextHop(hop), nextHop,
                 QStringLiteral("Please input a link-local or global unicast IPv6 address")) ||
        !Require(hop != HexToOctets(DialogText(ColDest)), nextHop,
                 QStringLiteral("Duplicate IP address, Please input a valid Next Hop")))
        return;
    // Status and backup are always sent. A typed metric is range-checked and put first. For
    // example, "10" gives {Metric, Status, Backup}, "0" is refused, and an empty field gives
    // {Status, Backup}.
    std::vector<int> columns{ColStatus, ColBackup};
    if (!DialogText(ColMetric).isEmpty()) {
        bool number = false;
        const int metric = DialogText(ColMetric).toInt(&number);
        if (!Require(number && metric >= 1 && metric <= 65535, m_dialog->Control(ColMetric),
                     QStringLiteral("Metric should between 1-65535")))
            return;
        columns.insert(columns.begin(), ColMetric);
    }
    SelectStatus(RowStatus::CreateAndGo);
    DialogWrite(std::move(columns));
}
