#pragma once

#include "platform/os/EndRequest.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// As CStopOnEndRequest, for a stop that reaches only a call already in progress (an engine
// call cancelled): once the end is requested, a thread of the object's own calls `stop` at
// once and again every Interval, so that a call begun just after the request is reached too.
class CRepeatedStopOnEndRequest {
public:
    explicit CRepeatedStopOnEndRequest(std::function<void()> stop);
    // Once it returns, `stop` runs no more and what it uses may go.
    ~CRepeatedStopOnEndRequest();

    CRepeatedStopOnEndRequest(const CRepeatedStopOnEndRequest&) = delete;
    CRepeatedStopOnEndRequest& operator=(const CRepeatedStopOnEndRequest&) = delete;

    static constexpr std::chrono::milliseconds Interval{50};

private:
    void Repeat();

    const std::function<void()> m_stop;
    std::mutex m_mutex;
    std::condition_variable m_leave;
    bool m_leaving = false;
    std::thread m_thread;
    // Last, so that the request cannot start the thread while the rest is made or goes.
    std::optional<CStopOnEndRequest> m_onRequest;
};
