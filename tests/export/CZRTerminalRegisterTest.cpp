/*
 * Exercises CZRTerminalRegister, which gives readers their ZentraReports numbers, on a shared
 * database refilled with two named readers before each test. ReadReaders lists the readers that
 * exist, while ReadTerminals lists those that were given a number through Add. Changes live in the
 * register's transaction, and Stored confirms what remains after Commit or Rollback.
 */
#include "export/CZRTerminalRegister.h"
#include "platform/db/CDbException.h"
#include "support/db/TestDatabase.h"
#include "support/env/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Rows = TestDatabase::Rows;

class CZRTerminalRegisterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_database = std::make_unique<TestDatabase>(); }
    static void TearDownTestSuite() { s_database.reset(); }
    void SetUp() override {
        s_database->Clean();
        // Warehouse goes in before Gate, so a list by name differs from the order of insertion.
        for (const auto& [id, name] : {std::pair{"01A3", "Warehouse"}, {"0002", "Gate"}})
            s_database->Execute("execute procedure sp_add_term( ?, ? ) ", {id, name});
    }

    static Rows Stored() {
        return s_database->Query("select term_id, term_id_zr from tbl_term_zr order by term_id");
    }

    static std::unique_ptr<TestDatabase> s_database;
};

std::unique_ptr<TestDatabase> CZRTerminalRegisterTest::s_database;

TEST_F(CZRTerminalRegisterTest, ReadersAndTheirNumbersAreListedByName) {
    // Counting is static and needs just the database, so it can come before a register is made.
    EXPECT_EQ(CZRTerminalRegister::CountReaders(s_database->Database()), 2);
    CZRTerminalRegister terminals(s_database->Database());
    ASSERT_TRUE(terminals.IsOpen()) << terminals.OpenError().toStdString();
    EXPECT_EQ(terminals.ReadReaders(),
              (std::vector<Reader>{{"Gate", "0002"}, {"Warehouse", "01A3"}}));

    // 65535 and 0 are the two ends of the accepted range.
    terminals.Add("01A3", 65535);
    terminals.Add("0002", 0);
    EXPECT_EQ(terminals.ReadTerminals(),
              (std::vector<ZRTerminal>{{"0002", "Gate", 0}, {"01A3", "Warehouse", 65535}}));
    // A reader has one number.
    terminals.Add("0002", 12);
    terminals.Remove("01A3");
    EXPECT_EQ(terminals.ReadTerminals(), (std::vector<ZRTerminal>{{"0002", "Gate", 12}}));
    // One past the range. The refused Add does not spoil the earlier work: the Commit that follows
    // still stores number 12 for reader 0002.
    EXPECT_THROW(terminals.Add("01A3", 65536), CDbException);
    terminals.Commit();
    EXPECT_EQ(Stored(), (Rows{{"0002", "12"}}));
}

TEST_F(CZRTerminalRegisterTest, RollbackLeavesTheTableAsItWasWhenTheRegisterWasMade) {
    s_database->Execute("execute procedure sp_add_term_zr( ?, ? )", {"01A3", "7"});
    const Rows before = Stored();
    {
        CZRTerminalRegister terminals(s_database->Database());
        terminals.Add("0002", 9);
        // The row for 01A3 was stored before the register was made, so Rollback must restore it
        // and discard the one for 0002.
        terminals.Remove("01A3");
        terminals.Rollback();
    }
    EXPECT_EQ(Stored(), before);
}

TEST_F(CZRTerminalRegisterTest, NoReadersCountAsNone) {
    // SetUp has already added two readers, which must go before a count of zero can be expected.
    s_database->Clean();
    EXPECT_EQ(CZRTerminalRegister::CountReaders(s_database->Database()), 0);
}

} // namespace
