/*
 * Checks that the running test's folder ends in a slash and, links resolved, is the build's tests
 * folder.
 */
#include "platform/os/ExecutableFolder.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
    const QString folder = ExecutableFolder();
    ASSERT_TRUE(folder.endsWith('/'));
    EXPECT_EQ(QDir(folder).canonicalPath(),
              QDir(QStringLiteral(BRISEL_BINARY_DIR "/tests")).canonicalPath());
}
