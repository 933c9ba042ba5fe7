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

void MainFrameFixture::RunWithDialogs(const std::function<void()>& command,
                                      std::deque<ModalDialogHandler::Handler> handlers) {
    const auto expected = static_cast<int>(handlers.size());
    ModalDialogHandler dialogs(std::move(handlers));
    command();
    EXPECT_EQ(dialogs.handled(), expected);
    EXPECT_EQ(dialogs.unexpected(), 0);
}
