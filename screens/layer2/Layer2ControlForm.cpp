/*
 * A scalar screen for switch-wide layer-2 settings, plus two single-value bindings for the web and
 * telnet TCP ports. Each setting pairs a tick box with a combo or formatted edit on a grid, and
 * only ticked items are written. Reads and writes are chained steps: each connects its
 * continuation to the binding's RefreshEnded, or to the write chain's callback. DataComplete stays
 * false until finish runs at the chain's end. The port controls follow their server's state text
 * through applyPortRules, and a port is read or written only while that text is "enabled".
 */
#include "screens/layer2/Layer2ControlForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/OptionList.h"
#include "snmp/Session.h"
#include "snmp/Syntax.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace {

// An item is its position in kLayer2: the two lists must keep the same order. ItemCount sizes
// m_ticks and m_controls.
enum Layer2Item {
    ItemIgmp,
    ItemTrap,
    ItemClean,
    ItemFdbVlan,
    ItemManagementVlan,
    ItemMacNotify,
    ItemNotifySize,
    ItemNotifyInterval,
    ItemLldp,
    ItemIpAutoConfig,
    ItemTelnetState,
    ItemWebState,
    ItemLldpForward,
    ItemCount
};

// The number and text pairs offered by the clean-counter combo.
constexpr OptionEntry kCleanCounters[] = {{1, "normal"}, {2, "active"}, {}};
const NxOptionList CleanCounterOptions(kCleanCounters, OptIntegerValues);

constexpr VarDescriptor kLayer2[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.2", "IGMP Snooping", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.5", "Snmp Trap State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.6", "Clean All Statistic Counter", SynInteger, AccReadWrite,
     &CleanCounterOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.7", "VLAN ID Of FDB Table", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.16", "Management VLAN ID", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.8", "MAC Notify State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.9", "MAC Notify History Size", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.10", "MAC Notify Interval", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.18", "LLDP State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.20", "IP Auto config", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.14.1", "Telnet State", SynInteger, AccReadWrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.17.1", "Web State", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.19", "LLDPForwardMessageState", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// Each port has a table of its own with one scalar, so its binding writes and reads item 0.
constexpr VarDescriptor kWebPort[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.17.2", "Web TCP Port", SynInteger, AccReadWrite},
    {},
};
constexpr VarDescriptor kTelnetPort[] = {
    {"1.3.6.1.4.1.32473.11.102.1.1.2.1.2.14.2", "Telnet TCP Port", SynInteger, AccReadWrite},
    {},
};

// One setting: its tick box and control, where they sit (two settings to a
// line) and what an empty ticked field says. In the order the fields are
// checked.
struct SettingRow {
    int Item;
    // Object names of the tick box and its control.
    const char* Tick;
    const char* Caption;
    const char* Control;
    // Handed to BindFormatted for a line edit.
    const char* Format; // nullptr: a combo box
    const char* EmptyText;
    int Line, Column; // Line -1: bound but not shown
};

// This order, not the item order, decides which empty field is reported first. The rows cover
// every item, so no entry of m_ticks is null. Adding an item without a row would leave a null tick
// that the loops dereference.
constexpr SettingRow kSettings[] = {
    {ItemIgmp, "CheckBox1", "IGMP Snooping State", "IGMPComBo", nullptr, "IGMP Checked fields are empty.", -1,
     0},
    {ItemTrap, "CheckBox2", "SNMP Trap State", "TrapStateComBo", nullptr,
     "TrapStatu Checked fields are empty.", 0, 0},
    {ItemClean, "CheckBox4", "Clean All Statistic Counter", "CleanComBo", nullptr,
     "Some Checked fields are empty.", 0, 1},
    {ItemFdbVlan, "CheckBox5", "VID Of FDB Table [1-4094]", "VlanEdit", "%i{n1x4094l4}",
     "VLAN Checked fields are empty.", 1, 0},
    {ItemManagementVlan, "CheckBox11", "Management VID [1-4094]", "edtMVlanID", "%i{n1x4094l4}",
     "EDIT VLAN ID Checked fields are empty.", 1, 1},
    {ItemMacNotify, "CheckBox12", "MAC Notification", "cbxMACNotify", nullptr,
     "MAC Notify Checked fields are empty.", 2, 0},
    {ItemNotifySize, "CheckBox13", "MAC Notify History Size [1-500]", "edtNotifySize", "%i{n1x500l3}",
     "MAC Notify History Size Checked fields are empty.", 2, 1},
    {ItemNotifyInterval, "CheckBox14", "MAC Notify Interval", "edtNotifyInterval", "%i{n1x2147483647}",
     "MAC Notify Interval Checked fields are empty.", 3, 0},
    {ItemLldp, "CheckBox15", "LLDP State", "LLDPcombo", nullptr, "LLDP Checked fields are empty.", 4, 0},
    {ItemTelnetState, "CheckBox6", "Telnet State", "TelStateComBo", nullptr,
     "Telnet Statu Checked fields are empty.", 5, 0},
    {ItemWebState, "CheckBox8", "Web State", "WebStateComBo", nullptr, "WEB State Checked fields are empty.",
     6, 0},
    {ItemIpAutoConfig, "CheckBox10", "IP Auto Config", "IPConfigComBo", nullptr,
     "IP Config Checked fields are empty.", 3, 1},
    {ItemLldpForward, "CheckBox18", "LLDP Forward Message State", "LLDPForwardMsgComboBox", nullptr,
     "LLDP Forward Message Checked fields are empty.", 4, 1},
};

constexpr ScalarScreenSpec kSpec{
    .Caption = "Layer2 Control", .Table = kLayer2, .Status = StatusPlace::Memo, .Width = 720, .Height = 470};

// The server state texts compared with the combo's text. Any other text leaves the port controls
// as they were, and the port is not read.
const QString kEnabled = QStringLiteral("enabled");
const QString kDisabled = QStringLiteral("disabled");

} // namespace

