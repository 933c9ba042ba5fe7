/*
 * Runs the ZentraReports commands in the whole program, through the main window's actions and the
 * real dialogs. A test prepares settings and database, starts the program, installs an answer for
 * the dialogs and only then triggers a command, because the dialog is answered while the command
 * runs. Message boxes are collected with TakeBoxes, and the rows that reached the target database
 * are compared as text. The download tests also follow the connection string from the dialog into
 * the settings and back, including a password with special characters.
 */
#include "support/brisel/BriselAppFixture.h"
#include "support/env/QtPrinters.h"
#include "support/export/ZentraReportsTestDatabase.h"
#include "support/pg/PgTestRole.h"

#include "platform/settings/ProtectedString.h"
#include "platform/settings/SettingsFile.h"
#include "ui/CMainFrame.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

// These numbers are the command IDs that the frame's Trigger takes.
constexpr unsigned ZRTerminals = 32857;
constexpr unsigned ZRActions = 32855;
constexpr unsigned ZRDownload = 32856;
constexpr char Break[] = "5A00000000B00001";

class ExportCommandsTest : public BriselAppFixture {
protected:
    // Reader 0001 is ZentraReports terminal 7; BREAK is the action medium of code 3.
    void PrepareDatabase() {
        PrepareReturningUser();
        MakeDatabase();
        m_database->Execute("execute procedure sp_add_term( ?, ? ) ", {"0001", "Gate"});
        m_database->Execute("execute procedure sp_add_term_zr( ?, ? )", {"0001", "7"});
        m_database->Execute("execute procedure sp_add_zr_act(?,?,?,?)",
                            {Break, "2024-01-01 00:00:00", "3", "Break"});
        // One pair of holder and BREAK falls on the last day of January and one on the first of
        // February, so a period of one month must yield exactly 1 record.
        m_database->AddRegistrations({{"0001", "2024-01-31 08:00:00", "4E00001234567801"},
                                      {"0001", "2024-01-31 08:05:00", Break},
                                      {"0001", "2024-02-01 08:00:00", "A1000087654321F1"},
                                      {"0001", "2024-02-01 08:05:00", Break}});
        m_database->Release();
    }

    // The download dialog: what it shows is kept in `shown`; with a connection string given,
    // it gets that and the whole of January 2024, then OK.
    void AnswerDownloadDialog(const QString& connectionString, QString* shown = nullptr) {
        // The pointer is kept until the dialog comes up, so the string behind `shown` has to live
        // until the command has been triggered.
        AnswerDialogs([connectionString, shown](QDialog& dialog) {
            auto* database = dialog.findChild<QPlainTextEdit*>();
            const QList<QDateEdit*> dates = dialog.findChildren<QDateEdit*>();
            QList<QTimeEdit*> times = dialog.findChildren<QTimeEdit*>();
            times.removeIf([](QTimeEdit* edit) { return qobject_cast<QDateEdit*>(edit); });
            // The edits are told apart by position alone: index 0 is the start of the period and
            // index 1 its end.
            ASSERT_EQ(dates.size(), 2);
            ASSERT_EQ(times.size(), 2);
            // The text is taken before any field is changed, so it holds the dialog's own
            // proposal, in the form "connection 2024-01-01 00:00:00 2024-01-31 23:59:59".
            if (shown)
                *shown = database->toPlainText() + " " + dates[0]->date().toString(Qt::ISODate) +
                         " " + times[0]->time().toString() + " " +
                         dates[1]->date().toString(Qt::ISODate) + " " + times[1]->time().toString();
            if (connectionString.isEmpty())
                return dialog.reject();
            database->setPlainText(connectionString);
            dates[0]->setDate(QDate(2024, 1, 1));
            times[0]->setTime(QTime(0, 0));
            dates[1]->setDate(QDate(2024, 1, 31));
            times[1]->setTime(QTime(23, 59, 59));
            ClickOk(dialog);
        });
    }

    // The captions of the dialogs that come up, each closed with Cancel.
    void CancelDialogs() {
        AnswerDialogs([this](QDialog& dialog) {
            // Captions add up over several commands, in the order in which the dialogs opened.
            captions << dialog.windowTitle();
            dialog.reject();
        });
    }

    ZentraReportsTestDatabase m_zentra;
    QStringList captions;
};

TEST_F(ExportCommandsTest, TerminalsAndActionsOpenTheirDialogs) {
    PrepareDatabase();
    ASSERT_TRUE(Start());
    CancelDialogs();
    Frame().Trigger(ZRTerminals);
    Frame().Trigger(ZRActions);
    EXPECT_EQ(captions, (QStringList{"ZentraReports Readers", "ZentraReports settings"}));
    EXPECT_TRUE(TakeBoxes().empty());
    Finish();
}

