/*
 * Lists the switch's syslog servers and adds or edits one through a shared edit dialog built from
 * kDialog. AddBtnClick and SetBtnClick set m_mode and open the dialog, enabling the index and row
 * status only for an add. The dialog's Set button runs DialogSetClick, which validates with
 * fieldsAccepted and writes the non-empty fields. m_mode returns to None after each write, so the
 * dialog's Set does nothing until Add or Edit reopens it.
 */
#include "screens/system/SystemLogHostForm.h"

#include "screens/EditDialog.h"
#include "snmp/AddressChecks.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Column positions in kEntry; they are also the items of the dialog rows and the list columns.
enum LogHostColumn { ColIndex, ColIp, ColFacility, ColSeverity, ColPort, ColState, ColStatus };

constexpr OptionEntry kServerIndex[] = {{1, "swSysLogServerIndex-1"},
                                        {2, "swSysLogServerIndex-2"},
                                        {3, "swSysLogServerIndex-3"},
                                        {4, "swSysLogServerIndex-4"},
                                        {}};
constexpr OptionEntry kFacility[] = {{0, "local0"}, {1, "local1"}, {2, "local2"},
                                     {3, "local3"}, {4, "local4"}, {5, "local5"},
                                     {6, "local6"}, {7, "local7"}, {}};
constexpr OptionEntry kSeverity[] = {{1, "all"}, {2, "warning"}, {3, "informational"}, {}};
constexpr OptionEntry kState[] = {{2, "disabled"}, {3, "enabled"}, {}};
const NxOptionList ServerIndexOptions(kServerIndex, OptIntegerValues);
const NxOptionList FacilityOptions(kFacility, OptIntegerValues);
const NxOptionList SeverityOptions(kSeverity, OptIntegerValues);
const NxOptionList ServerStateOptions(kState, OptIntegerValues);

