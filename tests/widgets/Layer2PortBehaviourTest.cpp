// The port security tables of "Layer 2 > Port Management": which of them
// carries the red "no limit" note under its buttons, and which buttons each
// one offers (the VLAN-on-port limits are added but never deleted). Nothing
// is read from an agent here.
#include "app/catalogue/Layer2PortTables.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/GenericScreen.h"
#include "views/SNMPEditorPanel.h"

#include "tests/support/FreePort.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Layer2PortBehaviour : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMessageTables();
        Dialogs::SetScripted(true);
        Dialogs::ClearHistory();
        // Should a read start, it goes to a loopback port where nobody listens.
        SessionDefaults().device = NxSNMPDevice{QStringLiteral("127.0.0.1"), FreeUdpPort()};
    }
    void TearDown() override { Dialogs::ClearHistory(); }
};

TEST_F(Layer2PortBehaviour, PortSecurityTablesShowTheirButtonsAndOnlyTheVlanTableTheNoLimitNote) {
    struct Case {
        const char* name;
        const GenericScreenSpec* spec;
        bool note;
        bool add;
        bool remove;
        bool edit;
    };
    const Case cases[] = {
        {"VLAN table", &PortSecurityVlanScreen, true, false, false, true},
        {"VLAN on port table", &PortSecurityVlanOnPortScreen, false, true, false, false},
        {"port table", &PortSecurityPortScreen, false, false, false, true},
        {"delete table", &PortSecurityDeleteScreen, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TConfigForm> form(CreateGenericScreen(*c.spec, QStringLiteral("10.90.90.90"), 1.0f));
        ASSERT_TRUE(form->Panel());
        const TCtrlBtnPanel* buttons = form->Panel()->Buttons;
        EXPECT_EQ(!buttons->AddBtn->isHidden(), c.add);
        EXPECT_EQ(!buttons->DeleteBtn->isHidden(), c.remove);
        EXPECT_EQ(!buttons->EditBtn->isHidden(), c.edit);

        const QLabel* note = buttons->MessageLine;
        EXPECT_EQ(!note->isHidden(), c.note);
        if (!c.note)
            continue;
        EXPECT_EQ(note->text().toStdString(), "Max Learn Address:\n-1 means no_limit");
        EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(note->font().pointSize(), 8);
        EXPECT_TRUE(note->font().bold());
        EXPECT_GT(note->y(), buttons->CloseBtn->geometry().bottom()) << "the note sits under the buttons";
    }
}

} // namespace
