/*
 * Translates the dialog's choice into report parameters, the grouping becoming the path of a
 * stylesheet. The title is not carried over, as the parameters have no field for it.
 */
#include "reports/ReportChoice.h"

QString StylesheetName(bool grouping, int groupBy) {
    if (grouping) {
        // There is no default case: a number outside the enum, such as 7, leaves the switch and
        // gets "default.xsl", as no grouping does.
        switch (groupBy) {
        case ReportChoice::ByCategories:
            return QStringLiteral("byCategories.xsl");
        case ReportChoice::ByUnits:
            return QStringLiteral("byUnits.xsl");
        case ReportChoice::ByReaders:
            return QStringLiteral("byTerminals.xsl");
        case ReportChoice::ByTimeAndCategories:
            return QStringLiteral("byTimeCategories.xsl");
        }
    }
    return QStringLiteral("default.xsl");
}

ReportParams MakeReportParams(const ReportChoice& choice, const QString& rptFolder) {
    ReportParams params;
    params.DateFrom = choice.dateFrom;
    params.DateTo = choice.dateTo;
    params.AllDates = choice.allDates;
    // Joined without a separator, hence the need for the closing "/": "rpt/" and "byUnits.xsl"
    // give "rpt/byUnits.xsl".
    params.StylesheetPath = rptFolder + StylesheetName(choice.grouping, choice.groupBy);
    params.AllCategories = choice.allCategories;
    params.AllUnits = choice.allUnits;
    params.AllTerminals = choice.allReaders;
    params.CategoryId = choice.categoryId;
    params.UnitId = choice.unitId;
    params.TerminalId = choice.readerId;
    return params;
}
