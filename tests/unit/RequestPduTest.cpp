// The request engine's PDUs and its reading of replies, without a network.
#include "snmp/Messages.h"
#include "snmp/OptionList.h"
#include "snmp/Request.h"
#include "snmp/StackResults.h"
#include "snmp/Syntax.h"

#include <QCoreApplication>
#include <climits>
#include <gtest/gtest.h>

namespace {

// Turns dotted text into an Oid and dereferences the parse result directly, so only well-formed
// literals are passed to it.
Oid O(const char* text) {
    return *OidFromText(QString::fromLatin1(text));
}

// Converts each varbind's OID to dotted text in PDU order, so a whole request can be compared with
// one expected list.
std::vector<QString> OidTexts(const NxSNMPRequest::Pdu& pdu) {
    std::vector<QString> out;
    for (const VarBind& vb : pdu.varbinds)
        out.push_back(OidToText(vb.oid));
    return out;
}

// Builds a value with only its type set; it is used for exception markers such as noSuchObject and
// endOfMibView, which carry no payload.
SnmpValue Exception(uint8_t type) {
    SnmpValue v;
    v.type = type;
    return v;
}

// Pairs a parsed OID with a value, moving the value into the varbind.
VarBind Vb(const char* oid, SnmpValue value) {
    return {O(oid), std::move(value)};
}

// Builds a reply as the stack hands it over: raw is the result or error status and errorIndex the
// 1-based varbind it names. The fixed agent address and port let tests check that ReadReply copies
// them into the error it fills.
StackReply Reply(std::vector<VarBind> varbinds, int raw = 0, int errorIndex = 0) {
    StackReply r;
    r.raw = raw;
    r.errorIndex = errorIndex;
    r.varbinds = std::move(varbinds);
    r.agentAddress = QStringLiteral("127.0.0.1");
    r.agentPort = 16161;
    return r;
}

// A table of interfaces: the index is not an object of its own.
constexpr VarDescriptor kIfTable[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.2.1.2.2.1.2", "Descr", SynDisplayString, AccReadOnly},
    {"1.3.6.1.2.1.2.2.1.7", "Admin", SynInteger, AccReadWrite},
    {"1.3.6.1.2.1.2.2.1.10", "In", SynCounter, AccReadOnly},
    {},
};

// Four writable scalars with four syntaxes, so a set shows how each syntax turns text into a
// value; the keyless-table test reuses them as columns.
constexpr VarDescriptor kScalars[] = {
    {"1.3.6.1.4.1.32473.999.4.1", "Integer", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.2", "String", SynDisplayString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.3", "Address", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.4.4", "Octets", SynOctetString, AccReadWrite},
    {},
};

// Two index items, the second an implied display string.
constexpr VarDescriptor kTwoKeys[] = {
    {"1.3.6.1.4.1.32473.999.9.1.1", "Unit", SynInteger, AccNotAccess},
    {"", "Name", SynDisplayString, AccNotAccess | Implied},
    {"1.3.6.1.4.1.32473.999.9.1.3", "Value", SynInteger, AccReadWrite},
    {},
};

// Each test starts from fresh message tables and a handler that collects every error the request
// reports, which separates reported errors from thrown exceptions.
class RequestPduTest : public ::testing::Test {
protected:
    // Resetting the message tables first keeps the code-to-text lookups the same in every test;
    // the handler captures the fixture, so reported errors land in its own vector.
    void SetUp() override {
        ResetMessageTables();
        request.ErrorHandler = [this](const NxSNMPError& e) { reported.push_back(e); };
    }
    // The request under test; each test sets VarList before calling it.
    NxSNMPRequest request;
    // Errors passed to ErrorHandler, in the order they were reported.
    std::vector<NxSNMPError> reported;
};

// ------------------------------------------------------------------ reads --

TEST_F(RequestPduTest, ReadPduByListKind) {
    // One list kind: the instance suffix it is given, the PDU kind it must produce and the OIDs
    // that PDU must ask for.
    struct Case {
        const char* label;
        uint8_t kind;
        const char* suffix;
        PduKind pduKind;
        std::vector<QString> oids;
    };
    // Single-value kinds send a Get for each item at an instance: .0 when the suffix is empty,
    // otherwise the suffix, so 12 gives .12. Both table kinds send a GetNext at each bare column.
    // The index item, whose OID is blank, is never asked for.
    const Case cases[] = {
        {"scalar group",
         SVT_SV,
         "",
         PduKind::Get,
         {"1.3.6.1.2.1.2.2.1.2.0", "1.3.6.1.2.1.2.2.1.7.0", "1.3.6.1.2.1.2.2.1.10.0"}},
        {"one instance",
         MVT_SV,
         "12",
         PduKind::Get,
         {"1.3.6.1.2.1.2.2.1.2.12", "1.3.6.1.2.1.2.2.1.7.12", "1.3.6.1.2.1.2.2.1.10.12"}},
        {"table",
         MVT_FMV,
         "",
         PduKind::GetNext,
         {"1.3.6.1.2.1.2.2.1.2", "1.3.6.1.2.1.2.2.1.7", "1.3.6.1.2.1.2.2.1.10"}},
        {"table, other kind",
         MVT_UMV,
         "",
         PduKind::GetNext,
         {"1.3.6.1.2.1.2.2.1.2", "1.3.6.1.2.1.2.2.1.7", "1.3.6.1.2.1.2.2.1.10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Key count 1 makes item 0 the row index, which is why four items give three varbinds.
        request.VarList = NxSNMPVarList(kIfTable, c.kind, 1);
        request.VarList.InstanceSuffix = QString::fromLatin1(c.suffix);
        // A stale instance from an earlier walk, planted to show that a first read clears it.
        request.VarList.Item(1).InstanceOid = "1.3.6.1.2.1.2.2.1.2.3";
        // true marks the first read of an exchange; an empty optional would mean nothing is sent.
        const auto pdu = request.PrepareRead(true);
        ASSERT_TRUE(pdu);
        EXPECT_EQ(pdu->kind, c.pduKind);
        EXPECT_EQ(OidTexts(*pdu), c.oids);
        for (const VarBind& vb : pdu->varbinds)
            EXPECT_EQ(vb.value.type, Asn::Null) << "reads carry empty values";
        EXPECT_EQ(request.VarList.Item(1).InstanceOid, "") << "a first read starts afresh";
    }
}

// A continued read skips items flagged AccInvalid and asks each other item for the instance after
// the one it reached last, so a walk resumes column by column.
TEST_F(RequestPduTest, ContinuedReadAsksForTheLastInstances) {
    request.VarList = NxSNMPVarList(kIfTable, MVT_FMV, 1);
    request.VarList.Item(2).Flags |= AccInvalid; // left out of this exchange
    request.VarList.Item(1).InstanceOid = "1.3.6.1.2.1.2.2.1.2.7";
    request.VarList.Item(3).InstanceOid = "1.3.6.1.2.1.2.2.1.10.7";
    const auto pdu = request.PrepareRead(false);
    ASSERT_TRUE(pdu);
    EXPECT_EQ(pdu->kind, PduKind::GetNext);
    EXPECT_EQ(OidTexts(*pdu), (std::vector<QString>{"1.3.6.1.2.1.2.2.1.2.7", "1.3.6.1.2.1.2.2.1.10.7"}));
    // items maps each varbind back to its list position, here skipping the index at 0 and the
    // invalid item at 2, so the answers can be put back in the right items.
    EXPECT_EQ(pdu->items, (std::vector<int>{1, 3}));
}

// A single-value list has nothing to walk on from, so a continued read is refused with an
// exception rather than through ErrorHandler.
TEST_F(RequestPduTest, ContinuedReadOfASingleValueListThrows) {
    for (uint8_t kind : {SVT_SV, MVT_SV}) {
        request.VarList = NxSNMPVarList(kScalars, kind, 0);
        try {
            request.PrepareRead(false);
            ADD_FAILURE() << "no exception for kind " << int(kind);
        } catch (const NxException& e) {
            EXPECT_EQ(e.code(), -510);
            EXPECT_EQ(e.text(), "Can't send get-next command for a SNMP variable list with single value!");
        }
    }
}

// For an unknown kind, 9, PrepareRead does not throw: it reports to the handler, raises ErrorCount
// and returns an empty optional.
TEST_F(RequestPduTest, ReadOfAnUnknownKindIsReportedNotSent) {
    request.VarList = NxSNMPVarList(kScalars, 9, 0);
    EXPECT_FALSE(request.PrepareRead(true));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].code, -515);
    EXPECT_EQ(reported[0].text, "Bad item type of SNMP variable list!");
    EXPECT_EQ(reported[0].errorCount, 1u);
    // The request's own ErrorCount and the count carried in the reported error agree after the
    // first failure.
    EXPECT_EQ(request.ErrorCount, 1u);
}

// When an asynchronous read cannot even be built, the failure is not reported during GetAsync. It
// is posted to the event loop, arrives with endOfWalk set, and the reply callback never runs.
TEST_F(RequestPduTest, AsynchronousReadRefusedBeforeSendingIsReportedLater) {
    // The second item's OID text does not parse, which surfaces as -417.
    constexpr VarDescriptor kNoOid[] = {
        {"1.3.6.1.4.1.32473.999.4.1", "Integer", SynInteger, AccReadWrite},
        {"not an oid", "Broken", SynInteger, AccReadWrite},
        {},
    };
    struct Case {
        const char* label;
        NxSNMPVarList list;
        int code;
    };
    const Case cases[] = {
        {"list of unknown kind", NxSNMPVarList(kScalars, 9, 0), -515},
        {"item without an object identifier", NxSNMPVarList(kNoOid, SVT_SV, 0), -417},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        reported.clear();
        // The case's list is copied in, so each pass of the loop starts from an untouched list.
        request.VarList = c.list;
        bool handled = false;
        EXPECT_FALSE(request.GetAsync(
            [&](NxSNMPRequest2Controls*, const NxSNMPError&, NxSNMPVarList&) { handled = true; }, nullptr,
            true));
        EXPECT_TRUE(reported.empty()) << "reported inside the call";
        // Running pending events delivers the posted error, exactly once.
        QCoreApplication::processEvents();
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].code, c.code);
        EXPECT_FALSE(reported[0].text.isEmpty());
        EXPECT_TRUE(reported[0].endOfWalk);
        EXPECT_EQ(reported[0].errorCount, request.ErrorCount);
        EXPECT_FALSE(handled) << "not sent: no reply";
    }
}

