// The aggregation port screen against qrx5112-sim: the LACP state bits by
// name, the partner ID check, what "Edit" sends, and an agent's refusal in
// the memo.
#include "screens/layer2/AggregatorPortTableForm.h"
#include "tests/support/SimFixture.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

const QString kPort = "1.2.840.802.10006.300.43.1.2.1.1.";

class AggregatorPortSimTest : public ScreenSimFixture<TAggregatorPortTableForm> {
protected:
    NxListView* list() const { return ctl<NxListView>("ListView1"); }
    QLineEdit* actorKey() const { return ctl<QLineEdit>("edtActorKey"); }
    QLineEdit* partnerId() const { return ctl<QLineEdit>("edtPartnerID"); }
    QLineEdit* partnerKey() const { return ctl<QLineEdit>("edtPartnerKey"); }
    QCheckBox* box(int n) const {
        return ctl<QCheckBox>(QString("CheckBox%1").arg(n).toLatin1().constData());
    }
    int rowOf(const QString& port) const {
        for (int r = 0; r < list()->RowCount(); ++r)
            if (list()->Text(r, 0) == port)
                return r;
        return -1;
    }
    // The actor's (first 1) or partner's (first 17) admin state boxes that are ticked, by caption.
    QStringList ticked(int first) const {
        QStringList names;
        for (int n = first; n < first + 8; ++n)
            if (box(n)->isChecked())
                names << box(n)->text();
        return names;
    }
    QString agent(const QString& oid) const { return AgentValue(oid).remove('"').remove(' ').trimmed(); }
    QStringList memo() const { return form->StatusLines(); }
};

TEST_F(AggregatorPortSimTest, ShowsEachPortWithItsLacpBitsByName) {
    open();
    EXPECT_EQ(list()->RowCount(), 12);
    EXPECT_FALSE(button("btnEdit")->isEnabled());
    EXPECT_FALSE(actorKey()->isEnabled()) << "nothing to edit without a port";
    list()->Select(rowOf("1"));
    EXPECT_TRUE(button("btnEdit")->isEnabled());
    EXPECT_TRUE(actorKey()->isEnabled());
    EXPECT_EQ(actorKey()->text(), "1");
    EXPECT_EQ(partnerId()->text(), "000000000000");
    EXPECT_EQ(ticked(1), QStringList({"lacpActivity", "aggregation"}));
    EXPECT_TRUE(ticked(17).isEmpty());
    EXPECT_EQ(box(1)->text(), "lacpActivity");
    EXPECT_EQ(box(8)->text(), "expired");
    list()->Select(-1);
    EXPECT_TRUE(ticked(1).isEmpty());
    EXPECT_TRUE(actorKey()->text().isEmpty());
    EXPECT_FALSE(button("btnEdit")->isEnabled());
    EXPECT_TRUE(Dialogs::History().isEmpty());
}

// A partner ID that is not 12 hex digits stops the write; with one, the
// five edited objects go out together, the ticked bits as one octet.
TEST_F(AggregatorPortSimTest, EditChecksThePartnerIdAndWritesTheBits) {
    struct Case {
        const char* partner;
        bool sent;
    };
    const Case cases[] = {
        {"025A3400000", false},    // 11 digits
        {"025A3400000G", false},   // 12, one not hex
        {"02:5A:34:00:00", false}, // separators
        {"", false},
        {"025a34000001", true},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partner);
        Dialogs::ClearHistory();
        relay->Sets.clear();
        list()->Select(-1);
        list()->Select(rowOf("3"));
        ASSERT_EQ(actorKey()->text(), "3");
        actorKey()->setText("7");
        box(1)->setChecked(true);  // lacpActivity
        box(3)->setChecked(true);  // aggregation
        box(18)->setChecked(true); // partner lacpTimeout
        partnerId()->setText(c.partner);
        partnerKey()->setText("9");
        press("btnEdit");
        ASSERT_TRUE(waitComplete());
        if (!c.sent) {
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{"Invalid MAC address"});
            EXPECT_TRUE(relay->Sets.empty());
            continue;
        }
        EXPECT_TRUE(Dialogs::History().isEmpty());
        ASSERT_EQ(relay->Sets.size(), 1u);
        EXPECT_EQ(relay->Oids(0), QStringList({kPort + "4.3", kPort + "8.3", kPort + "10.3", kPort + "20.3",
                                               kPort + "22.3"}));
        const std::vector<VarBind>& pdu = relay->Sets[0];
        EXPECT_EQ(pdu[0].value.integer, 7);
        EXPECT_EQ(pdu[1].value.octets, QByteArray::fromHex("025a34000001"));
        EXPECT_EQ(pdu[2].value.integer, 9);
        EXPECT_EQ(pdu[3].value.octets, QByteArray::fromHex("a0"));
        EXPECT_EQ(pdu[4].value.octets, QByteArray::fromHex("40"));
        EXPECT_EQ(agent(kPort + "20.3"), "A0");
        EXPECT_EQ(agent(kPort + "4.3"), "7");
        list()->Select(rowOf("3"));
        EXPECT_EQ(ticked(1), QStringList({"lacpActivity", "aggregation"})) << "read again";
        EXPECT_EQ(ticked(17), QStringList{"lacpTimeout"});
    }
}

// Port 1 shares its key with port 2 in trunk 1: the switch refuses a key of
// its own; the memo says so, nothing changes, the screen goes on.
TEST_F(AggregatorPortSimTest, AgentRefusalShownInTheMemo) {
    open();
    list()->Select(rowOf("1"));
    actorKey()->setText("5");
    press("btnEdit");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(agent(kPort + "4.1"), "1");
    const QString lines = memo().join('\n');
    EXPECT_TRUE(lines.contains("Set: ") && lines.contains("nconsistent")) << lines.toStdString();
    EXPECT_TRUE(Dialogs::History().isEmpty());

    list()->Select(rowOf("5"));
    actorKey()->setText("5");
    press("btnEdit");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(kPort + "4.5"), "5");
    EXPECT_TRUE(form->LastWriteText().startsWith("Set: Ok!")) << form->LastWriteText().toStdString();
}

TEST_F(AggregatorPortSimTest, Screenshot) {
    const QString path = qEnvironmentVariable("QRX_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set QRX_SCREENSHOT to a file name";
    TAggregatorPortTableForm& f = open();
    f.setWindowTitle("Aggregator Port Table: 127.0.0.1");
    list()->Select(0);
    WaitUntil([] { return false; }, 300); // let the window paint
    EXPECT_TRUE(f.grab().save(path));
}

} // namespace
