#pragma once

#include "terminal/DownloadParams.h"

#include <memory>
#include <thread>

class CRecordsFile;

// The thread that moves every registration from the reader to the registration writer and
// the month's records file. It holds PortLock for its whole run and ends by itself; the
// owner joins a finished run before the next start and at its own end.
class CDownloadWorker {
public:
    CDownloadWorker() = default;
    ~CDownloadWorker();

    CDownloadWorker(const CDownloadWorker&) = delete;
    CDownloadWorker& operator=(const CDownloadWorker&) = delete;

    // The caller has set the link's worker flag; the worker clears it at its end.
    void Start(std::unique_ptr<DownloadParams> params);
    void Join();

private:
    static void DownloadThreadProc(const DownloadParams& params);
    // The status read and the transfer; announced is set once the writer has a WM_REG_START.
    static void Transfer(const DownloadParams& params, CRecordsFile& file, bool& announced);
    static void ReportStatusError(const DownloadParams& params, int result);
    static void ReportTransferEnd(const DownloadParams& params, int result);
    static void EndSequence(const DownloadParams& params, bool announced, CRecordsFile& file);

    std::thread m_thread;
};
