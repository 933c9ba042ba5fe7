/*
 * Pins down which calendar values a CTimestamp takes, by building values and reading their parts
 * back. A refused value has to throw CDbException from the constructor itself.
 */
#include "platform/db/CTimestamp.h"
#include "platform/db/CDbException.h"

#include <gtest/gtest.h>

TEST(CTimestampTest, KeepsItsParts) {
    const CTimestamp value(2026, 12, 31, 23, 59, 58, 9999);
    EXPECT_EQ(value.Year(), 2026);
    EXPECT_EQ(value.Month(), 12);
    EXPECT_EQ(value.Day(), 31);
    EXPECT_EQ(value.Hours(), 23);
    EXPECT_EQ(value.Minutes(), 59);
    EXPECT_EQ(value.Seconds(), 58);
    EXPECT_EQ(value.TenThousandths(), 9999);
    // A default value is the first day of 1900, equal to that date given without a time.
    EXPECT_EQ(CTimestamp(), CTimestamp(1900, 1, 1));
}

TEST(CTimestampTest, AcceptsTheEdgesOfTheCalendar) {
    // 2024 divides by 4 and 2000 by 400, so both have a 29 February; 1900, refused below, divides
    // by 100 only.
    EXPECT_NO_THROW(CTimestamp(2024, 2, 29));
    EXPECT_NO_THROW(CTimestamp(2000, 2, 29));
    EXPECT_NO_THROW(CTimestamp(1, 1, 1, 0, 0, 0));
    EXPECT_NO_THROW(CTimestamp(9999, 12, 31, 23, 59, 59));
}

TEST(CTimestampTest, RefusesImpossibleValues) {
    struct Case {
        int year, month, day, hours, minutes, seconds;
    };
    // Each row breaks a single limit, mostly by one step.
    const Case cases[] = {
        {2026, 0, 10, 0, 0, 0}, {2026, 13, 10, 0, 0, 0}, {2026, 1, 0, 0, 0, 0},
        {2026, 2, 31, 0, 0, 0}, {2023, 2, 29, 0, 0, 0},  {1900, 2, 29, 0, 0, 0},
        {2026, 4, 31, 0, 0, 0}, {2026, 1, 1, 24, 0, 0},  {2026, 1, 1, 0, 60, 0},
        {2026, 1, 1, 0, 0, 60}, {2026, 1, 1, -1, 0, 0},  {0, 1, 1, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_THROW(CTimestamp(c.year, c.month, c.day, c.hours, c.minutes, c.seconds),
                     CDbException)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hours << ":" << c.minutes << ":"
            << c.seconds;
}