// A walk counts its rows from the last first read and stops itself once the count passes
// kMaxWalkRows, which the texts below show is 100000.
TEST_F(RequestPduTest, WalkStopsAtTheRowLimit) {
    constexpr VarDescriptor kOne[] = {
        {" ", "Index", SynInteger, AccNotAccess},
        {"1.3.6.1.2.1.2.2.1.2", "Descr", SynDisplayString, AccReadOnly},
        {},
    };
    request.VarList = NxSNMPVarList(kOne, MVT_FMV, 1);
    std::optional<NxSNMPRequest::Pdu> pdu = request.PrepareRead(true);
    NxSNMPError error;
    bool more = false;
    int rows = 0;
    // An agent whose table never ends: every answer is the next row.
    for (uint32_t n = 1; n <= uint32_t(NxSNMPRequest::kMaxWalkRows) + 1; ++n) {
        // Each answer is the column plus n, so it always advances past the instance asked for and
        // stays inside the column; only the row limit can end this loop.
        Oid next = O("1.3.6.1.2.1.2.2.1.2");
        next.push_back(n);
        const auto outcome =
            request.ReadReply(*pdu, Reply({{next, SnmpValue::MakeOctets("row")}}), error, more);
        // Replies 1 to 100000 come back as Row and reply 100001 is the first that does not, which
        // is why the loop bound is one past the limit.
        if (outcome != NxSNMPRequest::ReadOutcome::Row)
            break;
        ++rows;
        pdu = request.PrepareRead(false);
    }
    // The stop is reported as error -530 with endOfWalk set and more cleared, not as a plain end
    // of table.
    EXPECT_EQ(rows, 100000);
    EXPECT_EQ(error.code, -530);
    EXPECT_EQ(error.text, "The table has more than 100000 rows; the walk was stopped!");
    EXPECT_TRUE(error.endOfWalk);
    EXPECT_FALSE(more);

    // A new walk starts counting again.
    pdu = request.PrepareRead(true);
    EXPECT_EQ(request.ReadReply(*pdu, Reply({{O("1.3.6.1.2.1.2.2.1.2.1"), SnmpValue::MakeOctets("row")}}),
                                error, more),
              NxSNMPRequest::ReadOutcome::Row);
    pdu = request.PrepareRead(false);
    EXPECT_EQ(request.ReadReply(*pdu, Reply({{O("1.3.6.1.2.1.2.2.1.2.2"), SnmpValue::MakeOctets("row")}}),
                                error, more),
              NxSNMPRequest::ReadOutcome::Row);
}

