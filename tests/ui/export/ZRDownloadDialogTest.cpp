/*
 * Fills the download dialog from a settings value, works its fields as a user would and reads the
 * outcome through Values(). The tests cover how dates and times combine into a period, how a
 * password in the connection string is masked and restored, how line breaks are kept out, and the
 * tab order. They also press the Select button, which opens a CD_DataLink on top; RunWithDialogs
 * lets a step fill in and accept that second dialog while the click is still in progress.
 */
#include "ui/export/CD_ZRDownload.h"
#include "ui/odbc/CD_DataLink.h"

#include "support/env/QtPrinters.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/TestApplication.h"
#include "support/gui/WidgetTexts.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

CDateTimeValue At(const QDate& date, const QTime& time) {
    return CDateTimeValue::FromQDateTime(QDateTime(date, time));
}

class ZRDownloadDialogTest : public ::testing::Test {
protected:
    static QPlainTextEdit& Database(CD_ZRDownload& dialog) {
        return *dialog.findChild<QPlainTextEdit*>();
    }
    // In both pickers index 0 is the start of the period and 1 its end. The position follows the
    // order of the child widgets, so a new date or time field in the dialog can shift it.
    static QDateEdit& DatePicker(CD_ZRDownload& dialog, int index) {
        return *dialog.findChildren<QDateEdit*>(Qt::FindDirectChildrenOnly).at(index);
    }
    static QTimeEdit& TimePicker(CD_ZRDownload& dialog, int index) {
        QList<QTimeEdit*> times;
        for (QTimeEdit* edit : dialog.findChildren<QTimeEdit*>())
            if (!qobject_cast<QDateEdit*>(edit))
                times << edit;
        return *times.at(index);
    }

    TestApplication qt;
};

TEST_F(ZRDownloadDialogTest, ShowsTheValuesAndGivesBackTheDatesAndTimesPicked) {
    ZRDownloadSettings values;
    values.connectionString = "DSN=ZentraReports";
    // Each value carries a part that must be ignored: the 23:00 here and the 2020 date in
    // timeFrom. From() joins the rest to 2024-01-31 07:00:05.
    values.dateFrom = At(QDate(2024, 1, 31), QTime(23, 0));
    values.timeFrom = At(QDate(2020, 1, 1), QTime(7, 0, 5));
    values.dateTo = At(QDate(2024, 2, 29), QTime(1, 0));
    values.timeTo = At(QDate(2020, 1, 1), QTime(18, 30));
    CD_ZRDownload dialog(values);
    EXPECT_EQ(dialog.windowTitle(), "ZentraReports download");
    EXPECT_EQ(Database(dialog).toPlainText(), "DSN=ZentraReports");
    EXPECT_EQ(DatePicker(dialog, 0).date(), QDate(2024, 1, 31));
    EXPECT_EQ(TimePicker(dialog, 0).time(), QTime(7, 0, 5));
    EXPECT_EQ(DatePicker(dialog, 1).date(), QDate(2024, 2, 29));
    EXPECT_EQ(TimePicker(dialog, 1).time(), QTime(18, 30));

    TimePicker(dialog, 1).setTime(QTime(23, 59, 59));
    Database(dialog).setPlainText("DSN=Other");
    const ZRDownloadSettings picked = dialog.Values();
    EXPECT_EQ(picked.connectionString, "DSN=Other");
    EXPECT_EQ(picked.From(), CTimestamp(2024, 1, 31, 7, 0, 5));
    EXPECT_EQ(picked.To(), CTimestamp(2024, 2, 29, 23, 59, 59));
}

TEST_F(ZRDownloadDialogTest, TheTabKeyGoesFromTheStringToSelectThenThroughThePeriod) {
    CD_ZRDownload dialog(ZRDownloadSettings{});
    // The expected list names buttons by their text and the other fields by their class.
    EXPECT_EQ(TabOrder(dialog),
              (QStringList{"QPlainTextEdit", "&Select...", "QDateEdit", "QTimeEdit", "QDateEdit",
                           "QTimeEdit", "OK", "Cancel"}));
}

TEST_F(ZRDownloadDialogTest, ThePasswordIsShownMaskedAndKeptWhenTheStringIsEdited) {
    ZRDownloadSettings values;
    // The braces make the semicolon part of the password. Cutting at that semicolon would leave
    // "cret}" readable in the field.
    values.connectionString = "DRIVER=PostgreSQL;SERVER=zr;UID=brisel;PWD={s3;cret}";
    CD_ZRDownload dialog(values);
    EXPECT_EQ(Database(dialog).toPlainText(),
              "DRIVER=PostgreSQL;SERVER=zr;UID=brisel;PWD=********");
    EXPECT_EQ(dialog.Values().connectionString, values.connectionString);

    // The mask still stands in the edited text, so the stored password takes its place, braces
    // included, while the new server name is kept.
    Database(dialog).setPlainText("DRIVER=PostgreSQL;SERVER=zr2;UID=brisel;PWD=********");
    EXPECT_EQ(dialog.Values().connectionString,
              "DRIVER=PostgreSQL;SERVER=zr2;UID=brisel;PWD={s3;cret}");
}

