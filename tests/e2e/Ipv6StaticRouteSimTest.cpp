// The IPv6 static route screen against qrx5112-sim: "Add" and "Add
// Default" through the dialog (varbinds and their order, an empty metric
// not sent), the next-hop rule, Delete, and a refusal shown.
#include "screens/layer3/Ipv6StaticRouteForm.h"
#include "tests/e2e/Layer3DialogScreenTest.h"

#include <gtest/gtest.h>

namespace {

using namespace layer3test;

constexpr const char* kZero = "00000000000000000000000000000000";

QString cell(int column, const QString& dst, int prefix, const QString& name, const QString& hop) {
    return "1.3.6.1.4.1.32473.12.26.3.1.1." + QString::number(column) + '.' + Octets(dst) + '.' +
           QString::number(prefix) + '.' + Name(name) + '.' + Octets(hop);
}

class Ipv6StaticRouteSimTest : public DialogScreenTest<TIpv6StaticRouteForm> {
protected:
    void fill(const QString& name, const QString& hop, const QString& metric) {
        edit("edtInterface")->setText(name);
        edit("edtNextHop")->setText(hop);
        edit("edtMetric")->setText(metric);
        pressDialog("DlgSetBtn");
    }
};

// Add Default asks for neither destination nor prefix and sends the
// all-zero key; without a metric only the status and backup state go out.
TEST_F(Ipv6StaticRouteSimTest, AddDefaultSendsTheAllZeroKeyWithoutMetric) {
    open();
    ASSERT_EQ(list()->RowCount(), 1);
    form->setWindowTitle("IPv6 Static Route : 127.0.0.1");
    fresh();
    press("btnAddDefault");
    ASSERT_TRUE(form->Dialog()->isVisible());
    EXPECT_EQ(form->Dialog()->windowTitle(), "IPV6 Static Route(Add default): 127.0.0.1");
    EXPECT_EQ(edit("edtDst")->text(), kZero);
    EXPECT_EQ(edit("edtPrefix")->text(), "0");
    EXPECT_FALSE(edit("edtDst")->isEnabled());
    EXPECT_FALSE(edit("edtPrefix")->isEnabled());
    fill("System", "fe80::1", "");
    ASSERT_TRUE(waitComplete());
    EXPECT_TRUE(Dialogs::History().isEmpty());
    const QString hop = "fe800000000000000000000000000001";
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0),
              (QStringList{cell(8, kZero, 0, "System", hop), cell(9, kZero, 0, "System", hop)}));
    EXPECT_EQ(relay->Sets[0][0].value.integer, 4);
    EXPECT_EQ(relay->Sets[0][1].value.integer, 1);
    EXPECT_EQ(agent(cell(5, kZero, 0, "System", hop)), "1") << "the switch's own metric";
    EXPECT_EQ(list()->RowCount(), 2);

    press("btnAdd"); // "Add" asks for the destination again
    EXPECT_TRUE(edit("edtDst")->isEnabled());
    EXPECT_TRUE(edit("edtDst")->text().isEmpty());
}

// Next hops: link-local (all of fe80::/10) and global unicast pass;
// multicast, unspecified, loopback, unique-local and the destination itself
// are refused. A metric outside 1-65535 is refused; a given one goes first.
TEST_F(Ipv6StaticRouteSimTest, NextHopAndMetricChecks) {
    struct Case {
        const char* hop;
        const char* metric;
        const char* text; // "" when sent
        const char* hex;
    };
    constexpr const char* kHop = "Please input a link-local or global unicast IPv6 address";
    constexpr Case kCases[] = {
        {"", "", "Please Set Next Hop Address", ""},
        {"fe80:1", "", "Please input a valid IPv6 address", ""},
        {"ff02::1", "", kHop, ""},
        {"::", "", kHop, ""},
        {"::1", "", kHop, ""},
        {"fc00::1", "", kHop, ""},
        {"2001:db8:77::", "", "Duplicate IP address, Please input a valid Next Hop", ""},
        {"fe80::9", "0", "Metric should between 1-65535", ""},
        {"fe80::9", "65536", "Metric should between 1-65535", ""},
        {"fe90::9", "20", "", "fe900000000000000000000000000009"},
        {"FEBF::9", "", "", "febf0000000000000000000000000009"},
        {"2001:db8:1::1", "65535", "", "20010db8000100000000000000000001"},
    };
    const QString dst = "20010db8007700000000000000000000";
    open();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.hop);
        fresh();
        if (!form->Dialog()->isVisible())
            press("btnAdd");
        EXPECT_EQ(form->Dialog()->windowTitle().left(24), "IPV6 Static Route(Add): ");
        edit("edtDst")->setText("2001:db8:77::");
        edit("edtPrefix")->setText("48");
        fill("System", c.hop, c.metric);
        if (*c.text) {
            EXPECT_EQ(Dialogs::ShownTexts(), QStringList{c.text});
            EXPECT_TRUE(relay->Sets.empty());
            continue;
        }
        ASSERT_TRUE(waitComplete());
        ASSERT_EQ(relay->Sets.size(), 1u);
        QStringList sent{cell(8, dst, 48, "System", c.hex), cell(9, dst, 48, "System", c.hex)};
        if (*c.metric)
            sent.prepend(cell(5, dst, 48, "System", c.hex));
        EXPECT_EQ(relay->Oids(0), sent);
        EXPECT_EQ(agent(cell(8, dst, 48, "System", c.hex)), "1");
        if (*c.metric) {
            EXPECT_EQ(agent(cell(5, dst, 48, "System", c.hex)), QString(c.metric));
        }
    }
    EXPECT_EQ(list()->RowCount(), 4);
}

// A route without an interface name cannot be keyed: the switch refuses
// it, the screen shows it and goes on.
TEST_F(Ipv6StaticRouteSimTest, RefusalIsShownAndTheScreenGoesOn) {
    open();
    press("btnAddDefault");
    fresh();
    fill("nosuch", "fe80::1", "");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(relay->Sets.size(), 1u);
    EXPECT_TRUE(memo().contains("Inconsistent Value")) << memo().toStdString();
    EXPECT_TRUE(form->Dialog()->isVisible());
    fill("voice", "fe80::1", "3");
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(agent(cell(5, kZero, 0, "voice", "fe800000000000000000000000000001")), "3");
}

TEST_F(Ipv6StaticRouteSimTest, DeleteSendsDestroyAlone) {
    open();
    list()->Select(0);
    fresh();
    press("btnDelete");
    ASSERT_TRUE(waitComplete());
    const QString oid =
        cell(8, "20010db8aa0000000000000000000000", 48, "System", "fe80000000000000020000fffe000001");
    ASSERT_EQ(relay->Sets.size(), 1u);
    EXPECT_EQ(relay->Oids(0), QStringList{oid});
    EXPECT_EQ(relay->Sets[0][0].value.integer, 6);
    EXPECT_EQ(agent(oid), "none");
    EXPECT_EQ(ctl<QLabel>("StaticText1")->text(), "0");
    EXPECT_FALSE(button("btnDelete")->isEnabled());
}

TEST_F(Ipv6StaticRouteSimTest, Screenshot) {
    screenshot("IPv6 Static Route");
}

} // namespace
