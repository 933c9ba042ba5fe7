#pragma once

#include "reports/ReportParams.h"

#include <QDate>
#include <QString>

// What the user chose in the report dialog.
struct ReportChoice {
    // The grouping radio buttons, in their order.
    enum GroupBy { ByCategories = 0, ByUnits = 1, ByReaders = 2, ByTimeAndCategories = 3 };

    QDate dateFrom;
    QDate dateTo;
    bool allDates = false;
    bool grouping = false;
    int groupBy = ByTimeAndCategories;
    bool allCategories = false;
    bool allUnits = false;
    bool allReaders = false;
    // The IDs at the selected items, empty where a list had none.
    QString categoryId;
    QString unitId;
    QString readerId;
    QString title;
};

// The stylesheet of the choice's grouping: "default.xsl" without one.
QString StylesheetName(bool grouping, int groupBy);

// The report's parameters; rptFolder ends with "/".
ReportParams MakeReportParams(const ReportChoice& choice, const QString& rptFolder);
