/*
 * Plays the database import wizard page by page and checks what it shows and what it writes to
 * DbImportParams. Run starts the wizard with a queue of handlers: the first plays the wizard, and
 * a second one, where given, answers the connection dialog that "&Select..." opens. The pages
 * follow in a fixed order, from a start page through connection and columns to an overview with
 * Finish. The fixture provides two SQLite files with different tables, and the recorder collects
 * message boxes so that the tests can compare them. One test uses a PostgreSQL database, because
 * it needs a role with a password.
 */
#include "import/DbImportParams.h"
#include "platform/odbc/CConnectionString.h"
#include "support/env/QtPrinters.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/ModalDialogHandler.h"
#include "support/gui/TestApplication.h"
#include "support/gui/WidgetTexts.h"
#include "support/odbc/SqliteTestSource.h"
#include "support/pg/PgTestDatabase.h"
#include "support/pg/PgTestRole.h"
#include "ui/import/RunDbImportWizard.h"
#include "ui/odbc/CD_DataLink.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QWizard>

#include <gtest/gtest.h>

namespace {

const QDate StartDate(2026, 3, 1);
// The seconds are not zero, so a value cut to hours and minutes would be noticed.
const QTime StartTime(7, 30, 15);

// The table, ID, name and media-ID boxes of the columns page, in this order.
QList<QComboBox*> Boxes(QWizard& wizard) {
    // Looked up on the current page at each call, so the result changes after next() or back().
    return wizard.currentPage()->findChildren<QComboBox*>();
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The shown text of every box, "" where nothing is chosen.
QStringList Chosen(QWizard& wizard) {
    QStringList chosen;
    for (const QComboBox* box : Boxes(wizard))
        chosen << box->currentText();
    return chosen;
}

// Sets the boxes from left to right, table first, because choosing another table empties the three
// column boxes. Fewer texts than boxes leave the rest alone. A text the box doesn't list gives
// index -1, which clears the choice.
void Choose(QWizard& wizard, const QStringList& texts) {
    const QList<QComboBox*> boxes = Boxes(wizard);
    for (int i = 0; i < texts.size(); ++i)
        boxes[i]->setCurrentIndex(boxes[i]->findText(texts[i]));
}

// Meant for a page that has a text field, such as the connection page; the result of the search is
// used unchecked.
QString ShownConnection(QWizard& wizard) {
    return wizard.currentPage()->findChild<QPlainTextEdit*>()->toPlainText();
}

// Chooses the database file in the connection dialog and presses OK.
ModalDialogHandler::Handler ChooseDatabase(const QString& file) {
    // The file name is captured by value, since the handler runs after this function has returned.
    return [file](QWidget* widget) {
        auto* dialog = qobject_cast<CD_DataLink*>(widget);
        ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
        dialog->findChildren<QComboBox*>().at(0)->setEditText("SQLite3");
        dialog->findChild<QLineEdit*>("file")->setText(file);
        PressButton(*dialog, QDialogButtonBox::AcceptRole);
    };
}

class DbImportWizardTest : public ::testing::Test {
protected:
    DbImportWizardTest() {
        // Both sources have a table "staff" with different columns, so columns left over from the
        // first source would show up after a change to the second.
        first.Execute({"CREATE TABLE staff (id TEXT, name TEXT, media TEXT)",
                       "CREATE TABLE other (a TEXT, b TEXT)",
                       "CREATE VIEW staff_view AS SELECT id, media FROM staff"});
        second.Execute({"CREATE TABLE people (pid TEXT, full_name TEXT, card TEXT)",
                        "CREATE TABLE staff (code TEXT, label TEXT)"});
        params.connectionString = first.ConnectionString();
        // The date carries a time of noon and the time below carries a day. The tests can thus
        // tell whether a value came back whole or just the part the user sees.
        params.validFromDate = CDateTimeValue::FromQDateTime(QDateTime(StartDate, QTime(12, 0)));
        params.validFromTime =
            CDateTimeValue::FromQDateTime(QDateTime(QDate(1899, 12, 30), StartTime));
    }

    // The wizard works on the fixture's params, so a test sets them before this call and reads the
    // result from them afterwards. Returns true when the wizard was finished, false when it was
    // cancelled.
    bool Run(ImportTarget target, std::deque<ModalDialogHandler::Handler> handlers) {
        bool finished = false;
        RunWithDialogs([&] { finished = RunDbImportWizard(target, "Holders", params, nullptr); },
                       std::move(handlers));
        return finished;
    }

    // Next on the connection page stays there; Select... with the file given, then Next, goes
    // on only to a source that opens. The wizard is cancelled then.
    void RetrySource(const QString& file, bool opens) {
        const bool finished =
            Run(ImportTarget::Units, {PlayWizard([opens](QWizard& wizard) {
                                          // Leaves the start page; the page remembered next is the
                                          // connection page.
                                          wizard.next();
                                          QWizardPage* page = wizard.currentPage();
                                          wizard.next();
                                          EXPECT_EQ(wizard.currentPage(), page);
                                          // Opens the connection dialog from inside this handler:
                                          // ChooseDatabase answers it while this call is still
                                          // running, and the wizard goes on when the dialog has
                                          // closed.
                                          ClickButton(*page, "&Select...");
                                          wizard.next();
                                          EXPECT_EQ(wizard.currentPage() != page, opens);
                                          wizard.reject();
                                      }),
                                      ChooseDatabase(file)});
        EXPECT_FALSE(finished);
    }

    // The texts of the message boxes shown since the last call.
    QStringList Messages() {
        QStringList texts;
        for (const auto& message : boxes.Take())
            texts << message.text;
        return texts;
    }

    TestApplication qt;
    SqliteTestSource first{"first.db"};
    SqliteTestSource second{"second.db"};
    MessageBoxRecorder boxes;
    DbImportParams params;
};

TEST_F(DbImportWizardTest, ChoosesATableAndItsColumnsAndHandsThemOver) {
    const bool finished = Run(
        ImportTarget::Categories, {PlayWizard([this](QWizard& wizard) {
            wizard.next();
            EXPECT_EQ(ShownConnection(wizard), first.ConnectionString());
            wizard.next();
            ASSERT_EQ(Boxes(wizard).size(), 4);
            // Views are offered beside the tables.
            EXPECT_EQ(Items(Boxes(wizard)[0]), (QStringList{"staff", "other", "staff_view"}));
            EXPECT_EQ(Chosen(wizard), (QStringList{"", "", "", ""}));
            // Refused with a message while boxes are empty; the page stays, so the boxes can be
            // filled in below.
            wizard.next();
            EXPECT_EQ(Messages(), QStringList{"Incomplete selection. Please fill in all fields."});

            Choose(wizard, {"other"});
            EXPECT_EQ(Items(Boxes(wizard)[1]), (QStringList{"a", "b"}));
            // The same column may serve two fields: "a" is taken for the ID and for the media ID.
            Choose(wizard, {"other", "a", "b", "a"});
            // Another table empties the three boxes and lists its own columns.
            Choose(wizard, {"staff"});
            EXPECT_EQ(Chosen(wizard), (QStringList{"staff", "", "", ""}));
            for (int box = 1; box < 4; ++box)
                EXPECT_EQ(Items(Boxes(wizard)[box]), (QStringList{"id", "name", "media"}));
            Choose(wizard, {"staff", "id", "name", "media"});
            ClickButton(*wizard.currentPage(), "&RF card");

            wizard.next();
            QWizardPage* overview = wizard.currentPage();
            // The first row is the header; each row after it pairs a chosen column with the field
            // it fills.
            EXPECT_EQ(
                ListRows(*overview->findChild<QTreeWidget*>()),
                (QStringList{"Source|Destination", "id|ID", "name|Last Name", "media|MediaID"}));
            EXPECT_TRUE(LabelTexts(*overview).contains("staff"));
            EXPECT_TRUE(LabelTexts(*overview).contains("RF card"));
            wizard.button(QWizard::FinishButton)->click();
        })});
    EXPECT_TRUE(finished);
    EXPECT_EQ(params.connectionString, first.ConnectionString());
    EXPECT_EQ(params.table, "staff");
    EXPECT_EQ(params.idColumn, "id");
    EXPECT_EQ(params.nameColumn, "name");
    EXPECT_EQ(params.mediaIdColumn, "media");
    EXPECT_EQ(params.mediaType, MediaType::RfCard);
    EXPECT_EQ(params.validFromDate.ToQDateTime().date(), StartDate);
    EXPECT_EQ(params.validFromTime.ToQDateTime().time(), StartTime);
    EXPECT_EQ(Messages(), QStringList());
}

TEST_F(DbImportWizardTest, ANewSourceListsItsTablesAndTheColumnsOfTheTableSelected) {
    // The result isn't checked, because the wizard is cancelled at the end by reject().
    Run(ImportTarget::Categories,
        {PlayWizard([this](QWizard& wizard) {
             wizard.next();
             wizard.next();
             Choose(wizard, {"staff", "id", "name", "media"});
             // Back and forward on the same source: listed once, the choices kept.
             wizard.back();
             wizard.next();
             EXPECT_EQ(Items(Boxes(wizard)[0]), (QStringList{"staff", "other", "staff_view"}));
             EXPECT_EQ(Chosen(wizard), (QStringList{"staff", "id", "name", "media"}));

             wizard.back();
             ClickButton(*wizard.currentPage(), "&Select...");
             EXPECT_EQ(ShownConnection(wizard), "DRIVER=SQLite3;DATABASE=" + second.Path());
             wizard.next();
             // The same table name in the new source: its own columns, none chosen yet.
             EXPECT_EQ(Items(Boxes(wizard)[0]), (QStringList{"people", "staff"}));
             EXPECT_EQ(Chosen(wizard), (QStringList{"staff", "", "", ""}));
             EXPECT_EQ(Items(Boxes(wizard)[1]), (QStringList{"code", "label"}));
             wizard.reject();
         }),
         ChooseDatabase(second.Path())});
    EXPECT_EQ(Messages(), QStringList());
}

TEST_F(DbImportWizardTest, NextNeedsASourceThatOpens) {
    params.connectionString.clear();
    // SQLite creates a missing file on opening but not a missing folder, so the path has to lead
    // through a folder that doesn't exist to make the connection fail.
    RetrySource(first.Path() + ".missing/x.db", false);
    // The first message answers Next with the empty string, the second answers Next after the file
    // was chosen.
    EXPECT_EQ(Messages(),
              (QStringList{"No database specified.", "Unable to connect to database."}));
    // A cancelled wizard leaves the caller's string as it was, even though a file had been chosen
    // in it.
    EXPECT_TRUE(params.connectionString.isEmpty());
}

TEST_F(DbImportWizardTest, NextRefusesAStringEndingInsideBracesUntilTheSourceIsChosenAgain) {
    // Not just that it can't be connected to.
    params.connectionString = first.ConnectionString() + ";PWD={x";
    // Choosing the file replaces the whole string, broken part included, so the second Next
    // succeeds and adds no message.
    RetrySource(first.Path(), true);
    EXPECT_EQ(Messages(), QStringList{"The connection string is incomplete: a value that begins "
                                      "with \"{\" has no closing \"}\"."});
}

TEST_F(DbImportWizardTest, TheUnitsWizardHandsOverTheIButtonAndTheValidFromItStartedWith) {
    // Set to the other type on purpose: the iButton found at the end must come from the units
    // wizard and not from the initial value.
    params.mediaType = MediaType::RfCard;
    const bool finished =
        Run(ImportTarget::Units, {PlayWizard([](QWizard& wizard) {
                wizard.next();
                wizard.next();
                QWizardPage* page = wizard.currentPage();
                // The group box and the date and time fields exist on the units page as well, but
                // are hidden there, so the user can't change these values.
                EXPECT_FALSE(page->findChild<QGroupBox*>()->isVisibleTo(page));
                EXPECT_FALSE(page->findChild<QDateEdit*>()->isVisibleTo(page));
                EXPECT_FALSE(page->findChild<QTimeEdit*>()->isVisibleTo(page));
                Choose(wizard, {"staff", "id", "name", "media"});
                wizard.next();
                EXPECT_TRUE(LabelTexts(*wizard.currentPage()).contains("iButton"));
                wizard.button(QWizard::FinishButton)->click();
            })});
    EXPECT_TRUE(finished);
    EXPECT_EQ(params.mediaType, MediaType::IButton);
    // Compared with its time of noon: a value the user couldn't edit is handed back whole.
    EXPECT_EQ(params.validFromDate.ToQDateTime(), QDateTime(StartDate, QTime(12, 0)));
    EXPECT_EQ(params.validFromTime.ToQDateTime().time(), StartTime);
}

TEST_F(DbImportWizardTest, APasswordIsShownMaskedButHandedOver) {
    CConnectionString withPassword(first.ConnectionString());
    withPassword.Set("PWD", "secret");
    params.connectionString = withPassword.Text();
    const bool finished =
        Run(ImportTarget::Categories, {PlayWizard([this](QWizard& wizard) {
                wizard.next();
                // The mask doesn't give away the length: six characters are shown as eight
                // asterisks.
                EXPECT_TRUE(ShownConnection(wizard).endsWith(";PWD=********"));
                wizard.next();
                Choose(wizard, {"staff", "id", "name", "media"});
                wizard.next();
                const QString overview =
                    wizard.currentPage()->findChild<QPlainTextEdit*>()->toPlainText();
                EXPECT_TRUE(overview.endsWith(";PWD=********")) << overview.toStdString();
                EXPECT_FALSE(overview.contains("secret"));
                wizard.button(QWizard::FinishButton)->click();
            })});
    EXPECT_TRUE(finished);
    // Masking concerns the display alone; the string handed over still holds the real password.
    EXPECT_EQ(params.connectionString, withPassword.Text());
}

TEST_F(DbImportWizardTest, APasswordHoldingABraceTypedInTheConnectionDialogOpensTheSource) {
    PgTestDatabase source;
    source.Execute({"CREATE TABLE staff (id TEXT, name TEXT, media TEXT)"});
    // Both special characters matter. In an ODBC connection string a semicolon ends a plain value,
    // so such a value is put in braces and a closing brace inside it is doubled: a}b;c is written
    // {a}}b;c}.
    const QString password = "ab}cd;ef";
    const PgTestRole role(password);
    CConnectionString withoutPassword(role.LogIn(source.ConnectionString()));
    // Without the password the string names the role but can't log in with it, so the test depends
    // on what is typed in the dialog.
    withoutPassword.Remove("PWD");
    params.connectionString = withoutPassword.Text();
    const bool finished =
        Run(ImportTarget::Categories,
            {PlayWizard([](QWizard& wizard) {
                 wizard.next();
                 // The second handler fills in nothing but the password; the rest comes from the
                 // string the wizard started with.
                 ClickButton(*wizard.currentPage(), "&Select...");
                 EXPECT_TRUE(ShownConnection(wizard).endsWith(";PWD=********"))
                     << ShownConnection(wizard).toStdString();
                 wizard.next();
                 ASSERT_EQ(Boxes(wizard).size(), 4);
                 EXPECT_EQ(Items(Boxes(wizard)[0]), QStringList{"staff"});
                 Choose(wizard, {"staff", "id", "name", "media"});
                 wizard.next();
                 const QString overview =
                     wizard.currentPage()->findChild<QPlainTextEdit*>()->toPlainText();
                 EXPECT_TRUE(overview.endsWith(";PWD=********")) << overview.toStdString();
                 wizard.button(QWizard::FinishButton)->click();
             }),
             [&password](QWidget* widget) {
                 auto* dialog = qobject_cast<CD_DataLink*>(widget);
                 ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
                 dialog->findChild<QLineEdit*>("password")->setText(password);
                 PressButton(*dialog, QDialogButtonBox::AcceptRole);
             }});
    EXPECT_TRUE(finished);
    EXPECT_EQ(Messages(), QStringList());
    // Read back through the parser the password is the one typed, with its quoting undone.
    EXPECT_EQ(CConnectionString(params.connectionString).Value("PWD"), password);
    // The whole string must match too, so the other parts came through the dialog unchanged and
    // the password was quoted as LogIn quotes it.
    EXPECT_EQ(params.connectionString, role.LogIn(source.ConnectionString()));
}

} // namespace
