#pragma once

#include <mutex>

// Scoped lock over one of the program's locks; held until the block is left,
// also by an exception. The locks are recursive, as the threads that take them expect.
class AutoCS {
public:
    explicit AutoCS(std::recursive_mutex* lock) : m_lock(lock) { m_lock->lock(); }
    virtual ~AutoCS() { m_lock->unlock(); }

    AutoCS(const AutoCS&) = delete;
    AutoCS& operator=(const AutoCS&) = delete;

private:
    std::recursive_mutex* m_lock;
};