// ------------------------------------------------------------------- sets --

TEST_F(RequestPduTest, SetPduByListKind) {
    // A single-value list with key count 0, so every item is sent and each gets the .0 instance.
    request.VarList = NxSNMPVarList(kScalars, SVT_SV, 0);
    const char* values[] = {"-5", "abc", "10.0.0.1", "00ff"};
    for (int i = 0; i < 4; ++i)
        request.VarList.Item(i).Value = values[i];
    // An empty column list and no source send every sendable item with the values stored in the
    // list.
    NxSNMPRequest::Pdu pdu = request.PrepareSet("", nullptr);
    EXPECT_EQ(pdu.kind, PduKind::Set);
    ASSERT_EQ(pdu.varbinds.size(), 4u);
    EXPECT_EQ(OidToText(pdu.varbinds[0].oid), "1.3.6.1.4.1.32473.999.4.1.0");
    EXPECT_EQ(pdu.varbinds[0].value.type, Asn::Integer);
    EXPECT_EQ(pdu.varbinds[0].value.integer, -5);
    EXPECT_EQ(pdu.varbinds[1].value.octets, QByteArray("abc"));
    EXPECT_EQ(pdu.varbinds[2].value.type, Asn::IpAddress);
    EXPECT_EQ(pdu.varbinds[2].value.octets, QByteArray("\x0a\x00\x00\x01", 4));
    // OctetString text is read as hex digits, so 00ff becomes two bytes, while the DisplayString
    // abc above stays as its characters.
    EXPECT_EQ(pdu.varbinds[3].value.octets, QByteArray("\x00\xff", 2));

    // Switching the kind to MVT_SV puts the instance suffix in place of .0.
    request.VarList.Kind = MVT_SV;
    request.VarList.InstanceSuffix = "3";
    pdu = request.PrepareSet("", nullptr);
    EXPECT_EQ(OidToText(pdu.varbinds[0].oid), "1.3.6.1.4.1.32473.999.4.1.3");

    // A table row: index items give the instance and are not sent; read-only
    // items are not sent either.
    request.VarList = NxSNMPVarList(kTwoKeys, MVT_UMV, 2);
    request.VarList.Item(0).Value = "5";
    request.VarList.Item(1).Value = "ab";
    request.VarList.Item(2).Value = "7";
    pdu = request.PrepareSet("", nullptr);
    // Item 0's integer 5 becomes one sub-identifier and the implied string ab becomes its
    // character codes 97.98 with no length before them; only item 2 is sent, because items 0 and 1
    // are index items.
    EXPECT_EQ(OidTexts(pdu), (std::vector<QString>{"1.3.6.1.4.1.32473.999.9.1.3.5.97.98"}));

    // PrepareSet throws -515 for kind 4, the same code PrepareRead reports through the handler for
    // kind 9.
    request.VarList.Kind = 4;
    try {
        request.PrepareSet("", nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const NxException& e) {
        EXPECT_EQ(e.code(), -515);
    }
}

// A comma-separated list of item positions picks what is sent; a source list, when given, supplies
// their values by position. However the PDU is built, the list's values and flags end as they
// were.
TEST_F(RequestPduTest, ChosenColumnsAreSentAloneAndTheListIsRestored) {
    request.VarList = NxSNMPVarList(kScalars, SVT_SV, 0);
    const QStringList before = {"42", "hello", "192.0.2.10", "00FF10A0"};
    for (int i = 0; i < 4; ++i)
        request.VarList.Item(i).Value = before[i];
    request.VarList.Item(3).Flags |= AccInvalid;
    const QStringList source = {"7", "changed", "10.9.8.7", "AB"};

    NxSNMPRequest::Pdu pdu = request.PrepareSet("2", &source);
    EXPECT_EQ(OidTexts(pdu), (std::vector<QString>{"1.3.6.1.4.1.32473.999.4.3.0"}));
    EXPECT_EQ(pdu.varbinds[0].value.octets, QByteArray("\x0a\x09\x08\x07", 4)) << "value from the source";

    // A listed item that was "invalid" is sent too.
    pdu = request.PrepareSet("0, 3", &source);
    // A space after the comma is accepted.
    EXPECT_EQ(OidTexts(pdu),
              (std::vector<QString>{"1.3.6.1.4.1.32473.999.4.1.0", "1.3.6.1.4.1.32473.999.4.4.0"}));
    // Item 3's source text AB is read as hex into the single byte ab.
    EXPECT_EQ(pdu.varbinds[1].value.octets, QByteArray("\xab", 1));

    // Neither call leaves a trace in the list: the values are the original ones and only item 3
    // still carries AccInvalid.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(request.VarList.Item(i).Value, before[i]) << i;
        EXPECT_EQ(request.VarList.Item(i).Flags, kScalars[i].Flags | (i == 3 ? AccInvalid : 0)) << i;
    }

    // A value the syntax cannot send: the exception leaves the list as it was.
    const QStringList bad = {"abc"};
    // abc cannot become an Integer; bad has only position 0, which is exactly the item named.
    EXPECT_THROW(request.PrepareSet("0", &bad), NxException);
    EXPECT_EQ(request.VarList.Item(0).Value, "42");
    EXPECT_EQ(request.VarList.Item(1).Flags, AccReadWrite);
    EXPECT_EQ(request.VarList.Item(3).Flags, AccReadWrite | AccInvalid);
}