TEST_F(ZRDownloadDialogTest, APasswordHoldingADoubledBraceIsMaskedWholeAndOkKeepsIt) {
    ZRDownloadSettings values;
    // Inside braces "}}" stands for one brace, so the value ends at the single "}" before ";UID".
    // The key is recognised in mixed case and keeps its spelling, and the mask has eight stars
    // again although this password is longer.
    values.connectionString = "DSN=zr;Pwd={Se}}cr;et};UID=brisel";
    CD_ZRDownload dialog(values);
    EXPECT_EQ(Database(dialog).toPlainText(), "DSN=zr;Pwd=********;UID=brisel");
    PressButton(dialog, QDialogButtonBox::AcceptRole);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Values().connectionString, values.connectionString);
}

TEST_F(ZRDownloadDialogTest, EnterInTheStringPressesOkAndNoLineBreakIsKept) {
    ZRDownloadSettings values;
    values.connectionString = "DSN=zr";
    CD_ZRDownload dialog(values);
    dialog.show();
    QPlainTextEdit& edit = Database(dialog);
    edit.setFocus();
    // The paste has to append: "DSN=zr" is followed by ";UID=me" and ";PWD=x", with the breaks
    // between and after them dropped.
    edit.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(";UID=me\r\n;PWD=x\n");
    edit.paste();
    EXPECT_EQ(edit.toPlainText(), "DSN=zr;UID=me;PWD=x");
    // Return must accept the dialog and not insert a break, hence the second look at the text
    // below.
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(edit.toPlainText(), "DSN=zr;UID=me;PWD=x");

    // A break set from outside stays out of the string too.
    edit.setPlainText("DSN=zr;\nUID=me\r\n");
    // setPlainText does not go through the paste, so here it is Values() that has to remove the
    // breaks.
    EXPECT_EQ(dialog.Values().connectionString, "DSN=zr;UID=me");
}

TEST_F(ZRDownloadDialogTest, SelectBuildsANewStringOrEditsTheOneThere) {
    CD_ZRDownload dialog(ZRDownloadSettings{});
    QPushButton* select = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "&Select...")
            select = button;
    ASSERT_NE(select, nullptr);

    QString opened;
    // Makes a step for the nested dialog that notes the string it was opened with, enters the
    // driver and file and accepts. The file is captured by value because the step runs after
    // answer has returned; opened is shared by reference so that the test can read it.
    const auto answer = [&opened](const QString& file) {
        return [&opened, file](QWidget* widget) {
            auto* link = qobject_cast<CD_DataLink*>(widget);
            ASSERT_NE(link, nullptr);
            opened = link->ConnectionString();
            link->findChildren<QComboBox*>().at(0)->setEditText("SQLite3");
            link->findChild<QLineEdit*>("file")->setText(file);
            PressButton(*link, QDialogButtonBox::AcceptRole);
        };
    };
    RunWithDialogs([&] { select->click(); }, {answer("/data/zr.db")});
    // With no string in the field yet, the nested dialog must start without a database.
    EXPECT_FALSE(opened.contains("DATABASE")) << opened.toStdString();
    EXPECT_EQ(dialog.Values().connectionString, "DRIVER=SQLite3;DATABASE=/data/zr.db");

    // The string as it stands in the field, typed over, is the one edited.
    Database(dialog).setPlainText("DRIVER=SQLite3;DATABASE=/data/old.db;X=1");
    RunWithDialogs([&] { select->click(); }, {answer("/data/new.db")});
    EXPECT_EQ(opened, "DRIVER=SQLite3;DATABASE=/data/old.db;X=1");
    // Only the file changes; X=1, which the step does not touch, has to survive the edit.
    EXPECT_EQ(Database(dialog).toPlainText(), "DRIVER=SQLite3;DATABASE=/data/new.db;X=1");

    // Cancelling the nested dialog must leave the string as the previous edit made it.
    RunWithDialogs([&] { select->click(); }, {Cancel()});
    EXPECT_EQ(dialog.Values().connectionString, "DRIVER=SQLite3;DATABASE=/data/new.db;X=1");
}

} // namespace
