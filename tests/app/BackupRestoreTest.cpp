/*
 * Runs the backup and restore commands of CDatabaseBackup against a real database, real engine
 * backups and real zip files, with only the clock fixed and the user's answers scripted. A test
 * sets `chosen`, or the `chooseFile` hook, before it starts a command, because the file dialog
 * answers with it while the command runs. It then compares the message boxes, the log, the files
 * left in the program folder and the registrations with what they were before. Most checks rest on
 * changing the table between backup and restore, so that the rows found afterwards tell which copy
 * of the database is in place. The last group uses a large database and asks the process to end in
 * the middle of a command.
 */
#include "support/core/MaintenanceFixture.h"

#include "app/CDatabaseBackup.h"
#include "app/CPrivateFile.h"
#include "core/CDatabaseWorkers.h"
#include "core/Profile.h"
#include "platform/db/CService.h"
#include "platform/os/EndRequest.h"
#include "platform/zip/CZipArchive.h"
#include "support/env/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The suggested archive name is built from this time: 2026-12-18 23:05:09 gives
// "Brisel-20261218230509.bkp".
const QDateTime kNow(QDate(2026, 12, 18), QTime(23, 5, 9));

// The commands, the tests' own engine backups and the final checks share one connection and one
// set of workers, so a command that fails to connect again or to let the workers back in shows up
// in the checks that follow it.
class BackupRestoreTest : public ::testing::Test, protected MaintenanceFixture {
protected:
    void SetUp() override {
        database->AddRegistrations({{"0001", "2026-12-01 08:00:00", "0A00000123456701"},
                                    {"0001", "2026-12-01 16:30:00", "0A00000123456701"}});
        // Read back from the database rather than written out by hand, so that later comparisons
        // use the same query and format on both sides.
        original = Registrations();
        connection = database->Database();
    }

    // Makes a new command for each call. What one command leaves for the next is therefore only
    // what lies in the shared members, the settings and the files.
    CDatabaseBackup Command() {
        return CDatabaseBackup(ui, *log, connection, env.programFolder(), workers,
                               [] { return kNow; });
    }

    QString Archive(const QString& name = "saved.bkp") const { return env.root() + "/" + name; }

    // An archive of the database as it is now, made by the command.
    QString BackUp(const QString& name = "saved.bkp") {
        // Must be set before the command runs, since the dialog hands it back as the user's
        // choice.
        chosen = Archive(name);
        Command().Backup();
        EXPECT_TRUE(QFile::exists(chosen)) << Boxes().join("; ").toStdString();
        return chosen;
    }

    // Checks nothing itself: callers expect success in some tests and a particular message box in
    // others.
    void Restore(const QString& archive) {
        chosen = archive;
        Command().Restore();
    }

    // The engine's own backup of the database, outside any archive.
    std::string EngineBackup(const QString& name) {
        return EngineBackupTo((env.root() + "/" + name).toStdString());
    }
    // The database is released before the service works on its file and connected again
    // afterwards, as a command does. Waiting comes before disconnecting because callers read or
    // copy the finished file at once. The path is returned for that use.
    std::string EngineBackupTo(const std::string& path) {
        database->Release();
        CService service;
        service.Connect();
        service.StartBackup(database->Path(), path);
        service.Wait();
        service.Disconnect();
        connection->Connect();
        return path;
    }

    // Builds an archive with any entry name, content and password, to imitate both good and bad
    // ones. With no password given it uses the program's default, so a restore gets past the
    // password and is judged by the entry alone.
    void WriteZip(const QString& path, const std::string& entry, const std::string& content,
                  const std::string& password = CDatabaseBackup::DefaultPassword) {
        const QString source = env.root() + "/entry.src";
        WriteFileBytes(source, QByteArray::fromStdString(content));
        CZipArchive archive;
        archive.Open(path.toStdString(), CZipArchive::Mode::Create);
        archive.SetPassword(password);
        archive.AddNewFile(source.toStdString(), entry);
        archive.Close();
        // Removed only after the archive is closed, so the source is there for as long as the
        // archive may read it.
        QFile::remove(source);
    }

