#include "platform/os/EndRequest.h"
#include "platform/os/CRepeatedStopOnEndRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace {

// The request is once for the process: one test covers its whole course.
TEST(EndRequestTest, StopsTheRunsInProgressAndThoseThatStartLater) {
    int inProgress = 0;
    int ended = 0;
    int later = 0;
    std::atomic<int> repeated = 0;
    CStopOnEndRequest running([&] { ++inProgress; });
    std::optional<CStopOnEndRequest> gone;
    gone.emplace([&] { ++ended; });
    gone.reset();
    std::optional<CRepeatedStopOnEndRequest> again;
    again.emplace([&repeated] { ++repeated; });
    EXPECT_FALSE(EndRequest::Requested());

    std::thread([] { EndRequest::Request(); }).join();
    EndRequest::Request();
    EXPECT_TRUE(EndRequest::Requested());
    EXPECT_EQ(inProgress, 1);
    EXPECT_EQ(ended, 0);

    CStopOnEndRequest started([&] { ++later; });
    EXPECT_EQ(later, 1);

    // A stop that reaches only a call in progress comes again until its object goes.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (repeated < 3 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(repeated, 3);
    again.reset();
    const int afterwards = repeated;
    std::this_thread::sleep_for(3 * CRepeatedStopOnEndRequest::Interval);
    EXPECT_EQ(repeated, afterwards);
}

} // namespace
