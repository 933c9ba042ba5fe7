/*
 * Runs caret-separated SQL through ExecuteScript, once with an open database for a table of cases
 * and then with a file path, and checks the outcome and the rows that stay behind. Statements run
 * in order up to the first that fails; what ran before it stays stored and what follows is not
 * run.
 */
#include "script/ScriptExecution.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using Rows = TestDatabase::Rows;

namespace {

// One script and what it should leave; stored lists the values in ascending order, because the
// check reads t with order by.
struct Case {
    const char* name;
    std::string script;
    bool succeeded;
    std::vector<std::string> stored;
    std::string errorPart; // a piece of the engine's text
};

const std::string kInsertA = "insert into t values ('a')";
const std::string kInsertB = "insert into t values ('b')";

} // namespace

TEST(ScriptExecutionTest, RunsEachStatementUntilTheFirstFailure) {
    // In the case with five statements, a and b are stored, valuez stops the run, and d and e are
    // never inserted. Scripts with a NUL are built with an explicit length, since a plain literal
    // would be cut there.
    const Case cases[] = {
        {"two statements", kInsertA + "^" + kInsertB, true, {"a", "b"}, ""},
        {"no caret", kInsertA, true, {"a"}, ""},
        {"carets and blank lines around",
         "^^\r\n" + kInsertA + " ^^ \t\n" + kInsertB + "^\r\n\r\n",
         true,
         {"a", "b"},
         ""},
        {"empty", "", true, {}, ""},
        {"only white space and carets", " \r\n^\t^^ \n", true, {}, ""},
        {"third of five fails",
         kInsertA + "^" + kInsertB + "^insert into t valuez ('c')^" +
             "insert into t values ('d')^insert into t values ('e')",
         false,
         {"a", "b"},
         "Token unknown"},
        {"caret inside a literal splits it",
         kInsertA + "^insert into t values ('x^y')",
         false,
         {"a"},
         "Missing close quote"},
        {"semicolons stay in the statement",
         "create or alter procedure p as begin insert into t values ('p'); insert into t values "
         "('q'); "
         "end^execute procedure p",
         true,
         {"p", "q"},
         ""},
        {"text ends at its first NUL",
         kInsertA + std::string("\0^", 2) + kInsertB + std::string("\xff\0\x01", 3),
         true,
         {"a"},
         ""},
        {"bytes from 0x80 pass unchanged",
         "insert into t values ('\xe8\xe9\xff')",
         true,
         {"\xe8\xe9\xff"},
         ""},
    };
    TestDatabase db(TestDatabase::Content::Empty);
    for (const Case& c : cases) {
        db.Execute("create or alter procedure p as begin end"); // lets go of t
        // Octets are kept without character set conversion, so bytes such as e8 e9 ff can be
        // compared exactly.
        db.Execute("recreate table t (v varchar(10) character set octets)");
        const ScriptOutcome outcome = ExecuteScript(db.Database(), c.script);
        EXPECT_EQ(outcome.succeeded, c.succeeded) << c.name << ": " << outcome.error;
        EXPECT_NE(outcome.error.find(c.errorPart), std::string::npos)
            << c.name << ": " << outcome.error;
        // The error text must be empty exactly when the script succeeded.
        EXPECT_EQ(outcome.error.empty(), c.succeeded) << c.name;
        Rows stored;
        for (const std::string& value : c.stored)
            stored.push_back({value});
        EXPECT_EQ(db.Query("select v from t order by v"), stored) << c.name;
    }
}

TEST(ScriptExecutionTest, AFileThatCannotBeOpenedRunsNothing) {
    QTemporaryDir folder;
    // The temporary folder is new and empty, so no file exists at this path.
    const std::string missing = folder.filePath("brisel.db").toStdString();
    const ScriptOutcome outcome = ExecuteScript(missing, "", kInsertA);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_NE(outcome.error.find(missing), std::string::npos) << outcome.error;
}

TEST(ScriptExecutionTest, ItsOwnConnectionIsClosedAtTheEnd) {
    TestDatabase db(TestDatabase::Content::Empty);
    db.Execute("create table t (v varchar(10))");
    // Gives up the test's own connection so that ExecuteScript can open the file.
    db.Release();
    EXPECT_TRUE(ExecuteScript(db.Path(), "", kInsertA).succeeded);
    // This query needs the file again, so it works only once ExecuteScript has closed its
    // connection.
    EXPECT_EQ(db.Query("select v from t"), (Rows{{"a"}}));
}