// With key count 1, the index item's value 12 becomes the instance of the chosen column, so item 2
// is sent at .12 and the index itself is not sent.
TEST_F(RequestPduTest, ChosenColumnOfATableRowCarriesTheRowsIndex) {
    request.VarList = NxSNMPVarList(kIfTable, MVT_FMV, 1);
    request.VarList.Item(0).Value = "12";
    request.VarList.Item(2).Value = "2";
    const NxSNMPRequest::Pdu pdu = request.PrepareSet("2", nullptr);
    EXPECT_EQ(OidTexts(pdu), (std::vector<QString>{"1.3.6.1.2.1.2.2.1.7.12"}));
}

// A table list without index items has no row value to build an instance from, so each item writes
// at the instance it was last read at, and only when that instance lies under its own OID.
TEST_F(RequestPduTest, KeylessTableWritesWhereItsValuesWereRead) {
    request.VarList = NxSNMPVarList(kScalars, MVT_FMV, 0);
    request.VarList.Item(0).Value = "5";
    request.VarList.Item(1).Value = "x";
    // Item 0 was read at its ".0" instance; item 1 never was, and a stale
    // instance of another object must not be borrowed.
    request.VarList.Item(0).InstanceOid = "1.3.6.1.4.1.32473.999.4.1.0";
    request.VarList.Item(1).InstanceOid = "1.3.6.1.4.1.32473.999.4.3.0";
    // Item 0 goes out at the .0 it was read from and item 1 at its bare OID 999.4.2, with no
    // instance at all.
    const NxSNMPRequest::Pdu pdu = request.PrepareSet("0,1", nullptr);
    EXPECT_EQ(OidTexts(pdu),
              (std::vector<QString>{"1.3.6.1.4.1.32473.999.4.1.0", "1.3.6.1.4.1.32473.999.4.2"}));
}

