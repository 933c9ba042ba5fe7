/*
 * Checks the register of readers, each a name with an ID, against a real test database. Changes
 * are made through a CReaderRegister on one connection, while Stored looks at the table through
 * the TestDatabase and sees them only once they are committed.
 */
#include "registers/CReaderRegister.h"

#include "platform/db/CDbException.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

using Rows = TestDatabase::Rows;

namespace {

class CReaderRegisterTest : public ::testing::Test {
protected:
    CReaderRegisterTest() {
        db.Execute("execute procedure sp_add_term( ?, ? )", {"01A3", "Gate"});
        db.Execute("execute procedure sp_add_term( ?, ? )", {"0B00", "Door"});
        connection->Connect();
    }

    // Sorted by ID so that the rows can be compared as a list.
    Rows Stored() { return db.Query("select term_id, term_name from tbl_term order by 1"); }

    TestDatabase db;
    DatabasePtr connection = CDatabase::Make(db.Path());
};

const Rows kAtStart{{"01A3", "Gate"}, {"0B00", "Door"}};

} // namespace

TEST_F(CReaderRegisterTest, ChangesShowAtOnceAndOnlyCommitKeepsThem) {
    // Rollback goes first, so the commit pass starts from the same two readers; its opening read
    // also proves that nothing was kept.
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        CReaderRegister reg(connection);
        ASSERT_TRUE(reg.IsOpen());
        // The register lists Door before Gate although 01A3 sorts before 0B00, unlike the order in
        // Stored.
        EXPECT_EQ(reg.ReadReaders(), (std::vector<Reader>{{"Door", "0B00"}, {"Gate", "01A3"}}));
        ASSERT_TRUE(reg.Add({"Hall", "0C01"}));
        ASSERT_TRUE(reg.Add({"Front gate", "01A3"})); // a stored reader takes the new name
        ASSERT_TRUE(reg.Remove({"Door", "0B00"}));
        EXPECT_EQ(reg.ReadReaders(),
                  (std::vector<Reader>{{"Front gate", "01A3"}, {"Hall", "0C01"}}));
        EXPECT_EQ(Stored(), kAtStart) << "seen before the end";
        commit ? reg.Commit() : reg.Rollback();
    }
    EXPECT_EQ(Stored(), (Rows{{"01A3", "Front gate"}, {"0C01", "Hall"}}));
}

TEST_F(CReaderRegisterTest, AddNeedsBothTextsAndRemoveAStoredReader) {
    CReaderRegister reg(connection);
    EXPECT_FALSE(reg.Add({"", "0C01"}));
    EXPECT_FALSE(reg.Add({"Hall", ""}));
    EXPECT_FALSE(reg.Remove({"Nobody", "0C01"}));
    EXPECT_THROW(reg.Add({"Hall", "123456789"}), CDbException); // longer than its column
    // Committing shows that none of the refused changes was left pending.
    reg.Commit();
    EXPECT_EQ(Stored(), kAtStart);
}

TEST_F(CReaderRegisterTest, AReaderTheExportMapsGoesWithItsMapping) {
    // Gives reader 0B00 a row in tbl_term_zr, which must neither block the removal nor stay
    // behind.
    db.Execute("execute procedure sp_add_term_zr( ?, ? )", {"0B00", "7"});
    CReaderRegister reg(connection);
    ASSERT_TRUE(reg.Remove({"Door", "0B00"}));
    reg.Commit();
    EXPECT_EQ(Stored(), (Rows{{"01A3", "Gate"}}));
    EXPECT_TRUE(db.Query("select * from tbl_term_zr").empty());
}

TEST_F(CReaderRegisterTest, ARegisterThatCouldNotOpenSaysWhy) {
    TestDatabase empty(TestDatabase::Content::Empty);
    const DatabasePtr other = CDatabase::Make(empty.Path());
    other->Connect();
    CReaderRegister reg(other);
    EXPECT_FALSE(reg.IsOpen());
    EXPECT_TRUE(reg.OpenError().contains("Table unknown")) << reg.OpenError().toStdString();
    // Cancelling has to work even though the register never opened.
    reg.Rollback();
}
