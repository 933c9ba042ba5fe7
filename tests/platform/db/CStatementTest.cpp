/*
 * Checks the statement class against a real database: setting parameters, reading columns, running
 * again, and telling failures apart. The fixture connects, starts a transaction and makes one
 * statement, which the tests prepare again and again with different SQL. Cursors belong to the
 * transaction, so several tests end it on purpose and look at what is still usable. Failures are
 * expected as CDbException, whether the engine or the class itself refuses the call.
 */
#include "platform/db/CStatement.h"
#include "platform/db/CDbException.h"
#include "platform/db/GetFieldString.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class CStatementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the transaction is made for the database and starts on its
        // connection, and the statement is made for the transaction.
        database = CDatabase::Make(file.Path());
        database->Connect();
        transaction = CTransaction::Make(database);
        transaction->Start();
        statement = CStatement::Make(transaction);
        statement->ExecuteImmediate(
            "create table t (id integer, name varchar(8) character set utf8, dt timestamp, "
            "big bigint, small smallint)");
        statement->ExecuteImmediate(
            "create procedure twice (x integer) returns (result integer, text varchar(10)) "
            "as begin result = 2 * x; text = null; end");
        // The new table and procedure are committed before use, because the engine completes such
        // definitions at the commit. A fresh transaction is then left running for the test.
        transaction->Commit();
        transaction->Start();
    }

    void Insert(int id, const std::string& name, const CTimestamp& dt) {
        // Parameters are numbered from 1, in the order of the question marks.
        statement->Prepare("insert into t (id, name, dt) values (?, ?, ?)");
        statement->Set(1, id);
        statement->Set(2, name);
        statement->Set(3, dt);
        statement->Execute();
    }

    // Members are destroyed in reverse order, so the statement, transaction and connection let go
    // of the database before its file object ends.
    TestDatabase file{TestDatabase::Content::Empty};
    DatabasePtr database;
    TransactionPtr transaction;
    StatementPtr statement;
};

} // namespace

TEST_F(CStatementTest, ValuesComeBackAsTheyWereSet) {
    const CTimestamp dt(2026, 2, 28, 23, 59, 58, 1234);
    // Five characters but 10 bytes in UTF-8: the varchar(8) column counts characters, so the text
    // fits.
    Insert(7, "Šđč €", dt);
    statement->Prepare("select id, name, dt from t");
    statement->Execute();
    ASSERT_TRUE(statement->Fetch());
    std::int32_t id = 0;
    std::string name;
    CTimestamp read;
    // Get() returns whether the column is null, so false means that a value was read. Columns are
    // found by number from 1 or by name in any case, as "DT" and "Name" show.
    EXPECT_FALSE(statement->Get("id", id));
    EXPECT_FALSE(statement->Get(2, name));
    EXPECT_FALSE(statement->Get("DT", read));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(name, "Šđč €");
    EXPECT_EQ(read, dt);
    EXPECT_EQ(GetFieldString(statement, "Name"), QString::fromUtf8("Šđč €"));
    EXPECT_FALSE(statement->Fetch());
}

TEST_F(CStatementTest, NullLeavesTheTargetAsItWas) {
    statement->Prepare("insert into t (id) values (1)");
    statement->Execute();
    statement->Prepare("select id, name, dt, big from t");
    statement->Execute();
    ASSERT_TRUE(statement->Fetch());
    // The targets start with values the row does not hold; a null must leave them alone, so a
    // caller can preset a default.
    std::string name = "before";
    CTimestamp dt(2000, 1, 2);
    std::int32_t big = -1;
    EXPECT_TRUE(statement->Get("name", name));
    EXPECT_TRUE(statement->Get("dt", dt));
    EXPECT_TRUE(statement->Get("big", big));
    EXPECT_EQ(name, "before");
    EXPECT_EQ(dt, CTimestamp(2000, 1, 2));
    EXPECT_EQ(big, -1);
    EXPECT_TRUE(statement->IsNull("NAME"));
    EXPECT_FALSE(statement->IsNull(1));
    // As a string, a null looks the same as an empty text; IsNull() or the result of Get() tells
    // them apart.
    EXPECT_TRUE(GetFieldString(statement, "name").isEmpty());
}

