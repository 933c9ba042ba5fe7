/*
 * Stores assignments and registrations for a tour, then compares each row of sp_report with a
 * table worked out by hand. Rows come reader by reader in order of time. A category's medium sets
 * the category for the rows that follow on the same reader, until another one replaces it. The
 * holder of a medium is the one valid at the time of the registration.
 */
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

using Rows = TestDatabase::Rows;

// A guard tour: guards' media (categories) and checkpoint media (units) on two readers.
TEST(ReportTest, RowsCarryTheHoldersAndTimesOfTheTour) {
    TestDatabase db;
    db.Execute("execute procedure sp_add_term( ?, ? ) ", {"0001", "Gate"});
    for (const auto& [id, name] : {std::pair{"C1", "Ana"}, {"C2", "Ben"}, {"C3", "Cid"}})
        db.Execute("execute procedure sp_add_category( ?, ? )", {id, name});
    db.Execute("execute procedure SP_ADD_UNIT( ?, ? )", {"U1", "North"});
    db.Execute("execute procedure SP_ADD_UNIT( ?, ? )", {"U2", "South"});
    const std::string category = "execute procedure sp_add_category_mediaid( ?, ?, ? )";
    // Query is used because this procedure returns a result row, which the test does not need
    // here.
    db.Query(category, {"C1", "G1", "2026-01-01 00:00:00"});
    db.Query(category, {"C2", "G2", "2026-01-01 00:00:00"});
    db.Query(category, {"C3", "G3", "2026-01-01 12:00:00"}); // valid only later that day
    const std::string unit = "execute procedure SP_ADD_UNIT_MEDIAID( ?, ?, ? )";
    db.Query(unit, {"U1", "P1", "2026-01-01 00:00:00"});
    // On reader 0002, P1 therefore reads as North at 08:30 and as South at 09:30.
    db.Query(unit, {"U2", "P1", "2026-01-01 09:00:00"}); // the checkpoint medium moves
    db.AddRegistrations({
        {"0001", "2026-01-01 07:59:59", "G1"}, // before the range
        {"0001", "2026-01-01 08:00:00", "P1"},
        {"0001", "2026-01-01 08:10:00", "G1"},
        {"0001", "2026-01-01 08:25:30", "P1"},
        {"0001", "2026-01-01 09:40:31", "P2"},
        {"0001", "2026-01-01 10:00:00", "G2"},
        {"0001", "2026-01-01 10:05:00", "G1"},
        {"0001", "2026-01-01 10:05:01", "P1"}, // after the range
        {"0002", "2026-01-01 08:30:00", "P1"},
        {"0002", "2026-01-01 09:30:00", "P1"},
        {"0002", "2026-01-01 09:45:00", "G3"},
    });

    const Rows rows = db.Query(
        "select R_CATEGORY_ID, R_CATEGORY_NAME, R_UNIT_ID, R_UNIT_NAME, R_TERM_ID, "
        "R_TERM_NAME, R_TOTAL_SEC, R_DELTA_HOUR, R_DELTA_MIN, R_DELTA_SEC, R_DELTA_PREV_HOUR, "
        "R_DELTA_PREV_MIN, R_DELTA_PREV_SEC, R_REG_DT_CATEGORY, R_REG_DT "
        "from sp_report( ?, ? )",
        {"2026-01-01 08:00:00", "2026-01-01 10:05:00"});

    const std::string n = "<null>";
    const std::string day = "2026-01-01 ";
    // The total and the R_DELTA columns count from the category's latest registration, the
    // R_DELTA_PREV columns from the previous row of that category on the same reader. At 09:40:31
    // this gives 1:30:31, or 5431 seconds, since 08:10:00, and 1:15:01 since 08:25:30. P2 belongs
    // to no unit, so its unit is null while Ana stays the category. G3 is not valid until noon, so
    // the last row has no category.
    const Rows expected = {
        // no category yet: the one before the range does not count
        {n, n, "U1", "North", "0001", "Gate", "0", "0", "0", "0", "0", "0", "0", n,
         day + "08:00:00"},
        {"C1", "Ana", n, n, "0001", "Gate", "0", "0", "0", "0", "0", "0", "0", day + "08:10:00",
         day + "08:10:00"},
        {"C1", "Ana", "U1", "North", "0001", "Gate", "930", "0", "15", "30", "0", "15", "30",
         day + "08:10:00", day + "08:25:30"},
        {"C1", "Ana", n, n, "0001", "Gate", "5431", "1", "30", "31", "1", "15", "1",
         day + "08:10:00", day + "09:40:31"},
        {"C2", "Ben", n, n, "0001", "Gate", "0", "0", "0", "0", "0", "0", "0", day + "10:00:00",
         day + "10:00:00"},
        // the previous row of the same category, not the row just before
        {"C1", "Ana", n, n, "0001", "Gate", "0", "0", "0", "0", "0", "24", "29", day + "10:05:00",
         day + "10:05:00"},
        // another reader starts without a category; its name is unknown
        {n, n, "U1", "North", "0002", n, "0", "0", "0", "0", "0", "0", "0", n, day + "08:30:00"},
        {n, n, "U2", "South", "0002", n, "0", "0", "0", "0", "1", "0", "0", n, day + "09:30:00"},
        {n, n, n, n, "0002", n, "0", "0", "0", "0", "0", "15", "0", n, day + "09:45:00"},
    };
    // Stops the test if the counts differ, as the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << "row " << i + 1;

    // A range that ends before it starts gives no rows and no error.
    EXPECT_TRUE(
        db.Query("select * from sp_report( ?, ? )", {"2026-01-02 00:00:00", "2026-01-01 00:00:00"})
            .empty());
}
