/*
 * Puts both forms of OpenRegularFile, the one that returns a descriptor and the one that fills a
 * QFile, to a file, a missing path, a folder, a named pipe and a device, and checks that they
 * agree. The fixture gives each test its own folder and pipe; the pipe also tells whether anything
 * opened it for reading.
 */
#include "common/RegularFile.h"
#include "support/env/NamedPipe.h"
#include "support/env/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

class RegularFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Built from folder's path, so it has to stay declared after folder; it is also destroyed
    // first, while the folder still exists.
    NamedPipe pipe{folder.filePath("pipe.csv")};
};

TEST_F(RegularFileTest, OnlyARegularFileIsOpenedAndNothingElseIsWaitedFor) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.csv"));
    WriteFileBytes(folder.filePath("file.csv"), "a,b\r\n");
    struct Case {
        QString path;
        int error; // 0: opened
    };
    const Case cases[] = {
        {folder.filePath("file.csv"), 0},        {folder.filePath("missing.csv"), ENOENT},
        {folder.filePath("folder.csv"), EISDIR}, {pipe.Path(), ENOTSUP},
        {QStringLiteral("/dev/null"), ENOTSUP},
    };
    for (const Case& c : cases) {
        // Otherwise the ENOTSUP left by the pipe could pass for the answer to /dev/null.
        errno = 0;
        const int fd = OpenRegularFile(c.path);
        EXPECT_EQ(fd >= 0 ? 0 : errno, c.error) << c.path.toStdString();
        if (fd >= 0)
            ::close(fd);

        QFile file;
        QString reason;
        EXPECT_EQ(OpenRegularFile(file, c.path, reason), c.error == 0) << c.path.toStdString();
        EXPECT_EQ(reason, c.error ? QString::fromLocal8Bit(std::strerror(c.error)) : QString());
    }
    EXPECT_EQ(pipe.Readers(), 0);
}

TEST_F(RegularFileTest, TheOpenedFileReadsAsAnyFileDoes) {
    WriteFileBytes(folder.filePath("file.csv"), "a,b\r\nc");
    QFile file;
    QString reason;
    ASSERT_TRUE(OpenRegularFile(file, folder.filePath("file.csv"), reason));
    EXPECT_EQ(file.size(), 6);
    EXPECT_EQ(file.readLine(), "a,b\r\n");
    EXPECT_EQ(file.readAll(), "c");
    EXPECT_TRUE(file.seek(1));
    EXPECT_EQ(file.readAll(), ",b\r\nc");
}

} // namespace
