/*
 * Runs connections, transactions and statements against a real Firebird engine and checks how the
 * life of one bounds the others. Work goes from a database to a transaction made on it and to
 * statements made on that transaction; rows are then counted from outside to see what was really
 * committed. Further tests cover failures to open or create a file, and two promises about the
 * process around the engine: its signal handling and its lock folder.
 */
#include "platform/db/CDbException.h"
#include "platform/db/CStatement.h"
#include "support/db/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

namespace {

// Gives each test a new database with an empty table t, so the expected counts start from zero.
class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = file.Database();
        file.Execute("create table t (id integer)");
    }

    // The committed rows, as another transaction sees them.
    int Count() { return std::stoi(file.Query("select count(*) from t").at(0).at(0)); }

    // Declared before the handle below, because members are destroyed in reverse order: the handle
    // is given up before the file object goes.
    TestDatabase file{TestDatabase::Content::Empty};
    DatabasePtr database;
};

} // namespace

TEST_F(ConnectionTest, RollbackAndReleaseUndoWhatCommitKeeps) {
    const TransactionPtr transaction = CTransaction::Make(database);
    const StatementPtr statement = CStatement::Make(transaction);
    transaction->Start();
    statement->ExecuteImmediate("insert into t values (1)");
    transaction->Rollback();
    EXPECT_FALSE(transaction->Started());
    EXPECT_EQ(Count(), 0);

    // A transaction object that was rolled back can be started again, and its statement goes on
    // working with it.
    transaction->Start();
    statement->ExecuteImmediate("insert into t values (2)");
    transaction->Commit();
    EXPECT_EQ(Count(), 1);

    {
        // This transaction leaves its scope started and uncommitted. Its release has to undo row
        // 3, so the count stays at the one row committed above.
        const TransactionPtr dropped = CTransaction::Make(database);
        dropped->Start();
        CStatement::Make(dropped)->ExecuteImmediate("insert into t values (3)");
    }
    EXPECT_EQ(Count(), 1);
    EXPECT_THROW(transaction->Commit(), CDbException); // not started
}

TEST_F(ConnectionTest, AnOpenTransactionSeesItsOwnWorkOnly) {
    const TransactionPtr writer = CTransaction::Make(database);
    writer->Start();
    CStatement::Make(writer)->ExecuteImmediate("insert into t values (1)");
    // The row is written but not committed: a reader outside sees 0 rows while the writer's own
    // statement below sees 1.
    EXPECT_EQ(Count(), 0);
    const StatementPtr own = CStatement::Make(writer);
    own->Prepare("select count(*) from t");
    own->Execute();
    own->Fetch();
    std::int32_t total = 0;
    own->Get(1, total);
    EXPECT_EQ(total, 1);
    writer->Commit();
    EXPECT_EQ(Count(), 1);
}

TEST_F(ConnectionTest, SeveralThreadsShareTheConnection) {
    constexpr int kThreads = 4;
    constexpr int kRows = 50;
    std::vector<std::thread> threads;
    // One slot for each thread, sized before the threads start, so they write without a lock and
    // no slot moves.
    std::vector<std::string> failures(kThreads);
    // The index is captured by value, because the loop changes it while the threads run. The rest
    // is captured by reference and outlives them, as they are joined below.
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            try {
                const TransactionPtr transaction = CTransaction::Make(database);
                transaction->Start();
                const StatementPtr statement = CStatement::Make(transaction);
                statement->Prepare("insert into t values (?)");
                for (int row = 0; row < kRows; ++row) {
                    // The ranges do not overlap: thread 2 inserts 100 to 149, and the four threads
                    // together 200 rows.
                    statement->Set(1, i * kRows + row);
                    statement->Execute();
                }
                transaction->Commit();
            } catch (const CDbException& error) {
                // An exception that left the thread function would end the whole program, so its
                // text is kept and compared after the join.
                failures[static_cast<std::size_t>(i)] = error.what();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const std::string& failure : failures)
        EXPECT_EQ(failure, "");
    EXPECT_EQ(Count(), kThreads * kRows);
}

