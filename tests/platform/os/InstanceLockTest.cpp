/*
 * Takes the single-instance lock in this process and in a separate probe program, to see who gets
 * it, where its file lies and when it is free again. The probe reports through its exit code, 3
 * meaning that another instance holds the lock. With "hold" it keeps the lock until its input ends
 * or it is killed.
 */
#include "platform/os/InstanceLock.h"

#include "support/env/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QString Probe = QStringLiteral(INSTANCE_LOCK_PROBE);

class InstanceLockTest : public ::testing::Test {
protected:
    QString runtimeLock() const { return env.runtimeDir() + "/BriselMutex.lock"; }
    QString configLock() const { return env.settingsFolder() + "/BriselMutex.lock"; }

    TestEnvironment env;
};

TEST_F(InstanceLockTest, ASecondStartEndsSilently) {
    InstanceLock first;
    ASSERT_EQ(first.Acquire(), InstanceLock::Result::Acquired);
    EXPECT_EQ(first.Path(), runtimeLock());
    EXPECT_EQ(TestEnvironment::FileMode(runtimeLock()), 0600);

    QProcess second;
    second.start(Probe);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 3);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(second.readAllStandardError().isEmpty());
    EXPECT_TRUE(first.IsHeld());
}

TEST_F(InstanceLockTest, TheLockGoesWithTheProcessThatHeldIt) {
    QProcess holder;
    holder.start(Probe, {"hold"});
    // The probe prints its line after Acquire has returned; without this wait the test could take
    // the lock first.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    {
        InstanceLock lock;
        EXPECT_EQ(lock.Acquire(), InstanceLock::Result::HeldElsewhere);
        EXPECT_FALSE(lock.IsHeld());
    }
    // A killed process runs no cleanup of its own, so the lock must be released by its end alone.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    InstanceLock lock;
    EXPECT_EQ(lock.Acquire(), InstanceLock::Result::Acquired);
}

TEST_F(InstanceLockTest, FallsBackToTheSettingsFolderWithoutARuntimeFolder) {
    qunsetenv("XDG_RUNTIME_DIR");
    InstanceLock first;
    ASSERT_EQ(first.Acquire(), InstanceLock::Result::Acquired);
    EXPECT_EQ(first.Path(), configLock());
    InstanceLock second;
    // Two lock objects in one process exclude each other as well.
    EXPECT_EQ(second.Acquire(), InstanceLock::Result::HeldElsewhere);
}

TEST_F(InstanceLockTest, AFileOfSomeoneElseCannotBlockTheStart) {
    // A link planted in place of the lock file is not followed.
    const QString target = env.root() + "/target";
    // The link's target does not exist, so following it while creating the lock file would make
    // that file.
    ASSERT_TRUE(QFile::link(target, runtimeLock()));
    {
        InstanceLock lock;
        ASSERT_EQ(lock.Acquire(), InstanceLock::Result::Acquired);
        EXPECT_EQ(lock.Path(), configLock());
        EXPECT_FALSE(QFile::exists(target));
    }
    // Giving a file to another owner takes root, so the rest runs only then.
    if (::geteuid() != 0)
        return;
    ASSERT_TRUE(QFile::remove(runtimeLock()));
    QFile foreign(runtimeLock());
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();
    ASSERT_EQ(::chown(QFile::encodeName(runtimeLock()).constData(), 65534, 65534), 0);
    InstanceLock lock;
    ASSERT_EQ(lock.Acquire(), InstanceLock::Result::Acquired);
    EXPECT_EQ(lock.Path(), configLock());
}

} // namespace