// The index is only a table key, not a readable column.
constexpr VarDescriptor kEntry[] = {
    {" ", "Index", SynInteger, AccNotAccess, &ServerIndexOptions},
    {"1.3.6.1.4.1.32473.12.12.2.1.2", "IP Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.12.2.1.3", "Facility", SynInteger, AccReadWrite, &FacilityOptions},
    {"1.3.6.1.4.1.32473.12.12.2.1.4", "Severity", SynInteger, AccReadWrite, &SeverityOptions},
    {"1.3.6.1.4.1.32473.12.12.2.1.5", "UDP Port", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.12.2.1.6", "State", SynInteger, AccReadWrite, &ServerStateOptions},
    {"1.3.6.1.4.1.32473.12.12.2.1.7", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {},
};

// One row per column; ColIndex is included so that an add can choose the server index.
constexpr DialogRow kDialog[] = {
    {.Item = ColIndex, .Label = "Server Index", .Kind = EditorKind::Combo, .Name = "cbxIndex"},
    {.Item = ColIp, .Label = "Server IP Address", .Format = "%s{l16}", .Name = "IPAddrEdit"},
    {.Item = ColFacility, .Label = "Server Facility", .Kind = EditorKind::Combo, .Name = "FacComboBox"},
    {.Item = ColSeverity, .Label = "Server Severity", .Kind = EditorKind::Combo, .Name = "SevComboBox"},
    {.Item = ColPort, .Label = "Server UDP Port", .Format = "%i{l5}", .Name = "PortEdit"},
    {.Item = ColState, .Label = "Server State", .Kind = EditorKind::Combo, .Name = "StateComboBox"},
    {.Item = ColStatus, .Label = "Server Row Status", .Kind = EditorKind::Combo, .Name = "RowComboBox"},
};

// The dialog chooses what goes out; these name the buttons.
constexpr int kAll[] = {ColIp, ColFacility, ColSeverity, ColPort, ColState, ColStatus};

// Add and Set share one column list; DialogSetClick narrows it for each write.
constexpr TableScreenSpec kSpec{.Caption = "System Log Host",
                                .Table = kEntry,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "ListView1",
                                .CountName = "CountLabel",
                                .StatusItem = ColStatus,
                                .AddColumns = kAll,
                                .SetColumns = kAll,
                                .Status = StatusPlace::Memo,
                                .Buttons = {.SetCaption = "Edit"},
                                .Width = 720,
                                .Height = 420};

constexpr const char* kPortRange = "The range of UDP Port for syslog is 514 or 6000-65535.";

// Only whole numbers count: "514" and "6000" to "65535" pass, while "513", "5999", "65536" and
// "abc" fail.
bool SyslogPort(const QString& text) {
    bool ok = false;
    const int port = text.toInt(&ok);
    return ok && (port == 514 || (port >= 6000 && port <= 65535));
}

} // namespace

TSystemLogHostForm::TSystemLogHostForm(QWidget* parent, int portCount)
    : TDialogTableScreen(parent, portCount, kSpec) {
    m_dialog = new TEditDialog(this, *TableBinding, kDialog);
    m_dialog->setObjectName(QStringLiteral("TLogHostEditForm"));
    m_dialog->AddButton("Set", "DlgSetBtn", [this] { DialogSetClick(); });
    m_dialog->AddButton("Close", "DlgCloseBtn", [this] { m_dialog->hide(); });
    // Double-clicking a row opens the edit dialog, just as the "Edit" button does.
    connect(List(), &QAbstractItemView::doubleClicked, this, [this] { SetBtnClick(); });
    // The index and state names are longer than their captions.
    connect(TableBinding.data(), &NxSNMPRequest2Controls::RefreshEnded, this, [this] {
        // Runs after every read, so column widths follow the current contents.
        for (int c = 0; c < List()->ColumnCount(); ++c)
            List()->resizeColumnToContents(c);
    });
    StartFirstRead();
}

QString TSystemLogHostForm::addressText() const {
    // The menu's caption ends in the switch's address.
    const QString title = windowTitle();
    // Returns everything after the first ": " of the caption, or empty text when the caption has
    // none.
    const int colon = title.indexOf(QLatin1String(": "));
    return colon < 0 ? QString() : title.mid(colon + 2);
}

void TSystemLogHostForm::AddBtnClick() {
    if (!CheckReady(TableBinding))
        return;
    // Clears the list selection before the dialog opens for a new server.
    List()->Select(-1);
    m_mode = DialogMode::Add;
    m_dialog->Clear();
    // Facility, severity and state start at their first option rather than blank.
    for (int item : {ColFacility, ColSeverity, ColState})
        qobject_cast<QComboBox*>(m_dialog->Control(item))->setCurrentIndex(0);
    // A new server is created whole.
    m_dialog->SelectValue(ColStatus, RowStatus::CreateAndGo);
    m_dialog->Control(ColIndex)->setEnabled(true);
    m_dialog->Control(ColStatus)->setEnabled(true);
    m_dialog->Open(QStringLiteral("Log Host Add: ") + addressText());
}

void TSystemLogHostForm::SetBtnClick() {
    const int row = List()->SelectedRow();
    // Without a selected row there is nothing to edit, so the click does nothing.
    if (!TableBinding || row < 0 || !CheckReady(TableBinding))
        return;
    m_mode = DialogMode::Edit;
    // Kept so that an unchanged address is not reported as a duplicate of its own row.
    m_shownAddress = List()->Text(row, ColIp);
    // A server keeps its index and its row state.
    m_dialog->Control(ColIndex)->setEnabled(false);
    m_dialog->Control(ColStatus)->setEnabled(false);
    m_dialog->Open(QStringLiteral("Log Host Edit: ") + addressText());
}

bool TSystemLogHostForm::fieldsAccepted() {
    const bool add = m_mode == DialogMode::Add;
    // The indexes are 1-4, so a value of 0 is refused as no index chosen.
    if (add && m_dialog->ComboValue(ColIndex) == 0) {
        Dialogs::Info(this, QStringLiteral("Index is needed."));
        return false;
    }
    const QString port = m_dialog->Text(ColPort);
    // An empty port is accepted here and is simply not sent.
    if (!port.isEmpty() && !SyslogPort(port)) {
        Dialogs::Info(this, QString::fromLatin1(kPortRange));
        return false;
    }
    const QString ip = m_dialog->Text(ColIp);
    if (ip.isEmpty()) {
        Dialogs::Info(this, QStringLiteral("IP Address should be set."));
        return false;
    }
    if (!IsUnicastIPv4(ip, ZeroAddress::Allowed)) {
        Dialogs::Info(this, QStringLiteral("IP Address in not valid."));
        return false;
    }
    // The duplicate scan runs for every add and for an edit whose address changed; it compares
    // exact text against the list.
    if (add || ip != m_shownAddress)
        for (int r = 0; r < List()->RowCount(); ++r)
            if (List()->Text(r, ColIp) == ip) {
                Dialogs::Info(this, QStringLiteral("IP Address must be different."));
                return false;
            }
    // An add with any other row status is refused.
    if (add && m_dialog->ComboValue(ColStatus) != RowStatus::CreateAndGo) {
        Dialogs::Info(this, QStringLiteral("State should be createAndGo."));
        return false;
    }
    return true;
}

void TSystemLogHostForm::DialogSetClick() {
    // Any failing step leaves m_mode unchanged, so the user can correct the fields and press Set
    // again.
    if (!TableBinding || m_mode == DialogMode::None || !fieldsAccepted() || !CheckReady(TableBinding))
        return;
    const bool add = m_mode == DialogMode::Add;
    std::vector<int> columns;
    for (int item : {ColIp, ColFacility, ColSeverity, ColPort, ColState, ColStatus}) {
        // Empty fields are left out of the write.
        if (m_dialog->Text(item).isEmpty())
            continue;
        // An edit never sends the row status, and sends no port while the address is 0.0.0.0.
        if (!add &&
            (item == ColStatus || (item == ColPort && m_dialog->Text(ColIp) == QLatin1String("0.0.0.0"))))
            continue;
        columns.push_back(item);
    }
    // Reset before writing, so a second Set press before the dialog is reopened is ignored.
    m_mode = DialogMode::None;
    WriteFromDialog(std::move(columns));
}