    // A file that does not open fails the test but does not stop it; the result is then an empty
    // string.
    static std::string ReadAll(const std::string& path) {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // After any restore: the database was connected again and no copy of it is left over.
    void ExpectCleanFolder() {
        EXPECT_TRUE(connection->Connected());
        // The filter matches any name containing "brisel", so a leftover "brisel.db.new" would
        // make the joined text "brisel.db,brisel.db.new" and fail the comparison.
        EXPECT_EQ(ProgramFiles().filter("brisel").join(","), "brisel.db");
        EXPECT_FALSE(ProgramFiles().contains("backup.tmp"));
    }

    // The gate between commands and reports: a test that enters it as a Worker stands for a
    // running report, and each command made here sees it.
    CDatabaseWorkers workers;
    QStringList original;
    DatabasePtr connection;
};

TEST_F(BackupRestoreTest, RestoreGivesBackWhatTheBackupHeld) {
    const QString archive = BackUp();
    EXPECT_EQ(asked->kind, FileChoice::Kind::Save);
    EXPECT_EQ(asked->initialName, "Brisel-20261218230509.bkp");
    EXPECT_EQ(asked->defaultSuffix, "bkp");
    EXPECT_EQ(asked->filters, QStringList{"Brisel backup (*.bkp *.BKP)"});
    EXPECT_TRUE(connection->Connected());
    EXPECT_FALSE(ProgramFiles().contains("backup.tmp"));

    // One of the two original rows goes and a foreign one comes, so the restore must both bring
    // back a row and drop one. Merging the backup into the table would not pass.
    database->Execute("delete from tbl_reg where reg_dt > '2026-12-01 12:00:00'");
    database->AddRegistrations({{"0002", "2026-12-02 07:00:00", "0B00000123456701"}});
    WriteZip(Archive("ignored.bkp"), "x", "left by a crash"); // any stale content will do
    ASSERT_TRUE(QFile::copy(Archive("ignored.bkp"), env.programFile("backup.tmp")));
    Restore(archive);
    EXPECT_EQ(asked->kind, FileChoice::Kind::Open);
    EXPECT_EQ(asked->initialName, "");
    EXPECT_EQ(Boxes(), QStringList());
    ExpectCleanFolder();
    EXPECT_EQ(Registrations(), original);
    // A restore can bring back all rows and still leave indexes switched off, which the comparison
    // of rows would not notice.
    EXPECT_EQ(database->Query("select count(*) from rdb$indices where rdb$index_inactive = 1"),
              TestDatabase::Rows{{"0"}});
    EXPECT_EQ(LogTexts(), (QStringList{"BACKUP " + archive, "RESTORE " + archive}));
    // The events were not cleared between the commands, so there is one on and off pair for the
    // backup and one for the restore.
    EXPECT_EQ(ui.Events("wait:"), (QStringList{"wait:on", "wait:off", "wait:on", "wait:off"}));
}

TEST_F(BackupRestoreTest, TheArchiveOpensWithAnIndependentReader) {
    const QString archive = BackUp();
    const char* script = R"(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
(info,) = z.infolist()
data = z.read(info, pwd=sys.argv[2].encode())
print(info.filename, info.compress_type, info.flag_bits & 1, len(data) > 0)
)";
    QProcess python;
    python.start("python3", {"-c", script, archive, CDatabaseBackup::DefaultPassword});
    // Also false when python3 cannot be started, so the test needs it on the path.
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "backup.tmp 8 1 True");

    // Shows that the password matters to the reader: with a wrong one the read raises an exception
    // and the script ends with a nonzero code.
    python.start("python3", {"-c", script, archive, "not the password"});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_NE(python.exitCode(), 0);
}

TEST_F(BackupRestoreTest, TheArchivePasswordIsTheSetting) {
    WriteProfileString("Settings", "BackupPassword", "site secret");
    const QString archive = BackUp();
    // The archive was written under the other password, so this restore must fail; with the
    // setting put back, the same file restores.
    WriteProfileString("Settings", "BackupPassword", CDatabaseBackup::DefaultPassword);
    Restore(archive);
    EXPECT_EQ(Boxes(), QStringList{"error:Invalid file"});

    WriteProfileString("Settings", "BackupPassword", "site secret");
    ui.Clear();
    Restore(archive);
    EXPECT_EQ(Boxes(), QStringList());
    EXPECT_FALSE(LogTexts().join("\n").contains("site secret"));
}

