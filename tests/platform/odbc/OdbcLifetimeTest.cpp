/*
 * Checks what becomes of ODBC statements when their connection ends before them. A statement left
 * behind has to throw COdbcException instead of using a closed connection, and the SQLite source
 * must not stay locked by it. Values proves the second point by writing to the source from a new
 * connection.
 */
#include "platform/odbc/CConnectionString.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcException.h"
#include "platform/odbc/COdbcStatement.h"
#include "support/env/QtPrinters.h"
#include "support/odbc/SqliteTestSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts with a table t that holds the single row 1.
class OdbcLifetimeTest : public ::testing::Test {
protected:
    OdbcLifetimeTest() {
        source.Execute({"CREATE TABLE t (n INTEGER)", "INSERT INTO t VALUES (1)"});
    }

    // The values of t, read on a connection of its own that waits at most briefly for a lock.
    QStringList Values() const {
        CConnectionString text(source.ConnectionString());
        text.Set("Timeout", "200");
        COdbcConnection reader;
        reader.Open(text.Text());
        COdbcStatement statement(reader);
        // Reading alone would not show a lock left by another connection, so a row is written
        // first. It then appears as 9 in the result.
        statement.Execute("INSERT INTO t VALUES (9)");
        statement.Execute("SELECT n FROM t ORDER BY n");
        QStringList values;
        while (statement.Fetch())
            values << statement.Text(1).value_or("<null>");
        return values;
    }

    SqliteTestSource source;
};

TEST_F(OdbcLifetimeTest, AConnectionClosedBeforeItsStatementEndsItAndLeavesTheSourceFree) {
    // Held by pointers, so that the test can destroy the connection ahead of its statement.
    auto connection = std::make_unique<COdbcConnection>();
    connection->Open(source.ConnectionString());
    auto statement = std::make_unique<COdbcStatement>(*connection);
    connection->BeginTransaction();
    statement->Execute("INSERT INTO t VALUES (2)");
    // The uncommitted insert and the half-read result are both open when the connection goes;
    // either could keep the source locked.
    statement->Execute("SELECT n FROM t");
    ASSERT_TRUE(statement->Fetch());

    connection.reset();
    EXPECT_THROW(statement->Fetch(), COdbcException);
    EXPECT_THROW(statement->Text(1), COdbcException);
    EXPECT_THROW(statement->Execute("SELECT 1"), COdbcException);
    // Destroying the statement after its connection has to work as well.
    statement.reset();
    // The transaction was rolled back and the connection closed: another one may write.
    EXPECT_EQ(Values(), (QStringList{"1", "9"}));
}

TEST_F(OdbcLifetimeTest, AConnectionClosedAndOpenedAgainKeepsNoStatementOfBefore) {
    COdbcConnection connection;
    connection.Open(source.ConnectionString());
    COdbcStatement before(connection);
    before.Execute("SELECT n FROM t");
    connection.Close();
    EXPECT_THROW(before.Fetch(), COdbcException);

    connection.Open(source.ConnectionString());
    COdbcStatement after(connection);
    after.Execute("SELECT n FROM t");
    EXPECT_TRUE(after.Fetch());
    EXPECT_EQ(after.Text(1), "1");
    // The old statement stays ended although its connection object is open again and serves a new
    // statement.
    EXPECT_THROW(before.Execute("SELECT n FROM t"), COdbcException);
}

} // namespace
