#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CTerminalLink;

// Reads one medium through the reader: wakes it, makes sure its buffer is empty, then asks
// for a registration at every poll until one comes or the reading is cancelled. It reports
// through the events, from its own thread, at most one of read and failed; it never waits
// for their receiver. The medium-read flag of the link is up from Start until the worker
// has used the port for the last time.
class CReadMediaIDWorker {
public:
    struct Events {
        std::function<void()> touch;                 // the buffer is empty: touch a medium now
        std::function<void(QString mediaId)> read;   // a medium was read
        std::function<void(int emptyResult)> failed; // IsEmpty's -1 (no answer) or 0 (not empty)
    };

    static constexpr std::chrono::milliseconds DefaultPollInterval{2000};

    CReadMediaIDWorker(CTerminalLink& link, Events events,
                       std::chrono::milliseconds pollInterval = DefaultPollInterval);
    // Cancels and waits for the thread.
    ~CReadMediaIDWorker();

    CReadMediaIDWorker(const CReadMediaIDWorker&) = delete;
    CReadMediaIDWorker& operator=(const CReadMediaIDWorker&) = delete;

    void Start();
    // No event follows once this returns; a running poll ends at once.
    void Cancel();
    void Join();

private:
    void Run();
    // False when the reading was cancelled during the wait.
    bool WaitForPoll();

    CTerminalLink& m_link;
    const Events m_events;
    const std::chrono::milliseconds m_pollInterval;
    std::mutex m_mutex; // guards m_active together with the events it decides
    std::condition_variable m_cancelled;
    bool m_active = false;
    std::thread m_thread;
};
