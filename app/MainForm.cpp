/*
 * Builds the main window: a frame holding hidden static texts, a one-panel status bar, and menus
 * generated from the menu catalogue. Each menu action is wired to RunEntry with its catalogue row.
 * The constructor runs start-up against the session and host registry, then creates two SNMP
 * bindings. One binding reads synchronously into the hidden spanning-tree text; the other reads
 * the authentication-control value in the background and enables or disables a Security item. The
 * front panel is built on first activation or first show and rebuilt by Refresh Panel; port pop-up
 * choices open generic port screens addressed to the chosen port.
 */
#include "app/MainForm.h"

#include "app/AboutForm.h"
#include "app/HostRegistry.h"
#include "app/PortScreens.h"
#include "app/ScreenTitle.h"
#include "app/ViewerLaunch.h"
#include "app/catalogue/CommonOptions.h"
#include "app/catalogue/MenuEntry.h"
#include "app/catalogue/ScreenRegistry.h"
#include "app/panel/ModelPortCount.h"
#include "app/panel/QRX5112PanelForm.h"
#include "app/panel/Request2Background.h"
#include "snmp/CommonOptions.h"
#include "snmp/Log.h"
#include "snmp/OptionList.h"
#include "snmp/Session.h"
#include "snmp/Syntax.h"
#include "snmp/VarList.h"
#include "views/ConfigForm.h"
#include "views/Dialogs.h"
#include "views/Request2Edits.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

// Global pointer to the live main window; the constructor sets it, and the destructor clears it
// only while it still points at that instance.
TMainForm* MainForm = nullptr;

namespace {

constexpr int kInitialWidth = 800;
constexpr int kStatusPanelWidth = 50;
// Below the panel, above the status bar.
constexpr int kPanelMargin = 5;

constexpr char kRefreshPanelQuestion[] = "Refresh panel may take a long time. Are you sure?";
constexpr char kHelpFileName[] = "QRX 5100-12 QRX 5100-12G.hlp";

// One read-write descriptor for the spanning-tree version, followed by a default-constructed
// entry.
constexpr VarDescriptor kStpVersionDescriptors[] = {
    {"1.3.6.1.4.1.32473.12.15.1.2", "STP Version", SynInteger, AccReadWrite, &StpVersionOptions},
    {},
};
constexpr VarDescriptor kAuthControlDescriptors[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Authentication Control", SynInteger, AccReadWrite,
     &EnabledDisabledOptions},
    {},
};

