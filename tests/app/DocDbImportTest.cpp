/*
 * Runs the document's two database import commands with a scripted user and a SQLite source, and
 * checks the remembered choices, the message boxes and the rows that arrive in the program's
 * database. `imports.dbUser` plays the user: it edits the parameters the wizard proposes and
 * returns true for Finish or false for Cancel. The first proposal comes from the values SetUp puts
 * into the Last... variables; after Finish the choices are found in the settings and in the next
 * wizard.
 */
#include "support/core/DocFixture.h"
#include "support/core/MaintenanceFixture.h"
#include "support/odbc/SqliteTestSource.h"

#include "core/Globals.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

namespace {

// Remembered and chosen values differ in both date and time, so a check for one pair cannot pass
// on the other.
const CDateTimeValue RememberedDate(46000.5);
const CDateTimeValue RememberedTime(0.25);
const CDateTimeValue ChosenDate(46100.0);
const CDateTimeValue ChosenTime(0.75);

class DocDbImportTest : public ::testing::Test, protected MaintenanceFixture, protected DocFixture {
protected:
    void SetUp() override {
        theTerms.categories = "Employees";
        theTerms.units = "Halls";
        LastImportConnStr = "DSN=Remembered";
        LastDbImportDate = RememberedDate;
        LastDbImportTime = RememberedTime;
        MakeDocument(ui, database->Database(), env.programFolder());
        // A single row, so each command has to report one found and one imported.
        source.Execute({"CREATE TABLE holders (id TEXT, name TEXT, media TEXT)",
                        "INSERT INTO holders VALUES ('H1', 'Hall A', '12345678')"});
    }

    void TearDown() override { DropDocument(); }

    // The user picks the source's table and columns and ends with Finish.
    void FinishWith(const QString& connectionString) {
        // The string is captured by value because the callback runs later, when a command opens
        // the wizard and this function has returned.
        imports.dbUser = [connectionString](DbImportParams& params) {
            params.connectionString = connectionString;
            params.table = "holders";
            params.idColumn = "id";
            params.nameColumn = "name";
            params.mediaIdColumn = "media";
            params.validFromDate = ChosenDate;
            params.validFromTime = ChosenTime;
            return true;
        };
    }

    SqliteTestSource source;
};

TEST_F(DocDbImportTest, TheWizardStartsFromTheRememberedChoicesAndCancelKeepsThem) {
    document->OnImportUnitsFromDB();
    ASSERT_EQ(imports.dbWizards.size(), 1u);
    const CRecordingImportUi::DbWizard& shown = imports.dbWizards[0];
    EXPECT_EQ(shown.target, ImportTarget::Units);
    EXPECT_EQ(shown.pluralTerm, "Halls");
    EXPECT_EQ(shown.params.connectionString, "DSN=Remembered");
    EXPECT_EQ(shown.params.validFromDate, RememberedDate);
    EXPECT_EQ(shown.params.validFromTime, RememberedTime);

    // "none" is the fallback passed to GetString, so getting it back shows that Cancel wrote no
    // entry.
    EXPECT_EQ(Settings::Instance().GetString("ImportDB", "none"), "none");
    EXPECT_EQ(LastImportConnStr, "DSN=Remembered");
    EXPECT_EQ(LastDbImportDate, RememberedDate);
    EXPECT_EQ(ui.Events(), QStringList());
}

TEST_F(DocDbImportTest, FinishKeepsTheChoicesBeforeTheSourceIsReadSoAFailedImportProposesThem) {
    // The driver path names a library that is missing from the test's own directory, so connecting
    // fails, and does so only after Finish.
    const QString unreachable = "DRIVER=" + env.root() + "/missing.so";
    FinishWith(unreachable);
    document->OnImportCategoriesFromDB();
    EXPECT_EQ(Boxes(), QStringList{"error:Unable to connect to source database."});
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetString("ImportDB", QString()), unreachable);
    EXPECT_EQ(settings.GetDateTime("LastDBDate", CDateTimeValue()), ChosenDate);
    EXPECT_EQ(settings.GetDateTime("LastDBTime", CDateTimeValue()), ChosenTime);

    // The second wizard is cancelled at once; what counts is what it was offered.
    imports.dbUser = [](DbImportParams&) { return false; };
    document->OnImportCategoriesFromDB();
    ASSERT_EQ(imports.dbWizards.size(), 2u);
    EXPECT_EQ(imports.dbWizards[1].target, ImportTarget::Categories);
    EXPECT_EQ(imports.dbWizards[1].pluralTerm, "Employees");
    EXPECT_EQ(imports.dbWizards[1].params.connectionString, unreachable);
    EXPECT_EQ(imports.dbWizards[1].params.validFromDate, ChosenDate);
}

TEST_F(DocDbImportTest, EachCommandFillsItsOwnRegister) {
    FinishWith(source.ConnectionString());
    document->OnImportUnitsFromDB();
    // Both commands read the same source row, so the table it lands in is what tells them apart.
    EXPECT_EQ(database->Query("select unit_id, unit_name from tbl_unit"),
              (TestDatabase::Rows{{"H1", "Hall A"}}));
    document->OnImportCategoriesFromDB();
    EXPECT_EQ(database->Query("select category_id, name from tbl_category"),
              (TestDatabase::Rows{{"H1", "Hall A"}}));
    EXPECT_EQ(Boxes(), (QStringList{"info:Total found: 1\nImported: 1",
                                    "info:Total found: 1\nImported: 1"}));
}

} // namespace
