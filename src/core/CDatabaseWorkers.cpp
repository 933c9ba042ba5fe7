/*
 * Keeps a count of running workers and an exclusive flag under one mutex, so that testing and
 * changing them is one step. A refused request returns false at once instead of waiting. Leave and
 * EndExclusive may follow only a successful Enter or BeginExclusive, which the guard objects
 * remember.
 */
#include "core/CDatabaseWorkers.h"

CDatabaseWorkers& CDatabaseWorkers::Instance() {
    static CDatabaseWorkers workers;
    return workers;
}

bool CDatabaseWorkers::Enter() {
    std::lock_guard lock(m_mutex);
    if (m_exclusive)
        return false;
    ++m_running;
    return true;
}

void CDatabaseWorkers::Leave() {
    std::lock_guard lock(m_mutex);
    --m_running;
}

bool CDatabaseWorkers::BeginExclusive() {
    std::lock_guard lock(m_mutex);
    if (m_exclusive || m_running > 0)
        return false;
    m_exclusive = true;
    return true;
}

void CDatabaseWorkers::EndExclusive() {
    std::lock_guard lock(m_mutex);
    m_exclusive = false;
}
