/*
 * Checks how stack outcomes become the codes and texts shown to the operator: RawFromStackCode,
 * RawFromErrorStatus and RawFromReportOid each turn one kind of outcome into a raw value, and
 * NormaliseResult maps that value to a code and text. The stack-code table is checked for
 * duplicate codes and for rows that would end at -528, the code for an unknown result.
 */
#include "snmp/StackResults.h"
#include "snmp/Messages.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Message tables are reset before each test, so the texts compared come from the same state every
// time.
struct StackResultsTest : ::testing::Test {
    void SetUp() override { ResetMessageTables(); }
};

// net-snmp's codes as the operator finally sees them.
TEST_F(StackResultsTest, StackCodesReachTheirTexts) {
    struct Case {
        int stackCode;
        int code;
        const char* text;
    } cases[] = {
        {0, 0, "Ok!"},
        {-24, -405, "(SNMPClass) SNMP request timed out!"},
        {-33, -304, "(SNMPv3USM) Unknown SecurityName!"},
        {-35, -308, "(SNMPv3USM) Authentication failure!"},
        {-34, -303, "(SNMPv3USM) Unsupported SecurityLevel!"},
        {-32, -310, "(SNMPv3USM) Unknown EngineID!"},
        {-36, -311, "(SNMPv3USM) Message not in TimeWindow!"},
        {-37, -306, "(SNMPv3USM) Decryption error!"},
        {-30, -201, "(SNMPv3) Unsupported Security Model!"},
        {-22, -408, "(SNMPClass) Closing session with outstanding requests!"},
        {-3, -418, "(SNMPClass) Invalid Address!"},
        {-12, -422, "(SNMPClass) Transport operation failed!"},
        {-1, -401, "(SNMPClass) Operation failed!"},
        {-9999, -401, "(SNMPClass) Operation failed!"}, // not in the table
    };
    for (const Case& c : cases) {
        // A stack code takes two steps: into a raw value, then into the code and text.
        const NormalisedResult r = NormaliseResult(RawFromStackCode(c.stackCode));
        EXPECT_EQ(r.code, c.code) << c.stackCode;
        EXPECT_EQ(r.text, QString::fromLatin1(c.text)) << c.stackCode;
    }
}

TEST_F(StackResultsTest, EveryRowHasAKnownTextAndCodesAreUnique) {
    std::set<int> seen;
    for (const StackResultRow& row : StackResultTable()) {
        EXPECT_TRUE(seen.insert(row.stackCode).second) << "duplicate " << row.stackCode;
        // A row whose raw value normalises to -528 would show no real text.
        EXPECT_NE(NormaliseResult(row.raw).code, -528) << row.stackCode;
    }
}

// Agent error statuses 1 to 18 map to -100 minus the status; status 19, negative values and larger
// ones fall to -528.
TEST_F(StackResultsTest, AgentErrorStatusPassesOnlyInItsRange) {
    struct Case {
        long status;
        int code;
    } cases[] = {{0, 0}, {2, -102}, {17, -117}, {18, -118}, {19, -528}, {-1, -528}, {1404, -528}, {-5, -528}};
    for (const Case& c : cases)
        EXPECT_EQ(NormaliseResult(RawFromErrorStatus(c.status)).code, c.code) << c.status;
    EXPECT_EQ(NormaliseResult(RawFromErrorStatus(17)).text,
              QStringLiteral("(SNMP) Cannot create/set variable, Not Writable!"));
}

// A report names a context failure by its counter's OID; other report OIDs and an empty one give
// raw 0.
TEST_F(StackResultsTest, ContextReportsByTheirCounter) {
    EXPECT_EQ(NormaliseResult(RawFromReportOid({1, 3, 6, 1, 6, 3, 12, 1, 5, 0})).text,
              QStringLiteral("(SNMPv3) Unknown Context!"));
    EXPECT_EQ(NormaliseResult(RawFromReportOid({1, 3, 6, 1, 6, 3, 12, 1, 4, 0})).text,
              QStringLiteral("(SNMPv3) Unavailable Context!"));
    EXPECT_EQ(RawFromReportOid({1, 3, 6, 1, 6, 3, 15, 1, 1, 3, 0}), 0);
    EXPECT_EQ(RawFromReportOid({}), 0);
}

} // namespace
