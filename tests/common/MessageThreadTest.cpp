/*
 * Checks that a CMessageThread hands each posted message to OnMessage once, in posting order, and
 * frees it. Messages may be posted before Start, Stop returns only when the queue has been worked
 * off, and the same object can be started again. The tests read seen only after Stop, as it has no
 * lock of its own.
 */
#include "common/CMessageThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Counts live payloads, so that a lost or leaked message shows.
struct Payload {
    // A copy would skip this count yet still subtract in its destructor, so payloads travel in a
    // unique_ptr. The counter is held by reference and must outlive the thread and its queue,
    // hence live is declared before the thread.
    explicit Payload(int v, std::atomic<int>& live) : value(v), alive(live) { ++alive; }
    ~Payload() { --alive; }
    int value;
    std::atomic<int>& alive;
};

class CollectingThread : public CMessageThread<std::unique_ptr<Payload>> {
public:
    // Stopping here, not in the base destructor, keeps seen and the OnMessage override alive while
    // messages are still handled. It also runs after an explicit Stop, so a second Stop must do no
    // harm.
    ~CollectingThread() override { Stop(); }
    std::vector<int> seen;

protected:
    void OnMessage(std::unique_ptr<Payload>& message) override { seen.push_back(message->value); }
};

TEST(MessageThread, HandlesEveryMessageInOrderBeforeTheQuit) {
    std::atomic<int> live{0};
    CollectingThread thread;
    thread.Start();
    for (int i = 0; i < 500; ++i)
        thread.Post(std::make_unique<Payload>(i, live));
    thread.Stop();

    ASSERT_EQ(thread.seen.size(), 500u);
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(thread.seen[i], i);
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(MessageThread, MessagesPostedBeforeTheStartWaitForIt) {
    std::atomic<int> live{0};
    CollectingThread thread;
    thread.Post(std::make_unique<Payload>(1, live));
    thread.Post(std::make_unique<Payload>(2, live));
    EXPECT_EQ(thread.MaxQueueDepth(), 2u);
    thread.Start();
    thread.Stop();

    EXPECT_EQ(thread.seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(live, 0);
}

TEST(MessageThread, CanBeStartedAgainAfterAStop) {
    std::atomic<int> live{0};
    CollectingThread thread;
    thread.Start();
    thread.Post(std::make_unique<Payload>(1, live));
    thread.Stop();
    thread.Start();
    thread.Post(std::make_unique<Payload>(2, live));
    thread.Stop();

    EXPECT_EQ(thread.seen, (std::vector<int>{1, 2}));
}

} // namespace
