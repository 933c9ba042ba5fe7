/*
 * Checks the command that deletes the registrations: it asks first, deletes and logs on a yes, and
 * shows an error without a log line when the database refuses. One fixture opens a database with
 * the schema, the derived one an empty database, in which the deletion has no table to work on.
 */
#include "support/core/MaintenanceFixture.h"

#include "app/DeleteAllRegistrations.h"

#include <gtest/gtest.h>

namespace {

const char* const kMedia = "EFCDAB8967452301";

class DeleteAllRegistrationsTest : public ::testing::Test, protected MaintenanceFixture {
protected:
    explicit DeleteAllRegistrationsTest(
        TestDatabase::Content content = TestDatabase::Content::Schema)
        : MaintenanceFixture(content) {}
};

class DeleteAllWithoutSchemaTest : public DeleteAllRegistrationsTest {
protected:
    DeleteAllWithoutSchemaTest() : DeleteAllRegistrationsTest(TestDatabase::Content::Empty) {}
};

TEST_F(DeleteAllWithoutSchemaTest, AFailedDeletionIsShownAndNotLogged) {
    DeleteAllRegistrations(ui, *log, database->Database());
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error:")) << boxes[0].toStdString();
    EXPECT_EQ(LogTexts(), QStringList());
}

TEST_F(DeleteAllRegistrationsTest, DeleteAllAsksFirst) {
    database->AddRegistrations(
        {{"0007", "2026-01-10 08:00:00", kMedia}, {"0008", "2026-01-11 08:00:00", kMedia}});
    const QString question = "ask:Are you sure you want to delete all records\nfrom the database?";

    // The refusal comes first, on the same two rows that the confirmed run then deletes, so the
    // second half also shows that a refusal left them in place.
    ui.confirm = false;
    DeleteAllRegistrations(ui, *log, database->Database());
    EXPECT_EQ(ui.Events(), QStringList{question});
    EXPECT_EQ(Registrations().size(), 2);
    EXPECT_EQ(LogTexts(), QStringList());

    ui.confirm = true;
    DeleteAllRegistrations(ui, *log, database->Database());
    EXPECT_EQ(Registrations(), QStringList());
    EXPECT_EQ(LogTexts(), QStringList{"REGISTRATIONS DELETED ALL"});
    EXPECT_EQ(Boxes(), QStringList());
}

} // namespace
