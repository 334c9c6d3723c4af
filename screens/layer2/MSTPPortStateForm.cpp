/*
 * Lists the MSTP port table and edits one port at a time in a TMSTPPortStateEditForm that shares
 * the table binding. A second binding reads the spanning-tree version into a hidden label.
 * versionIsMstp compares that label's text, so each choice about the admin hello time follows the
 * last version read. Edit, or a double click, opens the dialog once both bindings are ready. The
 * dialog's Set builds one PDU for the admin hello time in mstp mode, and one for the eight
 * settings in every mode, then hands them to WriteFromDialog. Closing the dialog clears the
 * selection, disables Edit and reads the version again.
 */
#include "screens/layer2/MSTPPortStateForm.h"

#include "screens/layer2/MSTPPortStateEditForm.h"
#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "views/ListView.h"

#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using Edit = TMSTPPortStateEditForm;

// Edge values count from 1. The same three texts therefore carry different numbers here than in
// kP2P below.
constexpr OptionEntry kEdge[] = {{1, "true"}, {2, "false"}, {3, "auto"}, {}};
const NxOptionList EdgeOptions(kEdge, OptIntegerValues);
// The P2P columns count from 0: true(0), false(1), auto(2).
constexpr OptionEntry kP2P[] = {{0, "true"}, {1, "false"}, {2, "auto"}, {}};
const NxOptionList P2POptions(kP2P, OptIntegerValues);

constexpr VarDescriptor kVersion[] = {
    {"1.3.6.1.4.1.32473.12.15.1.2", "STP Version", SynInteger, AccReadWrite, &StpVersionOptions},
    {},
};

// The descriptors are in the order of TMSTPPortStateEditForm::Item, because the dialog's items
// index this table. The port column is the single key (KeyCount 1).
constexpr VarDescriptor kPortTable[] = {
    {"1.3.6.1.4.1.32473.12.15.2.4.1.1", "MSTP Port", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.3", "MSTP Port Oper HelloTime", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.2", "MSTP Port Admin HelloTime", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.4", "MSTP STP Port Enable", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.5", "MSTP Port External Path Cost", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.6", "MSTP Port Migration", SynInteger, AccReadWrite, &TruthValueOptions},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.7", "MSTP Port Admin Edge Port", SynInteger, AccReadWrite, &EdgeOptions},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.8", "MSTP Port Oper Edge Port", SynInteger, AccReadOnly, &EdgeOptions},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.9", "MSTP Port Admin P2P", SynInteger, AccReadWrite, &P2POptions},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.10", "MSTP Port Oper P2P", SynInteger, AccReadOnly, &P2POptions},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.12", "MSTP Port BPDU Filtering", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.13", "MSTP Port Restricted Role", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {"1.3.6.1.4.1.32473.12.15.2.4.1.14", "MSTP Port Restricted TCN", SynInteger, AccReadWrite,
     &TruthValueOptions},
    {},
};

// A port's settings of every mode; the admin hello time counts in mstp only.
constexpr int kPortSettings[] = {Edit::ItemEnable,         Edit::ItemExtPathCost,  Edit::ItemMigration,
                                 Edit::ItemAdminEdge,      Edit::ItemAdminP2P,     Edit::ItemBpduFiltering,
                                 Edit::ItemRestrictedRole, Edit::ItemRestrictedTcn};

constexpr TableScreenSpec kSpec{.Caption = "Port State Information",
                                .Table = kPortTable,
                                .Kind = MVT_UMV,
                                .KeyCount = 1,
                                .ListName = "lvMSTPPortState",
                                .SetColumns = kPortSettings, // names "Edit"; the dialog's Set writes
                                .Status = StatusPlace::Memo,
                                .Buttons = {.Refresh = "btnRefresh", .Set = "btnEdit", .SetCaption = "Edit"},
                                .Width = 900,
                                .Height = 520};

} // namespace

