/*
 * Checks how report parameters become a statement with bound values, first as text and then
 * against a database. MakeReportQuery gives the SQL, the time range and the filter values; Prepare
 * hands them to a statement, which is then executed and fetched. The order of placeholders and
 * values has to agree, since they are matched by position.
 */
#include "reports/ReportQuery.h"

#include "platform/db/CStatement.h"
#include "platform/db/CTransaction.h"
#include "reports/ReportParams.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// True leaves that filter out. The three IDs are set in either case, so a statement expected
// without a filter also shows that its ID was ignored.
ReportParams Params(bool allCategories, bool allUnits, bool allTerminals) {
    ReportParams params;
    params.DateFrom = QDate(2024, 3, 5);
    params.DateTo = QDate(2024, 4, 10);
    params.AllCategories = allCategories;
    params.AllUnits = allUnits;
    params.AllTerminals = allTerminals;
    params.CategoryId = "C1";
    params.UnitId = QStringLiteral("Unit Č");
    params.TerminalId = "00A1";
    return params;
}

TEST(ReportQueryTest, FiltersInUseBecomeBoundParametersInOrder) {
    struct Case {
        ReportParams params;
        std::string sql;
        std::vector<std::string> filters;
    };
    // The two placeholders of the range come first, then one for each filter in use, in the order
    // category, unit, terminal. Filter values are UTF-8, so the unit's last letter is the two
    // bytes C4 8C.
    const std::string procedure = "select * from sp_report( ?, ? ) ";
    const std::vector<Case> cases = {
        {Params(true, true, true), procedure, {}},
        {Params(true, false, true), procedure + "where r_unit_id = ?", {"Unit \xc4\x8c"}},
        {Params(false, true, true), procedure + "where r_category_id = ?", {"C1"}},
        {Params(true, true, false), procedure + "where r_term_id = ?", {"00A1"}},
        {Params(false, false, false),
         procedure + "where r_category_id = ? and r_unit_id = ? and r_term_id = ?",
         {"C1", "Unit \xc4\x8c", "00A1"}},
        {Params(false, true, false),
         procedure + "where r_category_id = ? and r_term_id = ?",
         {"C1", "00A1"}},
    };
    for (const Case& c : cases) {
        const ReportQuery query = MakeReportQuery(c.params);
        EXPECT_EQ(query.sql, c.sql);
        EXPECT_EQ(query.filters, c.filters) << c.sql;
    }
}

TEST(ReportQueryTest, TheRangeCoversWholeDays) {
    struct Case {
        const char* what;
        QDate from, to;
        bool allDates;
        CTimestamp start, end;
    };
    // The end is the last second of the chosen day: 29 February 2024 alone runs from 00:00:00 to
    // 23:59:59. With AllDates the chosen dates do not count, so null ones give the same fixed
    // bounds.
    const std::vector<Case> cases = {
        {"range", {2024, 3, 5}, {2024, 4, 10}, false, {2024, 3, 5}, {2024, 4, 10, 23, 59, 59}},
        {"one day", {2024, 2, 29}, {2024, 2, 29}, false, {2024, 2, 29}, {2024, 2, 29, 23, 59, 59}},
        {"all dates", {2024, 3, 5}, {2024, 4, 10}, true, {1900, 1, 1}, {2999, 12, 31, 23, 59, 59}},
        {"all dates, none chosen", {}, {}, true, {1900, 1, 1}, {2999, 12, 31, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        ReportParams params = Params(true, true, true);
        params.DateFrom = c.from;
        params.DateTo = c.to;
        params.AllDates = c.allDates;
        const ReportQuery query = MakeReportQuery(params);
        EXPECT_EQ(query.from, c.start) << c.what;
        EXPECT_EQ(query.to, c.end) << c.what;
    }
}

// A filter value is data, whatever it holds: it finds its own rows and changes no statement.
TEST(ReportQueryTest, TheEngineGetsTheFiltersAsValues) {
    TestDatabase db;
    db.Execute("execute procedure sp_add_term( ?, ? )", {"0001", "Gate"});
    // Pasted into the SQL, this would close the quoted ID and make the condition true for every
    // row. As a bound value it is the ID of a category without registrations, so 0 rows are
    // expected.
    const std::string hostile = "x' or 1=1 or r_category_id = '";
    for (const std::string& id : {std::string("O'Brien"), hostile, std::string("C1")})
        db.Execute("execute procedure sp_add_category( ?, ? )", {id, id});
    db.Query("execute procedure sp_add_category_mediaid( ?, ?, ? )",
             {"O'Brien", "G1", "2024-01-01 00:00:00"});
    db.Query("execute procedure sp_add_category_mediaid( ?, ?, ? )",
             {"C1", "G2", "2024-01-01 00:00:00"});
    db.AddRegistrations({{"0001", "2024-03-05 00:00:00", "G1"},
                         {"0001", "2024-03-05 23:59:59", "G2"},
                         {"0001", "2024-03-06 00:00:00", "G2"}});

    // Runs the query in a transaction of its own and counts the rows. Prepare has to come before
    // Execute, and fetching before Commit.
    const auto count = [&](const ReportParams& params) {
        const TransactionPtr transaction = CTransaction::Make(db.Database());
        transaction->Start();
        const StatementPtr statement = CStatement::Make(transaction);
        MakeReportQuery(params).Prepare(*statement);
        statement->Execute();
        int rows = 0;
        while (statement->Fetch())
            ++rows;
        transaction->Commit();
        return rows;
    };
    ReportParams params = Params(false, true, true);
    params.DateFrom = params.DateTo = QDate(2024, 3, 5);
    params.CategoryId = "O'Brien";
    EXPECT_EQ(count(params), 1);
    params.CategoryId = QString::fromStdString(hostile);
    EXPECT_EQ(count(params), 0);
    params.CategoryId = "C1";
    EXPECT_EQ(count(params), 1); // the last second of the day counts, the next day does not
    // Without the category filter the day has G1 at 00:00:00 and G2 at 23:59:59; all dates add G2
    // at the next midnight, which makes 3.
    params.AllCategories = true;
    EXPECT_EQ(count(params), 2);
    params.AllDates = true;
    EXPECT_EQ(count(params), 3);
}

} // namespace