TEST_F(ConnectionTest, DisconnectRollsBackAndRetiresEverythingMadeOnIt) {
    const TransactionPtr transaction = CTransaction::Make(database);
    transaction->Start();
    const StatementPtr statement = CStatement::Make(transaction);
    statement->Prepare("insert into t values (?)");
    statement->Set(1, 1);
    // Left uncommitted on purpose, so that disconnecting has a row to undo.
    statement->Execute();

    database->Disconnect();
    EXPECT_FALSE(database->Connected());
    EXPECT_THROW(CTransaction::Make(database), CDbException);
    database->Connect();

    // Connecting again does not revive what was made before: the old statement and transaction
    // keep throwing, although the database object is the same and connected.
    EXPECT_THROW(statement->Execute(), CDbException);
    EXPECT_THROW(statement->Prepare("select 1 from rdb$database"), CDbException);
    EXPECT_THROW(transaction->Start(), CDbException);
    EXPECT_THROW(transaction->Commit(), CDbException);
    EXPECT_EQ(Count(), 0);
}

TEST(ConnectionFailureTest, AMissingOrBusyFileGivesTheEnginesText) {
    QTemporaryDir folder;
    const DatabasePtr missing = CDatabase::Make(folder.filePath("none.db").toStdString());
    try {
        missing->Connect();
        FAIL() << "connected to a missing file";
    } catch (const CDbException& error) {
        // The message has to name the file, or a user could not tell which one is missing.
        EXPECT_NE(std::string(error.what()).find("none.db"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(missing->Connected());

    TestDatabase file(TestDatabase::Content::Empty, folder.path().toStdString());
    // The test's own hold on the file has to end first, so that the other process can take it.
    file.Release();
    QProcess holder; // another process keeps the file open
    holder.start("isql-fb", {"-user", "SYSDBA", QString::fromStdString(file.Path())});
    ASSERT_TRUE(holder.waitForStarted());
    holder.write("select 1 from rdb$database;\n");
    // Output from the process, awaited for up to 10 seconds, shows that it is running before the
    // test tries the file itself.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    try {
        file.Database();
        FAIL() << "opened a file that another process holds";
    } catch (const CDbException& error) {
        EXPECT_STRNE(error.what(), "");
    }
    // The end of its input makes the process finish, and waiting for that keeps it from outliving
    // the test's folder.
    holder.closeWriteChannel();
    holder.waitForFinished();
}

TEST(ConnectionFailureTest, ANameWithAHostStaysWithTheEmbeddedEngine) {
    QTemporaryDir folder;
    const DatabasePtr remote =
        CDatabase::Make("localhost:" + folder.filePath("brisel.db").toStdString());
    try {
        remote->Create();
        FAIL() << "created a database through a server";
    } catch (const CDbException& error) {
        // Failing is not enough: an error about the network would mean that the host part had been
        // followed to a server.
        EXPECT_EQ(std::string(error.what()).find("network"), std::string::npos) << error.what();
    }
}

namespace {

// The type that the language lets a signal handler write; volatile makes the test read it afresh.
volatile std::sig_atomic_t theSignalsSeen = 0;

void CountSignal(int) {
    theSignalsSeen = theSignalsSeen + 1;
}

} // namespace

// A termination signal is the program's to handle in its own order: the engine, which
// catches it once a database is attached, leaves every connection as it is.
TEST(EngineSignalTest, ATerminationSignalLeavesTheConnectionsAlone) {
    struct sigaction previous {};
    struct sigaction counting {};
    counting.sa_handler = &CountSignal;
    sigemptyset(&counting.sa_mask);
    // The handler is in place before the first database is attached, so the engine finds it there
    // when it sets up its own.
    ASSERT_EQ(sigaction(SIGTERM, &counting, &previous), 0);
    TestDatabase file{TestDatabase::Content::Empty};
    file.Execute("create table t (id integer)");

    ASSERT_EQ(raise(SIGTERM), 0);
    // The engine would end its connections on a thread of its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // raise returns only after the handler has run in this thread, so the count is exact: 1,
    // neither lost nor doubled.
    EXPECT_EQ(theSignalsSeen, 1);
    EXPECT_NO_THROW(file.Execute("insert into t values (1)"));
    EXPECT_EQ(file.Query("select count(*) from t").at(0).at(0), "1");
    // Puts back the earlier handling, as later tests run in the same process.
    sigaction(SIGTERM, &previous, nullptr);
}

// The suite's engines keep their locks in a folder of their own, away from every other
// engine of the machine.
TEST(EngineLockFolderTest, TheSuitesEnginesLockInAFolderOfTheirOwn) {
    const QString folder = qEnvironmentVariable("FIREBIRD_LOCK");
    ASSERT_FALSE(folder.isEmpty());
    // The canonical path resolves links, so a link that leads to the shared folder is caught too.
    EXPECT_NE(QDir(folder).canonicalPath(), QStringLiteral("/tmp/firebird"));
    TestDatabase file{TestDatabase::Content::Empty};
    // The database above makes the engine start, and with it the lock file appears in the folder.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/fb_init")));
}
