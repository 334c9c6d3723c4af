/*
 * Checks what the main window sets up when it is built from its command-line parameters, a
 * registry given as INI text and a device file in the working directory. Each test writes that
 * file, builds a TMainForm and then reads the menu visibility, the caption and the global session
 * values the constructor filled in. SetUp moves into a scratch directory and makes dialogs
 * scripted so none blocks. TearDown restores the directory and resets the shared globals, so the
 * next test starts from defaults.
 */
#include "app/HostRegistry.h"
#include "app/MainForm.h"
#include "snmp/Session.h"
#include "views/Dialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The main window's part of start-up: menus switched by the registry and the
// version, caption, and the refusal to run without parameters. The working
// directory is a scratch one, as the session keeps its boot counter there.
class MainFormStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = QDir::currentPath();
        // The form reads "<address>.cfg" from the current directory, so this change must happen
        // before any form is built.
        ASSERT_TRUE(QDir::setCurrent(work.path()));
        // Scripted dialogs record their text in a history instead of blocking; the no-parameter
        // test reads that history back.
        Dialogs::SetScripted(true);
        Dialogs::ClearHistory();
    }
    void TearDown() override {
        QDir::setCurrent(saved);
        // SessionDefaults and DeviceAddressText are process-wide and filled by the form's
        // constructor; resetting them keeps one test's address out of the next.
        SessionDefaults() = NxSessionDefaults{};
        DeviceAddressText().clear();
        Dialogs::ClearHistory();
    }
    void writeDevice(const QByteArray& version) {
        // The file name is the address given after /I, which is how the form finds it.
        QFile f(work.filePath("10.90.90.90.cfg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only Version differs between tests, and it decides whether the SNMP V3 menu is enabled.
        f.write("[Program Information]\nAgentPort=161\nVersion=" + version +
                "\nContextName=\nContextEngineID=\nSecurityModel=3\nSecurityLevel=0\nSecurityName=\n"
                "AuthProtocol=0\nPrivProtocol=0\n");
    }

    QTemporaryDir work;
    QString saved;
};

TEST_F(MainFormStartupTest, HelpPathKeySwitchesTheFileMenusAndVersion3EnablesSnmpV3) {
    writeDevice("3");
    // A registry holding only this key, with no values under it, is enough to hide the file-system
    // items and show the multiple image and config menus.
    const HostRegistry registry = HostRegistry::FromIniText("[SOFTWARE\\Halvik\\Modules\\HelpPath]\n");
    TMainForm form({"/I10.90.90.90", "/Rx"}, registry);
    EXPECT_FALSE(form.TerminateRequested());
    EXPECT_EQ(form.windowTitle(), "10.90.90.90");
    EXPECT_EQ(DeviceAddressText(), "10.90.90.90");
    EXPECT_EQ(SessionDefaults().device.address, "10.90.90.90");
    EXPECT_EQ(form.SettingsText().version, "3");
    EXPECT_FALSE(form.FileSystemMenu->menuAction()->isVisible());
    EXPECT_FALSE(form.AgentSupportedConfigFilesItem->isVisible());
    EXPECT_TRUE(form.MultipleImageManagementMenu->menuAction()->isVisible());
    EXPECT_TRUE(form.MultipleConfigManagementMenu->menuAction()->isVisible());
    EXPECT_TRUE(form.SnmpV3Menu->menuAction()->isEnabled());
}

TEST_F(MainFormStartupTest, WithoutTheKeyAndWithVersion1TheMenusStayAsBuilt) {
    writeDevice("1");
    TMainForm form({"/I10.90.90.90", "/Rx"}, HostRegistry::FromIniText(""));
    EXPECT_TRUE(form.FileSystemMenu->menuAction()->isVisible());
    EXPECT_TRUE(form.AgentSupportedConfigFilesItem->isVisible());
    EXPECT_FALSE(form.MultipleImageManagementMenu->menuAction()->isVisible());
    EXPECT_FALSE(form.MultipleConfigManagementMenu->menuAction()->isVisible());
    EXPECT_FALSE(form.SnmpV3Menu->menuAction()->isEnabled());
}

TEST_F(MainFormStartupTest, NoParametersAsksTheProgramToEnd) {
    // With an empty parameter list the form shows exactly one message, asks to end and is never
    // shown.
    TMainForm form({}, HostRegistry::FromIniText(""));
    EXPECT_TRUE(form.TerminateRequested());
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"No parameter input"});
    EXPECT_FALSE(form.isVisible());
}

} // namespace
