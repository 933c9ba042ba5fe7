/*
 * Works by path alone and keeps no descriptor open.
 */
#include "app/CPrivateFile.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

CPrivateFile::~CPrivateFile() {
    ::unlink(m_path.c_str());
}

void CPrivateFile::RemoveStale() const {
    if (::unlink(m_path.c_str()) != 0 && errno != ENOENT)
        throw std::system_error(errno, std::generic_category(), m_path);
}

void CPrivateFile::Create() const {
    RemoveStale();
    // O_EXCL refuses anything that reappeared since the removal, so mode 0600 is given to a new
    // file.
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || ::close(fd) != 0)
        throw std::system_error(errno, std::generic_category(), m_path);
}
