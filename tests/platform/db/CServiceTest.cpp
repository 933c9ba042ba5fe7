#include "platform/db/CService.h"
#include "platform/db/CDbException.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

class CServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        file.Execute("create table t (id integer)");
        file.Execute("insert into t values (7)");
        file.Release();
        backup = file.Path() + ".bak";
    }

    TestDatabase::Rows Stored() { return file.Query("select id from t"); }

    void BackUp() {
        CService service;
        service.Connect();
        service.StartBackup(file.Path(), backup);
        service.Wait();
        service.Disconnect();
    }

    void Restore(const std::string& from) {
        CService service;
        service.Connect();
        service.StartRestore(from, file.Path(), 4096, true);
        service.Wait();
        service.Disconnect();
    }

    TestDatabase file{TestDatabase::Content::Empty};
    std::string backup;
};

std::string Failure(const std::function<void()>& action) {
    try {
        action();
    } catch (const CDbException& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST_F(CServiceTest, RestoreReplacesTheDatabaseWithItsBackup) {
    BackUp();
    BackUp(); // a backup file left from before is overwritten
    ASSERT_TRUE(QFile::exists(QString::fromStdString(backup)));
    file.Execute("update t set id = 8");
    file.Release();
    Restore(backup);
    EXPECT_EQ(Stored(), TestDatabase::Rows{{"7"}});
}

TEST_F(CServiceTest, AFailedJobIsReportedWithTheEnginesText) {
    const std::string notABackup = file.Path() + ".txt";
    WriteFileBytes(QString::fromStdString(notABackup), "this is no backup\n");
    CService service;
    service.Connect();
    const std::string target = file.Path() + ".new";
    // The engine's job thread goes on for a moment after the failure, now and then: only
    // some of the rounds meet it, and leaving the service or ending the engine under it
    // crashes the process on its exit.
    for (int round = 0; round < 20; ++round) {
        // A job that fails at once may be reported by its start already, else by Wait.
        const std::string failure = Failure([&] {
            service.StartRestore(notABackup, target, 4096, true);
            service.Wait();
        });
        EXPECT_NE(failure.find("backup"), std::string::npos) << failure;
        ASSERT_FALSE(service.Running()) << "round " << round;
    }

    file.Release();
    backup = file.Path() + ".missing/b.bak";
    EXPECT_NE(Failure([&] { BackUp(); }), "");
}

TEST_F(CServiceTest, RestoreWithoutReplaceKeepsAnExistingFile) {
    BackUp();
    CService service;
    service.Connect();
    EXPECT_NE(Failure([&] {
                  service.StartRestore(backup, file.Path(), 4096, false);
                  service.Wait();
              }),
              "");
    EXPECT_EQ(Stored(), TestDatabase::Rows{{"7"}});
}

TEST_F(CServiceTest, AStoppedRestoreEndsWithItsFailureAndTheServiceStaysUsable) {
    BackUp();
    CService service;
    service.Connect();
    service.StartRestore(backup, file.Path() + ".new", 4096, false);
    EXPECT_NE(Failure([&] { service.Wait([] { return true; }); }), "");
    EXPECT_FALSE(service.Running());
    service.StartRestore(backup, file.Path(), 4096, true);
    service.Wait();
    EXPECT_EQ(Stored(), TestDatabase::Rows{{"7"}});
}

TEST(CServiceStateTest, JobsNeedAConnection) {
    CService service;
    EXPECT_FALSE(service.Connected());
    EXPECT_THROW(service.StartBackup("a", "b"), CDbException);
    EXPECT_THROW(service.Wait(), CDbException);
    service.Connect(); // and is left without a job
    EXPECT_FALSE(service.Running());
    service.Disconnect();
    EXPECT_FALSE(service.Connected());
}
