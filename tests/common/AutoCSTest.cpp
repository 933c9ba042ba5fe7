#include "common/AutoCS.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

TEST(AutoCS, HeldForTheBlockAndReentrant) {
    std::recursive_mutex lock;
    {
        AutoCS outer(&lock);
        AutoCS inner(&lock); // the same thread may take it again
        bool otherGotIt = true;
        std::thread([&] { otherGotIt = lock.try_lock(); }).join();
        EXPECT_FALSE(otherGotIt);
    }
    bool freed = false;
    std::thread([&] {
        freed = lock.try_lock();
        if (freed)
            lock.unlock();
    }).join();
    EXPECT_TRUE(freed);
}

TEST(AutoCS, ReleasedWhenTheBlockThrows) {
    std::recursive_mutex lock;
    try {
        AutoCS held(&lock);
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    bool freed = false;
    std::thread([&] {
        freed = lock.try_lock();
        if (freed)
            lock.unlock();
    }).join();
    EXPECT_TRUE(freed);
}
