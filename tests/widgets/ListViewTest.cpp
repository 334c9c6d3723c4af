#include "views/ListView.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A walk whose replies come slowly never calls Flush between rows: the rows
// must still show by themselves, not wait for the next reply.
TEST(ListViewTest, QueuedRowsShowWithoutAnotherRowOrFlush) {
    NxListView list;
    list.AddColumn("Index");
    list.AddColumn("Name");
    list.show();
    list.AddRow({"1", "default"});
    list.AddRow({"10", "office"});
    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Model()->rowCount(), 0) << "rows are inserted in batches";
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.Model()->rowCount() == 2; }, 2000));
    EXPECT_EQ(list.Model()->data(list.Model()->index(1, 1)).toString(), "office");

    // Clear drops queued rows; none appear later.
    list.AddRow({"20", "lab"});
    list.Clear();
    QTest::qWait(150);
    EXPECT_EQ(list.Model()->rowCount(), 0);
    EXPECT_EQ(list.RowCount(), 0);
}

} // namespace
