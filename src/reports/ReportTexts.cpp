/*
 * Collects the titles, status texts and formats of a report run in one struct, most of them looked
 * up by id in the text table and three taken from the terms passed in.
 */
#include "reports/ReportTexts.h"

#include "core/CoreTexts.h"
#include "resources/Texts.h"

ReportTexts LoadReportTexts(const Terms& terms) {
    ReportTexts texts;
    texts.querying = LoadString(ReportTextIds::Querying);
    texts.makingXml = LoadString(ReportTextIds::MakingXml);
    texts.makingReport = LoadString(ReportTextIds::MakingReport);
    texts.failedPage = LoadString(ReportTextIds::FailedPage);
    texts.failedFormat = LoadString(ReportTextIds::FailedFormat);
    // The two formats have ids in CoreTexts, as do the medium and totalizer titles further down,
    // so those entries are not found in ReportTextIds.
    texts.dateTimeFormat = LoadString(CoreTexts::DateTimeFormat);
    texts.dateFormat = LoadString(CoreTexts::DateFormat);
    texts.columnSN = LoadString(ReportTextIds::ColumnSN);
    // These three follow the caller's terms instead of the table; the terminal column shows the
    // reader term.
    texts.columnCategory = terms.category;
    texts.columnUnit = terms.unit;
    texts.columnTerminal = terms.reader;
    texts.columnTime = LoadString(ReportTextIds::ColumnTime);
    texts.columnDelta = LoadString(ReportTextIds::ColumnDelta);
    texts.columnDeparture = LoadString(ReportTextIds::ColumnDeparture);
    texts.columnArrival = LoadString(ReportTextIds::ColumnArrival);
    texts.listingTitle = LoadString(ReportTextIds::ListingTitle);
    texts.columnMedium = LoadString(CoreTexts::MediumColumn);
    texts.columnDownloaded = LoadString(ReportTextIds::ColumnDownloaded);
    texts.columnTotalizer = LoadString(CoreTexts::TotalizerColumn);
    return texts;
}
