#pragma once

#include <QByteArray>
#include <QDateTime>
#include <cstdint>
#include <optional>

// The framework's date-time as the settings keep it: an OLE automation date (days since
// 30 December 1899, the time of day as the fraction) and a status. Stored as 12 bytes.
class CDateTimeValue {
public:
    enum Status : std::int32_t { Valid = 0, Invalid = 1, Null = 2 };

    static constexpr int StoredSize = 12;

    // The zero date-time: midnight of 30 December 1899, valid.
    CDateTimeValue() = default;
    explicit CDateTimeValue(double date, Status status = Valid) : m_date(date), m_status(status) {}

    static CDateTimeValue CurrentDateTime();
    // An invalid QDateTime gives an Invalid value. Other time specs are taken as local time.
    static CDateTimeValue FromQDateTime(const QDateTime& dateTime);
    // Null QDateTime unless the value is valid and within the years 100 to 9999.
    QDateTime ToQDateTime() const;

    // Bytes 0-7 the double, 8-11 the status, little-endian.
    QByteArray ToBytes() const;
    // The first 12 bytes; nothing when fewer are given.
    static std::optional<CDateTimeValue> FromBytes(const QByteArray& bytes);

    double Date() const { return m_date; }
    Status GetStatus() const { return m_status; }

    bool operator==(const CDateTimeValue&) const = default;

private:
    double m_date = 0.0;
    Status m_status = Valid;
};
