// The four views of IP-MAC binding's own access list against qrx5112-sim:
// each shows the masks or rules the switch built for the binding in acl
// mode, its row in locked controls, and never writes (Refresh only); a new
// acl binding made behind their back shows after Refresh.
#include "screens/layer2/StackingPortUitForm.h"
#include "screens/security/IpBindAclViews.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using IpBindAclViewsSimTest = SimFixture;

struct View {
    const char* label;
    std::function<std::unique_ptr<TTableScreen>()> make;
    const char* caption;
    int rowsAfterSecondBinding; // with the served acl binding and one more
    int column;                 // a column of the first row and its text
    const char* text;
    const char* lockedEdit;
};

template <class T> std::unique_ptr<TTableScreen> Make() {
    return std::make_unique<T>();
}

TEST_F(IpBindAclViewsSimTest, ViewsShowWhatTheSwitchBuiltAndNeverWrite) {
    const View views[] = {
        {"Ethernet mask", Make<TIBPACLEtherMaskForm>, "IP-MAC Binding Ethernet Mask", 1, 1, "enabled",
         "edtID"},
        {"Ethernet rule", Make<TIBPEtherRuleForm>, "IP-MAC Binding Ethernet Rule", 2, 2, "ARP (0806)",
         "edtRuleType"},
        {"IP mask", Make<TIBPIPMaskForm>, "IP-MAC Binding IP Mask", 1, 2, "255.255.255.255", "edtSrcIPMask"},
        {"IP rule", Make<TIBPIPRuleForm>, "IP-MAC Binding IP Rule", 2, 3, "10.90.90.20", "edtSrcIP"},
    };
    SetRecorder& recorder = UseRelay();
    for (const View& v : views) {
        SCOPED_TRACE(v.label);
        std::unique_ptr<TTableScreen> form = v.make();
        form->show();
        ASSERT_TRUE(WaitUntil([&] { return form->DataComplete && form->Idle(); }));
        EXPECT_EQ(form->windowTitle(), v.caption);
        NxListView* list = form->List();
        ASSERT_EQ(list->RowCount(), 1);
        EXPECT_EQ(list->Text(0, v.column), v.text);
        for (const char* write : {"SetBtn", "AddBtn", "DeleteBtn", "btnStop"})
            EXPECT_EQ(form->findChild<QPushButton*>(write), nullptr) << write;
        list->Select(0);
        auto* edit = form->findChild<QLineEdit*>(v.lockedEdit);
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->text().isEmpty());
        EXPECT_FALSE(edit->isEnabled()) << "shown, never typed";
        for (auto* combo : form->findChildren<QComboBox*>())
            EXPECT_FALSE(combo->isEnabled());
        for (int item = 0; item < 6; ++item)
            if (TStackingPortUitForm* ports = form->PortSelector(item)) {
                EXPECT_FALSE(ports->isEnabled());
                EXPECT_TRUE(ports->PortCheckBoxes.at(5)->isChecked()) << "the binding's port 6";
            }
        EXPECT_TRUE(Press(form.get(), "btnClose"));
    }

    // Another binding in acl mode: the rule views show its rule on Refresh.
    const QString b = "1.3.6.1.4.1.32473.12.23.4.1.1.";
    ASSERT_EQ(AgentSet({b + "2.10.90.90.40", "x", "001a2b3c4d40", b + "6.10.90.90.40", "i", "2",
                        b + "3.10.90.90.40", "i", "4"})
                  .exitCode,
              0);
    for (const View& v : views) {
        SCOPED_TRACE(v.label);
        std::unique_ptr<TTableScreen> form = v.make();
        form->show();
        ASSERT_TRUE(WaitUntil([&] { return form->DataComplete && form->Idle(); }));
        EXPECT_TRUE(Press(form.get(), "RefreshBtn"));
        ASSERT_TRUE(WaitUntil([&] { return form->DataComplete && form->Idle(); }));
        EXPECT_EQ(form->List()->RowCount(), v.rowsAfterSecondBinding);
    }
    EXPECT_TRUE(recorder.Sets.empty()) << "the views never write";
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

} // namespace

namespace {

// Pictures of the four views for the eye: QRX_SCREENSHOT=/tmp/ipb.png under
// xvfb-run writes /tmp/ipb-1.png to /tmp/ipb-4.png.
TEST_F(IpBindAclViewsSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    const std::function<std::unique_ptr<TTableScreen>()> makers[] = {
        Make<TIBPACLEtherMaskForm>, Make<TIBPEtherRuleForm>, Make<TIBPIPMaskForm>, Make<TIBPIPRuleForm>};
    int n = 0;
    for (const auto& make : makers) {
        std::unique_ptr<TTableScreen> form = make();
        form->show();
        ASSERT_TRUE(WaitUntil([&] { return form->DataComplete && form->Idle(); }));
        form->List()->Select(0);
        WaitUntil([] { return false; }, 300);
        QString file = path;
        file.replace(".png", QStringLiteral("-%1.png").arg(++n));
        EXPECT_TRUE(form->grab().save(file));
    }
}

} // namespace
