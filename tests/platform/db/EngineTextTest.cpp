/*
 * Compares whole error texts of the Firebird engine with the expected ones, so a lost, added or
 * reordered line fails a test. The suite builds one chain in a shared database: an insert into
 * tbl_a fires trg_a, which calls sp_outer, which reads sp_middle, which reads sp_inner, where a
 * cast fails on text that is no number. Failure turns each thrown CDbException into its text for
 * the comparison.
 */
#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Errors of procedures, triggers and views carry long texts: the engine's whole text is the
// one isql-fb shows, line by line.
class EngineTextTest : public ::testing::Test {
protected:
    // The database is made once for the suite. The tests can share it because the statements they
    // run are all meant to fail.
    static void SetUpTestSuite() {
        file = std::make_unique<TestDatabase>(TestDatabase::Content::Empty);
        file->Execute("create table tbl_a (id integer, name varchar(10))");
        file->Execute("create procedure sp_inner (v varchar(20)) returns (n integer) as\n"
                      "begin\n"
                      "  n = cast(v as integer);\n"
                      "  suspend;\n"
                      "end");
        file->Execute("create procedure sp_middle (v varchar(20)) returns (n integer) as\n"
                      "begin\n"
                      "  for select n from sp_inner(:v) into :n do suspend;\n"
                      "end");
        file->Execute("create procedure sp_outer (v varchar(20)) as\n"
                      "declare n integer;\n"
                      "begin\n"
                      "  select n from sp_middle(:v) into :n;\n"
                      "end");
        file->Execute("create trigger trg_a for tbl_a before insert as\n"
                      "begin\n"
                      "  execute procedure sp_outer(new.name);\n"
                      "end");
    }
    // Closes the database while the program is still running, rather than among the static objects
    // at its end.
    static void TearDownTestSuite() { file.reset(); }

    // A statement that succeeds by mistake gives the marker text, so the comparison fails and
    // shows what happened.
    static std::string Failure(const std::function<void()>& action) {
        try {
            action();
        } catch (const CDbException& error) {
            return error.what();
        }
        return "<no failure>";
    }

    static std::unique_ptr<TestDatabase> file;
};

// Empty until SetUpTestSuite fills it.
std::unique_ptr<TestDatabase> EngineTextTest::file;

} // namespace

TEST_F(EngineTextTest, MetadataErrorsEndWithTheirPlace) {
    // Positions can be checked by counting: in the first case two blanks and "select " take nine
    // columns, so the unknown column starts at 10. In the view, "create view v_bad as select "
    // takes 28, which gives 29.
    const struct {
        const char* sql;
        const char* text;
    } cases[] = {
        {"create procedure sp_bad returns (x integer) as\n"
         "begin\n"
         "  select no_such_column from tbl_a into :x;\n"
         "  suspend;\n"
         "end",
         "unsuccessful metadata update\n"
         "CREATE PROCEDURE SP_BAD failed\n"
         "Dynamic SQL Error\n"
         "SQL error code = -206\n"
         "Column unknown\n"
         "NO_SUCH_COLUMN\n"
         "At line 3, column 10"},
        {"create view v_bad as select missing_col from tbl_a", "unsuccessful metadata update\n"
                                                               "CREATE VIEW V_BAD failed\n"
                                                               "Dynamic SQL Error\n"
                                                               "SQL error code = -206\n"
                                                               "Column unknown\n"
                                                               "MISSING_COL\n"
                                                               "At line 1, column 29"},
        {"create trigger trg_bad for tbl_a before insert as\n"
         "begin\n"
         "  new.nothing_here = 1;\n"
         "end",
         "unsuccessful metadata update\n"
         "CREATE TRIGGER TRG_BAD failed\n"
         "Dynamic SQL Error\n"
         "SQL error code = -206\n"
         "Column unknown\n"
         "NEW.NOTHING_HERE\n"
         "At line 3, column 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Failure([&] { file->Execute(c.sql); }), c.text) << c.sql;
}

TEST_F(EngineTextTest, RunTimeErrorsNameEveryCaller) {
    // The innermost procedure comes first and its callers follow. Both checks share these two
    // lines; the second one ends with them, so it cuts off the last line break.
    const std::string calls = "At procedure 'SP_INNER' line: 3, col: 3\n"
                              "At procedure 'SP_MIDDLE' line: 3, col: 3\n";
    // From execute, through a trigger and three procedures.
    EXPECT_EQ(Failure([] { file->Execute("insert into tbl_a values (1, 'abc')"); }),
              "conversion error from string \"abc\"\n" + calls +
                  "At procedure 'SP_OUTER' line: 4, col: 3\n"
                  "At trigger 'TRG_A' line: 3, col: 3");
    // From a fetch.
    EXPECT_EQ(Failure([] { file->Query("select n from sp_middle('xyz')"); }),
              "conversion error from string \"xyz\"\n" + calls.substr(0, calls.size() - 1));
}
