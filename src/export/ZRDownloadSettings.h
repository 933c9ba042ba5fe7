#pragma once

#include "core/CDateTimeValue.h"
#include "platform/db/CTimestamp.h"

#include <QString>

class Settings;

// What an export to ZentraReports runs with, kept in the settings: the connection string of
// the outside database and the period. Only the date of the two date values and only the time
// of day of the two time values count.
struct ZRDownloadSettings {
    QString connectionString;
    CDateTimeValue dateFrom;
    CDateTimeValue dateTo;
    CDateTimeValue timeFrom;
    CDateTimeValue timeTo;

    // A value the settings do not hold yet is the current moment.
    static ZRDownloadSettings Load(Settings& settings);
    void Store(Settings& settings) const;

    // The period's ends as timestamps; CDbException when the values give none.
    CTimestamp From() const;
    CTimestamp To() const;
};