// 1500 ms when the session defaults' security version is 3, else 800 ms.
int TLayer2ControlForm::ServerRestartMs() {
    return SessionDefaults().security.version == 3 ? 1500 : 800;
}

TLayer2ControlForm::TLayer2ControlForm(QWidget* parent, int portCount)
    : TScalarScreen(parent, portCount, kSpec) {
    // The port bindings must exist before buildControls, because addPort binds each port edit
    // through server.binding.
    m_web.binding = WebPortBinding = NewBinding(kWebPort, SVT_SV, 0);
    m_telnet.binding = TelnetPortBinding = NewBinding(kTelnetPort, SVT_SV, 0);
    for (NxSNMPRequest2Edits* port : {WebPortBinding.data(), TelnetPortBinding.data()})
        AttachStatus(*port, false);
    buildControls();
    AddButton("Set Checked", "SetButton", [this] { SetButtonClick(); });
    AddButton("Check All", "CheckButton", [this] { CheckButtonClick(); });
    AddButton("Clear Checked", "ClearButton", [this] { ClearButtonClick(); });
    // The first read starts once every control is bound.
    readAll([this] { finish(); });
}

void TLayer2ControlForm::buildControls() {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    // Both vectors are indexed by item, so they are sized to ItemCount before the rows fill them.
    m_ticks.assign(ItemCount, nullptr);
    m_controls.assign(ItemCount, nullptr);
    for (const SettingRow& row : kSettings) {
        auto* tick = new QCheckBox(QString::fromLatin1(row.Caption), panel);
        tick->setObjectName(QString::fromLatin1(row.Tick));
        QWidget* control = nullptr;
        if (row.Format) {
            auto* edit = new QLineEdit(panel);
            Binding->BindFormatted(row.Item, QString::fromLatin1(row.Format), edit);
            control = edit;
        } else {
            control = new QComboBox(panel);
            Binding->BindControl(row.Item, control);
        }
        control->setObjectName(QString::fromLatin1(row.Control));
        m_ticks[row.Item] = tick;
        m_controls[row.Item] = control;
        if (row.Line < 0) {
            // The IGMP snooping state has a screen of its own; Check All
            // still ticks it and writes back what was read.
            tick->hide();
            control->hide();
            continue;
        }
        grid->addWidget(tick, row.Line, row.Column * 2);
        grid->addWidget(control, row.Line, row.Column * 2 + 1);
    }
    // Runs after the row loop, because the state combo is taken from m_controls. The server is
    // captured by reference; it is a member and lives as long as the form.
    auto addPort = [&](Server& server, int stateItem, const char* tick, const char* caption, const char* edit,
                       int line) {
        server.state = qobject_cast<QComboBox*>(m_controls[stateItem]);
        server.tick = new QCheckBox(QString::fromLatin1(caption), panel);
        server.tick->setObjectName(QString::fromLatin1(tick));
        server.port = new QLineEdit(panel);
        server.port->setObjectName(QString::fromLatin1(edit));
        server.binding->BindFormatted(0, QStringLiteral("%i{n1x65535}"), server.port);
        grid->addWidget(server.tick, line, 2);
        grid->addWidget(server.port, line, 3);
        connect(server.state, &QComboBox::currentTextChanged, this,
                [this, &server] { applyPortRules(server); });
    };
    addPort(m_telnet, ItemTelnetState, "CheckBox9", "Telnet Port", "TelPortEdit", 5);
    addPort(m_web, ItemWebState, "CheckBox7", "Web Port", "WebPortEdit", 6);
    // The control columns take the spare width; the tick columns keep their size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The panel goes above whatever the screen's box layout already holds.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(0, panel);
}

