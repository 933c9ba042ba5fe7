/*
 * Fills a std::tm from the parts of a QDateTime and lets strftime write it, passing format and
 * result as UTF-8.
 */
#include "common/StrftimeText.h"

#include <ctime>

QString StrftimeText(const QString& format, const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    std::tm tm{};
    tm.tm_year = date.year() - 1900;
    tm.tm_mon = date.month() - 1;
    tm.tm_mday = date.day();
    tm.tm_hour = clock.hour();
    tm.tm_min = clock.minute();
    tm.tm_sec = clock.second();
    // Qt numbers Sunday 7, std::tm 0.
    tm.tm_wday = date.dayOfWeek() % 7;
    tm.tm_yday = date.dayOfYear() - 1;
    char text[256];
    // strftime returns 0 when the result and its NUL do not fit, which gives an empty text.
    const std::size_t length = std::strftime(text, sizeof text, format.toUtf8().constData(), &tm);
    return QString::fromUtf8(text, static_cast<qsizetype>(length));
}
