/*
 * Gives each run a thread and keeps the thread, its stop and its done flag together in one list.
 * Start first clears out finished threads, then builds the run and launches it; the destructor
 * stops and joins what is left. The done flag is the only thing the thread itself reports back.
 */
#include "reports/CReportWorkers.h"

#include "reports/CReportRun.h"
#include "reports/CReportStop.h"

#include <algorithm>

CReportWorkers::CReportWorkers(CDatabaseWorkers& databaseWorkers)
    : m_databaseWorkers(databaseWorkers) {}

CReportWorkers::~CReportWorkers() {
    // All stops are requested before the first join, so the runs wind down at the same time and
    // not one after another.
    for (Thread& thread : m_threads)
        thread.stop->Request();
    for (Thread& thread : m_threads)
        thread.thread.join();
}

std::shared_ptr<CReportStop> CReportWorkers::Start(const ReportJob& job,
                                                   const DatabasePtr& database,
                                                   std::shared_ptr<CReportListener> listener) {
    JoinFinished();
    auto stop = std::make_shared<CReportStop>();
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Made here, so that no backup can come between the start and the thread.
    auto run =
        std::make_unique<CReportRun>(job, database, m_databaseWorkers, std::move(listener), stop);
    std::thread thread([run = std::move(run), done]() mutable {
        run->Run();
        // The run, and with it its database place, is released before done is set, so a run no
        // longer counted by Running holds no place.
        run.reset();
        *done = true;
    });
    m_threads.push_back({std::move(thread), stop, done});
    return stop;
}

// Finished threads stay in the list until the next Start, so the flags are counted and not the
// entries.
int CReportWorkers::Running() const {
    return static_cast<int>(std::count_if(m_threads.begin(), m_threads.end(),
                                          [](const Thread& thread) { return !*thread.done; }));
}

void CReportWorkers::JoinFinished() {
    std::erase_if(m_threads, [](Thread& thread) {
        if (!*thread.done)
            return false;
        // A std::thread must be joined before it is destroyed. With done set, the thread has only
        // its last instructions left, so this hardly waits.
        thread.thread.join();
        return true;
    });
}
