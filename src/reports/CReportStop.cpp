/*
 * Carries a stop request to a run in two ways: a flag the run polls, and a hook thread that sleeps
 * on a condition variable and repeats an action while the hook lives. Request and the hook's
 * destructor both change state under the one mutex, then notify.
 */
#include "reports/CReportStop.h"

void CReportStop::Request() {
    {
        // Under the lock, so that a hook that has just looked at the flag cannot miss it.
        const std::lock_guard lock(m_mutex);
        m_requested = true;
    }
    m_changed.notify_all();
}

// The thread member is declared last, so the stop reference and m_leaving are initialised before
// Watch can read them.
CReportStop::Hook::Hook(CReportStop& stop, std::function<void()> action)
    : m_stop(stop), m_thread([this, action = std::move(action)] { Watch(action); }) {}

CReportStop::Hook::~Hook() {
    {
        const std::lock_guard lock(m_stop.m_mutex);
        m_leaving = true;
    }
    m_stop.m_changed.notify_all();
    m_thread.join();
}

void CReportStop::Hook::Watch(const std::function<void()>& action) {
    std::unique_lock lock(m_stop.m_mutex);
    m_stop.m_changed.wait(lock, [this] { return m_stop.m_requested || m_leaving; });
    // If the hook leaves before any stop, the action is not run at all.
    while (!m_leaving) {
        // The action runs unlocked, so a slow one does not block Request. The destructor still
        // waits for it in join.
        lock.unlock();
        action();
        lock.lock();
        m_stop.m_changed.wait_for(lock, Interval, [this] { return m_leaving; });
    }
}
