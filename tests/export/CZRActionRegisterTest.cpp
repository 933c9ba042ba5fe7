/*
 * Runs CZRActionRegister against a test database that the suite shares and each test finds
 * emptied. A register changes the table inside its own transaction: ReadActions shows the changes
 * at once, while Stored reads through TestDatabase and sees them after Commit. Each test therefore
 * ends its register with Commit or Rollback, the latter showing that nothing was kept.
 */
#include "export/CZRActionRegister.h"
#include "platform/db/CDbException.h"
#include "support/db/TestDatabase.h"
#include "support/env/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Rows = TestDatabase::Rows;

class CZRActionRegisterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_database = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_database.reset(); }
    void SetUp() override { s_database->Clean(); }

    // The table as a second transaction sees it.
    static Rows Stored() {
        return s_database->Query(
            "select dt_from, button_id, hwact, name from tbl_zr_act order by dt_from, button_id");
    }

    static std::unique_ptr<TestDatabase> s_database;
};

std::unique_ptr<TestDatabase> CZRActionRegisterTest::s_database;

// Break and Lunch share a moment and LaterBreak shares Break's medium, so neither column alone
// identifies an action. "0123..." sorts before "4E00...", which puts Lunch ahead of Break.
const ZRAction Break{{2024, 1, 31, 7, 0, 0}, "4E00001234567801", 3, "Break"};
const ZRAction Lunch{{2024, 1, 31, 7, 0, 0}, "0123456789ABCDEF", 14, "Lunch"};
const ZRAction LaterBreak{{2024, 2, 1, 6, 30, 0}, "4E00001234567801", 0, "Break"};

TEST_F(CZRActionRegisterTest, ActionsAreListedByValidFromThenMediumAndReplacedByKey) {
    CZRActionRegister actions(s_database->Database());
    ASSERT_TRUE(actions.IsOpen()) << actions.OpenError().toStdString();
    // Added latest first, so the expected list cannot come from the order of insertion.
    actions.Add(LaterBreak);
    actions.Add(Break);
    actions.Add(Lunch);
    EXPECT_EQ(actions.ReadActions(), (std::vector<ZRAction>{Lunch, Break, LaterBreak}));

    // The same medium from the same moment is one action: it takes the new code and name.
    ZRAction renamed = Break;
    renamed.code = 5;
    renamed.name = "Coffee";
    actions.Add(renamed);
    EXPECT_EQ(actions.ReadActions(), (std::vector<ZRAction>{Lunch, renamed, LaterBreak}));

    // Break still holds code 3 and the old name while the stored row has 5 and "Coffee". The row
    // goes all the same, because removal looks at the medium and the moment alone.
    actions.Remove(Break);
    EXPECT_EQ(actions.ReadActions(), (std::vector<ZRAction>{Lunch, LaterBreak}));
    actions.Commit();
    EXPECT_EQ(Stored(), (Rows{{"2024-01-31 07:00:00", "0123456789ABCDEF", "14", "Lunch"},
                              {"2024-02-01 06:30:00", "4E00001234567801", "0", "Break"}}));
}

TEST_F(CZRActionRegisterTest, RollbackLeavesTheTableAsItWasWhenTheRegisterWasMade) {
    s_database->Execute("execute procedure sp_add_zr_act(?,?,?,?)",
                        {"4E00001234567801", "2024-01-31 07:00:00", "3", "Break"});
    const Rows before = Stored();
    {
        CZRActionRegister actions(s_database->Database());
        actions.Add(Lunch);
        // Rollback has to bring back this row, stored before the register existed, as well as drop
        // the two added ones.
        actions.Remove(Break);
        actions.Add(LaterBreak);
        actions.Rollback();
    }
    EXPECT_EQ(Stored(), before);
}

TEST_F(CZRActionRegisterTest, ACodeOutsideZeroToFourteenIsRefused) {
    CZRActionRegister actions(s_database->Database());
    ZRAction wrong = Break;
    // One above the highest code, 14, which Lunch uses. Add itself throws, so the caller learns of
    // it before Commit.
    wrong.code = 15;
    EXPECT_THROW(actions.Add(wrong), CDbException);
    actions.Rollback();
}

TEST_F(CZRActionRegisterTest, ARegisterOnAClosedConnectionSaysWhyAndRunsNothing) {
    // Make gives a connection that has not been opened. The constructor must not throw on it, and
    // Rollback must stay callable.
    CZRActionRegister actions(CDatabase::Make(s_database->Path()));
    EXPECT_FALSE(actions.IsOpen());
    EXPECT_FALSE(actions.OpenError().isEmpty());
    actions.Rollback();
}

} // namespace
