/*
 * Tests CDateTimeValue, a date held as a count of days with a status beside it. It converts to and
 * from QDateTime and to a fixed row of bytes for storage. The status travels with the number, and
 * a value that is not valid gives an invalid QDateTime.
 */
#include "core/CDateTimeValue.h"

#include <gtest/gtest.h>

namespace {

struct DateCase {
    double date;
    QDateTime expected;
};

// Day 0 is 30 December 1899. For negative dates the fraction still counts forward from midnight,
// so -1.25 is one day back, then a quarter day on: 29 December, 06:00.
TEST(CDateTimeValue, ConvertsOleDatesBothWays) {
    const DateCase cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {2.5, QDateTime(QDate(1900, 1, 1), QTime(12, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {40603.75, QDateTime(QDate(2011, 3, 1), QTime(18, 0))},
        {46023.0 + 23.0 / 24 + 59.0 / 1440 + 59.0 / 86400,
         QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(CDateTimeValue(c.date).ToQDateTime(), c.expected);
        // The tolerance of 1e-9 days is below a tenth of a millisecond.
        EXPECT_NEAR(CDateTimeValue::FromQDateTime(c.expected).Date(), c.date, 1e-9);
    }
}

// The value lies less than a microsecond before midnight. Rounding the time gives a full 24 hours,
// which has to carry into the date.
TEST(CDateTimeValue, TimeJustBeforeMidnightRoundsIntoTheNextDay) {
    EXPECT_EQ(CDateTimeValue(1.0 - 1e-12).ToQDateTime(),
              QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
}

TEST(CDateTimeValue, NonValidValuesGiveNoQDateTime) {
    EXPECT_FALSE(CDateTimeValue(1.0, CDateTimeValue::Null).ToQDateTime().isValid());
    EXPECT_FALSE(CDateTimeValue(1.0, CDateTimeValue::Invalid).ToQDateTime().isValid());
    // The number itself lies outside any date QDateTime can hold.
    EXPECT_FALSE(CDateTimeValue(1e300).ToQDateTime().isValid());
    EXPECT_EQ(CDateTimeValue::FromQDateTime(QDateTime()).GetStatus(), CDateTimeValue::Invalid);
}

// Eight bytes hold the double and four the status, each with the low byte first; Null is stored as
// 2. Bytes after the twelfth are ignored, but eleven are too few and give no value.
TEST(CDateTimeValue, StoresTwelveLittleEndianBytes) {
    const CDateTimeValue value(2.5, CDateTimeValue::Null);
    const QByteArray bytes = value.ToBytes();
    // 2.5 is 0x4004000000000000.
    EXPECT_EQ(bytes.toHex(), QByteArray("000000000000044002000000"));
    EXPECT_EQ(CDateTimeValue::FromBytes(bytes), value);
    EXPECT_EQ(CDateTimeValue::FromBytes(bytes + "tail"), value);
    EXPECT_FALSE(CDateTimeValue::FromBytes(bytes.left(11)).has_value());
}

} // namespace
