#include "snmp/Oid.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QString Reference(const Oid& oid) {
    QStringList parts;
    for (uint32_t v : oid)
        parts << QString::number(v);
    return parts.join(QLatin1Char('.'));
}

// Dotted text of any length and any sub-identifier, and back again.
TEST(OidTextTest, TextOfAnyOidReadsBackTheSame) {
    Oid longest(128, 4294967295u); // far past any buffer a writer might keep
    Oid ramp;
    for (uint32_t v = 1; v < 4000000000u; v = v * 7 + 3)
        ramp.push_back(v);
    const struct {
        const char* label;
        Oid oid;
        const char* text; // or nullptr: as the reference writes it
    } cases[] = {
        {"empty", {}, ""},
        {"zero", {0}, "0"},
        {"sysDescr.0", {1, 3, 6, 1, 2, 1, 1, 1, 0}, "1.3.6.1.2.1.1.1.0"},
        {"largest sub-identifier", {1, 4294967295u, 10}, "1.4294967295.10"},
        {"powers of ten", {9, 10, 99, 100, 999999999, 1000000000}, "9.10.99.100.999999999.1000000000"},
        {"128 largest", longest, nullptr},
        {"every length of number", ramp, nullptr},
    };
    for (const auto& c : cases) {
        const QString text = OidToText(c.oid);
        EXPECT_EQ(text, c.text ? QString::fromLatin1(c.text) : Reference(c.oid)) << c.label;
        if (!c.oid.empty())
            EXPECT_EQ(OidFromText(text), c.oid) << c.label;
    }
}

} // namespace