// SetReply with true writes each value the agent returns into the item that was sent for it; items
// that were not sent keep their values.
TEST_F(RequestPduTest, SetReadBackStoresTheAnswerInTheSentItems) {
    request.VarList = NxSNMPVarList(kScalars, SVT_SV, 0);
    request.VarList.Item(0).Value = "1";
    request.VarList.Item(1).Value = "x";
    const NxSNMPRequest::Pdu pdu = request.PrepareSet("1", nullptr);
    NxSNMPError error;
    // The answer for item 1 differs from what was sent, so the stored text shows it came from the
    // reply.
    ASSERT_TRUE(request.SetReply(
        pdu, Reply({Vb("1.3.6.1.4.1.32473.999.4.2.0", SnmpValue::MakeOctets("stored"))}), true, error));
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(request.VarList.Item(1).Value, "stored");
    EXPECT_EQ(request.VarList.Item(0).Value, "1");

    // Agent status 10 at index 1 gives false and code -110, that is -100 minus the status, as
    // status 2 gives -102.
    EXPECT_FALSE(request.SetReply(pdu, Reply({}, 10, 1), true, error));
    EXPECT_EQ(error.code, -110);
    EXPECT_EQ(error.errorIndex, 1);
    EXPECT_EQ(error.text, "(SNMP) Cannot create/set variable, Wrong Value!");
}

// ---------------------------------------------------------------- replies --

TEST_F(RequestPduTest, EndOfColumnRule) {
    // IsEndOfColumn(column, last, returned) judges a get-next answer against the column asked for
    // and the last instance seen there.
    request.VarList = NxSNMPVarList(kIfTable, MVT_FMV, 1);
    const Oid column = O("1.3.6.1.2.1.2.2.1.1");
    const Oid last = O("1.3.6.1.2.1.2.2.1.1.4");
    // An answer from a different column ends this one.
    EXPECT_TRUE(request.IsEndOfColumn(column, last, O("1.3.6.1.2.1.2.2.1.10.1"))) << "another column";
    // The next instance under the same column lets the column go on.
    EXPECT_FALSE(request.IsEndOfColumn(column, last, O("1.3.6.1.2.1.2.2.1.1.5")));
    EXPECT_TRUE(request.IsEndOfColumn(column, last, last)) << "the same instance again";
    EXPECT_TRUE(request.IsEndOfColumn(column, {}, column)) << "the column itself";
    // With no last instance, an answer past the column's subtree ends it.
    EXPECT_TRUE(request.IsEndOfColumn(column, {}, O("1.3.6.1.2.1.2.2.2")));
    // Switching to a single-value kind turns the rule off, since such lists are read with Get and
    // have no column to leave.
    request.VarList.Kind = SVT_SV;
    EXPECT_FALSE(request.IsEndOfColumn(column, last, O("1.3.6.1.2.1.2.2.1.10.1"))) << "never for scalars";
}

// When columns end at different rows, a column that ends early shows (NOTDONE) in later rows while
// the walk goes on; the walk ends only when every column's answer has left its column.
TEST_F(RequestPduTest, ShortColumnShowsNotDoneUntilEveryColumnEnded) {
    constexpr VarDescriptor kSparse[] = {
        {" ", "Index", SynInteger, AccNotAccess},
        {"1.3.6.1.4.1.32473.999.2.1.2", "Name", SynDisplayString, AccReadOnly},
        {"1.3.6.1.4.1.32473.999.2.1.3", "Value", SynInteger, AccReadOnly},
        {},
    };
    request.VarList = NxSNMPVarList(kSparse, MVT_FMV, 1);
    NxSNMPError error;
    bool more = false;

    // First reply: row 1 in both columns, whose shared instance .1 becomes the index value 1.
    auto pdu = request.PrepareRead(true);
    ASSERT_TRUE(pdu);
    EXPECT_EQ(request.ReadReply(*pdu,
                                Reply({Vb("1.3.6.1.4.1.32473.999.2.1.2.1", SnmpValue::MakeOctets("alpha")),
                                       Vb("1.3.6.1.4.1.32473.999.2.1.3.1", SnmpValue::MakeInteger(-1))}),
                                error, more),
              NxSNMPRequest::ReadOutcome::Row);
    // A Row keeps more set and fills error with Ok and the reply's agent port.
    EXPECT_TRUE(more);
    EXPECT_FALSE(error.endOfWalk);
    EXPECT_EQ(error.text, "Ok!");
    EXPECT_EQ(error.agentPort, 16161);
    EXPECT_EQ(request.VarList.Item(0).Value, "1");
    EXPECT_EQ(request.VarList.Item(1).Value, "alpha");
    EXPECT_EQ(request.VarList.Item(2).Value, "-1");

    // The name column has ended; the value column goes on.
    pdu = request.PrepareRead(false);
    // Each item continues from the instance it reached last, both at row 1.
    EXPECT_EQ(OidTexts(*pdu),
              (std::vector<QString>{"1.3.6.1.4.1.32473.999.2.1.2.1", "1.3.6.1.4.1.32473.999.2.1.3.1"}));
    EXPECT_EQ(request.ReadReply(*pdu,
                                Reply({Vb("1.3.6.1.4.1.32473.999.2.1.3.1", SnmpValue::MakeInteger(-1)),
                                       Vb("1.3.6.1.4.1.32473.999.2.1.3.2", SnmpValue::MakeInteger(0))}),
                                error, more),
              NxSNMPRequest::ReadOutcome::Row);
    EXPECT_EQ(request.VarList.Item(0).Value, "2") << "the row comes from the column that goes on";
    // The Name answer .3.1 lies in the Value column, so Name has ended; it shows (NOTDONE) and its
    // instance moves to its own column at the current row, .2.1.2.2.
    EXPECT_EQ(request.VarList.Item(1).Value, "(NOTDONE)");
    EXPECT_EQ(request.VarList.Item(1).InstanceOid, "1.3.6.1.4.1.32473.999.2.1.2.2");
    EXPECT_EQ(request.VarList.Item(2).Value, "0");

    // Now the Value answer also leaves its column, for .4.1, so every column has ended and the
    // walk finishes with code 0 rather than an error.
    pdu = request.PrepareRead(false);
    EXPECT_EQ(request.ReadReply(
                  *pdu,
                  Reply({Vb("1.3.6.1.4.1.32473.999.2.1.3.1", SnmpValue::MakeInteger(-1)),
                         Vb("1.3.6.1.4.1.32473.999.2.1.4.1", SnmpValue::MakeUnsigned(Asn::Gauge32, 10))}),
                  error, more),
              NxSNMPRequest::ReadOutcome::EndOfWalk);
    EXPECT_FALSE(more);
    EXPECT_TRUE(error.endOfWalk);
    EXPECT_EQ(error.code, 0);
    EXPECT_EQ(error.text, "Ok!");
}

