#include "app/MainForm.h"

#include "app/HostRegistry.h"
#include "snmp/Log.h"
#include "snmp/Session.h"

#include <QMenu>
#include <QMenuBar>

TMainForm* MainForm = nullptr;

namespace {
constexpr int kInitialWidth = 800;
}

TMainForm::TMainForm(const QStringList& parameters, QWidget* parent)
    : TMainForm(parameters, HostRegistry(), parent) {}

TMainForm::TMainForm(const QStringList& parameters, const HostRegistry& registry, QWidget* parent)
    : QMainWindow(parent) {
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    createMenus();
    resize(kInitialWidth, height());
    runStartup(parameters, registry);
}

TMainForm::~TMainForm() {
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::createMenus() {
    QMenuBar* bar = menuBar();
    ConfigurationMenu = bar->addMenu(QStringLiteral("Configuration"));
    AgentManagementMenu = ConfigurationMenu->addMenu(QStringLiteral("Agent Management"));
    AgentSupportedConfigFilesItem =
        AgentManagementMenu->addAction(QStringLiteral("Agent Supported Config Files"));
    MultipleImageManagementMenu = AgentManagementMenu->addMenu(QStringLiteral("Multiple Image Management"));
    MultipleImageManagementMenu->menuAction()->setVisible(false);
    MultipleConfigManagementMenu = AgentManagementMenu->addMenu(QStringLiteral("Multiple Config Management"));
    MultipleConfigManagementMenu->menuAction()->setVisible(false);
    FileSystemMenu = ConfigurationMenu->addMenu(QStringLiteral("File System"));
    SnmpV3Menu = bar->addMenu(QStringLiteral("SNMP V3"));
}

void TMainForm::AdjustFileMenus() {
    FileSystemMenu->menuAction()->setVisible(false);
    AgentSupportedConfigFilesItem->setVisible(false);
    MultipleImageManagementMenu->menuAction()->setVisible(true);
    MultipleConfigManagementMenu->menuAction()->setVisible(true);
}

void TMainForm::runStartup(const QStringList& parameters, const HostRegistry& registry) {
    CreateGlobalSession(QString());
    const Startup::Outcome outcome = Startup::Run(
        parameters, registry, Startup::Target{SessionDefaults(), m_settingsText, DeviceAddressText()},
        [this] { AdjustFileMenus(); });
    if (outcome == Startup::Outcome::NoParameters) {
        m_terminateRequested = true;
        return;
    }
    SnmpV3Menu->menuAction()->setEnabled(SessionDefaults().security.version == 3);
    setWindowTitle(m_settingsText.address);
}