TMSTPPortStateForm::TMSTPPortStateForm(QWidget* parent, int portCount)
    : TDialogTableScreen(parent, portCount, kSpec, AddWhileSelected::No) {
    m_statusMemo->setObjectName(QStringLiteral("memMsg"));
    // QDialog::finished fires on both accept and reject, so every way the dialog closes runs
    // dialogClosed.
    m_dialog = new TMSTPPortStateEditForm(this, *TableBinding, [this] { DialogSetClick(); });
    connect(m_dialog, &QDialog::finished, this, [this] { dialogClosed(); });
    connect(List(), &QAbstractItemView::doubleClicked, this, [this] { SetBtnClick(); });

    // The label is never shown. It only holds the version text that versionIsMstp compares.
    lblSTPVersion = new QLabel(this);
    lblSTPVersion->setObjectName(QStringLiteral("lblSTPVersion"));
    lblSTPVersion->hide();
    layout()->addWidget(lblSTPVersion);
    // The one variable in kVersion is bound to the label's text. Its status goes to the screen's
    // status place like the table's.
    VersionBinding = NewBinding(kVersion, SVT_SV, 0);
    VersionBinding->BindStaticText(0, lblSTPVersion);
    AttachStatus(*VersionBinding, false);

    // The table's first read starts here, and then the version's, so both are under way once the
    // screen is built.
    StartFirstRead();
    readVersion();
}

TMSTPPortStateEditForm* TMSTPPortStateForm::EditForm() const {
    return static_cast<TMSTPPortStateEditForm*>(m_dialog);
}

// Worked example: a label reading "stp" or "rstp" gives false. Any other text, "mstp" included,
// gives true.
bool TMSTPPortStateForm::versionIsMstp() const {
    // Only stp and rstp are known to run without the port's own hello time.
    const QString version = lblSTPVersion->text();
    return version != QLatin1String("stp") && version != QLatin1String("rstp");
}

void TMSTPPortStateForm::readVersion() {
    // A version read that is already running is left to finish, rather than started a second time.
    if (!VersionBinding || Busy(*VersionBinding))
        return;
    Guarded(*VersionBinding, [this] {
        VersionBinding->Request.Active = true;
        VersionBinding->Refresh();
    });
}

void TMSTPPortStateForm::RefreshBtnClick() {
    // Until the first reads have completed, Refresh does nothing.
    if (!DataComplete)
        return;
    readVersion();
    TDialogTableScreen::RefreshBtnClick();
}

void TMSTPPortStateForm::SetBtnClick() {
    if (!TableBinding)
        return;
    // With no row selected, pressing Edit only resets the screen, as a closed dialog would.
    if (List()->SelectedRow() < 0) {
        dialogClosed();
        return;
    }
    // What the dialog's Set sends depends on the version: it must be known.
    if (!CheckReady(TableBinding) || !CheckReady(VersionBinding))
        return;
    // The device address is the title's text after the first ": ". For example, "Port State: sw1"
    // gives "sw1". A title without ": " gives an empty address.
    const QString title = windowTitle();
    const int colon = title.indexOf(QLatin1String(": "));
    const QString address = colon < 0 ? QString() : title.mid(colon + 2);
    EditForm()->OpenFor(QStringLiteral("Port State Information(Edit): ") + address, versionIsMstp());
}

void TMSTPPortStateForm::DialogSetClick() {
    // While a write or a chain is running, the press is ignored.
    if (!TableBinding || Busy(*TableBinding) || ChainRunning())
        return; // the dialog stays open
    // The admin hello time PDU is pushed first, so in mstp mode it goes ahead of the settings. In
    // stp and rstp mode only the settings PDU is built.
    const std::vector<int> settings(std::begin(kPortSettings), std::end(kPortSettings));
    std::vector<Pdu> pdus;
    if (versionIsMstp())
        pdus.push_back({Edit::ItemAdminHello});
    pdus.push_back(settings);
    WriteFromDialog(std::move(pdus));
    m_dialog->accept(); // hidden already; its closing reads the version again
}

void TMSTPPortStateForm::dialogClosed() {
    List()->Select(-1); // Edit waits for a port chosen again
    if (QPushButton* edit = Button(Spec().Buttons.Set))
        edit->setEnabled(false);
    // The version is read again on every close, so the next opening decides the mode from a fresh
    // value.
    readVersion();
}