// Each first answer is already in the next column (.3.1 after .2, .8.1 after .7, .11.1 after .10),
// so the table is empty: the walk ends without a row and more is cleared.
TEST_F(RequestPduTest, EmptyTableEndsAtTheFirstReply) {
    request.VarList = NxSNMPVarList(kIfTable, MVT_UMV, 1);
    const auto pdu = request.PrepareRead(true);
    NxSNMPError error;
    bool more = true;
    const SnmpValue v = SnmpValue::MakeInteger(1);
    EXPECT_EQ(request.ReadReply(*pdu,
                                Reply({Vb("1.3.6.1.2.1.2.2.1.3.1", v), Vb("1.3.6.1.2.1.2.2.1.8.1", v),
                                       Vb("1.3.6.1.2.1.2.2.1.11.1", v)}),
                                error, more),
              NxSNMPRequest::ReadOutcome::EndOfWalk);
    EXPECT_FALSE(more);
    EXPECT_EQ(error.code, 0);
    EXPECT_TRUE(error.endOfWalk);
}

// With error status 2 (noSuchName), a reply whose varbinds all equal the ones sent marks the end
// of the MIB and ends the walk cleanly; if any differs, it is agent error -102 with its index
// kept.
TEST_F(RequestPduTest, Version1EndOfMibEndsTheWalkOtherNoSuchNameIsAnError) {
    request.VarList = NxSNMPVarList(kIfTable, MVT_FMV, 1);
    request.VarList.Item(1).InstanceOid = "1.3.6.1.2.1.2.2.1.2.9";
    request.VarList.Item(2).InstanceOid = "1.3.6.1.2.1.2.2.1.7.9";
    request.VarList.Item(3).InstanceOid = "1.3.6.1.2.1.2.2.1.10.9";
    const auto pdu = request.PrepareRead(false);
    NxSNMPError error;
    bool more = true;

    // The agent sends the request's own varbinds back.
    StackReply own = Reply(pdu->varbinds, 2, 3);
    // own echoes the request's varbinds with status 2 at index 3.
    EXPECT_EQ(request.ReadReply(*pdu, own, error, more), NxSNMPRequest::ReadOutcome::EndOfWalk);
    EXPECT_EQ(error.code, 0);
    EXPECT_FALSE(more);

    // other changes only the third varbind, which is enough to turn the reply into an error.
    StackReply other = own;
    other.varbinds[2].oid = O("1.3.6.1.2.1.2.2.1.10.10");
    EXPECT_EQ(request.ReadReply(*pdu, other, error, more), NxSNMPRequest::ReadOutcome::Error);
    EXPECT_EQ(error.code, -102);
    EXPECT_EQ(error.errorIndex, 3);
    EXPECT_EQ(error.text, "(SNMP) Variable does not exist!");
    EXPECT_TRUE(error.endOfWalk);

    // An error index outside the varbinds (the lowest integer included) is
    // no position: every varbind must be the request's own.
    for (int index : {0, -1, 4, INT32_MIN, INT32_MAX}) {
        // Each of these indexes gives the same two outcomes as index 3 did.
        SCOPED_TRACE(index);
        own.errorIndex = index;
        EXPECT_EQ(request.ReadReply(*pdu, own, error, more), NxSNMPRequest::ReadOutcome::EndOfWalk);
        other.errorIndex = index;
        EXPECT_EQ(request.ReadReply(*pdu, other, error, more), NxSNMPRequest::ReadOutcome::Error);
    }

    // The first get-next of a table at the very end of the MIB.
    const auto first = request.PrepareRead(true);
    // Echoing the first read's bare column OIDs with status 2 also ends the walk.
    EXPECT_EQ(request.ReadReply(*first, Reply(first->varbinds, 2, 1), error, more),
              NxSNMPRequest::ReadOutcome::EndOfWalk);
}