void TLayer2ControlForm::applyPortRules(Server& server) {
    const QString state = server.state->currentText();
    // Disabling the tick also keeps Check All from ticking it, since CheckButtonClick tests
    // isEnabled.
    if (state == kDisabled) {
        // No server, no port: nothing to show and nothing to write.
        server.port->clear();
        server.port->setEnabled(false);
        server.tick->setChecked(false);
        server.tick->setEnabled(false);
    } else if (state == kEnabled) {
        server.port->setEnabled(true);
        server.tick->setEnabled(true);
    }
}

void TLayer2ControlForm::CheckButtonClick() {
    for (QCheckBox* tick : m_ticks)
        tick->setChecked(true);
    for (Server* server : {&m_web, &m_telnet})
        if (server->tick->isEnabled())
            server->tick->setChecked(true);
}

void TLayer2ControlForm::ClearButtonClick() {
    for (QCheckBox* tick : m_ticks)
        tick->setChecked(false);
    for (Server* server : {&m_web, &m_telnet})
        server->tick->setChecked(false);
}

// Items come in ascending order: for example, ticking LLDP and Trap gives {ItemTrap, ItemLldp},
// which is {1, 8}.
std::vector<int> TLayer2ControlForm::tickedItems() const {
    std::vector<int> items;
    for (int item = 0; item < ItemCount; ++item)
        if (m_ticks[item]->isChecked())
            items.push_back(item);
    return items;
}

bool TLayer2ControlForm::fieldsAccepted() {
    // The lambda assumes every control is a line edit or a combo box, which buildControls
    // guarantees.
    auto text = [](QWidget* control) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        return qobject_cast<QComboBox*>(control)->currentText();
    };
    // The first empty ticked field ends the checks and the write.
    for (const SettingRow& row : kSettings)
        if (m_ticks[row.Item]->isChecked() &&
            !Require(!text(m_controls[row.Item]).isEmpty(), m_controls[row.Item],
                     QString::fromLatin1(row.EmptyText)))
            return false;
    // The ports are checked after all settings, web before telnet.
    for (Server* server : {&m_web, &m_telnet})
        if (server->tick->isChecked() &&
            !Require(!server->port->text().isEmpty(), server->port, QString::fromLatin1(kPortEmptyText)))
            return false;
    return true;
}

// ---- steps ----

