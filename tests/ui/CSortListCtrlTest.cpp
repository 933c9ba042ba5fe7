/*
 * Checks the order of sort texts and the list widget whose rows are sorted. CompareSortTexts ranks
 * two texts as numbers, dates or plain text. The list takes its columns from a heading string,
 * keeps rows of texts and sorts by Sort or by a click on a heading. Its tests share a fixture that
 * reads a column back in row order, so an expected column is also an expected sequence.
 */
#include "ui/CSortListCtrl.h"
#include "common/CompareSortTexts.h"

#include "support/env/TestEnvironment.h"
#include "support/gui/TestApplication.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Reduces a result to -1, 0 or 1, so that the tests depend on the sign of a comparison and not on
// its size.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

struct CompareCase {
    const char* a;
    const char* b;
    int expected;
};

TEST(CompareSortTexts, OrdersEachKindAndMixedKindsConsistently) {
    // Digits compare by value, so 007 equals 7, and an empty text equals 0. Dates are day first,
    // so 31/12/2010 comes before 01/01/2011. 1/2/2003 lacks the two-digit parts, counts as text
    // and lands after a date.
    const CompareCase cases[] = {
        {"9", "10", -1},
        {"10", "9", 1},
        {"007", "7", 0},
        {"", "0", 0},
        {"", "5", -1},
        // all-digit media IDs beyond any machine integer still order by magnitude
        {"1000000000000001", "1000000000000002", -1},
        {"9999999999999999", "2147483648", 1},
        {"2147483647", "2147483648", -1},
        {"12/03/2011", "01/04/2010", 1},
        {"01/04/2010", "02/04/2010", -1},
        {"31/12/2010", "01/01/2011", -1},
        {"05/05/2005", "05/05/2005", 0},
        {"abc", "abd", -1},
        {"abc", "abc", 0},
        // mixed kinds: numbers, then dates, then texts, whichever comes first
        {"abc", "123", 1},
        {"123", "abc", -1},
        {"12/03/2011", "5", 1},
        {"5", "12/03/2011", -1},
        {"1/2/2003", "12/03/2011", 1},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(Sign(CompareSortTexts(QString::fromUtf8(c.a), QString::fromUtf8(c.b))),
                  c.expected);
    }
}

TEST(CompareSortTexts, IsAntisymmetricAndTransitiveOverMixedTexts) {
    const QStringList texts = {
        "",           "0",          "9",  "10", "1a", "abc", "Abc",
        "12/03/2011", "01/04/2010", "9a", "x",  "-5", " 12", "99999999999999999999",
        "2147483647", "ä"};
    for (const QString& a : texts) {
        // Pairs of a text with itself are included: there the sign must equal its own negative, so
        // it must be 0.
        for (const QString& b : texts) {
            EXPECT_EQ(Sign(CompareSortTexts(a, b)), -Sign(CompareSortTexts(b, a)))
                << a.toStdString() << " / " << b.toStdString();
            for (const QString& c : texts) {
                // Without this property the outcome of a sort could depend on how the rows stood
                // before it.
                if (CompareSortTexts(a, b) < 0 && CompareSortTexts(b, c) < 0) {
                    EXPECT_LT(CompareSortTexts(a, c), 0)
                        << a.toStdString() << " < " << b.toStdString() << " < " << c.toStdString();
                }
            }
        }
    }
}

class SortListTest : public ::testing::Test {
protected:
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            texts << list.topLevelItem(row)->text(column);
        return texts;
    }
    void ClickHeading(int column) {
        QHeaderView* header = list.header();
        // The section position is in viewport coordinates, so the click goes to the viewport. The
        // middle of the section keeps clear of the edges, where a press can start resizing a
        // column.
        const QPoint centre(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }

    TestEnvironment env;
    TestApplication app;
    CSortListCtrl list;
};

