/*
 * Calls a PostgreSQL function through ODBC once for each row and checks that a run arrives whole
 * or not at all. Hand makes the calls of a run in one transaction and commits or rolls back;
 * Received then reads the table on the same connection, which also shows that the connection is
 * still usable after a failure.
 */
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcException.h"
#include "platform/odbc/COdbcStatement.h"
#include "support/env/QtPrinters.h"
#include "support/pg/PgTestDatabase.h"

#include <gtest/gtest.h>

namespace {

// A procedure call of six bound parameters made once per row inside one transaction, the way
// an export hands registrations to an outside database.
class OdbcCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The function refuses a negative terminal number, which lets a test make a chosen call
        // fail in the middle of a run.
        database.Execute({"CREATE TABLE received (media TEXT, day TEXT, at TEXT, code TEXT, "
                          "terminal INTEGER, action INTEGER)",
                          "CREATE FUNCTION take(TEXT, TEXT, TEXT, TEXT, INTEGER, INTEGER) "
                          "RETURNS VOID AS $$ BEGIN IF $5 < 0 THEN RAISE EXCEPTION "
                          "'terminal % refused', $5; END IF; INSERT INTO received VALUES "
                          "($1, $2, $3, $4, $5, $6); END $$ LANGUAGE plpgsql"});
        connection.Open(database.ConnectionString());
    }

    // Calls the procedure for each terminal number in one transaction; false when a call
    // failed and the transaction was rolled back.
    bool Hand(const std::vector<int>& terminals) {
        connection.BeginTransaction();
        COdbcStatement call(connection);
        // The call escape of ODBC, prepared once; the loop only binds new values and executes it
        // again.
        call.Prepare("{CALL take(?, ?, ?, ?, ?, ?)}");
        try {
            for (const int terminal : terminals) {
                call.Set(1, QString("1234567%1").arg(terminal));
                call.Set(2, "2024-01-31");
                call.Set(3, "2024-01-31 08:05:00");
                call.Set(4, "999");
                call.Set(5, terminal);
                call.Set(6, 7);
                call.Execute();
            }
            // Inside the try block, so a commit that fails is rolled back and reported like a
            // failed call.
            connection.Commit();
            return true;
        } catch (const COdbcException& e) {
            failure = e.what();
            // PostgreSQL refuses further work in a transaction after an error, so without this the
            // next run could not use the connection.
            connection.Rollback();
            return false;
        }
    }

    QStringList Received() {
        COdbcStatement query(connection);
        // Joins each row into one text, so a test compares all six columns at once. The order is
        // by number, which puts 150 last and not after 1.
        query.Execute("SELECT media || ' ' || day || ' ' || at || ' ' || code || ' ' || "
                      "terminal || ' ' || action FROM received ORDER BY terminal");
        QStringList rows;
        while (query.Fetch())
            rows << *query.Text(1);
        return rows;
    }

    // Declared before the connection, which is therefore closed first when the test ends.
    PgTestDatabase database;
    COdbcConnection connection;
    std::string failure;
};

TEST_F(OdbcCallTest, EveryCallOfACommittedRunArrives) {
    std::vector<int> terminals;
    for (int terminal = 1; terminal <= 150; ++terminal)
        terminals.push_back(terminal);
    ASSERT_TRUE(Hand(terminals)) << failure;
    const QStringList received = Received();
    ASSERT_EQ(received.size(), 150);
    EXPECT_EQ(received.front(), "12345671 2024-01-31 2024-01-31 08:05:00 999 1 7");
    EXPECT_EQ(received.back(), "1234567150 2024-01-31 2024-01-31 08:05:00 999 150 7");
}

TEST_F(OdbcCallTest, AFailedCallUndoesTheCallsBeforeIt) {
    // The fourth call fails: the three before it have to be undone, and the one for terminal 5 is
    // not made.
    EXPECT_FALSE(Hand({1, 2, 3, -1, 5}));
    EXPECT_NE(failure.find("terminal -1 refused"), std::string::npos) << failure;
    EXPECT_EQ(Received(), QStringList());
    // The connection serves the next run.
    ASSERT_TRUE(Hand({8})) << failure;
    EXPECT_EQ(Received().size(), 1);
}

} // namespace
