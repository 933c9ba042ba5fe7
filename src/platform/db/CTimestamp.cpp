/*
 * Checks the parts of a date and time in the constructor, so a bad set throws before the object
 * exists. The date is tested first: when both halves are wrong, the message names only the date.
 */
#include "platform/db/CTimestamp.h"

#include "platform/db/CDbException.h"

#include <cstdio>

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 divides by 100 but not by 400, so its February keeps the table's 28; 2000 gets 29.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

CTimestamp::CTimestamp(int year, int month, int day, int hours, int minutes, int seconds,
                       int tenThousandths)
    : m_year(year), m_month(month), m_day(day), m_hours(hours), m_minutes(minutes),
      m_seconds(seconds), m_tenThousandths(tenThousandths) {
    char text[96];
    // The month's range is tested before DaysInMonth runs, because month - 1 indexes its table.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month)) {
        std::snprintf(text, sizeof text, "Invalid date: %04d-%02d-%02d", year, month, day);
        throw CDbException(text);
    }
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 ||
        tenThousandths < 0 || tenThousandths > 9999) {
        std::snprintf(text, sizeof text, "Invalid time: %02d:%02d:%02d.%04d", hours, minutes,
                      seconds, tenThousandths);
        throw CDbException(text);
    }
}
