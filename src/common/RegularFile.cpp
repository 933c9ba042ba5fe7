#include "common/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// 0 for a regular file, else the errno that refuses it.
int Refusal(const struct stat& status) {
    if (S_ISREG(status.st_mode))
        return 0;
    return S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP;
}

} // namespace

int OpenRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return -1;
    // Opening a device can do something of its own, so none is opened at all.
    if (const int refused = Refusal(status)) {
        errno = refused;
        return -1;
    }
    // Without O_NONBLOCK a named pipe put here since the look would wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int error = ::fstat(fd, &status) == 0 ? Refusal(status) : errno;
    // Its reads wait as those of any file do.
    if (error == 0) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            error = errno;
    }
    if (error == 0)
        return fd;
    ::close(fd);
    errno = error;
    return -1;
}

bool OpenRegularFile(QFile& file, const QString& path, QString& reason) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    reason = file.errorString();
    return false;
}
