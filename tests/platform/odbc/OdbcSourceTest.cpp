/*
 * Checks the ODBC connection and statement classes against live test databases, with the same
 * tests running once for each driver in kTestDrivers. SetUp makes a source for the driver under
 * test; a test usually creates its tables through source->Execute and then opens connection on the
 * same data. What the classes report is compared as lists of strings: names from TablesAndViews
 * and Columns, and query results from Rows. Where the drivers differ, a test branches on GetParam.
 */
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcException.h"
#include "platform/odbc/COdbcStatement.h"
#include "support/env/QtPrinters.h"
#include "support/pg/TestSources.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class OdbcSourceTest : public ::testing::TestWithParam<TestDriver> {
protected:
    void SetUp() override { source = MakeTestSource(GetParam()); }

    void Open() { connection.Open(source->ConnectionString()); }

    // Every row of the query, its values joined by "|", NULL as "<null>".
    QStringList Rows(const QString& sql, int columns) {
        // A statement of its own, so a statement the test holds keeps its state while the rows are
        // read.
        COdbcStatement statement(connection);
        statement.Execute(sql);
        QStringList rows;
        while (statement.Fetch()) {
            QStringList values;
            // ODBC numbers result columns from 1: with columns = 2 the loop reads 1 and 2.
            for (int column = 1; column <= columns; ++column)
                values << statement.Text(column).value_or("<null>");
            rows << values.join('|');
        }
        return rows;
    }

    // Declared before connection and so destroyed after it: the connection is gone before the
    // source it was opened on.
    std::unique_ptr<TestOdbcSource> source;
    COdbcConnection connection;
};

TEST_P(OdbcSourceTest, ListsTablesAndViewsOnly) {
    source->Execute({"CREATE TABLE zeta (a INTEGER)", "CREATE TABLE alpha (b INTEGER)",
                     "CREATE VIEW beta AS SELECT a FROM zeta"});
    // Objects that are neither tables nor plain views are added here, and the expected list below
    // leaves them out: gamma and delta for Postgres, the counter table for SQLite. The insert
    // gives that counter table a row.
    if (GetParam() == TestDriver::Postgres)
        source->Execute(
            {"CREATE MATERIALIZED VIEW gamma AS SELECT 1 AS c", "CREATE SEQUENCE delta"});
    else // SQLite keeps its counters in a table of its own, listed as a plain table
        source->Execute({"CREATE TABLE counted (id INTEGER PRIMARY KEY AUTOINCREMENT)",
                         "INSERT INTO counted DEFAULT VALUES"});
    Open();
    // Each driver's own order: by name, or by the time of creation.
    const QStringList expected = GetParam() == TestDriver::Postgres
                                     ? QStringList{"alpha", "beta", "zeta"}
                                     : QStringList{"zeta", "alpha", "beta", "counted"};
    EXPECT_EQ(connection.TablesAndViews(), expected);
}

TEST_P(OdbcSourceTest, ListsTheColumnsOfExactlyTheNamedTable) {
    // The names are picked for the wildcards of ODBC catalogue patterns, where "_" stands for one
    // character and "%" for a run of them. Taken as a pattern, "my_table" would bring in the
    // columns of myXtable too, and "my table%" those of "my tableX".
    source->Execute({R"(CREATE TABLE "my_table" (id INTEGER, "full name" VARCHAR(20)))",
                     R"(CREATE TABLE "myXtable" (other INTEGER))",
                     R"(CREATE TABLE "my table%" (x INTEGER, y INTEGER))",
                     R"(CREATE TABLE "my tableX" (z INTEGER))"});
    Open();
    EXPECT_EQ(connection.Columns("my_table"), (QStringList{"id", "full name"}));
    EXPECT_EQ(connection.Columns("myXtable"), (QStringList{"other"}));
    EXPECT_EQ(connection.Columns("my table%"), (QStringList{"x", "y"}));
    EXPECT_EQ(connection.Columns("missing"), QStringList());
}

