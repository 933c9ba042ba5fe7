/*
 * Moves the export's connection string and period between the settings store and a plain struct,
 * and joins each date with its time of day when a timestamp is asked for. Store reaches only the
 * store's memory; the file follows when the store writes itself back.
 */
#include "export/ZRDownloadSettings.h"

#include "core/Settings.h"

namespace {

// Settings::IsProtectedKey compares against this name; under another one the connection string
// would be saved unprotected.
const QString ConnectionKey = QStringLiteral("ZRConnStr");
const QString DateFromKey = QStringLiteral("ZRDateFrom");
const QString DateToKey = QStringLiteral("ZRDateTo");
const QString TimeFromKey = QStringLiteral("ZRTimeFrom");
const QString TimeToKey = QStringLiteral("ZRTimeTo");

// An invalid value gives month 0, which the timestamp refuses.
CTimestamp Moment(const CDateTimeValue& date, const CDateTimeValue& time) {
    // A date value of 2024-01-31 17:20 and a time value of 2024-02-03 08:05:10 give 2024-01-31
    // 08:05:10.
    const QDate day = date.ToQDateTime().date();
    const QTime clock = time.ToQDateTime().time();
    return CTimestamp(day.year(), day.month(), day.day(), clock.hour(), clock.minute(),
                      clock.second());
}

} // namespace

ZRDownloadSettings ZRDownloadSettings::Load(Settings& settings) {
    // Taken once, so that values missing together get the same moment.
    const CDateTimeValue now = CDateTimeValue::CurrentDateTime();
    return {settings.GetString(ConnectionKey, QString()), settings.GetDateTime(DateFromKey, now),
            settings.GetDateTime(DateToKey, now), settings.GetDateTime(TimeFromKey, now),
            settings.GetDateTime(TimeToKey, now)};
}

void ZRDownloadSettings::Store(Settings& settings) const {
    settings.SetString(ConnectionKey, connectionString);
    settings.SetDateTime(DateFromKey, dateFrom);
    settings.SetDateTime(DateToKey, dateTo);
    settings.SetDateTime(TimeFromKey, timeFrom);
    settings.SetDateTime(TimeToKey, timeTo);
}

CTimestamp ZRDownloadSettings::From() const {
    return Moment(dateFrom, timeFrom);
}

CTimestamp ZRDownloadSettings::To() const {
    return Moment(dateTo, timeTo);
}
