#pragma once
#include "app/Startup.h"

#include <QMainWindow>
#include <QStringList>

class HostRegistry;
class QAction;
class QMenu;

// The program's one top-level window. Its construction runs start-up: the
// SNMP session, message files, the host's registry keys, the command line and
// the device file.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // `parameters` is the command line without the program name.
    explicit TMainForm(const QStringList& parameters, QWidget* parent = nullptr);
    TMainForm(const QStringList& parameters, const HostRegistry& registry, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Start-up found no parameters: the program must end without showing
    // this window.
    bool TerminateRequested() const { return m_terminateRequested; }
    const MainSettingsText& SettingsText() const { return m_settingsText; }

    // Hosts with the help-path key store files in slots: the flat file
    // system menus give way to the multiple image and config menus.
    void AdjustFileMenus();

    QMenu* ConfigurationMenu = nullptr;
    QMenu* AgentManagementMenu = nullptr;
    QAction* AgentSupportedConfigFilesItem = nullptr;
    QMenu* MultipleImageManagementMenu = nullptr;
    QMenu* MultipleConfigManagementMenu = nullptr;
    QMenu* FileSystemMenu = nullptr;
    QMenu* SnmpV3Menu = nullptr;

private:
    void createMenus();
    void runStartup(const QStringList& parameters, const HostRegistry& registry);

    MainSettingsText m_settingsText;
    bool m_terminateRequested = false;
};

extern TMainForm* MainForm;