TEST_F(BackupRestoreTest, AnEntryNamedInCapitalsIsAccepted) {
    const std::string backup = EngineBackup("engine.fbk");
    // Emptied after the engine's backup was taken, so a restore that silently did nothing would
    // not give the original rows.
    database->Execute("delete from tbl_reg");
    const QString archive = Archive("capitals.bkp");
    WriteZip(archive, "BACKUP.TMP", ReadAll(backup));
    Restore(archive);
    EXPECT_EQ(Boxes(), QStringList());
    EXPECT_EQ(Registrations(), original);
    ExpectCleanFolder();
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores. `make` may also leave the path without a file.
struct BadArchive {
    const char* name;
    // Writes the archive at path; the fixture gives a real archive of the database to start from.
    std::function<void(BackupRestoreTest&, const QString& path, const QString& real)> make;
};

// A case prints as its name, so that its test's name stays the same from build to build.
void PrintTo(const BadArchive& c, std::ostream* out) {
    *out << c.name;
}

// The cases' lambdas stand outside the class and cannot call the protected WriteZip, so Zip passes
// it on publicly. They are handed the base type and cast it back, which is valid because only this
// fixture runs them.
class BadArchiveTest : public BackupRestoreTest, public ::testing::WithParamInterface<BadArchive> {
public:
    void Zip(const QString& path, const std::string& entry, const std::string& content,
             const std::string& password) {
        WriteZip(path, entry, content, password);
    }
};

// Each case starts with a stale "backup.tmp" of other content in the program folder: it must
// never be what gets restored.
TEST_P(BadArchiveTest, IsAnInvalidFileAndLeavesTheDatabaseAlone) {
    // Three states are kept apart: the real archive holds the two original rows, the stale backup
    // none, and the live database the single row of '0003' added last. Whichever was wrongly
    // restored, the rows at the end would differ from `before`.
    const QString real = BackUp("real.bkp");
    database->Execute("delete from tbl_reg");
    const std::string stale = EngineBackup("stale.fbk");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(stale), env.programFile("backup.tmp")));
    database->AddRegistrations({{"0003", "2026-12-03 09:00:00", "0C00000123456701"}});
    const QStringList before = Registrations();
    ui.Clear();

    const QString archive = Archive("bad.bkp");
    GetParam().make(*this, archive, real);
    Restore(archive);
    EXPECT_EQ(Boxes(), QStringList{"error:Invalid file"});
    EXPECT_EQ(Registrations(), before);
    ExpectCleanFolder();
    // The log already holds the line of the first backup, so the test looks for the word instead
    // of expecting an empty log.
    EXPECT_FALSE(LogTexts().join("\n").contains("RESTORE"));
}

INSTANTIATE_TEST_SUITE_P(
    Archives, BadArchiveTest,
    ::testing::Values(
        BadArchive{"NotAZip",
                   [](BackupRestoreTest&, const QString& path, const QString&) {
                       WriteFileBytes(path, "this is a text file, not an archive\n");
                   }},
        BadArchive{"NoBackupEntry",
                   [](BackupRestoreTest& test, const QString& path, const QString&) {
                       // A sound archive with the right password, refused only for its entry's
                       // name.
                       static_cast<BadArchiveTest&>(test).Zip(path, "notes.txt", "hello",
                                                              CDatabaseBackup::DefaultPassword);
                   }},
        BadArchive{"WrongPassword",
                   [](BackupRestoreTest& test, const QString& path, const QString&) {
                       // The content is no engine backup either, but the engine would answer that
                       // with its own text. "Invalid file" shows that the restore ended before
                       // reaching it.
                       static_cast<BadArchiveTest&>(test).Zip(path, "backup.tmp", "hello",
                                                              "another password");
                   }},
        BadArchive{"Truncated",
                   [](BackupRestoreTest&, const QString& path, const QString& real) {
                       QFile file(real);
                       ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                       // Keeps the first two thirds: of 3000 bytes, 2000 remain. A zip file has
                       // its directory at the end, so the cut takes away the record by which a
                       // reader finds the entries.
                       WriteFileBytes(path, file.readAll().chopped(file.size() / 3));
                   }},
        BadArchive{"Missing", [](BackupRestoreTest&, const QString&, const QString&) {}}),
    [](const ::testing::TestParamInfo<BadArchive>& info) { return std::string(info.param.name); });

// The archive, its password and its entry name are all right, so the content gets as far as the
// engine. The box must then carry the engine's message, whose wording is not fixed here beyond
// being an error other than "Invalid file".
TEST_F(BackupRestoreTest, AnEntryThatIsNoEngineBackupShowsTheEngineText) {
    const QString archive = Archive("text.bkp");
    WriteZip(archive, "backup.tmp", "these bytes are no engine backup\n");
    Restore(archive);
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error:")) << boxes[0].toStdString();
    EXPECT_NE(boxes[0], "error:Invalid file");
    EXPECT_EQ(Registrations(), original);
    ExpectCleanFolder();
    EXPECT_EQ(LogTexts(), QStringList());
}

