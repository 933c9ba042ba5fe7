#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Tells a report run, from any thread and without waiting, that it is no longer wanted. The
// run reads the flag between its steps; what a flag cannot reach, an engine call in progress,
// a hook of the run stops.
class CReportStop {
public:
    void Request();
    bool Requested() const { return m_requested; }
    const std::atomic<bool>& Flag() const { return m_requested; }

    // While it lives, a thread of its own runs the action once a stop is requested, and again
    // every interval, so that a call that started just after the request is reached too.
    class Hook {
    public:
        Hook(CReportStop& stop, std::function<void()> action);
        // Once it returns the action runs no more, and what it uses may go.
        ~Hook();
        Hook(const Hook&) = delete;
        Hook& operator=(const Hook&) = delete;

        static constexpr std::chrono::milliseconds Interval{50};

    private:
        void Watch(const std::function<void()>& action);

        CReportStop& m_stop;
        bool m_leaving = false;
        std::thread m_thread;
    };

private:
    std::atomic<bool> m_requested = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
};
