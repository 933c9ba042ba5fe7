#include "support/env/NamedPipe.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

NamedPipe::NamedPipe(const QString& path) : m_path(path) {
    const QByteArray name = QFile::encodeName(path);
    EXPECT_EQ(::mkfifo(name.constData(), 0600), 0) << path.toStdString();
    m_writer = std::thread([this, name] {
        // Each open waits for a reader; the end's own reader lets the last one go.
        for (;;) {
            const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            if (m_over || fd < 0)
                return;
            ++m_readers;
        }
    });
}

NamedPipe::~NamedPipe() {
    m_over = true;
    // Held open until the writer is gone, so that its last open cannot wait.
    const int reader = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
    m_writer.join();
    if (reader >= 0)
        ::close(reader);
}