TEST_F(CStatementTest, IntegersOfEveryWidthAndRange) {
    statement->Prepare("insert into t (big, small) values (?, ?)");
    statement->Set(1, 2147483647);
    statement->Set(2, -32768);
    statement->Execute();
    // The 64-bit columns are read into 32 bits as long as the value fits. 2147483647 is the
    // largest that does, so big + 1 has to throw instead of wrapping round.
    statement->Prepare("select big, small, count(*) over () as total, big + 1 as beyond from t");
    statement->Execute();
    ASSERT_TRUE(statement->Fetch());
    std::int32_t value = 0;
    statement->Get("big", value);
    EXPECT_EQ(value, 2147483647);
    statement->Get("small", value);
    EXPECT_EQ(value, -32768);
    statement->Get("total", value);
    EXPECT_EQ(value, 1);
    EXPECT_THROW(statement->Get("beyond", value), CDbException);
    std::string text;
    // A number is not turned into text on reading; the wrong target type is refused.
    EXPECT_THROW(statement->Get("small", text), CDbException);
}

TEST_F(CStatementTest, ProcedureOutputsNeedNoFetch) {
    statement->Prepare("execute procedure twice( ? )");
    statement->Set(1, 21);
    statement->Execute();
    std::int32_t result = 0;
    std::string text = "kept";
    statement->Get("RESULT", result);
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(statement->Get("text", text));
    EXPECT_EQ(text, "kept");
    // The statement stays prepared after it ran, so a new value and another Execute() are enough:
    // 5 gives 10.
    statement->Set(1, 5);
    statement->Execute();
    statement->Get(1, result);
    EXPECT_EQ(result, 10);
}

TEST_F(CStatementTest, ASelectCanRunAgainBeforeItsLastRow) {
    for (int id = 1; id <= 3; ++id)
        Insert(id, "n", CTimestamp(2026, 1, id));
    statement->Prepare("select id from t where id >= ? order by id");
    statement->Set(1, 1);
    statement->Execute();
    ASSERT_TRUE(statement->Fetch());
    // Rows 2 and 3 are still unread here. Running again must drop the old cursor, so that the next
    // row is 3 from the new query and not 2 from the old one.
    statement->Set(1, 3);
    statement->Execute();
    ASSERT_TRUE(statement->Fetch());
    std::int32_t id = 0;
    statement->Get(1, id);
    EXPECT_EQ(id, 3);
    EXPECT_FALSE(statement->Fetch());
}

TEST_F(CStatementTest, FailuresCarryTheEnginesText) {
    try {
        statement->Prepare("selec id from t");
        FAIL() << "prepared a broken statement";
    } catch (const CDbException& error) {
        EXPECT_NE(std::string(error.what()).find("Token unknown"), std::string::npos)
            << error.what();
    }
    try {
        // Nine characters for a column of eight: the engine must refuse the text, not store it cut
        // off.
        Insert(1, "123456789", CTimestamp());
        FAIL() << "stored a text longer than its column";
    } catch (const CDbException& error) {
        EXPECT_NE(std::string(error.what()).find("string right truncation"), std::string::npos)
            << error.what();
    }
}

TEST_F(CStatementTest, AKeyHeldAlreadyIsToldFromOtherFailures) {
    statement->ExecuteImmediate("create table k (id varchar(4) character set utf8 primary key, "
                                "code varchar(4) character set utf8 unique)");
    transaction->Commit();
    transaction->Start();
    statement->ExecuteImmediate("insert into k values ('a', 'x')");
    // 'a ' counts as a duplicate of 'a', since trailing blanks do not matter in the comparison.
    // 'x' breaks the unique column instead of the primary key, with the same cause. A text that is
    // too long and a null key are refused for other reasons.
    const struct {
        const char* sql;
        CDbException::Cause cause;
    } cases[] = {
        {"insert into k values ('a ', 'y')", CDbException::Cause::DuplicateKey},
        {"insert into k values ('b', 'x')", CDbException::Cause::DuplicateKey},
        {"insert into k values ('c', 'toolong')", CDbException::Cause::Other},
        {"insert into k values (null, 'z')", CDbException::Cause::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            statement->ExecuteImmediate(c.sql);
            // Records the failure and goes on, so the remaining cases still run; FAIL() would
            // leave the test.
            ADD_FAILURE() << "not refused";
        } catch (const CDbException& error) {
            EXPECT_EQ(error.GetCause(), c.cause) << error.what();
        }
    }
    // An exception made from a plain message has no engine error behind it, so its cause is Other.
    EXPECT_EQ(CDbException("the layer's own").GetCause(), CDbException::Cause::Other);
}

