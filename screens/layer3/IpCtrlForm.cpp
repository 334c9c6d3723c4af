/*
 * Lists the switch's IP interfaces and adds or edits one through a dialog that both Add and Set
 * open, with openDialog recording the mode and the row. DialogSetClick checks the address and mask
 * against the other rows' networks, checks the name (on add) and the VLAN for duplicates, and
 * checks that each combo has a choice. Editing the interface this session runs over asks for
 * confirmation first. It then writes the address pair only when either text is given, plus VLAN,
 * mode, admin, state and auto state, with createAndGo on add. The row named kSystem can't be
 * deleted.
 */
#include "screens/layer3/IpCtrlForm.h"

#include "screens/EditDialog.h"
#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The order matches kIpIfCtrlEntry; ColName is the key the instance carries.
enum IfColumn {
    ColName,
    ColIfIndex,
    ColIp,
    ColMask,
    ColVlan,
    ColMode,
    ColAdmin,
    ColIpv6Address,
    ColIpv6Prefix,
    ColState,
    ColIpv6Auto
};

constexpr OptionEntry kMode[] = {{1, "other"}, {3, "bootp"}, {4, "dhcp"}, {}};
const NxOptionList ModeOptions(kMode, OptIntegerValues);
constexpr OptionEntry kAdmin[] = {{1, "enabled"}, {2, "disabled"}, {}};
const NxOptionList AdminOptions(kAdmin, OptIntegerValues);
constexpr OptionEntry kAuto[] = {{1, "other"}, {2, "enabled"}, {3, "disabled"}, {}};
const NxOptionList AutoOptions(kAuto, OptIntegerValues);

// Pastes the column number onto the entry's prefix; only the columns listed below are read, so the
// gaps in the numbering are never requested.
#define IF_COLUMN(n) "1.3.6.1.4.1.32473.11.102.1.1.3.2.1.3.1." #n
constexpr VarDescriptor kIpIfCtrlEntry[] = {
    {" ", "Interface Name", SynDisplayString, AccNotAccess},
    {IF_COLUMN(2), "IF Index", SynInteger, AccReadOnly},
    {IF_COLUMN(3), "IP Address", SynIpAddress, AccReadWrite},
    {IF_COLUMN(4), "IP Subnet Mask", SynIpAddress, AccReadWrite},
    {IF_COLUMN(5), "VLAN Name", SynDisplayString, AccReadWrite},
    {IF_COLUMN(8), "Mode", SynInteger, AccReadWrite, &ModeOptions},
    {IF_COLUMN(9), "Admin State", SynInteger, AccReadWrite, &AdminOptions},
    {IF_COLUMN(14), "IPv6 Link Local Address", SynIpv6Address, AccReadOnly},
    {IF_COLUMN(15), "IPv6 Link Local Prefix Length", SynInteger, AccReadOnly},
    {IF_COLUMN(16), "State", SynInteger, AccReadWrite, &RowStatusOptions},
    {IF_COLUMN(17), "IPv6 Link Local Auto State", SynInteger, AccReadWrite, &AutoOptions},
    {},
};
#undef IF_COLUMN

constexpr DialogRow kDialog[] = {
    {.Item = ColName, .Label = "Interface Name", .Format = "%s{l12}", .Name = "edtInterface"},
    {.Item = ColIfIndex, .Label = "IF Index", .Format = "%i{n0x65535l5}", .Name = "edtIndex"},
    {.Item = ColIp, .Label = "IP Address", .Format = "%s{l16}", .Name = "edtIPAddr"},
    {.Item = ColMask, .Label = "Subnet Mask", .Format = "%s{l16}", .Name = "edtMask"},
    {.Item = ColVlan, .Label = "VLAN Name", .Format = "%s{l32}", .Name = "edtVlan"},
    {.Item = ColMode, .Label = "Mode", .Kind = EditorKind::Combo, .Name = "cbxMode"},
    {.Item = ColAdmin, .Label = "Admin State", .Kind = EditorKind::Combo, .Name = "cbxAdmin"},
    {.Item = ColIpv6Address, .Label = "IPv6 Link Local Address", .Format = "%s{l32}", .Name = "edtIpv6Addr"},
    {.Item = ColIpv6Prefix,
     .Label = "IPv6 Link Local Prefix Length",
     .Format = "%i{n0x128l3}",
     .Name = "edtIPv6Prefix"},
    {.Item = ColState, .Label = "State", .Kind = EditorKind::Combo, .Name = "cbxState"},
    {.Item = ColIpv6Auto,
     .Label = "IPv6 Link Local Auto State",
     .Kind = EditorKind::Combo,
     .Name = "cbxIPv6State"},
};