TEST_F(BackupRestoreTest, ABackupOfAnotherVersionIsRefused) {
    // The version is stored in the database and so travels in the backup. Taken at minor version 2
    // and restored at 3, it gives the pair 2.2 and 2.3 in the message.
    database->Execute("update tbl_version set ver_minor = 2");
    const QString archive = BackUp();
    database->Execute("update tbl_version set ver_minor = 3");
    database->Execute("delete from tbl_reg");
    Restore(archive);
    EXPECT_EQ(Boxes(), QStringList{"error:The backup holds database version 2.2; version 2.3 is "
                                   "needed.\nThe database was not changed."});
    // The table was emptied after the backup, so it stays empty only if nothing of the archive
    // came in.
    EXPECT_EQ(Registrations(), QStringList());
    ExpectCleanFolder();
}

TEST_F(BackupRestoreTest, CancelDoesNothing) {
    // An empty choice is a cancelled dialog.
    chosen.clear();
    Command().Backup();
    Command().Restore();
    // The whole list of events: neither a wait cursor nor a message box follows the dialog.
    EXPECT_EQ(ui.Events(), (QStringList{"file-dialog", "file-dialog"}));
    EXPECT_EQ(LogTexts(), QStringList());
    EXPECT_TRUE(connection->Connected());
    EXPECT_EQ(ProgramFiles().filter("brisel").join(","), "brisel.db");
}

TEST_F(BackupRestoreTest, AFailedArchiveIsAFailedBackup) {
    // The folder does not exist, so the archive cannot be created there. The command must report
    // this, leave the folder unmade, remove its work file and connect again.
    chosen = env.root() + "/no such folder/saved.bkp";
    Command().Backup();
    const QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error:")) << boxes[0].toStdString();
    EXPECT_FALSE(QDir(env.root() + "/no such folder").exists());
    EXPECT_EQ(LogTexts(), QStringList());
    EXPECT_FALSE(ProgramFiles().contains("backup.tmp"));
    EXPECT_TRUE(connection->Connected());
}

TEST_F(BackupRestoreTest, TheDatabaseItselfIsNoPlaceForItsBackup) {
    // A link under another name leads to the same database file, so comparing the paths as text
    // would not be enough to refuse it.
    QFile::link(env.programFile("brisel.db"), env.root() + "/link.bkp");
    for (const QString& target :
         {env.programFile("brisel.db"), env.root() + "/link.bkp", env.programFile("backup.tmp")}) {
        ui.Clear();
        chosen = target;
        Command().Backup();
        // No "wait:" event stands between the two, so the refusal comes before the long work
        // starts.
        EXPECT_EQ(ui.Events(), (QStringList{"file-dialog", "error:Invalid file"}))
            << target.toStdString();
    }
    EXPECT_EQ(Registrations(), original);
    EXPECT_EQ(LogTexts(), QStringList());
}

// Both names belong to files a restore writes itself, and it would overwrite its own source. The
// copies are valid archives, so the refusal rests on their place alone, and the user's file must
// survive it.
TEST_F(BackupRestoreTest, AnArchiveInThePlaceOfTheWorkFilesIsKept) {
    const QString archive = BackUp();
    for (const QString name : {"backup.tmp", "brisel.db.new"}) {
        ASSERT_TRUE(QFile::copy(archive, env.programFile(name)));
        ui.Clear();
        Restore(env.programFile(name));
        EXPECT_EQ(Boxes(), QStringList{"error:Invalid file"}) << name.toStdString();
        EXPECT_TRUE(QFile::exists(env.programFile(name))) << name.toStdString();
        QFile::remove(env.programFile(name));
    }
}

TEST_F(BackupRestoreTest, AnExistingArchiveIsReplacedWhole) {
    const QString archive = BackUp();
    database->AddRegistrations({{"0004", "2026-12-04 10:00:00", "0D00000123456701"}});
    const QStringList later = Registrations();
    // Writes to the same name again. The restore below must give three rows; two would mean that
    // the first archive was still there.
    BackUp();
    database->Execute("delete from tbl_reg");
    Restore(archive);
    EXPECT_EQ(Registrations(), later);
}

