/*
 * Fills a self-contained job for either mode, the listing being a report job with its mode and
 * stylesheet changed.
 */
#include "reports/ReportJob.h"

ReportJob MakeReportJob(const ReportParams& params, const QString& title, const Terms& terms,
                        const QString& rptFolder) {
    ReportJob job;
    job.mode = ReportJob::Mode::Report;
    job.params = params;
    job.title = title;
    job.texts = LoadReportTexts(terms);
    job.rptFolder = rptFolder;
    return job;
}

ReportJob MakeListingJob(const QString& title, const Terms& terms, const QString& rptFolder) {
    // Empty parameters leave the stylesheet path empty, so it must be set below before the job can
    // run.
    ReportJob job = MakeReportJob({}, title, terms, rptFolder);
    job.mode = ReportJob::Mode::Listing;
    job.params.StylesheetPath = rptFolder + QStringLiteral("regs.xsl");
    return job;
}
