#pragma once

#include "reports/ReportChoice.h"
#include "reports/ReportJob.h"

#include <optional>

// What the report commands of the document ask of the windows.
class CReportUi {
public:
    virtual ~CReportUi() = default;

    // The report dialog; nothing when it was cancelled.
    virtual std::optional<ReportChoice> AskReport() = 0;
    // A new report window that runs the job.
    virtual void OpenReport(const ReportJob& job) = 0;

protected:
    CReportUi() = default;
};
