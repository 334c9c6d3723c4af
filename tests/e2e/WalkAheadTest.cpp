// A walk asks for its next row as soon as an answer arrives, before the
// answer's handler has run. These tests make sure that this never shows:
// the rows, their order and the errors are what one request at a time
// gives, a walk that stops leaves no request behind, and a list changed by
// the handler is read from where it now points.
#include "snmp/Messages.h"
#include "snmp/Request.h"
#include "snmp/Session.h"
#include "snmp/SnmpStack.h"
#include "snmp/Syntax.h"
#include "tests/support/FakeAgent.h"
#include "tests/support/Wait.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kRows = 8;

Oid O(const char* text) {
    return *OidFromText(QString::fromLatin1(text));
}

Oid Plus(Oid base, uint32_t more) {
    base.push_back(more);
    return base;
}

const Oid kColumn = O("1.3.6.1.4.1.32473.999.7.1.2");
const Oid kPastColumn = O("1.3.6.1.4.1.32473.999.7.1.3.1");

constexpr VarDescriptor kOneColumn[] = {
    {" ", "Index", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.999.7.1.2", "Name", SynDisplayString, AccReadOnly},
    {},
};

// A table of kRows rows named "row<i>", one column; `asked` records the OID
// of every request in order.
struct TableAgent {
    std::vector<Oid> asked;
    std::function<bool(int request)> silent = [](int) { return false; };
    FakeAgent agent{[this](const FakeRequest& r) {
        FakeAnswer a;
        const Oid& oid = r.varbinds.at(0).oid;
        asked.push_back(oid);
        if (silent(int(asked.size()))) {
            a.kind = FakeAnswer::Silent;
            return a;
        }
        uint32_t next = 1;
        if (oid.size() == kColumn.size() + 1 && std::equal(kColumn.begin(), kColumn.end(), oid.begin()))
            next = oid.back() + 1;
        if (next > kRows)
            a.varbinds = {{kPastColumn, SnmpValue::MakeInteger(0)}};
        else
            a.varbinds = {
                {Plus(kColumn, next), SnmpValue::MakeOctets(QByteArray("row") + QByteArray::number(next))}};
        return a;
    }};
};

class WalkAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SnmpStack::Instance())
            CreateGlobalSession(BootDir().path());
        ResetMessageTables();
        ASSERT_TRUE(table.agent.Ok());
        table.agent.SetAnswerLimit(200);
        request.Device.address = QStringLiteral("127.0.0.1");
        request.Device.port = table.agent.port();
        request.Security.version = 0;
        request.TimeOut = 10;
        request.Retries = 0;
        request.VarList = NxSNMPVarList(kOneColumn, MVT_FMV, 1);
        request.ErrorHandler = [this](const NxSNMPError& e) { reported.push_back(e); };
    }

    // Walks; `beforeNext(row)` runs in the handler after row `row` (1-based)
    // arrived and returns whether the walk reads on.
    void Walk(std::function<bool(int row)> beforeNext) {
        auto handler = std::make_shared<NxSNMPRequest::Handler>();
        *handler = [this, handler, beforeNext](NxSNMPRequest2Controls*, const NxSNMPError& e,
                                               NxSNMPVarList& list) {
            records.push_back(e);
            if (e.code != 0 || e.endOfWalk) {
                finished = true;
                return;
            }
            names.push_back(list.Item(1).Value);
            if (!beforeNext(int(names.size())) || !request.GetAsync(*handler, nullptr, false))
                finished = true;
        };
        finished = false;
        ASSERT_TRUE(request.GetAsync(*handler, nullptr, true));
        ASSERT_TRUE(WaitUntil([&] { return finished; }, 10000)) << "the walk did not end";
        *handler = nullptr;
    }

    static QStringList AllRows() {
        QStringList rows;
        for (int i = 1; i <= kRows; ++i)
            rows << QStringLiteral("row%1").arg(i);
        return rows;
    }

    TableAgent table;
    NxSNMPRequest request;
    std::vector<NxSNMPError> reported;
    std::vector<NxSNMPError> records;
    QStringList names;
    bool finished = false;
};

