/*
 * Converts between QDateTime, the day-number form and the 12 stored bytes. Date and time of day
 * are split and joined separately, because the fraction counts forward from midnight even for
 * negative day numbers. Dates outside the years 100 to 9999 are refused in both directions.
 */
#include "core/CDateTimeValue.h"

#include <QtEndian>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr qint64 MsecsPerDay = 86400000;

QDate OleBaseDate() {
    return QDate(1899, 12, 30);
}

bool InRange(const QDate& date) {
    return date.isValid() && date.year() >= 100 && date.year() <= 9999;
}

} // namespace

CDateTimeValue CDateTimeValue::CurrentDateTime() {
    return FromQDateTime(QDateTime::currentDateTime());
}

CDateTimeValue CDateTimeValue::FromQDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return CDateTimeValue(0.0, Invalid);
    // Converted before the range test and the split, so that both see the local calendar day.
    const QDateTime local = dateTime.toLocalTime();
    if (!InRange(local.date()))
        return CDateTimeValue(0.0, Invalid);
    const qint64 days = OleBaseDate().daysTo(local.date());
    const double fraction = double(local.time().msecsSinceStartOfDay()) / double(MsecsPerDay);
    // Before the base date the fraction still counts forward from midnight: -1.25 is 6 a.m.
    // of 29 December 1899.
    return CDateTimeValue(days >= 0 ? double(days) + fraction : double(days) - fraction);
}

QDateTime CDateTimeValue::ToQDateTime() const {
    // The limit keeps the cast to qint64 and the day arithmetic in range; the last day of 9999 is
    // number 2958465, well inside it.
    if (m_status != Valid || !std::isfinite(m_date) || std::fabs(m_date) > 3.0e6)
        return {};
    qint64 days = qint64(std::trunc(m_date));
    // Truncating toward zero fits the sign rule: -1.25 gives day -1 and 0.25 of a day, 21600000 ms
    // or 6 a.m.
    qint64 msecs = std::llround(std::fabs(m_date - double(days)) * double(MsecsPerDay));
    // Rounding can reach a full day, which is no valid QTime; it becomes midnight of the next day,
    // before the base date too.
    if (msecs >= MsecsPerDay) {
        ++days;
        msecs = 0;
    }
    const QDate date = OleBaseDate().addDays(days);
    if (!InRange(date))
        return {};
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

QByteArray CDateTimeValue::ToBytes() const {
    QByteArray bytes(StoredSize, '\0');
    // The bit pattern of the double is stored, so FromBytes gives back exactly the same value.
    qToLittleEndian(std::bit_cast<quint64>(m_date), bytes.data());
    qToLittleEndian(static_cast<qint32>(m_status), bytes.data() + 8);
    return bytes;
}

std::optional<CDateTimeValue> CDateTimeValue::FromBytes(const QByteArray& bytes) {
    if (bytes.size() < StoredSize)
        return std::nullopt;
    const auto date = std::bit_cast<double>(qFromLittleEndian<quint64>(bytes.constData()));
    const auto status = qFromLittleEndian<qint32>(bytes.constData() + 8);
    // The status is taken as stored, without a range check; ToQDateTime gives a null QDateTime for
    // anything but Valid.
    return CDateTimeValue(date, static_cast<Status>(status));
}
