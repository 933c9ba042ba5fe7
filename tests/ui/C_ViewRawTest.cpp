/*
 * Checks the list that shows registrations as they come in. AddRecord can be called from another
 * thread, and the event loop brings the records into the view, so the tests process events before
 * they look at rows. A row limit drops the oldest rows from the top. Column widths outlive the
 * view through the settings file, where the next view finds them.
 */
#include "ui/C_ViewRaw.h"

#include "platform/settings/SettingsFile.h"
#include "support/env/TestEnvironment.h"
#include "terminal/RegRecord.h"
#include "terminal/TerminalStatus.h"

#include "support/gui/TestApplication.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Builds a record that can be told apart by n, which becomes both the ID, as 16 hexadecimal
// digits, and the totaliser: 42 gives an ID ending in 2A. Month 0 makes the date invalid.
RegRecord Record(int n, int month = 5) {
    RegRecord record;
    record.mediaId = QStringLiteral("%1").arg(n, 16, 16, QChar(u'0')).toUpper();
    record.year = 2024;
    record.month = static_cast<std::uint8_t>(month);
    record.day = 7;
    record.hour = 9;
    record.minute = 5;
    record.second = 3;
    record.totaliser = static_cast<std::uint16_t>(n);
    return record;
}

class ViewRawTest : public ::testing::Test {
protected:
    void Deliver(C_ViewRaw& view, int first, int count) {
        for (int n = first; n < first + count; ++n)
            view.AddRecord(status, std::make_unique<RegRecord>(Record(n)));
        QCoreApplication::processEvents();
    }
    QStringList Column(const C_ViewRaw& view, int column) const {
        QStringList texts;
        for (int row = 0; row < view.topLevelItemCount(); ++row)
            texts << view.topLevelItem(row)->text(column);
        return texts;
    }

    TestEnvironment env;
    TestApplication app;
    TerminalStatus status = [] {
        TerminalStatus s;
        s.serial = QStringLiteral("1234");
        return s;
    }();
};

TEST_F(ViewRawTest, ShowsTheFourColumnsOfARegistration) {
    C_ViewRaw view(100, QStringLiteral("Reader"));
    EXPECT_EQ(view.headerItem()->text(0), "iButton");
    EXPECT_EQ(view.headerItem()->text(1), "Date and time");
    EXPECT_EQ(view.headerItem()->text(2), "Reader");
    EXPECT_EQ(view.headerItem()->text(3), "Totalling count");

    Deliver(view, 42, 1);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    const QTreeWidgetItem* row = view.topLevelItem(0);
    EXPECT_EQ(row->text(0), "000000000000002A");
    EXPECT_EQ(row->text(1), "07.05.2024 09:05:03");
    // The serial is hexadecimal text: 4096 + 512 + 48 + 4 = 4660.
    EXPECT_EQ(row->text(2), "4660 (0x1234)");
    EXPECT_EQ(row->text(3), "00042");

    view.SetReaderTitle(QStringLiteral("Terminal"));
    EXPECT_EQ(view.headerItem()->text(2), "Terminal");
}

TEST_F(ViewRawTest, InvalidDateAndOddSerialsAreShownAsTheyCome) {
    C_ViewRaw view(100, QStringLiteral("Reader"));
    view.AddRecord(status, std::make_unique<RegRecord>(Record(1, 0)));
    // The number comes from the hexadecimal digits before the first bad character: ZZ12 has none
    // and gives 0, 0A1G gives 0A1 = 161. The events run after the loop, so each row has to keep
    // the serial of its own call.
    for (const char* serial : {"ZZ12", "0A1G", "2001"}) {
        status.serial = QString::fromUtf8(serial);
        view.AddRecord(status, std::make_unique<RegRecord>(Record(2)));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Column(view, 1)[0], "");
    EXPECT_EQ(Column(view, 3)[0], "00001");
    EXPECT_EQ(Column(view, 2),
              QStringList({"4660 (0x1234)", "0 (0xZZ12)", "161 (0x0A1G)", "8193 (0x2001)"}));
}