TEST_F(WalkAheadTest, WholeWalkAsksEachRowOnce) {
    Walk([](int) { return true; });
    EXPECT_EQ(names, AllRows());
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().code, 0);
    EXPECT_TRUE(records.back().endOfWalk);
    // Rows 1..8 and the answer past the column: nothing asked twice, nothing
    // asked after the end.
    ASSERT_EQ(table.asked.size(), size_t(kRows + 1));
    EXPECT_EQ(table.asked[0], kColumn);
    for (int i = 1; i <= kRows; ++i)
        EXPECT_EQ(table.asked[size_t(i)], Plus(kColumn, uint32_t(i)));
    EXPECT_EQ(SnmpStack::Instance()->Outstanding(), 0);
}

TEST_F(WalkAheadTest, StoppedWalkLeavesNoRequestBehind) {
    Walk([](int row) { return row < 2; });
    EXPECT_EQ(names, (QStringList{"row1", "row2"}));
    // The request for row 3 went out with row 2's answer; the stop cancels it.
    EXPECT_EQ(SnmpStack::Instance()->Outstanding(), 0);
    EXPECT_EQ(request.Outstanding, 0);
    QTest::qWait(300);
    EXPECT_EQ(records.size(), 2u) << "the handler heard of the cancelled request";
    EXPECT_TRUE(reported.empty());

    // A new walk of the same request starts from the top.
    names.clear();
    records.clear();
    Walk([](int) { return true; });
    EXPECT_EQ(names, AllRows());
    EXPECT_EQ(SnmpStack::Instance()->Outstanding(), 0);
}

TEST_F(WalkAheadTest, HandlerThatThrowsLeavesNoRequestBehind) {
    Walk([this](int row) {
        if (row == 2) {
            finished = true;
            throw std::runtime_error("the handler failed");
        }
        return true;
    });
    EXPECT_EQ(names, (QStringList{"row1", "row2"}));
    EXPECT_EQ(SnmpStack::Instance()->Outstanding(), 0);
}

TEST_F(WalkAheadTest, AnswerThatCameWhileTheHandlerWaitedIsUsed) {
    // The handler of row 1 keeps the event loop turning before it reads on,
    // so that row 2's answer is already there.
    Walk([](int row) {
        if (row == 1)
            QTest::qWait(200);
        return true;
    });
    EXPECT_EQ(names, AllRows());
    EXPECT_EQ(table.asked.size(), size_t(kRows + 1)) << "a row was asked again";
    EXPECT_TRUE(reported.empty());
}

TEST_F(WalkAheadTest, ListChangedByTheHandlerIsReadFromWhereItPoints) {
    // After row 1 the handler moves the column on to row 5: the request made
    // early (for row 2) is not what the list asks for now.
    Walk([this](int row) {
        if (row == 1)
            request.VarList.Item(1).InstanceOid = OidToText(Plus(kColumn, 5));
        return true;
    });
    EXPECT_EQ(names, (QStringList{"row1", "row6", "row7", "row8"}));
    ASSERT_GE(table.asked.size(), 3u);
    EXPECT_EQ(table.asked[1], Plus(kColumn, 1)) << "the early request";
    EXPECT_EQ(table.asked[2], Plus(kColumn, 5));
    EXPECT_EQ(SnmpStack::Instance()->Outstanding(), 0);
}

TEST_F(WalkAheadTest, EarlyRequestThatTimedOutIsAskedAgain) {
    // Row 2's early request goes unanswered, and the handler of row 1 takes
    // longer than the time-out before it reads on: the read sends again and
    // the walk completes, as one request at a time would have.
    table.silent = [](int request) { return request == 2; };
    Walk([](int row) {
        if (row == 1)
            QTest::qWait(1500);
        return true;
    });
    EXPECT_EQ(names, AllRows());
    EXPECT_TRUE(reported.empty());
    ASSERT_GE(table.asked.size(), 3u);
    EXPECT_EQ(table.asked[1], Plus(kColumn, 1));
    EXPECT_EQ(table.asked[2], Plus(kColumn, 1)) << "row 2 asked again";
}

} // namespace