// A get-next answer must lie after the instance asked for; one at or before it stops the walk with
// -529 and leaves the list unchanged, unless it carries endOfMibView.
TEST_F(RequestPduTest, AnswerThatDoesNotAdvanceStopsTheWalk) {
    constexpr VarDescriptor kOne[] = {
        {" ", "Index", SynInteger, AccNotAccess},
        {"1.3.6.1.2.1.2.2.1.2", "Descr", SynDisplayString, AccReadOnly},
        {},
    };
    struct Case {
        const char* label;
        const char* returned;
        SnmpValue value;
        NxSNMPRequest::ReadOutcome outcome;
    };
    // Against the last instance .5.1: .3 sorts before it, .5 is a prefix and so also sorts before
    // it, .5.1 is equal, and .5.2 is next.
    const Case cases[] = {
        {"smaller", "1.3.6.1.2.1.2.2.1.2.3", SnmpValue::MakeOctets("x"), NxSNMPRequest::ReadOutcome::Error},
        {"shorter", "1.3.6.1.2.1.2.2.1.2.5", SnmpValue::MakeOctets("x"), NxSNMPRequest::ReadOutcome::Error},
        {"equal", "1.3.6.1.2.1.2.2.1.2.5.1", SnmpValue::MakeOctets("x"), NxSNMPRequest::ReadOutcome::Error},
        {"equal, endOfMibView", "1.3.6.1.2.1.2.2.1.2.5.1", Exception(Asn::EndOfMibView),
         NxSNMPRequest::ReadOutcome::EndOfWalk},
        {"next", "1.3.6.1.2.1.2.2.1.2.5.2", SnmpValue::MakeOctets("x"), NxSNMPRequest::ReadOutcome::Row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        request.VarList = NxSNMPVarList(kOne, MVT_FMV, 1);
        request.VarList.Item(1).InstanceOid = "1.3.6.1.2.1.2.2.1.2.5.1";
        const auto pdu = request.PrepareRead(false);
        NxSNMPError error;
        bool more = false;
        EXPECT_EQ(request.ReadReply(*pdu, Reply({Vb(c.returned, c.value)}), error, more), c.outcome);
        if (c.outcome == NxSNMPRequest::ReadOutcome::Error) {
            EXPECT_EQ(error.code, -529);
            EXPECT_EQ(error.text, "The agent's get-next answer did not advance; the walk was stopped!");
            EXPECT_TRUE(error.endOfWalk);
            EXPECT_EQ(error.agentAddress, "127.0.0.1");
            EXPECT_EQ(request.VarList.Item(1).InstanceOid, "1.3.6.1.2.1.2.2.1.2.5.1") << "list untouched";
        }
    }
}

// Index values are recovered from each answer's instance: with two keys, .5.97.98 gives integer 5,
// and the rest gives the implied string ab.
TEST_F(RequestPduTest, RowIndexIsDecodedFromTheInstance) {
    request.VarList = NxSNMPVarList(kTwoKeys, MVT_UMV, 2);
    const auto pdu = request.PrepareRead(true);
    // Only item 2 is requested; items 0 and 1 are index items and are filled from the answer
    // instead.
    ASSERT_EQ(pdu->items, (std::vector<int>{2}));
    NxSNMPError error;
    bool more = false;
    ASSERT_EQ(request.ReadReply(*pdu,
                                Reply({Vb("1.3.6.1.4.1.32473.999.9.1.3.5.97.98", SnmpValue::MakeInteger(9))}),
                                error, more),
              NxSNMPRequest::ReadOutcome::Row);
    EXPECT_EQ(request.VarList.Item(0).Value, "5");
    EXPECT_EQ(request.VarList.Item(1).Value, "ab");
    EXPECT_EQ(request.VarList.Item(2).Value, "9");
    // Item 0 has an OID of its own, so its InstanceOid is that OID plus the full row instance.
    EXPECT_EQ(request.VarList.Item(0).InstanceOid, "1.3.6.1.4.1.32473.999.9.1.1.5.97.98");
    EXPECT_EQ(request.VarList.Item(1).InstanceOid, "97.98") << "an index without an object of its own";

    // One sub-identifier for two index items.
    const auto next = request.PrepareRead(false);
    // An instance of one sub-identifier cannot fill two index items, so ReadReply throws -514
    // instead of returning an Error outcome.
    try {
        request.ReadReply(*next, Reply({Vb("1.3.6.1.4.1.32473.999.9.1.3.6", SnmpValue::MakeInteger(1))}),
                          error, more);
        ADD_FAILURE() << "no exception";
    } catch (const NxException& e) {
        EXPECT_EQ(e.code(), -514);
        EXPECT_EQ(e.text(), "Bad key count of SNMP variable list!");
    }
}

// Replies that cannot be read as an answer to the PDU become Error outcomes whose codes tell the
// causes apart.
TEST_F(RequestPduTest, MalformedAnswersAreErrors) {
    request.VarList = NxSNMPVarList(kIfTable, MVT_FMV, 1);
    const auto pdu = request.PrepareRead(true);
    NxSNMPError error;
    bool more = false;
    // Fewer varbinds than asked for.
    EXPECT_EQ(request.ReadReply(*pdu, Reply({Vb("1.3.6.1.2.1.2.2.1.2.1", SnmpValue::MakeOctets("a"))}), error,
                                more),
              NxSNMPRequest::ReadOutcome::Error);
    // Three varbinds were asked for and one came back.
    EXPECT_EQ(error.code, -411);
    EXPECT_EQ(error.text, "(SNMPClass) Invalid Pdu!");
    // An error status outside SNMP's.
    EXPECT_EQ(request.ReadReply(*pdu, Reply(pdu->varbinds, RawResult::Unknown, 1), error, more),
              NxSNMPRequest::ReadOutcome::Error);
    // -528 is the code for a result outside the known ones.
    EXPECT_EQ(error.code, -528);
    // A time-out.
    EXPECT_EQ(request.ReadReply(*pdu, Reply({}, RawResult::Timeout), error, more),
              NxSNMPRequest::ReadOutcome::Error);
    EXPECT_EQ(error.code, -405);
    EXPECT_EQ(error.text, "(SNMPClass) SNMP request timed out!");
}

// A single-value read turns each answer into text through its item's syntax and ends the walk
// after one reply.
TEST_F(RequestPduTest, ScalarValuesTakeTheirItemsSyntax) {
    static constexpr OptionEntry kColourRows[] = {{1, "red"}, {2, "green"}, {3, "blue"}, {}};
    // Shows the integer values 1, 2 and 3 by name.
    static const NxOptionList kColours(kColourRows, OptIntegerValues);
    const VarDescriptor rows[] = {
        {"1.3.6.1.4.1.32473.999.4.10", "Enum", SynInteger, AccReadWrite, &kColours},
        {"1.3.6.1.4.1.32473.999.4.6", "Ticks", SynTimeTicks, AccReadOnly},
        {"1.3.6.1.4.1.32473.999.4.4", "Octets", SynOctetString, AccReadOnly},
        {"1.3.6.1.4.1.32473.999.4.2", "Missing", SynInteger, AccReadOnly},
        {},
    };
    request.VarList = NxSNMPVarList(rows, SVT_SV, 0);
    const auto pdu = request.PrepareRead(true);
    NxSNMPError error;
    bool more = true;
    ASSERT_EQ(
        request.ReadReply(
            *pdu,
            Reply({Vb("1.3.6.1.4.1.32473.999.4.10.0", SnmpValue::MakeInteger(2)),
                   Vb("1.3.6.1.4.1.32473.999.4.6.0", SnmpValue::MakeUnsigned(Asn::TimeTicks, 123456)),
                   Vb("1.3.6.1.4.1.32473.999.4.4.0", SnmpValue::MakeOctets("\x00\xff", Asn::OctetString)),
                   Vb("1.3.6.1.4.1.32473.999.4.2.0", Exception(Asn::NoSuchObject))}),
            error, more),
        NxSNMPRequest::ReadOutcome::Row);
    // A single-value list has no further rows, so even a Row outcome clears more and sets
    // endOfWalk.
    EXPECT_FALSE(more);
    EXPECT_TRUE(error.endOfWalk);
    EXPECT_EQ(request.VarList.Item(0).Value, "green");
    // TimeTicks count hundredths of a second: 123456 is 1234.56 seconds, that is 0 hours, 20
    // minutes and 34.56 seconds.
    EXPECT_EQ(request.VarList.Item(1).Value, "0:20:34.56");
    // noSuchObject for item 3 leaves the text (NULL) instead of a value.
    EXPECT_EQ(request.VarList.Item(3).Value, "(NULL)");
    // InstanceOid records the OID the answer came from.
    EXPECT_EQ(request.VarList.Item(0).InstanceOid, "1.3.6.1.4.1.32473.999.4.10.0");
}

// SubstituteVariables replaces each marker followed by an item position with that item's value.
TEST_F(RequestPduTest, SubstituteVariablesPutsItemValuesForMarkers) {
    request.VarList = NxSNMPVarList(kScalars, SVT_SV, 0);
    request.VarList.Item(0).Value = "4";
    request.VarList.Item(1).Value = "ab";
    EXPECT_EQ(request.SubstituteVariables("$0 * 2 + $1", false, '$'), "4 * 2 + ab");
    // With true the value is put in quotes; # stays because $ is the chosen marker.
    EXPECT_EQ(request.SubstituteVariables("$1=#1", true, '$'), "\"ab\"=#1");
    // A marker with no digit after it is kept as well.
    EXPECT_EQ(request.SubstituteVariables("$9 $", false, '$'), "$9 $") << "no such item";
    // Item 0 holds 4, so the filter holds.
    EXPECT_TRUE(request.EvaluateFilter("$0 > 3"));
}

} // namespace