void TLayer2ControlForm::readStep(NxSNMPRequest2Edits* binding, Then then) {
    // A null binding drops `then`, so the chain stops there and DataComplete stays false.
    if (!binding)
        return; // closed meanwhile
    DataComplete = false;
    // Every refresh ends with one RefreshEnded, a failed one too.
    connect(binding, &NxSNMPRequest2Controls::RefreshEnded, this, std::move(then), Qt::SingleShotConnection);
    Guarded(*binding, [binding] {
        binding->Request.Active = true;
        binding->Refresh();
    });
}

void TLayer2ControlForm::writeStep(NxSNMPRequest2Edits* binding, std::vector<int> items,
                                   std::function<void(bool)> then) {
    if (!binding)
        return;
    DataComplete = false;
    // The items are moved into the chain. Any failure still reaches `then` once, either through
    // the chain or through the fallback below.
    binding->Request.Active = true;
    // A failure before the chain could end leaves `then` to be called here.
    const bool started =
        Guarded(*binding, [this, binding, &items, &then] { WriteChain(*binding, {std::move(items)}, then); });
    if (!started)
        then(false);
}

void TLayer2ControlForm::readAll(Then then) {
    // The settings are read first so the state combos hold the switch's text before applyPortRules
    // runs and before choosing which ports to read. The web port comes before telnet.
    readStep(Binding, [this, then] {
        applyPortRules(m_web);
        applyPortRules(m_telnet);
        auto readServer = [this](Server& server, Then next) {
            if (server.state->currentText() == kEnabled)
                readStep(server.binding, std::move(next));
            else
                next();
        };
        readServer(m_web, [this, then, readServer] { readServer(m_telnet, then); });
    });
}

void TLayer2ControlForm::serverAfterSet(Server& server, Then then) {
    // A server that is not enabled has no port to read or write.
    if (server.state->currentText() != kEnabled) {
        then();
        return;
    }
    // After any refused write, the ports are only read.
    if (m_refused) {
        readStep(server.binding, std::move(then));
        return;
    }
    if (server.tick->isChecked()) {
        // Writes the ticked port's item 0, records a refusal, then reads the port back.
        writeStep(server.binding, {0}, [this, &server, then](bool ok) {
            m_refused = m_refused || !ok;
            readStep(server.binding, then);
        });
        return;
    }
    // A changed server state restarts the server: its port shows nothing
    // until the switch had time to bring it up again.
    readStep(server.binding, [this, &server, then] {
        server.port->clear();
        server.port->setReadOnly(true);
        // Kept false through the wait, so Refresh is refused until the chain's own finish.
        DataComplete = false;
        QTimer::singleShot(ServerRestartMs(), this, [this, &server, then] {
            server.port->setReadOnly(false);
            readStep(server.binding, then);
        });
    });
}

// In the shown code, this is the only place DataComplete becomes true.
void TLayer2ControlForm::finish() {
    DataComplete = true;
}

// ---- handlers ----

void TLayer2ControlForm::RefreshBtnClick() {
    // A click while a chain runs, or before the first read ended, is ignored.
    if (!DataComplete || !Idle())
        return;
    readAll([this] { finish(); });
}

void TLayer2ControlForm::SetButtonClick() {
    if (!CheckReady(Binding) || !Idle() || !fieldsAccepted())
        return;
    const std::vector<int> items = tickedItems();
    const bool ports = m_web.tick->isChecked() || m_telnet.tick->isChecked();
    // With no settings and no ports ticked, only the message is shown.
    if (items.empty() && !ports) {
        Require(false, nullptr, QString::fromLatin1(kNothingCheckedText));
        return;
    }
    // Reset for each Set, so an earlier refusal does not block this one's port writes.
    m_refused = false;
    auto afterSettings = [this] {
        readStep(Binding, [this] {
            applyPortRules(m_web);
            applyPortRules(m_telnet);
            serverAfterSet(m_web, [this] { serverAfterSet(m_telnet, [this] { finish(); }); });
        });
    };
    // For example, with only the web port ticked, the settings write is skipped, the settings are
    // read, and then the web port is written.
    if (items.empty()) {
        afterSettings();
        return;
    }
    writeStep(Binding, items, [this, afterSettings](bool ok) {
        // A refused settings write also stops the port writes that follow.
        m_refused = !ok;
        afterSettings();
    });
}
