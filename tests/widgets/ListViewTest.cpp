#include "views/ListView.h"
#include "views/RowText.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QSignalSpy>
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

// Cells of one column in the order an operator reads them. Each pair is
// strictly ordered: a < b, b > a.
TEST(ListViewTest, CellTextsCompareAsTheyRead) {
    const struct {
        const char* a;
        const char* b;
    } ordered[] = {
        {"9", "10"},
        {"-12", "3"},
        {"-12", "-3"},
        {"-1", "0"},
        {"0", "007"}, // alike by value: still one order, never 0
        {"9223372036854775808", "18446744073709551615"},
        {"10.0.0.9", "10.0.0.10"},
        {"10.0.0.10", "192.168.0.1"},
        {"09:FF:00:00:00:00", "0A:00:00:00:00:00"},
        {"025a12000000", "025A34000000"},
        {"0:00:59.99", "0:01:00.00"},
        {"port 2", "port 10"},
        {"alpha", "Beta"},
        {"", "0"},
        {"disabled", "enabled"},
        {"1-2[C0000000]", "1-10[C0200000]"},
    };
    for (const auto& c : ordered) {
        EXPECT_LT(CompareCellTexts(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), 0) << c.a << " < " << c.b;
        EXPECT_GT(CompareCellTexts(QString::fromUtf8(c.b), QString::fromUtf8(c.a)), 0) << c.b << " > " << c.a;
    }
    EXPECT_EQ(CompareCellTexts(u"10.0.0.1", u"10.0.0.1"), 0);
}

class SortedList : public ::testing::Test {
protected:
    void SetUp() override {
        list.AddColumn("Index");
        list.AddColumn("Address");
        list.AddColumn("Key", true); // hidden: never shown, never copied
        list.AddColumn("Name");
        for (const QStringList& row : {QStringList{"2", "10.0.0.10", "k2", "lab"},
                                       QStringList{"10", "10.0.0.9", "k10", "office"},
                                       QStringList{"1", "192.168.0.1", "k1", "core\tswitch"}})
            list.AddRow(row);
        list.Flush();
        list.resize(600, 300);
        list.show();
    }
    void ClickCaption(int column) {
        QHeaderView* h = list.header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + 4, h->height() / 2));
    }
    QList<int> Shown() const {
        QList<int> rows;
        for (int p = 0; p < list.RowCount(); ++p)
            rows << list.ShownRow(p);
        return rows;
    }
    NxListView list;
};

// A click on a caption sorts, a second the other way, a third brings back the
// order the rows came in; rows keep their numbers whatever is shown.
TEST_F(SortedList, CaptionClicksSortAndRowsKeepTheirNumbers) {
    EXPECT_EQ(Shown(), (QList<int>{0, 1, 2}));
    ClickCaption(0);
    EXPECT_EQ(Shown(), (QList<int>{2, 0, 1})) << "1 2 10";
    ClickCaption(0);
    EXPECT_EQ(Shown(), (QList<int>{1, 0, 2})) << "10 2 1";
    ClickCaption(0);
    EXPECT_EQ(list.SortColumn(), -1);
    EXPECT_EQ(Shown(), (QList<int>{0, 1, 2}));
    ClickCaption(1);
    EXPECT_EQ(Shown(), (QList<int>{1, 0, 2})) << "10.0.0.9 10.0.0.10 192.168.0.1";

    // Selecting the top row as shown selects row 1; Select(row) shows it.
    QSignalSpy selected(&list, &NxListView::RowSelected);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 0)).center());
    EXPECT_EQ(list.SelectedRow(), 1);
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last().at(0).toInt(), 1);
    EXPECT_TRUE(selected.last().at(1).toBool());
    list.Select(2);
    EXPECT_EQ(list.SelectedRow(), 2);
    EXPECT_EQ(list.selectionModel()->selectedRows().value(0).row(), 2) << "shown last";
    EXPECT_EQ(list.RowAt(list.visualRect(list.model()->index(0, 0)).center()), 1);

    // A row added while sorted takes its place; Clear (a new read) goes back
    // to the order the rows come in.
    list.AddRow({"3", "10.0.0.1", "k3", "edge"});
    list.Flush();
    EXPECT_EQ(list.ShownRow(0), 3);
    list.Clear();
    EXPECT_EQ(list.SortColumn(), -1);
    list.AddRow({"5", "10.0.0.5", "k5", "a"});
    list.AddRow({"4", "10.0.0.4", "k4", "b"});
    list.Flush();
    EXPECT_EQ(Shown(), (QList<int>{0, 1}));
}

// Ctrl+C puts the selected row on the clipboard: shown columns only,
// tab-separated, a tab inside a cell made a blank.
TEST_F(SortedList, CtrlCCopiesTheSelectedRowsShownCells) {
    ClickCaption(0);
    list.Select(2);
    list.setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1\t192.168.0.1\tcore switch\n");
    list.Select(-1);
    EXPECT_EQ(list.SelectedRowsText(), "");
}

} // namespace
