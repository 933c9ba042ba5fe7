#include "support/env/LogTexts.h"

#include <QFile>

#include <gtest/gtest.h>

QStringList LogTexts(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QStringList texts;
    // Lines end in "\r\n"; nothing follows the last one.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            texts << QString::fromUtf8(line.mid(16)).remove('\r');
    return texts;
}