// The busy cursor while a read the operator asked for holds the window.
class BusyCursor {
public:
    // The override cursor is restored by the destructor, so it is also restored when the guarded
    // read throws.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A hidden static text whose design text is its name.
QLabel* hiddenText(const char* name, QWidget* parent) {
    // The label's text and object name are both its name, and it shows that text until a binding
    // writes a read value into it.
    auto* label = new QLabel(QString::fromLatin1(name), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->hide();
    return label;
}

// Test and README hook: QRX_SCREENSHOT=<file.png> saves a picture of the
// main window QRX_SCREENSHOT_DELAY_MS (default 6000) after it is shown,
// once the panel has had its first reads, and ends the program.
void armScreenshot(QWidget* window) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        return;
    bool ok = false;
    // An unset, non-numeric or negative delay falls back to 6000 ms; a delay of 0 is accepted.
    int delay = qEnvironmentVariableIntValue("QRX_SCREENSHOT_DELAY_MS", &ok);
    if (!ok || delay < 0)
        delay = 6000;
    // The timer's context is the window, so the grab does not run once the window is destroyed.
    QTimer::singleShot(delay, window, [window, path] {
        const bool saved = window->grab().save(path);
        qCInfo(lcStartup) << "screenshot" << path << (saved ? "saved" : "NOT saved");
        // The exit code is 0 when the picture was written and 1 otherwise.
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace

TMainForm::TMainForm(const QStringList& parameters, QWidget* parent)
    : TMainForm(parameters, HostRegistry(), parent) {}

TMainForm::TMainForm(const QStringList& parameters, const HostRegistry& registry, QWidget* parent)
    : QMainWindow(parent) {
    // Set first, so MainForm is valid for the rest of construction.
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    // A fixed-size window: no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont f = font();
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), f.family()});
    f.setPointSize(8);
    setFont(f);
    // Layout and menus must exist before start-up, because runStartup touches SnmpV3Menu and can
    // call AdjustFileMenus.
    createLayout();
    createMenus();
    // Only the width is set here; CreatePanel later fixes both dimensions to fit the panel.
    resize(kInitialWidth, height());
    if (QScreen* s = screen())
        DpiScale = DpiScaleFor(s->logicalDotsPerInch());
    runStartup(parameters, registry);
    // When start-up finds no parameters, no bindings are made, and FormActivate will never build
    // the panel.
    if (!m_terminateRequested)
        createBindings();
}

TMainForm::~TMainForm() {
    // The panels go first: their bindings wait for replies on their way.
    for (const QPointer<TQRX5112PanelForm>& panel : PanelForms)
        delete panel.data();
    PanelForms.clear();
    // So do the window's own bindings, before the texts and items they set.
    delete AuthControlBinding;
    AuthControlBinding = nullptr;
    delete StpVersionBinding;
    StpVersionBinding = nullptr;
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::createLayout() {
    ScrollBox1 = new QFrame(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameStyle(QFrame::NoFrame);
    setCentralWidget(ScrollBox1);
    // Both texts stay hidden; they serve as targets of the two bindings, and applyAuthState reads
    // the authentication text.
    ST_STPVersion = hiddenText("ST_STPVersion", ScrollBox1);
    ST_8021xStatus = hiddenText("ST_8021xStatus", ScrollBox1);

    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    m_statusPanel = new QLabel(statusBar());
    m_statusPanel->setObjectName(QStringLiteral("StatusPanel0"));
    m_statusPanel->setMinimumWidth(kStatusPanelWidth);
    // A failure text can be long; it stays on one line and is cut at the
    // window's edge rather than widening the fixed window.
    m_statusPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Stretch 1 gives the panel the whole bar; ShowNotice's temporary messages cover it while they
    // last.
    statusBar()->addWidget(m_statusPanel, 1);
}

namespace {

constexpr char kPathSeparator[] = " > ";

// Keys have the form "Top > path", for example "Configuration > Device Management > Refresh
// Panel"; m_subMenus and m_entryActions both use them.
QString entryKey(const QString& top, const QString& path) {
    return top + QLatin1String(kPathSeparator) + path;
}

// Menu texts show "&" literally.
QString menuText(const QString& caption) {
    QString text = caption;
    // A single "&" would otherwise be read as a mnemonic marker, so "Save & Exit" becomes "Save &&
    // Exit".
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

// Hides the submenus in which nothing is left to choose; true when `menu`
// offers something.
bool hideEmptySubMenus(QMenu* menu) {
    bool any = false;
    for (QAction* action : menu->actions()) {
        // Separators never count as something to choose, and neither do hidden actions.
        if (action->isSeparator())
            continue;
        if (QMenu* sub = action->menu()) {
            // The recursion is depth-first, so a submenu holding only empty submenus is hidden
            // too.
            const bool offers = hideEmptySubMenus(sub);
            if (!offers)
                action->setVisible(false);
            any = any || offers;
        } else if (action->isVisible()) {
            any = true;
        }
    }
    return any;
}

} // namespace

QMenu* TMainForm::subMenuFor(QMenu* top, const QString& topCaption, const QStringList& parts) {
    QMenu* menu = top;
    QString path;
    for (const QString& part : parts) {
        // The path grows one part at a time, so "A > B" finds or makes A, then B under it.
        // Existing submenus are reused, which keeps one submenu per path across catalogue parts.
        path = path.isEmpty() ? part : path + QLatin1String(kPathSeparator) + part;
        const QString key = entryKey(topCaption, path);
        QMenu* sub = m_subMenus.value(key);
        if (!sub) {
            sub = menu->addMenu(menuText(part));
            sub->setObjectName(key);
            m_subMenus.insert(key, sub);
        }
        menu = sub;
    }
    return menu;
}

void TMainForm::createMenus() {
    QMenuBar* bar = menuBar();
    QList<QMenu*> tops;
    for (const TopMenu& top : MenuCatalogue()) {
        const QString topCaption = QString::fromUtf8(top.Caption);
        QMenu* topMenu = bar->addMenu(menuText(topCaption));
        topMenu->setObjectName(topCaption);
        tops.append(topMenu);
        for (const std::span<const MenuEntry>& part : top.Parts) {
            for (const MenuEntry& entry : part) {
                // The last path part is the item caption, and the rest name its submenus; "Agent
                // Management > Agent Supported Config Files" puts the item under Agent Management.
                QStringList parts = QString::fromUtf8(entry.Path).split(QLatin1String(kPathSeparator));
                const QString caption = parts.takeLast();
                QMenu* menu = subMenuFor(topMenu, topCaption, parts);
                QAction* action = menu->addAction(menuText(caption));
                const QString key = entryKey(topCaption, QString::fromUtf8(entry.Path));
                action->setObjectName(key);
                action->setVisible(entry.Visible);
                // For a duplicate path, the first action keeps the key EntryAction looks up; every
                // row still gets its own action in m_rowActions.
                if (!m_entryActions.contains(key))
                    m_entryActions.insert(key, action);
                // Keyed by the row's address, which the lambda below also captures, so catalogue
                // rows must outlive the window.
                m_rowActions.insert(&entry, action);
                switch (entry.Kind) {
                case EntryKind::None:
                    // continue skips the connect below, so the action stays inert.
                    continue;
                case EntryKind::Command:
                    if (entry.Command == EntryCommand::Nothing || entry.Command == EntryCommand::None)
                        continue;
                    break;
                case EntryKind::Screen:
                    // Screens still to be written stay in the menu, disabled.
                    if (!FindScreen(entry.ScreenClass)) {
                        action->setEnabled(false);
                        continue;
                    }
                    break;
                default:
                    break;
                }
                const MenuEntry* row = &entry;
                connect(action, &QAction::triggered, this, [this, row] { RunEntry(*row); });
            }
        }
        // Runs after all parts of this top menu are added, so the hiding reflects each item's
        // final visibility.
        hideEmptySubMenus(topMenu);
    }

    // The menus and items the window changes at run time.
    auto top = [&tops](int i) { return i < tops.size() ? tops[i] : nullptr; };
    ConfigurationMenu = top(0);
    RmonMenu = top(1);
    BridgeMenu = top(2);
    VlanMenu = top(3);
    SnmpV3Menu = top(4);
    SecurityMenu = top(5);
    Layer2Menu = top(6);
    Layer3Menu = top(7);
    UnifiedIpMenu = top(8);
    SFlowMenu = top(9);
    HelpMenu = top(10);
    const QString configuration = QStringLiteral("Configuration");
    // Prefers a submenu the catalogue made and otherwise creates an empty one, so these pointers
    // are not null.
    auto sub = [&](const QString& path) {
        QMenu* m = SubMenu(configuration, path);
        return m ? m
                 : subMenuFor(ConfigurationMenu, configuration, path.split(QLatin1String(kPathSeparator)));
    };
    DeviceManagementMenu = sub(QStringLiteral("Device Management"));
    AgentManagementMenu = sub(QStringLiteral("Agent Management"));
    MultipleImageManagementMenu = sub(QStringLiteral("Agent Management > Multiple Image Management"));
    MultipleConfigManagementMenu = sub(QStringLiteral("Agent Management > Multiple Config Management"));
    FileSystemMenu = sub(QStringLiteral("File System"));
    // These two start hidden; AdjustFileMenus shows them and hides the File System branch instead.
    MultipleImageManagementMenu->menuAction()->setVisible(false);
    MultipleConfigManagementMenu->menuAction()->setVisible(false);
    // AdjustFileMenus and applyAuthState use these items without a null check, so the catalogue
    // must contain these exact paths.
    DeviceRefreshPanelItem = EntryAction(configuration, QStringLiteral("Device Management > Refresh Panel"));
    AgentSupportedConfigFilesItem =
        EntryAction(configuration, QStringLiteral("Agent Management > Agent Supported Config Files"));
    RefreshPanelItem = EntryAction(configuration, QStringLiteral("Refresh Panel"));
    AuthenticationModeSettingsItem =
        EntryAction(QStringLiteral("Security"), QStringLiteral("Authentication Mode Settings"));
    VlanStaticTableItem =
        EntryAction(QStringLiteral("VLAN"), QStringLiteral("802.1Q > 802.1Q VLAN  > Static Table"));
    HelpItem = EntryAction(QStringLiteral("Help"), QStringLiteral("Help"));
    AboutItem = EntryAction(QStringLiteral("Help"), QStringLiteral("About"));

    // The port pop-up is separate from the menu bar; showPortPopup opens it at the position the
    // panel requests.
    PortInfoPopupMenu = new QMenu(this);
    PortInfoPopupMenu->setObjectName(QStringLiteral("PortInfoPopupMenu"));
    PortInformationItem = PortInfoPopupMenu->addAction(QStringLiteral("Port Information"));
    PortConfigurationItem = PortInfoPopupMenu->addAction(QStringLiteral("Port Configuration"));
    connect(PortInformationItem, &QAction::triggered, this, &TMainForm::PortInformationClick);
    connect(PortConfigurationItem, &QAction::triggered, this, &TMainForm::PortConfigurationClick);
}

QAction* TMainForm::EntryAction(const QString& topMenu, const QString& path) const {
    return m_entryActions.value(entryKey(topMenu, path));
}

QMenu* TMainForm::SubMenu(const QString& topMenu, const QString& path) const {
    return m_subMenus.value(entryKey(topMenu, path));
}

void TMainForm::RunEntry(const MenuEntry& entry) {
    switch (entry.Kind) {
    case EntryKind::Editor:
    case EntryKind::Table:
        openGenericEntry(entry);
        break;
    case EntryKind::Screen:
        openScreenEntry(entry);
        break;
    case EntryKind::Viewer: {
        // The host's viewer when it has one; otherwise our own, in-process.
        const QString argument = QString::fromUtf8(entry.ViewerArgument);
        QString failure;
        // When the viewer program is found on the path, it is launched with the session settings;
        // otherwise the built-in viewer opens. Either way, a failure text goes to ShowNotice.
        if (ViewerProgramOnPath(argument) ? !LaunchViewer(argument, m_settingsText, &failure)
                                          : !OpenBuiltInViewer(argument, this, &failure))
            ShowNotice(failure);
        break;
    }
    case EntryKind::Command:
        if (entry.Command == EntryCommand::RefreshPanel)
            RefreshPanelClick();
        else if (entry.Command == EntryCommand::Help)
            HelpClick();
        break;
    case EntryKind::None:
        break;
    }
}

void TMainForm::refreshStpVersion() {
    if (!StpVersionBinding)
        return;
    // The screen compares its own choice with the version, so this read
    // waits (at most time-out x (retries + 1)); a read without an answer
    // changes nothing, and the command goes on either way.
    try {
        // The busy cursor lasts only for the read; its destructor runs before the catch when the
        // read throws.
        const BusyCursor busy;
        StpVersionBinding->Refresh();
    } catch (const NxException& e) {
        // The error text replaces the status panel's text, and the caller still goes on to open
        // its screen.
        m_statusPanel->setText(e.text());
    }
}

void TMainForm::openGenericEntry(const MenuEntry& entry) {
    // Rows without a screen spec do nothing.
    if (!entry.Screen)
        return;
    if (entry.Behaviour == EntryBehaviour::StpVersionFirst)
        refreshStpVersion();
    const GenericScreenSpec& spec = *entry.Screen;
    const QString address = DeviceAddressText();
    // Stored in the ScreenTitle member before the form is built; the form's own window title is
    // set from it afterwards.
    ScreenTitle = ::ScreenTitle(QString::fromUtf8(spec.Title), address);
    TConfigForm* form = nullptr;
    try {
        // Table rows get the table view and Editor rows get the editor view.
        form = CreateGenericScreen(spec, address, DpiScale, this,
                                   entry.Kind == EntryKind::Table ? GenericView::Table : GenericView::Editor);
    } catch (const NxException& e) {
        m_statusPanel->setText(e.text());
        return;
    }
    form->setWindowTitle(ScreenTitle);
    ShowGenericScreen(form);
    // For rows marked UpdateAuthAfter, the authentication state is read again once the screen is
    // shown.
    if (entry.Behaviour == EntryBehaviour::UpdateAuthAfter)
        UpdateAuthMenu();
}

void TMainForm::openScreenEntry(const MenuEntry& entry) {
    const ScreenOpener open = FindScreen(entry.ScreenClass);
    if (!open)
        return;
    if (entry.Behaviour == EntryBehaviour::StpVersionFirst)
        refreshStpVersion();
    const QString caption =
        entry.Title ? ::ScreenTitle(QString::fromUtf8(entry.Title), DeviceAddressText()) : QString();
    if (!caption.isEmpty())
        ScreenTitle = caption;
    open(this, caption);
}

void TMainForm::AdjustFileMenus() {
    // Swaps the File System branch and the config-files item for the multiple image and multiple
    // config submenus.
    FileSystemMenu->menuAction()->setVisible(false);
    AgentSupportedConfigFilesItem->setVisible(false);
    MultipleImageManagementMenu->menuAction()->setVisible(true);
    MultipleConfigManagementMenu->menuAction()->setVisible(true);
}

void TMainForm::runStartup(const QStringList& parameters, const HostRegistry& registry) {
    // The global session is created with an empty argument before start-up is handed
    // SessionDefaults and the settings text.
    CreateGlobalSession(QString());
    const Startup::Outcome outcome = Startup::Run(
        parameters, registry, Startup::Target{SessionDefaults(), m_settingsText, DeviceAddressText()},
        [this] { AdjustFileMenus(); });
    // With no parameters, the window is only flagged to end; the SNMPv3 menu and the title are
    // left untouched.
    if (outcome == Startup::Outcome::NoParameters) {
        m_terminateRequested = true;
        return;
    }
    // The SNMPv3 menu is enabled only for a version-3 session.
    SnmpV3Menu->menuAction()->setEnabled(SessionDefaults().security.version == 3);
    setWindowTitle(m_settingsText.address);
}

void TMainForm::createBindings() {
    // The spanning-tree read is synchronous and stays silent when the switch
    // does not answer: the front panel reports that in panel 0 already.
    const auto quiet = [](const NxSNMPError& error) {
        qCDebug(lcStatus) << "main window read without answer:" << error.text;
    };
    try {
        StpVersionBinding = new NxSNMPRequest2Edits(this, this);
        // One descriptor, bound by element 0 to the hidden spanning-tree text.
        StpVersionBinding->Request.VarList.Assign(NxSNMPVarList(kStpVersionDescriptors, SVT_SV, 0));
        StpVersionBinding->BindStaticText(0, ST_STPVersion);
        StpVersionBinding->Mode = 0;
        StpVersionBinding->Request.ErrorHandler = quiet;

        AuthControlBinding = new NxSNMPRequest2Background(this, this);
        AuthControlBinding->Request.VarList.Assign(NxSNMPVarList(kAuthControlDescriptors, SVT_SV, 0));
        AuthControlBinding->BindStaticText(0, ST_8021xStatus);
        // Only when the flag passed to OnEnded is true does the Security item change.
        AuthControlBinding->OnEnded = [this](bool read) {
            if (read)
                applyAuthState();
        };
    } catch (const NxException& e) {
        m_statusPanel->setText(e.text());
    }
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // After the first activation, later shows do nothing, and the screenshot timer is not armed
    // again.
    if (m_activated)
        return;
    // Where no window manager activates the window (a bare X server), the
    // first show stands in for the first activation.
    QTimer::singleShot(0, this, &TMainForm::FormActivate);
    armScreenshot(this);
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Every activation calls FormActivate, but only the first passes its guard.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMainForm::FormActivate() {
    if (m_activated || m_terminateRequested)
        return;
    m_activated = true;
    // The panel is built before the authentication read starts.
    CreatePanel();
    UpdateAuthMenu();
}

void TMainForm::CreatePanel() {
    auto* panel = new TQRX5112PanelForm(ScrollBox1);
    // Set-up failures are written into panel 0; the panel is embedded anyway.
    panel->SetUp(m_statusPanel);
    panel->move(0, 0);
    connect(panel, &TQRX5112PanelForm::PortContextMenuRequested, this, &TMainForm::showPortPopup);

    // Example: a 20-pixel status bar and a 400-pixel panel give a 425-pixel client area; the menu
    // bar height is added for the fixed window height, and the width is the panel's.
    const int clientHeight = statusBar()->sizeHint().height() + panel->height() + kPanelMargin;
    setFixedSize(panel->width(), menuBar()->sizeHint().height() + clientHeight);
    // The window is centred only once, so a later Refresh Panel keeps the operator's position.
    if (!m_centred) {
        m_centred = true;
        if (QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    panel->CutLedPanels();
    panel->show();
    // Every panel made is kept here; openPortScreen marks the chosen port only on the last one.
    PanelForms.append(panel);
}

void TMainForm::UpdateAuthMenu() {
    if (!AuthControlBinding)
        return;
    try {
        // The result arrives through OnEnded, which createBindings sets.
        AuthControlBinding->Start();
    } catch (const NxException& e) {
        m_statusPanel->setText(e.text());
    }
}

void TMainForm::applyAuthState() {
    const QString state = ST_8021xStatus->text();
    // Any other text, including the label's initial name, leaves the item as it is.
    if (state == QLatin1String("disabled"))
        AuthenticationModeSettingsItem->setEnabled(false);
    else if (state == QLatin1String("enabled"))
        AuthenticationModeSettingsItem->setEnabled(true);
}

void TMainForm::RefreshPanelClick() {
    if (!Dialogs::Confirm(this, QString::fromLatin1(kRefreshPanelQuestion)))
        return;
    for (const QPointer<TQRX5112PanelForm>& panel : PanelForms) {
        if (!panel)
            continue;
        // Closing before deleting lets the panel handle its close event; QPointer skips panels
        // that are already gone.
        panel->close();
        delete panel.data();
    }
    PanelForms.clear();
    // A new panel replaces the old ones, and the authentication state is read again.
    CreatePanel();
    UpdateAuthMenu();
}

QString TMainForm::HelpFilePath() {
    // Looks only in the executable's directory; native separators make the path in the warnings
    // read as the platform writes it.
    return QDir::toNativeSeparators(
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kHelpFileName)));
}

void TMainForm::HelpClick() {
    const QString path = HelpFilePath();
    if (!QFileInfo(path).isFile()) {
        Dialogs::Warning(this,
                         QStringLiteral("The help file was not found. It was looked for at %1").arg(path));
        return;
    }
    // The desktop's handler for the file type opens it, and a false result means none was found.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Dialogs::Warning(this, QStringLiteral("No program to open the help file %1 was found.").arg(path));
}

void TMainForm::ShowNotice(const QString& text) {
    qCInfo(lcStatus) << text;
    // The message disappears after NoticeMs milliseconds, and the status panel shows again.
    statusBar()->showMessage(text, NoticeMs);
}

void TMainForm::AboutClick() {
    // A modal dialog on the stack, destroyed when exec returns.
    TAboutForm about(this);
    about.exec();
}

void TMainForm::SetPopupPort(const QString& portText) {
    m_popupPort = portText;
}

void TMainForm::showPortPopup(const QString& portText, const QPoint& globalPos) {
    // The port text is stored first, because openPortScreen reads it once an item is chosen.
    SetPopupPort(portText);
    PortInfoPopupMenu->popup(globalPos);
}

void TMainForm::PortInformationClick() {
    openPortScreen(false);
}

void TMainForm::PortConfigurationClick() {
    openPortScreen(true);
}

void TMainForm::openPortScreen(bool configuration) {
    // With no port chosen yet, nothing opens.
    if (m_popupPort.isEmpty())
        return;
    // Clears the mark on every panel, then marks the chosen port on the newest one only.
    for (const QPointer<TQRX5112PanelForm>& panel : PanelForms)
        if (panel)
            panel->MarkPort(QString());
    if (!PanelForms.isEmpty() && PanelForms.constLast())
        PanelForms.constLast()->MarkPort(m_popupPort);

    const GenericScreenSpec& spec = configuration ? PortConfigurationScreen : PortInformationScreen;
    // The screen's address combines the device address with the chosen port.
    const QString address = PortScreenAddress(m_settingsText.address, m_popupPort);
    ScreenTitle = ::ScreenTitle(QString::fromUtf8(spec.Title), address);
    TConfigForm* form = nullptr;
    try {
        form = CreateGenericScreen(spec, address, DpiScale, this);
    } catch (const NxException& e) {
        m_statusPanel->setText(e.text());
        return;
    }
    for (NxSNMPRequest2Edits* binding : form->Bindings)
        binding->Request.VarList.InstanceSuffix = m_popupPort;
    form->setWindowTitle(ScreenTitle);
    ShowGenericScreen(form);
}