TEST_F(BackupRestoreTest, AFailedReconnectIsShownAndTheNextCommandRecovers) {
    const QString moved = env.root() + "/moved.db";
    const QString path = QString::fromStdString(database->Path());
    chosen = Archive();
    // The hook runs while the command is under way. Moving the database away at that point makes
    // both the backup and the reconnect after it fail, hence two boxes.
    ui.chooseFile = [&](const FileChoice&) {
        QFile::rename(path, moved);
        return chosen;
    };
    Command().Backup();
    EXPECT_EQ(Boxes().size(), 2) << Boxes().join("; ").toStdString(); // the backup, the reconnect
    EXPECT_FALSE(connection->Connected());
    EXPECT_EQ(LogTexts(), QStringList());

    ASSERT_TRUE(QFile::rename(moved, path));
    // Replaces the hook that moves the file, which would otherwise break this run too. The command
    // now starts without a connection and must end with one.
    ui.chooseFile = [&](const FileChoice&) { return chosen; };
    ui.Clear();
    Command().Backup();
    EXPECT_EQ(Boxes(), QStringList());
    EXPECT_TRUE(connection->Connected());
    EXPECT_EQ(Registrations(), original);
}

TEST_F(BackupRestoreTest, NoBackupOrRestoreWhileAWorkerUsesTheDatabase) {
    const QString refusal =
        "error:The database is in use by a report that is still running.\nTry again when it "
        "has finished.";
    {
        // Counts as a running report until the end of the block; the backup after the block
        // succeeds because the worker has left by then.
        const CDatabaseWorkers::Worker report(workers);
        ASSERT_TRUE(report.Entered());
        chosen = Archive();
        Command().Backup();
        Command().Restore();
        // Only the refusals appear, with no "file-dialog" before them: the user is not asked for a
        // file that could not be used.
        EXPECT_EQ(ui.Events(), (QStringList{refusal, refusal}));
    }
    BackUp();
    EXPECT_EQ(LogTexts().size(), 1);
}

TEST_F(BackupRestoreTest, NoWorkerStartsWhileTheConnectionIsAway) {
    chosen = Archive();
    // Starts as true so that the test fails if the hook never runs.
    bool entered = true;
    ui.chooseFile = [&](const FileChoice&) {
        const CDatabaseWorkers::Worker report(workers);
        entered = report.Entered();
        return chosen;
    };
    Command().Backup();
    EXPECT_FALSE(entered);
    // The command must open the gate again when it ends, or no report could run after a backup.
    const CDatabaseWorkers::Worker report(workers);
    EXPECT_TRUE(report.Entered());
}

