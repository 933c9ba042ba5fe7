#include "platform/os/EndRequest.h"

#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

// The request is once for the process: one test covers its whole course.
TEST(EndRequestTest, StopsTheRunsInProgressAndThoseThatStartLater) {
    int inProgress = 0;
    int ended = 0;
    int later = 0;
    CStopOnEndRequest running([&] { ++inProgress; });
    std::optional<CStopOnEndRequest> gone;
    gone.emplace([&] { ++ended; });
    gone.reset();
    EXPECT_FALSE(EndRequest::Requested());

    std::thread([] { EndRequest::Request(); }).join();
    EndRequest::Request();
    EXPECT_TRUE(EndRequest::Requested());
    EXPECT_EQ(inProgress, 1);
    EXPECT_EQ(ended, 0);

    CStopOnEndRequest started([&] { ++later; });
    EXPECT_EQ(later, 1);
}

} // namespace
