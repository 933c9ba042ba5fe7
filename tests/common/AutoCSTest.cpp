/*
 * Checks that AutoCS holds a recursive mutex until its block is left, by its end or by an
 * exception.
 */
#include "common/AutoCS.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

// The probe needs a thread of its own, since the owner of a recursive mutex could lock it again.
// The join makes the result ready before it is returned.
bool FreeForOtherThreads(std::recursive_mutex& lock) {
    bool freed = false;
    std::thread([&] {
        freed = lock.try_lock();
        if (freed)
            lock.unlock();
    }).join();
    return freed;
}

TEST(AutoCS, HeldForTheBlockAndReentrant) {
    std::recursive_mutex lock;
    {
        AutoCS outer(&lock);
        AutoCS inner(&lock); // the same thread may take it again
        EXPECT_FALSE(FreeForOtherThreads(lock));
    }
    EXPECT_TRUE(FreeForOtherThreads(lock));
}

TEST(AutoCS, ReleasedWhenTheBlockThrows) {
    std::recursive_mutex lock;
    try {
        AutoCS held(&lock);
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(FreeForOtherThreads(lock));
}

} // namespace
