/*
 * Stores one day of registrations on four readers and checks which of them SP_REGS_ZR returns as
 * actions and which user it pairs with each. A medium counts as an action once it has an action
 * entry valid at that time, and as a user otherwise. Both range bounds are inclusive and limit the
 * actions, not the users.
 */
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

using Rows = TestDatabase::Rows;

TEST(RegsZrTest, EachActionComesWithTheReadersLatestUserBeforeIt) {
    TestDatabase db;
    for (const char* reader : {"0001", "0002", "0003", "0004"})
        db.Execute("execute procedure sp_add_term( ?, ? ) ", {reader, reader});
    db.Execute("execute procedure sp_add_term_zr( ?, ? )", {"0001", "7"});
    db.Execute("execute procedure sp_add_term_zr( ?, ? )", {"0002", "9"});
    db.Execute("execute procedure sp_add_term_zr( ?, ? )", {"0004", "11"});
    db.Execute("execute procedure sp_add_zr_act(?,?,?,?)",
               {"A1", "2026-01-01 00:00:00", "3", "Break"});
    db.Execute("execute procedure sp_add_zr_act(?,?,?,?)",
               {"A2", "2026-01-01 12:00:00", "5", "Lunch"}); // an action only from noon
    // At 11:00 A2 has no valid action yet, so it is the user for the action at 11:05. At 13:00 it
    // is an action itself, and its user is its own registration from 11:00. Actions do not replace
    // the user, so U1 from 08:00 serves both 08:05 and 08:10.
    db.AddRegistrations({
        {"0001", "2026-01-01 08:00:00", "U1"},
        {"0001", "2026-01-01 08:05:00", "A1"},
        {"0001", "2026-01-01 08:10:00", "A1"},
        {"0001", "2026-01-01 11:00:00", "A2"},
        {"0001", "2026-01-01 11:05:00", "A1"},
        {"0001", "2026-01-01 13:00:00", "A2"},
        {"0001", "2026-01-01 13:00:01", "A1"}, // after the range
        {"0002", "2026-01-01 07:50:00", "U2"}, // before the range, still the user
        {"0002", "2026-01-01 08:05:00", "A1"},
        {"0002", "2026-01-01 09:00:00", "U2"},
        {"0002", "2026-01-01 09:30:00", "A1"},
        {"0003", "2026-01-01 08:00:00", "U3"}, // reader not mapped
        {"0003", "2026-01-01 08:05:00", "A1"},
        {"0004", "2026-01-01 08:30:00", "A1"}, // no user before it
    });

    const std::string day = "2026-01-01 ";
    // Two actions share the time 08:05:00, so the user's time is needed as a second sort key.
    EXPECT_EQ(db.Query("select R_ACT_DT, R_USER_DT, R_USER_IBUTTON, R_ACT_TERM_ID, R_ACT_HWACT "
                       "from SP_REGS_ZR( ?, ? ) order by R_ACT_DT, R_USER_DT",
                       {day + "08:05:00", day + "13:00:00"}),
              (Rows{
                  {day + "08:05:00", day + "07:50:00", "U2", "9", "3"},
                  {day + "08:05:00", day + "08:00:00", "U1", "7", "3"},
                  {day + "08:10:00", day + "08:00:00", "U1", "7", "3"},
                  {day + "09:30:00", day + "09:00:00", "U2", "9", "3"},
                  {day + "11:05:00", day + "11:00:00", "A2", "7", "3"},
                  {day + "13:00:00", day + "11:00:00", "A2", "7", "5"},
              }));
}