TEST_F(ExportCommandsTest, TerminalsWithoutAnyReaderSaysSoInstead) {
    PrepareReturningUser();
    // The database is left without readers, unlike the one from PrepareDatabase. The dialog answer
    // is installed all the same, so that a dialog opened by mistake would show up in `captions`.
    MakeDatabase();
    ASSERT_TRUE(Start());
    CancelDialogs();
    Frame().Trigger(ZRTerminals);
    EXPECT_EQ(captions, QStringList());
    const std::vector<Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No Readers found in the database.\nPlease define Readers first.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    Finish();
}

TEST_F(ExportCommandsTest, DownloadInTheDatabaseMenuExportsThePeriodChosenAndKeepsTheChoice) {
    PrepareDatabase();
    ASSERT_TRUE(Start());
    AnswerDownloadDialog(m_zentra.ConnectionString());
    Frame().Trigger(ZRDownload);
    const std::vector<Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "1 records downloaded.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    // The row can be traced to the prepared data: 12345678 is the middle of media ID
    // 4E00001234567801, 08:00:00 is the holder's registration and not the BREAK at 08:05, 7 is the
    // ZentraReports number of reader 0001 and 3 is the code of BREAK.
    EXPECT_EQ(m_zentra.Received(), QStringList{"12345678|2024-01-31|2024-01-31 08:00:00|999|7|3"});

    // Cancel exports nothing; the dialog shows what was chosen before.
    QString shown;
    // Without a connection string the answer only records the fields and cancels.
    AnswerDownloadDialog({}, &shown);
    Frame().Trigger(ZRDownload);
    EXPECT_EQ(shown, m_zentra.ConnectionString() + " 2024-01-01 00:00:00 2024-01-31 23:59:59");
    EXPECT_TRUE(TakeBoxes().empty());
    // Still the one row of the first download, so Cancel sent nothing.
    EXPECT_EQ(m_zentra.Received().size(), 1);
    Finish();
}

TEST_F(ExportCommandsTest, APasswordHoldingABraceIsShownMaskedAndKeptForTheNextDownload) {
    // The password holds both characters that matter in a connection string. A semicolon would end
    // a bare value, so the value needs braces, and a closing brace inside them is doubled: a}b;c
    // becomes {a}}b;c}.
    const PgTestRole role("Se}cr;et");
    const QString connectionString = role.LogIn(m_zentra.ConnectionString());
    ASSERT_TRUE(connectionString.contains("PWD={Se}}cr;et}")) << connectionString.toStdString();
    PrepareDatabase();
    ASSERT_TRUE(Start());
    AnswerDownloadDialog(connectionString);
    Frame().Trigger(ZRDownload);
    std::vector<Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "1 records downloaded.");

    // OK on the string as shown downloads February with the password kept.
    QString shown;
    // The connection text is left as it is and only the dates change. The times stay as the first
    // download kept them, so the period ends at 23:59:59 on 29 February, the last day of that
    // month in 2024.
    AnswerDialogs([&shown](QDialog& dialog) {
        shown = dialog.findChild<QPlainTextEdit*>()->toPlainText();
        const QList<QDateEdit*> dates = dialog.findChildren<QDateEdit*>();
        ASSERT_EQ(dates.size(), 2);
        dates[0]->setDate(QDate(2024, 2, 1));
        dates[1]->setDate(QDate(2024, 2, 29));
        ClickOk(dialog);
    });
    Frame().Trigger(ZRDownload);
    EXPECT_TRUE(shown.endsWith(";PWD=********")) << shown.toStdString();
    // A mask that ended at the inner brace or semicolon would leave this tail of the password
    // readable.
    EXPECT_FALSE(shown.contains("cr;et")) << shown.toStdString();
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "1 records downloaded.");
    // The second row proves that the masked text was turned back into the working password, since
    // the target was reached again with nothing retyped.
    EXPECT_EQ(m_zentra.Received(),
              (QStringList{"12345678|2024-01-31|2024-01-31 08:00:00|999|7|3",
                           "87654321|2024-02-01|2024-02-01 08:00:00|999|7|3"}));
    Finish();
    // The entry is read after the program has ended. It has to give back the full string, not the
    // masked one that was last in the dialog.
    const std::optional<QString> stored = SettingsFile().ReadString("Settings", "ZRConnStr");
    ASSERT_TRUE(stored);
    EXPECT_EQ(UnprotectString(*stored), connectionString);
}

TEST_F(ExportCommandsTest, AConnectionStringEndingInsideBracesIsRefusedWithAMessage) {
    PrepareDatabase();
    ASSERT_TRUE(Start());
    // The added value opens a brace and the string ends before any closing one, so it cannot be
    // split into its parts.
    AnswerDownloadDialog(m_zentra.ConnectionString() + ";PWD={x");
    Frame().Trigger(ZRDownload);
    const std::vector<Box> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The connection string is incomplete: a value that begins with "
                             "\"{\" has no closing \"}\".\n\nNothing was exported to "
                             "ZentraReports.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    // The January pair would have been exported with a valid string, so an empty target shows the
    // refusal came first.
    EXPECT_EQ(m_zentra.Received(), QStringList());
    Finish();
}

} // namespace
