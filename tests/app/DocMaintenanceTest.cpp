/*
 * Takes the document through a whole round on one database: import, backup, delete, restore and a
 * second import. Each step builds on the one before, and the log must list the first four in that
 * order. The restore replaces the database under the shared connection, so the last import shows
 * that the document still works afterwards.
 */
#include "support/core/DocFixture.h"
#include "support/core/MaintenanceFixture.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

class DocMaintenanceTest : public ::testing::Test,
                           protected MaintenanceFixture,
                           protected DocFixture {
protected:
    void SetUp() override { MakeDocument(ui, database->Database(), env.programFolder()); }

    void TearDown() override { DropDocument(); }
};

// The document's commands work on the shared connection and the program folder.
TEST_F(DocMaintenanceTest, CommandsWorkOnTheProgramsDatabase) {
    chosen = env.root() + "/records.txt";
    QFile records(chosen);
    ASSERT_TRUE(records.open(QIODevice::WriteOnly));
    records.write("0123456789abcdef000008106100A5C3 0007\r\n");
    records.close();
    document->OnImportRecords();
    const QStringList imported = Registrations();
    ASSERT_EQ(imported.size(), 1) << Boxes().join("; ").toStdString();

    chosen = env.root() + "/saved.bkp";
    document->OnBackup();
    ui.confirm = true;
    document->OnDeleteRecords();
    EXPECT_EQ(Registrations(), QStringList());
    document->OnRestore();
    EXPECT_TRUE(theDatabase->Connected());
    EXPECT_EQ(Registrations(), imported);
    EXPECT_EQ(LogTexts(), (QStringList{"IMPORT " + env.root() + "/records.txt", "BACKUP " + chosen,
                                       "REGISTRATIONS DELETED ALL", "RESTORE " + chosen}));

    // Nothing of the first import outlives the reconnection.
    chosen = env.root() + "/records.txt";
    // The file now holds the old line and a new one that differs in its sixteen leading digits.
    // Two rows stored but one reported as imported means that the old line was recognised again in
    // the restored database.
    ASSERT_TRUE(records.open(QIODevice::Append));
    records.write("0123456789abcdef010008106100A5C3 0007\r\n");
    records.close();
    document->OnImportRecords();
    EXPECT_EQ(Registrations().size(), 2);
    EXPECT_EQ(Boxes().last(), "info:1 records imported."); // the first line is stored already
}

} // namespace
