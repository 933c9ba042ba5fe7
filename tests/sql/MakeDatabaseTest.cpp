#include "platform/db/CStatement.h"
#include "support/env/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ToolRun {
    int exitCode;
    QString errors;
};

ToolRun MakeDatabase(const QString& target, const QStringList& scripts) {
    QProcess tool;
    tool.start(BRISEL_MAKEDB, QStringList{target} + scripts);
    EXPECT_TRUE(tool.waitForFinished(30000));
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

const QString kSchema = BRISEL_SOURCE_DIR "/sql/brisel.sql";

} // namespace

TEST(MakeDatabaseTest, MakesAMissingFileAtVersion2_3) {
    QTemporaryDir folder;
    // The folder bin does not exist yet, so the tool has to create it too.
    const QString target = folder.filePath("bin/brisel.db");
    const ToolRun run = MakeDatabase(target, {kSchema});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Nothing but the database may remain in the folder, such as a temporary file.
    EXPECT_EQ(QDir(folder.filePath("bin")).entryList(QDir::Files), QStringList{"brisel.db"});

    const DatabasePtr database = CDatabase::Make(target.toStdString());
    database->Connect();
    const TransactionPtr reading = CTransaction::Make(database);
    reading->Start();
    const StatementPtr statement = CStatement::Make(reading);
    statement->Prepare("select * from tbl_version");
    statement->Execute();
    ASSERT_TRUE(statement->Fetch());
    std::int32_t major = 0, minor = 0;
    statement->Get("ver_major", major);
    statement->Get("ver_minor", minor);
    EXPECT_EQ(major, 2);
    EXPECT_EQ(minor, 3);
}

TEST(MakeDatabaseTest, NeverTouchesAnExistingFile) {
    QTemporaryDir folder;
    const QString target = folder.filePath("brisel.db");
    WriteFileBytes(target, "the user's data");
    EXPECT_EQ(MakeDatabase(target, {kSchema}).exitCode, 0);
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("the user's data"));
}

TEST(MakeDatabaseTest, AFailingScriptLeavesNoFileAndTellsTheEnginesText) {
    QTemporaryDir folder;
    const QString script = folder.filePath("broken.sql");
    // The first statement is valid and the second is not, so the failure comes when the tool has
    // already begun its work.
    WriteFileBytes(script, "create table a (id integer)^create tabel b (id integer)");
    const QString target = folder.filePath("brisel.db");
    const ToolRun run = MakeDatabase(target, {script});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("Token unknown")) << run.errors.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"broken.sql"});
}
