// Passwords the agent returns in a table are kept off the screen: the list
// does not show them, the row hint leaves them out and the edit shows
// bullets; an Edit still works with the value as it was read.
#include "app/catalogue/SecurityTables.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "tests/support/SimProcess.h"
#include "tests/support/Wait.h"
#include "views/ConfigForm.h"
#include "views/Dialogs.h"
#include "views/EditsPanel.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/ListViewPanel.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(SecretItems, WebAuthUserPasswordsAreReadButNotShown) {
    QTemporaryDir bootDir;
    CreateGlobalSession(bootDir.path());
    ResetMessageTables();
    Dialogs::SetScripted(true);
    Dialogs::ClearHistory();
    SimProcess sim;
    ASSERT_TRUE(sim.Ok()) << sim.Error().toStdString();
    SessionDefaults().device = NxSNMPDevice{"127.0.0.1", sim.port()};
    SessionDefaults().security.version = 1;

    std::unique_ptr<TConfigForm> form(CreateGenericScreen(WebAuthUserScreen, "127.0.0.1", 1.0f));
    form->show();
    ASSERT_TRUE(WaitUntil([&] {
        return form->CurrentBinding && !form->CurrentBinding->Busy && form->CurrentBinding->RowCount > 0;
    }));
    auto* table = qobject_cast<TSNMPListViewPanel*>(form->Panel());
    ASSERT_NE(table, nullptr);
    NxSNMPRequest2Edits* binding = form->CurrentBinding;
    const std::vector<int> columns = binding->ColumnItems();
    const int passwordColumn = int(std::find(columns.begin(), columns.end(), 1) - columns.begin());
    ASSERT_LT(passwordColumn, int(columns.size()));
    NxListView* view = table->List->ListView;
    ASSERT_EQ(view->RowCount(), 2);

    const QString password = view->Text(0, passwordColumn);
    EXPECT_FALSE(password.isEmpty()) << "the value is read";
    EXPECT_TRUE(view->isColumnHidden(passwordColumn));
    EXPECT_FALSE(view->isColumnHidden(0));
    EXPECT_TRUE(table->IsSecretColumn(passwordColumn));
    const QString hint = table->RowHint(0);
    EXPECT_TRUE(hint.contains("User Name Index")) << hint.toStdString();
    EXPECT_FALSE(hint.contains("User PassWord")) << hint.toStdString();
    EXPECT_FALSE(hint.contains(password)) << hint.toStdString();

    auto* edit = qobject_cast<QLineEdit*>(table->Edits->Items[1].Control);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // The row's values still reach the editor for Edit.
    view->Select(0);
    EXPECT_EQ(edit->text(), password);
    EXPECT_TRUE(Dialogs::History().isEmpty()) << Dialogs::ShownTexts().join(" | ").toStdString();
}

} // namespace