TEST_F(CStatementTest, MisuseIsRefusedWithoutReachingTheEngine) {
    std::int32_t id = 0;
    EXPECT_THROW(statement->Execute(), CDbException); // not prepared
    statement->Prepare("select id from t where id = ?");
    EXPECT_THROW(statement->Execute(), CDbException); // parameter 1 has no value
    EXPECT_THROW(statement->Set(2, 1), CDbException);
    statement->Set(1, 1);
    statement->Execute();
    EXPECT_THROW(statement->Get(1, id), CDbException); // no row fetched yet
    // The table is empty, so this Fetch() finds the end and closes the cursor.
    EXPECT_FALSE(statement->Fetch());
    EXPECT_THROW(statement->Get("missing", id), CDbException);
    EXPECT_THROW(statement->Get(2, id), CDbException);
    EXPECT_THROW(statement->Fetch(), CDbException); // cursor already closed
    // The explicit length 9 keeps the zero byte after the 8 characters of "select 1" in the
    // string. Such a text is refused as a whole, not cut at the zero.
    EXPECT_THROW(statement->Prepare(std::string("select 1\0", 9) + "x from t"), CDbException);
}

TEST_F(CStatementTest, CommitEndsTheCursorButKeepsThePreparedStatement) {
    Insert(1, "a", CTimestamp());
    statement->Prepare("select id from t");
    statement->Execute();
    transaction->Commit();
    EXPECT_THROW(statement->Fetch(), CDbException);
    transaction->Start();
    // Runs without a new Prepare(): the commit closed the cursor, not the statement.
    statement->Execute();
    EXPECT_TRUE(statement->Fetch());
}

TEST_F(CStatementTest, AnEmptyTextIsAValueOfItsOwn) {
    Insert(1, "", CTimestamp());
    // A null would not match this comparison, so a count of 1 shows that the empty text was stored
    // as such.
    statement->Prepare("select count(*) from t where name = ''");
    statement->Execute();
    ASSERT_TRUE(statement->Fetch());
    std::int32_t count = 0;
    statement->Get(1, count);
    EXPECT_EQ(count, 1);
}

TEST_F(CStatementTest, AStatementThatEndsTheTransactionLeavesItReadyToStart) {
    Insert(1, "a", CTimestamp());
    statement->ExecuteImmediate("commit");
    // The commit went through as SQL and not through Commit(), yet the transaction object must
    // notice it, or the next Start() would meet one it believes is still running.
    EXPECT_FALSE(transaction->Started());
    transaction->Start();
    statement->Prepare("select id from t");
    statement->Execute();
    EXPECT_TRUE(statement->Fetch());
}

TEST_F(CStatementTest, AffectedRowsCountsWhatTheLastChangeTouched) {
    for (int id = 1; id <= 3; ++id)
        Insert(id, "n", CTimestamp(2026, 1, id));
    // The count belongs to the last execution, so it is 1 after three inserts, not 3.
    EXPECT_EQ(statement->AffectedRows(), 1);
    // The cases run in order on the same three rows: ids 2 and 3 match the first update, none
    // matches 9, and the second delete finds id 1 gone already.
    struct Case {
        const char* sql;
        int id;
        int rows;
    } cases[] = {
        {"update t set name = 'm' where id >= ?", 2, 2},
        {"update t set name = 'm' where id = ?", 9, 0},
        {"delete from t where id = ?", 1, 1},
        {"delete from t where id = ?", 1, 0},
    };
    for (const Case& c : cases) {
        statement->Prepare(c.sql);
        statement->Set(1, c.id);
        statement->Execute();
        EXPECT_EQ(statement->AffectedRows(), c.rows) << c.sql << " " << c.id;
    }
}
