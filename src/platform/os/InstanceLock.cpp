/*
 * Detects another running instance by an exclusive flock on a file. Acquire() tries the runtime
 * folder and then the settings folder, and TryFile() keeps the descriptor open in m_fd once it has
 * the lock, since the lock lasts as long as the descriptor.
 */
#include "platform/os/InstanceLock.h"

#include "platform/settings/ConfigFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

InstanceLock::InstanceLock(const QString& name) : m_name(name) {}

InstanceLock::~InstanceLock() {
    // Closing drops the lock. The file stays on disk, where its mere presence means nothing.
    if (m_fd >= 0)
        ::close(m_fd);
}

InstanceLock::Result InstanceLock::Acquire() {
    if (IsHeld())
        return Result::Acquired;
    const QString fileName = m_name + QStringLiteral(".lock");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime)) {
        const Attempt attempt = TryFile(runtime + QLatin1Char('/') + fileName);
        // Only an unusable file leads on to the next folder. A held one is final, as locking a
        // second file would let two instances run.
        if (attempt != Attempt::Unusable)
            return attempt == Attempt::Acquired ? Result::Acquired : Result::HeldElsewhere;
    }
    if (EnsureConfigFolder()) {
        const Attempt attempt = TryFile(ConfigFolder() + QLatin1Char('/') + fileName);
        if (attempt != Attempt::Unusable)
            return attempt == Attempt::Acquired ? Result::Acquired : Result::HeldElsewhere;
    }
    return Result::Unavailable;
}

// A link or a file of another user is passed over, so that nobody else can keep us from
// starting or make us lock their file.
InstanceLock::Attempt InstanceLock::TryFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Attempt::Unusable;
    struct stat info {};
    // Checked on the open descriptor, so the file examined is the very one that gets locked.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return Attempt::Unusable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close() may change errno.
        const int error = errno;
        if (error == EINTR)
            continue;
        ::close(fd);
        return error == EWOULDBLOCK ? Attempt::Held : Attempt::Unusable;
    }
    m_fd = fd;
    m_path = path;
    return Attempt::Acquired;
}
