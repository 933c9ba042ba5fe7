/*
 * Runs one set of tests against two parallel registers, categories and units, in which holders
 * have media assigned from a given time. The parameter supplies the names and procedure calls as
 * text, and the fixture joins them into its SQL. Each test works on the fixture's own
 * TestDatabase, so the tests can reuse the same ids.
 */
#include "platform/db/CDbException.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

using Rows = TestDatabase::Rows;

namespace {

// The two registers differ only in their names.
struct Register {
    // The first four are table and column names that get joined into statements; the last three
    // are whole statements with ? parameters.
    std::string holders, idColumn, nameColumn, media, add, addMedium, import;
};

// GoogleTest finds this function by argument-dependent lookup and prints the parameter with it
// instead of dumping its bytes.
void PrintTo(const Register& r, std::ostream* out) {
    *out << r.holders;
}

const Register kCategories{"tbl_category",
                           "category_id",
                           "name",
                           "TBL_CATEGORY_IBUTTON",
                           "execute procedure sp_add_category( ?, ? )",
                           "execute procedure sp_add_category_mediaid( ?, ?, ? )",
                           "execute procedure sp_import_category( ?, ?, ?, ? )"};
const Register kUnits{"TBL_UNIT",
                      "unit_id",
                      "unit_name",
                      "TBL_UNIT_IBUTTON",
                      "execute procedure SP_ADD_UNIT( ?, ? )",
                      "execute procedure SP_ADD_UNIT_MEDIAID( ?, ?, ? )",
                      "execute procedure sp_import_unit( ?, ?, ?, ?)"};

class HoldersTest : public ::testing::TestWithParam<Register> {
protected:
    const Register& r = GetParam();

    // Returns the first column of the first row, which is the procedure's result code; at throws
    // if there is no row.
    std::string Result(const std::string& sql, const TestDatabase::Parameters& parameters) {
        return db.Query(sql, parameters).at(0).at(0);
    }

    // Gives "0" when the medium was assigned and "1" when that medium already has an assignment
    // from the same time.
    std::string AddMedium(const std::string& holder, const std::string& medium,
                          const std::string& from) {
        return Result(r.addMedium, {holder, medium, from});
    }

    Rows Media() {
        return db.Query("select " + r.idColumn + ", button_id, dt_from from " + r.media +
                        " order by button_id, dt_from");
    }

    Rows Holders() {
        return db.Query("select " + r.idColumn + ", " + r.nameColumn + " from " + r.holders +
                        " order by 1");
    }

    TestDatabase db;
};

} // namespace

TEST_P(HoldersTest, AHolderIdIsTakenOnce) {
    db.Execute(r.add, {"7", "Ana"});
    // Adding a taken id throws and keeps the first name; only the import procedure, tested below,
    // renames a holder.
    EXPECT_THROW(db.Execute(r.add, {"7", "Other"}), CDbException);
    EXPECT_EQ(Holders(), (Rows{{"7", "Ana"}}));
}

TEST_P(HoldersTest, AMediumIsAssignedOncePerValidFrom) {
    db.Execute(r.add, {"1", "Ana"});
    db.Execute(r.add, {"2", "Ben"});
    struct Case {
        std::string holder, medium, from, result;
    };
    // The order matters, as each result depends on the rows stored before it. M1 from January is
    // taken by the first case, so the second and third give 1 whichever holder asks, while M1 from
    // February is still free.
    const Case cases[] = {
        {"1", "M1", "2026-01-01 00:00:00", "0"},
        {"1", "M1", "2026-01-01 00:00:00", "1"}, // the same assignment again
        {"2", "M1", "2026-01-01 00:00:00", "1"}, // the same medium and time for another holder
        {"2", "M1", "2026-02-01 00:00:00", "0"}, // passed on to another holder later
        {"1", "M2", "2026-01-01 00:00:00", "0"}, // a holder may have several media
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddMedium(c.holder, c.medium, c.from), c.result)
            << c.holder << " " << c.medium << " " << c.from;
    // Just the three assignments that gave 0 are stored, sorted by medium and then by time.
    EXPECT_EQ(Media(), (Rows{{"1", "M1", "2026-01-01 00:00:00"},
                             {"2", "M1", "2026-02-01 00:00:00"},
                             {"1", "M2", "2026-01-01 00:00:00"}}));
}

TEST_P(HoldersTest, MediaFollowTheirHoldersId) {
    db.Execute(r.add, {"1", "Ana"});
    db.Execute(r.add, {"2", "Ben"});
    AddMedium("1", "M1", "2026-01-01 00:00:00");
    AddMedium("2", "M2", "2026-01-01 00:00:00");
    // Changing id 1 to 10 must carry over to the row of M1, and deleting holder 2 must remove M2
    // with it, which leaves a single medium.
    db.Execute("update " + r.holders + " set " + r.idColumn + " = ? where " + r.idColumn + " = ?",
               {"10", "1"});
    db.Execute("delete from " + r.holders + " where " + r.idColumn + " = ?", {"2"});
    EXPECT_EQ(Media(), (Rows{{"10", "M1", "2026-01-01 00:00:00"}}));
    EXPECT_THROW(AddMedium("99", "M3", "2026-01-01 00:00:00"), CDbException); // no holder
}

TEST_P(HoldersTest, ImportAddsOrRenamesTheHolderAndAssignsTheMedium) {
    EXPECT_EQ(Result(r.import, {"1", "Ana", "M1", "2026-01-01 00:00:00"}), "0");
    // Id 1 exists already, so this call changes its name from Ana to Ana B. and adds M2 as a
    // second medium.
    EXPECT_EQ(Result(r.import, {"1", "Ana B.", "M2", "2026-01-01 00:00:00"}), "0");
    // M1 is already assigned from this time to holder 1, so the code is not 0, yet Ben is still
    // added as a holder.
    EXPECT_NE(Result(r.import, {"2", "Ben", "M1", "2026-01-01 00:00:00"}), "0");
    EXPECT_EQ(Holders(), (Rows{{"1", "Ana B."}, {"2", "Ben"}}));
    EXPECT_EQ(Media(),
              (Rows{{"1", "M1", "2026-01-01 00:00:00"}, {"1", "M2", "2026-01-01 00:00:00"}}));
}

INSTANTIATE_TEST_SUITE_P(Registers, HoldersTest, ::testing::Values(kCategories, kUnits),
                         [](const auto& info) {
                             // These suffixes take the place of the index in the test names and
                             // must be unique within the suite.
                             return info.param.holders == "TBL_UNIT" ? "Units" : "Categories";
                         });
