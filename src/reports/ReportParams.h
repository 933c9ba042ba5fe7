#pragma once

#include <QDate>
#include <QString>

// What a report shows, as the report dialog chose it.
struct ReportParams {
    QDate DateFrom; // first day of the report
    QDate DateTo;   // last day, inclusive
    bool AllDates = false;
    QString StylesheetPath;
    bool AllCategories = false;
    bool AllUnits = false;
    bool AllTerminals = false;
    QString CategoryId; // used only without AllCategories
    QString UnitId;     // used only without AllUnits
    QString TerminalId; // used only without AllTerminals
};