// The same columns serve Add and Set in the spec, but DialogSetClick builds its own list and may
// leave out the address pair.
constexpr int kAddColumns[] = {ColIp, ColMask, ColVlan, ColMode, ColAdmin, ColState, ColIpv6Auto};

constexpr TableScreenSpec kSpec{.Caption = "IP Control Form",
                                .Table = kIpIfCtrlEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .CountName = "CountLabel",
                                .StatusItem = ColState,
                                .AddColumns = kAddColumns,
                                .SetColumns = kAddColumns,
                                .Status = StatusPlace::StatusBar,
                                .Buttons = {.Refresh = "btnRefresh",
                                            .Set = "btnEdit",
                                            .Add = "btnAdd",
                                            .Delete = "btnDel",
                                            .Stop = "btnStop",
                                            .SetCaption = "Set"},
                                .Width = 900,
                                .Height = 460};

// The network of an address under a mask; nullopt for an unreadable text.
std::optional<uint32_t> Quad(const QString& text) {
    // Trims the text first, so a dotted quad with spaces around it still parses.
    return ParseDottedQuad(text.trimmed());
}

} // namespace

TIpCtrlForm::TIpCtrlForm(QWidget* parent, int portCount)
    : TDialogListForm(parent, portCount, kSpec, kDialog, "Add") {
    m_dialog->setObjectName(QStringLiteral("TIPCtrlEdtForm"));
    for (int item : {ColIfIndex, ColIpv6Address, ColIpv6Prefix})
        m_dialog->Control(item)->setEnabled(false); // the switch fills them in
    StartFirstRead();
}

void TIpCtrlForm::PrepareAdd() {
    TDialogListForm::PrepareAdd();
    // Add defaults, by the option tables above: IPv6 auto state "disabled", mode "other", admin
    // "enabled".
    m_dialog->SelectValue(ColIpv6Auto, 3);
    m_dialog->SelectValue(ColMode, 1);
    m_dialog->SelectValue(ColAdmin, 1);
}

void TIpCtrlForm::openDialog(bool edit) {
    m_edit = edit;
    // The edited row is fixed when the dialog opens, so the later checks skip that same row even
    // if the list selection changes in the meantime.
    m_editRow = edit ? List()->SelectedRow() : -1;
    // The name is the row's key, so an edit keeps it and writes to the same instance.
    m_dialog->Control(ColName)->setEnabled(!edit);
    if (auto* set = m_dialog->findChild<QPushButton*>(QStringLiteral("DlgSetBtn")))
        set->setText(edit ? QStringLiteral("Set") : QStringLiteral("Add"));
    m_dialog->Open(AddCaption() + TableBinding->Request.Device.address +
                   (edit ? QStringLiteral(" (Edit)") : QStringLiteral(" (Add)")));
}

void TIpCtrlForm::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    List()->Select(-1);
    PrepareAdd();
    openDialog(false);
}

void TIpCtrlForm::SetBtnClick() {
    // Set needs a selected row; without one it does nothing and the dialog stays closed.
    if (!TableBinding || List()->SelectedRow() < 0 || !CheckReady(TableBinding))
        return;
    openDialog(true);
}

void TIpCtrlForm::RowSelected(int row, bool selected) {
    TDialogListForm::RowSelected(row, selected);
    // The Delete button is off for the kSystem row; DeleteBtnClick refuses that row as well.
    if (QPushButton* del = Button(Spec().Buttons.Delete))
        del->setEnabled(selected && List()->Text(row, ColName) != QLatin1String(kSystem));
}

// A row carries the session when it is the kSystem interface or its IP equals the address the
// binding talks to; a negative row never does.
bool TIpCtrlForm::carriesSession(int row) const {
    return row >= 0 && (List()->Text(row, ColName) == QLatin1String(kSystem) ||
                        List()->Text(row, ColIp) == TableBinding->Request.Device.address);
}

bool TIpCtrlForm::checkAddress(int ownRow) {
    const QString ipText = DialogText(ColIp), maskText = DialogText(ColMask);
    // When both texts are empty there is no address at all, and the check passes without going
    // further.
    if (ipText.isEmpty() && maskText.isEmpty())
        return true;
    if (!Require(IsUnicastIPv4(ipText, ZeroAddress::Allowed), m_dialog->Control(ColIp),
                 QStringLiteral("Please input valid IP Address.")))
        return false;
    // Only these four masks are accepted.
    static const QStringList kMasks{QStringLiteral("0.0.0.0"), QStringLiteral("255.0.0.0"),
                                    QStringLiteral("255.255.0.0"), QStringLiteral("255.255.255.0")};
    if (!Require(kMasks.contains(maskText), m_dialog->Control(ColMask),
                 QStringLiteral("Please input valid Subnet Mask.")))
        return false;
    const uint32_t ip = *Quad(ipText), mask = *Quad(maskText);
    // A zero address or mask defines no network, so it can't overlap anything; other rows are
    // treated the same way below.
    if (ip == 0 || mask == 0)
        return true; // no network yet: nothing to overlap
    for (int r = 0; r < List()->RowCount(); ++r) {
        const auto otherIp = Quad(List()->Text(r, ColIp)), otherMask = Quad(List()->Text(r, ColMask));
        // Rows whose address or mask can't be read or is zero are skipped, as is the row being
        // edited.
        if (r == ownRow || !otherIp || !otherMask || *otherIp == 0 || *otherMask == 0)
            continue;
        const uint32_t common = mask & *otherMask; // the wider of the two networks
        if (!Require((ip & common) != (*otherIp & common), m_dialog->Control(ColIp),
                     QStringLiteral("There is an same interface, please modify IP or Subnet Mask!")))
            return false;
    }
    return true;
}

