#include "import/ValidFrom.h"

CTimestamp ValidFrom(const CDateTimeValue& date, const CDateTimeValue& time) {
    const QDate day = date.ToQDateTime().date();
    const QTime clock = time.ToQDateTime().time();
    // An invalid part gives year 0 or hour -1, which the timestamp refuses.
    return CTimestamp(day.year(), day.month(), day.day(), clock.hour(), clock.minute(),
                      clock.second());
}
