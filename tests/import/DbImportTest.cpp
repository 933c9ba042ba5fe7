/*
 * Imports holders from a table of an ODBC source into Brisel's database, once for each test
 * driver. A test fills the source with MakeTable, sets params where the defaults do not fit, calls
 * Run, and then compares three records: the boxes shown, the progress texts and the holders
 * stored. The second fixture runs the same import on a database without the schema, which tells
 * the runs that reach their transaction from those that end before it.
 */
#include "import/CDbImport.h"

#include "support/core/MaintenanceFixture.h"
#include "support/import/CRecordingImportUi.h"
#include "support/import/ImportedHolders.h"
#include "support/pg/PgTestServer.h"
#include "support/pg/TestSources.h"

#include "platform/odbc/CConnectionString.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcStatement.h"
#include "platform/os/EndRequest.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each value carries a half that must be ignored: the time 23:59:59 here, the day 1899-12-30 in
// the next. Only the day of the first and the time of the second may reach ValidFrom.
const QDateTime ValidFromDate(QDate(2026, 3, 1), QTime(23, 59, 59));
const QDateTime ValidFromTime(QDate(1899, 12, 30), QTime(7, 30, 15));
constexpr const char* ValidFrom = "2026-03-01 07:30:15";

class DbImportTest : public ::testing::TestWithParam<TestDriver>, protected MaintenanceFixture {
protected:
    // The content goes to the base, which is built before source and params; a derived fixture can
    // choose another only through this constructor.
    explicit DbImportTest(TestDatabase::Content content = TestDatabase::Content::Schema)
        : MaintenanceFixture(content), source(MakeTestSource(GetParam())) {
        params.connectionString = source->ConnectionString();
        params.table = "holders";
        params.idColumn = "id";
        params.nameColumn = "name";
        params.mediaIdColumn = "media";
        params.validFromDate = CDateTimeValue::FromQDateTime(ValidFromDate);
        params.validFromTime = CDateTimeValue::FromQDateTime(ValidFromTime);
    }

    // A table of the source with the three columns and the rows; a null text stands for NULL.
    // The values go as parameters: the SQL text of drivers without wide-character calls
    // passes the locale's character set, which a test program leaves at "C".
    void MakeTable(const QList<QStringList>& rows, const QString& table = "holders",
                   const QStringList& columns = {"id", "name", "media"}) {
        // A connection of its own, closed on return, so the import finds the rows through a new
        // one.
        COdbcConnection connection;
        connection.Open(source->ConnectionString());
        QStringList quoted;
        for (const QString& column : columns)
            quoted << connection.QuoteIdentifier(column) + " VARCHAR(60)";
        COdbcStatement statement(connection);
        statement.Execute("CREATE TABLE " + connection.QuoteIdentifier(table) + " (" +
                          quoted.join(", ") + ")");
        for (const QStringList& row : rows) {
            QStringList values;
            for (const QString& value : row) {
                // The parameter's number is the count of markers so far plus one, so NULLs take no
                // number: for {NULL, NULL, "87654321"} the third column is parameter 1. The marker
                // must be appended after this, or the count would be one too high.
                if (!value.isNull())
                    statement.Set(int(values.count("?")) + 1, value);
                values << (value.isNull() ? "NULL" : "?");
            }
            statement.Execute("INSERT INTO " + connection.QuoteIdentifier(table) + " VALUES (" +
                              values.join(", ") + ")");
        }
    }

    void Run(ImportTarget target = ImportTarget::Categories) {
        // Both recorders are emptied, so what a test reads afterwards belongs to this run alone.
        ui.Clear();
        imports.progressBox.clear();
        CDbImport(ui, imports, database->Database()).Run(target, params);
    }

    static QString Totals(int found, int imported) {
        return QString("info:Total found: %1\nImported: %2").arg(found).arg(imported);
    }
    static QString Holder(const char* id, const char* name, const char* media) {
        return QString::fromUtf8(id) + "|" + QString::fromUtf8(name) + "|" + media + "|" +
               ValidFrom;
    }

    std::unique_ptr<TestOdbcSource> source;
    CRecordingImportUi imports;
    DbImportParams params;
};

TEST_P(DbImportTest, ImportsTheRowsWhoseMediumTheRuleAccepts) {
    // Four of the seven are accepted. 8 digits are completed to 4E00001234567801, 14 digits get
    // the family code 77 in front, and a full ID is taken in capitals. 4F00001234567801 fails its
    // CRC, and the NULL and the heading text are no media IDs. The last row shows that a NULL ID
    // and name do not matter: they are stored as empty texts.
    MakeTable({{"C1", "Ann", "12345678"},
               {"C2", "Bob", "00001234567944"},
               {"C3", "Čedomir", "2000001234567a01"},
               {"C4", "Dan", "4F00001234567801"},
               {"C5", "Eve", QString()},
               {"C6", "Fay", "Media ID"},
               {QString(), QString(), "87654321"}});
    Run();
    EXPECT_EQ(Boxes(), QStringList{Totals(7, 4)});
    EXPECT_EQ(ImportedHolders(*database, ImportTarget::Categories),
              (QStringList{Holder("C1", "Ann", "4E00001234567801"),
                           Holder("C2", "Bob", "7700001234567944"),
                           Holder("C3", "Čedomir", "2000001234567A01"),
                           Holder("", "", "1200008765432101")}));
    // Progress counts the rows read, not those accepted, so it reaches 7/7 with 4 imported.
    EXPECT_EQ(imports.progressBox,
              (QStringList{"Importing categories", "Importing categories: 1/7",
                           "Importing categories: 2/7", "Importing categories: 3/7",
                           "Importing categories: 4/7", "Importing categories: 5/7",
                           "Importing categories: 6/7", "Importing categories: 7/7", "closed"}));
    EXPECT_EQ(ui.Events().first(), "wait:on");
    EXPECT_EQ(ui.Events().last(), "wait:off");
}

