#include "platform/os/EndRequest.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

std::atomic<bool> theRequested{false};
// Guards the list and keeps a stop from running while its object goes.
std::mutex theMutex;
std::vector<CStopOnEndRequest*> theStops;

} // namespace

namespace EndRequest {

bool Requested() noexcept {
    return theRequested.load();
}

void Request() {
    std::lock_guard lock(theMutex);
    if (theRequested.exchange(true))
        return;
    for (auto* stop : theStops)
        stop->m_stop();
}

} // namespace EndRequest

CStopOnEndRequest::CStopOnEndRequest(std::function<void()> stop) : m_stop(std::move(stop)) {
    std::lock_guard lock(theMutex);
    if (theRequested.load()) {
        m_stop();
        return;
    }
    theStops.push_back(this);
}

CStopOnEndRequest::~CStopOnEndRequest() {
    std::lock_guard lock(theMutex);
    theStops.erase(std::remove(theStops.begin(), theStops.end(), this), theStops.end());
}
