#pragma once

// A date and time to the ten-thousandth of a second. Every value is checked when it is
// made, so an impossible date (month 13, 31 February, hour 24) never reaches the engine:
// the constructor raises CDbException.
class CTimestamp {
public:
    // 1900-01-01 00:00:00, the value callers use before a column is read.
    CTimestamp() = default;
    CTimestamp(int year, int month, int day, int hours = 0, int minutes = 0, int seconds = 0,
               int tenThousandths = 0);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    int Day() const { return m_day; }
    int Hours() const { return m_hours; }
    int Minutes() const { return m_minutes; }
    int Seconds() const { return m_seconds; }
    int TenThousandths() const { return m_tenThousandths; }

    friend bool operator==(const CTimestamp&, const CTimestamp&) = default;

private:
    int m_year = 1900;
    int m_month = 1;
    int m_day = 1;
    int m_hours = 0;
    int m_minutes = 0;
    int m_seconds = 0;
    int m_tenThousandths = 0;
};
