#pragma once

#include "core/Terms.h"

#include <QString>

// The texts a report run shows and passes to its stylesheet, taken when it starts, so that a
// change of the terms during the run does not reach it.
struct ReportTexts {
    QString querying; // status pages
    QString makingXml;
    QString makingReport;
    QString failedPage;     // the page of a report that could not be made
    QString failedFormat;   // its message, with the reason for %s
    QString dateTimeFormat; // strftime formats
    QString dateFormat;
    QString columnSN;
    QString columnCategory;
    QString columnUnit;
    QString columnTerminal;
    QString columnTime;
    QString columnDelta;
    QString columnDeparture;
    QString columnArrival;
    // the listing's own titles; its other columns share the report's
    QString listingTitle;
    QString columnMedium;
    QString columnDownloaded;
    QString columnTotalizer;
};

// The texts of the language in use, with the singular terms as column titles.
ReportTexts LoadReportTexts(const Terms& terms);