TEST_P(DbImportTest, UnitsGoIntoTheUnitRegisterWithTheChosenMediumType) {
    // The columns stand in another order than in the default table, so the import has to find them
    // by name.
    MakeTable({{"12345678", "Hall A", "U1"}}, "halls", {"media", "name", "id"});
    params.table = "halls";
    params.mediaType = MediaType::RfCard;
    Run(ImportTarget::Units);
    EXPECT_EQ(Boxes(), QStringList{Totals(1, 1)});
    // The same 12345678 becomes 4E00001234567801 in the first test; the RfCard type makes it
    // 4000001234567844.
    EXPECT_EQ(ImportedHolders(*database, ImportTarget::Units),
              QStringList{Holder("U1", "Hall A", "4000001234567844")});
    EXPECT_EQ(ImportedHolders(*database, ImportTarget::Categories), QStringList());
    EXPECT_EQ(imports.progressBox,
              (QStringList{"Importing units", "Importing units: 1/1", "closed"}));
}

TEST_P(DbImportTest, NamesHoldingTheQuoteCharacterAreReadAsTheyStand) {
    // Put into the SQL without doubling its quote, the last name would end the identifier early
    // and turn the rest of the query into a comment.
    MakeTable({{"C1", "Ann", "12345678"}}, R"(my "best" table)",
              {R"(i"d)", R"(na"me)", R"(media" FROM x; --)"});
    params.table = R"(my "best" table)";
    params.idColumn = R"(i"d)";
    params.nameColumn = R"(na"me)";
    params.mediaIdColumn = R"(media" FROM x; --)";
    Run();
    EXPECT_EQ(Boxes(), QStringList{Totals(1, 1)});
    EXPECT_EQ(ImportedHolders(*database, ImportTarget::Categories),
              QStringList{Holder("C1", "Ann", "4E00001234567801")});
}

TEST_P(DbImportTest, ATableTheSourceNoLongerHasIsADatabaseError) {
    // No table is made in this test. The text after the heading comes from the driver, so only the
    // missing name is looked for in it.
    params.table = "gone";
    Run();
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error:Database error:\n\n")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("gone")) << boxes[0].toStdString();
    EXPECT_EQ(imports.progressBox.last(), "closed");
}

TEST_P(DbImportTest, AnEndOfTheProcessStopsTheRunWithNothingImportedOrShown) {
    MakeTable({{"C1", "Ann", "12345678"}, {"C2", "Bob", "87654321"}, {"C3", "Cy", "11111111"}});
    // The request falls on the second of three rows, after an acceptable first one. The row in
    // hand is the last reported, and the first must not be stored either.
    imports.onProgress = [](const QString& text) {
        if (text.endsWith(": 2/3"))
            EndRequest::Request();
    };
    Run();
    EXPECT_EQ(Boxes(), QStringList());
    EXPECT_EQ(ImportedHolders(*database, ImportTarget::Categories), QStringList());
    EXPECT_EQ(imports.progressBox, (QStringList{"Importing categories", "Importing categories: 1/3",
                                                "Importing categories: 2/3", "closed"}));
}

// A database without the schema fails any transaction's procedure call: a run that reaches
// its transaction shows that failure.
class DbImportWithoutSchemaTest : public DbImportTest {
protected:
    DbImportWithoutSchemaTest() : DbImportTest(TestDatabase::Content::Empty) {}
};

TEST_P(DbImportWithoutSchemaTest, AnEmptyTableIsNothingToImportAndMakesNoTransaction) {
    MakeTable({});
    Run();
    // An error box here would mean that the run had called a procedure despite having no rows.
    EXPECT_EQ(Boxes(), QStringList{"box:Nothing to import."});
    EXPECT_EQ(imports.progressBox, (QStringList{"Importing categories", "closed"}));
}

TEST_P(DbImportWithoutSchemaTest, AFailedPrepareIsShownWithoutTotals) {
    // One acceptable row is needed, as without it the run would end before its transaction.
    MakeTable({{"C1", "Ann", "12345678"}});
    Run();
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error:")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("SP_IMPORT_CATEGORY", Qt::CaseInsensitive))
        << boxes[0].toStdString();
}

TEST_P(DbImportWithoutSchemaTest, ASourceThatCannotBeOpenedShowsTheMessageOnly) {
    QTemporaryDir nowhere;
    CConnectionString unreachable(params.connectionString);
    // What makes a source unreachable depends on the driver. PostgreSQL gets a socket folder that
    // does not exist; otherwise the database file lies in a missing folder, so that even a driver
    // that creates missing files cannot open it.
    unreachable.Set(GetParam() == TestDriver::Postgres ? "SERVER" : "DATABASE",
                    nowhere.filePath("missing/none.db"));
    params.connectionString = unreachable.Text();
    Run();
    EXPECT_EQ(Boxes(), QStringList{"error:Unable to connect to source database."});
    EXPECT_EQ(imports.progressBox, (QStringList{"Importing categories", "closed"}));
}

INSTANTIATE_TEST_SUITE_P(Drivers, DbImportTest, ::testing::ValuesIn(kTestDrivers), TestDriverName);
// Tests written with TEST_P run only for a suite instantiated by its own name; deriving from
// DbImportTest does not bring its drivers along.
INSTANTIATE_TEST_SUITE_P(Drivers, DbImportWithoutSchemaTest, ::testing::ValuesIn(kTestDrivers),
                         TestDriverName);

} // namespace