TEST_F(SortListTest, HeadingsAreParsedFromPairs) {
    // A title runs up to its comma, so in A;B,10 the semicolon belongs to the title. A last piece
    // without a comma adds no column, and a width that is no number becomes 0.
    struct Case {
        const char* headings;
        QStringList titles;
        QList<int> widths;
    } cases[] = {
        {"ID,48;Name,180", {"ID", "Name"}, {48, 180}},
        {"A,10", {"A"}, {10}},
        {"A,10;B", {"A"}, {10}},
        {"A;B,10", {"A;B"}, {10}},
        {"A,wide;B,20", {"A", "B"}, {0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headings);
        CSortListCtrl fresh;
        fresh.SetHeadings(QString::fromUtf8(c.headings));
        ASSERT_EQ(fresh.ColumnCount(), c.titles.size());
        ASSERT_EQ(fresh.columnCount(), c.titles.size());
        for (int i = 0; i < c.titles.size(); ++i) {
            EXPECT_EQ(fresh.headerItem()->text(i), c.titles[i]);
            EXPECT_EQ(fresh.columnWidth(i), c.widths[i]);
        }
    }
}

TEST_F(SortListTest, AddAndDeleteRows) {
    list.SetHeadings("ID,48;Name,180");
    EXPECT_EQ(list.AddItem({"B", "Bob"}), 0);
    EXPECT_EQ(list.AddItem({"A"}), 1);
    EXPECT_EQ(list.topLevelItem(1)->text(1), "");
    EXPECT_EQ(list.AddItem({"C", "Cy", "extra"}), 2);
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_FALSE(list.DeleteItem(7));
    EXPECT_EQ(Column(0), QStringList({"A", "C"}));
    list.DeleteAllItems();
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(list.ColumnCount(), 2);
}

TEST_F(SortListTest, HeadingClicksSortAscendingThenReverse) {
    list.SetHeadings("ID,60;Name,120");
    list.AddItem({"10", "b"});
    list.AddItem({"9", "c"});
    list.AddItem({"100", "a"});
    list.show();
    EXPECT_EQ(list.SortColumn(), -1);

    // By value 9 comes before 10 and 100; by characters it would come last.
    ClickHeading(0);
    EXPECT_EQ(Column(0), QStringList({"9", "10", "100"}));
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_TRUE(list.header()->isSortIndicatorShown());

    ClickHeading(0);
    EXPECT_EQ(Column(0), QStringList({"100", "10", "9"}));
    EXPECT_EQ(list.header()->sortIndicatorOrder(), Qt::DescendingOrder);

    // Another column starts ascending again, though the last sort was descending.
    ClickHeading(1);
    EXPECT_EQ(Column(1), QStringList({"a", "b", "c"}));
    EXPECT_EQ(list.SortColumn(), 1);
    EXPECT_TRUE(list.IsAscending());
    EXPECT_EQ(list.header()->sortIndicatorSection(), 1);
}

TEST_F(SortListTest, EqualRowsKeepTheirOrderAndSelectionSurvives) {
    list.SetHeadings("Group,60;Order,60");
    const QStringList groups = {"2", "1", "2", "1", "2", "1"};
    for (int i = 0; i < groups.size(); ++i)
        list.AddItem({groups[i], QString::number(i)});
    list.topLevelItem(2)->setSelected(true);

    // Rows 1, 3 and 5 hold group 1, rows 0, 2 and 4 group 2. Descending swaps the groups but keeps
    // the order inside them; merely reversing the first result would give 4, 2, 0, 5, 3, 1.
    list.Sort(0, true);
    EXPECT_EQ(Column(1), QStringList({"1", "3", "5", "0", "2", "4"}));
    list.Sort(0, false);
    EXPECT_EQ(Column(1), QStringList({"0", "2", "4", "1", "3", "5"}));

    const QList<QTreeWidgetItem*> selected = list.selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0]->text(1), "2");
}

TEST_F(SortListTest, SortUsesTheRowsOwnTextsNotTheShownOnes) {
    list.SetHeadings("N,60");
    list.AddItem({"2"});
    list.AddItem({"1"});
    // Changes what the cell shows; the row still sorts as 2 and so comes after 1.
    list.topLevelItem(0)->setText(0, "0");
    list.Sort(0, true);
    EXPECT_EQ(Column(0), QStringList({"1", "0"}));
}

TEST_F(SortListTest, LongDigitIdsSortByMagnitude) {
    list.SetHeadings("iButton,140");
    // 3000000000000001 is added before 3000000000000000: if a narrower number type made the two
    // equal, they would stay in that order and the check would fail.
    const QStringList ids = {"3000000000000001", "0000000000000009", "2999999999999999",
                             "3000000000000000"};
    for (const QString& id : ids)
        list.AddItem({id});
    list.Sort(0, true);
    EXPECT_EQ(Column(0), QStringList({"0000000000000009", "2999999999999999", "3000000000000000",
                                      "3000000000000001"}));
}

} // namespace
