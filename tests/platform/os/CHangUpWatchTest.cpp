/*
 * Watches one end of a socket pair and checks that the callback runs when the other end closes,
 * but not on arriving data or when the watch is destroyed.
 */
#include "platform/os/CHangUpWatch.h"

#include <gtest/gtest.h>

#include <future>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class CHangUpWatchTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, m_ends), 0); }
    void TearDown() override {
        for (const int end : m_ends)
            if (end >= 0)
                close(end);
    }

    // -1 marks an end that needs no closing; a test that closes one itself must set it back, or
    // TearDown closes that number again.
    int m_ends[2] = {-1, -1};
};

// What the other end sends is left for the socket's owner; its going is told at once.
TEST_F(CHangUpWatchTest, TellsThePeerGoneAndLeavesTheDataAlone) {
    std::promise<void> told;
    CHangUpWatch watch(m_ends[0], [&told] { told.set_value(); });
    ASSERT_EQ(write(m_ends[1], "x", 1), 1);
    std::future<void> hangUp = told.get_future();
    // The unread byte keeps the socket readable, so a watch that took readable for gone would
    // already fire here.
    EXPECT_EQ(hangUp.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);

    close(m_ends[1]);
    m_ends[1] = -1;
    EXPECT_EQ(hangUp.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    char byte = 0;
    EXPECT_EQ(read(m_ends[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'x');
}

TEST_F(CHangUpWatchTest, EndsWithoutAWordWhileThePeerIsThere) {
    bool told = false;
    {
        CHangUpWatch watch(m_ends[0], [&told] { told = true; });
    }
    EXPECT_FALSE(told);
}

} // namespace
