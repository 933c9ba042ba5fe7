#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

// A thread with a message queue. Messages own their payload and are handled one at a time
// in the order posted; a quit is handled after everything posted before it. The owner
// starts the thread and joins it (Stop); a derived class stops it in its own destructor,
// before its handlers go away.
template <class Message> class CMessageThread {
public:
    CMessageThread() = default;
    virtual ~CMessageThread() = default;

    CMessageThread(const CMessageThread&) = delete;
    CMessageThread& operator=(const CMessageThread&) = delete;

    void Start() {
        m_thread = std::thread([this] { Run(); });
    }

    bool IsRunning() const { return m_thread.joinable(); }

    void Post(Message message) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(std::move(message));
            if (m_queue.size() > m_maxDepth)
                m_maxDepth = m_queue.size();
        }
        m_wake.notify_one();
    }

    void PostQuit() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(std::nullopt);
        }
        m_wake.notify_one();
    }

    // Posts the quit and waits until everything posted before it has been handled.
    void Stop() {
        if (!m_thread.joinable())
            return;
        PostQuit();
        m_thread.join();
    }

    // The most messages that ever waited in the queue at once.
    std::size_t MaxQueueDepth() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_maxDepth;
    }

protected:
    virtual void OnMessage(Message& message) = 0;

private:
    void Run() {
        for (;;) {
            std::optional<Message> next;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_queue.empty(); });
                next = std::move(m_queue.front());
                m_queue.pop_front();
            }
            if (!next)
                return;
            OnMessage(*next);
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::optional<Message>> m_queue; // an empty entry is the quit
    std::size_t m_maxDepth = 0;
    std::thread m_thread;
};
