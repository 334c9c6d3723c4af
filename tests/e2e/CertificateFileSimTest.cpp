// The certificate screen against qrx5112-sim: "Set Checked" sends exactly the
// ticked fields, a load ends with an RSA certificate, the address is checked
// only when ticked, the switch's refusal is shown, deleting is confirmed,
// and the boxes are cleared after every write.
#include "screens/system/CertificateFileForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Every field OID is this prefix plus its column and instance; the trailing dot belongs to the
// prefix.
const QString kGroup = "1.3.6.1.4.1.32473.12.7.2.";
const QString kAddress = kGroup + "1.0", kPath = kGroup + "2.0", kKeyPath = kGroup + "3.0",
              kControl = kGroup + "4.0";
// Box indices 0 to 3 stand for address, file path, key path and control, as used by box(), tick()
// and the cases' ticked lists. A full SET carries its OIDs in the same order.
const char* const kBoxes[] = {"CheckBox_IPAddress", "CheckBox_FilePath", "CheckBox_KeyFilePath",
                              "CheckBox_FileControl"};

class CertificateFileSimTest : public ScreenSimFixture<TCertificateFileForm> {
protected:
    QLineEdit* address() const { return ctl<QLineEdit>("ED_IPAddress"); }
    QLineEdit* path() const { return ctl<QLineEdit>("ED_FilePath"); }
    QLineEdit* keyPath() const { return ctl<QLineEdit>("ED_KeyFilePath"); }
    QComboBox* control() const { return ctl<QComboBox>("Combox_FileControl"); }
    QLineEdit* status() const { return ctl<QLineEdit>("ED_Status"); }
    // i is not bounds-checked and must be 0-3.
    QCheckBox* box(int i) const { return ctl<QCheckBox>(kBoxes[i]); }
    void tick(std::initializer_list<int> boxes) {
        for (int i : boxes)
            box(i)->setChecked(true);
    }
    bool noneTicked() const {
        for (int i = 0; i < 4; ++i)
            if (box(i)->isChecked())
                return false;
        return true;
    }
    // findText returns -1 for an unknown text, which leaves the combo with no current item.
    void choose(const char* action) { control()->setCurrentIndex(control()->findText(action)); }
    QString memo() const { return form->StatusLines().join('\n'); }
};

TEST_F(CertificateFileSimTest, LoadSendsTheTickedFieldsAndEndsWithAnRsaCertificate) {
    open();
    EXPECT_EQ(status()->text(), "none");
    EXPECT_EQ(control()->currentText(), "inactive");
    address()->setText("10.90.90.200");
    path()->setText("certs/switch.pem");
    keyPath()->setText("certs/switch.key");
    choose("start");
    press("btnCheckAll");
    relay->Sets.clear();
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    // Ticking all four boxes sends one SET with the OIDs in box order.
    EXPECT_EQ(relay->Oids(0), QStringList({kAddress, kPath, kKeyPath, kControl}));
    EXPECT_EQ(relay->Sets[0][1].value.octets, QByteArray("certs/switch.pem"));
    // Choosing "start" is sent as the integer 3.
    EXPECT_EQ(relay->Sets[0][3].value.integer, 3);
    EXPECT_EQ(status()->text(), "rsa");
    // After the load the screen reads the switch again: control is back to inactive, status is rsa
    // and the path comes back as it was sent.
    EXPECT_EQ(control()->currentText(), "inactive");
    EXPECT_EQ(path()->text(), "certs/switch.pem") << "read back";
    EXPECT_TRUE(noneTicked());
    EXPECT_TRUE(form->StatusErrors().isEmpty()) << memo().toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// The address is checked only when its box is ticked; the rest of the
// refusals come before anything is sent.
TEST_F(CertificateFileSimTest, AddressCheckedOnlyWhenTicked) {
    struct Case {
        const char* address;
        std::vector<int> ticked;
        const char* refusal; // nullptr: sent
        QStringList oids;
    };
    const Case kCases[] = {
        {"10.90.90.300", {0, 3}, "Please input a valid ip", {}},
        {"0.0.0.0", {0}, "Please input a valid ip", {}},
        {"", {0}, "Please input a valid ip", {}},
        {"10.90.90.300", {1}, nullptr, {kPath}},
        {"10.90.90.300", {}, "Please check the items to set.", {}},
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.address);
        Dialogs::ClearHistory();
        relay->Sets.clear();
        address()->setText(c.address);
        path()->setText("a.pem");
        for (int i : c.ticked)
            box(i)->setChecked(true);
        press("SetBtn");
        if (c.refusal) {
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.refusal});
            EXPECT_TRUE(relay->Sets.empty());
            EXPECT_EQ(address()->text(), c.address) << "what was typed stays";
            // A refusal leaves the boxes ticked, so they are cleared here before noneTicked() and
            // the next case; after a write the screen clears them itself.
            press("btnClearAll");
        } else {
            ASSERT_TRUE(waitComplete());
            EXPECT_TRUE(Dialogs::History().isEmpty());
            ASSERT_EQ(relay->Sets.size(), 1u);
            EXPECT_EQ(relay->Oids(0), c.oids);
        }
        EXPECT_TRUE(noneTicked());
    }
}

// A load without the paths on the switch is refused; the refusal is shown,
// nothing changes and the boxes are cleared all the same.
TEST_F(CertificateFileSimTest, RefusedLoadIsShown) {
    open();
    address()->setText("10.90.90.200");
    choose("start");
    tick({0, 3});
    relay->HoldAfter = 1; // the set's answer passes, the read waits
    press("SetBtn");
    // Waits until the Set result is in the memo while the read after it is still held.
    ASSERT_TRUE(WaitUntil([&] { return memo().contains("Set: "); }));
    EXPECT_TRUE(memo().contains("Inconsistent Value")) << memo().toStdString();
    // -1 ends the holding, and Release() lets the held read through so the screen can finish.
    relay->HoldAfter = -1;
    relay->Release();
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(status()->text(), "none");
    // The refused SET changed nothing: the address is still the simulator's 0.0.0.0.
    EXPECT_EQ(AgentValue(kAddress), "0.0.0.0");
    EXPECT_TRUE(noneTicked());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(CertificateFileSimTest, DeleteIsConfirmed) {
    // Seeds a loaded certificate using net-snmp type letters a (IpAddress), s (string) and i
    // (integer), so the screen opens with status rsa.
    ASSERT_TRUE(AgentSet(
        {kAddress, "a", "10.90.90.200", kPath, "s", "a.pem", kKeyPath, "s", "a.key", kControl, "i", "3"}));
    open();
    EXPECT_EQ(status()->text(), "rsa");
    choose("delete");
    tick({3});
    // The queued answer is taken by the next confirmation dialog, here Cancel.
    Dialogs::QueueAnswer(QMessageBox::Cancel);
    press("SetBtn");
    EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Delete the certificate on the switch?"});
    EXPECT_TRUE(relay->Sets.empty());
    EXPECT_TRUE(box(3)->isChecked()) << "nothing was written: the choice stays";

    // With Ok the delete is sent alone as the integer 4, and the status reads none afterwards.
    Dialogs::QueueAnswer(QMessageBox::Ok);
    press("SetBtn");
    ASSERT_TRUE(waitComplete());
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{kControl});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 4);
    EXPECT_EQ(status()->text(), "none");
}

TEST_F(CertificateFileSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TCertificateFileForm& f = open();
    f.setWindowTitle("SSL Certificate File: 127.0.0.1");
    // Waits out 300 with a predicate that never holds, letting the window paint.
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
