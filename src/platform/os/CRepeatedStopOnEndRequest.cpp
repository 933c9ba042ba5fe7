#include "platform/os/CRepeatedStopOnEndRequest.h"

CRepeatedStopOnEndRequest::CRepeatedStopOnEndRequest(std::function<void()> stop)
    : m_stop(std::move(stop)) {
    // No thread while no end is asked for.
    m_onRequest.emplace([this] { m_thread = std::thread([this] { Repeat(); }); });
}

CRepeatedStopOnEndRequest::~CRepeatedStopOnEndRequest() {
    m_onRequest.reset();
    {
        const std::lock_guard lock(m_mutex);
        m_leaving = true;
    }
    m_leave.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CRepeatedStopOnEndRequest::Repeat() {
    std::unique_lock lock(m_mutex);
    while (!m_leaving) {
        lock.unlock();
        m_stop();
        lock.lock();
        m_leave.wait_for(lock, Interval, [this] { return m_leaving; });
    }
}
