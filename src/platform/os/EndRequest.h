#pragma once

#include <functional>

// The request to end the process (a termination signal, the display gone), taken on whatever
// thread it comes and seen by every run at once: a long run on any thread looks at it, or has
// its blocking call stopped through a CStopOnEndRequest, instead of holding the end back until
// the window's thread is free again.
namespace EndRequest {

// Whether the process has been asked to end. Any thread.
bool Requested() noexcept;

// Asks the process to end: the flag is set and the stops of the runs in progress are called on
// the caller's thread. Only the first call acts. Never from a signal handler.
void Request();

} // namespace EndRequest

// While it lives, an end requested calls `stop` once, on the requesting thread (at once, on
// the constructing thread, when the end was requested before). `stop` must be quick and safe
// on any thread: cancelling a statement, setting a flag.
class CStopOnEndRequest {
public:
    explicit CStopOnEndRequest(std::function<void()> stop);
    ~CStopOnEndRequest();

    CStopOnEndRequest(const CStopOnEndRequest&) = delete;
    CStopOnEndRequest& operator=(const CStopOnEndRequest&) = delete;

private:
    friend void EndRequest::Request();
    std::function<void()> m_stop;
};
