#pragma once

#include "platform/db/CDatabase.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class CDatabaseWorkers;
class CReportListener;
class CReportStop;
struct ReportJob;

// The threads of the report runs. Each run owns a copy of its job and its listener, so its
// window may go at any time; each holds a place among the database workers for its whole
// run, so backup and restore wait for it. Used on the GUI thread only.
class CReportWorkers {
public:
    explicit CReportWorkers(CDatabaseWorkers& databaseWorkers);
    // Stops every run and waits for it, which takes moments.
    ~CReportWorkers();

    CReportWorkers(const CReportWorkers&) = delete;
    CReportWorkers& operator=(const CReportWorkers&) = delete;

    // Starts the job on a thread of its own. A request of the stop returned ends the run
    // within moments; it then shows nothing more.
    std::shared_ptr<CReportStop> Start(const ReportJob& job, const DatabasePtr& database,
                                       std::shared_ptr<CReportListener> listener);

    // The runs still going.
    int Running() const;

private:
    struct Thread {
        std::thread thread;
        std::shared_ptr<CReportStop> stop;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void JoinFinished();

    CDatabaseWorkers& m_databaseWorkers;
    std::vector<Thread> m_threads;
};
