/*
 * Writes, reads and copies files for tests. Failed writes and copies are reported as test
 * failures, while FileBytes gives an empty array for a file it cannot open.
 */
#include "support/env/TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString CopyProgram(const QString& name, const QString& folder) {
    const QString copy = QDir(folder).filePath(name);
    EXPECT_TRUE(QFile::copy(QStringLiteral(BRISEL_PROGRAM_DIR "/") + name, copy))
        << copy.toStdString();
    EXPECT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner));
    return copy;
}
