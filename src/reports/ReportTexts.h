#pragma once

#include "core/Terms.h"

#include <QString>

// Ids of the reports' texts in the text table.
namespace ReportTextIds {

inline constexpr unsigned Querying = 197;
inline constexpr unsigned MakingXml = 198;
inline constexpr unsigned MakingReport = 199;
inline constexpr unsigned FailedPage = 33200;
inline constexpr unsigned FailedFormat = 33201;
inline constexpr unsigned PageFilter = 33202;
inline constexpr unsigned CannotWrite = 33203; // the path, then the reason
inline constexpr unsigned ColumnSN = 145;
inline constexpr unsigned ColumnTime = 136;
inline constexpr unsigned ColumnDelta = 138;
inline constexpr unsigned ColumnDeparture = 194;
inline constexpr unsigned ColumnArrival = 195;
inline constexpr unsigned ListingTitle = 33205;
inline constexpr unsigned ColumnDownloaded = 33204;
inline constexpr unsigned TimeGrouping = 190; // followed by the plural term of the categories

// The report window's caption and menu
inline constexpr unsigned Window = 193;

namespace ReportDialog {
inline constexpr unsigned Id = 147;
inline constexpr unsigned RecordsGroup = 1200;
inline constexpr unsigned TitleGroup = 1201;
inline constexpr unsigned AllDatesBox = 1024;
inline constexpr unsigned FromPicker = 1022;
inline constexpr unsigned ToPicker = 1023;
inline constexpr unsigned GroupByBox = 1030;
inline constexpr unsigned FirstGroupRadio = 1031;
inline constexpr unsigned TitleEdit = 1093;
inline constexpr unsigned CategoriesGroup = 1083;
inline constexpr unsigned AllCategoriesBox = 1026;
inline constexpr unsigned CategoriesBox = 1025;
inline constexpr unsigned UnitsGroup = 1084;
inline constexpr unsigned AllUnitsBox = 1028;
inline constexpr unsigned UnitsBox = 1027;
inline constexpr unsigned ReadersGroup = 1085;
inline constexpr unsigned AllReadersBox = 1047;
inline constexpr unsigned ReadersBox = 1048;
} // namespace ReportDialog

} // namespace ReportTextIds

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
