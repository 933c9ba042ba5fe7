#include "MainFrameFixture.h"

#include <QFile>

QString MainFrameFixture::Path(const QString& name) const {
    return env.root() + QLatin1Char('/') + name;
}

void MainFrameFixture::WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray MainFrameFixture::ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