TEST_F(ViewRawTest, KeepsOneRowMoreThanTheLimit) {
    // With limit 100 the list holds 101 rows, so of records 0 to 149 the first 49 are gone and the
    // top one is 49, hexadecimal 31. Limit 0 keeps just the newest row, and -1 keeps none.
    struct Case {
        int limit;
        int delivered;
        int rows;
        QString first;
    } cases[] = {
        {100, 150, 101, "0000000000000031"},
        {3, 3, 3, "0000000000000000"},
        {0, 5, 1, "0000000000000004"},
        {-1, 5, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        C_ViewRaw view(c.limit, QStringLiteral("Reader"));
        Deliver(view, 0, c.delivered);
        ASSERT_EQ(view.topLevelItemCount(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(view.topLevelItem(0)->text(0), c.first);
        }
    }
}

TEST_F(ViewRawTest, LoweringTheLimitKeepsTheLengthUntilCleared) {
    C_ViewRaw view(10, QStringLiteral("Reader"));
    Deliver(view, 0, 11);
    // From here on each arriving row pushes out one old row, not all those over the new limit: 11
    // rows stay 11, ending with record 14, or E. Once cleared, the list grows only to 2 + 1 rows.
    view.MaxItems = 2;
    Deliver(view, 11, 4);
    EXPECT_EQ(view.topLevelItemCount(), 11);
    EXPECT_EQ(view.topLevelItem(10)->text(0), "000000000000000E");

    view.OnClearView();
    EXPECT_EQ(view.topLevelItemCount(), 0);
    Deliver(view, 0, 5);
    EXPECT_EQ(view.topLevelItemCount(), 3);
}

TEST_F(ViewRawTest, RecordsDeliveredFromAnotherThreadArrive) {
    C_ViewRaw view(100, QStringLiteral("Reader"));
    std::thread writer([&] {
        for (int n = 0; n < 20; ++n)
            view.AddRecord(status, std::make_unique<RegRecord>(Record(n)));
        // The rows are checked for 1234 after this change, so AddRecord must have taken the serial
        // by the time it returns.
        status.serial = QStringLiteral("FFFF"); // the live block changes after the calls
    });
    writer.join();
    QCoreApplication::processEvents();
    ASSERT_EQ(view.topLevelItemCount(), 20);
    EXPECT_EQ(view.topLevelItem(19)->text(2), "4660 (0x1234)");
    EXPECT_EQ(view.topLevelItem(19)->text(3), "00019");
}

TEST_F(ViewRawTest, CopyPutsTheFirstSelectedMediaIdOnTheClipboard) {
    C_ViewRaw view(100, QStringLiteral("Reader"));
    Deliver(view, 10, 4);
    QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
    view.OnEditCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "unchanged");

    // Row 3 is selected first, yet row 1 is copied, as the upper row wins. It holds record 10 + 1
    // = 11, or B.
    view.topLevelItem(3)->setSelected(true);
    view.topLevelItem(1)->setSelected(true);
    view.OnEditCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "000000000000000B");
}

TEST_F(ViewRawTest, DefaultWidthsFitTheWidestRowAndTheHeadings) {
    C_ViewRaw view(100, QStringLiteral("Reader"));
    // Long texts for the columns, such as 65535 (0xFFFF) for the serial, so that a default width
    // that is too narrow shows.
    RegRecord widest = Record(0, 12);
    widest.mediaId = QStringLiteral("0123456789ABCDEF");
    widest.day = 28;
    widest.hour = 23;
    widest.minute = 58;
    widest.second = 58;
    widest.totaliser = 65535;
    status.serial = QStringLiteral("FFFF");
    view.AddRecord(status, std::make_unique<RegRecord>(widest));
    QCoreApplication::processEvents();
    ASSERT_EQ(view.topLevelItemCount(), 1);

    // Fitting, not stretched: a character's width to spare at most.
    const int spare = view.fontMetrics().averageCharWidth();
    const QAbstractItemView& cells = view; // where the measure of a column's cells is public
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        const int needed =
            std::max(cells.sizeHintForColumn(column), view.header()->sectionSizeHint(column));
        EXPECT_GE(view.columnWidth(column), needed);
        EXPECT_LE(view.columnWidth(column), needed + spare);
    }
}

TEST_F(ViewRawTest, StoredColumnWidthsWinAndSurviveTheView) {
    int fitting = 0;
    {
        // The block ends the life of this view before the settings are read, so the widths must be
        // stored by the time it is destroyed.
        C_ViewRaw view(100, QStringLiteral("Reader"));
        fitting = view.columnWidth(0);
        view.setColumnWidth(1, 77);
    }
    // The two reads spell section and key in different case, and both must find the stored value.
    EXPECT_EQ(SettingsFile().ReadInt("columns", "RAW1"), 77);
    EXPECT_EQ(SettingsFile().ReadInt("Columns", "Raw0"), fitting);
    C_ViewRaw again(100, QStringLiteral("Reader"));
    EXPECT_EQ(again.columnWidth(1), 77);
}

} // namespace