// The engine writes its backup into the owner-only file made for it and keeps that mode.
TEST_F(BackupRestoreTest, TheEngineKeepsTheModeOfThePreparedFile) {
    const std::string path = env.programFile("backup.tmp").toStdString();
    {
        // The inner block ends the object's life before the last check, which expects the file to
        // be gone with it.
        const CPrivateFile file(path);
        file.Create();
        // Checked before the engine runs as well, so that the second check shows a mode that was
        // kept and not one the engine chose.
        EXPECT_EQ(TestEnvironment::FileMode(QString::fromStdString(path)), 0600);
        EngineBackupTo(path);
        EXPECT_EQ(TestEnvironment::FileMode(QString::fromStdString(path)), 0600);
        EXPECT_GT(QFile(QString::fromStdString(path)).size(), 0);
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(BackupRestoreTest, TheNextStartRemovesWhatAKilledBackupOrRestoreLeft) {
    const QString before = Archive("saved.bkp.Ab12Cd");
    WriteFileBytes(before, "a file of its own, older than the backup");
    {
        QFile file(before);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Sets the file a minute back, since its name has the same form as that of the unfinished
        // archive below. Age is what tells them apart: this one stays and "saved.bkp.Xy34Zw" goes.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
    }
    WriteFileBytes(Archive("saved.bkp"), "the archive of an earlier backup");
    WriteFileBytes(env.programFile("backup.tmp"), "the engine's backup");
    WriteFileBytes(env.programFile("brisel.db.new"), "a restored copy");
    // Holds the path of the archive that was being written. The call below gets only the program
    // folder and the database path, so of the files here this is the one that leads to the
    // archive's folder.
    WriteFileBytes(env.programFile("backup.archive"), Archive("saved.bkp").toUtf8());
    WriteFileBytes(Archive("saved.bkp.Xy34Zw"), "half of the new archive");

    CDatabaseBackup::RemoveLeftovers(env.programFolder(), database->Path());
    ExpectCleanFolder();
    EXPECT_FALSE(ProgramFiles().contains("backup.archive"));
    // The earlier archive stays as well: a backup that was killed must not cost the user the
    // previous one.
    EXPECT_EQ(QDir(env.root()).entryList({"saved.bkp*"}),
              (QStringList{"saved.bkp", "saved.bkp.Ab12Cd"}));
}

// A database big enough that each step of a backup or restore takes a while.
class BackupRestoreStopTest : public BackupRestoreTest {
protected:
    // Together with the two rows of the base fixture the table holds 300002.
    static constexpr int kRegistrations = 300000;

    void SetUp() override {
        BackupRestoreTest::SetUp();
        // One statement loops inside the engine, which spares a round trip for each row. Each row
        // gets its own second and button: i = 42 gives 00:00:42 and "0000000000000042", and the
        // last row falls on 2020-01-04 11:19:59.
        database->Execute("execute block as declare i int = 0; begin while (i < " +
                          std::to_string(kRegistrations) +
                          ") do begin insert into tbl_reg (reg_dt, term_id, button_id) values "
                          "(dateadd(:i second to timestamp '2020-01-01 00:00:00'), '0002', "
                          "lpad(:i, 16, '0')); i = i + 1; end end");
    }

    std::string Count() { return database->Query("select count(*) from tbl_reg").at(0).at(0); }

    // Asks for the end of the process from another thread, as a signal does, once `ready`
    // holds while `run` is under way.
    void EndWhen(const std::function<bool()>& ready, const std::function<void()>& run) {
        // Set once `run` returns, so that the polling thread ends even when `ready` never held;
        // without it the join would wait forever.
        std::atomic<bool> finished = false;
        std::thread signal([&] {
            while (!finished && !ready())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!finished)
                EndRequest::Request();
        });
        run();
        finished = true;
        signal.join();
        // Without this check a command that finished before the request would pass as one that was
        // stopped.
        EXPECT_TRUE(EndRequest::Requested()) << "the run ended before it was asked to";
    }

    // Gives 0 for a file that does not exist, so it can be polled before the engine has created
    // the file.
    static qint64 Size(const QString& path) { return QFileInfo(path).size(); }

    // Neither the archive nor any file of its making.
    QStringList ArchiveFiles() const { return QDir(env.root()).entryList({"saved.bkp*"}); }

    // Nothing was said, nothing logged, and the database is whole and connected again.
    void ExpectStoppedCleanly(const std::string& count, const QStringList& logged = {}) {
        EXPECT_EQ(Boxes(), QStringList());
        EXPECT_EQ(LogTexts(), logged);
        ExpectCleanFolder();
        EXPECT_FALSE(ProgramFiles().contains("backup.archive"));
        EXPECT_EQ(Count(), count);
    }
};

TEST_F(BackupRestoreStopTest, ABackupStopsInTheEngine) {
    const std::string count = Count();
    chosen = Archive();
    // Bytes in "backup.tmp" mean that the engine is writing its backup and the archive has not
    // been started.
    EndWhen([this] { return Size(env.programFile("backup.tmp")) > 0; },
            [this] { Command().Backup(); });
    EXPECT_EQ(ArchiveFiles(), QStringList());
    ExpectStoppedCleanly(count);
}

TEST_F(BackupRestoreStopTest, ABackupStopsWhileTheArchiveIsWritten) {
    const std::string count = Count();
    chosen = Archive();
    // Any name beginning with "saved.bkp" counts, so the moment is caught whether the archive
    // grows under its own name or a temporary one.
    EndWhen([this] { return !ArchiveFiles().isEmpty(); }, [this] { Command().Backup(); });
    EXPECT_EQ(ArchiveFiles(), QStringList());
    ExpectStoppedCleanly(count);
}

TEST_F(BackupRestoreStopTest, ARestoreStopsInTheEngineAndKeepsTheDatabase) {
    const QString archive = BackUp();
    // Leaves 300000 rows in the database against 300002 in the archive, so the count at the end
    // tells the kept database from a restored one.
    database->Execute("delete from tbl_reg where term_id = '0001'");
    const std::string count = Count();
    // The backup above has logged its line; the stopped restore must add nothing to it.
    const QStringList logged = LogTexts();
    ui.Clear();
    chosen = archive;
    // The restore builds the new database beside the old one under this name. Once it has bytes
    // the engine is at work, and the old file must still be the one in use afterwards.
    EndWhen([this] { return Size(QString::fromStdString(database->Path()) + ".new") > 0; },
            [this] { Command().Restore(); });
    ExpectStoppedCleanly(count, logged);
}

} // namespace