void TIpCtrlForm::DialogSetClick() {
    // On add no row is excluded; on edit the edited row is not compared with itself.
    const int ownRow = m_edit ? m_editRow : -1;
    if (!checkAddress(ownRow))
        return;
    const QString name = DialogText(ColName), vlan = DialogText(ColVlan);
    // Names are only checked on add, because an edit can't change the name.
    if (!m_edit) {
        if (!Require(!name.isEmpty(), m_dialog->Control(ColName),
                     QStringLiteral("Please input Interface Name.")))
            return;
        for (int r = 0; r < List()->RowCount(); ++r)
            if (!Require(List()->Text(r, ColName) != name, m_dialog->Control(ColName),
                         QStringLiteral("Please input different Interface Name.")))
                return;
    }
    if (!Require(!vlan.isEmpty(), m_dialog->Control(ColVlan), QStringLiteral("Please input a VLAN name.")))
        return;
    // Each VLAN may hold only one IP interface here; the edited row's own VLAN doesn't count.
    for (int r = 0; r < List()->RowCount(); ++r)
        if (r != ownRow && !Require(List()->Text(r, ColVlan) != vlan, m_dialog->Control(ColVlan),
                                    QStringLiteral("The VLAN already has a IP Interface!")))
            return;
    // A combo value of 0 counts as nothing chosen.
    if (!Require(m_dialog->ComboValue(ColMode) != 0, m_dialog->Control(ColMode),
                 QStringLiteral("Please choose Mode")) ||
        !Require(m_dialog->ComboValue(ColAdmin) != 0, m_dialog->Control(ColAdmin),
                 QStringLiteral("Please choose Admin")) ||
        !Require(m_dialog->ComboValue(ColState) != 0, m_dialog->Control(ColState),
                 QStringLiteral("Please choose State")))
        return;
    if (m_edit && carriesSession(ownRow)) {
        // Only changes to the address, mask, VLAN or admin state prompt the question; admin is
        // compared as the combo's text against the list's text.
        const bool changes = List()->Text(ownRow, ColIp) != DialogText(ColIp) ||
                             List()->Text(ownRow, ColMask) != DialogText(ColMask) ||
                             List()->Text(ownRow, ColVlan) != vlan ||
                             List()->Text(ownRow, ColAdmin) != m_dialog->Text(ColAdmin);
        if (changes &&
            !Dialogs::Ask(m_dialog,
                          QStringLiteral("This program manages the switch through the interface \"%1\". "
                                         "Changing it may cut off this session. Go on?")
                              .arg(List()->Text(ownRow, ColName))))
            return;
    }
    std::vector<int> columns;
    // With both address texts empty, the pair is left out of the write, so the address and mask
    // are not written at all.
    if (!DialogText(ColIp).isEmpty() || !DialogText(ColMask).isEmpty())
        columns = {ColIp, ColMask};
    for (int item : {ColVlan, ColMode, ColAdmin, ColState, ColIpv6Auto})
        columns.push_back(item);
    // On edit, the state goes out as chosen in its combo.
    if (!m_edit)
        SelectStatus(RowStatus::CreateAndGo);
    DialogWrite(std::move(columns));
}

void TIpCtrlForm::DeleteBtnClick() {
    const int row = List()->SelectedRow();
    // The kSystem row is refused with a message before any question is asked.
    if (row >= 0 && List()->Text(row, ColName) == QLatin1String(kSystem)) {
        Dialogs::Info(this, QStringLiteral("The system IP interface can't be deleted."));
        return;
    }
    // Deleting the interface this session runs over asks for confirmation first; answering no
    // stops here.
    if (row >= 0 && carriesSession(row) &&
        !Dialogs::Ask(this, QStringLiteral("This program manages the switch through the interface \"%1\". "
                                           "Deleting it may cut off this session. Go on?")
                                .arg(List()->Text(row, ColName))))
        return;
    // With no row selected, the click passes straight to the base delete.
    TDialogListForm::DeleteBtnClick();
}