TEST_P(OdbcSourceTest, QuotedNamesHoldingTheQuoteCharacterReachTheirTable) {
    Open();
    // The quote inside is doubled and the whole is wrapped in quotes: it"s becomes "it""s".
    const QString table = connection.QuoteIdentifier(R"(it"s)");
    const QString column = connection.QuoteIdentifier(R"(na"me)");
    EXPECT_EQ(table, R"("it""s")");
    COdbcStatement statement(connection);
    statement.Execute("CREATE TABLE " + table + " (" + column + " VARCHAR(10))");
    statement.Execute("INSERT INTO " + table + " VALUES ('x')");
    EXPECT_EQ(Rows("SELECT " + column + " FROM " + table, 1), QStringList{"x"});
    // Columns takes the bare name, not the quoted form that goes into SQL.
    EXPECT_EQ(connection.Columns(R"(it"s)"), QStringList{R"(na"me)"});
}

TEST_P(OdbcSourceTest, TextsTravelWholeThroughParametersAndColumns) {
    source->Execute({"CREATE TABLE texts (n INTEGER, t VARCHAR(3000))"});
    Open();
    // Holds letters of two UTF-8 bytes, a sign of three and a character of four, which takes a
    // surrogate pair in UTF-16. The string is 10 UTF-16 units long, so longText has 1200 + 10 +
    // 1200 = 2410 and fits the column.
    const QString wide = QString::fromUtf8("Čačak ☃ \xF0\x9D\x84\x9E");
    const QString longText = QString(1200, 'a') + wide + QString(1200, 'b');
    COdbcStatement insert(connection);
    // Prepared once and run four times; both parameters are set again before each run.
    insert.Prepare("INSERT INTO texts (n, t) VALUES (?, ?)");
    const std::pair<int, QString> rows[] = {{1, wide}, {2, longText}, {3, ""}, {4, "it's"}};
    for (const auto& [number, text] : rows) {
        insert.Set(1, number);
        insert.Set(2, text);
        insert.Execute();
    }
    COdbcStatement(connection).Execute("INSERT INTO texts (n, t) VALUES (5, NULL)");

    // An empty text must stay apart from NULL: row 3 reads "3|" and row 5 "5|<null>".
    EXPECT_EQ(Rows("SELECT n, t FROM texts ORDER BY n", 2),
              (QStringList{"1|" + wide, "2|" + longText, "3|", "4|it's", "5|<null>"}));
}

// Row 1 is rolled back, row 2 committed, row 3 written outside a transaction and row 4 lost with
// its connection, which leaves 2 and 3.
TEST_P(OdbcSourceTest, RollbackUndoesAndCommitKeeps) {
    source->Execute({"CREATE TABLE kept (n INTEGER)"});
    Open();
    COdbcStatement statement(connection);
    connection.BeginTransaction();
    statement.Execute("INSERT INTO kept VALUES (1)");
    connection.Rollback();
    connection.BeginTransaction();
    statement.Execute("INSERT INTO kept VALUES (2)");
    connection.Commit();
    EXPECT_FALSE(connection.InTransaction());
    // Autocommit is back once the transaction ended.
    statement.Execute("INSERT INTO kept VALUES (3)");
    {
        COdbcConnection other;
        other.Open(source->ConnectionString());
        other.BeginTransaction();
        COdbcStatement(other).Execute("INSERT INTO kept VALUES (4)");
        // Closing with the transaction open rolls it back.
    }
    EXPECT_EQ(Rows("SELECT n FROM kept ORDER BY n", 1), (QStringList{"2", "3"}));
}

TEST_P(OdbcSourceTest, FailuresCarryTheDriversText) {
    Open();
    COdbcStatement statement(connection);
    try {
        statement.Execute("SELECT * FROM no_such_table");
        FAIL() << "the query ran";
    } catch (const COdbcException& e) {
        // The table name can be in the message only if the driver's own text was passed on.
        EXPECT_NE(std::string(e.what()).find("no_such_table"), std::string::npos) << e.what();
    }
    // The statement stays usable after a failure.
    statement.Execute("SELECT 1");
    ASSERT_TRUE(statement.Fetch());
    EXPECT_EQ(statement.Text(1), "1");
}

INSTANTIATE_TEST_SUITE_P(Drivers, OdbcSourceTest, ::testing::ValuesIn(kTestDrivers),
                         TestDriverName);

} // namespace
