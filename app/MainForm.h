#pragma once
#include "app/Startup.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class HostRegistry;
struct MenuEntry;
class NxSNMPRequest2Background;
class NxSNMPRequest2Edits;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class TQRX5112PanelForm;

// The program's one top-level window. Its construction runs start-up: the
// SNMP session, message files, the host's registry keys, the command line and
// the device file. It stands for one switch: the caption is its address, the
// client area its live front panel, the status bar the last failure of the
// panel's polling and of the window's own reads.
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

    // The first activation embeds the front panel and reads the 802.1X
    // state; later activations (a modal screen closing) do nothing.
    void FormActivate();
    bool Activated() const { return m_activated; }
    // Creates and embeds a front panel, sizes the window to it.
    void CreatePanel();
    // Starts a read of the switch's 802.1X system authentication control;
    // its reply enables or disables "Authentication Mode Settings". The read
    // is asynchronous: a switch that does not answer holds nothing up and
    // leaves the item as it is.
    void UpdateAuthMenu();
    // "Refresh Panel": after the operator confirms, a new front panel
    // replaces the old one.
    void RefreshPanelClick();
    // Opens the help file beside the program; a missing file is reported
    // with the path it was looked for at.
    void HelpClick();
    void AboutClick();
    // The port popup's commands for the marked port control.
    void PortInformationClick();
    void PortConfigurationClick();
    // The port popup was opened on this port control ("<port>.<medium>").
    void SetPopupPort(const QString& portText);

    // What a catalogue entry does when chosen (its menu item's command).
    void RunEntry(const MenuEntry& entry);
    // The menu item of a catalogue entry: the top-level caption and the
    // entry's path ("Configuration", "Agent Management > Serial Number");
    // nullptr when there is none.
    QAction* EntryAction(const QString& topMenu, const QString& path) const;
    // The menu item of a catalogue row (two rows may share a path).
    QAction* EntryAction(const MenuEntry& entry) const { return m_rowActions.value(&entry); }
    // A submenu by its top-level caption and path; nullptr when there is none.
    QMenu* SubMenu(const QString& topMenu, const QString& path) const;

    // The help file beside the program.
    static QString HelpFilePath();

    // Status-bar panel 0: failures of the panel's polling and of the
    // window's own reads.
    QLabel* StatusPanel() const { return m_statusPanel; }
    // A note for the operator about a command that could not do its work (a
    // viewer that cannot be started). It stands in the status bar for
    // NoticeMs, over panel 0, which the LED polling rewrites every 5 s.
    void ShowNotice(const QString& text);
    static constexpr int NoticeMs = 15000;

    QFrame* ScrollBox1 = nullptr;
    // Receive the display texts of the spanning-tree version and the 802.1X
    // system authentication control; never shown.
    QLabel* ST_STPVersion = nullptr;
    QLabel* ST_8021xStatus = nullptr;
    NxSNMPRequest2Edits* StpVersionBinding = nullptr;
    NxSNMPRequest2Background* AuthControlBinding = nullptr;
    QList<QPointer<TQRX5112PanelForm>> PanelForms;
    // Set by each menu command to its screen's caption before it opens it.
    QString ScreenTitle;
    // 1.0 at 96 pixels per inch, else 1.25: fixed screen sizes are
    // multiplied by it.
    float DpiScale = 1.0f;

    QMenu* ConfigurationMenu = nullptr;
    QMenu* DeviceManagementMenu = nullptr;
    QAction* DeviceRefreshPanelItem = nullptr; // hidden twin of RefreshPanelItem
    QMenu* AgentManagementMenu = nullptr;
    QAction* AgentSupportedConfigFilesItem = nullptr;
    QMenu* MultipleImageManagementMenu = nullptr;
    QMenu* MultipleConfigManagementMenu = nullptr;
    QMenu* FileSystemMenu = nullptr;
    QAction* RefreshPanelItem = nullptr;
    QMenu* RmonMenu = nullptr;
    QMenu* BridgeMenu = nullptr;
    QMenu* VlanMenu = nullptr;
    QMenu* SnmpV3Menu = nullptr;
    QMenu* SecurityMenu = nullptr;
    QAction* AuthenticationModeSettingsItem = nullptr;
    QMenu* Layer2Menu = nullptr;
    QMenu* Layer3Menu = nullptr;
    QMenu* UnifiedIpMenu = nullptr;
    QMenu* SFlowMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* HelpItem = nullptr;
    QAction* AboutItem = nullptr;
    QAction* VlanStaticTableItem = nullptr;
    QMenu* PortInfoPopupMenu = nullptr;
    QAction* PortInformationItem = nullptr;
    QAction* PortConfigurationItem = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createLayout();
    void createMenus();
    void createBindings();
    void runStartup(const QStringList& parameters, const HostRegistry& registry);
    void openPortScreen(bool configuration);
    void openGenericEntry(const MenuEntry& entry);
    void openScreenEntry(const MenuEntry& entry);
    void refreshStpVersion();
    void applyAuthState();
    QMenu* subMenuFor(QMenu* top, const QString& topCaption, const QStringList& parts);
    void showPortPopup(const QString& portText, const QPoint& globalPos);

    MainSettingsText m_settingsText;
    bool m_terminateRequested = false;
    bool m_activated = false;
    bool m_centred = false;
    QLabel* m_statusPanel = nullptr;
    QString m_popupPort;
    // "<top> > <path>" of every catalogue entry and submenu.
    QHash<QString, QAction*> m_entryActions;
    QHash<QString, QMenu*> m_subMenus;
    QHash<const MenuEntry*, QAction*> m_rowActions;
};

extern TMainForm* MainForm;
