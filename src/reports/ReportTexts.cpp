#include "reports/ReportTexts.h"

#include "resources/Texts.h"

ReportTexts LoadReportTexts(const Terms& terms) {
    ReportTexts texts;
    texts.querying = LoadString(197);
    texts.makingXml = LoadString(198);
    texts.makingReport = LoadString(199);
    texts.failedPage = LoadString(33200);
    texts.failedFormat = LoadString(33201);
    texts.dateTimeFormat = LoadString(32827);
    texts.dateFormat = LoadString(32830);
    texts.columnSN = LoadString(145);
    texts.columnCategory = terms.category;
    texts.columnUnit = terms.unit;
    texts.columnTerminal = terms.reader;
    texts.columnTime = LoadString(136);
    texts.columnDelta = LoadString(138);
    texts.columnDeparture = LoadString(194);
    texts.columnArrival = LoadString(195);
    texts.listingTitle = LoadString(33205);
    texts.columnMedium = LoadString(32820);
    texts.columnDownloaded = LoadString(33204);
    texts.columnTotalizer = LoadString(32824);
    return texts;
}
