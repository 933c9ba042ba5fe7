#pragma once

#include <mutex>

// The workers that use the shared connection while the user goes on working (report workers).
// Backup and restore take the connection away: they start only when no worker runs, and no
// worker starts while they hold it.
class CDatabaseWorkers {
public:
    static CDatabaseWorkers& Instance();

    CDatabaseWorkers() = default;
    CDatabaseWorkers(const CDatabaseWorkers&) = delete;
    CDatabaseWorkers& operator=(const CDatabaseWorkers&) = delete;

    // A worker's place for its whole run; a worker that got none must not start.
    class Worker {
    public:
        explicit Worker(CDatabaseWorkers& workers)
            : m_workers(workers), m_entered(workers.Enter()) {}
        ~Worker() {
            if (m_entered)
                m_workers.Leave();
        }
        Worker(const Worker&) = delete;
        Worker& operator=(const Worker&) = delete;

        bool Entered() const { return m_entered; }

    private:
        CDatabaseWorkers& m_workers;
        const bool m_entered;
    };

    // The connection taken away for a whole command; Held is false while a worker runs.
    class Exclusive {
    public:
        explicit Exclusive(CDatabaseWorkers& workers)
            : m_workers(workers), m_held(workers.BeginExclusive()) {}
        ~Exclusive() {
            if (m_held)
                m_workers.EndExclusive();
        }
        Exclusive(const Exclusive&) = delete;
        Exclusive& operator=(const Exclusive&) = delete;

        bool Held() const { return m_held; }

    private:
        CDatabaseWorkers& m_workers;
        const bool m_held;
    };

private:
    bool Enter();
    void Leave();
    bool BeginExclusive();
    void EndExclusive();

    std::mutex m_mutex;
    int m_running = 0;
    bool m_exclusive = false;
};
