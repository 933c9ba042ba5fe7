#pragma once

#include "reports/ReportParams.h"
#include "reports/ReportTexts.h"

#include <QString>

// Everything one report run needs, copied when it starts: the run never reads the globals.
struct ReportJob {
    enum class Mode { Report, Listing };

    Mode mode = Mode::Report;
    ReportParams params; // a report's; the listing has none
    QString title;
    ReportTexts texts;
    QString rptFolder; // the stylesheets' folder, ending with "/"; each run writes below it
};

// A report of the choices made; rptFolder ends with "/".
ReportJob MakeReportJob(const ReportParams& params, const QString& title, const Terms& terms,
                        const QString& rptFolder);
// The listing of every stored registration through "regs.xsl".
ReportJob MakeListingJob(const QString& title, const Terms& terms, const QString& rptFolder);
