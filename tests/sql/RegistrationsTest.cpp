/*
 * Calls the stored procedures for registrations, readers and their mappings, then reads the tables
 * back to compare them as text. Repeating a key has different effects: a repeated registration
 * keeps the first row, while readers, mappings and actions take the newest values. Each test works
 * on the fixture's own TestDatabase.
 */
#include "platform/db/CDbException.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

using Rows = TestDatabase::Rows;

namespace {

class RegistrationsTest : public ::testing::Test {
protected:
    // Sorting by time, medium and reader, which together tell registrations apart, gives the rows
    // a fixed order.
    Rows Registrations() {
        return db.Query("select reg_dt, button_id, term_id, reg_totalizer from tbl_reg "
                        "order by reg_dt, button_id, term_id");
    }

    TestDatabase db;
};

} // namespace

TEST_F(RegistrationsTest, TheFileIsAtVersion2_3) {
    EXPECT_EQ(db.Query("select ver_major, ver_minor from tbl_version"), (Rows{{"2", "3"}}));
}

TEST_F(RegistrationsTest, AddRegStoresEachRegistrationOnceWithItsDownloadTime) {
    // A registration counts as a repeat only if time, medium and reader all match. The second call
    // matches the first in all three, so its totalizer 6 is dropped and 5 stays; the next three
    // calls each differ in one of them and are stored.
    const std::string add = "execute procedure sp_Add_Reg( ?, ?, ?, ? )";
    db.Execute(add, {"2026-03-01 08:00:00", "AA00000000000001", "1A2B", "5"});
    db.Execute(add, {"2026-03-01 08:00:00", "AA00000000000001", "1A2B", "6"}); // repeat
    db.Execute(add, {"2026-03-01 08:00:00", "AA00000000000001", "1A2C", "7"}); // other reader
    db.Execute(add, {"2026-03-01 08:00:00", "BB00000000000001", "1A2B", "8"}); // other medium
    db.Execute(add, {"2026-03-01 08:00:01", "AA00000000000001", "1A2B", "9"}); // other time
    // This helper passes no totalizer, so the column reads back as null.
    db.AddRegistrations({{"1A2B", "2026-03-02 09:30:00", "CC00000000000001"}});
    EXPECT_EQ(Registrations(), (Rows{
                                   {"2026-03-01 08:00:00", "AA00000000000001", "1A2B", "5"},
                                   {"2026-03-01 08:00:00", "AA00000000000001", "1A2C", "7"},
                                   {"2026-03-01 08:00:00", "BB00000000000001", "1A2B", "8"},
                                   {"2026-03-01 08:00:01", "AA00000000000001", "1A2B", "9"},
                                   {"2026-03-02 09:30:00", "CC00000000000001", "1A2B", "<null>"},
                               }));
    // Counts the rows whose download time is null or more than a minute away from now, so 0 means
    // that every row was stamped when it was stored. The minute leaves room for the time the test
    // takes.
    EXPECT_EQ(db.Query("select count(*) from tbl_reg where reg_dt_dl is null or "
                       "reg_dt_dl < dateadd(-1 minute to current_timestamp) or "
                       "reg_dt_dl > dateadd(1 minute to current_timestamp)"),
              (Rows{{"0"}}));
}

TEST_F(RegistrationsTest, DeleteRegsTakesTheRangeWithOpenNullBounds) {
    struct Case {
        std::string from, to;
        std::vector<std::string> remaining;
    };
    // The bounds go into the SQL as text, so dates carry their own quotes and null stands bare.
    // Both bounds are inclusive: from the 2nd to the 3rd removes both days and leaves 01 and 04. A
    // null bound leaves its side open, so null to the 2nd leaves 03 and 04.
    const Case cases[] = {
        {"null", "null", {}},
        {"'2026-01-02 00:00:00'", "'2026-01-03 00:00:00'", {"01", "04"}},
        {"null", "'2026-01-02 00:00:00'", {"03", "04"}},
        {"'2026-01-03 00:00:00'", "null", {"01", "02"}},
        {"'2026-02-01 00:00:00'", "'2026-02-02 00:00:00'", {"01", "02", "03", "04"}},
    };
    for (const Case& c : cases) {
        // Each case needs the same four rows, without leftovers from the case before.
        db.Clean();
        // The day is also used as the medium, so the remaining media tell which days were kept.
        for (const char* day : {"01", "02", "03", "04"})
            db.AddRegistrations({{"0001", std::string("2026-01-") + day + " 00:00:00", day}});
        db.Execute("execute procedure sp_delete_regs( " + c.from + ", " + c.to + " )");
        Rows expected;
        for (const std::string& day : c.remaining)
            expected.push_back({day});
        EXPECT_EQ(db.Query("select button_id from tbl_reg order by reg_dt"), expected)
            << c.from << " to " << c.to;
    }
}

TEST_F(RegistrationsTest, AddTermAddsAReaderOrRenamesIt) {
    db.Execute("execute procedure sp_add_term( ?, ? ) ", {"1A2B", "Gate"});
    db.Execute("execute procedure sp_add_term( ?, ? ) ", {"1A2C", "Yard"});
    // 1A2B is known by now, so this call changes its name and adds no third row.
    db.Execute("execute procedure sp_add_term( ?, ? ) ", {"1A2B", "Main gate"});
    EXPECT_EQ(db.Query("select term_id, term_name from tbl_term order by term_id"),
              (Rows{{"1A2B", "Main gate"}, {"1A2C", "Yard"}}));
}

TEST_F(RegistrationsTest, ZentraReportsMappingsAreAddedOrReplaced) {
    db.Execute("execute procedure sp_add_term( ?, ? ) ", {"1A2B", "Gate"});
    db.Execute("execute procedure sp_add_term_zr( ?, ? )", {"1A2B", "7"});
    db.Execute("execute procedure sp_add_term_zr( ?, ? )", {"1A2B", "65535"});
    EXPECT_EQ(db.Query("select term_id, term_id_zr from tbl_term_zr"), (Rows{{"1A2B", "65535"}}));
    // 65535 was accepted just above; the next number is refused with an exception.
    EXPECT_THROW(db.Execute("execute procedure sp_add_term_zr( ?, ? )", {"1A2B", "65536"}),
                 CDbException);

    const std::string add = "execute procedure sp_add_zr_act(?,?,?,?)";
    db.Execute(add, {"AA00000000000001", "2026-01-01 00:00:00", "3", "Break"});
    // The same medium and time as the call before, so action 4 replaces 3; the call after it has a
    // later time and adds a row.
    db.Execute(add, {"AA00000000000001", "2026-01-01 00:00:00", "4", "Lunch"});
    db.Execute(add, {"AA00000000000001", "2026-02-01 00:00:00", "14", "Out"});
    EXPECT_EQ(db.Query("select dt_from, button_id, hwact, name from tbl_zr_act "
                       "order by dt_from, button_id"),
              (Rows{{"2026-01-01 00:00:00", "AA00000000000001", "4", "Lunch"},
                    {"2026-02-01 00:00:00", "AA00000000000001", "14", "Out"}}));
    // Action 14 was stored above, while 15 is out of range and throws.
    EXPECT_THROW(db.Execute(add, {"AA00000000000001", "2026-03-01 00:00:00", "15", "x"}),
                 CDbException);

    db.Execute("delete from tbl_term where term_id = ?", {"1A2B"});
    // Deleting the reader must also remove its mapping.
    EXPECT_EQ(db.Query("select count(*) from tbl_term_zr"), (Rows{{"0"}}));
}
