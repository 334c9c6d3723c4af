// The SSL screen against qrx5112-sim: the cipher-suite octet shown through
// four boxes and written back with its low bits as read, the three values in
// one set, and the refusals of empty or bad fields before anything is sent.
#include "screens/system/SSLManagementForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// SSL status, cipher-suite octet and cache time-out; a Set sends them in this order.
const QString kStatus = "1.3.6.1.4.1.32473.12.7.1.1.0";
const QString kSuites = "1.3.6.1.4.1.32473.12.7.1.2.0";
const QString kCache = "1.3.6.1.4.1.32473.12.7.1.3.0";

// DecodeSuites takes exactly two hex digits of either case and reads the four suites from the high
// digit, most significant bit first: A0 is 1010. The low digit is ignored, so f5 reads as all
// enabled.
TEST(SslCipherSuites, DecodeAndEncode) {
    using F = TSSLManagementForm;
    EXPECT_EQ(F::DecodeSuites("A0"), QList<bool>({true, false, true, false}));
    EXPECT_EQ(F::DecodeSuites("f5"), QList<bool>({true, true, true, true}));
    EXPECT_EQ(F::DecodeSuites("00"), QList<bool>({false, false, false, false}));
    // Anything other than two hex digits decodes to an empty list, including an empty string and
    // the text (NULL).
    for (const char* bad : {"", "8", "A00", "G0", "0G", "(NULL)"})
        EXPECT_TRUE(F::DecodeSuites(bad).isEmpty()) << bad;
    // EncodeSuites builds the high digit from the four flags and appends the given low digit in
    // upper case.
    EXPECT_EQ(F::EncodeSuites({true, true, true, true}, '0'), "F0");
    EXPECT_EQ(F::EncodeSuites({false, false, false, false}, '0'), "00");
    EXPECT_EQ(F::EncodeSuites({true, false, true, false}, '0'), "A0");
    EXPECT_EQ(F::EncodeSuites({false, true, false, true}, 'c'), "5C") << "the low digit as read";
}

class SSLManagementSimTest : public ScreenSimFixture<TSSLManagementForm> {
protected:
    QComboBox* status() const { return ctl<QComboBox>("cbxSSLVersion"); }
    QLineEdit* cache() const { return ctl<QLineEdit>("edtCacheTimeOut"); }
    // Boxes 1 to 4 follow the octet's bit order, box 1 being the top bit.
    QComboBox* suite(int n) const { return ctl<QComboBox>(qPrintable(QString("cbxciphersuites%1").arg(n))); }
    QStringList suites() const {
        QStringList out;
        for (int n = 1; n <= 4; ++n)
            out << suite(n)->currentText();
        return out;
    }
    // findText returns -1 for a text the box does not offer, and that leaves the box with no
    // selection.
    void choose(const QStringList& texts) {
        for (int n = 1; n <= 4; ++n)
            suite(n)->setCurrentIndex(suite(n)->findText(texts[n - 1]));
    }
};

TEST_F(SSLManagementSimTest, ShowsTheSwitchsSuites) {
    open();
    EXPECT_EQ(status()->currentText(), "disabled");
    EXPECT_EQ(cache()->text(), "600");
    // E0 is 1110 in the high digit, so only the fourth suite is off.
    EXPECT_EQ(suites(), QStringList({"enabled", "enabled", "enabled", "disabled"})); // E0
    // Changing the agent does not change the screen until Refresh reads it again.
    ASSERT_TRUE(AgentSet({kSuites, "x", "A0"}));
    press("RefreshBtn");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(suites(), QStringList({"enabled", "disabled", "enabled", "disabled"}));
    EXPECT_TRUE(form->StatusErrors().isEmpty());
}

// One set of status, suites and time-out, in that order; the suites octet
// from the boxes over the low bits the switch reported.
TEST_F(SSLManagementSimTest, SetSendsTheThreeValuesInOneRequest) {
    // held is written to the agent and read with Refresh before the boxes change, so the low digit
    // comes from the switch: E5 with enabled, disabled, disabled, enabled gives the high digit
    // 1001 = 9, keeps 5 and sends 95.
    struct Case {
        const char* held; // the octet on the switch before
        QStringList chosen;
        const char* sent;
    };
    const Case kCases[] = {
        {"E0", {"enabled", "enabled", "enabled", "enabled"}, "F0"},
        {"E0", {"disabled", "disabled", "disabled", "disabled"}, "00"},
        {"E5", {"enabled", "disabled", "disabled", "enabled"}, "95"},
    };
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.sent);
        ASSERT_TRUE(AgentSet({kSuites, "x", c.held}));
        press("RefreshBtn");
        ASSERT_TRUE(waitComplete());
        choose(c.chosen);
        status()->setCurrentIndex(status()->findText("enabled"));
        cache()->setText("900");
        relay->Sets.clear();
        press("SetBtn");
        ASSERT_TRUE(waitComplete());
        // All three values travel in a single request, not one per object.
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList({kStatus, kSuites, kCache}));
        EXPECT_EQ(relay->Sets[0][0].value.integer, 3);
        EXPECT_EQ(relay->Sets[0][1].value.octets.toHex().toUpper(), QByteArray(c.sent));
        EXPECT_EQ(relay->Sets[0][2].value.unsignedValue, 900u);
        // After the set the screen reads the switch again, and the boxes must still show what was
        // chosen.
        EXPECT_EQ(suites(), c.chosen) << "read back";
        EXPECT_TRUE(form->StatusErrors().isEmpty()) << form->StatusLines().join('\n').toStdString();
    }
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

TEST_F(SSLManagementSimTest, EmptyOrBadFieldsSendNothing) {
    struct Case {
        const char* cache;
        int emptySuite; // 0: none
        const char* text;
        const char* left; // what the edit holds afterwards
    };
    // Each check refuses before any request, so the loop presses Set without waiting for one to
    // finish.
    constexpr Case kCases[] = {
        {"", 0, "Some items are empty.", ""},
        {"600", 3, "Some items are empty.", "600"},
        {"ten", 0, "Some items are empty.", ""}, // the edit takes digits only
        {"59", 0, "Cache Time Out must be a number from 60 to 86400.", "59"},
        {"86401", 0, "Cache Time Out must be a number from 60 to 86400.", "86401"},
    };
    open();
    relay->Sets.clear();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cache);
        Dialogs::ClearHistory();
        cache()->setText(c.cache);
        choose({"enabled", "enabled", "enabled", "disabled"});
        if (c.emptySuite)
            suite(c.emptySuite)->setCurrentIndex(-1);
        press("SetBtn");
        EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
        // A refused Set leaves DataComplete true.
        EXPECT_TRUE(form->DataComplete);
        EXPECT_EQ(cache()->text(), c.left) << "what was typed stays";
    }
    // Checked after all cases, so a send from any one of them fails the test.
    EXPECT_TRUE(relay->Sets.empty());
}

TEST_F(SSLManagementSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TSSLManagementForm& f = open();
    f.setWindowTitle("SSL Management: 127.0.0.1");
    WaitUntil([] { return false; }, 300);
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
